// A window opened from the main menus and left with its OK, its Cancel or closed without a thing typed
// changes nothing: on each type building the project file written after it is byte for byte the
// one written before, and nothing asks to be saved.
#include <QAbstractButton>
#include <QCheckBox>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "app/menu_commands.h"
#include "app/project_activation.h"
#include "calc/run_backup.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "dialogs/building/construction_summary_inputs.h"
#include "gui/app/app_main.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/common/benamningar_form.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/dialogs/building/bygg_kon.h"
#include "gui/dialogs/loads/schedules/power_sche.h"
#include "gui/dialogs/loads/user.h"
#include "gui/dialogs/supply/energi_tillforsel.h"
#include "gui/economy/ekonomi.h"
#include "gui/platform/screen_fit.h"
#include "gui/economy/study_units.h"
#include "gui/envelope_window_fixture.h"
#include "gui/modal_driver.h"
#include "gui/opened_windows.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/regulation/bbr_text12.h"
#include "gui/results/res.h"
#include "gui/results/result_window_ref.h"
#include "model/regulation/bbr_class.h"
#include "model/economy/total_analys_class.h"
#include "model/envelope/construction_work_set.h"
#include "model/run/run_tables.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "runtime/date.h"
#include "runtime/memory_file.h"
#include "settings/custom_names.h"
#include "settings/language_texts.h"
#include "settings/main_menu_tree.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"
#include "storage/project_file_writer.h"
#include "support/file_bytes.h"
#include "support/scratch_folder.h"
#include "support/shipped_program_folder.h"

