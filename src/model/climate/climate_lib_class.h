#pragma once
// The reference climate libraries installed with the program: the ASHRAE library of weather
// stations ("Ashrae_SW.QNI"), the energy library of reference stations ("Energy_SW.QNI") and the
// average-year library of sites ("AverageYear_SW.QNI"). All three are TAB-separated text files
// read once at start-up. The average-year library also turns the project's climate into an
// average year of a chosen mean temperature (CreateTempFactor_AverageYear).
//
// The library is reached as popt().Climate(). A damaged library file raises a RuntimeError
// naming the file and the line; the library then stays exactly as it was.
#include <array>
#include <memory>
#include <string>

#include "runtime/types.h"
#include "runtime/variant.h"
#include "model/run/run_tables.h"

namespace qn7 {

struct AverageYearFactorTable;

// One line of the ASHRAE file. Type 1 is a region heading (Land), type 2 a station: its name,
// then up to 49 numbers. Value k counts the columns from the name: value 1 is the number read
// from the name itself, value 2 the first column after it (the WMO number), 3 latitude,
// 4 longitude, 5 elevation, 6 standard pressure (kPa), 7 the observation period.
class ClimateRefAshraeClass {
 public:
  static constexpr int kMaxValue = 50;

  std::string Name;
  std::string Land;
  Long WMO = 0;
  Single Latitud = 0.0f;
  Single Longitud = 0.0f;
  Single Elevation = 0.0f;
  Single STdP = 0.0f;
  Single Dates = 0.0f;

  // Value i (0..50) as stored, empty when never filled; the Integer -1 for any other i.
  Variant Data(int i) const;

  // Reads the next line of the open file and fills the record from it. Returns an empty value.
  Variant LoadFromFile(int fileNumber);
  // Fills the record from one line. Error 5 for a missing TAB, 9 for more than 49 numbers,
  // 6 for a type or WMO number too large.
  void LoadFromLine(const std::string& line);

 private:
  std::array<Variant, kMaxValue + 1> data_{};
};

// One station of the energy file: its name, then up to 19 numeric columns.
class ClimateRefEnergyClass {
 public:
  static constexpr int kMaxValue = 20;

  std::string Name;

  // Value i (0..20) as a Single; the Integer -1 for any other i.
  Variant Data(int i) const;

  // Fills the record from a line already read. `start` is the position before the first column
  // (0), `tab` the position of the first TAB (1-based character positions); both are advanced
  // while reading. Value k is column k: -999 when the column is empty, its number otherwise; the
  // last column gives its number (0 when empty). Returns 1. Error 5 when `tab` is 0 (no TAB),
  // 9 for more than 20 columns.
  Integer LoadFromFile(const std::string& line, Integer& start, Integer& tab);

 private:
  std::array<Single, kMaxValue + 1> data_{};
};

// One site of the average-year file: fields 0..50 separated by TABs; 0 name, 1 second name,
// 2 WMO number, 3 latitude, 4 longitude, 5 elevation, 6 and 7 the two mean temperatures n1 and
// n2 (-99 when missing). A comma in a number field reads as a decimal point.
class ClimateRefAverageYearClass {
 public:
  static constexpr int kMaxValue = 50;
  static constexpr Single kMissing = -99.0f;

  std::string Name;
  std::string NameSec;
  std::string Land;
  Long WMO = 0;
  Single Latitud = 0.0f;
  Single Longitud = 0.0f;
  Single n1 = 0.0f;
  Single n2 = 0.0f;
  Single N = 0.0f;  // n2, or n1 when n2 is missing
  Single Elevation = 0.0f;

  Variant Data(int i) const;

  // Reads lines of the open file until one, trimmed of blanks, does not begin with an
  // apostrophe, and fills the record from it. Returns an empty value. `linesRead`, when given,
  // receives the number of lines read. Error 62 when the file ends before such a line.
  Variant LoadFromFile(int fileNumber, Long* linesRead = nullptr);
  // Fills the record from one (trimmed) line. Error 9 for more than 51 fields, 6 for a WMO
  // number too large.
  void LoadFromLine(const std::string& line);

