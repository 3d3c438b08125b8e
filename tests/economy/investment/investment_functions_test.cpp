#include <gtest/gtest.h>

#include "economy/investment/investment_functions.h"
#include "platform/message_box.h"
#include "runtime/runtime_error.h"
#include "support/error_number.h"

namespace qn7 {
namespace {

// Present-value factors worked by hand: (1 - (1 + i)^-n) / i.
//   5 %, 10 years: 1.05^10 = 1.628895, 1 - 1/1.628895 = 0.386087, / 0.05 = 7.72173.
//   10 %, 20 years: 1.1^20 = 6.727500, 1 - 0.148644 = 0.851356, / 0.1 = 8.51356.
//   -5 %, 10 years: 0.95^-10 = 1.670183, (1 - 1.670183) / -0.05 = 13.40366.
// At 0 % (and at 0.0001 %, taken as 0) the factor is the number of years; no years, no factor.
TEST(NuValueFactorTest, AgreesWithHandWorkedFactors) {
  struct Case {
    float r, n, expected;
  };
  const Case cases[] = {
      {5.0f, 10.0f, 7.7217f}, {10.0f, 20.0f, 8.5136f}, {-5.0f, 10.0f, 13.4037f},
      {0.0f, 10.0f, 10.0f},   {0.0001f, 10.0f, 10.0f}, {5.0f, 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "r=" << c.r << " n=" << c.n);
    EXPECT_NEAR(NuValueFactor(c.r, c.n), c.expected, 0.00006);
  }
  // -100 % leaves nothing to raise to a negative power: the error goes to the caller.
  EXPECT_NE(test::ErrorNumberOf([] { NuValueFactor(-100.0f, 10.0f); }), 0);
}

// The rates are those whose factors were worked above; the negative ones by hand too:
//   -3.18 %, 10 years: 0.9682^-10 = e^(10 x 0.032317) = 1.38149, (1 - 1.38149) / -0.0318 = 12.00;
//   -10.96 %, 10 years: 0.8904^-10 = e^1.16084 = 3.19254, (1 - 3.19254) / -0.1096 = 20.00;
//   5.75 %, 10.5 years: 1.0575^-10.5 = e^(-10.5 x 0.055908) = 0.55597, 0.44403 / 0.0575 = 7.722.
TEST(KalcylRäntaTest, FindsTheRateWhoseFactorEqualsTheRatio) {
  ScriptedMessageBoxes boxes;
  struct Case {
    float F;
    double n;
    float expected;
    float tolerance;
  };
  const Case cases[] = {
      {7.7217f, 10.0, 5.000f, 0.001f},   {8.5136f, 20.0, 10.000f, 0.001f}, {10.0f, 10.0, 0.0f, 0.0f},
      {12.0f, 10.0, -3.18f, 0.01f},      {20.0f, 10.0, -10.96f, 0.01f},    {7.7217f, 10.5, 5.75f, 0.01f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "F=" << c.F << " n=" << c.n);
    EXPECT_NEAR(KalcylRänta(c.F, c.n), c.expected, c.tolerance);
  }
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST(KalcylRäntaTest, MarkersInTheirOrder) {
  ScriptedMessageBoxes boxes;
  EXPECT_EQ(KalcylRänta(5.0f, 0.0), -9999.0f);
  EXPECT_EQ(KalcylRänta(5.0f, -3.0), -9999.0f);
  EXPECT_EQ(KalcylRänta(5.0f, 0.0005), -1e25f);
  EXPECT_EQ(KalcylRänta(0.0005f, 10.0), 99999.0f);
  // The life time is tested before the ratio: no life and no investment is still no life.
  EXPECT_EQ(KalcylRänta(0.0005f, 0.0), -9999.0f);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

// No rate above -100 % gives a factor of 1e30 over 10.5 years, so the search takes a fractional
// power of a negative number: the message names the step, and the program goes on with -9999.
TEST(KalcylRäntaTest, AFaultShowsItsMessageAndTheProgramGoesOn) {
  ScriptedMessageBoxes boxes;
  EXPECT_EQ(KalcylRänta(1e30f, 10.5), kKalcylRäntaFailed);
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].title, "Fel i KalcylRänta");
  // The coarse search names no numbers: the error's own text and the step.
  EXPECT_EQ(boxes.Records()[0].prompt, ErrorText(5) + " vid steg 100");
  EXPECT_EQ(boxes.Records()[0].buttons, vbOKOnly);
  // The next call works as before.
  EXPECT_NEAR(KalcylRänta(7.7217f, 10.0), 5.0f, 0.001f);
  EXPECT_EQ(boxes.MsgBoxCount(), 1u);
}

}  // namespace
}  // namespace qn7
