// The simple horizon dialog's stores: the closed ring of its working copy, the typed angle, the
// OK's calculation (a stopped one stores nothing), the stores into the mode's horizon only, the
// building's stamp and run, and the switch to the detailed dialog with its way back.
#include "dialogs/building/horizon_w1_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/app_state.h"
#include "dialogs/building/store_runs_fixture.h"
#include "model/climate/climate_class.h"
#include "model/input/pv_input.h"
#include "model/project_input.h"
#include "model/shading/horizon_window_fixture.h"
#include "model/shading/shading_factor.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class HorizonW1Store : public test::StoreRunsTest {
 protected:
  void SetUp() override {
    StoreRunsTest::SetUp();
    // A building horizon of a detailed edit: part 0 from 12.5 degrees down to 4, half dense.
    ShadingFactorData& base = *BuildingHorizon().Part(0);
    base.TopAngleLow = base.TopAngleHigh = 12.5f;
    base.BottomAngleLow = base.BottomAngleHigh = 4;
    base.OpacTopAngleLow = base.OpacBottomAngleHigh = 0.5f;
    MyClimate().Latitude = 56;
  }
};

TEST_F(HorizonW1Store, TheStartMakesPartZeroAClosedRingWithoutMarkingItEdited) {
  EXPECT_EQ(LoadSimpleHorizon(1), "12.5");
  const ShadingFactor& work = HorizonWorkCopy();
  const ShadingFactorData& ring = *work.Part(0);
  EXPECT_EQ(work.Name, "Horisont för byggnad");
  EXPECT_EQ(work.EditData, 0);
  EXPECT_EQ(ring.AngleLow, -180.0f);
  EXPECT_EQ(ring.AngleHigh, 180.0f);
  EXPECT_EQ(ring.BottomAngleLow, 0.0f);
  EXPECT_EQ(ring.BottomAngleHigh, 0.0f);
  for (Single density : {ring.OpacTopAngleLow, ring.OpacTopAngleHigh, ring.OpacBottomAngleLow, ring.OpacBottomAngleHigh})
    EXPECT_EQ(density, 1.0f);
  // The horizons themselves are as they were.
  EXPECT_EQ(BuildingHorizon().Part(0)->BottomAngleLow, 4.0f);
  EXPECT_EQ(LoadSimpleHorizon(2), "0");
  EXPECT_EQ(HorizonWorkCopy().Name, "Horisont för solfångare");
}

TEST_F(HorizonW1Store, ATypedAngleHoldsAtBothEndsAndMarksTheCopyEdited) {
  LoadSimpleHorizon(1);
  struct Case {
    const char* typed;
    Single angle;
  };
  for (const Case& c : {Case{"15", 15}, Case{"7,5", 7.5f}, Case{"", 0}, Case{"abc", 0}}) {
    SetSimpleHorizonAngle(c.typed);
    EXPECT_EQ(HorizonWorkCopy().Part(0)->TopAngleLow, c.angle) << c.typed;
    EXPECT_EQ(HorizonWorkCopy().Part(0)->TopAngleHigh, c.angle) << c.typed;
  }
  EXPECT_EQ(HorizonWorkCopy().EditData, 1);
  EXPECT_EQ(BuildingHorizon().Part(0)->TopAngleHigh, 12.5f);
}

