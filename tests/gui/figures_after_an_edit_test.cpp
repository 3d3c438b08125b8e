// How soon the result window shows the figures of an edit: the office type building in the real
// result window, the construction summary's OK clicked (pressed and released) after a changed
// wall U-value (0,2 and 0,4 in turn, as the facade window leaves it), and the time from the press
// to the first painting of the new figures and of the bar chart beside them. The result window
// lives in the main window, and the activations a window manager gives (the summary when it
// opens, the main window again when it goes) arrive as they would on a desktop, through the
// window system at the next turn of the events. The times are reported, not judged: a loaded
// machine makes them longer, never wrong. What is judged is that the window paints the figures
// of the run, the new bars in the same frame as the new figures, and between the OK and them no
// frame of a changed figure's old value.
#include <QAbstractBarSeries>
#include <QApplication>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "app/menu_commands.h"
#include "calc/activ_cool.h"
#include "calc/diagram_pane.h"
#include "calc/run_backup.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "gui/app/grunden.h"
#include "gui/dialogs/building/bygg_kon.h"
#include "gui/dialogs/common/calc_show.h"
#include "gui/event_wait.h"
#include "gui/platform/qt_chart_control.h"
#include "gui/results/res.h"
#include "gui/results/result_window_ref.h"
#include "gui/results/welcome_window_ref.h"
#include "gui/shipped_office_fixture.h"
#include "model/envelope/construction_work_set.h"
#include "model/input/bv_input.h"
#include "model/results/result_bar_store.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "runtime/date.h"
#include "runtime/memory_file.h"
#include "storage/project_file_writer.h"
#include "support/file_bytes.h"
#include "results/system_view_refresh.h"
#include "results/window/result_window_links.h"
#include "results/window/result_window_refresh.h"
#include "gui/dialogs/building/building_window_links.h"

namespace qn7::gui {
namespace {

// The figures the user reads: the year's energies of the result table, by index.
std::map<int, QString> Figures(const QWidget* res) {
  std::map<int, QString> figures;
  for (const QLabel* label : res->findChildren<QLabel*>(QStringLiteral("Restot_E")))
    figures[label->property("Index").toInt()] = label->text();
  return figures;
}

// The bars the chart control's Qt chart holds as built, read without building it anew.
std::vector<double> BuiltBars(QtChartControl* chart) {
  std::vector<double> bars;
  for (QAbstractSeries* series : chart->findChild<QChartView*>()->chart()->series())
    if (auto* barSeries = qobject_cast<QAbstractBarSeries*>(series))
      for (const QBarSet* set : barSeries->barSets())
        for (qsizetype i = 0; i < set->count(); ++i) bars.push_back(set->at(i));
  return bars;
}

double ProcessorMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Ends a wait once a figure that differs from the ones before the OK and the chart's new bars are
// painted, notes the end of the refresh and the frame of each painting on the way (a frame: the
// window's repaint of what changed, at its update request), and counts the paintings of a changed
// figure as it was.
class NewFigurePainted : public QObject {
 public:
  NewFigurePainted(QWidget* res, QTimer* refresh, std::map<int, QString> before)
      : res_(res), chart_(res->findChild<QtChartControl*>(QStringLiteral("ChartEP"))), before_(std::move(before)) {
    for (QLabel* label : res->findChildren<QLabel*>(QStringLiteral("Restot_E"))) label->installEventFilter(this);
    barsBefore_ = BuiltBars(chart_);
    chart_->findChild<QChartView*>()->viewport()->installEventFilter(this);
    res->window()->installEventFilter(this);
    // After the window's own handler, which was connected first.
    connection_ = QObject::connect(refresh, &QTimer::timeout, this, [this] { refreshed = Now(); });
    clock_.start();
  }
  ~NewFigurePainted() override { QObject::disconnect(connection_); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == res_->window()) {
      if (event->type() == QEvent::UpdateRequest) ++frame_;
      return false;
    }
    if (event->type() != QEvent::Paint) return false;
    if (qobject_cast<QLabel*>(watched) == nullptr) {
      if (barsPainted < 0 && BuiltBars(chart_) != barsBefore_) {
        barsPainted = Now();
        barsFrame = frame_;
        EndOnceBothPainted();
      }
      return false;
    }
    if (painted >= 0) return false;
    auto* label = static_cast<QLabel*>(watched);
    if (label->text() == before_[label->property("Index").toInt()]) {
      // A figure the edit changes, painted as it was before the OK: a frame of old figures.
      if (changes_.count(label->property("Index").toInt()) != 0) ++oldFramesPainted;
      return false;
    }
    painted = Now();
    figuresFrame = frame_;
    atPainting = Figures(res_);
    if (atFirstPainting) atFirstPainting();
    EndOnceBothPainted();
    return false;
  }
  double Now() const { return static_cast<double>(clock_.nsecsElapsed()) / 1e6; }
  void StartClock() {
    clock_.start();
    processorAtPress_ = ProcessorMs();
  }
  // The process's processor time since the press, all its threads.
  double ProcessorSincePress() const { return ProcessorMs() - processorAtPress_; }
  bool BothPainted() const { return painted >= 0 && barsPainted >= 0; }
  // The figures the edit changes: `after` holds them as the same edit left them before.
  void FiguresThatChange(const std::map<int, QString>& after) {
    for (const auto& [index, text] : after)
      if (before_[index] != text) changes_.insert(index);
  }

