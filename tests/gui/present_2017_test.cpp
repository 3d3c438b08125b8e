// The start form: the whole start from a fresh machine on a program folder of the test's own
// (the office type building chosen, run, the main window shown, the form unloaded after it), the
// form with its start panel in both languages, its controls at their places, the hover colours,
// and presses that must not unload the form while the start still waits in it.
#include "gui/app/present_2017.h"
#include "gui/shots.h"

#include <array>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "calc/run_driver.h"
#include "model/project_input.h"
#include "model/supply/heat_supply.h"
#include "settings/storage_state.h"
#include "storage/project_file_writer.h"
#include "storage/project_open.h"
#include "support/run_dump_writer.h"
#include "common/app_state.h"
#include "common/program_end.h"
#include "common/registry_helpers.h"
#include "runtime/runtime_error.h"
#include "runtime/twips.h"
#include "gui/app/grunden.h"
#include "gui/common/form_ref.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/picture_box.h"
#include "gui/results/res.h"
#include "gui/results/result_window_ref.h"
#include "calc/diagram_pane.h"
#include "platform/chart_control.h"
#include "results/system_view_refresh.h"
#include "results/window/result_window_links.h"
#include "results/window/result_window_refresh.h"
#include "model/input/bv_input.h"
#include "platform/message_box.h"
#include "platform/dialogs.h"
#include "app/file_commands.h"
#include "platform/system_values.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/first_project_choice.h"
#include "settings/program_version.h"
#include "settings/run_backups.h"
#include "settings/settings_startup.h"
#include "platform/registry_store.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"
#include "gui/start_form_fixture.h"

namespace qn7::gui {
namespace {

namespace fs = std::filesystem;

class GuiStartForm : public test_start::StartFormFixture {
 protected:
  static QRect AtTwips(int left, int top, int width, int height) {
    return QRect(LayoutPixels(left), LayoutPixels(top), LayoutPixels(width),
                 LayoutPixels(height));
  }
  // Runs the start; `atPanel` acts on the form once its start panel is shown.
  Present_2017* Start(const std::function<void(Present_2017&)>& atPanel, const char* language = "Svenska",
                      const std::string& commandLine = "") {
    return StartFormFixture::Start<Present_2017>(atPanel, language, commandLine);
  }
};

TEST_F(GuiStartForm, TheOfficeTypeBuildingIsRunAndTheMainWindowTakesOver) {
  QPointer<Present_2017> form = Start([](Present_2017& f) { f.TextIn_Click(0); });
  ASSERT_FALSE(form.isNull());
  EXPECT_TRUE(boxes.Prompts().empty()) << testing::PrintToString(boxes.Prompts());
  const AppState& s = appState();
  EXPECT_EQ(s.StartOrigin, 1);
  EXPECT_EQ(s.StartOriginName, "Kontorshus");
  EXPECT_GT(Bv().Bv_Totalyta, 0.0f);
  EXPECT_EQ(s.Ps_AktuelProjectFile, "");
  // Two runs before the main window, two after the activation, and the activation's own.
  EXPECT_GE(runs, 4);
  Grunden* main = LoadedGrunden();
  ASSERT_NE(main, nullptr);
  EXPECT_TRUE(main->isVisible());
  EXPECT_TRUE(main->QuitingFace());
  EXPECT_EQ(s.StartForm, FormRef(form.data()));
  EXPECT_EQ(s.File1F, (fs::current_path() / "Kontor.QN7").string());

  // The main window's timer unloads the start form.
  QTimer* grunTimer = main->findChild<QTimer*>("grunTimer");
  ASSERT_NE(grunTimer, nullptr);
  EXPECT_TRUE(grunTimer->isActive());
  QMetaObject::invokeMethod(grunTimer, "timeout");
  Settle();
  EXPECT_TRUE(form.isNull());
  EXPECT_EQ(appState().StartForm, nullptr);
}

// The office from the start panel (on the new project's test-year climate), saved and opened
// again from the main window, leaves every figure of its run as the start left it: the file and
// the climate it names carry all the start set.
TEST_F(GuiStartForm, TheOfficeFromTheStartPanelSavedAndReopenedGivesEveryFigureAgain) {
  QPointer<Present_2017> form = Start([](Present_2017& f) { f.TextIn_Click(0); });
  ASSERT_FALSE(form.isNull());
  Settle();
  ASSERT_GT(projectInput().SVEBY16, 0);
  const auto figures = [] {
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 0, 0);
    return test::WithoutRunStars(test::RunDump([] { return std::vector<std::string>{}; }));
  };
  const std::string started = figures();
  const std::string path = (fs::current_path() / "Kontoret.QN7").string();
  appState().Ps_AktuelProjectFile = path;
  ASSERT_TRUE(WriteProjectFile());
  OpenFileByPath(path, 0, 1);
  Settle();
  ASSERT_EQ(storageState().Pl_LoadAborted, 0);
  EXPECT_EQ(test::FirstDumpDifference(started, figures()), "none");
}

// The program's own result-window links, installed and put back afterwards.
class ResultWindowLinksInstalled {
 public:
  ResultWindowLinksInstalled() { InstallResultWindowLinks(); }
  ~ResultWindowLinksInstalled() {
    runDriverLinks() = driver_;
    diagramPaneSurfaces() = panes_;
    resultWindowCommands() = commands_;
    resultWindowLinks() = windowLinks_;
    resultRefreshLinks() = refresh_;
  }

