// The period values of the ground dialog's floor-heating and basement-zone panels: the period
// lists, the choice of an entry, stores into shared sets, the fills, and the merge of sets when
// a split is switched off, each worked out from the four sets marked 10 x week + day.
#include "model/envelope/ground_period_values.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "model/envelope/base_of_building_class.h"
#include "model/envelope/basement_class.h"
#include "model/envelope/floorheat_class.h"
#include "runtime/locale_signs.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

constexpr std::array<GroundPeriod, 4> kRawOrder{{{1, 1}, {1, 2}, {2, 1}, {2, 2}}};

class GroundPeriodValues : public test::StateTest {
 protected:
  // Each of the four sets holds 10 x week + day (both splits on while marking).
  template <class Model, class Mark>
  static void MarkSets(Model& m, Mark mark) {
    m.Different_Week = 1;
    m.Different_Day = 1;
    for (GroundPeriod p : kRawOrder) mark(m.Value(p.week, p.day), static_cast<Single>(10 * p.week + p.day));
  }
  template <class Model, class Read>
  static std::array<Single, 4> RawSets(Model m, Read read) {
    m.Different_Week = 1;
    m.Different_Day = 1;
    std::array<Single, 4> out{};
    for (std::size_t i = 0; i < 4; ++i) out[i] = read(m.Value(kRawOrder[i].week, kRawOrder[i].day));
    return out;
  }
  ScopedLocaleSigns signs_{defaultLocaleSigns()};
};