namespace qn7::gui {
namespace unchanged_close_test {

namespace fs = std::filesystem;

// The project as Save writes it to `file`, kept in memory: the same fields through the same
// writer, without the disk write, rename and read back of each of the some 400 comparisons.
std::string ProjectBytes(const fs::path& file) {
  const MemoryFileBytes bytes = WrittenInMemory([&](int fn) { WriteProjectFields(fn, file.string()); });
  return std::string(reinterpret_cast<const char*>(bytes.data.get()), bytes.size);
}

// The window's push button captioned or named as one of `names` (the caption without its '&').
QAbstractButton* ButtonOf(QWidget* window, std::initializer_list<const char*> names) {
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
    if (!b->isVisibleTo(window) || !b->isEnabled() || qobject_cast<QPushButton*>(b) == nullptr) continue;
    const QString text = b->text().remove(QLatin1Char('&')).trimmed();
    const QString name = b->objectName().toLower();
    for (const char* n : names)
      if (text.compare(QString::fromUtf8(n), Qt::CaseInsensitive) == 0 || name == QString::fromUtf8(n).toLower())
        return b;
  }
  return nullptr;
}

// The button a user leaves the window by without storing anything new: its OK where it has one.
QAbstractButton* OkOf(QWidget* window) { return ButtonOf(window, {"ok", "ok_knapp", "cmdok"}); }

QAbstractButton* CancelOf(QWidget* window) {
  return ButtonOf(window, {"Avbryt", "Cancel", "cmdCancel", "Cancel_Knapp"});
}

// The windows whose buttons named OK are choices that store ("Använd dessa månadsdrifttider",
// "Använd EJ månadsdrifttider", "Lås till ovanstående värden"): a user who wants nothing changed
// closes them without choosing. The older editions' sheet on a project of a later regulation
// gives the project its own settings back when it goes: its OK stores nothing for it.
bool OkIsAChoice(const QWidget* window) {
  return window->objectName() == QLatin1String("MonthCutOffs") || window->objectName() == QLatin1String("DimEffekt");
}

enum class Way { Ok, Cancel, Close };

const char* NameOf(Way way) {
  return way == Way::Ok ? " left by its OK" : way == Way::Cancel ? " left by its Cancel" : " closed";
}

// Leaves the window by its OK or its Cancel, or closes it when it has none, its OK is a choice or
// the user closes it.
void Leave(QWidget* window, Way way) {
  QAbstractButton* button = nullptr;
  if (way == Way::Ok && !OkIsAChoice(window)) button = OkOf(window);
  if (way == Way::Cancel) button = CancelOf(window);
  if (button != nullptr) {
    button->click();
  } else {
    window->close();
  }
}

// A user who leaves a window without a change answers its questions with No or Cancel: No where
// the question offers it ("Vill du spara värden?" as a window is closed: leave it unstored).
class CautiousBoxes : public ScriptedMessageBoxProvider {
 public:
  int ShowMsgBox(const MsgBoxRequest& request) override {
    const int buttons = request.buttons & 7;
    if (PendingAnswers() == 0) {
      if (buttons == vbYesNo || buttons == vbYesNoCancel) QueueAnswer(vbNo);
      if (buttons == vbOKCancel || buttons == vbRetryCancel) QueueAnswer(vbCancel);
    }
    return ScriptedMessageBoxProvider::ShowMsgBox(request);
  }
};

class GuiUnchangedClose : public test::EnvelopeWindowTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    EnvelopeWindowTest::SetUp();
    for (QWidget* w : QApplication::topLevelWidgets()) before_.insert(w);
    savedLinks_ = buildingWindowLinks();
    test::StartProgramInShippedFolder(folder_.path());
    ASSERT_TRUE(test::OpenShippedTypeBuilding(folder_.path(), GetParam()));
    appState().Ps_AktuelProjectFile = (folder_.path() / GetParam()).string();
    mainWindowServices().DoEvents = [] { PumpEvents(); };
    // As the program's start registers its commands.
    RegisterProgramMenuCommands();
    for (int run = 0; run < 2; ++run) D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
    // The result window, open after a run, calculates the project's regulation check on it; the
    // requirement sheet's figures then stand as they were.
    RegulationCheck().Calc();
    MarkProjectUnchanged();
  }
  void TearDown() override {
    test::DeleteWindowsOpenedSince([this](QWidget* w) { return before_.contains(w); });
    for (const MainMenuItem& item : MainMenuTree()) RegisterMenuCommand(MenuCommandName(item), nullptr);
    buildingWindowLinks() = savedLinks_;
    EnvelopeWindowTest::TearDown();
  }

  // Opens the menu's item, leaves every window it opened (a modal one while it waits) by its OK,
  // closes what that OK opened in turn, and answers whether a window came.
  bool OpenAndLeave(const char* item, Way way) {
    QSet<QWidget*> before;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) before.insert(w);
    bool opened = false;
    test::ModalDriver<QWidget> modal([&](QWidget* w) {
      opened = true;
      if (inspect_) inspect_(w);
      Leave(w, way);
    });
    EXPECT_TRUE(RunMenuCommand(item));
    QApplication::processEvents();
    for (int round = 0; round < 3; ++round) {
      std::vector<QPointer<QWidget>> shown;
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !before.contains(w) && !test::OwnedPopup(w)) shown.emplace_back(w);
      if (shown.empty()) break;
      opened = true;
      for (const QPointer<QWidget>& w : shown) {
        if (!w || !w->isVisible()) continue;
        if (round == 0) {
          if (inspect_) inspect_(w);
          Leave(w, way);
        } else {
          w->close();
        }
      }
      QApplication::processEvents();
    }
    EXPECT_FALSE(modal.TimedOut());
    return opened;
  }

  test::ScratchFolder folder_;
  CautiousBoxes boxes;
  ScopedMessageBoxProvider boxesInstalled_{boxes};
  ScopedLocaleSigns signs_{defaultLocaleSigns()};
  BuildingWindowLinks savedLinks_;
  QSet<QWidget*> before_;  // the windows other tests left, which are not this test's to delete
  std::function<void(QWidget*)> inspect_;  // looks at each window opened before it is left
};