 private:
  const RunDriverLinks driver_ = runDriverLinks();
  const DiagramPaneSurfaces panes_ = diagramPaneSurfaces();
  const ResultWindowCommands commands_ = resultWindowCommands();
  const ResultWindowLinks windowLinks_ = resultWindowLinks();
  const ResultRefreshLinks refresh_ = resultRefreshLinks();
};

TEST_F(GuiStartForm, TheResultWindowShowsTheOfficesResultAsEnergyBarsAndFigures) {
  const ResultWindowLinksInstalled links;
  popt().Precentation_Mode_G = 1;
  popt().Precentation_Mode_D = 1;

  QPointer<Present_2017> form = Start([](Present_2017& f) { f.TextIn_Click(0); });
  ASSERT_FALSE(form.isNull());
  auto* window = qobject_cast<Res*>(ResultWindow());
  ASSERT_NE(window, nullptr);
  // The refresh that follows the last run.
  auto* timer = window->findChild<QTimer*>("CalcTimer");
  ASSERT_NE(timer, nullptr);
  QMetaObject::invokeMethod(timer, "timeout");
  Settle();

  // The first results are shown: the cover is gone.
  EXPECT_EQ(appState().Ps_FirstCalculation, 0);
  EXPECT_FALSE(window->findChild<QWidget*>("HIDECALC")->isVisibleTo(window));
  QtFormAccess& res = window->form();
  // The total heating of the office's year is there, as a number above zero.
  bool figure = false;
  for (int row : res.Indices("Restot_E")) {
    const std::string text = res.Caption({"Restot_E", row});
    if (!text.empty() && text.find_first_of("123456789") != std::string::npos) figure = true;
  }
  EXPECT_TRUE(figure);
  ChartControl& chart = ChartOf(res, "ChartEP");
  const ChartGrid grid = chart.ChartData();
  ASSERT_GE(grid.Rows(), 2);
  ASSERT_GE(grid.Cols(), 2);
  double sum = 0;
  for (int c = 1; c < grid.Cols(); ++c) sum += CDbl(grid.At(1, c));
  EXPECT_GT(sum, 0.0);
  // The regulation frame judges the office by its chosen version: its figure and the limit.
  for (const char* row : {"BBR_Simulated", "BBR_Demand"}) {
    const std::string text = res.Caption({row, 0});
    EXPECT_NE(text.find_first_of("123456789"), std::string::npos) << row << ": " << text;
  }
  const QString shots = QCoreApplication::applicationDirPath() + "/screenshots";
  QDir().mkpath(shots);
  SaveShot(LoadedGrunden()->grab(), shots + "/Start_office_result_window.png");
}

// The primary-energy number the result window's regulation frame shows once the runs' refresh
// has come.
std::string ShownPrimaryEnergyNumber() {
  auto* window = qobject_cast<Res*>(ResultWindow());
  if (window == nullptr) return "no result window";
  if (auto* timer = window->findChild<QTimer*>("CalcTimer")) QMetaObject::invokeMethod(timer, "timeout");
  QApplication::processEvents();
  return window->form().Caption({"BBR_Simulated", 0});
}

// One project file shows one primary-energy number by every road to it: opened from the start
// panel, opened with Arkiv > Öppna after Arkiv > Nytt > Kontorshus, and named on the command line
// (the start's type building made first and the file read over it). The catalogue's office is on
// a plain site, the type building before it on a test year.
TEST_F(GuiStartForm, AFileShowsOnePrimaryEnergyNumberByEveryRoadToIt) {
  const ResultWindowLinksInstalled links;
  const auto file = [] { return (fs::current_path() / "TypicalBuildings" / "Kontor" / "Typkontor.qn7").string(); };
  const auto start = [&](const std::string& commandLine) {
    InstallResultWindowLinks();
    runDriverLinks().SetCalcTimer = [this](bool enabled) { runs += enabled ? 1 : 0; };
    return Start([](Present_2017& f) { f.TextIn_Click(kStartOpenProject); }, "Svenska", commandLine);
  };
  std::vector<std::pair<std::string, std::string>> shown;
  {
    ScriptedDialogs dialogs;
    const ScopedCommonDialogs scoped(dialogs);
    dialogs.QueueOpen(file());
    ASSERT_FALSE(QPointer<Present_2017>(start("")).isNull());
    Settle();
    shown.emplace_back("the start panel's open", ShownPrimaryEnergyNumber());
    MNUFile_new1_Click();
    Settle();
    ShownPrimaryEnergyNumber();
    dialogs.QueueOpen(file());
    MNUFile_load_Click();
    Settle();
    shown.emplace_back("Arkiv > Öppna after the office", ShownPrimaryEnergyNumber());
    EXPECT_EQ(dialogs.Pending(), 0u);
  }
  // The program ended and started again on a fresh program folder and user.
  TearDown();
  for (const fs::path& f : {folder.path(), user.path()})
    for (const auto& entry : fs::directory_iterator(f)) fs::remove_all(entry.path());
  SetUp();
  ASSERT_FALSE(QPointer<Present_2017>(start("\"" + file() + "\"")).isNull());
  Settle();
  shown.emplace_back("the command line", ShownPrimaryEnergyNumber());
  EXPECT_TRUE(boxes.Prompts().empty()) << testing::PrintToString(boxes.Prompts());
  for (const auto& [road, number] : shown) {
    EXPECT_NE(number.find_first_of("123456789"), std::string::npos) << road << ": " << number;
    EXPECT_EQ(number, shown[0].second) << road;
  }
}

TEST_F(GuiStartForm, TheStartPanelInBothLanguages) {
  const QDir shots(QCoreApplication::applicationDirPath() + "/screenshots");
  QDir().mkpath(shots.path());
  struct Language {
    const char* name;
    const char* shutDown;
    const char* deleteReg;
    const char* instruction;
    const char* released;
    const char* restore;
    std::array<const char*, 3> types;  // the shipped start file's type buildings as shown
    const char* reset;
  };
  for (const Language& language :
       {Language{"Svenska", "Avsluta QN7", "Ta bort start för 2012", "Välj typhus att starta simuleringen med genom att klicka på något av valen nedan",
                 "Skapad 2020 nov 17", "ÅTERSTÄLL SENASTE", {"Kontorshus", "Flerbostadshus", "Skola"}, "Återställ"},
        Language{"English", "Exit QN7", "Remove the 2012 start",
                 "Choose a type building to start the simulation with by clicking one of the choices below",
                 "Created 2020 nov 17", "RESTORE LATEST", {"Office building", "Block of flats", "School"}, "Reset"}}) {
    SCOPED_TRACE(language.name);
    std::string shutDown, deleteReg, instruction, names[3], caption, released, restore, reset;
    Present_2017* form = Start(
        [&](Present_2017& f) {
          EXPECT_TRUE(SaveShot(f.grab(), shots.filePath(QString("Present_2017_%1.png").arg(language.name))));
          shutDown = f.ShutDown->text().toStdString();
          deleteReg = f.DeleteReg->text().toStdString();
          EXPECT_TRUE(f.DeleteReg->isVisible());
          instruction = f.DERST[0]->text().toStdString();
          for (int i = 0; i < 3; ++i) names[i] = f.TextIn[i]->text().toStdString();
          caption = f.NewVersionX[1]->text().toStdString();
          released = f.Released->text().toStdString();
          restore = f.TextIn[6]->text().toStdString();
          reset = f.TextIn[5]->text().toStdString();
          EXPECT_FALSE(f.Panel3D1->isVisible());
          EXPECT_FALSE(f.MyFront->isVisible());
          EXPECT_TRUE(f.DERSTCheck->isVisible());
          // The start's steps show on a developer's machine only.
          EXPECT_FALSE(f.Label2Programstart_step_2->isVisible());
          f.TextIn_Click(0);
        },
        language.name);
    EXPECT_EQ(shutDown, language.shutDown);
    EXPECT_EQ(deleteReg, language.deleteReg);
    EXPECT_EQ(instruction, language.instruction);
    // The shipped start file's Swedish names in the panel's language.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(names[i], language.types[i]) << i;
    EXPECT_EQ(caption, "Version 2017:11:1");
    EXPECT_EQ(released, language.released);
    EXPECT_EQ(restore, language.restore);
    EXPECT_EQ(reset, language.reset);
    delete form;
    delete LoadedGrunden();
    Settle();
    // The next start is a first start again, in the other language.
    programBackup().QuitSafe();
    fs::remove(fs::path(UserSettingsFolder()) / "QN7.INI");
  }
}

TEST_F(GuiStartForm, ControlsAtTheirPlaces) {
  Present_2017 form;
  EXPECT_EQ(form.windowTitle(), "QN7 2017 Start");
  EXPECT_EQ(form.size(), QSize(LayoutPixels(12990), LayoutPixels(5775)));
  const int tops[7] = {3120, 3480, 3840, 2760, 4200, 4560, 2400};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(form.TextIn[i]->geometry(), AtTwips(240, tops[i], 3615, 345)) << i;
    EXPECT_EQ(form.TextIn[i]->objectName(), "TextIn");
    EXPECT_EQ(form.TextIn[i]->property("Index").toInt(), i);
  }
  EXPECT_EQ(form.DERST[0]->geometry(), AtTwips(240, 1560, 5535, 855));
  EXPECT_EQ(form.ShutDown->geometry(), AtTwips(11160, 4800, 1575, 375));
  EXPECT_EQ(form.DeleteReg->geometry(), AtTwips(8400, 4800, 2175, 375));
  EXPECT_EQ(form.EnergiPic[0]->geometry(), AtTwips(14640, 2160, 1455, 1695));
  EXPECT_EQ(form.EnergiPic[4]->geometry(), AtTwips(14640, 360, 1455, 1695));
  EXPECT_EQ(form.NewVersionSquar->geometry(), AtTwips(4440, 1320, 7815, 1815));
  EXPECT_EQ(form.Label4[0]->geometry(), AtTwips(240, 120, 7455, 375));
  EXPECT_EQ(form.Label4[1]->geometry(), AtTwips(240, 480, 7455, 375));
  EXPECT_EQ(form.Label4[1]->property("Index").toInt(), 1);
  EXPECT_EQ(form.Mer_information_Command->geometry(), AtTwips(360, 1080, 3255, 375));
  EXPECT_EQ(form.UppdateDO->geometry(), AtTwips(4920, 1080, 2175, 375));
  EXPECT_EQ(form.MerInfo_Panel->geometry(), AtTwips(3360, 600, 7335, 3135));
  EXPECT_EQ(form.MerInfo_Combo->pos(), AtTwips(360, 240, 0, 0).topLeft());
  EXPECT_EQ(form.MerInfo_Combo->width(), LayoutPixels(6495));
  EXPECT_EQ(form.MerInfo_Label->geometry(), AtTwips(600, 720, 5655, 1695));
  EXPECT_EQ(form.MerInfo_Avbryt_Command->geometry(), AtTwips(5160, 2280, 1695, 615));
  EXPECT_EQ(form.MessageText->geometry(), AtTwips(200, 200, 12990 - 400, 3375));
  for (QObject* hidden : {static_cast<QObject*>(form.NewVersionSquar), static_cast<QObject*>(form.MerInfo_Panel),
                          static_cast<QObject*>(form.Message)})
    EXPECT_FALSE(static_cast<QWidget*>(hidden)->isVisibleTo(&form)) << hidden->objectName().toStdString();
  for (const char* timer : {"TimerBase", "TimerShutdown", "TimerToEnd", "NoInternetTimer"}) {
    const auto* t = form.findChild<QTimer*>(timer);
    ASSERT_NE(t, nullptr) << timer;
    EXPECT_FALSE(t->isActive()) << timer;
  }
  EXPECT_EQ(form.TextIn[0]->property("Tag").toString(), "4361");
  EXPECT_EQ(form.TextIn[2]->property("Tag").toString(), "4365");
  EXPECT_EQ(form.TextIn[5]->property("Tag").toString(), "9708");
}

