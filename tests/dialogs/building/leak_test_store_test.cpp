// The pressure-test window's stores: the remembered inputs, the slab answer, the temperature factor
// on each side
// of its 0.01 limit, the results put into the building with the project stamped and run twice, and
// a store refused while the calculation has no result.
#include "dialogs/building/leak_test_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/app_state.h"
#include "dialogs/building/store_runs_fixture.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/project_input.h"
#include "platform/message_box.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class LeakTestStore : public test::StoreRunsTest {
 protected:
  void SetUp() override {
    StoreRunsTest::SetUp();
    Bv().Bv_Leaking = 0.7f, Bv().Bv_Leaking2 = 0.9f, Bv().Bv_Leakfakt = 5.0f;
    Pv().Pv_ChangeTime = 0;
  }
};

TEST_F(LeakTestStore, TheInputsAreRememberedInTheirPlacesAndTheTextsKept) {
  Bv().LeakTestInput.Text.at(3) = "kvar";
  Bv().LeakTestInput.Value.at(9) = 4.5f;
  LeakTestInputs in;
  in.values = {300, 900, 0.6f, 1, 50, 7, 500, 10, 20};
  in.windOptions = {false, true, false, false};
  in.parts = {1, 1, 0, 1, 1, 0};
  RememberLeakTestInputs(in);
  const LeakTestInputRecord& r = Bv().LeakTestInput;
  EXPECT_EQ(r.Stored, -1);
  for (int i = 0; i <= 8; ++i) EXPECT_EQ(r.Value.at(i), in.values[static_cast<std::size_t>(i)]) << i;
  EXPECT_EQ(r.Value.at(9), 4.5f);
  const Integer choices[] = {0, -1, 0, 0, 1, 1, 0, 1, 1, 0, 0};
  for (int i = 0; i <= 10; ++i) EXPECT_EQ(r.Choice.at(i), choices[i]) << i;
  EXPECT_EQ(r.Text.at(3), "kvar");
  // The record goes with the project: a change of it marks the project changed, the same
  // inputs again do not.
  EXPECT_NE(Pv().Pv_ChangeTime, 0.0);
  Pv().Pv_ChangeTime = 0;
  RememberLeakTestInputs(in);
  EXPECT_EQ(Pv().Pv_ChangeTime, 0.0);
  in.parts[5] = 1;
  RememberLeakTestInputs(in);
  EXPECT_EQ(r.Choice.at(9), 1);
  EXPECT_NE(Pv().Pv_ChangeTime, 0.0);
}

TEST_F(LeakTestStore, TheSlabAnswerMarksTheProjectOnlyWhenItChangesTheFlag) {
  Bl().Bl_FloorInEnvelope = 1;
  StoreSlabInEnvelope(true);
  EXPECT_EQ(Pv().Pv_ChangeTime, 0.0);
  StoreSlabInEnvelope(false);
  EXPECT_EQ(Bl().Bl_FloorInEnvelope, 0);
  EXPECT_NE(Pv().Pv_ChangeTime, 0.0);
}

TEST_F(LeakTestStore, TheTemperatureFactorMakesTheLeakageAt20KTheSecondValue) {
  EXPECT_NEAR(LeakFactorFor(0.25f, 0.40f), 13.4164, 1e-3);  // (0.40 / 0.25 - 1) / √20 · 100
  EXPECT_EQ(LeakFactorFor(0.01f, 0.40f), 0.0f);
  EXPECT_EQ(LeakFactorFor(-0.01f, 0.40f), 0.0f);
  EXPECT_NEAR(LeakFactorFor(0.02f, 0.04f), 22.3607, 1e-3);  // (2 - 1) / √20 · 100
}

TEST_F(LeakTestStore, AValidResultIsStoredAsShownTheProjectStampedAndRunTwice) {
  ASSERT_TRUE(StoreLeakTestResults(true, "0.25", "0.40"));
  EXPECT_EQ(Bv().Bv_Leaking, 0.25f);
  EXPECT_EQ(Bv().Bv_Leaking2, 0.40f);
  EXPECT_NEAR(Bv().Bv_Leakfakt, 13.4164, 1e-3);
  EXPECT_NE(Pv().Pv_ChangeTime, 0.0);
  EXPECT_EQ(appState().Ps_StoreResultPending, 1);
  EXPECT_EQ(operations, (std::vector<std::string>{"Provtryckningsvärden", "Provtryckningsvärden"}));
  EXPECT_EQ(boxes_.MsgBoxCount(), 0u);
}

TEST_F(LeakTestStore, AStoreWithoutAResultIsRefusedAndChangesNothing) {
  EXPECT_FALSE(StoreLeakTestResults(false, "0.00", "0.20"));
  EXPECT_EQ(boxes_.MsgBoxCount(), 1u);
  EXPECT_EQ(Bv().Bv_Leaking, 0.7f);
  EXPECT_EQ(Bv().Bv_Leaking2, 0.9f);
  EXPECT_EQ(Bv().Bv_Leakfakt, 5.0f);
  EXPECT_EQ(Pv().Pv_ChangeTime, 0.0);
  EXPECT_TRUE(operations.empty());
}

}  // namespace
}  // namespace qn7
