// The export settings dialog from the main window's File menu: each state of the single quick
// entry and of the export submenu after the next activation, Avbryt, a typed list text, and the
// dialog in both languages; the variable list window from its menu entry.
#include "gui/export/export_settings_form.h"
#include "gui/shots.h"
#include "gui/export/variable_list_form.h"

#include <QAction>
#include <QApplication>
#include <QScrollBar>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/export_menu.h"
#include "app/main_window_rules.h"
#include "app/menu_commands.h"
#include "common/app_state.h"
#include "gui/app/grunden.h"
#include "gui/modal_driver.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/window_registry.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "settings/adress.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "settings/settings_state.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {

// Drives a real main window through its menu. Each test changes the export settings by way of the
// dialog, or sets the record directly, then calls MDIForm_Activate and reads the menu through
// QtFormAccess, so both the stored record and what the user sees are checked.
class GuiExportSettings : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // A copy of the hooks, since the next line changes the shared object; TearDown puts the copy
    // back so later tests meet the hooks they expect.
    previousHooks = mainWindowHooks();
    mainWindowHooks().SetExportMenu = [](FormAccess& main) { SetExportMenu(main); };
    RegisterExportSettingsMenuCommands();
    // The language is loaded before the window is built, because the captions expected below are
    // Swedish. A failed assertion in this helper leaves only the helper, but gtest then skips the
    // test body.
    LoadLanguage("svenska");
    window = std::make_unique<Grunden>();
    window->MDIForm_Activate();
  }
  void TearDown() override {
    // The window goes first, while the commands and hooks it was built with are still in place.
    window.reset();
    for (const char* name : {"MNUExportSetting", "MNUExportSetting_M", "MNUFileExport_M"})
      RegisterMenuCommand(name, nullptr);
    mainWindowHooks() = previousHooks;
    StateTest::TearDown();
  }
  static void LoadLanguage(const char* name) {
    popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
    popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
    std::string file = std::string(name) + ".cod";
    // SetLanguage must answer 2 here; any other result counts as a language that was not loaded.
    ASSERT_EQ(popt().Language().SetLanguage(file), 2);
  }
  // Writes a picture of the widget into a screenshots folder beside the test program. A failed
  // save is reported, but the test goes on.
  static void Save(QWidget* shown, const QString& name) {
    const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
    QDir().mkpath(shots.path());
    EXPECT_TRUE(SaveShot(shown->grab(), shots.filePath(name + ".png"))) << name.toStdString();
  }
  // Null when the window has no control of that name or when the control is not an action, so
  // callers check before use.
  QAction* Item(const char* name) const { return qobject_cast<QAction*>(QtFormAccess(window.get()).FindControl(name)); }
  bool Shown(const char* name) const { return QtFormAccess(window.get()).Visible(name); }
  // A checked entry reads as -1, the number Basic uses for True, and not as 1.
  bool Checked(const char* name) const { return QtFormAccess(window.get()).Value(name) == -1; }
  std::string Caption(const char* name) const { return QtFormAccess(window.get()).Caption(name); }
  // Chooses the settings entry the menu shows, as the user does, and acts on the dialog.
  bool Choose(const std::function<void(ExportSettingsForm*)>& act) {
    // The driver has to exist before the entry is triggered: the dialog is modal, so trigger()
    // does not return until the dialog closes. The act runs in the meantime and must close the
    // dialog itself with Ok or Cancel.
    test::ModalDriver<ExportSettingsForm> driver(act);
    // The two settings entries stand in for each other: one belongs to the submenu, the other
    // accompanies the single quick entry. Which one is used depends on the last activation; after
    // choice 2 the submenu is hidden and MNUExportSetting_M is taken.
    QAction* entry = Item(Shown("MNUFileExport") ? "MNUExportSetting" : "MNUExportSetting_M");
    EXPECT_NE(entry, nullptr);
    if (entry == nullptr) return false;
    EXPECT_TRUE(entry->isEnabled());
    entry->trigger();
    EXPECT_FALSE(driver.TimedOut());
    // False when the act never ran. Callers assert on it, since the expectations inside an act
    // that never ran would otherwise pass unnoticed.
    return driver.Acted();
  }

  ScriptedMessageBoxes boxes;
  MainWindowHooks previousHooks;
  std::unique_ptr<Grunden> window;
};

