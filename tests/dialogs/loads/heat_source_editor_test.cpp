// The heat-sources editor without its window: clock texts, the switch-point lists and their
// editing (time order, ties, adding and removing), which controls apply, the list's sources and
// OK's store.
#include "dialogs/loads/heat_source_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/loads/internal_load.h"
#include "platform/message_box.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

constexpr Single kSecond = 1.0f / 3600.0f;

class HeatSourceEditorTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    previous_ = setMessageBoxProvider(&boxes_);
  }
  void TearDown() override {
    setMessageBoxProvider(previous_);
    StateTest::TearDown();
  }
  static std::vector<Single> Times(const InternalLoad_OneClass& s) {
    std::vector<Single> t;
    for (int i = 0; i < static_cast<int>(s.NrOfTimes); ++i) t.push_back(s.Klockslag(i));
    return t;
  }
  static std::vector<Single> Values(const InternalLoad_OneClass& s) {
    std::vector<Single> v;
    for (int i = 1; i < static_cast<int>(s.NrOfTimes); ++i) v.push_back(s.MatrisValue(i));
    return v;
  }
  ScriptedMessageBoxProvider boxes_;
  MessageBoxProvider* previous_ = nullptr;
};

TEST(HeatSourceClock, TextsAndHoursBothWays) {
  struct Case {
    double hours;
    const char* text;
  };
  // 8.5 h = 8 h 30 min; 18 h + 1 s; 0.25 h = 15 min; 23.75 h = 23 h 45 min.
  const Case shown[] = {{0, "00:00"}, {8.5, "08:30"}, {18 + 1.0 / 3600 + 1e-9, "18:00:01"}, {0.25, "00:15"},
                        {23.75, "23:45"}, {24, "24:00"}};
  for (const Case& c : shown) EXPECT_EQ(PCloc(c.hours), c.text) << c.hours;
  // Cut, not rounded: 8 h 59.99 min stays 08:59:59.
  EXPECT_EQ(PCloc(8 + 59.99 / 60), "08:59:59");

  struct Read {
    const char* text;
    double hours;
  };
  const Read read[] = {
      {"8:30", 8.5},           // 8 + 30/60
      {"7", 7},                // one part
      {"1:30:36", 1.51},       // 1 + 30/60 + 36/3600 = 1 + 0.5 + 0.01
      {"8.5", 8.5},            // a point is the decimal sign
      {"x:30", 0.5},           // a part without a number counts 0
      {"12h:15min", 12.25},    // the number at each part's start
      {"", 0},                 // no number
      {"1:2:3:4", 0},          // four parts
  };
  for (const Read& r : read) EXPECT_NEAR(Cloc(r.text), r.hours, 1e-12) << r.text;
}

TEST_F(HeatSourceEditorTest, ListsOfANewSourceAndOkWithoutChangesKeepsThem) {
  InternalLoad_OneClass s;  // points 0, 8, 18, 24 h with values 1, 2, 1
  const SwitchPointRows rows = DrwClock(s);
  EXPECT_EQ(rows.start, (std::vector<std::string>{"00:00", "08:00", "18:00"}));
  EXPECT_EQ(rows.end, (std::vector<std::string>{"08:00", "18:00", "24:00"}));
  EXPECT_EQ(rows.value, (std::vector<std::string>{"1", "2", "1"}));
  ASSERT_TRUE(WriteBackSwitchPoints(s, rows.end, rows.value));
  EXPECT_EQ(s.NrOfTimes, 4);
  EXPECT_EQ(Times(s), (std::vector<Single>{0, 8, 18, 24}));
  EXPECT_EQ(Values(s), (std::vector<Single>{1, 2, 1}));
}

