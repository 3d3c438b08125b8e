/*
 * Exercises how solar cell power is shared among consumers, from one consumer's hourly tables up
 * to a whole climate year. A Solarcell_Class holds numbered cells, a cell holds a record per
 * consumer, and DistrubutePower fills these: it takes the days of a temperature class from the
 * climate, turns radiation into production hour by hour and hands it out by priority. The demand
 * it covers is written back to the climate, so the order of calls matters. The distribution tests
 * use a climate whose numbers are set by hand, while the last test reads a generated year from a
 * file.
 */
#include "model/climate/solarcell_class.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>

#include "runtime/runtime_error.h"
#include "model/climate/climate_normals.h"
#include "model/climate/climate_year_generator.h"
#include "model/climate/sveby16_climate_class.h"
#include "platform/message_box.h"
#include "platform/platform_test_folder.h"
#include "support/climate_year_days.h"
#include "support/error_number.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using test::ErrorNumberOf;

// A climate year under the test's control.
class FakeClimate : public SolarCellClimate {
 public:
  std::map<int, std::string> days;         // class -> "<class>;m-d;..."
  std::array<Single, 24> radiation{};      // component 0 of every month and class, per hour
  std::array<Single, 24> part{};           // share of each hour
  std::array<Integer, 26> priority{};
  std::map<std::tuple<int, int, int, int>, Single> demand;

  std::string Radiation_FindIndex(int TempI) const override {
    // A class without an entry answers with its bare number and no semicolon, which stands for a
    // class without days.
    const auto it = days.find(TempI);
    return it == days.end() ? std::to_string(TempI) : it->second;
  }
  // Month, class and component are ignored, so a test sets one daily curve. An hour outside 0 to
  // 23 makes at() throw instead of reading a stray value.
  Single Radiation(int, int, int Klockslag, int) const override { return radiation.at(static_cast<std::size_t>(Klockslag)); }
  Single RadiationPart(int, int, int Klockslag, int) const override { return part.at(static_cast<std::size_t>(Klockslag)); }
  Integer Priority(int Unit) const override { return priority.at(static_cast<std::size_t>(Unit)); }
  Single Demand(int Unit, int WeekDay, int DayPart, int TempIndex) const override {
    // A missing entry counts as zero demand, so a test lists only the demands it needs.
    const auto it = demand.find({Unit, WeekDay, DayPart, TempIndex});
    return it == demand.end() ? 0.0f : it->second;
  }
  void SetDemand(int Unit, int WeekDay, int DayPart, int TempIndex, Single Value) override {
    // The new value replaces the old one, which lets a test read how much demand is left after a
    // distribution.
    demand[{Unit, WeekDay, DayPart, TempIndex}] = Value;
  }
};

// ---- One consumer's record ---------------------------------------------------------------

TEST(SolarCellConsumersRecord, ProductionSlotsTellProducedFreeAndUsed) {
  SolarCells_OneConsumer_Class r;
  // Writing slot 0 sets both stored amounts, produced (1) and free (2). Reading slot 0 gives their
  // difference, the used amount: 10 - 10 = 0 here, and 10 - 4 = 6 once the free amount is lowered.
  r.Produce(0, 1, 1, 5, 10.0f);
  EXPECT_EQ(r.Produce(1, 1, 1, 5), 10.0f);
  EXPECT_EQ(r.Produce(2, 1, 1, 5), 10.0f);
  EXPECT_EQ(r.Produce(0, 1, 1, 5), 0.0f);
  r.Produce(2, 1, 1, 5, 4.0f);
  EXPECT_EQ(r.Produce(0, 1, 1, 5), 6.0f);
  EXPECT_EQ(r.Produce(1, 1, 1, 6), 0.0f);  // other hours untouched
}

