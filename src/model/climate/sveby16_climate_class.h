#pragma once
// One climate year of hourly weather data read from a test-year file (".csv"): outdoor
// temperature, humidity, wind and two radiation components per month, day and hour, and the
// tables built from them in the same pass: hours per outdoor-temperature class and building
// heaviness class, humidity frequencies, radiation per class of daily mean
// temperature and per hour class, and the day/night split of the daily radiation.
//
// The hourly file: three header lines, then one line per hour with ";"-separated fields
// (1 month, 2 day, 3 hour, 6 temperature, 7 relative humidity, 8 wind speed, 10 and 11 the two
// radiation components; the others are not read).
//
// Index conventions: month 1..12 (0 = the year where a table has it), day 1..31, hour 0..23
// (tables sized 0..24), outdoor-temperature class = 2 x degC (-100..100), day part 1 = the hours
// 8..17, 2 = the other hours, 0 = both; hour class 1..7 (HourIndex); heaviness class 1..5.
// Every member checks its indexes and raises error 9 for one outside its bounds.
//
// A read that stops on bad input (error to the caller) leaves the object as it was before the
// read: the read works on a copy that replaces the tables only when the whole file was read.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "runtime/runtime_error.h"
#include "runtime/types.h"
#include "model/climate/year_place.h"

namespace qn7 {

// A climate year the reader refuses: the classic error number stays, the description says in the
// user's language which file it is and what it breaks (the line, where one shows it).
class ClimateYearError : public RuntimeError {
 public:
  ClimateYearError(int number, std::string words) : RuntimeError(number, std::move(words), {}) {}
};

class SVEBY16_ClimateClass {
 public:
  SVEBY16_ClimateClass();
  ~SVEBY16_ClimateClass();
  SVEBY16_ClimateClass(const SVEBY16_ClimateClass&) = delete;
  SVEBY16_ClimateClass& operator=(const SVEBY16_ClimateClass&) = delete;

  // 0 at creation, 1 after every complete read.
  Integer HumSet = 0;

  // The bytes of the tables read.
  std::size_t Bytes() const;

  // ---- Hourly values --------------------------------------------------------------------
  Single WindSpeed(int Month_, int Day_, int Hour_) const;  // 1..12, 1..31, 0..24
  // Stored tenths of a degree, not divided (month 0..12, day 0..31, hour 0..24).
  Single Temp(int M, int D, int H) const;
  // Rounded humidity, at most 100.
  Integer Humidity(int M, int D, int Kl) const;
  // Radiation of component typ 0..2 (0 the sum) in month 0..12, hour 0..23, day 1..31.
  Single Radiation_Clean(int typ, int Månad, int Klockslag, int Dag) const;
  // Hours 0..23 of one day (month 0..12, day 1..31) at once, as Temp and Radiation_Clean give
  // them: a year's hours read one by one cost more than what is done with them.
  void DayHours(int M, int D, Single (&temp)[24], Single (&direct)[24], Single (&diffuse)[24]) const;

  // ---- Derived tables -------------------------------------------------------------------
  // Hours per day part (0 = 1 + 2; others fail), heaviness class 0..5 and class.
  Single Frequency(int DayPart, int Tyngd, int TempIndex) const;
  // Frequency / 8760, / 3650, / 5110 for day parts 0, 1, 2; 0 for any other day part.
  Single Part(int DayPart, int Tyngd, int TempIndex) const;
  // Hours with humidity HT -1..100 in the half-degree class -100..100 (class -100 reads the
  // totals).
  Integer Humidity_FreqOfClass(int TempClass, int HT) const;
  // The place the file's first header line names ("Latitud 67,856;Longitud 20,225"), where its
  // sun stood; none for a file that names none, and before a read.
  const std::optional<YearPlace>& Place() const { return place_; }
  // The hours of the last read, never changed once read: while held they stand for those hours
  // and no other (objects read from the same year share them).
  std::shared_ptr<const void> HoursRead() const { return t_; }
  // Yearly sum of radiation component 1 or 2 over all lines read.
  Single STRL(int TY) const;
  // "<class>;m-d;m-d..." : the days whose daily-mean class is TempI.
  std::string Radiation_FindIndex(int TempI) const;
  // Components 1, 2: mean radiation of the hour (0..24; 24 = the day's sum) over the days of
  // the daily-mean class; component 0: their sum, except the class-range cells
  // Radiation(0, month, 0, 100) / (0, month, 0, -100) = highest / lowest daily-mean class.
  Single Radiation(int typ, int Månad, int Klockslag, int TempI) const;
  // Radiation per hour class 0..7 (means over the days of the daily-mean class).
  Single Rad_Simplified(int typ, int Månad, int Klockslag, int TempI) const;
  Single Rad_Simplified_HR(int typ, int Månad, int Klockslag, int TempI) const;  // hour 0..24
  // Radiation per hour class 0..7 of one day 1..31.
  Single Rad_Simplified_Clean(int typ, int Månad, int Klockslag, int Dag) const;
  Single Rad_Simplified_Clean_HR(int typ, int Månad, int Klockslag, int Dag) const;  // hour 0..24

