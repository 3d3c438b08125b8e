#include <gtest/gtest.h>

#include "economy/economi_class.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class EconomiClassTest : public test::StateTest {};

TEST_F(EconomiClassTest, DifferencesReadOtherMinusThis) {
  EconomiClass present;
  EconomiClass reference;
  present.HeatCost = 12000.0f;
  reference.HeatCost = 15000.0f;
  present.MantinencePrice = 0.0f;
  reference.MantinencePrice = 40.0f;
  present.OpNuvalue = 100.0f;
  reference.OpNuvalue = 70.0f;
  present.LifeTime = 20.0f;
  reference.LifeTime = 20.0f;
  EXPECT_EQ(present.DiffHeatCost(reference), 3000.0f);  // a saving of the present case
  EXPECT_EQ(present.DiffMantinencePrice(reference), 40.0f);
  EXPECT_EQ(present.DiffOpNuvalue(reference), -30.0f);
  EXPECT_EQ(present.DiffLifeTime(reference), 0.0f);
}

TEST_F(EconomiClassTest, PayBackTimeNeedsAnInvestmentAboveOneHundredth) {
  EconomiClass present;
  EconomiClass reference;
  present.TotalNuvalue = 50000.0f;
  reference.TotalNuvalue = 80000.0f;
  present.Investment = 10000.0f;
  EXPECT_EQ(present.PayBackTime(reference), 3.0f);  // (80000 - 50000) / 10000
  present.Investment = 0.01f;
  EXPECT_EQ(present.PayBackTime(reference), 0.0f);
  present.Investment = 0.0101f;
  EXPECT_NEAR(present.PayBackTime(reference), 30000.0f / 0.0101f, 1.0f);
}

TEST_F(EconomiClassTest, TheProjectHoldsBothCases) {
  PresentCase().HeatPrice = 0.9f;
  ReferenceCase().HeatPrice = 1.1f;
  EXPECT_EQ(PresentCase().HeatPrice, 0.9f);
  EXPECT_EQ(ReferenceCase().HeatPrice, 1.1f);
  EXPECT_NEAR(PresentCase().DiffHeatPrice(ReferenceCase()), 0.2f, 1e-6f);
}

}  // namespace
}  // namespace qn7
