/*
 * Checks that the climate settings record copies its values and takes defaults and a fan type from
 * older input, and that the fan detail record keeps its byte layout on disk. SetFromOld reads its
 * choices from state shared through runTables(), Bl() and Bv(), so a test sets those before the
 * call. Where leftovers matter, the record is first filled by Distinct, so a field the code leaves
 * alone keeps a telltale number. The file tests share file number 1 and close it before opening it
 * again.
 */
#include "model/hvac/qn7_2012_hvac.h"

#include <gtest/gtest.h>

#include <string>

#include "runtime/file_io.h"
#include "hvac_test_support.h"
#include "model/hvac/fan_detalj_class.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/run/run_tables.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;
using test::LeInt16;

class ClimateSettings2012Test : public test::StateTest {};

// Every value a different number.
QN7_2012_HVAC Distinct() {
  QN7_2012_HVAC h;
  h.StartTimeHour1 = 1;
  h.StartTimeMinute1 = 2;
  // The flows and control points carry a half, which a float holds exactly, so EXPECT_EQ needs no
  // tolerance and a pass through an integer would show.
  h.MaxFlow1 = 3.5f;
  h.MinFlow1 = 4.5f;
  h.MinFlowBreakPoint1 = 5.5f;
  h.HygFlow1 = 6.5f;
  h.SelSortMaxFlow1 = 7;
  h.SelSortMinFlow1 = 8;
  h.SelSortHygFlow1 = 9;
  h.Auto_flow1 = 10;
  h.OutdoorTempFlow1 = 11;
  h.IndoorTempFlow1 = 12;
  h.OnlyNightLowFlow1 = 13;
  h.StartTimeHour2 = 14;
  h.StartTimeMinute2 = 15;
  h.MaxFlow2 = 16.5f;
  h.MinFlow2 = 17.5f;
  h.MinFlowBreakPoint2 = 18.5f;
  h.HygFlow2 = 19.5f;
  h.SelSortMaxFlow2 = 20;
  h.SelSortMinFlow2 = 21;
  h.SelSortHygFlow2 = 22;
  h.Auto_flow2 = 23;
  h.OutdoorTempFlow2 = 24;
  h.IndoorTempFlow2 = 25;
  h.OnlyNightLowFlow2 = 26;
  h.ControlPoints1_1 = 27.5f;
  h.ControlPoints1_2 = 28.5f;
  h.ControlPoints2_1 = 29.5f;
  h.ControlPoints2_2 = 30.5f;
  h.DiffDayAndNight = 31;
  h.Fantype = 32;
  return h;
}

// Used after both a full and a failed SetFromOld, so it covers what is set before the call can
// fail: periods from 8:00 and 18:00, with zero flows and choices.
void ExpectPeriodsAtDefaults(const QN7_2012_HVAC& h) {
  EXPECT_EQ(h.StartTimeHour1, 8);
  EXPECT_EQ(h.StartTimeMinute1, 0);
  EXPECT_EQ(h.StartTimeHour2, 18);
  EXPECT_EQ(h.StartTimeMinute2, 0);
  EXPECT_EQ(h.MaxFlow1, 0.0f);
  EXPECT_EQ(h.MinFlow2, 0.0f);
  EXPECT_EQ(h.MinFlowBreakPoint1, 0.0f);
  EXPECT_EQ(h.HygFlow2, 0.0f);
  EXPECT_EQ(h.SelSortMaxFlow1, 0);
  EXPECT_EQ(h.SelSortHygFlow2, 0);
  EXPECT_EQ(h.Auto_flow1, 0);
  EXPECT_EQ(h.OutdoorTempFlow2, 0);
  EXPECT_EQ(h.IndoorTempFlow1, 0);
  EXPECT_EQ(h.OnlyNightLowFlow2, 0);
  EXPECT_EQ(h.DiffDayAndNight, 0);
}

TEST_F(ClimateSettings2012Test, CopyOfCopiesAllValues) {
  const QN7_2012_HVAC source = Distinct();
  QN7_2012_HVAC copy;
  copy.CopyOf(source);
  EXPECT_EQ(copy.StartTimeMinute1, 2);
  EXPECT_EQ(copy.HygFlow1, 6.5f);
  EXPECT_EQ(copy.OnlyNightLowFlow1, 13);
  EXPECT_EQ(copy.StartTimeHour2, 14);
  EXPECT_EQ(copy.MinFlowBreakPoint2, 18.5f);
  EXPECT_EQ(copy.IndoorTempFlow2, 25);
  EXPECT_EQ(copy.ControlPoints2_2, 30.5f);
  EXPECT_EQ(copy.DiffDayAndNight, 31);
  EXPECT_EQ(copy.Fantype, 32);
}

TEST_F(ClimateSettings2012Test, SetFromOldGivesTheDefaultsOfANewProject) {
  QN7_2012_HVAC h = Distinct();
  h.SetFromOld(1);
  ExpectPeriodsAtDefaults(h);
  EXPECT_EQ(h.Fantype, 0);
  EXPECT_EQ(h.ControlPoints1_1, -20.0f);
  EXPECT_EQ(h.ControlPoints1_2, 20.0f);
  EXPECT_EQ(h.ControlPoints2_1, -20.0f);
  EXPECT_EQ(h.ControlPoints2_2, 20.0f);
}

