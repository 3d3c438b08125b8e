// The developer test menu from the main menu's command MNU_TESTNEW on the office type building:
// the numbered captions shown as language texts but run by their number; entries opening their
// windows (and the menu closing); the not-implemented entries keeping it open; the entries
// without action, "Exit" among them, only closing it; disabled entries with the tool tip; the
// links of windows other windows install; the graphic-data flag; a backup restore; the command
// interpreter shown modal; a caption matching no entry; the text-file converter on its fixed
// files; screenshots in Swedish and English.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "app/menu_commands.h"
#include "gui/shots.h"
#include "calc/run_backup.h"
#include "gui/economy/measure_editor.h"
#include "gui/economy/total_simple.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/dialogs/building/calc_sheild_temp.h"
#include "gui/dialogs/building/test_function_form.h"
#include "gui/dialogs/building/time_def.h"
#include "gui/dialogs/building/tyngdmodel.h"
#include "gui/dialogs/building/uval_calc_ii.h"
#include "gui/dialogs/climate/solar_orientation_window.h"
#include "gui/dialogs/common/developer_windows.h"
#include "gui/dialogs/common/sok_projekt.h"
#include "gui/dialogs/common/test_google_translate_form.h"
#include "gui/dialogs/hvac/extrem.h"
#include "gui/dialogs/hvac/hum_in_air.h"
#include "gui/dialogs/hvac/klimate_control.h"
#include "gui/dialogs/hvac/unbal_flows.h"
#include "gui/dialogs/supply/heat_pump.h"
#include "gui/envelope_window_fixture.h"
#include "gui/modal_driver.h"
#include "gui/opened_windows.h"
#include "gui/results/status/small_viewers.h"
#include "gui/export/exportfk.h"
#include "gui/regulation/feby12_forms.h"
#include "model/climate/climate_class.h"
#include "model/climate/sveby16_climate_class.h"
#include "model/input/bl_input.h"
#include "model/input/pv_input.h"
#include "model/envelope/material_library.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "platform/system_values.h"
#include "runtime/locale_signs.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/file_bytes.h"
#include "support/shipped_program_folder.h"

namespace qn7::gui {
namespace {

namespace fs = std::filesystem;

// Fixture that starts each test from the shipped office building in Swedish and undoes afterwards
// what the test changed in the shared links and windows. Tests get the menu from Open, click one
// of its buttons, and look for the result in the message boxes, in a window found by Shown, or in
// the menu having gone.
class GuiTestFunctionForm : public test::OfficeWindowTest {
 protected:
  void SetUp() override {
    OfficeWindowTest::SetUp();
    LoadLanguage("svenska");
    test::StartProgramInShippedFolder(folder_.path());
    ASSERT_TRUE(test::OpenShippedTypeBuilding(folder_.path(), "Kontor.QN7"));
    // The links are shared by the whole process, so they are copied before the first change and
    // TearDown assigns the copy back. The two emptied here are the ones that entries 50 and 47
    // depend on, so both entries start disabled unless a test installs a link of its own before
    // opening the menu.
    savedLinks_ = buildingWindowLinks();
    buildingWindowLinks().ShowUvalueMenu = nullptr;
    buildingWindowLinks().ShowOperativTemperatur = nullptr;
    // Runs after the copy is taken, so whatever it puts into the links is undone with the rest.
    InstallUvalCalcIILinks();
    RegisterWindowMenuCommands();
    // Windows alive at this point are remembered and spared by TearDown; the ones that appear
    // later count as the test's own.
    for (QWidget* w : QApplication::topLevelWidgets()) before_.insert(w);
    // Zeroed so that a value other than 0 later on shows that an entry recorded a change.
    Pv().Pv_ChangeTime = 0;
    // The program has its site table from the start; here it reports the test years it lacks.
    MyClimate().D();
    // Comes last because the site table above may report missing test years; the tests count boxes
    // from zero.
    boxes.Clear();
  }
  void TearDown() override {
    // The predicate answers true for the windows to keep.
    test::DeleteWindowsOpenedSince([this](QWidget* w) { return before_.count(w) > 0; });
    // One test installs lambdas that refer to counters on its own stack, so its links must not
    // stay installed once the test is over.
    buildingWindowLinks() = savedLinks_;
    // Qt deletes objects given to deleteLater from an event loop, and none is running here, so the
    // pending deletions are carried out by hand.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    OfficeWindowTest::TearDown();
  }
  // As the main window's item runs it.
  static TestFunctionForm* Open() {
    // A fatal assertion needs a function returning void, so a failed command is only recorded here
    // and the caller has to check the returned pointer for null.
    EXPECT_TRUE(RunMenuCommand("MNU_TESTNEW"));
    TestFunctionForm* w = TestFunctionForm::Loaded();
    QApplication::processEvents();
    return w;
  }
  // Finds the first visible top-level window of type W, or null. Hidden windows are skipped, so
  // one that is loaded but not shown does not count as opened. The cast also accepts classes
  // derived from W.
  template <class W>
  static W* Shown() {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* found = qobject_cast<W*>(w); found != nullptr && found->isVisible()) return found;
    return nullptr;
  }

