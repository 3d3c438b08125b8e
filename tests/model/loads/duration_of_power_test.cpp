// Settings of the power-duration diagram and the two small stores beside them.
#include "model/loads/duration_of_power.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/date.h"
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "model/loads/loads_test_support.h"
#include "model/loads/memmory_store.h"
#include "model/loads/system_variable.h"
#include "support/error_number.h"

namespace qn7::test {
namespace {

class PowerDuration : public LoadsTest {};

TEST_F(PowerDuration, NewSettingsCountEveryHourWithTheStandardColoursAndSize) {
  const DurationOfPower_Class s;
  for (int m = 1; m <= 12; ++m) {
    EXPECT_EQ(s.PercentDay(m), 100) << m;
    EXPECT_EQ(s.PercentNight(m), 100) << m;
  }
  EXPECT_EQ(s.color(0), 0x00FFFF);  // yellow: red and green
  EXPECT_EQ(s.color(1), 0x00C000);
  EXPECT_EQ(s.color(2), 0x80C0FF);
  EXPECT_EQ(s.show_largest_to_left, 1);
  EXPECT_EQ(s.Width, 12195);
  EXPECT_EQ(s.Height, 8325);
  EXPECT_EQ(s.Widths, 12195);
  EXPECT_EQ(s.Heights, 8325);
  EXPECT_EQ(s.DurationOfPower, 0);
  EXPECT_EQ(s.night_time, 0);
  EXPECT_EQ(s.day_time, 0);
  EXPECT_EQ(s.export_to_excel, 0);
  EXPECT_EQ(s.print_table, 0);
  EXPECT_EQ(s.print_graph, 0);
  EXPECT_EQ(s.set_template, 0);
  EXPECT_EQ(s.fix_valuescale, 0);
  EXPECT_EQ(s.fix_timescale, 0);
  EXPECT_EQ(s.Valuescale, 0);
  EXPECT_EQ(s.Timescale, 0);
  EXPECT_EQ(s.Sort, 0);
  EXPECT_EQ(s.part_of_week, 0);
  EXPECT_EQ(s.part_of_day, 0);
  EXPECT_EQ(s.part_of_year, 0);
  EXPECT_EQ(s.type_of_power, 0);
}

TEST_F(PowerDuration, MonthsAndColoursAreCheckedAndWrittenOnlyInside) {
  DurationOfPower_Class s;
  s.PercentDay(3) = 40;
  s.PercentNight(12) = 60;
  s.color(2) = 0x123456;
  EXPECT_EQ(s.PercentDay(3), 40);
  EXPECT_EQ(s.PercentNight(12), 60);
  EXPECT_EQ(s.color(2), 0x123456);
  for (int month : {0, 13, -1}) {
    EXPECT_EQ(ErrorNumberOf([&] { s.PercentDay(month) = 1; }), 9) << month;
    EXPECT_EQ(ErrorNumberOf([&] { s.PercentNight(month) = 1; }), 9) << month;
  }
  EXPECT_EQ(ErrorNumberOf([&] { s.color(3) = 1; }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { s.color(-1) = 1; }), 9);
  EXPECT_EQ(s.PercentDay(1), 100);
  EXPECT_EQ(s.PercentDay(12), 100);
}

TEST_F(PowerDuration, ProgramWideSettingsLiveUntilReset) {
  durationOfPowerSettings().PercentDay(7) = 50;
  durationOfPowerSettings().Width = 9000;
  EXPECT_EQ(durationOfPowerSettings().PercentDay(7), 50);
  resetDurationOfPowerSettings();
  EXPECT_EQ(durationOfPowerSettings().PercentDay(7), 100);
  EXPECT_EQ(durationOfPowerSettings().Width, 12195);
}

TEST_F(PowerDuration, EveryKnownTypeIsKeptAsAnInteger) {
  struct Case {
    Variant value;
    Integer kept;
  };
  const std::vector<Case> cases = {{Variant(2.5), 2},           {Variant(3.5), 4},
                                   {Variant(Integer{7}), 7},    {Variant(Long{-300}), -300},
                                   {Variant(1.5f), 2},          {Variant(true), -1},
                                   {Variant(std::string("12")), 12}, {Variant(), 0}};
  MemmoryStore store;
  for (const auto& c : cases) store.PutBinary(1, c.value);
  ASSERT_EQ(store.NrOfInteger, static_cast<Integer>(cases.size()));
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(store.Value(static_cast<int>(i) + 1), cases[i].kept) << i;
  EXPECT_EQ(store.NrOfDouble, 0);
  EXPECT_EQ(store.NrOfLong, 0);
  EXPECT_EQ(store.NrOfSingle, 0);
  EXPECT_EQ(store.NrOfBoolean, 0);
  EXPECT_EQ(store.NrOfByte, 0);
  EXPECT_EQ(store.NrOfEmpty, 0);
  EXPECT_EQ(ErrorNumberOf([&] { store.Value(0); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { store.Value(static_cast<int>(cases.size()) + 1); }), 9);
  EXPECT_TRUE(boxes_.Records().empty());
}

TEST_F(PowerDuration, AValueThatDoesNotFitLeavesTheStoreAsItWas) {
  MemmoryStore store;
  store.PutBinary(1, Variant(Integer{5}));
  EXPECT_EQ(ErrorNumberOf([&] { store.PutBinary(1, Variant(Long{70000})); }), 6);
  EXPECT_EQ(ErrorNumberOf([&] { store.PutBinary(1, Variant(std::string("abc"))); }), 13);
  EXPECT_EQ(store.NrOfInteger, 1);
  EXPECT_EQ(store.Value(1), 5);
  EXPECT_EQ(ErrorNumberOf([&] { store.Value(2); }), 9);
}

TEST_F(PowerDuration, UnknownTypesAreNamedAndNotStored) {
  MemmoryStore store;
  store.PutBinary(1, Variant(DateSerial(2024, 5, 17)));
  EXPECT_EQ(store.NrOfInteger, 0);
  store.a();
  EXPECT_EQ(boxes_.Prompts(), (std::vector<std::string>{"Cant write type Date", "Cant write type "}));
}

TEST_F(PowerDuration, SystemSwitchesStartOnAndCopy) {
  SystemVariable a;
  EXPECT_EQ(a.Rad, 1);
  EXPECT_EQ(a.Vent, 1);
  EXPECT_EQ(a.HotWater, 1);
  SystemVariable b;
  b.Rad = 0;
  b.Vent = 2;
  b.HotWater = -1;
  a.CopyOf(b);
  EXPECT_EQ(a.Rad, 0);
  EXPECT_EQ(a.Vent, 2);
  EXPECT_EQ(a.HotWater, -1);
}

TEST_F(PowerDuration, SystemSwitchesReadExactlySixBytes) {
  const int fn = OpenBytes("switches.bin", I16(0) + I16(1) + I16(-2) + I16(0x1234));
  SystemVariable s;
  s.load(fn);
  EXPECT_EQ(s.Rad, 0);
  EXPECT_EQ(s.Vent, 1);
  EXPECT_EQ(s.HotWater, -2);
  Integer next = 0;
  Get(fn, next);
  EXPECT_EQ(next, 0x1234);
  Close(fn);
}

TEST_F(PowerDuration, ASwitchRecordCutShortChangesNothing) {
  const int fn = OpenBytes("short.bin", I16(0) + I16(0));
  SystemVariable s;
  EXPECT_EQ(ErrorNumberOf([&] { s.load(fn); }), 62);
  EXPECT_EQ(s.Rad, 1);
  EXPECT_EQ(s.Vent, 1);
  EXPECT_EQ(s.HotWater, 1);
  Close(fn);
}

}  // namespace
}  // namespace qn7::test