TEST_F(GuiExportSettings, TheFileMenuFollowsEachStateAtTheNextActivation) {
  struct Case {
    int choice;                  // the list item chosen
    std::array<bool, 6> boxes;   // ShowIndata, FastIndata, ShowCurves, FastCurves, ShowResult, FastResult
    const char* singleCaption;   // the single entry's caption at once after Ok (for 1..3)
  };
  // Walked in order, each time from the settings entry the previous state shows.
  const Case cases[] = {
      {2, {true, false, true, false, true, false}, "Exportera kurvor"},
      {0, {true, false, false, false, true, true}, nullptr},
      {1, {true, true, true, true, true, false}, "Exportera indata"},
      {3, {false, false, true, false, false, false}, "Exportera resultat"},
      {0, {false, true, true, true, false, false}, nullptr},
  };
  // Taken before the first change, as the value this entry must still have whenever the submenu is
  // shown.
  const bool resultToFile = Shown("MNUFileExportResultat");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    ASSERT_TRUE(Choose([&](ExportSettingsForm* d) {
      d->OneExport_Combo->setCurrentIndex(c.choice);
      // The order must match Case::boxes and the stored array below: even positions are the Show
      // boxes, odd ones the Fast boxes. This local array hides the fixture's message boxes inside
      // the act.
      QCheckBox* const boxes[] = {d->ShowIndata, d->FastIndata, d->ShowCurves, d->FastCurves, d->ShowResult, d->FastResult};
      for (int i = 0; i < 6; ++i) boxes[i]->setChecked(c.boxes[static_cast<std::size_t>(i)]);
      d->ok->click();
    }));
    // Read before the window is activated again, so this proves that Ok itself stores the choice
    // and the six flags, as 1 or 0.
    const ExportSettings& e = appState().exportSettings;
    EXPECT_EQ(e.OneExport, c.choice);
    const std::array<int, 6> stored = {e.ShowIndata, e.FastIndata, e.ShowCurves, e.FastCurves, e.ShowResult, e.FastResult};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(stored[i], c.boxes[i] ? 1 : 0) << i;
    // A single choice renames the quick entry as soon as Ok is clicked. Choice 0 has no such
    // caption, so nothing is checked until the activation.
    if (c.singleCaption != nullptr) {
      EXPECT_EQ(Caption("MNUFileExport_M"), c.singleCaption);
    }
    window->MDIForm_Activate();
    const bool single = c.choice != 0;
    EXPECT_EQ(Shown("MNUFileExport"), !single);
    EXPECT_EQ(Shown("MNUFileExport_M"), single);
    EXPECT_EQ(Shown("MNUExportSetting_M"), single);
    // With a single entry the submenu is hidden, so the checks of its items below apply to choice
    // 0 only.
    if (single) {
      EXPECT_EQ(Caption("MNUFileExport_M"), c.singleCaption);
      continue;
    }
    EXPECT_EQ(Caption("MNUFileExport"), "Exportera");
    // Show decides whether an item is visible and Fast whether it is checked, independently of
    // each other. In the last case Indata has Show off and Fast on, so the item must be hidden and
    // still checked.
    EXPECT_EQ(Shown("MNUFileExportIndata"), c.boxes[0]);
    EXPECT_EQ(Checked("MNUFileExportIndata"), c.boxes[1]);
    EXPECT_EQ(Shown("MNUFileExportKurvs"), c.boxes[2]);
    EXPECT_EQ(Checked("MNUFileExportKurvs"), c.boxes[3]);
    EXPECT_EQ(Shown("MNUExportExcel"), c.boxes[4]);
    EXPECT_EQ(Checked("MNUExportExcel"), c.boxes[5]);
    // Entries the settings do not name keep their state.
    EXPECT_EQ(Shown("MNUFileExportResultat"), resultToFile);
    EXPECT_TRUE(Shown("MNUExportSetting"));
  }
  EXPECT_TRUE(boxes.Prompts().empty());
}

