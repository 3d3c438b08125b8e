#include "dialogs/hvac/climate_control_apply.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/run_driver_fixture.h"
#include "common/app_state.h"
#include "dialogs/hvac/extra_losses_store.h"
#include "model/hvac/climate_control_transfers.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/hvac/extra_losses.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "model/project_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "model/run/run_tables.h"

namespace qn7 {
namespace {

// A shipped type building after one run (its climate ranges are known); the runs the dialogs
// ask for afterwards are counted, not made.
class ClimateControlApply : public test::RunDriverFixture {
 protected:
  void SetUp() override {
    RunDriverFixture::SetUp();
    ASSERT_TRUE(LoadTypeBuilding("Kontor.QN7"));
    Run();
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) {
      ++runs_;
      operations_.push_back(appState().CurrentOperation);
    };
    boxes_.Clear();
    appState().Pl_InputChanged = false;
    Pv().Pv_ChangeTime = 100.0;
    LoadClimateControlSystem(records_);
  }
  void TearDown() override {
    runDriverHook() = nullptr;
    RunDriverFixture::TearDown();
  }
  ClimateControlWorkSet& w() { return ClimateWork(); }
  Single LargerHygienicFlow(int u) const {
    return std::max(Bv().Bv_HygienFlow.at(u, 1), Bv().Bv_HygienFlow.at(u, 2));
  }