// The windows of the main menus.
constexpr const char* kMainMenuWindows[] = {
    // The building.
    "MNU_buildingadministation", "MNU_tyngd", "MNUBuilding_kon", "MNUBuilding_user", "MNUVkv", "MNU_EnergyLossis",
    "MNU_INdoortemp_2", "MNU_Extrael", "MNUMonthLimit", "MNU_DimEff",
    // The heat supply: the user's window and the developers' newer one.
    "mnu_DistrubHeatgeneration", "MNU_HeatGeneration_old", "MNU_HeatGeneration",
    // The calculations of parts.
    "MNUEdit_Ucalc", "MNUEdit_UcalcBase", "MNUUM", "REturnAir", "MNUTypeIndata", "MNUEdit_percalc", "MNUprov",
    "MNU_CalcWind", "MNUWindPressur",
    // The site.
    "mnusveby16", "MNULoc_selinfo", "mnu_dvut", "MNUKlimatOwn", "MNULatentCool", "mnuHumValues",
    // Economy, the project's identity and the settings.
    "MNUCosts", "MNUFile_id0", "MNUFile_ide", "MNUNotes", "MNUOptionB", "MNUExportSetting", "MNUScreenOptions",
    "MNUbename",
    // Results.
    "MNUEnergyDistribution", "MNUHelp_ShowExtremTemp", "MNUSpecEnergy", "MNUMaxHeatPower", "MNU_DurationOfPower",
    "MNU_HeatProdDistrubition", "MNUHeatProduceGraf", "MNUData_sun", "mnuMonthValues", "MNU_FlowSun",
    "MNU_IndoorTempAverageShow", "MNU_INdoortemp", "MNU_FlowProfil", "MNUAverageflow", "mnutemsurf", "MNUEnergyBalance",
    "MNUData_dim", "MNUParamStudyBuilding", "MNUParamStudyUnits", "MNU_OldSpecEn",
    // The windows a new user's walk met besides: hot water, the drawn building's parts, the
    // calculators, the measures and their economy, the schedules, the climate system's state and
    // the printout's choices.
    "MNUQtvv", "MNU_Construc_Fasad", "MNU_Construc_Fasaddelar", "MNU_Construc_FasaddelarMaterial", "MNUEdit_wincalc",
    "MNUEdit_ucalc", "MNUMMcalc", "MNU_Total", "MNUEdit_UcalcWall", "MnuSchema", "MNUEkonomiF",
    "mnuShowSystem", "MNUPrint"};

TEST_P(GuiUnchangedClose, EveryWindowLeftWithoutTypingLeavesTheProjectAsItWas) {
  const fs::path file = folder_.path() / "snapshot.qn7";
  // In English too: a window that compares what it shows with the English texts must not take
  // the project's Swedish words for something typed.
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    MarkProjectUnchanged();
    // Each window starts from the project as the one before left it: what was written after
    // that one is what a write before this one gives, as nothing comes between.
    std::string before = ProjectBytes(file);
    for (const Way way : {Way::Ok, Way::Cancel, Way::Close}) {
      for (const char* item : kMainMenuWindows) {
        SCOPED_TRACE(std::string(item) + NameOf(way) + ", " + language);
        ASSERT_FALSE(before.empty());
        boxes.Clear();
        const bool opened = OpenAndLeave(item, way);
        EXPECT_TRUE(opened) << "no window";
        // No window refuses what it showed itself.
        for (const std::string& prompt : boxes.Prompts())
          EXPECT_EQ(prompt.find(popt().Language().Strings(9377)), std::string::npos) << prompt;
        EXPECT_FALSE(ProjectHasUnsavedChanges());
        std::string after = ProjectBytes(file);
        EXPECT_TRUE(after == before) << "the project changed";
        MarkProjectUnchanged();
        before = std::move(after);
      }
    }
  }
}

// Every window of the main menus opens within a 1,920 x 1,080 screen, its frame whole on it and its
// OK (where it has one) wholly in sight, in both languages.
TEST_P(GuiUnchangedClose, EveryWindowFitsAFullHdScreenWithItsOkInSight) {
  if (std::string(GetParam()) != "Kontor.QN7") GTEST_SKIP() << "the windows are the same on every type building";
  const QRect screen(0, 0, 1920, 1080);
  SetScreenAreaOverride(screen);
  std::vector<std::string> misfits;
  std::string item;
  int seen = 0;
  inspect_ = [&](QWidget* w) {
    ++seen;
    QApplication::processEvents();
    const QRect frame = w->frameGeometry();
    const std::string what = item + " " + w->objectName().toStdString() + " ";
    if (!screen.contains(frame))
      misfits.push_back(what + std::to_string(frame.x()) + "," + std::to_string(frame.y()) + " " + std::to_string(frame.width()) +
                        "x" + std::to_string(frame.height()));
    if (QAbstractButton* ok = OkOf(w)) {
      const QRect onScreen(ok->mapToGlobal(QPoint(0, 0)), ok->size());
      // Wholly inside each of its parents up to the window: no edge, no scrolled part hides it.
      bool inSight = screen.contains(onScreen);
      for (QWidget* at = ok; at != w && at->parentWidget() != nullptr; at = at->parentWidget())
        inSight = inSight && at->parentWidget()->rect().contains(QRect(ok->mapTo(at->parentWidget(), QPoint(0, 0)), ok->size()));
      if (!inSight) misfits.push_back(what + "OK out of sight");
    }
  };
  for (const char* language : {"svenska", "english"}) {
    LoadLanguage(language);
    for (const char* menuItem : kMainMenuWindows) {
      item = std::string(menuItem) + " (" + language + ")";
      SCOPED_TRACE(item);
      boxes.Clear();
      EXPECT_TRUE(OpenAndLeave(menuItem, Way::Close)) << "no window";
    }
  }
  inspect_ = nullptr;
  SetScreenAreaOverride(QRect(0, 0, 8000, 6000));
  EXPECT_EQ(misfits, std::vector<std::string>{});
  EXPECT_GE(seen, 2 * static_cast<int>(std::size(kMainMenuWindows)));
}