TEST_F(GuiStartForm, TheHoverHighlightsOneChoiceBox) {
  Present_2017 form;
  const auto back = [&](int i) { return form.TextIn[i]->palette().color(QPalette::Base); };
  const QColor brown(192, 64, 0);
  form.TextIn_MouseMove(2);
  form.TextIn_MouseMove(4);
  for (int k = 0; k <= 4; ++k) EXPECT_EQ(back(k), k == 4 ? QColor(Qt::white) : brown) << k;
  EXPECT_EQ(form.TextIn[4]->palette().color(QPalette::Text), QColor(Qt::black));
  form.TextIn_MouseMove(6);
  EXPECT_EQ(back(6), QColor(128, 0, 0));
  const QColor resetBefore = back(5);
  form.TextIn_MouseMove(5);
  EXPECT_EQ(back(6), QColor(255, 0, 0));
  EXPECT_EQ(back(5), resetBefore);
  for (int k = 0; k <= 4; ++k) EXPECT_EQ(back(k), brown) << k;
}

// A key, a press on the form or the information panel, and the file commands' close: nothing
// while the start waits in the form; the last of several choices wins.
TEST_F(GuiStartForm, PressesWhileTheStartWaitsDoNothing) {
  QPointer<Present_2017> form = Start([](Present_2017& f) {
    f.Form_KeyDown();
    f.Form_MouseDown();
    f.Panel3D1_Click();
    UnloadForm(&f);
    QApplication::processEvents();
    EXPECT_TRUE(f.isVisible());
    f.TextIn_Click(4);
    f.ImaBackg_Click(0);
  });
  ASSERT_FALSE(form.isNull());
  EXPECT_EQ(form->SetMode, 0);
  EXPECT_EQ(appState().StartOrigin, 1);
  // Once the main window is shown, a key unloads the form.
  form->Form_KeyDown();
  Settle();
  EXPECT_TRUE(form.isNull());
}

