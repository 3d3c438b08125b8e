// The air-handling unit list's logic: entries of a period, the 256-unit limit of Add, the period
// caption, the unit dialog's caption and the version buttons.
#include "dialogs/hvac/vent_2017_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/app_state.h"
#include "model/hvac/aggregate_all_class.h"
#include "model/input/pv_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

using Entries = std::vector<std::string>;

TEST(VentUnitList, ShortTypeNamesOfTheSevenSystemTypes) {
  const char* const kNames[] = {"CAV", "VAV", "Vattenburen kyla", "Frånluft", "Självdrag", "Kylbafflar", "Luft/Luft"};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(VentShortTypeName(i), kNames[i]) << i;
  EXPECT_EQ(VentShortTypeName(-1), "");
  EXPECT_EQ(VentShortTypeName(7), "");
}

TEST(VentUnitList, EntriesShowNameTypeAndUseOfUnitsZeroToTheCount) {
  Aggregate_All_Class units;
  // A new table counts 1: two entries, made on reading, of type 0 and not in use.
  EXPECT_EQ(AggregateListEntries(units, 0, 0),
            (Entries{"Aggregat 1 CAV (Används ej!)", "Aggregat 2 CAV (Används ej!)"}));
  auto first = units.Aggregat(0, 0, 0);
  first->AggregatTyp = 1;
  first->Enabled = 1;
  first->Name = "Plan 2";
  units.Aggregat(0, 0, 1)->AggregatTyp = 6;
  EXPECT_EQ(AggregateListEntries(units, 0, 0), (Entries{"Plan 2 VAV", "Aggregat 2 Luft/Luft (Används ej!)"}));
  // Another period has units of its own.
  EXPECT_EQ(AggregateListEntries(units, 1, 1)[0], "Aggregat 1 CAV (Används ej!)");
}

TEST(VentUnitList, AddStopsWhenThePeriodShowsItsLast256thUnit) {
  Aggregate_All_Class units;
  units.NrOfAggregat = 253;  // 254 entries
  EXPECT_TRUE(AddAggregate(units));
  EXPECT_TRUE(AddAggregate(units));
  EXPECT_EQ(units.NrOfAggregat, 255);
  const Entries full = AggregateListEntries(units, 0, 1);
  ASSERT_EQ(full.size(), 256u);
  EXPECT_EQ(full.back(), "Aggregat 256 CAV (Används ej!)");
  EXPECT_FALSE(AddAggregate(units));
  EXPECT_EQ(units.NrOfAggregat, 255);
  EXPECT_EQ(AggregateListEntries(units, 0, 1).size(), 256u);
}

