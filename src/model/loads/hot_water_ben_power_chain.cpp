/*
 * Recomputes the dialog's hot-water fields in order: area, flats, norm flow, probable flow, power
 * and specific power. The entry says which field the user typed, and the others in the chain are
 * rebuilt around it. Steps parse the text that earlier steps wrote, so rounding to the shown
 * decimals carries on and the order must not change. Hidden fields are still recalculated, as
 * later steps read them.
 */
#include "model/loads/hot_water_ben_power_chain.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "model/loads/hot_water_chain.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/number_input.h"

namespace qn7 {

namespace {

constexpr double kBenTiny = 1e-20;

Single BenChainNumber(const std::string& text) { return CSng(NumValue(std::string_view(text))); }

}  // namespace

void RunHotWaterBenPowerChain(const HotWaterBenChainInput& in, HotWaterBenChainFields& f) {
  const int k = in.entry;
  auto& t = f.text;

  // A typed area counts only when it may differ from the building's; otherwise the building's area
  // overwrites it, even if the entry is the area.
  f.typed[kBenFieldArea] = !in.areaSameAsBuilding && k == kBenEntryArea;
  if (!f.typed[kBenFieldArea]) t[kBenFieldArea] = CStr(in.buildingArea);
  f.shown[kBenFieldArea] = true;
  const Single area = BenChainNumber(t[kBenFieldArea]);

  f.typed[kBenFieldFlats] = k == kBenEntryFlats;
  if (!f.typed[kBenFieldFlats]) {
    const Single perFlat = BenChainNumber(in.areaPerFlat);
    if (std::fabs(perFlat) < kBenTiny) {
      t[kBenFieldFlats] = in.areaPerFlatZeroText;
    } else {
      const std::optional<Integer> flats = HotWaterFlats(area, perFlat);
      t[kBenFieldFlats] = flats ? CStr(*flats) : std::string("-");
    }
  }
  // The comparisons with the entry rely on its numbers rising along the chain: typing a later
  // value hides the inputs before it.
  f.shown[kBenFieldFlats] = k < kBenEntryNormFlow;

  f.typed[kBenFieldFlowPerFlat] = true;
  f.shown[kBenFieldFlowPerFlat] = k < kBenEntryNormFlow;

  f.typed[kBenFieldNormFlow] = k == kBenEntryNormFlow;
  if (!f.typed[kBenFieldNormFlow])
    t[kBenFieldNormFlow] = Format(
        HotWaterTotalNormFlow(BenChainNumber(t[kBenFieldFlowPerFlat]), BenChainNumber(t[kBenFieldFlats])), "0.0");
  f.shown[kBenFieldNormFlow] = k < kBenEntryProbableFlow;

  f.typed[kBenFieldProbableFlow] = k == kBenEntryProbableFlow;
  if (!f.typed[kBenFieldProbableFlow])
    t[kBenFieldProbableFlow] =
        Format(CSng(HotWaterProbableFlow(BenChainNumber(t[kBenFieldNormFlow]), in.gm, in.Fi, in.a)), "0.0");
  f.shown[kBenFieldProbableFlow] = k < kBenEntryPower;

  f.typed[kBenFieldAccumulator] = true;
  f.shown[kBenFieldAccumulator] = k < kBenEntryPower;

  f.shown[kBenFieldPower] = true;
  f.shown[kBenFieldSpecificPower] = true;
  f.typed[kBenFieldPower] = k == kBenEntryPower;
  f.typed[kBenFieldSpecificPower] = k == kBenEntrySpecificPower;
  if (k == kBenEntrySpecificPower) {
    // The power follows the typed specific power; a zero area gives no power.
    t[kBenFieldPower] =
        Format(CSng(static_cast<double>(area) * BenChainNumber(t[kBenFieldSpecificPower]) / 1000), "0.000");
    // Leaving here keeps the typed specific power from being recomputed out of the rounded power.
    return;
  }
  if (k != kBenEntryPower) {
    const Single q = BenChainNumber(t[kBenFieldProbableFlow]);
    const Single volume = BenChainNumber(t[kBenFieldAccumulator]);
    const Single deltaT = std::min(in.tempDiffSummer, in.tempDiffWinter);
    Single p = *HotWaterPower(q, deltaT, in.racp, true, area);
    // An accumulator evens the draw out, but never below the estimated peak of the year.
    if (volume != 0 && q != 0 && q < volume) {
      p = CSng(static_cast<double>(p) * q / volume);
      // A power of 60 with q 0.5 and volume 2 falls to 15; an estimate of 20 then lifts it to 20.
      if (p < in.peakPowerEstimate) p = in.peakPowerEstimate;
    }
    t[kBenFieldPower] = Format(p, "0.000");
  }
  // The power, typed or computed, is divided by the area here; a zero area shows the given text
  // instead.
  if (std::fabs(area) < kBenTiny)
    t[kBenFieldSpecificPower] = in.areaZeroText;
  else
    t[kBenFieldSpecificPower] = Format(CSng(BenChainNumber(t[kBenFieldPower]) / static_cast<double>(area) * 1000), "0.0");
}

}  // namespace qn7