TEST(SolarCellConsumersRecord, DailyProfilesByVariation) {
  SolarCells_OneConsumer_Class r;
  // Variation 2 is a block: the first value from hour 8 through 18, both included, and the second
  // value for the rest of the day.
  r.Set_Demand_24Hr(0, 3, 4, 2, 8.0f, 2.0f);
  for (int h = 0; h < 24; ++h) EXPECT_EQ(r.Demand(0, 3, 4, h), (h >= 8 && h <= 18) ? 8.0f : 2.0f) << h;

  // Variation 1 is one sine wave a day around the first value, with the second as amplitude: hour
  // 6 gives 10 + sin(6 / 23 * 2 * 3.1416) = 10.99767.
  r.Set_Demand_24Hr(1, 1, 1, 1, 10.0f, 1.0f);
  EXPECT_FLOAT_EQ(r.Demand(1, 1, 1, 0), 10.0f);
  EXPECT_NEAR(r.Demand(1, 1, 1, 6), 10.997668f, 1e-5);
  EXPECT_NEAR(r.Demand(1, 1, 1, 23), 10.000014f, 1e-6);
  EXPECT_NE(r.Demand(1, 1, 1, 23), 10.0f);  // 23 as divisor and 3.1416 as pi: not a full turn

  // Variation -2 does not start at zero: hour 0 gives -0.13617, which equals sin(12 / 23 * 2 *
  // 3.1416), the same wave twelve hours on.
  r.Set_Demand_24Hr(2, 6, 1, -2, 0.0f, 1.0f);
  EXPECT_NEAR(r.Demand(2, 6, 1, 0), -0.1361742f, 1e-6);
  // Variation -1 runs through two waves a day, hence the factor 4 in place of 2.
  r.Set_Demand_24Hr(3, 6, 1, -1, 5.0f, 2.0f);
  EXPECT_NEAR(r.Demand(3, 6, 1, 3), 5.0 + 2.0 * std::sin(3 / 23.0 * 4 * 3.1416), 1e-5);
  // Variation 0 is flat and ignores the amplitude. The last check shows that only the given day is
  // written; 2 June stays at zero.
  r.Set_Demand_24Hr(4, 6, 1, 0, 7.5f, 2.0f);
  EXPECT_EQ(r.Demand(4, 6, 1, 13), 7.5f);
  EXPECT_EQ(r.Demand(4, 6, 2, 13), 0.0f);
}

