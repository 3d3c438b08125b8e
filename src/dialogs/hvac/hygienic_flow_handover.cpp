/*
 * Turns the two handed flows into box texts and can store those texts, with unit and flow, in the
 * shared climate-control work set.
 */
#include "dialogs/hvac/hygienic_flow_handover.h"

#include "model/hvac/climate_control_work_set.h"
#include "model/hvac/hygienic_air_flow.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/number_input.h"

namespace qn7 {

HygienicFlowTexts HandedHygienicFlowTexts(const HygienicFlows& flows) {
  return {Format(HygFlowHandedDay(flows), "0.00"), Format(HygFlowHandedNight(flows), "0.00")};
}

void StoreHygienicFlowsInWorkSet(Integer userDay, const HygienicFlowTexts& texts) {
  ClimateControlWorkSet& w = ClimateWork();
  const auto store = [&](int slot, Integer dayPart, const std::string& text) {
    w.Bvt_FlowExcData.at(userDay, slot) = text;
    w.Bvt_FlowExcSort.at(userDay, slot) = 0;
    // Unit 0 is the internal unit: the flow is the number of the text as shown.
    w.Bvt_HygienFlow.at(userDay, dayPart) = static_cast<Single>(NumValue(std::string_view(text)).ToDouble());
  };
  // The texts go by slot (3 and 4) but the flows by day part (1 and 2), so each call has to keep
  // its pair matched.
  store(kHygDayFlowSlot, 1, texts.day);
  store(kHygNightFlowSlot, 2, texts.night);
}

}  // namespace qn7
