#pragma once
// The numbers behind the power-duration diagram as a list: the classes in falling order of their
// total power, each with its hours in the chosen period, the running sum of hours, the first
// three components, the total and the class temperature; printed on one page or written into a
// new workbook.
#include <array>
#include <string>

#include "calc/power_duration_series.h"
#include "runtime/types.h"

namespace qn7 {

class Canvas;
class Worksheet;

struct PowerDurationRow {
  Single runningHours = 0;
  Single hours = 0;
  std::array<Single, 3> components{};
  Single total = 0;
  double temperature = 0;  // degC
};

inline constexpr int kPowerDurationPrintedRows = 59;

struct PowerDurationRows {
  std::array<PowerDurationRow, kDurationClasses> rows{};
  int count = 0;
};

// Refreshes the series for the choice and lists at most min(CurvePoints, maxRows) classes that
// have hours in the chosen year period and part of the day (0 whole day, 1 day, 2 night).
void ListPowerDurationRows(PowerDurationSeries& s, PowerDurationCurve& c, const PowerDurationChoice& choice,
                           Integer dayPeriod, int maxRows, PowerDurationRows& out);

// The texts the list is headed by, as the window shows them.
struct PowerDurationTableTexts {
  std::string typeText, yearLabel, yearText, dayLabel, dayText, weekLabel, weekText;
  std::string hourText, unitText;
  std::array<std::string, 3> componentNames;
  std::string timeWord = "Time", totalWord = "Total", temperatureWord = "Temperature";
};

// The sheet's rows below its head of the project and edit stamp (row 1).
inline constexpr Long kPowerDurationHeadRows = 1;

// Below the project's head, rows 1, 2, 5 and 6 head the table; list row n goes to sheet row
// kPowerDurationHeadRows + n + 6.
void WritePowerDurationSheet(Worksheet& sheet, const PowerDurationRows& rows, const PowerDurationTableTexts& t);
// A new workbook with the sheet, opened in the spreadsheet program (or the sheet's cells onto the
// clipboard when the settings ask for it); a failure is reported and nothing else happens.
void ExportPowerDurationSheet(const PowerDurationRows& rows, const PowerDurationTableTexts& t);
// The page body on a printer prepared in centimetres: title, selection line, header, rows.
void PrintPowerDurationTable(Canvas& printer, const PowerDurationRows& rows, const PowerDurationTableTexts& t);

}  // namespace qn7
