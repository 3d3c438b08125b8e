// The advanced heat-recovery dialog without widgets: the duct test's temperature drops (heat
// lost through the duct wall = UA x (Td - Ts), carried by the air's heat flow per kelvin), the
// covers and what OK stores in the constant-air-volume dialog's copies.
#include "dialogs/hvac/heat_exchanger_advanced_rules.h"

#include <gtest/gtest.h>

#include "model/input/bv_input.h"
#include "model/input/hvac_view_input.h"
#include "runtime/variant.h"
#include "settings/number_input.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class HeatExchangerAdvancedRules : public test::StateTest {
 protected:
  static double Shown(const std::string& text) { return CDbl(NumValue(std::string_view(text))); }
  // The test values of a new project, all rows off.
  static HeatExchangerAdvancedEntries NewProjectTest() {
    HeatExchangerAdvancedEntries e;
    e.testFlow = "1";
    e.testTemp = {"-20", "18", "6", "24"};
    for (auto& ua : e.transVal) ua = "0";
    return e;
  }
};

TEST_F(HeatExchangerAdvancedRules, DuctRowsDropByUaTimesTheTemperatureDifferenceOverTheAirFlow) {
  HeatExchangerAdvancedEntries e = NewProjectTest();
  // C = 100 m2 x 1 l/(s m2) x 1215.6 / 1000 = 121.56 W/K.
  e.transIf[0] = true;
  e.transVal[0] = "10";  // 10 x (18 - -20) / 121.56 = 3.126
  EXPECT_NEAR(DuctRowDrop(e, 0, 100.0f), 3.1260283, 1e-6);
  EXPECT_NEAR(Shown(DuctRowDropText(e, 0, 100.0f)), 3.13, 1e-9);
  EXPECT_NEAR(Shown(DuctDropSumText(e, false, 100.0f)), 3.13, 1e-9);
  // A row not counted shows "0" and adds nothing, whatever its UA.
  e.transVal[1] = "50";
  EXPECT_EQ(DuctRowDropText(e, 1, 100.0f), "0");
  EXPECT_NEAR(Shown(DuctDropSumText(e, false, 100.0f)), 3.13, 1e-9);

  // Exhaust rows: to the ground, 5 x (24 - 6) / 121.56 = 0.740; to a fixed 14 degC with a decimal
  // comma, 2,0 x (24 - 14) / 121.56 = 0.165. The sum adds the shown 0.74 and 0.16.
  e.transIf[4] = true;
  e.transVal[4] = "5";
  e.transIf[5] = true;
  e.transVal[5] = "2,0";
  e.exhaustFixedTemp = "14";
  EXPECT_NEAR(Shown(DuctRowDropText(e, 4, 100.0f)), 0.74, 1e-9);
  EXPECT_NEAR(Shown(DuctRowDropText(e, 5, 100.0f)), 0.16, 1e-9);
  EXPECT_NEAR(Shown(DuctDropSumText(e, true, 100.0f)), 0.90, 1e-9);

  // No air flow (zero floor area, empty flow): no drop rather than a division by zero.
  EXPECT_EQ(DuctRowDrop(e, 0, 0.0f), 0.0);
  e.testFlow = "";
  EXPECT_EQ(DuctRowDrop(e, 0, 100.0f), 0.0);
  EXPECT_NEAR(Shown(DuctDropSumText(e, false, 100.0f)), 0.0, 1e-12);
}

TEST_F(HeatExchangerAdvancedRules, CoversPutTheirPlaceholders) {
  HeatExchangerAdvancedEntries e;
  e.vgrad = {"60", "70", "-5", "15", "3", "10", "2", "75"};
  e.variVerk = true;
  e.desi = true;
  CoverVariableEfficiency(e);
  CoverReduction(e);
  EXPECT_EQ(e.vgrad[0], "60");  // checked: left as typed
  EXPECT_EQ(e.vgrad[4], "3");
  e.variVerk = false;
  e.desi = false;
  CoverVariableEfficiency(e);
  CoverReduction(e);
  const std::array<std::string, 8> covered = {"75", "75", "0", "20", "-99", "0", "2", "75"};
  EXPECT_EQ(e.vgrad, covered);
}