// An error after the panel ends the start with the step under way; no main window, no timer.
TEST_F(GuiStartForm, AnErrorInTheRunsEndsTheStartWithItsStep) {
  runDriverHook() = [](const Variant&, const Variant&, bool, Primärenergi*&, Integer, Integer) {
    throw RuntimeError(Err::DivisionByZero);
  };
  QPointer<Present_2017> form = Start([](Present_2017& f) { f.TextIn_Click(0); });
  runDriverHook() = nullptr;
  ASSERT_FALSE(form.isNull());
  ASSERT_EQ(boxes.Prompts().size(), 1u) << testing::PrintToString(boxes.Prompts());
  EXPECT_EQ(boxes.Prompts()[0], "Error in starting the program :Division by zero 80 ");
  EXPECT_EQ(form->StartStep, 80);
  EXPECT_EQ(LoadedGrunden(), nullptr);
  // The form may now be closed by a key, as the start no longer runs in it.
  form->Form_KeyDown();
  Settle();
  EXPECT_TRUE(form.isNull());
}

// "Reset" from the panel asks first, saying what it removes and that the program ends; after a
// Yes the user's settings file goes and the program ends, as a normal end.
TEST_F(GuiStartForm, TheResetChoiceRemovesTheSettingsFileAndEnds) {
  const auto iniThere = [] { return fs::exists(fs::path(UserSettingsFolder()) / "QN7.INI"); };
  bool iniDuringStart = false;
  bool ended = false;
  boxes.QueueAnswer(vbYes);
  try {
    Start([&](Present_2017& f) {
      iniDuringStart = iniThere();
      f.TextIn_Click(kStartReset);
    });
  } catch (const ProgramEndRequest&) {
    ended = true;
  }
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].title, "Återställ");  // the Swedish panel's word for it
  EXPECT_NE(boxes.Records()[0].prompt.find("QN7.INI"), std::string::npos) << boxes.Records()[0].prompt;
  EXPECT_NE(boxes.Records()[0].prompt.find("avslutas"), std::string::npos) << boxes.Records()[0].prompt;
  EXPECT_TRUE(ended);
  EXPECT_TRUE(iniDuringStart);
  EXPECT_FALSE(iniThere());
  EXPECT_FALSE(fs::exists(DefaultBackupFileArea() / kRunningFlagFile));
  EXPECT_EQ(LoadedGrunden(), nullptr);
}