TEST_F(ClimateSettings2012Test, TheFanTypeFollowsTheOlderModelsChoices) {
  struct Case {
    Integer twoFlow;
    Integer system;
    Integer fantype;
  };
  const Case cases[] = {{1, 1, 1}, {-1, 1, 1}, {0, 1, 0}, {2, 1, 0}, {0, 2, 2}, {1, 2, 2}, {1, 3, 0}};
  // Cases {0, 1, 0} and {0, 2, 2} differ in the system alone. Code that read user day 1, which
  // stays 0, would give both the same fan type and fail one of them.
  runTables().USERDAY_I = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.twoFlow << " " << c.system);
    Bl().Bl_TwoFlow.at(1) = c.twoFlow;
    Bv().Bv_Systemval.at(2) = c.system;  // the current user day's choice
    Bv().Bv_Systemval.at(1) = 0;
    QN7_2012_HVAC h;
    h.SetFromOld(1);
    EXPECT_EQ(h.Fantype, c.fantype);
  }
}

// Visual Basic's error 9 is a subscript out of range. A failed SetFromOld undoes nothing: the
// periods stand at their defaults while ControlPoints1_1 keeps its number from Distinct.
TEST_F(ClimateSettings2012Test, ABadDayTypeOrUserDayIsError9AfterThePeriodsAreSet) {
  QN7_2012_HVAC h = Distinct();
  EXPECT_EQ(ErrorNumberOf([&] { h.SetFromOld(3); }), 9);
  ExpectPeriodsAtDefaults(h);
  EXPECT_EQ(h.ControlPoints1_1, 27.5f);  // not reached
  // Day type 1 is accepted, so this time the error comes from the user day.
  runTables().USERDAY_I = 0;
  QN7_2012_HVAC g = Distinct();
  EXPECT_EQ(ErrorNumberOf([&] { g.SetFromOld(1); }), 9);
  EXPECT_EQ(g.StartTimeHour2, 18);
}

// ---- Fan details -------------------------------------------------------------------------------

class ClimateSettings2012FanDetailsTest : public test::StateTest {
 protected:
  test::ScratchFolder folder_;
};

TEST_F(ClimateSettings2012FanDetailsTest, TheRecordIsTwoIntegersAndThePlainText) {
  fanDetalj_Class fan;
  fan.IsSet = -1;
  fan.nr = 3;
  // In UTF-8 the ä takes two bytes, in the file one (E4), so the record is 2 + 2 + 5 = 9 bytes.
  fan.text = "Fläkt";
  fan.DayValue = 1.5f;
  fan.Nightvalue = 0.5f;
  const std::string path = (folder_ / "fan.bin").string();
  Open(path, OpenMode::Binary, 1);
  fan.PutToFile(1, 201201.0f);
  Close(1);
  const std::string expected = LeInt16(-1) + LeInt16(3) + "Fl\xE4kt";
  EXPECT_EQ(test::ReadFile(path), expected);

  fanDetalj_Class back;
  back.text = "12345";  // as many characters as will be read
  Open(path, OpenMode::Binary, 1);
  // The file stores no text length. GetFromFile reads as many characters as text already holds, so
  // the caller must size it first.
  back.GetFromFile(1, 201201.0f);
  Close(1);
  EXPECT_EQ(back.IsSet, -1);
  EXPECT_EQ(back.nr, 3);
  EXPECT_EQ(back.text, "Fläkt");
  EXPECT_EQ(back.DayValue, 0.0f);  // not stored
}

TEST_F(ClimateSettings2012FanDetailsTest, AHandMadeRecordFollowedByMoreData) {
  const std::string path = (folder_ / "hand.bin").string();
  test::WriteFile(path, LeInt16(1) + LeInt16(12) + "AB" + LeInt16(99));
  fanDetalj_Class fan;
  fan.text = "xx";
  Open(path, OpenMode::Binary, 1);
  fan.GetFromFile(1, 0.0f);
  // The record takes 2 + 2 + 2 = 6 bytes, so 99 comes next only if GetFromFile stopped exactly
  // there.
  Integer next = 0;
  Get(1, next);
  Close(1);
  EXPECT_EQ(fan.IsSet, 1);
  EXPECT_EQ(fan.nr, 12);
  EXPECT_EQ(fan.text, "AB");
  EXPECT_EQ(next, 99);
}

TEST_F(ClimateSettings2012FanDetailsTest, ARecordCutShortLeavesTheRecordAsItWas) {
  const std::string path = (folder_ / "cut.bin").string();
  const std::string record = LeInt16(1) + LeInt16(12) + "AB";
  // The whole record is 6 bytes. These cuts leave nothing, half of IsSet, half of nr, and one of
  // the two characters.
  for (std::size_t length : {std::size_t{0}, std::size_t{1}, std::size_t{3}, std::size_t{5}}) {
    SCOPED_TRACE(length);
    test::WriteFile(path, record.substr(0, length));
    fanDetalj_Class fan;
    fan.IsSet = 4;
    fan.nr = 5;
    fan.text = "xy";
    Open(path, OpenMode::Binary, 1);
    // Visual Basic's error 62 is input past the end of the file. Even at length 5, where both
    // integers are complete, no field may change.
    EXPECT_EQ(ErrorNumberOf([&] { fan.GetFromFile(1, 0.0f); }), 62);
    Close(1);
    EXPECT_EQ(fan.IsSet, 4);
    EXPECT_EQ(fan.nr, 5);
    EXPECT_EQ(fan.text, "xy");
  }
  // With an empty text the record ends after its two numbers.
  test::WriteFile(path, record.substr(0, 3));
  // The third byte, 12, is the low half of nr; the half-read number must not reach the field.
  fanDetalj_Class empty;
  Open(path, OpenMode::Binary, 1);
  EXPECT_EQ(ErrorNumberOf([&] { empty.GetFromFile(1, 0.0f); }), 62);
  Close(1);
  EXPECT_EQ(empty.nr, 0);
}

}  // namespace
}  // namespace qn7