TEST_F(GuiExportSettings, AvbrytAndATypedListTextStoreNothing) {
  // Starts from a record that differs from what the acts below enter: OneExport 3 against item 0,
  // and ShowIndata 0 against a ticked box. A wrongly stored value would therefore show.
  appState().exportSettings = ExportSettings{3, 0, 1, 0, 1, 1, 0};
  window->MDIForm_Activate();
  const ExportSettings before = appState().exportSettings;
  // The dialog shows the record.
  ASSERT_TRUE(Choose([&](ExportSettingsForm* d) {
    EXPECT_EQ(d->OneExport_Combo->currentIndex(), 3);
    EXPECT_EQ(d->OneExport_Combo->currentText().toStdString(), "Resultat");
    EXPECT_EQ(d->OneExport_Combo->count(), 4);
    EXPECT_FALSE(d->ShowIndata->isChecked());
    EXPECT_TRUE(d->FastCurves->isChecked());
    d->OneExport_Combo->setCurrentIndex(0);
    d->ShowIndata->setChecked(true);
    d->Cancel->click();
  }));
  EXPECT_EQ(appState().exportSettings.OneExport, before.OneExport);
  EXPECT_EQ(appState().exportSettings.ShowIndata, before.ShowIndata);
  // A text typed over the list is no choice: refused with a message, the dialog stays open.
  bool stillOpen = false;
  ASSERT_TRUE(Choose([&](ExportSettingsForm* d) {
    d->OneExport_Combo->setCurrentIndex(0);
    // Typing in the edit field leaves the combo's current index at 0, a valid choice, so only the
    // text reveals that no item was picked. The text also begins with a real item, Kurvor, which
    // must not be enough.
    d->OneExport_Combo->lineEdit()->setText("Kurvor och mer");
    d->ShowIndata->setChecked(true);
    d->ok->click();
    // Read straight after Ok, while the dialog is still up; the Cancel that follows is what lets
    // Choose return.
    stillOpen = d->isVisible();
    d->Cancel->click();
  }));
  EXPECT_TRUE(stillOpen);
  ASSERT_EQ(boxes.Prompts().size(), 1u);
  EXPECT_EQ(boxes.Prompts()[0], "Välj en av exporterna i listan; en inskriven text är inget val.");
  EXPECT_EQ(appState().exportSettings.OneExport, 3);
  EXPECT_EQ(appState().exportSettings.ShowIndata, 0);
}

TEST_F(GuiExportSettings, TheDialogInBothLanguages) {
  struct Case {
    const char* language;
    const char* title;
    std::array<const char*, 4> items;
    const char* curvesFrame;
    const char* showResult;
    const char* fast;
    const char* cancel;
  };
  const Case cases[] = {
      {"svenska", "Inställningar för export av data", {"Val av typ", "Indata", "Kurvor", "Resultat"}, "Kurvor",
       "Visa Resultat", "Snabbläge", "Avbryt"},
      {"english", "Data export settings", {"Choose type", "Input data", "Curves", "Results"}, "Curves", "Show results",
       "Quick mode", "Cancel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    // The main window stays the same throughout; the dialog opened afterwards must come up in the
    // new language.
    LoadLanguage(c.language);
    ASSERT_TRUE(Choose([&](ExportSettingsForm* d) {
      EXPECT_EQ(d->windowTitle().toStdString(), c.title);
      for (int i = 0; i < 4; ++i) EXPECT_EQ(d->OneExport_Combo->itemText(i).toStdString(), c.items[static_cast<std::size_t>(i)]);
      EXPECT_EQ(d->CurvesFrame->title().toStdString(), c.curvesFrame);
      EXPECT_EQ(d->ShowResult->text().toStdString(), c.showResult);
      EXPECT_EQ(d->FastIndata->text().toStdString(), c.fast);
      EXPECT_EQ(d->Cancel->text().toStdString(), c.cancel);
      Save(d, QString("ExportSettingsForm_%1").arg(c.language));
      d->OneExport_Combo->setCurrentIndex(2);
      d->ok->click();
    }));
    // Ok with item 2 must name the quick entry in the new language too. The std::string makes this
    // a comparison of texts and not of pointers.
    EXPECT_EQ(Caption("MNUFileExport_M"), c.language == std::string("english") ? "Export curves" : "Exportera kurvor");
    // Clears the choice Ok has just stored, so that the next language starts from the default
    // record and a menu that matches it.
    appState().exportSettings = ExportSettings{};
    window->MDIForm_Activate();
  }
}

}  // namespace
}  // namespace qn7::gui

namespace qn7::gui {
namespace {

// The variable list window from the Building menu's entry, in both languages.
class GuiVariableList : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    RegisterVariableListMenuCommand();
  }
  void TearDown() override {
    // A test that stops at a failed assertion leaves its window open; it is deleted here so that
    // the next test does not find it in the registry.
    if (QWidget* open = WindowRegistry::Instance().Find("Export")) delete open;
    RegisterMenuCommand("MNU_exportfil", nullptr);
    StateTest::TearDown();
  }
  ScriptedMessageBoxes boxes;
};