// A No to the reset's question leaves everything and the panel waiting for its choice.
TEST_F(GuiStartForm, ANoToTheResetKeepsTheSettingsAndThePanel) {
  const auto iniThere = [] { return fs::exists(fs::path(UserSettingsFolder()) / "QN7.INI"); };
  boxes.QueueAnswer(vbNo);
  bool waitsAfterNo = false;
  QPointer<Present_2017> form = Start([&](Present_2017& f) {
    f.TextIn_Click(kStartReset);
    waitsAfterNo = f.SelType == 0 && f.TextIn[0]->isVisible() && iniThere();
    f.TextIn_Click(0);
  });
  EXPECT_TRUE(waitsAfterNo);
  EXPECT_EQ(boxes.Records().size(), 1u);
  EXPECT_TRUE(iniThere());
  EXPECT_NE(LoadedGrunden(), nullptr);
  delete form.data();
}

// On a machine that has calculated nothing yet there is no backup: the restore choice says so and
// leaves the panel waiting for another choice, with no missing-file message and no project.
TEST_F(GuiStartForm, RestoringWithoutABackupSaysSoAndKeepsThePanel) {
  std::error_code ec;
  for (const char* copy : {"QN7_BackUp.qn7", "QN7_BackUp_2.qn7", "QN7_BackUp_3.qn7"})
    fs::remove(DefaultBackupFileArea() / copy, ec);
  bool waits = false;
  QPointer<Present_2017> form = Start([&](Present_2017& f) {
    f.TextIn_Click(kStartRestore);
    waits = f.SelType == 0 && f.TextIn[0]->isVisible() && LoadedGrunden() == nullptr;
    f.TextIn_Click(0);
  });
  EXPECT_TRUE(waits);
  ASSERT_EQ(boxes.Records().size(), 1u);
  EXPECT_EQ(boxes.Records()[0].prompt, "Det finns ingen säkerhetskopia att återställa: inget projekt har räknats ännu.");
  EXPECT_NE(LoadedGrunden(), nullptr);
  delete form.data();
}

