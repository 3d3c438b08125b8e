// The persons' heat windows as a user meets them on the office type building: the activity table
// from the tools menu, which locks the main window while it is open, selects a row in both lists
// and inserts its heat as the heat per person with one calculation; and the gains view from the
// developer test window's entry.
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <string>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/building/test_function_form.h"
#include "gui/dialogs/common/helper_window_links.h"
#include "gui/dialogs/common/per_list.h"
#include "gui/dialogs/common/persol.h"
#include "gui/envelope_window_fixture.h"
#include "gui/platform/qt_form_access.h"
#include "model/input/lv_input.h"
#include "model/reference_libraries.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "runtime/locale_signs.h"
#include "settings/program_settings.h"

namespace qn7::gui {
namespace {

// Runs the two heat windows on known data and checks the project value, the number of calculations
// and the main window's menu afterwards. SetUp opens the office project first and then replaces
// the activity library with nine rows, on which the counts and row numbers in the tests rest.
// OpenTable goes through the menu command, and the tests then work the window's own widgets. Where
// calculations are counted, runs is set to zero just before the click under test.
class GuiPersonHeatWindows : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    LoadLanguage("svenska");
    OpenOffice();
    RegisterWindowMenuCommands();
    RegisterHelperWindowMenuCommands();
    // Empties the library up to and including its last index, so no activity from elsewhere stands
    // behind the nine test rows.
    for (int i = 0; i <= ReferenceLibraries::kLastActivity; ++i) PeopleLibrary()[i] = {};
    const char* rows[][2] = {{"Sover", "80"},       {"Sitter, vila", "100"}, {"Kontorsarbete", "120"},
                             {"Står, lätt arbete", "85,5"}, {"Går", "160"},      {"Lätt industri", "200"},
                             {"Dans", "250"},        {"Tungt arbete", "300"},  {"Idrott", "0"}};
    int n = 0;
    for (const auto& row : rows) PeopleLibrary()[n++] = {row[0], row[1]};
    // The entry after the nine rows, at index 9, is named "end"; the table leaves it out, as the
    // seven rows shown from the third one (indexes 2 to 8) confirm.
    PeopleLibrary()[n].Activity = "end";
    // A start value unlike the 85.5 inserted in one test, and the one the refusal test expects to
    // find untouched.
    Lv().Lv_PersonVärmeValue = 80.0f;
    boxes.Clear();
  }
  // The windows go first, with deletions already queued carried out, and only then are the command
  // and the base fixture taken down.
  void TearDown() override {
    delete PerList::Loaded();
    delete Persol::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    RegisterMenuCommand("MNUEdit_percalc", nullptr);
    OfficeWindowTest::TearDown();
  }
  PerList* OpenTable() {
    EXPECT_TRUE(RunMenuCommand("MNUEdit_percalc"));
    return Settled(PerList::Loaded());
  }
};

TEST_F(GuiPersonHeatWindows, TheTableInsertsTheChosenRowsHeatAndCalculatesOnce) {
  Grunden main;
  QtFormAccess mainForm(&main);
  PerList* w = OpenTable();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(mainForm.Enabled("MNUFile"));  // the main window waits for the table
  EXPECT_TRUE(w->Scroll->isVisible());         // nine rows
  EXPECT_EQ(w->Scroll->maximum(), 2);
  EXPECT_EQ(w->List[0]->count(), 8);
  EXPECT_FALSE(w->OK_knapp[0]->isEnabled());
  // The last scroll position shows seven rows, from the third.
  w->Scroll->setValue(2);
  EXPECT_EQ(w->List[0]->count(), 7);
  EXPECT_EQ(w->List[0]->item(0)->text().toStdString(), "Kontorsarbete");
  w->Scroll->setValue(0);
  // Row 3 of the heat list selects row 3 of the activities.
  w->List[1]->setCurrentRow(3);
  // setCurrentRow does not emit itemClicked, which Qt sends on a mouse click, so the test emits it
  // to reach the window's handler.
  emit w->List[1]->itemClicked(w->List[1]->item(3));
  EXPECT_EQ(w->List[0]->currentRow(), 3);
  EXPECT_TRUE(w->OK_knapp[0]->isEnabled());
  QPointer<PerList> open = w;
  // Counted from here, so that the click alone accounts for the one calculation.
  runs = 0;
  w->OK_knapp[0]->click();
  ASSERT_TRUE(Gone(open));
  EXPECT_FLOAT_EQ(Lv().Lv_PersonVärmeValue, 85.5f);  // "85,5" read with its decimal comma
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(mainForm.Enabled("MNUFile"));
}

