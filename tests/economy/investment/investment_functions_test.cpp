#include <gtest/gtest.h>

#include "economy/investment/investment_functions.h"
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

}  // namespace
}  // namespace qn7