TEST_F(GroundPeriodValues, TheListFollowsTheTwoBoxes) {
  struct Case {
    bool week, day;
    std::vector<Integer> texts;
    std::vector<GroundPeriod> shows;
    std::vector<int> storeCounts;
    std::vector<std::string> when;
  };
  const Case cases[] = {
      {false, false, {0}, {{1, 1}}, {1}, {"Alla dagar, hela dygnet"}},
      {false, true, {4426, 4427}, {{1, 1}, {1, 2}}, {2, 2}, {"", ""}},
      {true, false, {4428, 4429}, {{1, 1}, {2, 1}}, {2, 2}, {"Vardagar, hela dygnet", "Helger, hela dygnet"}},
      {true, true, {4430, 4431, 4432, 4433}, {{1, 1}, {1, 2}, {2, 1}, {2, 2}}, {1, 1, 1, 1},
       {"Vardagar, dagtid", "Vardagar, nattid", "Helger, dagtid", "Helger, nattid"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "week " << c.week << " day " << c.day);
    const auto entries = GroundPeriodEntries(c.week, c.day);
    ASSERT_EQ(entries.size(), c.texts.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
      EXPECT_EQ(entries[i].textNumber, c.texts[i]);
      EXPECT_EQ(entries[i].shows, c.shows[i]);
      EXPECT_EQ(entries[i].storeCount, c.storeCounts[i]);
      EXPECT_EQ(std::string(entries[i].when), c.when[i]);
      // Every entry stores into the period it shows first.
      EXPECT_EQ(entries[i].stores[0], c.shows[i]);
    }
  }
  // The covered second periods: day-only entries the weekend of that day part, week-only the night.
  EXPECT_EQ(GroundPeriodEntries(false, true)[1].stores[1], (GroundPeriod{2, 2}));
  EXPECT_EQ(GroundPeriodEntries(true, false)[1].stores[1], (GroundPeriod{2, 2}));
  EXPECT_EQ(GroundPeriodEntries(true, false)[0].stores[1], (GroundPeriod{1, 2}));
}

TEST_F(GroundPeriodValues, AChoiceOutsideASplitListIsRefused) {
  struct Case {
    bool week, day;
    int index;
    bool found;
    GroundPeriod shows;
  };
  const Case cases[] = {
      {false, false, -1, true, {1, 1}},  // the single entry is not looked at
      {false, false, 5, true, {1, 1}},   {false, true, 1, true, {1, 2}}, {false, true, 2, false, {}},
      {true, false, -1, false, {}},      {true, false, 1, true, {2, 1}}, {true, true, 3, true, {2, 2}},
      {true, true, 4, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.week << c.day << " entry " << c.index);
    const GroundPeriodEntry* e = GroundPeriodChoice(c.week, c.day, c.index);
    ASSERT_EQ(e != nullptr, c.found);
    if (e != nullptr) {
      EXPECT_EQ(e->shows, c.shows);
    }
  }
}

TEST_F(GroundPeriodValues, AStoreLandsInTheSetItsPeriodsShare) {
  Basement_Class b;
  MarkSets(b, [](Basement_Value_Class& v, Single m) { v.HeatEl = m; });
  // Only the day split on: the night entry stores (1, 2) and (2, 2), both the shared night set.
  b.Different_Week = 0;
  BasementPanelFields f = BasementPanelFieldsOf(b, {1, 2}, GroundSlab_Class{}, false);
  EXPECT_EQ(f.BaseVal[0], "12");
  f.BaseVal[0] = "7,5";  // a decimal comma reads as well
  f.BaseVal[3] = "40";
  const GroundPeriodEntry* night = GroundPeriodChoice(false, true, 1);
  ASSERT_NE(night, nullptr);
  GroundSlab_Class main;
  for (int k = 0; k < night->storeCount; ++k) StoreBasementFields(b, night->stores[static_cast<std::size_t>(k)], f, main, false);
  EXPECT_EQ(&b.Value(2, 2), &b.Value(1, 2));
  // The weekend sets of the split-off week keep what they held.
  const std::array<Single, 4> expected{11.0f, 7.5f, 21.0f, 22.0f};
  EXPECT_EQ(RawSets(b, [](const Basement_Value_Class& v) { return v.HeatEl; }), expected);
  EXPECT_EQ(b.BuildingZon.Area, 40.0f);  // common to all periods

  FloorheatClass h;
  MarkSets(h, [](Floorheat_Value_Class& v, Single m) { v.FloorTemp_Low = m; });
  h.Different_Day = 0;  // week split only: the weekend entry stores (2, 1) and (2, 2)
  FloorHeatPanelFields t = FloorHeatPanelFieldsOf(h, {2, 1});
  EXPECT_EQ(t.FloorTemp_Low, "21");
  t.FloorTemp_Low = "19.5";
  t.FloorVal[2] = "0.8";
  t.FloorTemp_HighAuto = 1;
  const GroundPeriodEntry* weekend = GroundPeriodChoice(true, false, 1);
  ASSERT_NE(weekend, nullptr);
  for (int k = 0; k < weekend->storeCount; ++k) StoreFloorHeatFields(h, weekend->stores[static_cast<std::size_t>(k)], t);
  const std::array<Single, 4> heat{11.0f, 12.0f, 19.5f, 22.0f};
  EXPECT_EQ(RawSets(h, [](const Floorheat_Value_Class& v) { return v.FloorTemp_Low; }), heat);
  EXPECT_EQ(h.PartOfHeating, 0.8f);
  EXPECT_EQ(h.Value(2, 2).FloorTemp_HighAuto, 1.0f);
  EXPECT_EQ(h.Value(1, 1).FloorTemp_HighAuto, 0.0f);
}

TEST_F(GroundPeriodValues, TheBasementSlabFollowsTheBuildingsSlabWhenAutomatic) {
  Basement_Class b;
  b.GroundSlab.Area = 50.0f, b.GroundSlab.Uval = 0.3f, b.GroundSlab.UA = b.GroundSlab.Area * b.GroundSlab.Uval;
  GroundSlab_Class main;
  main.Area = 120.0f;
  main.Uval = 0.15f;
  struct Case {
    Integer automatic;
    bool extended;
    const char* shownArea;
    const char* shownU;
    Single storedArea, storedU;
  };
  // Typed slab rows 60 / 0.25; automatic: the building's 120 / 0.15; extended: no slab rows.
  const Case cases[] = {{0, false, "50", "0.3", 60.0f, 0.25f},
                        {1, false, "120", "0.15", 120.0f, 0.15f},
                        {1, true, "", "", 50.0f, 0.3f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "auto " << c.automatic << " extended " << c.extended);
    Basement_Class m = b;
    m.GroundSlabAuto = c.automatic;
    BasementPanelFields f = BasementPanelFieldsOf(m, {1, 1}, main, c.extended);
    EXPECT_EQ(f.BaseVal[6], c.shownArea);
    EXPECT_EQ(f.BaseVal[7], c.shownU);
    f.BaseVal[6] = "60";
    f.BaseVal[7] = "0.25";
    StoreBasementFields(m, {1, 1}, f, main, c.extended);
    EXPECT_EQ(m.GroundSlab.Area, c.storedArea);
    EXPECT_EQ(m.GroundSlab.Uval, c.storedU);
  }
}

TEST_F(GroundPeriodValues, TheAutomaticDesignTemperatureShowsRounded) {
  FloorheatClass h;
  const std::pair<Single, Integer> cases[] = {{0.0f, 0}, {0.4f, 0}, {0.6f, 1}, {1.0f, 1}};
  for (auto [stored, shown] : cases) {
    h.Value(1, 1).FloorTemp_HighAuto = stored;
    EXPECT_EQ(FloorHeatPanelFieldsOf(h, {1, 1}).FloorTemp_HighAuto, shown) << stored;
  }
}

TEST_F(GroundPeriodValues, SwitchingASplitOffCopiesTheKeptSets) {
  struct Case {
    GroundSplit split;
    bool yes;
    bool otherSplitOn;
    std::array<Single, 4> raw;  // (1,1), (1,2), (2,1), (2,2) afterwards
  };
  const Case cases[] = {
      // Both splits on: two copies each.
      {GroundSplit::Day, true, true, {11, 11, 21, 21}},  // night takes day
      {GroundSplit::Day, false, true, {12, 12, 22, 22}},  // day takes night
      {GroundSplit::Week, true, true, {11, 12, 11, 12}},  // weekends take weekdays
      {GroundSplit::Week, false, true, {21, 22, 21, 22}},  // weekdays take weekends
      // The other split off: its index maps onto part 1, so the second copy repeats the first.
      {GroundSplit::Day, true, false, {11, 11, 21, 22}},
      {GroundSplit::Week, false, false, {21, 12, 21, 22}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.split == GroundSplit::Day ? "day" : "week") << " yes " << c.yes
                                    << " other " << c.otherSplitOn);
    Basement_Class b;
    MarkSets(b, [](Basement_Value_Class& v, Single m) { v.BasementTemp_Low = m; });
    FloorheatClass h;
    MarkSets(h, [](Floorheat_Value_Class& v, Single m) { v.OutDoorTemp_Low = m; });
    if (!c.otherSplitOn) {
      (c.split == GroundSplit::Day ? b.Different_Week : b.Different_Day) = 0;
      (c.split == GroundSplit::Day ? h.Different_Week : h.Different_Day) = 0;
    }
    MergeGroundSets(b, c.split, c.yes);
    MergeGroundSets(h, c.split, c.yes);
    EXPECT_EQ(RawSets(b, [](const Basement_Value_Class& v) { return v.BasementTemp_Low; }), c.raw);
    EXPECT_EQ(RawSets(h, [](const Floorheat_Value_Class& v) { return v.OutDoorTemp_Low; }), c.raw);
    // The flags are the dialog's to change.
    EXPECT_EQ(b.Different_Day + b.Different_Week, c.otherSplitOn ? 2 : 1);
  }
  EXPECT_EQ(std::string(GroundMergeQuestionOf(GroundSplit::Day).question), "Nattvärden kommer nu få dagvärdet! är det rätt!");
  EXPECT_EQ(std::string(GroundMergeQuestionOf(GroundSplit::Week).note), "Vid nej får vardagsvärdet helgens värde");
}