TEST_F(HeatSourceEditorTest, EndTimesAreStoredInTimeOrder) {
  {
    SCOPED_TRACE("8:30 stores 8.5; 25 and -1 beep and store nothing");
    InternalLoad_OneClass s;
    EXPECT_TRUE(StoreEndTime(s, 0, "8:30"));
    EXPECT_EQ(s.Klockslag(1), 8.5f);
    EXPECT_EQ(DrwClock(s).end[0], "08:30");
    EXPECT_EQ(DrwClock(s).start[1], "08:30");
    EXPECT_FALSE(StoreEndTime(s, 1, "25"));
    EXPECT_FALSE(StoreEndTime(s, 1, "-1"));
    EXPECT_EQ(boxes_.Beeps().size(), 2u);
    EXPECT_EQ(Times(s), (std::vector<Single>{0, 8.5, 18, 24}));
  }
  {
    SCOPED_TRACE("equal to the next point: the later one moves a second on");
    InternalLoad_OneClass s;
    EXPECT_TRUE(StoreEndTime(s, 0, "18:00"));
    EXPECT_EQ(Times(s), (std::vector<Single>{0, 18, 18 + kSecond, 24}));
    EXPECT_EQ(DrwClock(s).end, (std::vector<std::string>{"18:00", "18:00:01", "24:00"}));
    EXPECT_EQ(Values(s), (std::vector<Single>{1, 2, 1}));
  }
  {
    SCOPED_TRACE("a middle point moved to 24:00 goes behind, with its value, a second before the end");
    InternalLoad_OneClass s;
    EXPECT_TRUE(StoreEndTime(s, 0, "24"));
    // 0, 24(1), 18(2), 24(1) -> swap -> 0, 18(2), 24(1), 24(1) -> tie at the end: 24 h - 1 s.
    EXPECT_EQ(Times(s), (std::vector<Single>{0, 18, 24 - kSecond, 24}));
    EXPECT_EQ(Values(s), (std::vector<Single>{2, 1, 1}));
  }
  {
    SCOPED_TRACE("the last row ends the day and cannot be edited");
    InternalLoad_OneClass s;
    EXPECT_FALSE(EndTimeEditable(s, 2));
    EXPECT_FALSE(EndTimeEditable(s, -1));
    EXPECT_TRUE(EndTimeEditable(s, 1));
    EXPECT_FALSE(StoreEndTime(s, 2, "20"));
    EXPECT_EQ(s.Klockslag(3), 24);
    EXPECT_EQ(DrwClock(s).start[0], "00:00");
  }
}

// Two points added at 24:00 tie with the end and with each other: a second later would reach
// midnight again, so the ties spread backwards and the ordering ends.
TEST_F(HeatSourceEditorTest, PointsAddedAtMidnightSpreadOutInsteadOfCyclingForEver) {
  InternalLoad_OneClass s;
  ASSERT_TRUE(AddSwitchPoint(s));
  ASSERT_TRUE(AddSwitchPoint(s));
  EXPECT_EQ(Times(s), (std::vector<Single>{0, 8, 18, 24, 24, 24}));
  EXPECT_EQ(DrwClock(s).end.back(), "24:00");
  EXPECT_TRUE(StoreEndTime(s, 0, "10"));
  // 24, 24, 24 -> 24 - 1 s, 24, 24 -> 24 - 1 s, 24 - 1 s, 24 -> 24 - 2 s, 24 - 1 s, 24.
  const std::vector<Single> t = Times(s);
  ASSERT_EQ(t.size(), 6u);
  EXPECT_EQ(t[1], 10);
  EXPECT_EQ(t[2], 18);
  EXPECT_NEAR(t[3], 24 - 2.0 / 3600, 2e-6);
  EXPECT_NEAR(t[4], 24 - 1.0 / 3600, 2e-6);
  EXPECT_EQ(t[5], 24);
  EXPECT_LT(t[3], t[4]);
}

TEST_F(HeatSourceEditorTest, AddingRemovingAndValues) {
  InternalLoad_OneClass s;
  s.MatrisValue(4) = 7;  // the slot the new point takes keeps its value
  ASSERT_TRUE(AddSwitchPoint(s));
  EXPECT_EQ(s.NrOfTimes, 5);
  EXPECT_EQ(DrwClock(s).value.back(), "7");
  EXPECT_EQ(s.Klockslag(5), 24);

  EXPECT_TRUE(StoreRowValue(s, 1, "3,5"));  // a comma reads as a point
  EXPECT_EQ(s.MatrisValue(2), 3.5f);
  EXPECT_FALSE(StoreRowValue(s, 1, "1e39"));  // beyond a Single
  EXPECT_EQ(s.MatrisValue(2), 3.5f);

  // Removing row 0's end point (8 h): the day runs 0-18 at the next interval's value.
  EXPECT_TRUE(RemoveSwitchPoint(s, 0));
  EXPECT_EQ(Times(s), (std::vector<Single>{0, 18, 24, 24}));
  EXPECT_EQ(Values(s), (std::vector<Single>{3.5, 1, 7}));
  EXPECT_FALSE(RemoveSwitchPoint(s, 2));  // the last row ends the day

  InternalLoad_OneClass full;
  full.NrOfTimes = 255;
  EXPECT_FALSE(AddSwitchPoint(full));
  EXPECT_EQ(full.NrOfTimes, 255);
}

