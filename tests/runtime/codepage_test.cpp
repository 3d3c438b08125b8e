/*
 * Converts text between Windows-1252 bytes and UTF-8 in both directions, checking single code
 * points as well as whole strings, and converts twips to pixels and back. A byte with no character
 * assigned in the code page maps to the code point of the same value, so all 256 bytes survive the
 * round trip.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "runtime/codepage.h"
#include "runtime/twips.h"

namespace qn7 {
namespace {

TEST(RuntimeCodepage, AllBytesRoundTrip) {
  std::string all;
  for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
  const std::string utf8 = Cp1252ToUtf8(all);
  EXPECT_EQ(Utf8Length(utf8), 256u);
  EXPECT_EQ(Utf8ToCp1252(utf8), all);
  // Two bytes sharing a code point would leave fewer than 256 entries here.
  std::set<char32_t> seen;
  for (int c = 0; c < 256; ++c) seen.insert(Cp1252ToUnicode(static_cast<unsigned char>(c)));
  EXPECT_EQ(seen.size(), 256u);
}

TEST(RuntimeCodepage, SwedishLettersAndEuro) {
  const std::string bytes = "\xE5\xE4\xF6\xC5\xC4\xD6\x80";
  const std::string utf8 = "\xC3\xA5\xC3\xA4\xC3\xB6\xC3\x85\xC3\x84\xC3\x96\xE2\x82\xAC";  // åäöÅÄÖ€
  EXPECT_EQ(Cp1252ToUtf8(bytes), utf8);
  EXPECT_EQ(Utf8ToCp1252(utf8), bytes);
}

TEST(RuntimeCodepage, HighControlRange) {
  EXPECT_EQ(Cp1252ToUnicode(0x80), U'\u20AC');
  EXPECT_EQ(Cp1252ToUnicode(0x92), U'\u2019');
  EXPECT_EQ(Cp1252ToUnicode(0x9F), U'\u0178');
  EXPECT_EQ(Cp1252ToUnicode(0x81), char32_t{0x81});
  EXPECT_EQ(Cp1252ToUnicode(0x9D), char32_t{0x9D});
  EXPECT_EQ(UnicodeToCp1252(U'\u2014'), 0x97);
  EXPECT_EQ(UnicodeToCp1252(0x8D), 0x8D);
  EXPECT_EQ(UnicodeToCp1252(U'\u0080'), -1);  // 0x80 is the euro sign, not U+0080
}

TEST(RuntimeCodepage, UnmappableBecomesQuestionMark) {
  EXPECT_EQ(Utf8ToCp1252("a\xE4\xB8\xAD" "b"), "a?b");         // a CJK character
  EXPECT_EQ(Utf8ToCp1252("\xF0\x9F\x98\x80"), "?");             // an emoji
  // E5 would open a three-byte UTF-8 sequence, but y is no continuation byte.
  EXPECT_EQ(Utf8ToCp1252("x\xE5y"), "x\xE5y");                 // a stray 8-bit byte is kept
}

TEST(RuntimeTwips, Conversions) {
  EXPECT_DOUBLE_EQ(TwipsToPixels(1440), 96.0);
  EXPECT_DOUBLE_EQ(PixelsToTwips(10), 150.0);
  EXPECT_DOUBLE_EQ(TwipsToPixels(1440, 120), 120.0);
  // At 96 pixels per inch a pixel is 15 twips: 22 / 15 = 1.47 gives 1, 23 / 15 = 1.53 gives 2.
  EXPECT_EQ(TwipsToPixelsRounded(22), 1);
  EXPECT_EQ(TwipsToPixelsRounded(23), 2);
}

}  // namespace
}  // namespace qn7
