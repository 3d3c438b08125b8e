// The persons' heat windows' rules: the activity table's length and scroll range, the rows shown
// from a scroll position, the insert of a row's heat emission, and the gains view's lines.
#include "dialogs/common/person_heat.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/run_driver.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "model/reference_libraries.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "storage/change_stamp.h"
#include "support/state_fixture.h"

namespace qn7 {
namespace {

class PersonHeat : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    runDriverHook() = [this](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) { ++runs; };
  }
  void TearDown() override {
    runDriverHook() = nullptr;
    StateTest::TearDown();
  }
  // Rows "activity i" with 70 + i W each, then the reader's end marker (none after 100 rows).
  static void Library(int rows) {
    for (int i = 0; i <= ReferenceLibraries::kLastActivity; ++i) PeopleLibrary()[i] = {};
    for (int i = 0; i < rows; ++i) PeopleLibrary()[i] = {"activity " + std::to_string(i), std::to_string(70 + i)};
    if (rows <= ReferenceLibraries::kLastActivity) PeopleLibrary()[rows].Activity = "end";
  }

  ScriptedMessageBoxes boxes;
  int runs = 0;
};

TEST_F(PersonHeat, TheTableScrollsOnlyBeyondSevenRows) {
  struct Case {
    int rows;
    bool scroll;
    int max;
  };
  for (const Case c : {Case{0, false, 0}, Case{7, false, 0}, Case{8, true, 1}, Case{100, true, 93}}) {
    Library(c.rows);
    EXPECT_EQ(PerListRowCount(), c.rows) << c.rows;
    const PerListScroll s = PerListScrollOf(PerListRowCount());
    EXPECT_EQ(s.visible, c.scroll) << c.rows;
    EXPECT_EQ(s.max, c.max) << c.rows;
  }
  Library(8);
  // The last position shows the seven rows 1..7.
  const std::vector<PerListRow> last = PerListRows(1);
  ASSERT_EQ(last.size(), 7u);
  EXPECT_EQ(last.front().Activity, "activity 1");
  EXPECT_EQ(last.back().HeatText, "77");
  EXPECT_EQ(PerListRows(0).size(), 8u);
  Library(100);
  EXPECT_EQ(PerListRows(93).front().Activity, "activity 93");
  EXPECT_EQ(PerListRows(93).size(), 7u);
}

TEST_F(PersonHeat, TheLanguagesEndOfListTextEndsTheTableToo) {
  Library(5);
  popt().Language().SetStrings(1427, "Slut på listan");
  PeopleLibrary()[3].Activity = "Slut på listan";
  EXPECT_EQ(PerListRowCount(), 3);
  // A library that could not be read lists nothing.
  for (int i = 0; i <= ReferenceLibraries::kLastActivity; ++i) PeopleLibrary()[i] = {};
  EXPECT_EQ(PerListRowCount(), 0);
}

TEST_F(PersonHeat, AHeatAboveZeroBecomesTheHeatPerPersonAndTheProjectIsCalculatedAgain) {
  struct Case {
    const char* text;
    bool inserted;
    Single stored;
  };
  for (const Case c : {Case{"85,5", true, 85.5f}, Case{"85.5", true, 85.5f}, Case{"120", true, 120.0f},
                       Case{"0", false, 80.0f}, Case{"-3", false, 80.0f}, Case{"varierar", false, 80.0f}}) {
    Lv().Lv_PersonVärmeValue = 80.0f;
    Pv().Pv_ChangeTime = 0;
    runs = 0;
    boxes.Clear();
    EXPECT_EQ(PerList_Insert(c.text), c.inserted) << c.text;
    EXPECT_FLOAT_EQ(Lv().Lv_PersonVärmeValue, c.stored) << c.text;
    EXPECT_EQ(runs, c.inserted ? 1 : 0) << c.text;
    EXPECT_EQ(Pv().Pv_ChangeTime != 0, c.inserted) << c.text;
    if (!c.inserted) {
      ASSERT_FALSE(boxes.Prompts().empty()) << c.text;
      EXPECT_EQ(boxes.Prompts().back(), "Kan inte lägga in värdet 0");
    }
  }
}

TEST_F(PersonHeat, TheGainsViewShowsTheUserDaysEnergiesInKilowattHoursPerSquareMetre) {
  // The program's settings are made before the run's figures, as at every start: making them
  // starts the run's tables anew.
  popt();
  runTables().USERDAY_I = 2;
  auto& g = runTables().Lv_FreeGainTotals;
  g.at(2, 8, 1) = 1234.0f;  // Wh/m²: 1.234 kWh/m²
  g.at(2, 8, 2) = 567.0f;
  g.at(2, 4, 1) = 2500.0f;
  g.at(2, 4, 2) = 0.0f;
  g.at(1, 8, 1) = 9999.0f;  // the other user day is not shown
  {
    ScopedLocaleSigns point(defaultLocaleSigns());
    EXPECT_EQ(PersolTexts(), (std::array<std::string, 6>{"Dag-tid: 1.2 kWh/m2", "Natt-tid: 0.6 kWh/m2",
                                                         "Totalt: 1.8 kWh/m2", "Dag-tid: 2.5 kWh/m2",
                                                         "Natt-tid: 0.0 kWh/m2", "Totalt: 2.5 kWh/m2"}));
  }
  ScopedLocaleSigns comma(swedishLocaleSigns());
  EXPECT_EQ(PersolTexts()[2], "Totalt: 1,8 kWh/m2");
}

}  // namespace
}  // namespace qn7