// A project file on the command line: no start panel; a missing one is reported where the command
// line is read and again where it would be loaded, and the office type building stays.
TEST_F(GuiStartForm, AMissingCommandLineProjectLeavesTheOffice) {
  const std::string missing = (folder.path() / "Borta.qn7").string();
  bool panelShown = false;
  QPointer<Present_2017> form = Start([&](Present_2017&) { panelShown = true; }, "Svenska", missing);
  ASSERT_FALSE(form.isNull());
  EXPECT_FALSE(panelShown);
  EXPECT_EQ(form->SelType, 2);
  ASSERT_EQ(boxes.Prompts().size(), 2u) << testing::PrintToString(boxes.Prompts());
  EXPECT_NE(boxes.Prompts()[1].find("[" + missing + "]"), std::string::npos) << boxes.Prompts()[1];
  EXPECT_EQ(appState().StartOrigin, 1);
  EXPECT_EQ(appState().Ps_AktuelProjectFile, "");
  ASSERT_NE(LoadedGrunden(), nullptr);
  EXPECT_TRUE(LoadedGrunden()->isVisible());
}

// The message panel a project read waits on: acknowledged by "Ok", or by its timer.
TEST_F(GuiStartForm, TheMessagePanelIsAcknowledgedByOkOrItsTimer) {
  Present_2017 form;
  form.show();
  form.ShowMessageAndWait();  // the timer's interval is 0 here
  EXPECT_EQ(form.Go, 1);
  EXPECT_FALSE(form.Message->isVisible());
  startFormTimings().TimerShutdown = 60000;
  QTimer::singleShot(0, form.MessageOk, &QPushButton::click);
  form.ShowMessageAndWait();
  EXPECT_EQ(form.Go, 1);
  EXPECT_FALSE(form.Message->isVisible());
}