 private:
  std::array<Variant, kMaxValue + 1> data_{};
};

// The three libraries; one instance, owned by the settings object.
class ClimateLibClass {
 public:
  static constexpr int kSlots = 1000;

  ClimateLibClass();
  ~ClimateLibClass();
  ClimateLibClass(const ClimateLibClass&) = delete;
  ClimateLibClass& operator=(const ClimateLibClass&) = delete;

  // Records loaded: ASHRAE and average-year records occupy 0..count - 1, energy records
  // 1..EnergyNr (slot 0 stays empty).
  Integer AshraeNr = 0;
  Integer EnergyNr = 0;
  Integer AverageYearNr = 0;

  // The record in slot i, or the library's default (empty) record when the slot is empty.
  // Error 9 outside 0..999.
  ClimateRefAshraeClass& Ashrae(int i);
  ClimateRefEnergyClass& Energy(int i);
  ClimateRefAverageYearClass& AverageYear(int i);

  // Each finds its file through the directory table (entries Ashrae, Energy, AverageYear; the
  // default file name is set when the entry has none), shows the step on the start-up window in
  // an interactive run and reads the whole file. 1 when the file was opened and read, 0 when it
  // could not be opened (the library unchanged). A damaged file raises a RuntimeError and
  // leaves the library unchanged.
  Integer LoadAshraeFromFile();
  Integer LoadEnergyFromFile();
  Integer LoadAverageYearFromFile();

  // The same readers on a file already open for input (`fileName` names it in error texts).
  void ReadAshrae(int fileNumber, const std::string& fileName);
  void ReadEnergy(int fileNumber, const std::string& fileName);
  void ReadAverageYear(int fileNumber, const std::string& fileName);

  // Fills Kv_AverageYearFactor from the project's average-year temperature and the run's
  // effective and climate hours. Error 9, before anything is written, when the temperature
  // window of +-20 degC around the target leaves the class range (target outside -30..30 degC).
  void CreateTempFactor_AverageYear();

 private:
  std::array<std::unique_ptr<ClimateRefAshraeClass>, kSlots> ashrae_;
  std::array<std::unique_ptr<ClimateRefEnergyClass>, kSlots> energy_;
  std::array<std::unique_ptr<ClimateRefAverageYearClass>, kSlots> averageYear_;
  ClimateRefAshraeClass defaultAshrae_;
  ClimateRefEnergyClass defaultEnergy_;
  ClimateRefAverageYearClass defaultAverageYear_;
};

// Hours of day parts 1 and 2 (index 0 = day part 1) per class -100..100 that the average-year
// factors are fitted to: the effective hours and the column-1 climate hours.
struct AverageYearHours {
  std::array<std::array<Single, kClassCount>, 2> effective{};
  std::array<std::array<Integer, kClassCount>, 2> climate{};
};

// The weights of the average-year window around `target` (degC) per class -100..100: for
// k = 0..80 the class nearest to 2 * target - 40 + k (halves to even) gets sin(k * 6.28 / 80), a
// later point overwriting an earlier one in the same class; every other class gets 0. Error 9
// when a window point falls outside -100..100 (target outside -30..30 degC).
void AverageYearWeights(Single target, std::array<Single, kClassCount>& weights);

// The average-year factors for the mean temperature `target` (degC): weights of a sine over
// +-40 classes around the target, scaled per day part so that the hours times the factors have
// the mean `target`. Factors j 0, 1 fit the effective hours of day parts 1, 2; j 2, 3 the climate
// hours. Error 9 before anything is written when the window leaves -100..100.
void ComputeAverageYearFactors(Single target, const AverageYearHours& hours, AverageYearFactorTable& factors);

}  // namespace qn7
