#pragma once
// The figures of the integrated mean U-value dialog's summary tab and of its input printout: the
// U-value summary of the pending envelope (Work()) with the dialog's working thermal-bridge set,
// by the dialog's rules, and the rows of its three thermal-bridge group tables.
#include <array>
#include <string>
#include <vector>

#include "model/envelope/u_value_summary.h"
#include "runtime/types.h"

namespace qn7 {

class UmClass;

// The summary of the pending set with the bridges of `bridges`. The set itself is left as it is:
// a copy is recalculated with input set 1, its per-m² bridges counted on the pending areas.
UValueSummaryTable UmSummaryFigures(const UmClass& bridges);

// The three kinds of thermal-bridge groups.
enum class BridgeGroupKind : int { Point = 0, Linear = 1, Area = 2 };

// One group as its table lists it: name, value (chi, psi or U), size (length or area; none for
// point bridges) and the quantity per direction 0 roof .. 5 slab as entered.
struct BridgeGroupRow {
  std::string name;
  Single value = 0;
  bool hasSize = false;
  Single size = 0;
  std::array<Single, 6> number{};
};

// The groups of one kind, in their order.
std::vector<BridgeGroupRow> BridgeGroupRows(const UmClass& bridges, BridgeGroupKind kind);
Integer BridgeGroupCount(const UmClass& bridges, BridgeGroupKind kind);

// The summary tab's place in the tab control, twips: the tops of rows A to O, the columns' left
// edges (the sum column is wider) and the top of the column headers.
inline constexpr std::array<double, kUValueSummaryRows> kUmSummaryRowTops = {
    840, 1080, 1440, 1680, 2040, 2280, 2640, 3120, 3480, 3840, 4200, 4440, 4920, 5400, 5640};
inline constexpr double kUmSummaryFirstColumnLeft = 4080;
inline constexpr double kUmSummaryHeaderTop = 360;
constexpr double UmSummaryColumnLeft(int column) { return kUmSummaryFirstColumnLeft + kSummaryColumnStep * column; }

// Language texts of the dialog's summary: the column headers and the message of a negative net
// area; the printouts' titles and the question before an empty input page.
inline constexpr std::array<Integer, kUValueSummaryColumns> kUmSummaryColumnTexts = {4180, 4380, 4381, 4382,
                                                                                     4383, 4384, 4387};
inline constexpr Integer kUmSummaryPageTitleText = 4393;
inline constexpr Integer kUmInputPageTitleText = 4388;
inline constexpr Integer kUmInputEmptyQuestionText = 4389;
inline constexpr Integer kUmInputEmptyQuestionTitleText = 4390;

}  // namespace qn7