// A project keeps the life-cycle comment its defaults gave in the language of the program that
// made it (texts 723: "Kalkyl", "Calculation"). The window shows such a comment in the language
// shown and one the user typed as typed; its OK with nothing typed leaves the project as it was.
TEST_P(GuiUnchangedClose, TheLifeCycleCommentReadsInTheLanguageShownAndOkLeavesTheProjectAsItWas) {
  const fs::path file = folder_.path() / "snapshot.qn7";
  const struct {
    const char *language, *stored, *shown;
  } cases[] = {{"english", "Kalkyl", "Calculation"},
               {"svenska", "Kalkyl", "Kalkyl"},
               {"svenska", "Calculation", "Kalkyl"},
               {"english", "Egen kommentar", "Egen kommentar"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.stored);
    LoadLanguage(c.language);
    Bv().KalkylInst.Text = Bv().RefKalkyl.Text = c.stored;
    MarkProjectUnchanged();
    const std::string before = ProjectBytes(file);
    delete Ekonomi::Loaded();
    ASSERT_TRUE(RunMenuCommand("MNUEkonomiF"));
    QPointer<Ekonomi> w = Ekonomi::Loaded();
    ASSERT_FALSE(w.isNull());
    QApplication::processEvents();
    EXPECT_EQ(w->Komentarstext[0]->text().toStdString(), c.shown);
    EXPECT_EQ(w->Komentarstext[1]->text().toStdString(), c.shown);
    w->ok->click();
    QApplication::processEvents();
    EXPECT_FALSE(ProjectHasUnsavedChanges());
    EXPECT_TRUE(ProjectBytes(file) == before) << "the project changed";
    EXPECT_EQ(Bv().KalkylInst.Text, c.stored);
    EXPECT_EQ(Bv().RefKalkyl.Text, c.stored);
  }
}

// The schedule editor opened from the user window's first schedule and left by its Cancel or
// closed, and the user window after it the same way, changes nothing. (The type buildings' first
// load has no schedule of its own: the editor's OK accepts the one it proposes, a choice.)
TEST_P(GuiUnchangedClose, TheScheduleEditorLeftWithoutTypingLeavesTheProjectAsItWas) {
  const fs::path file = folder_.path() / "snapshot.qn7";
  for (const Way way : {Way::Cancel, Way::Close}) {
    SCOPED_TRACE(NameOf(way));
    const std::string before = ProjectBytes(file);
    boxes.Clear();
    ASSERT_TRUE(RunMenuCommand("MNUBuilding_user"));
    QApplication::processEvents();
    QPointer<User> user = User::Loaded();
    ASSERT_FALSE(user.isNull());
    QAbstractButton* edit = nullptr;
    for (QAbstractButton* b : user->findChildren<QAbstractButton*>(QStringLiteral("EditSh")))
      if (b->property("Index").toInt() == 0) edit = b;
    ASSERT_NE(edit, nullptr);
    QSet<QWidget*> open;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) open.insert(w);
    edit->click();
    QApplication::processEvents();
    QPointer<PowerSche> editor;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && !open.contains(w) && qobject_cast<PowerSche*>(w) != nullptr) editor = qobject_cast<PowerSche*>(w);
    ASSERT_FALSE(editor.isNull());
    Leave(editor, way);
    QApplication::processEvents();
    EXPECT_TRUE(editor.isNull() || !editor->isVisible());
    if (!user.isNull()) Leave(user, way);
    QApplication::processEvents();
    for (const std::string& prompt : boxes.Prompts())
      EXPECT_EQ(prompt.find(popt().Language().Strings(9377)), std::string::npos) << prompt;
    EXPECT_FALSE(ProjectHasUnsavedChanges());
    EXPECT_TRUE(ProjectBytes(file) == before) << "the project changed";
    MarkProjectUnchanged();
  }
}

