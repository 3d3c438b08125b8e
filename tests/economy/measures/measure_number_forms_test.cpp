// The measures' own number reading: an exponent written with D as with E, no hexadecimal or octal
// prefix, and a number beyond a Double's range read as no number rather than failing.
#include <gtest/gtest.h>

#include "economy/measures/cost_groups.h"

namespace qn7 {
namespace {

TEST(MeasureNumberForms, DExponentsReadAsEAndPrefixesAndOverflowsAsNoNumber) {
  struct Case {
    const char* text;
    double value;
  };
  for (const Case& c : {Case{"1D3", 1000.0}, {"2,5d-1", 0.25}, {"-4D+2 kr", -400.0}, {"1E3", 1000.0}, {"7Dagar", 7.0},
                        {"&H10", 0.0}, {"&O17", 0.0}, {"12&H5", 12.0}, {"1e400", 0.0}, {"1D400", 0.0},
                        {" 0,13 ", 0.13}, {"-20,00", -20.0}}) {
    EXPECT_DOUBLE_EQ(NumValueH(c.text), c.value) << c.text;
  }
}

}  // namespace
}  // namespace qn7