  // Used only for comparing addresses; the pointers are never followed, so a window that has died
  // since does no harm.
  std::set<QWidget*> before_;
  BuildingWindowLinks savedLinks_;
};

TEST_F(GuiTestFunctionForm, NumberedCaptionsShowTheirTextAndDisabledEntriesSaySo) {
  TestFunctionForm* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->windowTitle(), "Test av nya menyer");
  // Pairs the caption an entry keeps as its key with the number of the language text its button
  // shows.
  struct Numbered {
    int index;
    const char* stored;
    Integer text;
  };
  // Entries 27 and 28 both hold 76, so a stored caption need not be unique to one entry.
  for (const Numbered& n : {Numbered{1, "33", 33}, {5, "5103", 5103}, {6, "3541", 3541}, {8, "7101", 7101},
                            {21, "3545", 3545}, {22, "103", 103}, {27, "76", 76}, {28, "76", 76}, {48, "9203", 9203},
                            {51, "9206", 9206}, {57, "681", 681}, {60, "9132", 9132}, {61, "9402", 9402}, {62, "9828", 9828}}) {
    EXPECT_EQ(w->StoredCaption(n.index), n.stored) << n.index;
    EXPECT_EQ(w->Meny[static_cast<std::size_t>(n.index)]->text(), Text(n.text)) << n.index;
    // The comparison above has Text on both sides and would also hold for a missing text, so the
    // placeholder form is ruled out separately.
    EXPECT_FALSE(Text(n.text).startsWith('<')) << n.index;  // the language file has the text
  }
  EXPECT_EQ(w->Meny[27]->text(), QString::fromUtf8("Konstruktion"));
  // A caption that is not a number can appear unchanged, as here, or be replaced on the button, as
  // for entries 38 and 0 below.
  EXPECT_EQ(w->StoredCaption(44), "Ytvärme på fasad");
  EXPECT_EQ(w->Meny[44]->text(), QString::fromUtf8("Ytvärme på fasad"));
  EXPECT_EQ(w->StoredCaption(38), "Klimatcvontrplversion 2017");
  EXPECT_EQ(w->StoredCaption(52), "Fönstervädring");
  EXPECT_EQ(w->Meny[52]->text(), QString::fromUtf8("Fönstervädring"));
  EXPECT_EQ(w->makea->text(), "Konvertera listor");
  // A design caption shows as a text while it stays the entry's key.
  EXPECT_EQ(w->Meny[38]->text(), QString::fromUtf8("Klimatstyrning version 2017"));
  EXPECT_EQ(w->StoredCaption(0), "Control batch");
  EXPECT_EQ(w->Meny[0]->text(), QString::fromUtf8("Samkörning (ny)"));

  // Windows not built yet, the printing links and the two links nobody installed here.
  const std::set<int> disabled = {47, 50};
  // Runs over every entry, not just the listed ones, so an entry that becomes enabled or disabled
  // makes the test fail until the set is changed with it.
  for (int i = 0; i < TestFunctionForm::kEntries; ++i) {
    QPushButton* b = w->Meny[static_cast<std::size_t>(i)];
    if (disabled.count(i) != 0) {
      EXPECT_FALSE(b->isEnabled()) << i << " " << w->StoredCaption(i);
      EXPECT_EQ(b->toolTip(), Text(9780)) << i;
    } else {
      EXPECT_TRUE(b->isEnabled()) << i << " " << w->StoredCaption(i);
      EXPECT_TRUE(b->toolTip().isEmpty()) << i;
    }
  }
  ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("TestFunctionForm_sv.png")));
  // A second command brings the same window forward.
  EXPECT_TRUE(RunMenuCommand("MNU_TESTNEW"));
  EXPECT_EQ(TestFunctionForm::Loaded(), w);
}

