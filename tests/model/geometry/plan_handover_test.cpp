// Handing the drawn building over to the input data: the facade shares and the approval's
// answers (only an acceptance writes the input, and a hand-over that fails on its way leaves the
// input as it was).
#include <gtest/gtest.h>

#include <stdexcept>

#include "model/geometry/graph_result_class.h"
#include "model/geometry/omgivning.h"
#include "model/geometry/plan_handover.h"
#include "model/geometry/plan_test_support.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "support/accknow_answer.h"

namespace qn7::test {
namespace {

using PlanHandover = PlanTest;

TEST_F(PlanHandover, TheSharesFollowTheOutlinesExtents) {
  plan().OutlineWidthX = 30;
  plan().OutlineWidthY = 10;
  FacadeShares s = HandoverShares(plan());
  EXPECT_FLOAT_EQ(s.X, 0.75f);  // 30 / 40
  EXPECT_FLOAT_EQ(s.Y, 0.25f);
  plan().OutlineWidthX = 0;
  plan().OutlineWidthY = 0;
  s = HandoverShares(plan());
  EXPECT_FLOAT_EQ(s.X, 0.5f);
  EXPECT_FLOAT_EQ(s.Y, 0.5f);
}

class PlanHandoverApproval : public PlanHandover {
 protected:
  void SetUp() override {
    PlanHandover::SetUp();
    Bv().Bv_Totalyta = 123;
    Bl().Bl_Wall.at(0) = 1;
    Omgivning().ByggnadsVinkel = 15;
    // What the calculation left: 200 m2 of wall over an outline 30 x 10.
    plan().Results().WallArea = 200;
    plan().Results().WallUval = 0.3f;
    plan().Results().WallHeavy = 0.5f;
    plan().Results().UserArea = 250;
    plan().Results().FloorArea = 100;
    plan().OutlineWidthX = 30;
    plan().OutlineWidthY = 10;
  }
  int shown = 0;
};

TEST_F(PlanHandoverApproval, TheApprovalSeesTheWallsSharedOverTheFacades) {
  Single north = 0, east = 0;
  const Integer result = SetQN7_Data(plan(), [&] {
    ++shown;
    EXPECT_EQ(plan().StatusFlag, 0);
    ASSERT_NE(plan().Rev, nullptr);
    // Side 1 (+y, the program's facade 4) takes 0.75 x 200 / 2 = 75; side 2 (+x, facade 2)
    // 0.25 x 200 / 2 = 25.
    north = plan().Results().Fasade(4).WallArea;
    east = plan().Results().Fasade(2).WallArea;
    plan().StatusFlag = 2;
  });
  EXPECT_EQ(shown, 1);
  EXPECT_FLOAT_EQ(north, 75);
  EXPECT_FLOAT_EQ(east, 25);
  EXPECT_EQ(result, 0);
}

TEST_F(PlanHandoverApproval, OnlyAnAcceptanceWritesTheInput) {
  struct Case {
    const char* what;
    bool dialog;  // false: no approval dialog at all
    AccknowAnswer answer;
    Integer result;
    Single totalArea;
  };
  // Accepted: the revised user area 250 (3 significant digits) becomes the total area.
  const Case cases[] = {{"cancelled", true, AccknowAnswer::Cancel, 0, 123},
                        {"closed without an answer", true, AccknowAnswer::NoAnswer, 0, 123},
                        {"no approval dialog", false, AccknowAnswer::NoAnswer, 0, 123},
                        {"accepted", true, AccknowAnswer::Ok, 1, 250}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bv().Bv_Totalyta = 123;
    Bl().Bl_Wall.at(0) = 1;
    std::function<void()> approve;
    if (c.dialog) approve = [&] { AnswerAccknow(plan(), c.answer); };
    EXPECT_EQ(SetQN7_Data(plan(), approve), c.result);
    EXPECT_FLOAT_EQ(Bv().Bv_Totalyta, c.totalArea);
    EXPECT_EQ(Bl().Bl_Wall.at(0), c.result == 1 ? 4 : 1);
    EXPECT_EQ(plan().StatusFlag, c.result == 1 ? 1 : 2);
  }
  // The accepted hand-over writes the whole record: the building faces the main directions.
  EXPECT_FLOAT_EQ(Omgivning().ByggnadsVinkel, 0);
  EXPECT_FLOAT_EQ(Bv().Bv_Floor.at(0), 100);
}

TEST_F(PlanHandoverApproval, TheInputCopyPutsEverythingBackUnlessCommitted) {
  try {
    HandoverInputCopy before;
    Bv().Bv_Totalyta = 999;
    Bl().Bl_Wall.at(0) = 4;
    Omgivning().ByggnadsVinkel = 0;
    throw std::runtime_error("the run failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FLOAT_EQ(Bv().Bv_Totalyta, 123);
  EXPECT_EQ(Bl().Bl_Wall.at(0), 1);
  EXPECT_FLOAT_EQ(Omgivning().ByggnadsVinkel, 15);
  {
    HandoverInputCopy before;
    Bv().Bv_Totalyta = 999;
    before.Commit();
  }
  EXPECT_FLOAT_EQ(Bv().Bv_Totalyta, 999);
}

}  // namespace
}  // namespace qn7::test