TEST_F(GroundPeriodValues, TheZoneWithoutGroundContactIsFound) {
  struct Case {
    Integer automatic;
    Single zoneSlab;
    double mainSlab, wallGround, wallOutdoor;
    bool lacks;
  };
  const Case cases[] = {
      {1, 0.0f, 100.0, 0.0, 0.0, true},   // its own slab is the one used, and it is empty
      {0, 0.0f, 100.0, 0.0, 0.0, false},  // the building's slab is used
      {0, 40.0f, 0.0, 0.0, 0.0, true},
      {1, 40.0f, 0.0, 0.0, 0.0, false},
      {1, 0.0f, 0.0, 12.0, 0.0, false},
      {1, 0.0f, 0.0, 0.0, 8.0, false},
  };
  for (const Case& c : cases) {
    Basement_Class b;
    b.GroundSlabAuto = c.automatic;
    b.GroundSlab.Area = c.zoneSlab;
    EXPECT_EQ(BasementZoneLacksContact(b, c.mainSlab, c.wallGround, c.wallOutdoor), c.lacks)
        << c.automatic << " " << c.zoneSlab << " " << c.mainSlab << " " << c.wallGround << " " << c.wallOutdoor;
  }
}

TEST_F(GroundPeriodValues, EveryPanelValueCountsAsAChangeBeyondTheThreshold) {
  using Edit = void (*)(BaseOfBuilding_Class&, Single);
  struct Case {
    const char* what;
    Edit edit;
  };
  // Each edit moves one value by `by`; the weekend-night sets are reached with both splits on.
  const Case cases[] = {
      {"zone area", [](BaseOfBuilding_Class& b, Single by) { b.Basement.BuildingZon.Area += by; }},
      {"zone slab U", [](BaseOfBuilding_Class& b, Single by) { b.Basement.GroundSlab.Uval += by; }},
      {"weekend night heat",
       [](BaseOfBuilding_Class& b, Single by) {
         b.Basement.Different_Week = b.Basement.Different_Day = 1;
         b.Basement.Value(2, 2).HeatEl += by;
       }},
      {"floor share", [](BaseOfBuilding_Class& b, Single by) { b.FloorHeat.PartOfGround -= by; }},
      {"night floor temperature",
       [](BaseOfBuilding_Class& b, Single by) {
         b.FloorHeat.Different_Day = 1;
         b.FloorHeat.Value(1, 2).FloorTemp_Low += by;
       }},
  };
  for (const Case& c : cases) {
    BaseOfBuilding_Class held;
    held.Basement.Different_Week = held.Basement.Different_Day = 1;
    held.FloorHeat.Different_Day = 1;
    for (auto [by, differs] : {std::pair{0.005f, false}, std::pair{0.02f, true}}) {
      BaseOfBuilding_Class edited;
      edited.Basement.CopyOf(held.Basement);
      edited.FloorHeat.CopyOf(held.FloorHeat);
      c.edit(edited, by);
      EXPECT_EQ(GroundPanelValuesDiffer(held, edited), differs) << c.what << " by " << by;
    }
  }
  // A split switched alone is a change.
  BaseOfBuilding_Class a, b;
  b.FloorHeat.Different_Week = 1;
  EXPECT_TRUE(GroundPanelValuesDiffer(a, b));
  EXPECT_FALSE(GroundPanelValuesDiffer(a, a));
}

}  // namespace
}  // namespace qn7
