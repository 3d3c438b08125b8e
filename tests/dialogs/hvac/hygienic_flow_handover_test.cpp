// The hygienic calculator's hand-over: the winter flows of user day 1 as box texts, and where no
// ventilation dialog takes them, the working set of the opening dialog's user day.
#include "dialogs/hvac/hygienic_flow_handover.h"

#include <gtest/gtest.h>

#include "model/hvac/climate_control_work_set.h"
#include "model/hvac/hygienic_air_flow.h"
#include "model/input/lv_input.h"
#include "runtime/locale_signs.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class HygienicFlowHandOver : public test::StateTest {
 protected:
  ScopedLocaleSigns signs_{swedishLocaleSigns()};
};

TEST_F(HygienicFlowHandOver, TheWinterFlowsOfUserDayOneWithTwoDecimals) {
  LvInput lv;
  lv.Ll_Max_rumstyper = 1.0f;
  // Persons (load × factor 1) per (user day, day part, season): only the winter ones of user
  // day 1 may reach the boxes.
  const auto persons = [&](Integer u, Integer d, Integer s, Single n) {
    lv.Lv_Load.at(u, 5, d, s, 1) = n;
    lv.Lv_SamEne.at(u, 2, d, s, 1) = 1.0f;
  };
  persons(1, 1, kHygWinterSeason, 122.0f);  // rule 4: 122·15/1000 = 1.83
  persons(1, 2, kHygWinterSeason, 10.0f);   // 10·15/1000 = 0.15
  persons(1, 1, kHygSummerSeason, 500.0f);  // 7.5, not handed over
  persons(2, 1, kHygWinterSeason, 900.0f);  // 13.5, not handed over
  const HygienicFlowTexts t = HandedHygienicFlowTexts(CalculateHygienicFlows(4, lv, 1000.0f));
  EXPECT_EQ(t.night, "0,15");
  EXPECT_EQ(t.day, "1,83");
}

TEST_F(HygienicFlowHandOver, TheWorkSetOfTheUserDayTakesTextUnitAndFlow) {
  ClimateControlWorkSet& w = ClimateWork();
  for (Integer u = 1; u <= 2; ++u)
    for (int slot = 0; slot <= 12; ++slot) {
      w.Bvt_FlowExcData.at(u, slot) = "7";
      w.Bvt_FlowExcSort.at(u, slot) = 5;
    }
  w.Bvt_HygienFlow.at(1, 1) = w.Bvt_HygienFlow.at(1, 2) = 9.0f;
  w.Bvt_HygienFlow.at(2, 1) = w.Bvt_HygienFlow.at(2, 2) = 9.0f;

  StoreHygienicFlowsInWorkSet(2, {"1,05", "0,35"});
  EXPECT_EQ(w.Bvt_FlowExcData.at(2, kHygDayFlowSlot), "1,05");
  EXPECT_EQ(w.Bvt_FlowExcData.at(2, kHygNightFlowSlot), "0,35");
  EXPECT_EQ(w.Bvt_FlowExcSort.at(2, kHygDayFlowSlot), 0);
  EXPECT_EQ(w.Bvt_FlowExcSort.at(2, kHygNightFlowSlot), 0);
  EXPECT_FLOAT_EQ(w.Bvt_HygienFlow.at(2, 1), 1.05f);
  EXPECT_FLOAT_EQ(w.Bvt_HygienFlow.at(2, 2), 0.35f);
  // The other user day and the other slots keep theirs.
  EXPECT_EQ(w.Bvt_FlowExcData.at(1, kHygDayFlowSlot), "7");
  EXPECT_EQ(w.Bvt_FlowExcSort.at(1, kHygNightFlowSlot), 5);
  EXPECT_EQ(w.Bvt_HygienFlow.at(1, 1), 9.0f);
  EXPECT_EQ(w.Bvt_FlowExcData.at(2, 5), "7");
  EXPECT_EQ(w.Bvt_FlowExcSort.at(2, 1), 5);
}

}  // namespace
}  // namespace qn7