// Both heat-supply windows store a real edit: a unit renamed and the rename stored at OK reaches
// the project file, and the project asks to be saved. The rename is all that changes: the unit's
// fuel record keeps a price of its own beside the price the run buys at, and a unit that is no
// collector keeps its collector's area and angles.
TEST_P(GuiUnchangedClose, TheHeatSupplyWindowsStoreARealEditAndMarkTheProject) {
  const fs::path file = folder_.path() / "snapshot.qn7";
  for (const char* item : {"MNU_HeatGeneration_old", "MNU_HeatGeneration"}) {
    SCOPED_TRACE(item);
    const std::string name = std::string("Egen enhet ") + item;
    // The file holds a text as two-byte codes, low byte first, ended by code 0.
    std::string stored;
    for (const char c : name) stored += {c, '\0'};
    stored += {'\0', '\0'};
    PrimärEnergiUnits& unit = MyPrimEnergy()->Unit(1);
    unit.Fuel.SetPrice(2.0f);
    unit.Price.SetValue(0, 3.0f);
    unit.SolarArea = 7.0f;
    unit.SolarDirection = 15;
    unit.SolarInClin = 45;
    ASSERT_NE(unit.TypeNr, 3);
    PrimärEnergiUnits expected(unit);
    expected.Name = name;
    // A stamp of its own second: the edit's stamp cannot fall on it.
    Pv().Pv_ChangeTime = 100.0;
    MarkProjectUnchanged();
    const std::string before = ProjectBytes(file);
    ASSERT_EQ(before.find(stored), std::string::npos);
    test::ModalDriver<EnergiTillforsel> driver([&](EnergiTillforsel* w) {
      QtFormAccess form(w);
      w->SetFocus("HeaterName", kNoIndex);
      form.SetText(ControlId("HeaterName"), name);
      QApplication::sendPostedEvents();
      boxes.QueueAnswer(vbYes);  // store the rename
      QAbstractButton* ok = OkOf(w);
      ASSERT_NE(ok, nullptr);
      ok->click();
    });
    ASSERT_TRUE(RunMenuCommand(item));
    QApplication::processEvents();
    EXPECT_TRUE(driver.Acted());
    EXPECT_FALSE(driver.TimedOut());
    EXPECT_TRUE(ProjectHasUnsavedChanges());
    const std::string after = ProjectBytes(file);
    EXPECT_NE(after.find(stored), std::string::npos) << "the new name is not in the project file";
    const PrimärEnergiUnits& renamed = MyPrimEnergy()->Unit(1);
    EXPECT_EQ(renamed.Name, name);
    EXPECT_EQ(renamed.Fuel.Price(), 2.0f);
    EXPECT_EQ(renamed.Price.Value(), 3.0f);
    EXPECT_EQ(renamed.SolarArea, 7.0f);
    EXPECT_EQ(renamed.SolarDirection, 15);
    EXPECT_EQ(renamed.SolarInClin, 45);
    EXPECT_TRUE(renamed.RecordBytes() == expected.RecordBytes()) << "more than the name changed";
  }
}