TEST(SolarCellConsumersRecord, AnUndefinedVariationIsReportedAndChangesNothing) {
  ScriptedMessageBoxes boxes;
  SolarCells_OneConsumer_Class r;
  // A known flat profile goes in first, so the final loop can tell an untouched day from one that
  // was cleared or set to 9.
  r.Set_Demand_24Hr(0, 5, 5, 0, 4.0f, 0.0f);
  EXPECT_NO_THROW(r.Set_Demand_24Hr(0, 5, 5, 3, 9.0f, 9.0f));
  ASSERT_EQ(boxes.MsgBoxCount(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt,
            "Value 3 in fourth parameter are not implemented, in call to SolarCells_OneConsumer_Class.Set_Demand_24Hr");
  EXPECT_EQ(boxes.Records()[0].buttons, vbOKOnly);
  for (int h = 0; h < 24; ++h) EXPECT_EQ(r.Demand(0, 5, 5, h), 4.0f);
}

TEST(SolarCellConsumersRecord, StepProfilesFillTheCalendarButNotMonthOrDayZero) {
  SolarCells_OneConsumer_Class r;
  r.Set_Demand_Step(4, 55.0f);
  // The first and last slots of the calendar are probed: months 1 to 12, days 1 to 31, hours 0 to
  // 23. Month 0 and day 0 exist in the table but stay empty.
  EXPECT_EQ(r.Demand(4, 1, 1, 0), 100.0f);
  EXPECT_EQ(r.Demand(4, 12, 31, 23), 100.0f);
  EXPECT_EQ(r.Demand(4, 2, 30, 12), 100.0f);  // a date the calendar lacks is an ordinary slot
  EXPECT_EQ(r.Demand(4, 0, 5, 5), 0.0f);
  EXPECT_EQ(r.Demand(4, 5, 0, 5), 0.0f);
  EXPECT_EQ(r.Demand(0, 5, 5, 5), 0.0f);
  r.Set_Demand_Raw();
  EXPECT_EQ(r.Demand(0, 5, 5, 5), 100.0f);
}

TEST(SolarCellConsumersRecord, IndexesOutsideTheTablesFail) {
  SolarCells_OneConsumer_Class r;
  // The limits are 25 for the unit, 2 for the kind of production, 12 for the month, 31 for the day
  // and 23 for the hour. Each call steps just past one of them, or below zero for the month, and
  // must give error 9.
  EXPECT_EQ(ErrorNumberOf([&] { r.Demand(26, 1, 1, 1); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { r.Produce(3, 1, 1, 1); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { r.Produce(0, 13, 1, 1, 1.0f); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { r.Deliver(1, 32, 1); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { r.Deliver(1, 1, 24, 2.0f); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { r.Set_Demand_24Hr(0, -1, 1, 0, 1.0f, 1.0f); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { r.Set_Demand_Step(26, 0.0f); }), 9);
}

// ---- Consumers of one cell ---------------------------------------------------------------

TEST(SolarCellConsumersAll, CreationFillsTheDefaultProfiles) {
  SolarCells_AllConsumer_Class all;
  // The default profiles sit in layer 2. The heating wave has base 0 in June, so what remains at
  // hour 0 is the pure phase value of variation -2.
  EXPECT_NEAR(all.Heater(2)->Heat->Demand(2, 6, 1, 0), -0.1361742f, 1e-6);  // June: base 0
  EXPECT_NEAR(all.Heater(2)->VentHeat->Demand(2, 6, 1, 0), -0.1361742f, 1e-6);
  EXPECT_EQ(all.Fan->Demand(2, 12, 1, 0), 12.0f);  // December: base 12, sin(0) = 0
  EXPECT_EQ(all.TenantAux->Demand(2, 1, 31, 0), 10.0f);
  // Base 6 with two waves a day: 6 + sin(5 / 23 * 4 * 3.1416), about 6.4.
  EXPECT_NEAR(all.Heater(2)->HotWater->Demand(2, 3, 15, 5), 6.0 + std::sin(5 / 23.0 * 4 * 3.1416), 1e-5);
  EXPECT_EQ(all.Fan->Demand(1, 12, 1, 0), 0.0f);  // only layer 2
  // Records that no profile touched were never made.
  EXPECT_FALSE(all.Myself.Exists());
  EXPECT_FALSE(all.Heat.Exists());
  EXPECT_FALSE(all.HotWater.Exists());
  EXPECT_FALSE(all.VentHeat.Exists());
  EXPECT_FALSE(all.Heater(2)->Sum.Exists());
  EXPECT_EQ(all.Myself->Demand(2, 6, 1, 12), 0.0f);
}

TEST(SolarCellConsumersAll, HeaterCountIsKeptWithinOneToTwentyFive) {
  SolarCells_AllConsumer_Class all;
  // The count starts at 0, but a value set from outside is pulled into 1 to 25: 0 becomes 1 and 30
  // becomes 25.
  EXPECT_EQ(all.Heaters_NrOf(), 0);
  all.Heaters_NrOf(0);
  EXPECT_EQ(all.Heaters_NrOf(), 1);
  all.Heaters_NrOf(30);
  EXPECT_EQ(all.Heaters_NrOf(), 25);
  all.Heaters_NrOf(7);
  EXPECT_EQ(all.Heaters_NrOf(), 7);
}

TEST(SolarCellConsumersAll, ConsumersByIndexAndHeatersByNumber) {
  SolarCells_AllConsumer_Class all;
  EXPECT_EQ(all.OneConsumer(6), all.Fan.Get());
  EXPECT_EQ(all.OneConsumer(12), all.TenantAux.Get());
  // Index 0 leads on to a heater: the second argument is the heater number and the third picks its
  // record, 1 for Heat and 3 for VentHeat.
  EXPECT_EQ(all.OneConsumer(0, 2, 1), all.Heater(2)->Heat.Get());
  EXPECT_EQ(all.OneConsumer(13), nullptr);
  EXPECT_EQ(all.Heater(3)->OneConsumer(4), nullptr);
  const auto fan = all.Fan.Get();
  // Indexes without a record, 13 here and 4 in a heater, read as null and swallow an assignment;
  // the fan fetched before shows that no other record was replaced.
  all.OneConsumer(13, 0, 0, std::make_shared<SolarCells_OneConsumer_Class>());
  all.Heater(3)->OneConsumer(4, std::make_shared<SolarCells_OneConsumer_Class>());
  EXPECT_EQ(all.Fan.Get(), fan);

  // A record set to none comes back fresh on the next access.
  all.OneConsumer(6, 0, 0, nullptr);
  EXPECT_NE(all.OneConsumer(6), fan);
  // The fresh record lacks the default profile: the December value that creation sets to 12 is now
  // 0.
  EXPECT_EQ(all.OneConsumer(6)->Demand(2, 12, 1, 0), 0.0f);
  // Assigning through index 0 reaches the heater's record.
  const auto shared = std::make_shared<SolarCells_OneConsumer_Class>();
  all.OneConsumer(0, 5, 3, shared);
  EXPECT_EQ(all.Heater(5)->VentHeat.Get(), shared);
  EXPECT_EQ(ErrorNumberOf([&] { all.Heater(26); }), 9);

  // Heat and HotWater have not been touched so far in this test, so if they existed afterwards,
  // this call would have made them.
  all.Set_Demand_Raw();
  EXPECT_EQ(all.VentHeat->Demand(0, 1, 1, 1), 100.0f);
  EXPECT_EQ(all.TenantAux->Demand(0, 1, 1, 1), 100.0f);
  EXPECT_FALSE(all.Heat.Exists());  // heating and hot water are left alone
  EXPECT_FALSE(all.HotWater.Exists());
}

// ---- The solar cells ---------------------------------------------------------------------

TEST(SolarCellConsumersCells, CellsAreAddedAndRemovedAtTheEnd) {
  Solarcell_Class cells;
  EXPECT_EQ(cells.SolarCell_NrOf, 1);
  // Reading a cell above the count falls back to cell 0, so a caller gets an object but not a cell
  // of its own. Asking for the production of cell 5 is stricter and fails with error 9.
  EXPECT_EQ(cells.Solarcell(5), cells.Solarcell(0));  // above the count: the spare cell
  EXPECT_NE(cells.Solarcell(1), cells.Solarcell(0));
  EXPECT_EQ(ErrorNumberOf([&] { cells.Solarcell(-1); }), 9);
  EXPECT_EQ(ErrorNumberOf([&] { cells.SolarCell_Produced(5, 0, 1, 1, 1); }), 9);

  // The pointers are kept to compare identity: after one of three cells is removed, cells 1 and 2
  // must still be the same objects.
  const auto one = cells.Solarcell(1);
  cells.AddSolarCell();
  const auto two = cells.Solarcell(2);
  cells.AddSolarCell();
  cells.RemoveSolarCell(1);  // the index is not used: the last cell goes
  EXPECT_EQ(cells.SolarCell_NrOf, 2);
  EXPECT_EQ(cells.Solarcell(1), one);
  EXPECT_EQ(cells.Solarcell(2), two);
  EXPECT_EQ(cells.Solarcell(3), cells.Solarcell(0));

  // Takes the count from 2 down to 0. One more removal would reach cell 0 and gives error 5
  // instead.
  cells.RemoveSolarCell();
  cells.RemoveSolarCell();
  EXPECT_EQ(cells.SolarCell_NrOf, 0);
  EXPECT_EQ(ErrorNumberOf([&] { cells.RemoveSolarCell(); }), 5);  // the spare cell stays
  // With no cells left, the highest allowed index, 25, still answers with 0, while 26 is outside
  // the table.
  EXPECT_EQ(cells.Get_Produced_Energy_Date(25, 1, 1, 1, 0), 0.0f);
  EXPECT_EQ(ErrorNumberOf([&] { cells.Get_Produced_Energy_Date(26, 1, 1, 1, 0); }), 9);
}

TEST(SolarCellConsumersCells, CalendarOfTheClimateYear) {
  Solarcell_Class c;
  struct Case {
    int month, day, daynr, weekIndex;
  };
  // The year has 365 days, so 29 February is 31 + 29 = 60 and shares its number with 1 March, 59 +
  // 1. Month 0 adds nothing before the day, and month 13 has the same 334 days before it as
  // December: 334 + 1 = 335. A remainder of 6 or 0 after division by 7 gives week index 2, the
  // others 1.
  for (const Case k : {Case{1, 1, 1, 1}, Case{1, 6, 6, 2}, Case{1, 7, 7, 2}, Case{1, 8, 8, 1}, Case{2, 29, 60, 1},
                       Case{3, 1, 60, 1}, Case{7, 31, 212, 1}, Case{8, 1, 213, 1}, Case{12, 31, 365, 1},
                       Case{0, 5, 5, 1}, Case{13, 1, 335, 2}}) {
    EXPECT_EQ(c.Daynr(k.month, k.day), k.daynr) << k.month << "-" << k.day;
    EXPECT_EQ(c.MWeekDay(k.month, k.day), k.daynr % 7) << k.month << "-" << k.day;
    EXPECT_EQ(c.GetWeekDayIndex(k.month, k.day), k.weekIndex) << k.month << "-" << k.day;
  }
  // 334 + 32767 = 33101 is more than an Integer holds, so the day number overflows with error 6.
  EXPECT_EQ(ErrorNumberOf([&] { c.Daynr(12, 32767); }), 6);
  // Hours 8 to 17 are day part 1 and the rest part 2. The block profile of variation 2 has a
  // different end, hour 18.
  EXPECT_EQ(c.GetDayIndex(7), 2);
  EXPECT_EQ(c.GetDayIndex(8), 1);
  EXPECT_EQ(c.GetDayIndex(17), 1);
  EXPECT_EQ(c.GetDayIndex(18), 2);
}

TEST(SolarCellConsumersCells, ProductionFactorIsThreeTenthsOfTheMeanHourlyRadiation) {
  Solarcell_Class cells;
  // Radiation is read through Mother; while it is unset the call fails with error 91, object
  // variable not set.
  EXPECT_EQ(ErrorNumberOf([&] { cells.PowerGen(0, 1, 1, 0); }), 91);
  FakeClimate climate;
  climate.radiation.fill(10.0f);
  cells.Mother = &climate;
  EXPECT_FLOAT_EQ(cells.PowerGen(0, 1, 1, 0), 3.0f);
  climate.radiation.fill(0.0f);
  // One hour of 240 has the same mean over 24 hours as 10 in every hour, so the factor is again
  // 0.3 * 10 = 3.
  climate.radiation[12] = 240.0f;
  EXPECT_FLOAT_EQ(cells.PowerGen(7, 6, 20, -5), 3.0f);
}

class SolarCellConsumersDistribution : public ::testing::Test {
 protected:
  void SetUp() override {
    // cells only points to the climate. climate is declared before cells and so is destroyed after
    // it.
    cells.Mother = &climate;
    climate.radiation.fill(10.0f);  // PowerGen = 3
    climate.part[12] = 0.1f;        // production 0.3 at noon, nothing else
    climate.part[20] = 0.05f;       // 0.15 in the evening (night part)
  }
  SolarCells_OneConsumer_Class& Consumer(int u) { return *cells.Solarcell(1)->OneConsumer(u); }
  SolarCells_OneConsumer_Class& Own() { return *cells.Solarcell(1)->Myself; }

  FakeClimate climate;
  Solarcell_Class cells;
};

TEST_F(SolarCellConsumersDistribution, TheFirstPriorityIsServedFirstAndTheRestGoesToTheNext) {
  climate.days[4] = "4;1-8";  // a weekday
  climate.priority[1] = 1;
  climate.priority[2] = 2;
  // The key is unit, week index, day part, class. 8 January is day 8, and 8 % 7 = 1 gives week
  // index 1; noon lies in day part 1.
  climate.demand[{1, 1, 1, 4}] = 0.1f;
  climate.demand[{2, 1, 1, 4}] = 1.0f;
  cells.DistrubutePower(&climate, 4, 1);

  // 8 January, noon: 0.3 produced; unit 1 takes its 0.1, unit 2 gets the remaining 0.2.
  EXPECT_FLOAT_EQ(Own().Produce(1, 1, 8, 12), 0.3f);
  EXPECT_FLOAT_EQ(Consumer(1).Deliver(1, 8, 12), 0.1f);
  EXPECT_FLOAT_EQ(Consumer(2).Deliver(1, 8, 12), 0.2f);
  EXPECT_NEAR(Own().Produce(2, 1, 8, 12), 0.0f, 1e-7);  // nothing left free
  EXPECT_FLOAT_EQ(Own().Produce(0, 1, 8, 12), 0.3f);    // all of it used
  // The demand of the class still to be covered: unit 1 none, unit 2 0.8.
  EXPECT_NEAR(climate.Demand(1, 1, 1, 4), 0.0f, 1e-7);
  EXPECT_FLOAT_EQ(climate.Demand(2, 1, 1, 4), 0.8f);
  // Hours without production deliver nothing.
  EXPECT_EQ(Consumer(2).Deliver(1, 8, 11), 0.0f);
  // The hour counter is left one past the last hour, 23, when the day is done.
  EXPECT_EQ(cells.Actual_Hr, 24);

  // 9 January: unit 1 needs nothing more, so unit 2 gets all 0.3.
  climate.days[4] = "4;1-9";
  // The second call starts from the demand the first one left: unit 2 had 0.8 to go, receives 0.3
  // and ends at 0.5.
  cells.DistrubutePower(&climate, 4, 1);
  EXPECT_EQ(Consumer(1).Deliver(1, 9, 12), 0.0f);
  EXPECT_FLOAT_EQ(Consumer(2).Deliver(1, 9, 12), 0.3f);
  EXPECT_FLOAT_EQ(climate.Demand(2, 1, 1, 4), 0.5f);
  EXPECT_FLOAT_EQ(Consumer(2).Deliver(1, 8, 12), 0.2f);  // the day before is kept
  EXPECT_EQ(cells.Actual_Month, 1);
  EXPECT_EQ(cells.Actual_Day, 9);
}

TEST_F(SolarCellConsumersDistribution, AShortageIsSharedByDemandWithinALevel) {
  // 1 February is day 32, and 32 % 7 = 4, an ordinary weekday, so the demands stand under week
  // index 1 and day part 2.
  climate.days[-6] = "-6;2-1";
  climate.priority[3] = 3;
  climate.priority[4] = 3;
  climate.priority[5] = 7;  // outside 1..5: never served
  climate.demand[{3, 1, 2, -6}] = 0.2f;
  climate.demand[{4, 1, 2, -6}] = 0.6f;
  climate.demand[{5, 1, 2, -6}] = 5.0f;
  cells.DistrubutePower(&climate, -6, 1);
  // 1 February, 20:00 (a night hour): 0.15 shared 1 : 3.
  EXPECT_FLOAT_EQ(Consumer(3).Deliver(2, 1, 20), 0.0375f);
  EXPECT_FLOAT_EQ(Consumer(4).Deliver(2, 1, 20), 0.1125f);
  EXPECT_EQ(Consumer(5).Deliver(2, 1, 20), 0.0f);
  EXPECT_FLOAT_EQ(climate.Demand(5, 1, 2, -6), 5.0f);
}

TEST_F(SolarCellConsumersDistribution, AnEmptyLevelDoesNotUndoEarlierLevels) {
  climate.days[0] = "0;3-5";
  // Level 4 is the last but one. The units left at priority 0 lie outside the levels 1 to 5, so
  // level 5 runs with no demand after unit 1 has been served.
  climate.priority[1] = 4;
  climate.demand[{1, 1, 1, 0}] = 0.05f;
  cells.DistrubutePower(&climate, 0, 1);
  EXPECT_FLOAT_EQ(Consumer(1).Deliver(3, 5, 12), 0.05f);  // level 5 has nobody: nothing reset
  EXPECT_FLOAT_EQ(Own().Produce(2, 3, 5, 12), 0.25f);    // the rest stays free
}

TEST_F(SolarCellConsumersDistribution, WithoutCalcmodeOneOnlyThePositionMoves) {
  climate.days[2] = "2;4-10;5-11";
  climate.priority[1] = 1;
  climate.demand[{1, 1, 1, 2}] = 1.0f;
  // 7 is a value that a run over the hours would overwrite. It survives, while month and day move
  // on to the last date in the list.
  cells.Actual_Hr = 7;
  cells.DistrubutePower(&climate, 2, 0);
  EXPECT_EQ(cells.Actual_Month, 5);
  EXPECT_EQ(cells.Actual_Day, 11);
  EXPECT_EQ(cells.Actual_Hr, 7);
  EXPECT_EQ(Own().Produce(1, 4, 10, 12), 0.0f);
  EXPECT_EQ(Consumer(1).Deliver(4, 10, 12), 0.0f);
}

TEST_F(SolarCellConsumersDistribution, AClassWithoutDaysClearsTheCurrentDay) {
  // With no date in the class list, the position set here decides which day is cleared.
  cells.Actual_Month = 6;
  cells.Actual_Day = 2;
  for (int h = 0; h < 24; ++h) {
    Own().Produce(0, 6, 2, h, 5.0f);
    Own().Produce(2, 6, 2, h, 1.0f);
  }
  cells.DistrubutePower(&climate, 30, 0);  // Calcmode 0: nothing changes
  EXPECT_EQ(Own().Produce(1, 6, 2, 9), 5.0f);
  // Both stored amounts, produced and free, go to zero, and so the used amount that follows from
  // them does too.
  cells.DistrubutePower(&climate, 30, 1);  // "30": the class number alone
  for (int h = 0; h < 24; ++h) {
    EXPECT_EQ(Own().Produce(1, 6, 2, h), 0.0f);
    EXPECT_EQ(Own().Produce(2, 6, 2, h), 0.0f);
    EXPECT_EQ(Own().Produce(0, 6, 2, h), 0.0f);
  }
}

TEST_F(SolarCellConsumersDistribution, AnUnsetClimateOrCellIsAnObjectError) {
  climate.days[4] = "4;1-8";
  cells.Mother = nullptr;
  // The climate passed as an argument does not stand in for Mother; both have to be set.
  EXPECT_EQ(ErrorNumberOf([&] { cells.DistrubutePower(&climate, 4, 1); }), 91);
  EXPECT_EQ(ErrorNumberOf([&] { cells.DistrubutePower(nullptr, 4, 1); }), 91);
  cells.Mother = &climate;
  // With the climate in place again, the empty cell 1 is the one cause left for error 91.
  cells.Solarcell(1, nullptr);
  EXPECT_EQ(ErrorNumberOf([&] { cells.DistrubutePower(&climate, 4, 1); }), 91);
}

class SolarCellConsumersClimateYear : public test::StateTest {};

TEST_F(SolarCellConsumersClimateYear, ProducesFromAnHourlyClimateYear) {
  // An hourly year read from a test-year file drives the model; its demand table is empty, so the
  // production is made and nothing is delivered.
  ScriptedMessageBoxes boxes;
  test::ScratchFolder folder;
  const ClimateNormalsStation& s = *test::NormalsStation("Stockholm");
  const SyntheticClimateYear made = GenerateClimateYear(s.normals, s.latitude, s.longitude, kSyntheticSiteSeed);
  const std::filesystem::path csv = folder / "Stockholm Sveby16.csv";
  test::WriteFile(csv, TestYearFileText(made, {"Stockholm", s.latitude, s.longitude, "Stockholm 100 %", 7}));
  SVEBY16_ClimateClass year;
  year.ReadHourFile(csv.string(), ",");
  // The rest relies on a year that was read in, so the test stops here if ReadHourFile did not set
  // HumSet to 1.
  ASSERT_EQ(year.HumSet, 1);

  ClimateYearForSolarCells climate(year);
  EXPECT_EQ(climate.Priority(2), 1);
  EXPECT_EQ(climate.Demand(2, 1, 1, 30), 0.0f);
  climate.SetDemand(2, 1, 1, 30, 2.5f);
  EXPECT_EQ(climate.Demand(2, 1, 1, 30), 2.5f);
  EXPECT_EQ(ErrorNumberOf([&] { climate.SetDemand(26, 1, 1, 30, 1.0f); }), 9);

  // A summer class with days: the first listed day produces at noon and not at midnight.
  int summerClass = 0;
  // Searches from the warmest class downwards and stops at the first one that lists a date, since
  // a class without days has no semicolon in its text.
  for (int c = 40; c >= 20 && summerClass == 0; --c)
    if (year.Radiation_FindIndex(c).find(';') != std::string::npos) summerClass = c;
  // Must stop the test: without a semicolon, find gives npos, p wraps round to 0, and the class
  // number would be read as a month.
  ASSERT_NE(summerClass, 0);
  const std::string list = year.Radiation_FindIndex(summerClass);
  const std::size_t p = list.find(';') + 1;
  // stoi stops at the dash, so "30;7-14;..." gives month 7; the day is read from behind the first
  // dash after p.
  const int month = std::stoi(list.substr(p));
  const int day = std::stoi(list.substr(list.find('-', p) + 1));

  Solarcell_Class cells;
  cells.Mother = &climate;
  cells.DistrubutePower(&climate, summerClass, 1);
  // The arguments are the cell, the kind of production (1 for produced), then month, day and hour.
  EXPECT_GT(cells.SolarCell_Produced(1, 1, month, day, 12), 0.0f);
  EXPECT_EQ(cells.SolarCell_Produced(1, 1, month, day, 0), 0.0f);
  EXPECT_EQ(cells.Solarcell(1)->OneConsumer(2)->Deliver(month, day, 12), 0.0f);
}

}  // namespace
}  // namespace qn7