TEST_F(HeatSourceEditorTest, SourcesOfTheListAndTheControlsThatApply) {
  InternalLoad_All_Class list;
  list.SetTempHeats(1, 1, 1, 1);  // one source: count 1
  list.TempHeatsActiveNr = 0;
  HeatSourceEditor e(&list, {1, 1, 1, 1, "BELYSNING Brukarel\rSOMMAR - VARDAG"});
  EXPECT_EQ(&e.EditHeat(), list.TempHeat().get());
  HeatSourceEditorView v = e.View();
  EXPECT_EQ(v.ThisMeny, "BELYSNING Brukarel\rSOMMAR - VARDAG");
  EXPECT_FALSE(v.sourcesShown);
  EXPECT_FALSE(v.removeShown);
  EXPECT_FALSE(v.valueModeShown[3]);
  EXPECT_FALSE(v.valueModeShown[4]);  // one zone
  EXPECT_TRUE(v.valueModeShown[5]);   // kind 1
  EXPECT_TRUE(v.indataShown);
  EXPECT_EQ(v.Sort, "Värden uttryckt i W/m²");
  // The "same as" lists hold the zones and the sources.
  EXPECT_EQ(v.zones, (std::vector<std::string>{"Zon 1"}));
  EXPECT_EQ(v.zoneIndex, 0);

  e.AddHeats();
  v = e.View();
  EXPECT_EQ(list.TempHeatsNr, 2);
  EXPECT_EQ(v.sources, (std::vector<std::string>{"Inmatning nr 1", "Inmatning nr 2"}));
  EXPECT_EQ(v.sourceIndex, 1);
  EXPECT_TRUE(v.removeShown);
  EXPECT_TRUE(v.valueModeShown[3]);
  EXPECT_EQ(v.sourceChoices, v.sources);
  e.SetValueMode(3);
  e.SetSourceChoice(0);
  EXPECT_TRUE(e.View().sourceChoiceShown);
  EXPECT_EQ(e.View().sourceChoiceIndex, 0);
  e.SetValueMode(0);
  EXPECT_EQ(&e.EditHeat(), list.TempHeatAt(1).get());
  e.EditHeat().MatrisValue(2) = 9;

  e.ChooseSource(0);
  EXPECT_EQ(list.TempHeatsActiveNr, 0);
  EXPECT_EQ(&e.EditHeat(), list.TempHeatAt(0).get());
  e.Remove(0);  // the second source moves down and is the only one left
  v = e.View();
  EXPECT_EQ(list.TempHeatsNr, 1);
  EXPECT_FALSE(v.sourcesShown);
  EXPECT_FALSE(v.removeShown);
  EXPECT_EQ(list.TempHeatsActiveNr, 0);
  EXPECT_EQ(e.EditHeat().MatrisValue(2), 9);
  e.Remove(-1);  // nothing selected
  EXPECT_EQ(list.TempHeatsNr, 1);

  // Kind 3 (persons) is not given as a share of lighting and user electricity.
  HeatSourceEditor persons(&list, {3, 1, 1, 1, ""});
  EXPECT_FALSE(persons.View().valueModeShown[5]);
}

