#pragma once
// The U-value summary of the construction summary's pending envelope: for the roof, the four
// walls (south, east, west, north) and the ground slab, and for their sum, the areas, U-values
// and UA values without and with the thermal bridges of a mean-U object, and the mean U-value
// Um. It is worked out from the pending set (Work()), so it shows edits not yet stored.
#include <array>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class UmClass;

// Rows A to O of the table, top to bottom.
enum UValueSummaryRow : int {
  kSummaryNetArea = 0,    // A: the part less windows, doors and bridges with area, m²
  kSummaryU,              // B: U-value of that part
  kSummaryWindowArea,     // C
  kSummaryWindowU,        // D
  kSummaryDoorArea,       // E
  kSummaryDoorU,          // F
  kSummaryMeanU,          // G: mean U-value without thermal bridges
  kSummaryUA,             // H: UA without thermal bridges
  kSummaryPointUA,        // I
  kSummaryLinearUA,       // J
  kSummaryBridgeArea,     // K: area of the bridges with area
  kSummaryBridgeUA,       // L: their UA (shown, not part of M)
  kSummaryTotalUA,        // M
  kSummaryUm,             // N
  kSummaryGrossArea,      // O
};
inline constexpr int kUValueSummaryRows = 15;
// Columns: 0 roof, 1..4 the walls of facades 0..3, 5 the ground slab, 6 the sum. A column is
// also the direction of the mean-U object's per-direction values.
inline constexpr int kUValueSummaryColumns = 7;
inline constexpr int kUValueSummarySum = 6;

struct UValueSummaryTable {
  std::array<std::array<double, kUValueSummaryColumns>, kUValueSummaryRows> v{};
  // Windows, doors and bridges with area exceed a part's gross area.
  bool negativeNetArea = false;

  double at(int row, int column) const { return v[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]; }
  // Whether the cell shows: B only for a positive U-value, C and D together only for a window
  // with a positive UA, E and F likewise for doors; every other row always.
  bool Shown(int row, int column) const;
};

// The construction summary and the mean U-value dialog show the same table by slightly different
// rules.
enum class UValueSummaryRules {
  // A part has mean values and Um from a gross area of 0.00001 m² on.
  ConstructionSummary,
  // Mean values from more than 0.00001 m² of roof, 0.00001 m² of slab, 0.000001 m² of wall, Um
  // from more than 0.00001 m² of any part.
  MeanUDialog,
  // By either rule the sum's U-value is weighted by the net areas of row A (-1 when they add up
  // to 0), so that both windows show one figure.
};

// The table of the pending set with the bridges of `bridges`, which is first recalculated from
// the pending set (IntegratedCalc with input set 1).
UValueSummaryTable UValueSummaryOf(UmClass& bridges, UValueSummaryRules rules = UValueSummaryRules::ConstructionSummary);

// FillUvalueSummary: the table with the summary's own thermal bridges (Work().LocalCooldbrige,
// a copy of the project's when the summary has none yet); keeps the sum column's Um as
// UmSummaryValue (-1 for no envelope area) and, when a net area is negative, says so in a
// message box once the table is made.
UValueSummaryTable FillUvalueSummary();
// The summary's own thermal bridges, made as a copy of the project's when it has none.
UmClass& SummaryBridges();
Single UmSummaryValue();

// A figure as the summary and its printout show it: a whole number as it stands, otherwise with
// decimals by magnitude (0.2500, 4.568, 45.68, 123.5, 1235) or, for a number that needs an
// exponent, as 1.235E+20; the system's decimal sign.
std::string UValueSummaryFigure(double value);

// Language texts of the table: column headers and row captions.
inline constexpr std::array<Integer, kUValueSummaryColumns> kUValueSummaryColumnTexts = {4180, 4380, 4381, 4382,
                                                                                         4383, 4384, 4387};
inline constexpr std::array<Integer, kUValueSummaryRows> kUValueSummaryRowTexts = {
    4198, 4199, 4200, 4202, 4369, 4370, 4371, 4372, 4373, 4374, 4375, 4376, 4377, 4378, 4379};
// The table's place on its panel and page, twips: the panel's size, the rows' tops, the
// columns' left edges and widths (the sum column is wider), the headers' top and the height of a
// line; the row letters stand at the left edge, the captions end before the first column. Row O
// starts below the sum's Um, whose figure is larger and its cell taller (375) than a line.
inline constexpr double kSummaryPanelWidth = 12375;
inline constexpr double kSummaryPanelHeight = 6735;
inline constexpr std::array<double, kUValueSummaryRows> kSummaryRowTops = {
    960, 1200, 1560, 1800, 2160, 2400, 2760, 3240, 3600, 3960, 4320, 4560, 5040, 5520, 5940};
inline constexpr double kSummaryFirstColumnLeft = 3960;
inline constexpr double kSummaryColumnStep = 1080;
inline constexpr double kSummaryCellWidth = 975;
inline constexpr double kSummarySumCellWidth = 1575;
inline constexpr double kSummaryHeaderTop = 480;
inline constexpr double kSummaryLineHeight = 240;
inline constexpr double kSummaryLetterLeft = 60;
inline constexpr double kSummaryCaptionLeft = 300;
constexpr double SummaryColumnLeft(int column) { return kSummaryFirstColumnLeft + kSummaryColumnStep * column; }
constexpr double SummaryCellWidth(int column) {
  return column == kUValueSummarySum ? kSummarySumCellWidth : kSummaryCellWidth;
}
// The colour of a row's figures (0x00BBGGRR): areas grey, UA values dark red, the rest black.
Long SummaryRowColour(int row);

// The message of a negative net area.
inline constexpr Integer kUValueSummaryNegativeAreaText = 4192;

}  // namespace qn7