TEST_F(GuiTestFunctionForm, EntriesOpenTheirWindowsAndTheMenuCloses) {
  struct Case {
    int index;
    const char* name;
    QWidget* (*shown)();
  };
  // The name is used only in failure messages. Entries 17 and 19 open the same window class, so
  // the check tells that such a window appeared but not which variant of it.
  const Case cases[] = {
      {1, "SökProjekt", [] { return static_cast<QWidget*>(Shown<SökProjekt>()); }},
      {17, "Feby Minienergihus", [] { return static_cast<QWidget*>(Shown<Feby12CriteriaForm>()); }},
      {18, "Feby Nollenergihus", [] { return static_cast<QWidget*>(Shown<Feby12ZeroEnergyForm>()); }},
      {19, "Feby Passivhus", [] { return static_cast<QWidget*>(Shown<Feby12CriteriaForm>()); }},
      {34, "Total_Simple_Form", [] { return static_cast<QWidget*>(Shown<Total_Simple_Form>()); }},
      {35, "UnbalFlows_2", [] { return static_cast<QWidget*>(Shown<UnbalFlows_2>()); }},
      {38, "KlimateControl", [] { return static_cast<QWidget*>(Shown<KlimateControl>()); }},
      {41, "HEATPUMP", [] { return static_cast<QWidget*>(Shown<HeatPumpWindow>()); }},
      {44, "CalcSheildTemp", [] { return static_cast<QWidget*>(Shown<CalcSheildTemp>()); }},
      {45, "TestGoogleTranslateForm", [] { return static_cast<QWidget*>(Shown<TestGoogleTranslateForm>()); }},
      {48, "Tyngdmodel", [] { return static_cast<QWidget*>(Shown<Tyngdmodel>()); }},
      {49, "TimeDef", [] { return static_cast<QWidget*>(Shown<TimeDef>()); }},
      {51, "Uval_calc_II", [] { return static_cast<QWidget*>(Shown<Uval_calc_II>()); }},
      {52, "extrem", [] { return static_cast<QWidget*>(Shown<extrem>()); }},
      {54, "SunHeight", [] { return static_cast<QWidget*>(Shown<SunHeight>()); }},
      {58, "ShowDatac", [] { return static_cast<QWidget*>(Shown<ShowDatac>()); }},
      {59, "TotalAnalysÅtgärd", [] { return static_cast<QWidget*>(Shown<MeasureEditorWindow>()); }},
      {62, "ExportFK", [] { return static_cast<QWidget*>(Shown<ExportFK>()); }},
  };
  for (const Case& c : cases) {
    TestFunctionForm* w = Open();
    ASSERT_NE(w, nullptr) << c.name;
    ASSERT_TRUE(w->Meny[static_cast<std::size_t>(c.index)]->isEnabled()) << c.name;
    // Becomes null when the menu is destroyed, so its closing can be checked without touching w,
    // which may be dangling after the click.
    QPointer<TestFunctionForm> menu(w);
    w->Meny[static_cast<std::size_t>(c.index)]->click();
    QApplication::processEvents();
    QWidget* opened = c.shown();
    EXPECT_NE(opened, nullptr) << c.name;
    EXPECT_TRUE(Gone(menu)) << c.name;
    // Without this, a later case with the same class, such as 19 after 17, could find the old
    // window and pass without having opened one.
    if (opened != nullptr) delete opened;
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(boxes.Records().empty()) << boxes.Records().front().prompt;
}

TEST_F(GuiTestFunctionForm, NotImplementedEntriesStayOpenAndEntriesWithoutActionClose) {
  TestFunctionForm* w = Open();
  ASSERT_NE(w, nullptr);
  // The same menu serves all six clicks, which is itself part of the check: it must survive each
  // of them. The boxes are cleared every round so that exactly one belongs to the current entry.
  for (int i : {22, 23, 24, 25, 27, 28}) {
    boxes.Clear();
    w->Meny[static_cast<std::size_t>(i)]->click();
    QApplication::processEvents();
    ASSERT_EQ(TestFunctionForm::Loaded(), w) << i;
    EXPECT_TRUE(w->isVisible()) << i;
    ASSERT_EQ(boxes.Records().size(), 1u) << i;
    EXPECT_EQ(boxes.Records()[0].prompt, "Inte infört än") << i;
    EXPECT_EQ(boxes.Records()[0].buttons, vbOKOnly) << i;
  }
  boxes.Clear();
  for (int i : {7, 14, 16, 30, 31, 36}) {
    // A fresh menu is needed each round because the previous click closed the last one.
    w = Open();
    ASSERT_NE(w, nullptr);
    QPointer<TestFunctionForm> menu(w);
    w->Meny[static_cast<std::size_t>(i)]->click();
    // The message is built only on failure, and the menu may be alive or gone by then, so the
    // pointer is tested before its caption is read.
    EXPECT_TRUE(Gone(menu)) << i << " " << (menu ? menu->StoredCaption(i) : std::string());
  }
  EXPECT_TRUE(boxes.Records().empty());
  EXPECT_EQ(runs, 0);
}

// The steps run in order on one building and one message box record. Each reopens the menu, since
// the step before it closed it.
TEST_F(GuiTestFunctionForm, LinksFlagBackupInterpreterAndAnUnknownCaption) {
  // A link installed by the time the menu loads enables its entry.
  int operativ = 0;
  int layerTable = 0;
  // Separate counters show that each entry calls its own link: were the two swapped, the counter
  // checked after the first click would still be 0.
  buildingWindowLinks().ShowOperativTemperatur = [&] { ++operativ; };
  buildingWindowLinks().ShowUvalueMenu = [&] { ++layerTable; };
  TestFunctionForm* w = Open();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->Meny[47]->isEnabled());
  ASSERT_TRUE(w->Meny[50]->isEnabled());
  QPointer<TestFunctionForm> menu(w);
  w->Meny[47]->click();
  EXPECT_EQ(operativ, 1);
  EXPECT_TRUE(Gone(menu));
  w = Open();
  menu = w;
  w->Meny[50]->click();
  EXPECT_EQ(layerTable, 1);
  EXPECT_TRUE(Gone(menu));

  // "7101": the building is described by the numeric data from now on.
  Bl().BL_ArchFileUsed = 1;
  w = Open();
  menu = w;
  w->Meny[8]->click();
  EXPECT_EQ(Bl().BL_ArchFileUsed, 0);
  EXPECT_NE(Pv().Pv_ChangeTime, 0);
  EXPECT_TRUE(Gone(menu));

  // No backup copy (an earlier test's run may have left one): the copy is reported missing and
  // nothing is run, there being nothing to undo.
  std::error_code ec;
  // The overload taking an error code does not throw, so a failed removal does not end the test
  // here.
  fs::remove(RunBackupCopy(2), ec);
  w = Open();
  menu = w;
  w->Meny[12]->click();
  // The boxes have not been cleared since SetUp, so a count of 1 also shows that the link entries
  // and entry 8 reported nothing.
  ASSERT_EQ(boxes.Records().size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test; the
  // file path that follows differs from machine to machine.
  EXPECT_EQ(boxes.Records()[0].prompt.rfind("Hittar ej filen ", 0), 0u);
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(Gone(menu));

  // The command interpreter is modal; the menu closes once it is back.
  w = Open();
  menu = w;
  // The driver must exist before the click, because the click does not return until the modal
  // window has been closed, and it is the driver that presses Cancel.
  test::ModalDriver<CmdCmd> driver([](CmdCmd* cmd) { cmd->Cancel->click(); });
  w->Meny[9]->click();
  EXPECT_TRUE(driver.Acted());
  EXPECT_FALSE(driver.TimedOut());
  EXPECT_TRUE(Gone(menu));

  // So is the moisture window of "Latent kylbehov".
  w = Open();
  menu = w;
  test::ModalDriver<HumInAir> humid([](HumInAir* h) { h->Cancel->click(); });
  w->Meny[33]->click();
  EXPECT_TRUE(humid.Acted());
  EXPECT_FALSE(humid.TimedOut());
  EXPECT_TRUE(Gone(menu));

  // A stored caption no entry has.
  boxes.Clear();
  w = Open();
  menu = w;
  // Form_Load takes the button's current text as the stored caption, so changing the text and
  // loading again plants a key that matches no entry. Entry 7 closes silently under its own
  // caption, so the message below shows that the caption decides what runs, not the index.
  w->Meny[7]->setText(QStringLiteral("Okänd"));
  w->Form_Load();
  EXPECT_EQ(w->StoredCaption(7), "Okänd");
  w->Meny[7]->click();
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, "Can't find Okänd");
  EXPECT_TRUE(Gone(menu));
}

