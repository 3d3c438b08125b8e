// The start as the program runs it, for a user who has never run it: the program's services
// installed as its main installs them, the start form (a press on it before the start panel
// brings the panel at once), "Kontorshus", the welcome dialog in front of the results with the
// main menus locked and captioned, its choice unlocking them over a result window in the chosen
// language, the result window closed and brought back from the view menu, whose views then act
// on it, and the exit; then the same user's next start, where the kept choice applies at once.
// Nothing lands in the program folder; the settings and the backups are in the user's folders.
// Every step waits on a window being shown or destroyed, or on the program's own refresh, never
// on a timer of its own (a watchdog only ends a start whose step never comes).
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QMetaObject>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "common/kept_value.h"
#include "common/app_state.h"
#include "gui/shots.h"
#include "common/program_end.h"
#include "gui/app/app_main.h"
#include "gui/app/first_window.h"
#include "gui/app/grunden.h"
#include "gui/app/present_2017.h"
#include "gui/dialogs/building/building_window_links.h"
#include "gui/dialogs/building/construct_details.h"
#include "gui/dialogs/building/horizon_window_links.h"
#include "gui/dialogs/building/uvalplatta.h"
#include "gui/dialogs/hvac/hvac_window_links.h"
#include "gui/dialogs/hvac/v_val_i.h"
#include "gui/dialogs/hvac/v_cav_small.h"
#include "gui/dialogs/loads/hot_water_ii_form.h"
#include "gui/dialogs/loads/hot_water_window_links.h"
#include "gui/dialogs/supply/energy_curves.h"
#include "gui/dialogs/supply/power_dim_window.h"
#include "gui/dialogs/supply/power_duration_window.h"
#include "gui/dialogs/supply/source_power_window.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/window_registry.h"
#include "gui/results/result_window_ref.h"
#include "gui/results/welcome_window_ref.h"
#include "gui/start_form_fixture.h"
#include "app/main_window_rules.h"
#include "app/program.h"
#include "app/menu_commands.h"
#include "calc/activ_cool.h"
#include "calc/diagram_pane.h"
#include "calc/run_closing.h"
#include "calc/run_driver.h"
#include "dialogs/common/message_windows.h"
#include "dialogs/building/uval_calc_store.h"
#include "dialogs/hvac/time_control_dialog.h"
#include "dialogs/loads/schedules/schedule_viewer.h"
#include "dialogs/loads/user_2017_dialog.h"
#include "dialogs/supply/heat_pump_test_form.h"
#include "dialogs/supply/tariff_editor_links.h"
#include "dialogs/printing/report_run.h"
#include "model/climate/climate_loader.h"
#include "printing/energy_distribution_pages.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "platform/missing_file_dialog.h"
#include "platform/shell.h"
#include "results/output/duration_readout.h"
#include "results/system_view_refresh.h"
#include "results/welcome/welcome_dialog.h"
#include "results/window/result_window_links.h"
#include "results/window/result_window_refresh.h"
#include "runtime/locale_signs.h"
#include "settings/curt.h"
#include "settings/first_window.h"
#include "settings/ini_fileselector.h"
#include "settings/main_menu_tree.h"
#include "settings/main_window_services.h"
#include "platform/registry_store.h"
#include "platform/system_values.h"
#include "settings/program_settings.h"
#include "settings/run_backups.h"
#include "settings/settings_startup.h"
#include "support/core_printing.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7::gui {
namespace {
// Apart from the other window tests, which share one translation unit.
namespace start_road {

namespace fs = std::filesystem;

// Every file below a folder (linked folders followed) with its size and time of change.
std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> Listing(const fs::path& folder) {
  std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder, fs::directory_options::follow_directory_symlink)) {
    if (!entry.is_regular_file()) continue;
    files[fs::relative(entry.path(), folder).string()] = {entry.file_size(), entry.last_write_time()};
  }
  return files;
}

void Click(QWidget* widget) {
  const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
  const QPointF global = widget->mapToGlobal(at);
  QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                      Qt::LeftButton, Qt::NoModifier));
  QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                                      Qt::NoButton, Qt::NoModifier));
}

QAbstractButton* PresentationButton(QWidget* welcome, int index) {
  for (auto* button : welcome->findChildren<QAbstractButton*>(QStringLiteral("PrecentationMode")))
    if (button->property("Index").toInt() == index) return button;
  return nullptr;
}

QWidget* FrameOf(QWidget* window) {
  if (window == nullptr) return nullptr;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) return sub;
  return window;
}

// What the user sees of the main window's menus: the visible items of the bar, their captions
// and whether each is enabled.
struct BarItem {
  std::string name;
  std::string caption;
  bool enabled;
};
std::vector<BarItem> Bar(Grunden* main) {
  std::vector<BarItem> items;
  for (QAction* action : main->menuBar()->actions()) {
    if (!action->isVisible()) continue;
    const QString name = action->menu() != nullptr ? action->menu()->objectName() : action->objectName();
    items.push_back({name.toStdString(), action->text().toStdString(), action->isEnabled()});
  }
  return items;
}
const BarItem* Find(const std::vector<BarItem>& items, const std::string& name) {
  for (const BarItem& item : items)
    if (item.name == name) return &item;
  return nullptr;
}