TEST_F(HeatExchangerAdvancedRules, OkStoresOneUserDayAndTheSharedTest) {
  HvacViewInput& v = HvacView();
  v.Bv_VVXData(1, 2, 4) = 55.0f;
  v.Bv_VVXFlags.at(1, 5) = 1.0f;
  v.Bv_VVXFlags.at(2, 1) = 1.0f;  // the advanced choice, set by the opener
  HeatExchangerAdvancedEntries e = NewProjectTest();
  e.fiLimit = true;
  e.fullUse = true;
  e.noHeat = true;
  e.heatLossings = true;
  e.vgrad = {"60", "70", "-5", "15", "3", "10", "2", "75"};
  e.variVerk = false;  // both points take the fixed efficiency at -10 and 10 degC
  e.desi = true;
  e.transIf[3] = true;
  e.transVal = {"1", "2", "3", "4", "5", "6"};
  e.supplyFixedTemp = "12";
  e.exhaustFixedTemp = "14,5";
  e.testFlow = "2";
  e.testTemp = {"-15", "17", "8", "22"};
  StoreHeatExchangerAdvanced(e, 2);

  EXPECT_EQ(v.Bv_VVXLimitOn.at(2), 1.0f);
  EXPECT_EQ(v.Bv_VVXVari.at(2), 0.0f);
  EXPECT_EQ(v.Bv_VVXFullUse.at(2), 1);
  EXPECT_EQ(v.Bv_VVXData(2, 1, 1), -10.0f);
  EXPECT_EQ(v.Bv_VVXData(2, 2, 1), 10.0f);
  EXPECT_EQ(v.Bv_VVXData(2, 1, 2), 75.0f);
  EXPECT_EQ(v.Bv_VVXData(2, 2, 2), 75.0f);
  EXPECT_EQ(v.Bv_VVXData(2, 1, 3), 3.0f);
  EXPECT_EQ(v.Bv_VVXData(2, 2, 3), 10.0f);
  EXPECT_EQ(v.Bv_VVXData(2, 1, 4), 2.0f);
  EXPECT_EQ(v.Bv_VVXData(2, 2, 4), 75.0f);
  EXPECT_EQ(v.Bv_VVXFlags.at(2, 1), 1.0f);
  EXPECT_EQ(v.Bv_VVXFlags.at(2, 2), 0.0f);
  EXPECT_EQ(v.Bv_VVXFlags.at(2, 3), 1.0f);
  EXPECT_EQ(v.Bv_VVXFlags.at(2, 4), 1.0f);
  for (int i = 0; i <= 5; ++i) {
    EXPECT_EQ(v.Bv_VVXFlags.at(2, i + 5), i == 3 ? 1.0f : 0.0f) << i;
    EXPECT_EQ(v.Bv_VVXData(2, 1, i + 5), static_cast<Single>(i + 1)) << i;  // stored also when off
  }
  EXPECT_EQ(v.Bv_VVXData(2, 2, 5), 1.0f);
  EXPECT_EQ(v.Bv_VVXData(2, 2, 7), 12.0f);
  EXPECT_EQ(v.Bv_VVXData(2, 2, 10), 14.5f);
  EXPECT_EQ(v.Bv_DuctTestFlow, 2.0f);
  EXPECT_EQ(v.Bv_DuctTestTemp.at(0), -15.0f);
  EXPECT_EQ(v.Bv_DuctTestTemp.at(3), 22.0f);
  // User day 1 as it was.
  EXPECT_EQ(v.Bv_VVXData(1, 2, 4), 55.0f);
  EXPECT_EQ(v.Bv_VVXFlags.at(1, 5), 1.0f);
  EXPECT_EQ(v.Bv_VVXLimitOn.at(1), 0.0f);

  // With the variable efficiency kept, the typed points are stored; the reduction's cover values
  // are stored as shown.
  e.variVerk = true;
  e.desi = false;
  CoverReduction(e);
  StoreHeatExchangerAdvanced(e, 1);
  EXPECT_EQ(v.Bv_VVXData(1, 1, 1), -5.0f);
  EXPECT_EQ(v.Bv_VVXData(1, 2, 1), 15.0f);
  EXPECT_EQ(v.Bv_VVXData(1, 1, 2), 60.0f);
  EXPECT_EQ(v.Bv_VVXData(1, 2, 2), 70.0f);
  EXPECT_EQ(v.Bv_VVXData(1, 1, 3), -99.0f);
  EXPECT_EQ(v.Bv_VVXData(1, 2, 3), 0.0f);
}

TEST_F(HeatExchangerAdvancedRules, LoadShowsTheCopiesAndTheNewProjectTest) {
  HvacViewInput& v = HvacView();
  // A fresh program holds the new project's duct test.
  EXPECT_EQ(v.Bv_DuctTestFlow, 1.0f);
  EXPECT_EQ(v.Bv_DuctTestTemp.at(0), -20.0f);
  EXPECT_EQ(v.Bv_DuctTestTemp.at(1), 18.0f);
  EXPECT_EQ(v.Bv_DuctTestTemp.at(2), 6.0f);
  EXPECT_EQ(v.Bv_DuctTestTemp.at(3), 24.0f);
  v.Bv_VVXData(1, 1, 2) = 60.0f;
  v.Bv_VVXData(1, 2, 4) = 80.0f;
  v.Bv_VVXData(1, 2, 5) = 1.0f;
  v.Bv_VVXData(1, 1, 7) = 12.0f;
  v.Bv_VVXData(1, 2, 10) = 16.0f;
  v.Bv_VVXFlags.at(1, 2) = 0.6f;  // rounds to checked
  v.Bv_VVXFlags.at(1, 3) = 0.4f;  // rounds to unchecked
  v.Bv_VVXFlags.at(1, 7) = 1.0f;
  v.Bv_VVXFullUse.at(1) = 1;
  const HeatExchangerAdvancedEntries e = LoadHeatExchangerAdvanced(1);
  EXPECT_EQ(Shown(e.vgrad[0]), 60.0);
  EXPECT_EQ(Shown(e.vgrad[7]), 80.0);
  EXPECT_TRUE(e.variVerk);
  EXPECT_FALSE(e.desi);
  EXPECT_TRUE(e.fullUse);
  EXPECT_TRUE(e.heatLossings);
  EXPECT_TRUE(e.transIf[2]);
  EXPECT_EQ(Shown(e.transVal[2]), 12.0);
  EXPECT_EQ(Shown(e.exhaustFixedTemp), 16.0);
  EXPECT_EQ(Shown(e.testFlow), 1.0);
  EXPECT_EQ(Shown(e.testTemp[0]), -20.0);
}

}  // namespace
}  // namespace qn7