TEST_F(GuiTestFunctionForm, MakeAConvertsTheFixedFilesAndReportsAMissingOne) {
  const fs::path list = WindowsFixedPath("C:\\new 2.txt");
  const fs::path table = WindowsFixedPath("C:\\new 1.txt");
  const fs::path output = WindowsFixedPath("C:\\new 3.txt");
  // Files left by an earlier run would hide the missing-file case, and an old output would spoil
  // the check that none is written.
  fs::remove(list);
  fs::remove(table);
  fs::remove(output);
  TestFunctionForm* w = Open();
  ASSERT_NE(w, nullptr);
  w->makea->click();
  ASSERT_EQ(boxes.Records().size(), 1u);
  // Both input files are missing, yet the single message names the list, so the list is the one
  // reported first.
  EXPECT_EQ(boxes.Records()[0].prompt, Text(9201).toStdString() + list.string());
  EXPECT_FALSE(fs::exists(output));
  EXPECT_EQ(TestFunctionForm::Loaded(), w);

  // The bytes E4 and F6 are ä and ö in the single-byte Western encoding, and the output must hold
  // the same bytes, not UTF-8. The letter after each escape is not a hexadecimal digit; one that
  // was would be absorbed into the escape.
  test::WriteFileMakingFolders(list, "1,\"Ale\",a,b,\"V\xE4stra G\xF6talands l\xE4n\"\r\n2,\"Ale\"\r\n");
  test::WriteFileMakingFolders(table, "Ale\t12,5\r\n");
  boxes.Clear();
  w->makea->click();
  EXPECT_TRUE(boxes.Records().empty());
  // The first line gains the table's value for Ale as a last field, with 12,5 written as 12.5. The
  // second line, which has only two fields, does not reach the output.
  EXPECT_EQ(test::ReadFile(output), "1,\"Ale\",a,b,\"V\xE4stra G\xF6talands l\xE4n\",12.5\r\n");
  EXPECT_EQ(TestFunctionForm::Loaded(), w);
  fs::remove(list);
  fs::remove(table);
  fs::remove(output);
}

