/*
 * Builds the summary table of areas, U-values and heat losses: column 0 is the roof, 1 to 4 the
 * walls, 5 the base, and a last column the whole. FillUvalueSummary drives it: SummaryBridges
 * supplies the pending set's own copy of the thermal bridges, UValueSummaryOf computes the table
 * from that copy and the pending surfaces, and the whole's Um goes back into the pending set for
 * UmSummaryValue. IntegratedCalc runs before the bridge figures are read per direction, so keep it
 * ahead of the loop.
 */
#include "model/envelope/u_value_summary.h"

#include <cmath>
#include <memory>

#include "runtime/convert.h"
#include "runtime/format.h"
#include "model/envelope/construction_work_set.h"
#include "model/envelope/um_class.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {

// A gross area below this counts as none: the part has no mean values.
constexpr double kNoSummaryArea = 0.00001;
// Applies to walls outside the ConstructionSummary rules. It lies below the Um limit, so a wall of
// 0.000005 has mean values but no Um.
constexpr double kNoMeanUWallArea = 0.000001;

// Whether part p has mean values (G, H) and whether it has a Um (N).
bool SummaryHasArea(UValueSummaryRules rules, int p, double gross) {
  // The size is taken without sign, so a negative gross area can count as present. At exactly
  // kNoSummaryArea the roof has no mean values under the other rules, while the base has.
  const double size = std::fabs(gross);
  if (rules == UValueSummaryRules::ConstructionSummary) return size >= kNoSummaryArea;
  if (p == 0) return size > kNoSummaryArea;
  if (p == 5) return size >= kNoSummaryArea;
  return size >= kNoMeanUWallArea;
}
bool SummaryHasUm(UValueSummaryRules rules, double gross) {
  return rules == UValueSummaryRules::ConstructionSummary ? std::fabs(gross) >= kNoSummaryArea
                                                          : std::fabs(gross) > kNoSummaryArea;
}

// SummaryPartOf fills these by position, so a change of order here must be made in its braces too.
struct SummaryPartInput {
  double gross, u, windowArea, windowU, doorArea, doorU;
};

// The opaque part, windows and doors of column p as the pending set holds them; a surface the
// part cannot have is area 0 with U-value -1.
SummaryPartInput SummaryPartOf(const ConstructionWorkSet& w, int p) {
  if (p == 0) return {w.Bvtt_Roof[0], w.Bvtt_Roof[2], w.Bvtt_Roof[3], w.Bvtt_Roof[6], 0.0, -1.0};
  if (p == 5) return {w.Bvtt_Base[0], w.Bvtt_Base[2], 0.0, -1.0, 0.0, -1.0};
  // The pending set numbers the walls from 0, the table from 1.
  const int d = p - 1;
  return {w.Bvtt_Wall(d, 0), w.Bvtt_Wall(d, 2), w.Bvtt_Window(d, 0),
          w.Bvtt_Window(d, 2), w.Bvtt_PortArea[d], w.Bvtt_PortUVal[d]};
}

// -1 stands for no mean value. Shown then hides the U-value cells of the sum column, as their
// tests ask for more than 0.
double SummaryQuotient(double sum, double divisor) { return divisor == 0.0 ? -1.0 : sum / divisor; }

}  // namespace

bool UValueSummaryTable::Shown(int row, int column) const {
  switch (row) {
    case kSummaryU: return at(kSummaryU, column) > 0.0;
    case kSummaryWindowArea:
    // The product hides both cells of a pair together: area 0 with U-value -1 fails the test, and
    // so does a real area without a positive U-value.
    case kSummaryWindowU: return at(kSummaryWindowArea, column) * at(kSummaryWindowU, column) > 0.0;
    case kSummaryDoorArea:
    case kSummaryDoorU: return at(kSummaryDoorArea, column) * at(kSummaryDoorU, column) > 0.0;
    default: return true;
  }
}