// What the program's services replace, put back after the start so that later tests keep their
// own: the providers, the links of the windows and the menu commands.
class KeptServices {
 public:
  KeptServices()
      : boxes_(setMessageBoxProvider(nullptr)),
        dialogs_(setCommonDialogs(nullptr)),
        clipboard_(setClipboard(nullptr)),
        shell_(setShellService(nullptr)),
        forms_(setForms(nullptr)),
        windows_(setMessageWindows(nullptr)),
        zoneQuestion_(setClimateZoneQuestion(nullptr)),
        signs_(currentLocaleSigns()),
        services_(mainWindowServices()),
        hooks_(mainWindowHooks()),
        welcome_(welcome::welcomeLinks()),
        driver_(runDriverLinks()),
        panes_(diagramPaneSurfaces()),
        commands_(resultWindowCommands()),
        windowLinks_(resultWindowLinks()),
        refresh_(resultRefreshLinks()),
        firstWindow_(setFirstWindowProvider(nullptr)),
        curt_(setCurtProvider(nullptr)),
        missingFile_(setMissingFileProvider(nullptr)),
        iniFileselector_(setIniFileselectorProvider(nullptr)) {
    setMissingFileProvider(missingFile_);
    setIniFileselectorProvider(iniFileselector_);
    setFirstWindowProvider(firstWindow_);
    setCurtProvider(curt_);
    setMessageBoxProvider(boxes_);
    setCommonDialogs(dialogs_);
    setClipboard(clipboard_);
    setShellService(shell_);
    setForms(forms_);
    setMessageWindows(windows_);
    setClimateZoneQuestion(zoneQuestion_);
  }
  ~KeptServices() {
    for (const MainMenuItem& item : MainMenuTree()) RegisterMenuCommand(MenuCommandName(item), nullptr);
    setMessageBoxProvider(boxes_);
    setCommonDialogs(dialogs_);
    setClipboard(clipboard_);
    setShellService(shell_);
    setForms(forms_);
    setMessageWindows(windows_);
    setClimateZoneQuestion(zoneQuestion_);
    setLocaleSigns(signs_);
    mainWindowServices() = services_;
    mainWindowHooks() = hooks_;
    welcome::welcomeLinks() = welcome_;
    runDriverLinks() = driver_;
    diagramPaneSurfaces() = panes_;
    resultWindowCommands() = commands_;
    resultWindowLinks() = windowLinks_;
    resultRefreshLinks() = refresh_;
    setFirstWindowProvider(firstWindow_);
    setCurtProvider(curt_);
    // The program's missing-file window waits for a user: a later test's open of a file whose
    // climate is elsewhere would wait for ever.
    setMissingFileProvider(missingFile_);
    setIniFileselectorProvider(iniFileselector_);
    // The toolkit's printing goes back to the core's own, as a test of a printout has it: a
    // recording printer and the standard faces.
    test::PutBackCorePrinting();
  }
  KeptServices(const KeptServices&) = delete;
  KeptServices& operator=(const KeptServices&) = delete;

 private:
  MessageBoxProvider* boxes_;
  CommonDialogs* dialogs_;
  Clipboard* clipboard_;
  ShellService* shell_;
  FormsCollection* forms_;
  MessageWindows* windows_;
  ClimateZoneQuestion zoneQuestion_;
  LocaleSigns signs_;
  MainWindowServices services_;
  MainWindowHooks hooks_;
  welcome::WelcomeLinks welcome_;
  RunDriverLinks driver_;
  DiagramPaneSurfaces panes_;
  ResultWindowCommands commands_;
  ResultWindowLinks windowLinks_;
  ResultRefreshLinks refresh_;
  FirstWindowProvider firstWindow_;
  CurtProvider curt_;
  MissingFileProvider missingFile_;
  IniFileselectorProvider iniFileselector_;
  // The links the program's windows install for one another: a later test of a window alone
  // finds them as its own fixture left them (a button of a window not yet linked stays so), and
  // no later run redraws an air-flow profile window it never opened.
  KeptValue<RunClosingLinks> closing_{runClosingLinks()};
  KeptValue<BuildingWindowLinks> building_{buildingWindowLinks()};
  KeptValue<UvalCalcLinks> uvalCalc_{uvalCalcLinks()};
  KeptValue<UvalplattaLinks> uvalplatta_{uvalplattaLinks()};
  KeptValue<HorizonWindowLinks> horizon_{horizonWindowLinks()};
  KeptValue<HvacWindowLinks> hvac_{hvacWindowLinks()};
  KeptValue<TidstyrningLinks> timeControl_{tidstyrningLinks()};
  KeptValue<VCavScheduleLinks> vCav_{vCavScheduleLinks()};
  KeptValue<ScheduleViewerLinks> scheduleViewer_{scheduleViewerLinks()};
  KeptValue<HotWaterWindowLinks> hotWater_{hotWaterWindowLinks()};
  KeptValue<HotWaterIIWindowLinks> hotWaterII_{hotWaterIIWindowLinks()};
  KeptValue<HeatPumpTestLinks> heatPump_{heatPumpTestLinks()};
  KeptValue<TariffEditorLinks> tariff_{tariffEditorLinks()};
  KeptValue<ReportChartLinks> reportCharts_{reportChartLinks()};
  KeptValue<DurationReadoutLinks> durationReadout_{durationReadoutLinks()};
  KeptValue<std::function<std::unique_ptr<ChartControl>()>> printedCharts_{printedPageCharts()};
  KeptValue<std::function<void()>> designOutdoorTemp_{DesignOutdoorTempOpener()};
  KeptValue<ConstructSpecLinks> constructSpec_{constructSpecLinks()};
  KeptValue<VentDialogWindows> ventDialogs_{ventDialogWindows()};
  KeptValue<User2017Links> user2017_{user2017Links()};
  KeptValue<CalcShowLink> calcShow_{calcShowLink()};
  KeptValue<std::function<void(QWidget*)>> energyCurvesTranslation_{EnergyCurvesFormTranslationOpener()};
  KeptValue<std::function<void(QWidget*)>> powerDurationHandler_{PowerDurationFormhandlerLink()};
  KeptValue<std::function<void(QWidget*)>> sourcePowerHandler_{SourcePowerFormhandlerLink()};
};