  // Hour class of hour 0..24 (1..4 -> 1, 5..7 -> 2, 8..10 -> 3, 11..14 -> 4, 15..17 -> 5,
  // 18..20 -> 6, 21..24 and 0 -> 7).
  Integer HourIndex(int Hr) const;

  // Reads an hourly climate file; every NSP in a line becomes "." before it is split ("," turns
  // decimal commas into points; an empty NSP changes nothing). A missing file is reported (once
  // per file name, see ReportClimateFileUnavailable) and leaves the derived tables cleared.
  // A file that breaks the format raises ClimateYearError (numbers 9, 6, 11, 62 as the classic
  // reader gave them) and leaves the object as it was.
  // A complete read also writes the year's temperature statistics into MyClimate() and the
  // day/night radiation split into climateTables().SolarDayNightShare.
  void ReadHourFile(const std::string& FullFileName, const std::string& NSP);

  // Reads the hourly file and its duration file (the same path with the extension ".csv",
  // in any case, changed to ".sta") into the program-wide climate tables: Kv_TempHours and
  // Kv_TempHoursFile (day parts 1, 2, columns 1..5 = heaviness classes), the year's own
  // temperature rows Kv_TempRows and Kv_TempRowsFile (in whole tenths, as a climate file holds
  // them), Kv_MonthClassHours,
  // Kv_MonthClassHours2/3 and Kv_MonthShare. Returns true when the climate year was loaded;
  // false when the hourly file is missing (or gives no hours): the file is reported once as
  // unavailable and the program-wide tables stay as they were. A missing duration file leaves
  // the duration tables as they were. A damaged hourly or duration file raises ClimateYearError
  // and changes neither this object nor MyClimate()'s year statistics nor any program-wide table.
  bool SetTempDuration_FromFile(const std::string& FullFileName);

  // The duration file beside an hourly file: the extension ".csv" (any case) replaced by ".sta"
  // and the name looked up without regard to case; empty when the file has no ".csv" extension.
  static std::string DurationFileName(const std::string& FullFileName);

  struct Tables;  // the object's tables (defined with the reader)

 private:
  // ReadHourFile with a last step run on the finished tables before anything is handed over: an
  // error it raises leaves this object, MyClimate() and the climate tables as they were.
  void ReadHourFile(const std::string& FullFileName, const std::string& NSP,
                    const std::function<void(const Tables& read)>& beforeCommit);

  // Never changed once read: a read makes new tables, so that objects read from the same year
  // share one set.
  std::shared_ptr<const Tables> t_;
  std::optional<YearPlace> place_;
};

// Reports a climate file that cannot be used (missing test year) or not as a file of its kind
// should be (a statistics file of the older kind) with `message`, once per file name for the life
// of the program; later calls for the same file are silent. Returns true
// when the message was shown now.
bool ReportClimateFileUnavailable(const std::string& fileName, const std::string& message);
// Forgets the files reported so far (part of the program-wide reset).
void ResetClimateFileReports();

}  // namespace qn7