TEST_F(HorizonW1Store, TheOkCalculatesTheRingAndAStoppedCalculationStoresNothing) {
  LoadSimpleHorizon(1);
  SetSimpleHorizonAngle("15");
  test::TestHorizonWindow dialog(kHorizontalShadingW1Form);
  // Stop pressed during the calculation.
  dialog.window.onEvents = [](test::ScriptedHorizonWindow& w) {
    if (w.eventPasses == 20) w.RunV = 1;
  };
  HorizonWorkCopy().Actual = 0;
  EXPECT_FALSE(CalculateSimpleHorizon(dialog.window));
  EXPECT_EQ(HorizonWorkCopy().Actual, 0);

  dialog.window.onEvents = nullptr;
  ASSERT_TRUE(CalculateSimpleHorizon(dialog.window));
  const ShadingFactor& work = HorizonWorkCopy();
  EXPECT_EQ(work.Actual, 1);
  EXPECT_FLOAT_EQ(work.LattitudeDeg, 56.0f);
  // At 56 degrees north the noon sun stands at most 90 - 56 - 22 = 12 degrees high in the
  // weeks about midwinter: below a 15-degree ring, no direct sun on the roof. At midsummer
  // it reaches 90 - 56 + 23.4 = 57.4 degrees: most of the direct sun gets through.
  EXPECT_NEAR(work.ShadingFactors(1, 0, 2), 0.0f, 1e-6);
  EXPECT_GT(work.ShadingFactors(1, 0, 1), 0.8f);
  EXPECT_LT(work.ShadingFactors(1, 0, 1), 1.0f);
}

TEST_F(HorizonW1Store, EachModeStoresIntoItsOwnHorizonOnlyAndTheBuildingsIsStampedAndRun) {
  struct Case {
    Integer mode;
    const char* typed;
    Single angle;
  };
  // The collectors first: the building's horizon keeps its 12.5 degrees; then the building's,
  // and the collectors keep their 15.
  for (const Case& c : {Case{2, "15", 15}, Case{1, "25", 25}}) {
    SCOPED_TRACE(c.mode);
    const Single otherBefore = HorizonOfMode(c.mode == 2 ? 1 : 2).Part(0)->TopAngleLow;
    LoadSimpleHorizon(c.mode);
    SetSimpleHorizonAngle(c.typed);
    Pv().Pv_ChangeTime = 100;
    operations.clear();
    StoreSimpleHorizon(c.mode);
    const ShadingFactor& stored = HorizonOfMode(c.mode);
    EXPECT_EQ(stored.Part(0)->TopAngleLow, c.angle);
    EXPECT_EQ(stored.Part(0)->BottomAngleLow, 0.0f);
    EXPECT_EQ(stored.EditData, 1);
    EXPECT_EQ(HorizonOfMode(c.mode == 2 ? 1 : 2).Part(0)->TopAngleLow, otherBefore);
    // The working copy is released: the next use makes a new one.
    EXPECT_EQ(HorizonWorkCopy().EditData, 0);
    EXPECT_EQ(Pv().Pv_ChangeTime, 100.0);
    EXPECT_TRUE(operations.empty());
  }
  EXPECT_EQ(CollectorHorizon().Part(0)->TopAngleLow, 15.0f);
  // After the building's horizon: the stamp, the results to be stored again, one run.
  appState().Ps_StoreResultPending = 0;
  RunAfterBuildingHorizon();
  EXPECT_NE(Pv().Pv_ChangeTime, 100.0);
  EXPECT_EQ(appState().Ps_StoreResultPending, 1);
  EXPECT_EQ(operations, (std::vector<std::string>{"Horizontalshading 2"}));
}

TEST_F(HorizonW1Store, TheSwitchToTheDetailedDialogStoresIntoTheModesHorizonAndCanBeUndone) {
  const Single buildingTop = BuildingHorizon().Part(0)->TopAngleHigh;
  LoadSimpleHorizon(2);
  SetSimpleHorizonAngle("20");
  const auto before = HandSimpleHorizonToDetailed(2);
  EXPECT_EQ(CollectorHorizon().Part(0)->TopAngleHigh, 20.0f);
  EXPECT_EQ(CollectorHorizon().WorkingMode, 5);
  EXPECT_EQ(BuildingHorizon().Part(0)->TopAngleHigh, buildingTop);
  EXPECT_EQ(BuildingHorizon().WorkingMode, 1);
  // When the detailed dialog cannot be shown, the collectors' horizon goes back.
  RestoreHorizon(2, *before);
  EXPECT_EQ(CollectorHorizon().Part(0)->TopAngleHigh, 0.0f);
  EXPECT_EQ(CollectorHorizon().WorkingMode, 1);
}

}  // namespace
}  // namespace qn7