struct Language {
  const char* name;
  const char* file;
  const char* results;
  const char* help;
  // Two captions of the result window the activation translates: a view button and a check box.
  const char* energyView;
  const char* storedHeat;
  // The energy table's first row: the short name of the radiator heating part.
  const char* radiatorRow;
  // The shipped start file's office as the start panel names it.
  const char* office;
};

// The captions of the result window the user reads, by control name.
std::map<std::string, std::string> ResultCaptions() {
  std::map<std::string, std::string> captions;
  if (QWidget* res = ResultWindow()) {
    for (const char* name : {"ViewEnergyStapleSelect", "ViewInput"})
      if (auto* control = res->findChild<QAbstractButton*>(QString::fromLatin1(name)))
        captions[name] = control->text().toStdString();
    // The energy table's first row, by its index.
    for (auto* label : res->findChildren<QLabel*>(QStringLiteral("Desc_E")))
      if (label->property("Index").toInt() == 0) captions["Desc_E0"] = label->text().toStdString();
  }
  return captions;
}

// Hands each widget shown to `step`, and with `activations` each window activated as well.
class ShownSteps : public QObject {
 public:
  std::function<void(QObject*, QEvent::Type)> step;
  bool activations = false;
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool wanted = event->type() == QEvent::Show || (activations && event->type() == QEvent::WindowActivate);
    if (wanted && watched->isWidgetType()) step(watched, event->type());
    return false;
  }
};

void PrintTo(const Language& language, std::ostream* os) { *os << language.name; }

class GuiStartRoad : public test::StateTest, public ::testing::WithParamInterface<Language> {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    previousFolder = fs::current_path();
    // The program folder: a copy of the shipped data of the build (the large climate folder
    // linked), so that a file written there is seen here and reaches nothing else.
    for (const auto& entry : fs::directory_iterator(QN7_BUILD_DATA_DIR)) {
      const fs::path target = program.path() / entry.path().filename();
      if (entry.path().filename() == "Climate")
        fs::create_directory_symlink(entry.path(), target);
      else if (entry.path().filename() != "QN7.INI")
        fs::copy(entry.path(), target, fs::copy_options::recursive);
    }
    fs::current_path(program.path());
    // A user who has never run the program.
    const SystemFolders own = test_start::OwnUserFolders(user.path());
    for (const fs::path& f : {own.home, own.documents, own.temp}) fs::create_directories(f);
    SetSystemFolders(own);
    ResetRegistry();
    HostLocale locale = CurrentHostLocale();
    locale.languageName = GetParam().name;
    SetHostLocaleOverride(locale);
    before = Listing(program.path());
    // The start panel comes after the first tick of TimerBase or a press on the form: with the
    // tick out of reach only the press can bring it.
    startFormTimings().TimerBase = 3600 * 1000;
  }
  void TearDown() override {
    startFormTimings() = StartFormTimings{};
    qApp->removeEventFilter(filter);
    delete filter;
    delete Present_2017::Loaded();
    delete LoadedGrunden();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    SetHostLocaleOverride(std::nullopt);
    ResetSystemFolders();
    ResetRegistry();
    fs::current_path(previousFolder);
    // A program end reached the application: a short run of its own loop clears it.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    StateTest::TearDown();
  }

  using Steps = ShownSteps;

  test::ScratchFolder program;
  test::ScratchFolder user;
  fs::path previousFolder;
  ScriptedMessageBoxProvider boxes;
  Steps* filter = nullptr;
  std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>> before;
};