UValueSummaryTable UValueSummaryOf(UmClass& bridges, UValueSummaryRules rules) {
  bridges.IntegratedCalc(1);
  const ConstructionWorkSet& w = Work();
  UValueSummaryTable t;
  auto cell = [&t](int row, int column) -> double& {
    return t.v[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  };
  constexpr int S = kUValueSummarySum;
  double weightedU = 0.0, weightedWindowU = 0.0, weightedDoorU = 0.0;
  for (int p = 0; p <= 5; ++p) {
    const SummaryPartInput in = SummaryPartOf(w, p);
    const Integer dir = static_cast<Integer>(p);
    const double bridgeArea = bridges.Area_Bridge_Direction_Area(dir);
    const double net = in.gross - in.windowArea - in.doorArea - bridgeArea;
    // One negative part is enough to set the flag, even if the areas sum to a positive figure. The
    // calculation goes on with the negative net area.
    if (net < 0.0) t.negativeNetArea = true;
    const bool hasArea = SummaryHasArea(rules, p, in.gross);
    // Example without area bridges: gross 100, windows 18 at U 1.0, doors 2 at 1.5 and U 0.2 for
    // the rest. Net is 80, ua = 18 + 16 + 3 = 37 and the mean U 0.37; point bridges of 1 and
    // linear ones of 2 make the total 40 and Um 0.40.
    const double ua = hasArea ? in.windowArea * in.windowU + net * in.u + in.doorArea * in.doorU : 0.0;
    const double point = bridges.Point_Bridge_Direction_UA(dir);
    const double linear = bridges.Length_Bridge_Direction_UA(dir);
    const double total = point + ua + linear;
    cell(kSummaryNetArea, p) = net;
    cell(kSummaryU, p) = in.u;
    cell(kSummaryWindowArea, p) = in.windowArea;
    cell(kSummaryWindowU, p) = in.windowU;
    cell(kSummaryDoorArea, p) = in.doorArea;
    cell(kSummaryDoorU, p) = in.doorU;
    cell(kSummaryMeanU, p) = hasArea ? ua / in.gross : 0.0;
    cell(kSummaryUA, p) = ua;
    cell(kSummaryPointUA, p) = point;
    cell(kSummaryLinearUA, p) = linear;
    cell(kSummaryBridgeArea, p) = bridgeArea;
    cell(kSummaryBridgeUA, p) = bridges.Area_Bridge_Direction_UA(dir);
    cell(kSummaryTotalUA, p) = total;
    cell(kSummaryUm, p) = SummaryHasUm(rules, in.gross) ? total / in.gross : 0.0;
    cell(kSummaryGrossArea, p) = in.gross;
    // Areas and heat losses can be added up across the parts. The U-value rows are left out here
    // and get weighted means after the loop.
    for (int row : {kSummaryNetArea, kSummaryWindowArea, kSummaryDoorArea, kSummaryUA, kSummaryPointUA,
                    kSummaryLinearUA, kSummaryBridgeArea, kSummaryBridgeUA, kSummaryTotalUA, kSummaryGrossArea})
      cell(row, S) += cell(row, p);
    // By the net areas of row A, whose U-values these are: the same sum in both windows.
    weightedU += in.u * net;
    // Windows of 10 at U 1.0 and 30 at 1.4 give 52 / 40 = 1.3 for the whole. A part without
    // windows adds 0 * -1, which leaves the sum as it is.
    weightedWindowU += in.windowU * in.windowArea;
    weightedDoorU += in.doorU * in.doorArea;
  }
  // The divisors are the finished sums of the last column, so these lines must follow the loop.
  cell(kSummaryU, S) = SummaryQuotient(weightedU, cell(kSummaryNetArea, S));
  cell(kSummaryWindowU, S) = SummaryQuotient(weightedWindowU, cell(kSummaryWindowArea, S));
  cell(kSummaryDoorU, S) = SummaryQuotient(weightedDoorU, cell(kSummaryDoorArea, S));
  cell(kSummaryMeanU, S) = SummaryQuotient(cell(kSummaryUA, S), cell(kSummaryGrossArea, S));
  cell(kSummaryUm, S) = SummaryQuotient(cell(kSummaryTotalUA, S), cell(kSummaryGrossArea, S));
  return t;
}

UmClass& SummaryBridges() {
  ConstructionWorkSet& w = Work();
  // The copy is made once per pending set: later changes to Um() do not reach it while it is held.
  // It is filled before it is stored, so a copy that fails leaves none behind.
  if (!w.LocalCooldbrige) {
    auto bridges = std::make_shared<UmClass>();
    bridges->CopyOf(Um());
    w.LocalCooldbrige = std::move(bridges);
  }
  return *w.LocalCooldbrige;
}

UValueSummaryTable FillUvalueSummary() {
  const UValueSummaryTable t = UValueSummaryOf(SummaryBridges());
  ConstructionWorkSet& w = Work();
  // Stored before the message, so the figure is already in place while the box is open.
  w.UmSummaryValue = CSng(t.at(kSummaryUm, kUValueSummarySum));
  if (t.negativeNetArea) MsgBox(popt().Language().Strings(kUValueSummaryNegativeAreaText), vbOKOnly);
  return t;
}

Long SummaryRowColour(int row) {
  // Colours hold blue, green and red from high to low byte, which makes 0x000080 a dark red.
  constexpr Long kGrey = 0x808080;
  constexpr Long kDarkRed = 0x000080;
  switch (row) {
    case kSummaryNetArea:
    case kSummaryWindowArea:
    case kSummaryDoorArea:
    case kSummaryBridgeArea:
    case kSummaryGrossArea: return kGrey;
    case kSummaryUA:
    case kSummaryPointUA:
    case kSummaryLinearUA:
    case kSummaryBridgeUA:
    case kSummaryTotalUA: return kDarkRed;
    default: return 0;
  }
}

// Reads the stored figure without recalculating, so FillUvalueSummary must have run since the last
// change for it to be current.
Single UmSummaryValue() { return Work().UmSummaryValue; }

std::string UValueSummaryFigure(double value) {
  const std::string plain = CStr(value);
  bool hasDecimals = false;
  bool hasExponent = false;
  for (char c : plain) {
    if (c == 'E') hasExponent = true;
    else if ((c < '0' || c > '9') && c != '-' && c != '+') hasDecimals = true;
  }
  // A whole number keeps its plain text, and so does an exponent form without decimals such as
  // 1E+20.
  if (!hasDecimals) return plain;
  if (hasExponent) return Format(value, "0.000E+");
  const double size = std::fabs(value);
  // Decimals shrink as the size grows: 0.23456 shows as 0.2346, 12.346 as 12.35 and 1234.6 as
  // 1235. The size is compared before rounding, so 9.9996 still gets three decimals and shows as
  // 10.000.
  if (size < 1.0) return Format(value, "0.0000");
  if (size < 10.0) return Format(value, "0.000");
  if (size < 100.0) return Format(value, "0.00");
  if (size < 1000.0) return Format(value, "0.0");
  return Format(value, "0");
}

}  // namespace qn7