TEST_F(GuiPersonHeatWindows, AZeroRowIsRefusedAndCancelUnlocksTheMainWindow) {
  Grunden main;
  QtFormAccess mainForm(&main);
  PerList* w = OpenTable();
  ASSERT_NE(w, nullptr);
  w->Scroll->setValue(2);
  // With the scroll bar at 2, list row 6 is library row 2 + 6 = 8, the last one.
  w->List[1]->setCurrentRow(6);  // "Idrott", 0 W
  emit w->List[1]->itemClicked(w->List[1]->item(6));
  runs = 0;
  w->OK_knapp[0]->click();
  EXPECT_TRUE(w->isVisible());
  ASSERT_EQ(boxes.Prompts().size(), 1u);
  EXPECT_EQ(boxes.Prompts()[0], "Kan inte lägga in värdet 0");
  EXPECT_FLOAT_EQ(Lv().Lv_PersonVärmeValue, 80.0f);
  EXPECT_EQ(runs, 0);
  QPointer<PerList> open = w;
  w->Chancel_knapp->click();
  ASSERT_TRUE(Gone(open));
  EXPECT_TRUE(mainForm.Enabled("MNUFile"));
}

TEST_F(GuiPersonHeatWindows, TheGainsViewFromTheTestWindowShowsTheLastRunsFigures) {
  ScopedLocaleSigns comma(swedishLocaleSigns());
  runTables().USERDAY_I = 1;
  auto& g = runTables().Lv_FreeGainTotals;
  g.at(1, 8, 1) = 1234.0f;
  g.at(1, 8, 2) = 567.0f;
  g.at(1, 4, 1) = 3000.0f;
  g.at(1, 4, 2) = 1000.0f;
  ASSERT_TRUE(RunMenuCommand("MNU_TESTNEW"));
  TestFunctionForm* menu = TestFunctionForm::Loaded();
  ASSERT_NE(menu, nullptr);
  QPushButton* entry = menu->Meny[20];
  EXPECT_EQ(menu->StoredCaption(20), "Sol och person värme");
  EXPECT_EQ(entry->text().toStdString(), "Sol- och personvärme");
  ASSERT_TRUE(entry->isEnabled());
  entry->click();
  Persol* w = Settled(Persol::Loaded());
  ASSERT_NE(w, nullptr);
  // The figures are shown divided by 1000 with one decimal: 1234 gives 1,2, 1234 + 567 = 1801
  // gives 1,8 and 3000 + 1000 gives 4,0.
  EXPECT_EQ(w->Tr[0]->text().toStdString(), "Dag-tid: 1,2 kWh/m2");
  EXPECT_EQ(w->Tr[2]->text().toStdString(), "Totalt: 1,8 kWh/m2");
  EXPECT_EQ(w->Tr[5]->text().toStdString(), "Totalt: 4,0 kWh/m2");
  EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath("persol.png")));
}

TEST_F(GuiPersonHeatWindows, TheTableInBothLanguages) {
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    PerList* w = OpenTable();
    ASSERT_NE(w, nullptr);
    // The expected texts come from the loaded language's own string table, so the same checks
    // serve both languages.
    EXPECT_EQ(w->windowTitle().toStdString(), popt().Language().Strings(2169));
    EXPECT_EQ(w->Tabellbesk[0]->text().toStdString(), popt().Language().Strings(2174));
    EXPECT_TRUE(SaveShot(w->grab(), Shots().filePath(QString("per_list_%1.png").arg(language))));
    QPointer<PerList> open = w;
    w->Chancel_knapp->click();
    // The old table must be gone before the next round, or OpenTable could hand back a window
    // built with the previous language.
    ASSERT_TRUE(Gone(open));
  }
}

}  // namespace
}  // namespace qn7::gui