TEST_P(GuiStartRoad, FromTheStartPanelToUnlockedMenusAndBackToTheResults) {
  const Language& language = GetParam();
  KeptServices kept;
  MessageWindows* windows = setMessageWindows(nullptr);
  InstallProgramServices();
  // The report generator's run draws its charts on its window's chart control.
  EXPECT_TRUE(static_cast<bool>(reportChartLinks().ChartPicture));
  // The start's status window is a frameless tool window that goes while it is the active one;
  // the offscreen platform fails activating the next window after it, so the status texts go to
  // the built-in windows here.
  setMessageWindows(windows);
  // No message box may wait for an answer: every one the start shows is kept here.
  setMessageBoxProvider(&boxes);

  enum class Stage { StartForm, Panel, Welcome, Results, Closed, Reopened, Back, Exit };
  Stage stage = Stage::StartForm;
  QPointer<Present_2017> start;
  bool welcomeInFront = false;
  // Once the welcome dialog is gone after its choice: the menus and the result window, then the
  // result window closed and the view menu's item; the second time, the exit.
  std::function<void()> afterWelcome;
  bool welcomeHasTheClientArea = false;
  std::vector<BarItem> atWelcome, afterChoice, atReopen;
  bool resultsShown = false, resultsClosed = false, resultsBack = false, viewEnabled = false;
  std::map<std::string, std::string> captionsShown, captionsBack;
  // The presentation mode after each of the view menu's views.
  int powerViewMode = 0, supplyViewMode = 0, energyViewMode = 0;
  bool supplyBringsResults = false;

  bool firstWindowShown = false;
  filter = new Steps;
  filter->step = [&](QObject* watched, QEvent::Type) {
    auto* widget = static_cast<QWidget*>(watched);
    // A first start asks for the program's folder: the one proposed.
    if (auto* first = qobject_cast<FirstWindow*>(widget); first != nullptr && !firstWindowShown) {
      firstWindowShown = true;
      QMetaObject::invokeMethod(first, [first] { first->DefaultWindowOk->click(); }, Qt::QueuedConnection);
      return;
    }
    switch (stage) {
      case Stage::StartForm:
        if (widget->objectName() != QLatin1String(kStartFormName)) return;
        start = qobject_cast<Present_2017*>(widget);
        if (start.isNull()) return;
        stage = Stage::Panel;
        // A press while the start panel is not shown yet brings it at once.
        Click(start);
        return;
      case Stage::Panel:
        if (start.isNull() || widget != start->TextIn[0]) return;
        stage = Stage::Welcome;
        EXPECT_EQ(start->TextIn[0]->text().toStdString(), language.office);
        Click(start->TextIn[0]);
        return;
      case Stage::Welcome: {
        if (widget->objectName() != QLatin1String(kWelcomeWindowName)) return;
        Grunden* main = LoadedGrunden();
        if (main == nullptr) return;
        stage = Stage::Results;
        atWelcome = Bar(main);
        QObject::connect(widget, &QObject::destroyed, filter, [&] { afterWelcome(); }, Qt::QueuedConnection);
        // Chosen once the start has handed over: the start form is gone.
        const auto choose = [widget, main, &welcomeInFront, &welcomeHasTheClientArea] {
          const QList<QMdiSubWindow*> order = main->MdiArea()->subWindowList(QMdiArea::StackingOrder);
          welcomeInFront = !order.isEmpty() && order.last() == FrameOf(widget);
          welcomeHasTheClientArea = FrameOf(widget)->size() == main->MdiArea()->viewport()->size();
          // "Använd detta vid nästa startupp", then "Stapeldiagram".
          if (auto* keep = widget->findChild<QAbstractButton*>(QStringLiteral("Precentation_Mode_Select")))
            keep->setChecked(true);
          PresentationButton(widget, 1)->click();
        };
        if (start.isNull())
          QMetaObject::invokeMethod(widget, choose, Qt::QueuedConnection);
        else
          QObject::connect(start.data(), &QObject::destroyed, widget, choose);
        return;
      }
      case Stage::Results:
      case Stage::Closed:
      case Stage::Back:
      case Stage::Exit:
        return;
      case Stage::Reopened: {
        if (widget->objectName() != QLatin1String(kWelcomeWindowName)) return;
        stage = Stage::Back;
        QObject::connect(widget, &QObject::destroyed, filter, [&] { afterWelcome(); }, Qt::QueuedConnection);
        // Seen as the dialog stands once loaded, then "Siffervärden o stapeldiagram" chosen.
        QMetaObject::invokeMethod(
            widget,
            [widget, &atReopen] {
              atReopen = Bar(LoadedGrunden());
              PresentationButton(widget, 3)->click();
            },
            Qt::QueuedConnection);
        return;
      }
    }
  };
  qApp->installEventFilter(filter);

  afterWelcome = [&] {
    Grunden* main = LoadedGrunden();
    QWidget* res = ResultWindow();
    if (stage == Stage::Results) {
      afterChoice = Bar(main);
      resultsShown = res != nullptr && FrameOf(res)->isVisible();
      captionsShown = ResultCaptions();
      stage = Stage::Closed;
      FrameOf(res)->close();
      resultsClosed = !FrameOf(res)->isVisible();
      // Resultat > Resultatvisning > Visa Snabbvalsknappar, as the user chooses it.
      auto* view = main->findChild<QAction*>(QStringLiteral("MNUView"));
      viewEnabled = view != nullptr && view->isEnabled() && view->parent() != nullptr;
      stage = Stage::Reopened;
      if (viewEnabled) {
        view->trigger();
      } else {
        stage = Stage::Exit;
        main->close();
      }
    } else if (stage == Stage::Back) {
      resultsBack = res != nullptr && FrameOf(res)->isVisible() && !res->isHidden();
      captionsBack = ResultCaptions();
      // Once the result window's first refresh has shown the figures: their picture, then the view
      // menu's views, the energy supply last and chosen with the window closed, so that the next
      // start opens on it.
      const auto views = [&, main, res] {
        const QString shots = QCoreApplication::applicationDirPath() + "/screenshots";
        QDir().mkpath(shots);
        SaveShot(main->grab(), shots + "/start_road_" + QString::fromLatin1(GetParam().name) + "_results.png");
        auto* power = main->findChild<QAction*>(QStringLiteral("MNUDispPower"));
        if (power != nullptr && power->isEnabled()) {
          power->trigger();
          powerViewMode = popt().Precentation_Mode_G;
        }
        auto* energy = main->findChild<QAction*>(QStringLiteral("MNUDispEnergy"));
        if (energy != nullptr && energy->isEnabled()) {
          energy->trigger();
          energyViewMode = popt().Precentation_Mode_G;
        }
        FrameOf(res)->close();
        if (auto* supply = main->findChild<QAction*>(QStringLiteral("MNUDispPrimHeat"));
            supply != nullptr && supply->isEnabled()) {
          supply->trigger();
          supplyViewMode = popt().Precentation_Mode_G;
          QWidget* shown = ResultWindow();
          supplyBringsResults = shown != nullptr && FrameOf(shown)->isVisible() && !shown->isHidden();
        }
        stage = Stage::Exit;
        main->close();
      };
      auto* refresh = res != nullptr ? res->findChild<QTimer*>(QStringLiteral("CalcTimer")) : nullptr;
      if (refresh != nullptr && refresh->isActive())
        QObject::connect(refresh, &QTimer::timeout, filter, views,
                         static_cast<Qt::ConnectionType>(Qt::SingleShotConnection | Qt::QueuedConnection));
      else
        views();
    }
  };

  // Only a step that never comes reaches this: the program ends and the test fails on its stage.
  QTimer watchdog;
  watchdog.setSingleShot(true);
  QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
  watchdog.start(180 * 1000);
  try {
    RunStart(*qApp, "");
  } catch (const ProgramEndRequest&) {
  }
  qApp->removeEventFilter(filter);
  EXPECT_TRUE(watchdog.isActive()) << "a step never came";
  watchdog.stop();

  EXPECT_TRUE(boxes.Prompts().empty()) << testing::PrintToString(boxes.Prompts());
  EXPECT_TRUE(firstWindowShown);
  ASSERT_EQ(stage, Stage::Exit);

  // The welcome step: in front of the results over the whole client area, the main menus locked
  // and every caption a text, not a text number.
  EXPECT_TRUE(welcomeInFront);
  EXPECT_TRUE(welcomeHasTheClientArea);
  ASSERT_FALSE(atWelcome.empty());
  for (const BarItem& item : atWelcome) {
    EXPECT_EQ(item.caption.find_first_of("0123456789"), std::string::npos) << item.name << ": " << item.caption;
    EXPECT_FALSE(item.caption.empty()) << item.name;
  }
  ASSERT_NE(Find(atWelcome, "mnuFile"), nullptr);
  EXPECT_EQ(Find(atWelcome, "mnuFile")->caption, language.file);
  ASSERT_NE(Find(atWelcome, "MNUData"), nullptr);
  EXPECT_EQ(Find(atWelcome, "MNUData")->caption, language.results);
  ASSERT_NE(Find(atWelcome, "MNUHelp"), nullptr);
  EXPECT_EQ(Find(atWelcome, "MNUHelp")->caption, language.help);
  for (const char* locked : {"mnuFile", "MNUEDit_m15", "MNULoc", "MNUBuilding", "MNUData", "MNUHelp"}) {
    ASSERT_NE(Find(atWelcome, locked), nullptr) << locked;
    EXPECT_FALSE(Find(atWelcome, locked)->enabled) << locked;
  }
  // The items the activation rules hide are hidden already: the show-all group's economy menu.
  EXPECT_EQ(Find(atWelcome, "MNUEKOHead"), nullptr);
  // The undo item is no part of the lock.
  ASSERT_NE(Find(atWelcome, "MnuBackUp_1"), nullptr);
  EXPECT_TRUE(Find(atWelcome, "MnuBackUp_1")->enabled);

  // The choice unlocks the main menus and shows the results.
  for (const char* unlocked : {"mnuFile", "MNUEDit_m15", "MNULoc", "MNUBuilding", "MNUData", "MNUHelp"}) {
    ASSERT_NE(Find(afterChoice, unlocked), nullptr) << unlocked;
    EXPECT_TRUE(Find(afterChoice, unlocked)->enabled) << unlocked;
  }
  EXPECT_TRUE(resultsShown);
  // The result window speaks the chosen language from its first showing.
  EXPECT_EQ(captionsShown["ViewEnergyStapleSelect"], language.energyView);
  EXPECT_EQ(captionsShown["ViewInput"], language.storedHeat);
  EXPECT_EQ(captionsShown["Desc_E0"], language.radiatorRow);

  // Closed, the result window comes back through the view menu's welcome dialog; the menus are
  // locked while it asks.
  EXPECT_TRUE(resultsClosed);
  EXPECT_TRUE(viewEnabled);
  ASSERT_NE(Find(atReopen, "mnuFile"), nullptr);
  EXPECT_FALSE(Find(atReopen, "mnuFile")->enabled);
  EXPECT_TRUE(resultsBack);
  EXPECT_EQ(captionsBack["ViewEnergyStapleSelect"], language.energyView);
  EXPECT_EQ(captionsBack["ViewInput"], language.storedHeat);
  // Activated again through the welcome dialog, the table keeps the part names.
  EXPECT_EQ(captionsBack["Desc_E0"], language.radiatorRow);
  // Resultatvisning's "Stapeldiagram Effekt" shows the power bars, "Stapeldiagram Energi" the
  // energy bars, "Värmegenerering" the energy supply (bringing a closed result window back for it).
  EXPECT_EQ(powerViewMode, 2);
  EXPECT_EQ(supplyViewMode, 6);
  EXPECT_EQ(energyViewMode, 1);
  EXPECT_TRUE(supplyBringsResults);
  EXPECT_EQ(welcome::Welcome().ChosenPresentationMode, 3);
  EXPECT_EQ(welcome::Welcome().GoOn, 1);
  EXPECT_EQ(popt().Precentation_Mode_Select, 1);

  // The exit wrote the settings into the user's folder and left the program folder as it was.
  EXPECT_TRUE(fs::exists(fs::path(UserSettingsFolder()) / "QN7.INI"));
  EXPECT_EQ(fs::path(UserSettingsFolder()), user.path() / "config");
  EXPECT_TRUE(fs::exists(DefaultBackupFileArea() / "QN7_BackUp.qn7"));
  EXPECT_FALSE(fs::exists(DefaultBackupFileArea() / kRunningFlagFile));
  const auto after = Listing(program.path());
  for (const auto& [file, stamp] : after) EXPECT_TRUE(before.count(file) == 1 && before.at(file) == stamp) << file;
  EXPECT_EQ(after.size(), before.size());

  // The next run of the program for the same user: the kept choice applies at once, no dialog
  // waits, and the main menus are unlocked over the results.
  ResetAllState();
  InstallProgramServices();
  setMessageWindows(windows);
  setMessageBoxProvider(&boxes);
  bool welcomeShown = false, secondResults = false, secondPanel = false, secondInMainWindow = false;
  std::map<std::string, std::string> secondCaptions;
  std::vector<BarItem> secondBar;
  start.clear();
  filter->step = [&](QObject* watched, QEvent::Type) {
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->objectName() == QLatin1String(kWelcomeWindowName)) welcomeShown = true;
    if (start.isNull()) {
      if (widget->objectName() != QLatin1String(kStartFormName)) return;
      start = qobject_cast<Present_2017*>(widget);
      if (!start.isNull()) Click(start);
      return;
    }
    if (widget == start->TextIn[0] && !secondPanel) {
      secondPanel = true;
      Click(start->TextIn[0]);
      return;
    }
    if (widget->objectName() == QLatin1String("Grunden")) {
      auto* main = static_cast<Grunden*>(widget);
      QObject::connect(start.data(), &QObject::destroyed, main, [&, main] {
        secondBar = Bar(main);
        QWidget* res = ResultWindow();
        secondResults = res != nullptr && FrameOf(res)->isVisible();
        secondInMainWindow = res != nullptr && main->MdiArea()->subWindowList().contains(FrameOf(res));
        secondCaptions = ResultCaptions();
        main->close();
      });
    }
  };
  qApp->installEventFilter(filter);
  watchdog.start(180 * 1000);
  try {
    RunStart(*qApp, "");
  } catch (const ProgramEndRequest&) {
  }
  qApp->removeEventFilter(filter);
  EXPECT_TRUE(watchdog.isActive()) << "a step of the second start never came";
  watchdog.stop();
  EXPECT_TRUE(secondPanel);
  EXPECT_FALSE(welcomeShown);
  EXPECT_TRUE(secondResults);
  // The kept energy-supply view opens the result window before the main window exists; it is
  // in the main window's client area all the same, and goes with it.
  EXPECT_TRUE(secondInMainWindow);
  EXPECT_EQ(secondCaptions["ViewEnergyStapleSelect"], language.energyView);
  EXPECT_EQ(secondCaptions["ViewInput"], language.storedHeat);
  EXPECT_EQ(secondCaptions["Desc_E0"], language.radiatorRow);
  for (const char* unlocked : {"mnuFile", "MNULoc", "MNUBuilding", "MNUData", "MNUHelp"}) {
    ASSERT_NE(Find(secondBar, unlocked), nullptr) << unlocked;
    EXPECT_TRUE(Find(secondBar, unlocked)->enabled) << unlocked;
  }
  EXPECT_TRUE(boxes.Prompts().empty()) << testing::PrintToString(boxes.Prompts());
  EXPECT_EQ(Listing(program.path()).size(), before.size());
}

