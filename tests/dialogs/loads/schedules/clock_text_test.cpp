// The editors' clock texts: every typed form the point table, the add panel and the pattern tool
// accept, and the clock text of the table and the removal list.
#include "dialogs/loads/schedules/clock_text.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class ClockTextTest : public test::StateTest {
 protected:
  ScopedLocaleSigns signs_{defaultLocaleSigns()};
  ScriptedMessageBoxes boxes_;
};

TEST_F(ClockTextTest, TypedTimesGiveWholeMinutes) {
  struct Case {
    const char* typed;
    Integer minutes;
  };
  const Case cases[] = {
      {"8", 480},      {"8:", 480},      {"8,5", 510},   {":45", 45},  {"8.5", 510},
      {":", 0},        {"8:30", 510},    {"", 0},        {"08:30", 510}, {"abc", 0},
      {"1:2:3", 62},   // the text after the first colon reads as 2
      {"0:30,5", 30},  // 30.5 rounds to the even 30
      {"0:31,5", 32},  // 31.5 rounds to the even 32
      {"25:00", 1500}, {"-1", -60},      {"7:3", 423},   {"7,5", 450}, {"7:30", 450},
      {"07:05", 425},  {"24:00", 1440},
  };
  for (const Case& c : cases) EXPECT_EQ(Klockslag_till_minuter(c.typed), c.minutes) << c.typed;
  EXPECT_TRUE(boxes_.Beeps().empty());
}

TEST_F(ClockTextTest, MinutesBeyondSixteenBitsBeepAndGiveZero) {
  // 600 hours are 36000 minutes, beyond 32767.
  EXPECT_EQ(Klockslag_till_minuter("600"), 0);
  EXPECT_EQ(boxes_.Beeps().size(), 1u);
  // 546 hours and 7 minutes are 32767, the largest that fits.
  EXPECT_EQ(Klockslag_till_minuter("546:7"), 32767);
  EXPECT_EQ(boxes_.Beeps().size(), 1u);
}

TEST_F(ClockTextTest, TypingACellKeystrokeByKeystroke) {
  // 7, 7:, 7:3, 7:30 are 420, 420, 423 and 450 minutes.
  const char* steps[] = {"7", "7:", "7:3", "7:30"};
  const Integer minutes[] = {420, 420, 423, 450};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Klockslag_till_minuter(steps[i]), minutes[i]) << steps[i];
}

TEST_F(ClockTextTest, MinutesGiveClockTexts) {
  struct Case {
    double minutes;
    const char* text;
  };
  const Case cases[] = {
      {0, "00:00"},     {510, "08:30"},  {1439, "23:59"}, {1440, "24:00"}, {6000, "100:00"},
      {-60, "-01:00"},  {90, "01:30"},   {525, "08:45"},  // the hours are rounded down, not to 09
      {89.5, "01:30"},  // 89.5 rounds to the even 90 before the modulo: 90 mod 60 = 30
      {90.5, "01:30"},  // 90.5 rounds to the even 90
      {91.5, "01:32"},  // 91.5 rounds to the even 92
  };
  for (const Case& c : cases) EXPECT_EQ(Klockslag(c.minutes), c.text) << c.minutes;
}

TEST_F(ClockTextTest, TheAddPanelReadsTimesUnrounded) {
  EXPECT_DOUBLE_EQ(ClockTextMinutes("0:30,5"), 30.5);
  EXPECT_DOUBLE_EQ(ClockTextMinutes("7,25"), 435.0);  // 7.25 h
}

}  // namespace
}  // namespace qn7
