// The heating-unit study: the ticked outputs in index order, the count text, the kinds that can
// be studied, and a sweep of a unit parameter on copies: the copy carries the value, side by side
// gives the rows of one after another bit for bit, and the open project's unit keeps its value.
#include "economy/batch/study_units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "calc/side_run_hook.h"
#include "common/app_state.h"
#include "common/program_context.h"
#include "economy/measures/case_copies.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/message_box.h"
#include "runtime/variant.h"
#include "support/started_program.h"

namespace qn7 {
namespace {

TEST(UnitStudyOutputs, TickedBoxesTakeThePlacesInIndexOrder) {
  EXPECT_EQ(UnitStudyOutputOrder({false, true, false, true}), (std::vector<Integer>{2, 4}));
  EXPECT_EQ(UnitStudyOutputOrder({true, true, true, true}), (std::vector<Integer>{1, 2, 3, 4}));
  EXPECT_TRUE(UnitStudyOutputOrder({false, false, false, false}).empty());
  EXPECT_EQ(UnitStudyOutputLabels()[1], "Radiator");
  EXPECT_EQ(UnitStudyOutputLabels()[3], "Tappvarmvatten");
  EXPECT_EQ(UnitStudyCountText(0), "Analysen behöver ingen simulering");
  EXPECT_EQ(UnitStudyCountText(11), "Analysen behöver 11st simuleringar");
  for (const Integer kind : {1, 2}) EXPECT_FALSE(UnitStudyPossible(kind)) << kind;
  for (const Integer kind : {0, 3, 7}) EXPECT_TRUE(UnitStudyPossible(kind)) << kind;
}

class UnitStudyTest : public ::testing::Test {
 protected:
  test::StartedProgram program{"Kontor.QN7"};
  void SetUp() override { ASSERT_TRUE(program.loaded()); }
};

TEST_F(UnitStudyTest, ACopyCarriesTheValueSideBySideEqualsOneAfterAnotherAndTheOpenUnitKeepsItsOwn) {
  ScriptedMessageBoxes shown;
  PrimärEnergiUnits& unit = MyPrimEnergy()->Unit(1);
  // Parameter 4, the efficiency.
  const double own = CDbl(unit.ValueOf(4));
  ASSERT_GT(own, 0.0);
  {
    std::unique_ptr<SideRunCopy> copy = CopyCurrentCase();
    const ContextScope scope(copy->Context());
    ApplyUnitStudyStep(1, 4, 0.5f);
    EXPECT_EQ(CDbl(MyPrimEnergy()->Unit(1).ValueOf(4)), 0.5);
    EXPECT_EQ(appState().UnitStudyActive, 1);
  }
  EXPECT_EQ(CDbl(unit.ValueOf(4)), own);
  EXPECT_EQ(appState().UnitStudyActive, 0);

  UnitStudySweep sweep;
  sweep.unit = 1;
  sweep.parameter = 4;
  sweep.values = StudyStepValues(0.6f, 1.0f, 0.2f);
  sweep.outputs = {1, 2, 4};
  sweep.threads = 1;
  const std::vector<StudyRow> one = RunUnitStudySweep(sweep);
  sweep.threads = 3;
  const std::vector<StudyRow> many = RunUnitStudySweep(sweep);
  ASSERT_EQ(one.size(), 3u);
  ASSERT_EQ(many.size(), 3u);
  for (std::size_t i = 0; i < one.size(); ++i) {
    ASSERT_TRUE(one[i] && many[i]) << i;
    ASSERT_EQ(one[i]->size(), 3u);
    EXPECT_EQ(*one[i], *many[i]) << i;
  }
  EXPECT_EQ(CDbl(unit.ValueOf(4)), own);
  EXPECT_EQ(shown.MsgBoxCount(), 0u);
}

// The unit's fuel is its heat over efficiency times the fuel's energy content; the heat itself is
// set by the building, so halving the efficiency doubles every output's figure.
TEST_F(UnitStudyTest, TheRowsFollowTheFuelBoughtWhichDoublesAtHalfTheEfficiency) {
  ScriptedMessageBoxes shown;
  UnitStudySweep sweep;
  sweep.unit = 1;
  sweep.parameter = 4;
  sweep.values = {0.5f, 1.0f};
  sweep.outputs = {1, 2, 3, 4};
  sweep.threads = 2;
  const std::vector<StudyRow> rows = RunUnitStudySweep(sweep);
  ASSERT_EQ(rows.size(), 2u);
  ASSERT_TRUE(rows[0] && rows[1]);
  ASSERT_EQ(rows[0]->size(), 4u);
  EXPECT_GT((*rows[1])[0], 0.0);
  for (std::size_t k = 0; k < 4; ++k)
    EXPECT_NEAR((*rows[0])[k], 2.0 * (*rows[1])[k], 1e-4 * (1.0 + std::fabs((*rows[1])[k]))) << k;
  EXPECT_NEAR((*rows[1])[0], (*rows[1])[1] + (*rows[1])[2] + (*rows[1])[3], 1e-3 * (*rows[1])[0]);
  EXPECT_EQ(shown.MsgBoxCount(), 0u);
}

}  // namespace
}  // namespace qn7