TEST(VentUnitList, PeriodCaptionByDivisionAndPart) {
  struct Case {
    Integer yearDivided, weekDivided, yearPart, weekPart;
    const char* caption;
  };
  const Case cases[] = {
      {0, 0, 1, 1, "Klimathållningssystem"},
      {0, 1, 0, 0, "Klimathållningssystem - Vardagar"},
      {0, 1, 1, 1, "Klimathållningssystem - Helger"},
      {1, 0, 0, 1, "Klimathållningssystem - Sommar"},
      {1, 0, 1, 0, "Klimathållningssystem - Vinter"},
      {1, 1, 0, 0, "Klimathållningssystem - Vardag - Sommar"},
      {1, 1, 0, 1, "Klimathållningssystem - Helg - Sommar"},
      {1, 1, 1, 0, "Klimathållningssystem - Vardag - Vinter"},
      {1, 1, 1, 1, "Klimathållningssystem - Helg - Vinter"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(VentPeriodCaption(c.yearDivided, c.weekDivided, c.yearPart, c.weekPart), c.caption)
        << c.yearDivided << c.weekDivided << c.yearPart << c.weekPart;
}

class VentUnitListInEnglish : public test::StateTest {};

TEST_F(VentUnitListInEnglish, ThePeriodCaptionAndTheUnitCaptionSpeakEnglish) {
  popt().Language().LanguageName = "english";
  EXPECT_EQ(VentPeriodCaption(0, 0, 0, 0), "Climate-control system");
  EXPECT_EQ(VentPeriodCaption(0, 1, 0, 1), "Climate-control system - Holidays");
  EXPECT_EQ(VentPeriodCaption(1, 1, 1, 0), "Climate-control system - Workday - Winter");
  // The unit dialog finds the English first part to put its type in place of.
  EXPECT_EQ(VentCavCaption("Climate-control system - Holiday - Summer", 0), "CAV - Holiday - Summer");
  EXPECT_EQ(VentCavCaption("Climate-control system", 5), "Chilled beams");
}

// The list shows the stored unit names as they stand; the type and the unit's use in English.
TEST_F(VentUnitListInEnglish, TheEntriesNameTypeAndUseInEnglish) {
  popt().Language().LanguageName = "english";
  Aggregate_All_Class units;
  auto first = units.Aggregat(0, 0, 0);
  first->AggregatTyp = 3;
  first->Enabled = 1;
  first->Name = "Plan 2";
  units.Aggregat(0, 0, 1)->AggregatTyp = 2;
  EXPECT_EQ(AggregateListEntries(units, 0, 0), (Entries{"Plan 2 Exhaust air", "Aggregat 2 Water-borne cooling (Not in use!)"}));
}

TEST(VentUnitList, UnitCaptionPutsTheTypeInPlaceOfEveryExactClimateSystemWord) {
  EXPECT_EQ(VentCavCaption("Klimathållningssystem - Helg - Sommar", 0), "CAV - Helg - Sommar");
  EXPECT_EQ(VentCavCaption("Klimathållningssystem", 1), "VAV");
  EXPECT_EQ(VentCavCaption("Klimathållningssystem", 3), "Frånluft");
  EXPECT_EQ(VentCavCaption("Klimathållningssystem/Klimathållningssystem", 4), "Självdrag/Självdrag");
  // Case counts.
  EXPECT_EQ(VentCavCaption("klimathållningssystem - Vinter", 0), "klimathållningssystem - Vinter");
}

TEST(VentUnitList, VersionButtonsSetTheOlderVersionNumbers) {
  // "2017" gives 2016, "2018" 2017 and "2018 II" 2018.
  EXPECT_EQ(VentVersionOfButton(0), 2016);
  EXPECT_EQ(VentVersionOfButton(1), 2017);
  EXPECT_EQ(VentVersionOfButton(2), 2018);
}

class VentUnitStore : public test::StateTest {};

TEST_F(VentUnitStore, OkStoresACopyAndMarksTheProjectOnlyWhenSomethingDiffers) {
  Pv().Pv_ChangeTime = 0;
  Aggregate_All_Class edited;
  edited.CopyOf(Aggregates());
  // Showing the list makes units 0 and 1 of the period: no change of the project.
  AggregateListEntries(edited, 0, 0);
  EXPECT_FALSE(StoreAggregates(edited));
  EXPECT_EQ(Pv().Pv_ChangeTime, 0);
  EXPECT_FALSE(Aggregates().HasAggregat(0, 0, 1));

  edited.Aggregat(0, 0, 1)->Enabled = 1;
  EXPECT_TRUE(StoreAggregates(edited));
  EXPECT_NE(Pv().Pv_ChangeTime, 0);
  EXPECT_EQ(Aggregates().Aggregat(0, 0, 1)->Enabled, 1);
  // The project holds units of its own: a later edit of the list's copy does not reach it.
  edited.Aggregat(0, 0, 1)->Name = "after OK";
  EXPECT_EQ(Aggregates().Aggregat(0, 0, 1)->Name, "Aggregat 2");

  // A new count alone is a change too.
  Pv().Pv_ChangeTime = 0;
  edited.Aggregat(0, 0, 1)->Name = "Aggregat 2";
  ASSERT_TRUE(AddAggregate(edited));
  EXPECT_TRUE(StoreAggregates(edited));
  EXPECT_EQ(Aggregates().NrOfAggregat, 2);
  EXPECT_NE(Pv().Pv_ChangeTime, 0);
}

}  // namespace
}  // namespace qn7