TEST_F(GuiTestFunctionForm, TheMaterialTableEntryPrintsTheLibraryOnAPreparedPage) {
  TestFunctionForm* w = Open();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->Meny[57]->isEnabled());
  auto owned = std::make_unique<RecordingPrinter>();
  // Ownership moves to the printer setting on the next line, so this plain pointer is kept for
  // reading the recording. It is used only until the printer is replaced at the end of the test.
  RecordingPrinter* printer = owned.get();
  SetCurrentPrinter(std::move(owned));
  QPointer<TestFunctionForm> menu(w);
  w->Meny[57]->click();
  EXPECT_TRUE(Gone(menu));
  ASSERT_EQ(printer->Documents().size(), 1u);
  ASSERT_EQ(printer->Documents()[0].pages.size(), 1u);
  const CanvasPage& page = printer->Documents()[0].pages[0];
  // Page units per centimetre: 1440 to the inch, so about 566.9.
  constexpr double cm = 1440 / 2.54;
  // Returns the first text operation that matches exactly and lies strictly below minY; the
  // default of -1 takes in the whole page. The return type is spelled out because the two return
  // statements would otherwise deduce different types. The results point into the recorded page.
  const auto find = [&page](const std::string& text, double minY = -1) -> const TextOp* {
    for (const CanvasOp& op : page.ops)
      if (const auto* t = std::get_if<TextOp>(&op); t != nullptr && t->text == text && t->at.y > minY) return t;
    return nullptr;
  };
  int titles = 0;
  for (const CanvasOp& op : page.ops)
    if (const auto* t = std::get_if<TextOp>(&op)) titles += t->text == "Materialtabell";
  EXPECT_EQ(titles, 1);
  // The heads at 4 cm: name at 2 cm, kind at 7, conductivity at 10, thickness at 13. Material i's
  // line at 5 + 0.35 i cm, its name under the name head. The prepared page fits the designed page
  // to the paper, so distances hold within 0.5 %.
  const TextOp* name = find(Text(683).toStdString());
  const TextOp* kind = find(Text(684).toStdString());
  const TextOp* thickness = find(Text(686).toStdString());
  ASSERT_TRUE(name != nullptr && kind != nullptr && thickness != nullptr);
  // The kind head at 7 cm less the name head at 2 cm gives 5 cm, with 0.025 cm allowed. The
  // thickness head likewise gives 13 - 2 = 11 cm, with 0.055 cm allowed.
  EXPECT_NEAR((kind->at.x - name->at.x) / cm, 5, 5 * 0.005);
  EXPECT_NEAR((thickness->at.x - name->at.x) / cm, 11, 11 * 0.005);
  EXPECT_DOUBLE_EQ(kind->at.y, name->at.y);
  const MaterialLibrary& library = Material();
  ASSERT_GE(library.NrOfMaterial, 3);
  for (const int i : {1, 2, 3}) {
    ASSERT_NE(library.Entry(i), nullptr) << i;
    // The line at 5 + 0.35 i less the heads at 4 gives 1.35, 1.70 and 2.05 cm for the three
    // materials.
    const double expected = 1 + 0.35 * i;  // below the heads
    // The search starts 0.1 cm above the expected line. For material 2 that is 1.60 cm below the
    // heads, past material 1 at 1.35, so an equal name higher up is not taken by mistake.
    const TextOp* line = find(library.Entry(i)->Name, name->at.y + (expected - 0.1) * cm);
    ASSERT_NE(line, nullptr) << library.Entry(i)->Name;
    EXPECT_NEAR(line->at.x, name->at.x, 1e-6) << i;
    EXPECT_NEAR((line->at.y - name->at.y) / cm, expected, expected * 0.005) << i;
  }
  // A cancelled printer dialog prints nothing.
  ScriptedDialogs dialogs;
  // The scripted dialogs live on this test's stack, so the previous ones are put back before the
  // test ends.
  CommonDialogs* previous = setCommonDialogs(&dialogs);
  popt().SelectedPrinter = 1;
  // The answer has to be queued before the click that brings up the dialog.
  dialogs.QueueCancel(ScriptedDialogs::Kind::Print);
  Open()->Meny[57]->click();
  popt().SelectedPrinter = 0;
  setCommonDialogs(previous);
  // One record shows that the dialog was really asked; the document count still at 1 is the print
  // from before.
  EXPECT_EQ(dialogs.Records().size(), 1u);
  EXPECT_EQ(printer->Documents().size(), 1u);
  SetCurrentPrinter(nullptr);
  EXPECT_EQ(boxes.MsgBoxCount(), 0u);
}

TEST_F(GuiTestFunctionForm, English) {
  // Must come before Open, since the menu takes its texts when it loads. SetUp loads Swedish again
  // for the next test.
  LoadLanguage("english");
  TestFunctionForm* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->Meny[1]->text(), "Find project");
  EXPECT_EQ(w->Meny[47]->toolTip(), "Not available yet");
  EXPECT_EQ(w->StoredCaption(1), "33");
  EXPECT_EQ(w->windowTitle(), "Test of new menus");
  EXPECT_EQ(w->Meny[38]->text(), "Climate control version 2017");
  // The key keeps its Swedish spelling in English, so an entry is found by the same caption
  // whatever the language.
  EXPECT_EQ(w->StoredCaption(38), "Klimatcvontrplversion 2017");
  EXPECT_EQ(w->makea->text(), "Convert lists");
  ASSERT_TRUE(SaveShot(w->grab(), Shots().filePath("TestFunctionForm_en.png")));
}

}  // namespace
}  // namespace qn7::gui