// The measures window stores what its OK is given: a choice of its options changed reaches the
// analysis in the project file, and the project asks to be saved.
TEST_P(GuiUnchangedClose, TheMeasuresWindowStoresAChangedOption) {
  const fs::path file = folder_.path() / "snapshot.qn7";
  const std::string before = ProjectBytes(file);
  const Integer heatLast = ProjectTotalAnalys().TaVärmeSist;
  ASSERT_TRUE(RunMenuCommand("MNU_Total"));
  QApplication::processEvents();
  QPointer<QWidget> window;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->findChild<QCheckBox*>(QStringLiteral("SplitHeat")) != nullptr) window = w;
  ASSERT_FALSE(window.isNull());
  auto* split = window->findChild<QCheckBox*>(QStringLiteral("SplitHeat"));
  split->setChecked(!split->isChecked());
  QAbstractButton* ok = OkOf(window);
  ASSERT_NE(ok, nullptr);
  ok->click();
  QApplication::processEvents();
  EXPECT_EQ(ProjectTotalAnalys().TaVärmeSist, heatLast != 0 ? 0 : 1);
  EXPECT_TRUE(ProjectHasUnsavedChanges());
  EXPECT_FALSE(ProjectBytes(file) == before) << "the change is not in the project file";
}

// Undo right after the project was opened and calculated again after a pause, or after an OK that
// stored what was there (the project stamped, its content the same) and a save: copy 2 holds what
// the project holds, so the undo only says so; no copy is written and nothing asks to be saved.
TEST_P(GuiUnchangedClose, UndoWithNothingToUndoWritesNoBackupAndChangesNothing) {
  const auto runAfterAPause = [] {
    runTables().Ps_LastRunTime = DateAdd("s", -10, Now());  // past the pause between backups
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  };
  runAfterAPause();
  runAfterAPause();
  ASSERT_TRUE(fs::exists(RunBackupCopy(2)));
  const fs::path file = folder_.path() / "snapshot.qn7";
  const auto listing = [] {
    std::vector<fs::path> names;
    for (const fs::directory_entry& e : fs::directory_iterator(RunBackupFolder())) names.push_back(e.path());
    std::sort(names.begin(), names.end());
    return names;
  };
  for (const bool stampedAndSaved : {false, true}) {
    SCOPED_TRACE(stampedAndSaved ? "an OK that stored what was there, then a save" : "run again");
    if (stampedAndSaved) {
      const double stamp = Pv().Pv_ChangeTime;
      MarkProjectChanged();
      ASSERT_NE(Pv().Pv_ChangeTime, stamp);
      runAfterAPause();
      MarkProjectUnchanged();
    }
    const std::string before = ProjectBytes(file);
    std::vector<std::string> copies;
    for (int k = 1; k <= 3; ++k) copies.push_back(test::ReadFile(RunBackupCopy(k)));
    const std::vector<fs::path> filesBefore = listing();
    for (int press = 1; press <= 3; ++press) {
      SCOPED_TRACE(press);
      boxes.Clear();
      ASSERT_TRUE(RunMenuCommand("MnuBackUp_1"));
      QApplication::processEvents();
      EXPECT_EQ(boxes.Prompts(), (std::vector<std::string>{"Det finns inget att ångra."}));
      EXPECT_FALSE(ProjectHasUnsavedChanges());
      EXPECT_TRUE(ProjectBytes(file) == before) << "the project changed";
      for (int k = 1; k <= 3; ++k)
        EXPECT_TRUE(test::ReadFile(RunBackupCopy(k)) == copies[k - 1]) << "copy " << k << " written";
      EXPECT_EQ(listing(), filesBefore);
    }
  }
}