  QEventLoop loop;
  // Paintings of a changed figure with its text from before the OK.
  int oldFramesPainted = 0;
  // Milliseconds from the press of the OK; -1 until they come.
  double refreshed = -1, painted = -1, barsPainted = -1;
  // The frames the new figures and the new bars were painted in.
  int figuresFrame = -1, barsFrame = -1;
  std::map<int, QString> atPainting;
  // Called as the first new figure is painted.
  std::function<void()> atFirstPainting;
  // The process's processor time from the press to both paintings, milliseconds.
  double processorPainted = -1;

 private:
  void EndOnceBothPainted() {
    if (!BothPainted()) return;
    processorPainted = ProcessorMs() - processorAtPress_;
    QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
  }

  QWidget* res_;
  QtChartControl* chart_;
  int frame_ = 0;
  std::vector<double> barsBefore_;
  std::map<int, QString> before_;
  std::set<int> changes_;
  QMetaObject::Connection connection_;
  QElapsedTimer clock_;
  double processorAtPress_ = 0;
};

// What a window manager does for the test: a window it is asked to activate becomes active at the
// next turn of the events, and when a managed window goes, the main window becomes active again.
class WindowManagerStandIn : public QObject {
 public:
  explicit WindowManagerStandIn(QWidget* main) : main_(main) { main->installEventFilter(this); }
  // Activates the window and waits for its activation; false if it never came.
  bool Activate(QWidget* window) {
    window->installEventFilter(this);
    waitingFor_ = window;
    window->activateWindow();
    if (!window->isActiveWindow()) {
      QTimer::singleShot(test::kHangGuardMs, &wait_, &QEventLoop::quit);
      wait_.exec();
    }
    waitingFor_ = nullptr;
    return window->isActiveWindow();
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::ActivationChange && window->isActiveWindow()) {
      if (window == main_) ++mainActivations;
      if (window == waitingFor_) wait_.quit();
    } else if (event->type() == QEvent::Hide && window != main_ && window->isWindow()) {
      main_->activateWindow();
    }
    return false;
  }
  int mainActivations = 0;

 private:
  QWidget* main_;
  QWidget* waitingFor_ = nullptr;
  QEventLoop wait_;
};

