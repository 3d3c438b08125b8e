#pragma once
// Curves of the last run per outdoor-temperature class (the year, a month) or per day of the
// year: the quantity catalogue, one value of a quantity, the header rows and the cells of a row,
// written through an output that is the clipboard text, a text file, a workbook or the preview.
// Both curves dialogs share the value side; they differ in their catalogue (`CurvesDialog`).
// Reads the run tables of the last run and changes none of them.
#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/types.h"

namespace qn7 {

class MemoryWorksheet;
class DetailedDayTable;

// The dialog with the ranges and the preview (eight columns, hot water, energy), and the first
// dialog with the reference test (six columns, values only up to item 50, -1000 beyond).
enum class CurvesDialog { Ranges, First };

inline constexpr Integer kCurvesNoWeekSplit = -1;
inline constexpr Single kCurvesNoValue = -9999.0f;
inline constexpr Single kCurvesOutsideCatalogue = -1000.0f;
inline constexpr char kCurvesNoSource[] = "?.?";
inline constexpr int kCurvesRanges = 14;  // 0 the year, 1 the days, 2..13 January..December
inline constexpr int kCurvesDaysRange = 1;

// Weekday/holiday combination by week mode: 0 the 5/7 and 2/7 mean, 1 -9999 (both asked for),
// -1 and 2 the weekday, 3 the holiday, 4 the sum, any other -1000 - mode.
Single SD(Single weekday, Single holiday, Integer mode);

// The list texts of a quantity combo, position 0 first; the unit entries follow item 20 and, in
// the ranges dialog, the five hot-water entries follow the units.
std::vector<std::string> CurvesCatalogueTexts(CurvesDialog dialog);
// 21 + 6 x the heat supply's number of units.
Integer FirstHotWaterItem();

// What one export reads besides the run tables: the dialog's choices and its running sums.
struct CurvesValueState {
  CurvesDialog dialog = CurvesDialog::Ranges;
  std::array<Integer, 8> positions{};  // list position per column; -1 an edited combo text
  int columns = 8;
  std::array<Integer, 9> weekChoice{};  // 0 the reference combo, k + 1 column k
  bool energy = false;
  Integer blockRange = 0;
  Integer blockMonth = 0;               // 0 year and days, 1..12 a month, -1 one day
  std::array<Single, 2> dayPartNorm{};  // day (1) and night (2)
  std::array<Single, 2> cumClassHours{};
  // A row's class hours go into the running sums once, however many of its groups or columns
  // show them: a row's groups come in day-part order, so a part not above the last one's starts
  // the next row.
  std::array<bool, 2> cumAddedInRow{};
  Integer lastGroupPart = -1;
  Integer weekMode = 0;
  Integer firstHotWaterItem = 21;
  std::array<bool, 4> dayParts{};  // "Dygn", "Dag", "Natt", "Dag och Natt"
  Integer reference = 0;           // list position of the reference combo
};

// The column title of a catalogue position, with the energy unit when energy is chosen.
std::string GetHeader(const CurvesValueState& state, Integer position);
// The value of column `column`'s quantity for day part 1 or 2 and class x (twice a day's
// temperature in the days range: lookups round it to a class, halves to the even one).
Single GetValue(const CurvesValueState& state, Integer dayPart, Single x, int column);

// The output of the cells, by target.
class CurvesOutput {
 public:
  virtual ~CurvesOutput() = default;
  virtual void SetData(std::string_view text) = 0;
  virtual void SetRowEnd() = 0;
  // The title row of a block follows (the workbook keeps its first three rows as text).
  virtual void StartBlock(Integer range) { (void)range; }
};

// Clipboard and file text: every cell followed by the delimiter, rows ended by `lineEnd`.
class CurvesTextOutput : public CurvesOutput {
 public:
  CurvesTextOutput(std::string delimiter, std::string lineEnd)
      : delimiter_(std::move(delimiter)), lineEnd_(std::move(lineEnd)) {}
  void SetData(std::string_view text) override;
  void SetRowEnd() override;
  const std::string& Text() const { return text_; }