TEST_F(HeatSourceEditorTest, ChoicesAreStoredAtOnce) {
  InternalLoad_All_Class list;
  list.SetTempHeats(4, 2, 1, 1);
  HeatSourceEditor e(&list, {4, 2, 1, 1, ""});
  e.SetValueMode(5);
  HeatSourceEditorView v = e.View();
  EXPECT_EQ(e.EditHeat().Option_Simple, 5);
  EXPECT_FALSE(v.indataShown);
  EXPECT_TRUE(v.shareShown);
  e.SetValueMode(0);
  e.SetTimeMode(1);
  EXPECT_TRUE(e.View().ownTimes);
  e.SetOption(2, true);
  v = e.View();
  EXPECT_EQ(v.Sort, "Värden uttryckt i antal personer i hela zonen");
  EXPECT_TRUE(v.personHeatShown);
  EXPECT_FALSE(v.energyFactorsShown);
  e.SetOption(2, false);
  e.SetOption(0, true);
  e.SetOption(5, true);
  v = e.View();
  EXPECT_EQ(v.Sort, "Värden uttryckt i W/m²");
  EXPECT_FALSE(v.personHeatShown);
  EXPECT_TRUE(v.energyFactorsShown);
  EXPECT_TRUE(v.summerShown);
  EXPECT_EQ(e.EditHeat().Options(0), 1);
  EXPECT_EQ(e.EditHeat().Options(2), 0);
}

TEST_F(HeatSourceEditorTest, OkTakesTheTypedValuesIntoDayAndNightOnly) {
  InternalLoad_All_Class list;
  list.SetTempHeats(1, 1, 1, 1);
  HeatSourceEditor e(&list, {1, 1, 1, 1, ""});
  InternalLoad_OneClass& s = e.EditHeat();
  const Single mean = s.Power_Average(0);  // (10 x 1 + 14 x 2) / 24 = 38 / 24

  HeatSourceBoxTexts shown = e.BoxTexts();
  EXPECT_EQ(shown.Power_Average[0], "1");
  EXPECT_EQ(shown.Power_Average[1], "2");

  HeatSourceTypedValues typed;
  typed.AndelBrukarEl = "40";
  typed.zoneIndex = 0;
  typed.Power_Average = {"12", "3"};
  typed.Sammanlagring_Energy = {"0,8", "0.5"};
  typed.Sammanlagring_Power = {"1", ""};  // empty reads 0
  typed.PersonAntal = "100";
  typed.Andelsomvärmzon = "75";
  const SwitchPointRows rows = DrwClock(s);
  typed.endTimes = rows.end;
  typed.values = rows.value;
  typed.values[1] = "6";

  // A number beyond a Single stores nothing at all.
  HeatSourceTypedValues bad = typed;
  bad.Andelsomvärmzon = "1e39";
  EXPECT_FALSE(e.Ok(bad));
  EXPECT_EQ(s.Power_Average(1), 1);
  EXPECT_EQ(s.AndelBrukarEl, 0);
  EXPECT_EQ(s.MatrisValue(2), 2);

  ASSERT_TRUE(e.Ok(typed));
  EXPECT_EQ(s.AndelBrukarEl, 40);
  EXPECT_EQ(s.Power_Average(1), 12);
  EXPECT_EQ(s.Power_Average(2), 3);
  EXPECT_EQ(s.Power_Average(0), mean);
  EXPECT_EQ(s.Sammanlagring_Energy(1), 0.8f);
  EXPECT_EQ(s.Sammanlagring_Energy(2), 0.5f);
  EXPECT_EQ(s.Sammanlagring_Power(2), 0);
  EXPECT_EQ(s.PersonAntal, 100);
  EXPECT_EQ(s.Andelsomvärmzon, 75);
  EXPECT_EQ(s.MatrisValue(2), 6);
  EXPECT_EQ(s.NrOfTimes, 4);
  for (int k = 0; k < kHeatSourceOptions; ++k) EXPECT_EQ(s.Options(k), 0) << k;
}

TEST_F(HeatSourceEditorTest, WithoutTheLoadsDialogItEditsASourceOfItsOwn) {
  HeatSourceEditor e(nullptr, {1, 1, 1, 1, "ignored"});
  EXPECT_EQ(e.EditHeat().NrOfTimes, 4);
  const HeatSourceEditorView v = e.View();
  EXPECT_EQ(v.ThisMeny, "Värden uttryckt i kWh/m2");
  EXPECT_FALSE(v.sourcesShown);
  e.AddHeats();  // no list to add to
  EXPECT_FALSE(e.View().sourcesShown);
}

}  // namespace
}  // namespace qn7