// "Avsluta QN7" ends the program at once, also while the start waits, and as a normal end: the
// next start offers no resume.
TEST_F(GuiStartForm, ShutDownEndsTheStartAndRemovesTheRunningFlag) {
  const fs::path flag = DefaultBackupFileArea() / kRunningFlagFile;
  bool flagDuringStart = false;
  bool ended = false;
  try {
    Start([&](Present_2017& f) {
      flagDuringStart = fs::exists(flag);
      f.ShutDown->click();
    });
  } catch (const ProgramEndRequest&) {
    ended = true;
  }
  ClearProgramEnd();
  EXPECT_TRUE(ended);
  EXPECT_TRUE(flagDuringStart);
  EXPECT_FALSE(fs::exists(flag));
  EXPECT_EQ(LoadedGrunden(), nullptr);
}

// "Ta bort start för 2012" removes the App Paths keys of the five older program files, this
// program's own and other keys left alone, says nothing whether the keys were there or not, and
// the start goes on.
TEST_F(GuiStartForm, DeleteRegRemovesTheOlderProgramsAppPathsKeysAndTheStartGoesOn) {
  const std::string base = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\";
  const char* older[] = {"Qn7.exe", "Qn7_.exe", "Qn7_2007.exe", "Qn7_2010.exe", "Qn7_2012.exe"};
  const char* kept[] = {"Qn7_2017.exe", "Qn7_2011.exe", "Other.exe"};
  for (const char* name : older) SetRegString(HKEY_LOCAL_MACHINE, base + name, "", "C:\\old\\" + std::string(name));
  for (const char* name : kept) SetRegString(HKEY_LOCAL_MACHINE, base + name, "", "C:\\keep\\" + std::string(name));
  std::vector<std::string> left, keptLeft;
  bool waiting = false;
  QPointer<Present_2017> form = Start([&](Present_2017& f) {
    // Twice: the second press finds no key and is as quiet.
    for (int press = 0; press < 2; ++press) f.DeleteReg->click();
    for (const char* name : older)
      if (Registry().KeyExists(HKEY_LOCAL_MACHINE, base + name)) left.push_back(name);
    for (const char* name : kept)
      if (Registry().KeyExists(HKEY_LOCAL_MACHINE, base + name)) keptLeft.push_back(name);
    waiting = f.isVisible() && f.SelType == 0;
    f.TextIn_Click(0);
  });
  EXPECT_TRUE(left.empty()) << testing::PrintToString(left);
  EXPECT_EQ(keptLeft, (std::vector<std::string>{"Qn7_2017.exe", "Qn7_2011.exe", "Other.exe"}));
  EXPECT_TRUE(waiting);
  EXPECT_TRUE(boxes.Prompts().empty()) << testing::PrintToString(boxes.Prompts());
  ASSERT_FALSE(form.isNull());
  EXPECT_NE(LoadedGrunden(), nullptr);
}

}  // namespace
}  // namespace qn7::gui