// A user's click of the button: the press, after `atPress`, and the release, which clicks.
void Click(QWidget* button, const std::function<void()>& atPress = {}) {
  const QPointF centre = QRectF(button->rect()).center();
  QMouseEvent press(QEvent::MouseButtonPress, centre, button->mapToGlobal(centre), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, centre, button->mapToGlobal(centre), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  if (atPress) atPress();
  QApplication::sendEvent(button, &press);
  QApplication::sendEvent(button, &release);
}

// Bar 1's year heating energy as its summary slot holds it, and as its memory row does.
struct StoredHeat {
  Single summary;
  Single memory;
};
StoredHeat BarOneHeat() {
  const ResultBarStore& bars = ResultBars();
  return {CSng(bars.GetStoredData(1, 7)), bars.StoredDataMem_Pub(3, 1, 6)};
}

class GuiFiguresAfterAnEdit : public test::ShippedOfficeWindowTest {
 protected:
  void AfterStart() override {
    InstallResultWindowLinks();
    InstallByggKonLinks();
    // The run's progress window, as the program has it.
    InstallCalcShow();
  }
  void TearDown() override {
    windowManager_.reset();
    if (Bygg_kon* w = Bygg_kon::Loaded()) delete w;
    delete ResultWindow();
    delete LoadedGrunden();
    delete CALCSHOW::Loaded();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    calcShowLink() = calcShow_;
    runDriverLinks() = driver_;
    diagramPaneSurfaces() = panes_;
    resultWindowCommands() = commands_;
    resultWindowLinks() = windowLinks_;
    resultRefreshLinks() = refresh_;
    buildingWindowLinks() = building_;
    RegisterMenuCommand("MNUBuilding_kon", nullptr);
    ShippedOfficeWindowTest::TearDown();
  }

  // The main window as a user has it at an edit.
  static Grunden* ShowMainWindow() {
    // The client area of a main window of 1200 x 800 pixels, which the result window fills.
    appState().MainClientWidth = 18000;
    appState().MainClientHeight = 12000;
    auto* main = new Grunden;
    // Room for that client area beside the menus and the tool bar.
    main->resize(1280, 960);
    main->show();
    // The choice in the welcome window was made long before the edit: it is no longer in front.
    if (QWidget* welcome = WelcomeWindow()) {
      auto* frame = qobject_cast<QMdiSubWindow*>(welcome->parentWidget());
      delete (frame != nullptr ? static_cast<QWidget*>(frame) : welcome);
    }
    return main;
  }

  // The window's refresh after a run, when the run started it.
  static void LetTheRefreshRun(QTimer* timer) {
    if (timer->isActive()) {
      ASSERT_TRUE(test::WaitForSignal(timer, &QTimer::timeout));
    }
    QApplication::processEvents();
  }

  // The main window, active, and in it the result window with the first figures, after the
  // refresh that follows its creation; its refresh timer, or nullptr without the window.
  QTimer* ShowTheFirstFigures(QPointer<Res>& res) {
    Grunden* main = ShowMainWindow();
    windowManager_ = std::make_unique<WindowManagerStandIn>(main);
    if (!windowManager_->Activate(main)) return nullptr;
    res = LoadResultWindow();
    if (res.isNull()) return nullptr;
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
    auto* timer = res->findChild<QTimer*>(QStringLiteral("CalcTimer"));
    if (timer != nullptr) LetTheRefreshRun(timer);
    return timer;
  }

  std::unique_ptr<WindowManagerStandIn> windowManager_;
  const RunDriverLinks driver_ = runDriverLinks();
  const DiagramPaneSurfaces panes_ = diagramPaneSurfaces();
  const ResultWindowCommands commands_ = resultWindowCommands();
  const ResultWindowLinks windowLinks_ = resultWindowLinks();
  const ResultRefreshLinks refresh_ = resultRefreshLinks();
  const BuildingWindowLinks building_ = buildingWindowLinks();
  const CalcShowLink calcShow_ = calcShowLink();
};

TEST_F(GuiFiguresAfterAnEdit, TheSummarysOkShowsTheNewFiguresAtOnce) {
  QPointer<Res> res;
  QTimer* timer = ShowTheFirstFigures(res);
  ASSERT_NE(timer, nullptr);
  WindowManagerStandIn& windowManager = *windowManager_;

  std::vector<double> toPainted, toBars, okHandler, toRefreshed, processorToPainted, processorToEventsDone;
  // The figures each of the two U-values gives, known once each was set.
  std::map<int, QString> figuresOf[2];
  int oldFrames = 0;
  for (int edit = 0; edit < 22; ++edit) {
    ASSERT_TRUE(RunMenuCommand("MNUBuilding_kon"));
    QPointer<Bygg_kon> summary = Bygg_kon::Loaded();
    ASSERT_FALSE(summary.isNull());
    ASSERT_TRUE(windowManager.Activate(summary));
    QApplication::processEvents();
    const int activations = windowManager.mainActivations;
    // What the facade window's OK leaves behind: the new U-value of every facade, and an edit.
    const Single u = edit % 2 == 0 ? 0.4f : 0.2f;
    for (int d = 0; d <= 3; ++d) Work().Bvtt_Wall(d, 2) = u;
    appState().Ps_InputTouched = true;
    // A user takes longer over an edit than the run's pause before it backs the inputs up.
    runTables().Ps_LastRunTime = Date(runTables().Ps_LastRunTime.Serial() - 10.0 / 86400.0);
    const std::map<int, QString> before = Figures(res);
    NewFigurePainted waiter(res, timer, before);
    if (edit >= 2) waiter.FiguresThatChange(figuresOf[edit % 2]);
    QTimer::singleShot(test::kHangGuardMs, &waiter.loop, &QEventLoop::quit);
    // The user's click: the press (the clock starts with it) and the release, which clicks.
    Click(summary->OK, [&waiter] { waiter.StartClock(); });
    const double handler = waiter.Now();
    if (!waiter.BothPainted()) waiter.loop.exec();
    ASSERT_GE(waiter.painted, 0) << "edit " << edit << ": the new figures were never painted";
    ASSERT_GE(waiter.barsPainted, 0) << "edit " << edit << ": the new bars were never painted";
    // The new bars beside the new figures from the first frame that shows them.
    EXPECT_EQ(waiter.barsFrame, waiter.figuresFrame) << "edit " << edit;
    EXPECT_EQ(Bv().Bv_Wall(0, 2), u);
    // The figures first painted are the run's: nothing changes them afterwards.
    QApplication::processEvents();
    const double processorDone = waiter.ProcessorSincePress();
    EXPECT_NE(waiter.atPainting, before) << edit;
    EXPECT_EQ(waiter.atPainting, Figures(res)) << edit;
    figuresOf[edit % 2] = waiter.atPainting;
    // The main window was given back the activation, as the user sees it.
    EXPECT_EQ(windowManager.mainActivations, activations + 1) << edit;
    // The first two edits warm the caches of the windows and give the figures of both values.
    if (edit < 2) continue;
    oldFrames += waiter.oldFramesPainted;
    okHandler.push_back(handler);
    toRefreshed.push_back(waiter.refreshed);
    toPainted.push_back(waiter.painted);
    toBars.push_back(waiter.barsPainted);
    processorToPainted.push_back(waiter.processorPainted);
    processorToEventsDone.push_back(processorDone);
  }
  const auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  const auto over35 = std::count_if(toBars.begin(), toBars.end(), [](double ms) { return ms > 35.0; });
  std::printf("press of OK to the new figures painted: median %.1f ms (%.1f .. %.1f ms of %zu edits)\n"
              "  to the new bars painted: median %.1f ms (%.1f .. %.1f ms; %zu over 35 ms)\n"
              "  the click itself (store, two runs) %.1f ms; the refresh done at %.1f ms\n"
              "  processor time from the press to both painted: median %.1f ms; to the events after them done: %.1f ms\n",
              median(toPainted), *std::min_element(toPainted.begin(), toPainted.end()),
              *std::max_element(toPainted.begin(), toPainted.end()), toPainted.size(), median(toBars),
              *std::min_element(toBars.begin(), toBars.end()), *std::max_element(toBars.begin(), toBars.end()),
              static_cast<std::size_t>(over35), median(okHandler), median(toRefreshed), median(processorToPainted),
              median(processorToEventsDone));
  RecordProperty("ok_to_painted_ms", static_cast<int>(median(toPainted) + 0.5));
  RecordProperty("ok_to_bars_painted_ms", static_cast<int>(median(toBars) + 0.5));
  // Between the OK and the new figures the window paints none of the figures the edit changes.
  EXPECT_EQ(oldFrames, 0) << "paintings of a changed figure with its value from before the OK";
  EXPECT_TRUE(boxes.Prompts().empty()) << testing::PrintToString(boxes.Prompts());
}

// The backup of the edit: the project as the OK stored it, before the run, written once the new
// figures are painted; left waiting, it is written when the result window closes.
TEST_F(GuiFiguresAfterAnEdit, TheEditsBackupIsWrittenAfterItsFiguresArePaintedAndHoldsTheProjectBeforeTheRun) {
  QPointer<Res> res;
  QTimer* timer = ShowTheFirstFigures(res);
  ASSERT_NE(timer, nullptr);
  WindowManagerStandIn& windowManager = *windowManager_;
  const std::filesystem::path latest = RunBackupCopy(1);
  // The project as a save would write it when the OK's first run starts: what the OK stored, and
  // nothing the run changes.
  std::string edited;
  const auto showRunCount = runDriverLinks().ShowRunCount;
  runDriverLinks().ShowRunCount = [&edited, showRunCount](Integer runCount) {
    if (!edited.empty()) return;
    const MemoryFileBytes now = WrittenInMemory([](int fileNumber) { WriteProjectFields(fileNumber); });
    edited.assign(reinterpret_cast<const char*>(now.data.get()), now.size);
    if (showRunCount) showRunCount(runCount);
  };

  for (int edit = 0; edit < 2; ++edit) {
    SCOPED_TRACE(edit);
    ASSERT_TRUE(RunMenuCommand("MNUBuilding_kon"));
    QPointer<Bygg_kon> summary = Bygg_kon::Loaded();
    ASSERT_FALSE(summary.isNull());
    ASSERT_TRUE(windowManager.Activate(summary));
    QApplication::processEvents();
    const Single u = edit == 0 ? 0.4f : 0.2f;
    for (int d = 0; d <= 3; ++d) Work().Bvtt_Wall(d, 2) = u;
    appState().Ps_InputTouched = true;
    runTables().Ps_LastRunTime = Date(runTables().Ps_LastRunTime.Serial() - 10.0 / 86400.0);
    const std::string before = test::ReadFile(latest);
    edited.clear();
    NewFigurePainted waiter(res, timer, Figures(res));
    bool writtenAtPainting = true;
    waiter.atFirstPainting = [&] { writtenAtPainting = test::ReadFile(latest) != before; };
    QTimer::singleShot(test::kHangGuardMs, &waiter.loop, &QEventLoop::quit);
    Click(summary->OK);
    // The run is over and its backup formed: nothing of it is on disk yet.
    EXPECT_EQ(test::ReadFile(latest), before);
    EXPECT_FALSE(edited.empty()) << "no run";
    EXPECT_NE(edited, before);
    if (edit == 1) {
      // The window closes with the backup still waiting.
      delete res;
      EXPECT_TRUE(test::ReadFile(latest) == edited) << "the waiting backup lost at the window's close";
      break;
    }
    if (!waiter.BothPainted()) waiter.loop.exec();
    ASSERT_GE(waiter.painted, 0) << "the new figures were never painted";
    EXPECT_FALSE(writtenAtPainting) << "the backup was written before the new figures were painted";
    QApplication::processEvents();
    EXPECT_TRUE(test::ReadFile(latest) == edited) << "the backup does not hold the project as the run found it";
  }
  EXPECT_TRUE(boxes.Prompts().empty()) << testing::PrintToString(boxes.Prompts());
}

// Runs that end short, as opening a recent project runs them before the full run of its
// activation, leave the refresh alone: it stores the run summary as a bar beside the year
// result, and a short ending leaves the summary of the run before, so the bar would be of two
// runs, another project's under this one's name.
TEST_F(GuiFiguresAfterAnEdit, ShortRunsLeaveTheBarOfTheLastFullRunAndTheFullRunRefreshesIt) {
  appState().MainClientWidth = 18000;
  appState().MainClientHeight = 12000;
  QPointer<Res> res = LoadResultWindow();
  ASSERT_FALSE(res.isNull());
  auto* timer = res->findChild<QTimer*>(QStringLiteral("CalcTimer"));
  ASSERT_NE(timer, nullptr);
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  ASSERT_TRUE(timer->isActive());
  LetTheRefreshRun(timer);
  const StoredHeat office = BarOneHeat();
  ASSERT_GT(office.summary, 0.0f);
  EXPECT_EQ(office.summary, office.memory);

  // Another building: the walls lose twice the heat.
  for (int d = 0; d <= 3; ++d) Bv().Bv_Wall(d, 2) *= 2.0f;
  for (int run = 0; run < 2; ++run) D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 1);
  EXPECT_FALSE(timer->isActive()) << "a short ending started the refresh";
  // The events a box of the activation, or the menu's return, lets through.
  LetTheRefreshRun(timer);
  const StoredHeat afterShort = BarOneHeat();
  EXPECT_EQ(afterShort.summary, afterShort.memory) << "a bar of two runs";
  EXPECT_EQ(afterShort.summary, office.summary);

  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
  ASSERT_TRUE(timer->isActive());
  LetTheRefreshRun(timer);
  const StoredHeat edited = BarOneHeat();
  EXPECT_EQ(edited.summary, edited.memory);
  EXPECT_EQ(edited.memory, YearResult().Part(ResultPart::TotalHeat).Ene(0));
  EXPECT_GT(edited.summary, office.summary);
  EXPECT_TRUE(boxes.Prompts().empty()) << testing::PrintToString(boxes.Prompts());
}

}  // namespace
}  // namespace qn7::gui