// A window the user can open while the welcome dialog waits: by one of its buttons, or by the
// main-menu item its lock leaves usable.
struct WelcomeDetour {
  const char* name;
  int button;              // the dialog's HelpC index; -1 for the main-menu item
  const char* menuItem;    // the same window's main-menu item; nullptr where it has none
  const char* window;      // the window's object name
  const char* closeButton;  // nullptr: closed as by its title bar
};

// What the user has once the detour's window is closed, and once a presentation mode is chosen.
struct AfterDetour {
  bool windowShown = false;
  // Its controls take input once it is active, from the welcome and from the main menu.
  bool windowUsable = false, menuPathUsable = false;
  bool welcomeOnTop = false;
  bool welcomeVisible = false;
  std::vector<BarItem> whileWaiting, afterChoice, afterMenuPath;
  bool menuPathShown = false;
};

// The bar items the welcome dialog's lock acts on, and the measures analysis it leaves usable.
std::vector<BarItem> LockedPart(const std::vector<BarItem>& bar) {
  std::vector<BarItem> part;
  for (const BarItem& item : bar)
    for (std::string_view locked : kLockedMainMenus)
      if (item.name == locked || item.name == "MNU_Total") {
        part.push_back(item);
        break;
      }
  return part;
}

// From the start panel's office to the welcome dialog; there the detour's window opened and
// closed (none with nullptr), then "Stapeldiagram"; then the same window from the main menu and
// closed again. Every step waits on a window being shown, activated or destroyed.
AfterDetour StartWithDetour(const WelcomeDetour* detour) {
  enum class Phase { Start, Panel, Welcome, Detour, Choice, MenuPath, Done };
  AfterDetour seen;
  Phase phase = Phase::Start;
  QPointer<Present_2017> start;
  QPointer<QWidget> welcome;
  const auto endStart = [] { LoadedGrunden()->close(); };
  const auto choose = [&] {
    phase = Phase::Choice;
    QObject::connect(welcome.data(), &QObject::destroyed, qApp, [&, endStart] {
      Grunden* main = LoadedGrunden();
      seen.afterChoice = LockedPart(Bar(main));
      QAction* item = detour != nullptr && detour->menuItem != nullptr
                          ? main->findChild<QAction*>(QString::fromLatin1(detour->menuItem))
                          : nullptr;
      if (item == nullptr || !item->isEnabled()) return endStart();
      phase = Phase::MenuPath;
      item->trigger();
    }, Qt::QueuedConnection);
    PresentationButton(welcome, 1)->click();
  };
  // Once the detour's window has handled its activation: whether it takes input, then the window
  // closed; once its closing has run its course, `then`.
  const auto closeWindow = [detour](QWidget* window, bool& usable, std::function<void()> then) {
    QPointer<QWidget> shown = window;
    QMetaObject::invokeMethod(window, [shown, detour, then, &usable] {
      if (shown.isNull()) return;
      usable = shown->isEnabled();
      if (detour->closeButton != nullptr)
        shown->findChild<QAbstractButton*>(QString::fromLatin1(detour->closeButton))->click();
      else
        shown->close();
      QMetaObject::invokeMethod(qApp, then, Qt::QueuedConnection);
    }, Qt::QueuedConnection);
  };

  auto* steps = new ShownSteps;
  steps->activations = true;
  steps->step = [&](QObject* watched, QEvent::Type type) {
    auto* widget = static_cast<QWidget*>(watched);
    const bool isDetourWindow = detour != nullptr && widget->isWindow() &&
                                widget->objectName() == QLatin1String(detour->window);
    // The detour's window is acted on once active; every other step once a widget is shown.
    if (type != (isDetourWindow && (phase == Phase::Detour || phase == Phase::MenuPath) ? QEvent::WindowActivate
                                                                                          : QEvent::Show))
      return;
    if (auto* first = qobject_cast<FirstWindow*>(widget)) {
      QMetaObject::invokeMethod(first, [first] { first->DefaultWindowOk->click(); }, Qt::QueuedConnection);
      return;
    }
    switch (phase) {
      case Phase::Start:
        if (widget->objectName() != QLatin1String(kStartFormName)) return;
        start = qobject_cast<Present_2017*>(widget);
        if (start.isNull()) return;
        phase = Phase::Panel;
        Click(start);
        return;
      case Phase::Panel:
        if (start.isNull() || widget != start->TextIn[0]) return;
        phase = Phase::Welcome;
        Click(start->TextIn[0]);
        return;
      case Phase::Welcome: {
        if (widget->objectName() != QLatin1String(kWelcomeWindowName)) return;
        welcome = widget;
        phase = Phase::Detour;
        // Once the start has handed over: the start form is gone.
        const auto open = [&] {
          if (detour == nullptr) return choose();
          if (detour->button < 0) {
            LoadedGrunden()->findChild<QAction*>(QString::fromLatin1(detour->menuItem))->trigger();
            return;
          }
          for (auto* button : welcome->findChildren<QAbstractButton*>(QStringLiteral("HelpC")))
            if (button->property("Index").toInt() == detour->button) button->click();
        };
        if (start.isNull())
          QMetaObject::invokeMethod(widget, open, Qt::QueuedConnection);
        else
          QObject::connect(start.data(), &QObject::destroyed, widget, open, Qt::QueuedConnection);
        return;
      }
      case Phase::Detour:
        if (!isDetourWindow || seen.windowShown) return;
        seen.windowShown = true;
        closeWindow(widget, seen.windowUsable, [&] {
          Grunden* main = LoadedGrunden();
          const QList<QMdiSubWindow*> order = main->MdiArea()->subWindowList(QMdiArea::StackingOrder);
          seen.welcomeOnTop = !welcome.isNull() && !order.isEmpty() && order.last() == FrameOf(welcome);
          seen.welcomeVisible = !welcome.isNull() && main->isVisible() && welcome->isVisible();
          seen.whileWaiting = LockedPart(Bar(main));
          if (welcome.isNull()) return endStart();
          choose();
        });
        return;
      case Phase::MenuPath:
        if (!isDetourWindow || seen.menuPathShown) return;
        seen.menuPathShown = true;
        closeWindow(widget, seen.menuPathUsable, [&, endStart] {
          seen.afterMenuPath = LockedPart(Bar(LoadedGrunden()));
          phase = Phase::Done;
          endStart();
        });
        return;
      case Phase::Choice:
      case Phase::Done:
        return;
    }
  };
  qApp->installEventFilter(steps);
  try {
    RunStart(*qApp, "");
  } catch (const ProgramEndRequest&) {
  }
  qApp->removeEventFilter(steps);
  delete steps;
  return seen;
}