// The user's road in each language: the result names window left by its OK with nothing typed and
// the heating units' study closed store nothing (the file byte for byte as it was, nothing to
// save, no backup even after a pause), so the undo that follows has nothing to undo and says so.
// One name typed and stored is one edit: the undo goes back to the file as it was, unchanged; the
// next press returns to the edit, the state the undo left, and the third goes back again.
TEST_P(GuiUnchangedClose, TheNamesWindowsOkWithNothingTypedStoresNothingAndUndoGoesBackOverOneEdit) {
  const fs::path file = folder_.path() / "snapshot.qn7";
  const auto pause = [] { runTables().Ps_LastRunTime = DateAdd("s", -10, Now()); };
  const auto listing = [] { return test::FolderListing(RunBackupFolder()); };
  const auto namesOk = [](const char* typed) {
    BenamningarForm* names = BenamningarForm::ShowModeless();
    QApplication::processEvents();
    if (*typed != '\0') {
      for (QLineEdit* box : names->findChildren<QLineEdit*>(QStringLiteral("text")))
        if (box->property("Index").toInt() == 0) box->setText(QString::fromUtf8(typed));
    }
    names->ok->click();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  };
  // The names file the window writes lasts the program's run: taken away again, so that no later
  // test reads "Väggar" for "Fasader" in its texts.
  struct RemovedNames {
    ~RemovedNames() {
      std::error_code ignored;
      fs::remove(BenämningarClass::NamesFilePath(), ignored);
      resetCustomNames();
    }
  } removedNames;
  const struct {
    const char* language;
    const char* nothingToUndo;
  } cases[] = {{"english", "There is nothing to undo."}, {"svenska", "Det finns inget att ångra."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    std::error_code ignored;
    fs::remove(BenämningarClass::NamesFilePath(), ignored);
    LoadLanguage(c.language);
    for (int run = 0; run < 2; ++run) {
      pause();
      D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
    }
    MarkProjectUnchanged();
    const std::string before = ProjectBytes(file);
    const auto backups = listing();
    ASSERT_TRUE(fs::exists(RunBackupCopy(2)));

    pause();  // a run now would write a backup
    namesOk("");
    EXPECT_FALSE(customNames().UseThis);
    test::ModalDriver<ParametricstudiesPrimHeat> study([](ParametricstudiesPrimHeat* w) { w->Cancel->click(); });
    ASSERT_TRUE(RunMenuCommand("MNUParamStudyUnits"));
    QApplication::processEvents();
    EXPECT_TRUE(study.Acted());
    EXPECT_FALSE(ProjectHasUnsavedChanges());
    EXPECT_TRUE(ProjectBytes(file) == before) << "the project changed";
    EXPECT_TRUE(listing() == backups) << "a backup written";
    for (int press = 1; press <= 3; ++press) {
      SCOPED_TRACE(press);
      boxes.Clear();
      pause();
      ASSERT_TRUE(RunMenuCommand("MnuBackUp_1"));
      QApplication::processEvents();
      EXPECT_EQ(boxes.Prompts(), (std::vector<std::string>{c.nothingToUndo}));
      EXPECT_FALSE(ProjectHasUnsavedChanges());
      EXPECT_TRUE(ProjectBytes(file) == before) << "the project changed";
      EXPECT_TRUE(listing() == backups) << "a backup written";
    }

    pause();
    namesOk("Väggar");
    EXPECT_TRUE(customNames().UseThis);
    EXPECT_TRUE(ProjectHasUnsavedChanges());
    const std::string edited = ProjectBytes(file);
    EXPECT_FALSE(edited == before) << "the edit is not in the project file";
    boxes.Clear();
    for (int press = 1; press <= 3; ++press) {
      SCOPED_TRACE(press);
      pause();
      ASSERT_TRUE(RunMenuCommand("MnuBackUp_1"));
      QApplication::processEvents();
      const bool undone = press % 2 == 1;
      EXPECT_EQ(customNames().UseThis, !undone);
      EXPECT_EQ(ProjectHasUnsavedChanges(), !undone);
      EXPECT_TRUE(ProjectBytes(file) == (undone ? before : edited)) << "not the state " << (undone ? "saved" : "edited");
    }
    EXPECT_TRUE(boxes.Prompts().empty());
    customNames().UseThis = false;
  }
}

// The dimensioning window reads the envelope's conductance of the last run, thermal bridges
// counted. The construction summary shows its own figure without them while it is open; leaving
// it, by Cancel or by an OK with nothing typed, gives the run's figure back.
TEST_P(GuiUnchangedClose, TheConstructionSummaryLeavesTheRunsEnvelopeConductanceAsItFoundIt) {
  const RunTables& rt = runTables();
  const Single opaque = rt.Lv_EnvelopeUA.at(6), glazed = rt.Lv_EnvelopeUA.at(8), heaviness = rt.Rv_TotalTyngd;
  LoadConstructionWorkSet();
  const SummaryLineFigures plain = SummaryLineOf(Work());
  // The type buildings' bridges are counted apart, so the run's figure is the larger one.
  ASSERT_GT(opaque + glazed, plain.opaqueUA + plain.glazedUA);
  for (const char* way : {"cancel", "ok"}) {
    SCOPED_TRACE(way);
    ASSERT_TRUE(RunMenuCommand("MNUBuilding_kon"));
    QPointer<Bygg_kon> window = Settled(Bygg_kon::Loaded());
    ASSERT_NE(window, nullptr);
    QAbstractButton* button =
        way[0] == 'c' ? window->findChild<QAbstractButton*>(QStringLiteral("cancel")) : OkOf(window);
    ASSERT_NE(button, nullptr);
    button->click();
    QApplication::processEvents();
    EXPECT_EQ(rt.Lv_EnvelopeUA.at(6), opaque);
    EXPECT_EQ(rt.Lv_EnvelopeUA.at(8), glazed);
    EXPECT_EQ(rt.Rv_TotalTyngd, heaviness);
    EXPECT_FALSE(ProjectHasUnsavedChanges());
  }
}

// The older editions' sheet opened on a project of a later Swedish regulation shows the newest
// older Swedish edition for the project's own kind, never the Estonian rules its memory may name.
TEST_P(GuiUnchangedClose, TheOlderEditionsSheetShowsTheProjectsOwnCountryAndKind) {
  const BBR_Class& check = RegulationCheck();
  ASSERT_GE(check.Version, 25);
  const auto minne = Bv().BBRMinne;
  const auto text = Bv().BBR_Text;
  ASSERT_TRUE(RunMenuCommand("MNU_OldSpecEn"));
  QPointer<BBRText12> sheet = BBRText12::Loaded();
  ASSERT_FALSE(sheet.isNull());
  QtFormAccess& form = sheet->form();
  EXPECT_EQ(form.ListIndex("Site"), 6);
  EXPECT_EQ(form.Caption("ShowType").find("ESTLAND"), std::string::npos) << form.Caption("ShowType");
  EXPECT_NE(form.Caption("ShowType").find("BBR 24"), std::string::npos) << form.Caption("ShowType");
  // Premises for the office and the school, flats for the block of flats.
  const bool premises = std::string(GetParam()) != "Hyresfast.QN7";
  EXPECT_EQ(form.ListIndex("BuildType_Combo"), premises ? 4 : 2);
  sheet->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(sheet.isNull());
  for (int k = 1; k <= 15; ++k) EXPECT_EQ(Bv().BBRMinne.at(k), minne.at(k)) << k;
  for (int k = 0; k <= 2; ++k) EXPECT_EQ(Bv().BBR_Text.at(k), text.at(k)) << k;
}


// The result window kept maximized in the main window's client area stays so through the older
// editions' sheet and its OK, and keeps its own title: the main window's shows it as the
// maximized child's.
TEST_P(GuiUnchangedClose, TheResultWindowComesBackFromTheOlderEditionsSheetAsItWas) {
  QPointer<Grunden> main = new Grunden;
  main->show();
  Res* results = LoadResultWindow();
  ASSERT_NE(results, nullptr);
  auto* frame = qobject_cast<QMdiSubWindow*>(results->parentWidget());
  ASSERT_NE(frame, nullptr);
  frame->showMaximized();
  QApplication::processEvents();
  const QString title = results->windowTitle();
  const QString mainTitle = main->windowTitle();
  ASSERT_TRUE(mainTitle.contains(title)) << mainTitle.toStdString();
  ASSERT_TRUE(RunMenuCommand("MNU_OldSpecEn"));
  QPointer<BBRText12> sheet = BBRText12::Loaded();
  ASSERT_FALSE(sheet.isNull());
  auto* ok = qobject_cast<QPushButton*>(sheet->Control("ok"));
  ASSERT_NE(ok, nullptr);
  ok->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(sheet.isNull());
  main->activateWindow();
  QApplication::processEvents();
  EXPECT_EQ(ResultWindow(), results);
  EXPECT_TRUE(frame->isMaximized());
  EXPECT_EQ(main->MdiArea()->activeSubWindow(), frame);
  EXPECT_EQ(results->windowTitle(), title);
  EXPECT_EQ(main->windowTitle(), mainTitle);
  delete main.data();
}

INSTANTIATE_TEST_SUITE_P(TypeBuildings, GuiUnchangedClose, ::testing::Values("Kontor.QN7", "Hyresfast.QN7", "Skola.QN7"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace unchanged_close_test
}  // namespace qn7::gui
