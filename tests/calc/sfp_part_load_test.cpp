/*
 * Checks the part-load value GetSFP_foraflow gives for its curve types, and what it falls back to
 * without a usable flow or a known type. A table of worked rows covers types 0 to 6 within a small
 * tolerance. The other tests compare exactly, because the result expected there equals one of the
 * arguments, S or Smin.
 */
#include "calc/sfp_part_load.h"

#include <gtest/gtest.h>

#include "platform/message_box.h"

namespace qn7 {
namespace {

// The fields stand in the order of the function's arguments and the rows fill them by position, so
// a moved field would silently change what the rows mean.
struct SfpCase {
  Integer type;
  Integer system;
  Single S;
  Integer speed;
  Single Q;
  Single q;
  Single qb;
  Single Smin;
  Single expected;
  const char* why;
};

TEST(SfpPartLoad, EveryCurveTypeGivesItsValue) {
  const SfpCase cases[] = {
      {0, 2, 2.0f, 1, 1.0f, 0.5f, 0.0f, 0.0f, 0.70710678f, "VAV speed: 2 * 0.5^1.5"},
      {0, 2, 2.0f, 0, 1.0f, 0.5f, 0.0f, 0.0f, 1.0f, "VAV vanes: 2 * 0.5"},
      {0, 1, 2.0f, 1, 1.0f, 0.5f, 0.0f, 0.0f, 2.0f, "not VAV: S"},
      {1, 0, 2.0f, 0, 1.0f, 0.6f, 0.2f, 1.0f, 1.5f, "line: 1 + (2 - 1) * 0.4 / 0.8"},
      {1, 0, 2.0f, 0, 1.0f, 0.1f, 0.2f, 1.0f, 1.0f, "below the break: Smin"},
      {1, 0, 2.0f, 0, 1.0f, 1.5f, 0.2f, 1.0f, 2.0f, "above the design flow: S"},
      {1, 0, 2.0f, 0, 1.0f, 0.5f, 1.0f, 1.0f, 1.0f, "break at the design flow: Smin"},
      {2, 0, 2.0f, 0, 1.0f, 0.6f, 0.2f, 1.0f, 1.35355339f, "1 + 1 * 0.5^1.5"},
      {2, 0, 2.0f, 0, 1.0f, 0.2f, 0.2f, 1.0f, 1.0f, "at the break: Smin"},
      {2, 0, 1.0f, 0, 1.0f, 0.6f, 0.2f, 1.0f, 1.0f, "S not above Smin: Smin"},
      {3, 0, 2.0f, 0, 1.0f, 0.6f, 0.2f, 1.0f, 1.5f, "1 + 1 * 0.5"},
      {4, 0, 2.0f, 0, 1.0f, 0.25f, 0.0f, 0.5f, 0.27f, "2 * 0.25^1.5 + 2 * 4^0 / 100"},
      {4, 0, 2.0f, 0, 1.0f, 0.3f, 0.0f, 0.5f, 0.32863353f, "above a quarter: 2 * 0.3^1.5"},
      // v = (0.25 - 0.01) * 100 / 6 = 4; 2 * 4^4 / 100 = 5.12, held at Smin 0.5
      {5, 0, 2.0f, 0, 1.0f, 0.01f, 0.0f, 0.5f, 0.52f, "2 * 0.01 + min(5.12, 0.5)"},
      // the same addition below Smin: 2 * 4^1 / 100 = 0.08 with v = (0.25 - 0.19) * 100 / 6 = 1
      {5, 0, 2.0f, 0, 1.0f, 0.19f, 0.0f, 0.5f, 0.46f, "2 * 0.19 + 0.08"},
      {6, 2, 2.0f, 1, 1.0f, 0.5f, 0.0f, 0.0f, 2.0f, "constant"},
      {2, 0, 1.0f, 0, 1.0f, 1.0f, 0.2f, 1.5f, 1.5f, "S_b above S_d: S_b also at the design flow"},
      // just above a quarter the 1 % addition is gone: 2 * 0.2501 * sqrt(0.2501)
      {4, 0, 2.0f, 0, 1.0f, 0.2501f, 0.0f, 0.5f, 0.25015002f, "no addition above a quarter"},
      {4, 0, 2.0f, 0, 1.0f, 0.01f, 0.0f, 0.0f, 0.002f, "S_b 0 switches the addition off: 2 * 0.001"},
      {4, 0, 2.0f, 0, 1.0f, 0.001f, 0.0f, 0.5f, 0.50006325f, "very low flow: base + S_b"},
  };
  // The tolerance leaves room for Single rounding but not for a lost term: the addition at a
  // quarter is 0.02.
  for (const SfpCase& c : cases)
    EXPECT_NEAR(GetSFP_foraflow(c.type, c.system, c.S, c.speed, c.Q, c.q, c.qb, c.Smin), c.expected, 2e-6)
        << c.why;
}

TEST(SfpPartLoad, NoFlowOrNoDesignFlowGivesTheDesignSfp) {
  // Type 7 has no curve but is included, since S is the answer without flow whatever the type. S
  // is 2.5 and Smin 1, so a result held at the minimum would fail.
  for (Integer type = 0; type <= 7; ++type) {
    EXPECT_EQ(GetSFP_foraflow(type, 2, 2.5f, 1, 1.0f, 0.0f, 0.2f, 1.0f), 2.5f) << type;
    EXPECT_EQ(GetSFP_foraflow(type, 2, 2.5f, 1, 0.0f, 0.5f, 0.2f, 1.0f), 2.5f) << type;
    EXPECT_EQ(GetSFP_foraflow(type, 2, 2.5f, 1, 1.0f, -0.5f, 0.2f, 1.0f), 2.5f) << type;
  }
}

TEST(SfpPartLoad, ABreakFlowAboveTheDesignFlowHoldsTheMinimum) {
  // q above qb above Q: the ratio (0.8 - 0.6) / (0.5 - 0.6) is negative.
  EXPECT_EQ(GetSFP_foraflow(2, 0, 2.0f, 0, 0.5f, 0.8f, 0.6f, 1.0f), 1.0f);
  // Type 3 is linear in the ratio, here -2, and would give 1 + 1 * -2 = -1. In type 2 the power
  // 1.5 of -2 is not a real number.
  EXPECT_EQ(GetSFP_foraflow(3, 0, 2.0f, 0, 0.5f, 0.8f, 0.6f, 1.0f), 1.0f);
}

TEST(SfpPartLoad, AnUnknownTypeIsReportedAndGivesTheDesignSfp) {
  ScriptedMessageBoxes boxes;
  EXPECT_EQ(GetSFP_foraflow(7, 2, 2.0f, 1, 1.0f, 0.5f, 0.0f, 0.0f), 2.0f);
  ASSERT_EQ(boxes.Prompts().size(), 1u);
  EXPECT_EQ(boxes.Prompts()[0], "Cant handle index in rutine GetSFP_foraflow index=7");
  // Type 6 gives S as well, so only the unchanged count tells it from an unknown type.
  EXPECT_EQ(GetSFP_foraflow(6, 2, 2.0f, 1, 1.0f, 0.5f, 0.0f, 0.0f), 2.0f);
  EXPECT_EQ(boxes.Prompts().size(), 1u);
}

}  // namespace
}  // namespace qn7
