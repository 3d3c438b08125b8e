// The dumps' hex floats are what C's "%a" writes, to the byte: dumps written before and after
// compare equal, and the text shows the exact bits of every figure.
#include "support/run_dump_writer.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

namespace qn7::test {
namespace {

std::string HexFloat(double value) {
  char buf[kHexFloatChars];
  return std::string(buf, FormatHexFloat(value, buf));
}

TEST(RunDumpHexFloats, EachKindOfDoubleIsWrittenAsPrintfWritesIt) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {0.0, "0x0p+0"},
      {-0.0, "-0x0p+0"},
      {1.0, "0x1p+0"},
      {3.0, "0x1.8p+1"},    // 3 = 1.5 * 2^1, 0.5 = 0x.8
      {-2.5, "-0x1.4p+1"},  // 2.5 = 1.25 * 2^1, 0.25 = 0x.4
      {0.1, "0x1.999999999999ap-4"},                 // 0.1 = 1.6 * 2^-4, 0.6 = 0x.999..., rounded up
      {static_cast<double>(0.1f), "0x1.99999ap-4"},  // the float's 23 bits: trailing zeros left out
      {std::ldexp(1.0, -1022), "0x1p-1022"},         // the smallest normal
      {std::ldexp(1.0, -1074), "0x0.0000000000001p-1022"},  // the smallest subnormal: last of 13 digits
      {-std::ldexp(1.0, -1023), "-0x0.8p-1022"},     // 2^-1023 = 0.5 * 2^-1022
      {std::numeric_limits<double>::max(), "0x1.fffffffffffffp+1023"},
      {std::numeric_limits<double>::infinity(), "inf"},
      {-std::numeric_limits<double>::infinity(), "-inf"},
      {std::numeric_limits<double>::quiet_NaN(), "nan"},
      {-std::numeric_limits<double>::quiet_NaN(), "-nan"},
  };
  for (const Case& c : cases) EXPECT_EQ(HexFloat(c.value), c.text) << c.text;
}

// Bit patterns spread over every exponent, sign and fraction length, against the C library.
TEST(RunDumpHexFloats, SpreadBitPatternsMatchTheCLibrary) {
  std::uint64_t state = 0x9E3779B97F4A7C15u;
  int differing = 0;
  for (int i = 0; i < 200000; ++i) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    // Short fractions are common; subnormals, infinities and NaNs have exponents of their own.
    constexpr std::uint64_t kExponent = std::uint64_t{0x7ff} << 52;
    std::uint64_t bits = state;
    if (i % 4 == 0) bits &= ~((std::uint64_t{1} << (i % 52)) - 1);
    if (i % 8 == 1) bits &= ~kExponent;
    if (i % 8 == 3) bits |= kExponent;
    const double value = std::bit_cast<double>(bits);
    char expected[64];
    std::snprintf(expected, sizeof expected, "%a", value);
    if (HexFloat(value) != expected && ++differing <= 5) ADD_FAILURE() << expected << " written as " << HexFloat(value);
  }
  EXPECT_EQ(differing, 0);
}

// Two dumps' first differing line, read line by line as a stream reads them: a missing last line
// end is no difference of its own, one dump ending early differs at the line it lacks.
TEST(RunDumpDifference, NamesTheFirstLineThatDiffersWithBothVersions) {
  struct Case {
    const char *a, *b, *told;
  } cases[] = {
      {"", "", "none"},
      {"x\ny\n", "x\ny\n", "none"},
      {"x\ny", "x\ny\n", "none"},
      {"x\ny\n", "x\nz\n", "line 2:\n  y\n  z"},
      // The shorter one's last line stands again beside the line it lacks, or nothing after a
      // line end.
      {"x\ny", "x\ny\nz\n", "line 3:\n  y\n  z"},
      {"x\ny\n", "x\ny\nz", "line 3:\n  \n  z"},
      {"x\n\ny\n", "x\ny\n", "line 2:\n  \n  y"},
  };
  for (const Case& c : cases) EXPECT_EQ(FirstDumpDifference(c.a, c.b), c.told) << c.a << " | " << c.b;
}

// The stars a record's two names gain at each run are left out, and nothing else of any line.
TEST(RunDumpStars, AreLeftOutOfBothNamesOfARecordsLineAlone) {
  struct Case {
    const char *dump, *without;
  } cases[] = {
      {"", ""},
      {"Part 3 \"Värme**\" \"Heat*\"\n", "Part 3 \"Värme\" \"Heat\"\n"},
      // A last line without its line end gains one.
      {"a \"b*\" \"c\"", "a \"b\" \"c\"\n"},
      // A name of stars alone loses them all; the text between the names becomes one space.
      {"a \"**\"  \"*\"\n", "a \"\" \"\"\n"},
      // Not a record's line: after the last quote, or fewer than four quotes.
      {"a \"b*\" \"c*\" 1\n\"x*\"\n\n", "a \"b*\" \"c*\" 1\n\"x*\"\n\n"},
      // Names that touch gain the space, and grow their line: the lines after it, and a last
      // one without its line end, as the others.
      {"a \"b\"\"c\"\nd \"e*\" \"f*\"\n", "a \"b\" \"c\"\nd \"e\" \"f\"\n"},
      {"a \"b*\" \"c*\"\nd \"e\"\"f\"", "a \"b\" \"c\"\nd \"e\" \"f\"\n"},
      {"d \"e\"\"f\"", "d \"e\" \"f\"\n"},
  };
  // From a dump kept and from one given up, whose own bytes are then written over.
  for (const Case& c : cases) {
    const std::string kept = c.dump;
    EXPECT_EQ(WithoutRunStars(kept), c.without) << c.dump;
    EXPECT_EQ(WithoutRunStars(std::string(c.dump)), c.without) << c.dump;
  }
}

}  // namespace
}  // namespace qn7::test