 private:
  std::string delimiter_, lineEnd_, text_;
};

// Cells of a worksheet from row 1: the title and header rows of a block and the date column of
// the days are text, every other cell the number its text reads with "," as ".".
class CurvesSheetOutput : public CurvesOutput {
 public:
  // The curves start at `firstRow`, below what heads the sheet.
  explicit CurvesSheetOutput(MemoryWorksheet& sheet, Long firstRow = 1)
      : sheet_(sheet), row_(firstRow), blockStartRow_(firstRow) {}
  void SetData(std::string_view text) override;
  void SetRowEnd() override;
  void StartBlock(Integer range) override;

 private:
  MemoryWorksheet& sheet_;
  Long row_, column_ = 0, blockStartRow_;
  Integer range_ = 0;
};

// The preview's cells: row 0 the header cells, rows 1.. the data, columns from 1.
class CurvesPreviewOutput : public CurvesOutput {
 public:
  void SetData(std::string_view text) override;
  void SetRowEnd() override;
  int maxColumn = 0;
  std::map<int, std::string> head;
  std::map<std::pair<int, int>, std::string> cells;  // (row, column)

 private:
  int row_ = 0, column_ = 0;
};

// The header rows of a block and one group of cells of a row.
void SetHeader(CurvesValueState& state, CurvesOutput& out, Integer range);
void SetDataFPeriod(CurvesValueState& state, CurvesOutput& out, Integer dayPart, Single x, Integer reference);

// The ranges dialog's choices.
struct CurvesExportChoices {
  CurvesValueState values;
  std::array<bool, kCurvesRanges> ranges{};
  std::array<std::string, kCurvesRanges> rangeCaptions{};
  std::string delimiter = "\t";
};

// 3650 / the day hours and 5110 / the night hours of the classes in use.
std::array<Single, 2> CurvesDayPartNorm();
// "MM-DD" of day `dayNr` (0..365) counted from the first of January of a year of 365 days.
std::string CurvesDayDate(int dayNr);

// Every checked range as one block. False when the days were asked for without detailed daily
// temperatures (that block keeps its title and header rows; the caller shows the message).
bool WriteCurvesExport(CurvesExportChoices& choices, CurvesOutput& out);
// The preview of one range: day and night groups side by side, header row 0. The days' headers
// stand over their value columns, after the day number and the date.
bool WriteCurvesPreview(CurvesExportChoices& choices, Integer range, const std::string& referenceText,
                        CurvesPreviewOutput& out);

// The preview's cells as numbers into the detailed-day window's table, day and night halves as
// the window draws them (the days without day 365, labelled by their number, without the date).
void FillCurvesPreviewTable(const CurvesPreviewOutput& out, Integer range, DetailedDayTable& table);

// The first dialog's text: two header lines, then one row per class of day and night groups,
// every cell followed by the delimiter, lines ended by LF.
std::string FirstCurvesText(CurvesValueState& state, Integer reference, const std::string& delimiter);
// The test panel's three values of column k at outdoor temperature `temperature`: day, night,
// 24-hour mean. The temperature is taken within -50..50.
std::array<Single, 3> FirstCurvesTestValues(CurvesValueState& state, int column, Integer weekMode,
                                            Single temperature);

// Delivery of a ranges export: the clipboard (LF lines), a text file (CR LF lines, Windows-1252)
// or a workbook shown in the spreadsheet program. Each raises RuntimeError on a failure.
void DeliverCurvesToClipboard(CurvesExportChoices& choices);
void DeliverCurvesToFile(CurvesExportChoices& choices, const std::filesystem::path& file);
std::filesystem::path DeliverCurvesToWorkbook(CurvesExportChoices& choices);

}  // namespace qn7