  ClimateSystemRecords records_;
  int runs_ = 0;
  std::vector<std::string> operations_;
};

TEST_F(ClimateControlApply, ChangedCopiesOfBothUserDaysReachTheStoredValuesAndTwoRunsFollow) {
  const Single efficiency2 = Bv().Bv_Verkningsgrad[2] + 5.0f;
  w().Bvt_Verkningsgrad[2] = efficiency2;
  w().Lvt_extrem(1, 0, 3) = 12.5f;
  w().Bvt_SFP_SVType.at(2, 2) = 3;
  w().Bvt_InAirTempRef[1] = 1;
  records_.DISP_WD = 2;

  ASSERT_TRUE(ApplyClimateControlSystem(records_, Bl().HVACDAY));

  EXPECT_EQ(Bv().Bv_Verkningsgrad[2], efficiency2);
  EXPECT_EQ(Lv().Lv_extrem(1, 0, 3), 12.5f);
  EXPECT_EQ(Bv().Bv_SFP_SVType.at(2, 2), 3);
  EXPECT_EQ(Bv().Bv_InAirTempRef[1], 1);
  EXPECT_NE(Pv().Pv_ChangeTime, 100.0);  // stamped
  EXPECT_FALSE(appState().Pl_InputChanged);
  EXPECT_EQ(records_.DISP_WD, 1);
  EXPECT_EQ(runs_, 2);
  ASSERT_EQ(operations_.size(), 2u);
  EXPECT_EQ(operations_[0], "Klimathållningssystem");
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

// An error in the second pass: what the first pass copied goes back, and no run follows.
TEST_F(ClimateControlApply, AFailingApplyLeavesEveryStoredValueAsItWas) {
  const ProjectInput before = projectInput();
  const Integer workholi = Bl().HVACDAY;
  w().Bvt_Verkningsgrad[1] = Bv().Bv_Verkningsgrad[1] + 7.0f;
  w().Blt_ACnight[1] = 1 - Bl().Bl_ACnight[1];
  w().Bvt_Systemval[2] = 7;  // no such system, so no record
  const Single editedEfficiency = w().Bvt_Verkningsgrad[1];
  ExtraLosses losses = LoadExtraLosses();
  losses.Box(1, 1, 0) = 9.0f;
  popt().SetSortIndexExc(4, "5");
  const Integer sortIndex = popt().SortIndexExcValue(4);
  const bool twoDays = runTables().Bl_TwoUserDays;

  EXPECT_FALSE(ApplyClimateControlSystem(records_, 1 - workholi, &losses));

  EXPECT_EQ(runs_, 0);
  EXPECT_EQ(boxes_.MsgBoxCount(), 1u);
  EXPECT_EQ(Bv().Bv_Verkningsgrad[1], before.bv.Bv_Verkningsgrad[1]);
  EXPECT_EQ(Bl().Bl_ACnight[1], before.bl.Bl_ACnight[1]);
  EXPECT_EQ(Bv().Bv_Systemval[2], before.bv.Bv_Systemval[2]);
  EXPECT_EQ(Bv().Bv_LossisFactor, before.bv.Bv_LossisFactor);
  EXPECT_EQ(Bv().Bv_DesignFlow[1], before.bv.Bv_DesignFlow[1]);
  EXPECT_EQ(Bv().Bv_SupplyAirFlow_Dim[1], before.bv.Bv_SupplyAirFlow_Dim[1]);
  EXPECT_EQ(Lv().Lv_BörTemp.at(1, 1), before.lv.Lv_BörTemp.at(1, 1));
  EXPECT_EQ(Bl().HVACDAY, workholi);
  EXPECT_EQ(runTables().Bl_TwoUserDays, twoDays);
  EXPECT_EQ(Pv().Pv_ChangeTime, 100.0);
  EXPECT_FALSE(appState().Pl_InputChanged);
  EXPECT_EQ(popt().SortIndexExcValue(4), sortIndex);
  // The working set keeps the user's edits, so that a corrected apply can store them.
  EXPECT_EQ(w().Bvt_Verkningsgrad[1], editedEfficiency);
  EXPECT_EQ(w().Bvt_Systemval[2], 7);
}

TEST_F(ClimateControlApply, NaturalDraughtStoresTheLeakageAndItsFactor) {
  w().Bvt_Systemval[1] = system_choice::kNaturalDraught;
  w().Bvt_Leaking = 0.5f;
  w().Bvt_Leaking2 = 1.0f;

  ASSERT_TRUE(ApplyClimateControlSystem(records_, Bl().HVACDAY));

  EXPECT_EQ(Bv().Bv_Systemval[1], 5);
  EXPECT_EQ(Bv().Bv_Leaking, 0.5f);
  EXPECT_EQ(Bv().Bv_Leaking2, 1.0f);
  EXPECT_NEAR(Bv().Bv_Leakfakt, 22.36, 0.005);  // (1.0 / 0.5 - 1) / sqrt(20) x 100
  // Without an air-handling unit the dimensioning flow is the larger hygienic flow.
  EXPECT_EQ(Bl().Bl_UserFlowSel[1], 1);
  EXPECT_EQ(Bv().Bv_SupplyAirFlow_Dim[1], LargerHygienicFlow(1));
  EXPECT_EQ(runs_, 2);
}

TEST_F(ClimateControlApply, ASwitchToWaterBorneCoolingTurnsTheMachineCoolingOn) {
  // The office has water-borne cooling: make its weekday a CAV system without cooling first.
  Bv().Bv_Systemval[1] = system_choice::kCav;
  Bl().Bl_AC[1] = 0;
  LoadClimateControlSystem(records_);
  w().Blt_AC[1] = 0;
  w().Bvt_Systemval[1] = system_choice::kWaterCooled;
  w().Bvt_MaxCoolingPower[1] = 42.0f;
  OneSystem& r = records_.Record(1, system_choice::kWaterCooled);
  r.coolon = 1;
  r.Max_TEMP_0 = 25.0f;
  r.SET_TEMP_0 = 23.0f;

  ASSERT_TRUE(ApplyClimateControlSystem(records_, Bl().HVACDAY));

  EXPECT_EQ(Bv().Bv_Systemval[1], 3);
  EXPECT_EQ(w().Blt_AC[1], 1);
  EXPECT_EQ(Bl().Bl_AC[1], 1);
  EXPECT_EQ(Bv().Bv_MaxCoolingPower[1], 42.0f);
  EXPECT_EQ(Lv().Lv_MaxTillatenTemp.at(1, 1), 25.0f);
  EXPECT_EQ(Lv().Lv_BörTemp.at(1, 1), 23.0f);
  EXPECT_EQ(Bl().Bl_UserFlowSel[1], 1);
  EXPECT_EQ(Bv().Bv_SupplyAirFlow_Dim[1], LargerHygienicFlow(1));
  EXPECT_EQ(runs_, 2);
}

TEST_F(ClimateControlApply, LossesDialogStoresStampsOnlyAChangeAndRunsTwice) {
  ExtraLosses losses = LoadExtraLosses();
  StoreExtraLossesAndRun(losses);
  EXPECT_EQ(Pv().Pv_ChangeTime, 100.0);
  EXPECT_EQ(runs_, 2);

  losses.Aktivated = 1;
  losses.Box(1, 3, 2) = 4.0f;  // hot water, absolute, day
  StoreExtraLossesAndRun(losses);
  EXPECT_EQ(Bv().Bv_LossisSet, 1);
  EXPECT_EQ(Bv().Bv_LossisFactor[20], 4.0f);
  EXPECT_NE(Pv().Pv_ChangeTime, 100.0);
  EXPECT_FALSE(appState().Pl_InputChanged);
  EXPECT_EQ(runs_, 4);
  EXPECT_EQ(operations_.back(), "Energiförluster");
}

}  // namespace
}  // namespace qn7