bool operator==(const BarItem& a, const BarItem& b) { return a.name == b.name && a.enabled == b.enabled; }
void PrintTo(const BarItem& item, std::ostream* os) { *os << item.name << (item.enabled ? " on" : " off"); }

// Each window the welcome dialog lets the user open, opened and closed: the dialog is back in
// front with the main menus locked, and its choice then leaves the menus as a start without the
// detour does, and as they stay after the same window opened from the main menu and closed.
TEST_P(GuiStartRoad, AWindowOpenedWhileTheWelcomeWaitsLeavesItInFrontAndTheMenusUsable) {
  KeptServices kept;
  MessageWindows* windows = setMessageWindows(nullptr);
  const auto fresh = [&] {
    ResetAllState();
    InstallProgramServices();
    // As in the start above: the built-in status windows, every message box kept.
    setMessageWindows(windows);
    setMessageBoxProvider(&boxes);
  };
  fresh();
  const AfterDetour plain = StartWithDetour(nullptr);
  const std::vector<BarItem> unlocked = plain.afterChoice;
  ASSERT_FALSE(unlocked.empty());
  for (const BarItem& item : unlocked) EXPECT_TRUE(item.enabled) << item.name;

  static constexpr WelcomeDetour kDetours[] = {
      {"measures analysis", -1, "MNU_Total", "TotalAnalys", "Cancel"},
      {"U-value calculator", 0, "MNUEdit_Ucalc", "Uval_calc", nullptr},
      {"life-cycle economy", 1, nullptr, "Ekonomi", nullptr},
      {"window properties", 2, nullptr, "WinList", nullptr},
      {"slab U-value calculator", 3, "MNUEdit_UcalcBase", "Uvalplatta", nullptr},
      {"hot water", 4, "MNUQtvv", "HotWater", nullptr},
  };
  for (const WelcomeDetour& detour : kDetours) {
    SCOPED_TRACE(detour.name);
    fresh();
    const AfterDetour seen = StartWithDetour(&detour);
    ASSERT_TRUE(seen.windowShown);
    EXPECT_TRUE(seen.windowUsable);
    EXPECT_TRUE(seen.welcomeOnTop);
    EXPECT_TRUE(seen.welcomeVisible);
    // Still waiting for its choice: the lock holds, and only the measures analysis is usable.
    ASSERT_EQ(seen.whileWaiting.size(), unlocked.size());
    for (const BarItem& item : seen.whileWaiting) EXPECT_EQ(item.enabled, item.name == "MNU_Total") << item.name;
    EXPECT_EQ(seen.afterChoice, unlocked);
    if (detour.menuItem == nullptr) continue;
    EXPECT_TRUE(seen.menuPathShown);
    EXPECT_TRUE(seen.menuPathUsable);
    EXPECT_EQ(seen.afterMenuPath, unlocked);
  }
  EXPECT_TRUE(boxes.Prompts().empty()) << testing::PrintToString(boxes.Prompts());
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, GuiStartRoad,
                         ::testing::Values(Language{"Svenska", "&Arkiv", "Resultat", "&Hjälp", "ENERGI STAPELDIAGRAM",
                                                    "Visa lagrad värme", "Radiatorvärme", "Kontorshus"},
                                           Language{"English", "&File", "Results", "&Help", "ENERGY BAR CHART",
                                                    "Show stored heat", "Radiator heating", "Office building"}),
                         [](const ::testing::TestParamInfo<Language>& info) { return std::string(info.param.name); });

}  // namespace start_road
}  // namespace
}  // namespace qn7::gui