TEST_F(GuiVariableList, TheEntryOpensTheGridAndTillFilWritesTheFileWhereTheUserChoseAndSaysWhere) {
  struct Case {
    const char* language;
    const char* title;
    const char* file;
    const char* copy;
  };
  const Case cases[] = {{"svenska", "Export fil", "&Till fil", "&Kopiera"}, {"english", "Export file", "To &file", "&Copy"}};
  runTables().ClassCurveCaptions.at(1) = "Ute dag";
  // The figure has an exact binary form, so the grid can be expected to show precisely -14.25.
  // Class -30 is shown as -15, which makes one class half a unit.
  runTables().ClassCurveTable.at(-30, 1) = -14.25f;
  balanceTables().Kv_LowestUsedClass.at(0) = -30;
  balanceTables().Kv_HighestUsedClass.at(0) = 30;
  // The run's temporary folder, removed at the program's end, and the user's own folder.
  test::ScratchFolder temp;
  // Kept apart from the temporary folder so that the test can tell which of the two a file was
  // written to.
  test::ScratchFolder folder;
  settingsStartupState().Ps_TempFolder = temp.path().string();
  ScriptedDialogs dialogs;
  ScopedCommonDialogs dialogScope(dialogs);
  for (const Case& c : cases) {
    popt().Adress().Project().Dir = folder.path().string();
    SCOPED_TRACE(c.language);
    popt().Language().Detached.LanguageDir = std::string(QN7_DATA_DIR) + "/Language";
    popt().Adress().Language().Dir = popt().Language().Detached.LanguageDir;
    std::string cod = std::string(c.language) + ".cod";
    ASSERT_EQ(popt().Language().SetLanguage(cod), 2);
    ASSERT_TRUE(RunMenuCommand("MNU_exportfil"));
    // Null if no window is registered under the name or if it is of another type; the assertion
    // below stops the test before it is used.
    auto* window = qobject_cast<Export*>(WindowRegistry::Instance().Find("Export"));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle().toStdString(), c.title);
    EXPECT_EQ(window->File->text().toStdString(), c.file);
    EXPECT_EQ(window->COPY->text().toStdString(), c.copy);
    // The load moved the class bar to the lowest class in use, which filled the grid.
    EXPECT_EQ(window->VS->value(), -30);
    EXPECT_EQ(window->l2[0]->text().toStdString(), "Ute dag");
    EXPECT_EQ(window->l1[1]->text().toStdString(), "-15");
    EXPECT_EQ(window->l2[1]->text().toStdString(), "-14.25");
    const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
    QDir().mkpath(shots.path());
    EXPECT_TRUE(SaveShot(window->grab(), shots.filePath(QString("Export_%1.png").arg(c.language))));
    window->COPY->click();  // no action of its own
    EXPECT_FALSE(std::filesystem::exists(folder / "QN7_VAR.TXT"));
    // "Till fil" asks where, proposing the list's name in the folder of the project files; a
    // cancelled dialog writes nothing and says nothing.
    dialogs.Clear();
    dialogs.QueueCancel(ScriptedDialogs::Kind::Save);
    window->File->click();
    ASSERT_EQ(dialogs.Records().size(), 1u);
    // Refers into the dialogs' own records, so it is read before the second click asks for another
    // file.
    const FileDialogRequest& asked = dialogs.Records()[0].file;
    EXPECT_EQ(asked.title, popt().Language().Strings(9431));
    EXPECT_EQ(asked.fileName, std::filesystem::path("QN7_VAR.TXT"));
    EXPECT_EQ(asked.initialFolder, folder.path());
    // Holds in the second round only because the first one removes its file at the end.
    EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
    EXPECT_TRUE(boxes.Prompts().empty());
    const std::filesystem::path chosen = folder / (std::string("lista_") + c.language + ".txt");
    dialogs.QueueSave(chosen);
    window->File->click();
    std::ifstream in(chosen, std::ios::binary);
    std::string first;
    std::getline(in, first);
    // The second read replaces the heading line with the first line of figures.
    std::getline(in, first);  // class -30, the lowest in use: its figures, not a line of zeros
    // rfind with position 0 tests only the start of the line. The line must begin with the class
    // value -15, and the next check rejects a 0 as the first figure after it.
    EXPECT_EQ(first.rfind("-15 \t", 0), 0u) << first;
    EXPECT_EQ(first.rfind("-15 \t 0 \t", 0), std::string::npos) << first;
    // The user is told where the file went; nothing went into the temporary folder.
    ASSERT_EQ(boxes.Prompts().size(), 1u);
    EXPECT_EQ(boxes.Prompts()[0], popt().Language().Strings(9432) + "\n" + chosen.string());
    EXPECT_TRUE(std::filesystem::is_empty(temp.path()));
    // The prompts and the file are cleared for the next language, which again expects an empty
    // folder and exactly one message.
    boxes.Clear();
    std::filesystem::remove(chosen);
    window->ok->click();
    // No event loop runs here, so a deferred deletion has to be carried out by hand. The window
    // must be gone before the next round, which needs one opened in the other language.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(WindowRegistry::Instance().Find("Export"), nullptr);
  }
}

}  // namespace
}  // namespace qn7::gui
