// The result window and the welcome dialog as windows: every designed control is there at its
// twips, the timers run as designed, the layout pass reaches the widgets, and pictures of the
// views are kept for review.
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QAction>
#include <gtest/gtest.h>

#include <string>

#include "common/app_state.h"
#include "gui/shots.h"
#include "runtime/locale_signs.h"
#include "model/input/bv_input.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "runtime/twips.h"
#include "gui/event_wait.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/window_registry.h"
#include "gui/results/res.h"
#include "gui/results/result_window_ref.h"
#include "gui/results/welcome.h"
#include "gui/results/welcome_window_ref.h"
#include "platform/form_layout.h"
#include "platform/message_box.h"
#include "results/welcome/welcome_dialog.h"
#include "results/window/result_window_controls.h"
#include "results/window/result_window_layout.h"
#include "results/window/result_window_lifecycle.h"
#include "results/window/result_window_refresh.h"
#include "results/window/result_window_state.h"
#include "results/window/result_window_vars.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/state_fixture.h"
#include "support/supply_units.h"
#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QLegend>
#include <QLegendMarker>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QGraphicsTextItem>
#include <QtCharts/QAbstractBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>
#include "calc/diagram_pane.h"
#include "calc/run_driver.h"
#include "gui/app/grunden.h"
#include "gui/platform/canvas_widget.h"
#include "gui/results/figures/show_energy.h"
#include "printing/diagrams/install_diagram_routines.h"
#include "printing/diagram_routines.h"
#include "app/menu_commands.h"
#include "gui/modal_driver.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/qt_canvas.h"
#include "gui/platform/qt_chart_control.h"
#include "gui/shipped_office_fixture.h"
#include "model/results/resultat_class.h"
#include "model/results/run_results.h"
#include "results/system_view_refresh.h"
#include "model/regulation/bbr_class.h"
#include "regulation/versions/bbr25_28_frame.h"
#include "results/window/result_window_links.h"

namespace qn7::gui {
namespace {

class GuiResultWindow : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    popt().Language();
    res::InstallResultWindowLogic();
    // The main window's client area the result window fills.
    appState().MainClientWidth = 16000;
    appState().MainClientHeight = 11000;
  }
  void TearDown() override {
    delete window.data();
    delete dialog.data();
    resultRefreshLinks() = installedLinks;
    StateTest::TearDown();
  }
  static QString Shots() {
    const QString folder = QCoreApplication::applicationDirPath() + "/screenshots";
    QDir().mkpath(folder);
    return folder;
  }

  // The program's own links, put back after each test.
  ResultRefreshLinks installedLinks = resultRefreshLinks();
  // No test may wait on a message box.
  ScriptedMessageBoxes boxes;
  QPointer<Res> window;
  QPointer<Welcome> dialog;
};

TEST_F(GuiResultWindow, EveryDesignedControlStandsAtItsTwips) {
  // Not shown, so no layout pass has moved anything yet.
  window = new Res();
  EXPECT_EQ(ResultWindow(), window.data());
  QtFormAccess& form = window->form();
  int controls = 0;
  for (const res::ControlDesign& c : res::ResultWindowDesign()) {
    const ControlId id(c.name, c.index);
    ASSERT_TRUE(form.HasControl(id)) << DescribeControl(id);
    ++controls;
    if (c.kind == "Timer") {
      // The load starts the regulation frame's timer.
      EXPECT_EQ(form.Enabled(id), c.enabled || c.name == "TimerToViewBBR") << c.name;
      continue;
    }
    // The load moves the cover, the progress bar and the two tables.
    if (c.name == "HIDECALC" || c.name == "CAVWP" || c.name == "EnergiInSiff" || c.name == "EnergySupplyInSiff") continue;
    EXPECT_DOUBLE_EQ(form.Left(id), c.left) << DescribeControl(id);
    EXPECT_DOUBLE_EQ(form.Top(id), c.top) << DescribeControl(id);
    EXPECT_DOUBLE_EQ(form.Width(id), c.width) << DescribeControl(id);
  }
  EXPECT_GT(controls, 500);
  EXPECT_DOUBLE_EQ(form.Top("EnergiInSiff"), 1440);
  EXPECT_DOUBLE_EQ(form.Left("EnergySupplyInSiff"), 45);
  EXPECT_DOUBLE_EQ(form.Top("EnergySupplyInSiff"), 480);
}

TEST_F(GuiResultWindow, LayoutPassPlacesTheAreasOfTheWidgets) {
  popt().Precentation_Mode_G = 1;
  popt().Precentation_Mode_D = 1;
  window = LoadResultWindow();
  QtFormAccess& form = window->form();
  res::Form_Resize(form);
  EXPECT_NEAR(form.Width(""), 16000, 15);
  // Buttons (W - 180) / 4 wide from 45; figures 5730 wide from 45; the chart from 5820.
  const double buttonWidth = (form.Width("") - 180) / 4;
  EXPECT_NEAR(form.Width("ViewPowerStapleSelect"), buttonWidth, 15);
  EXPECT_NEAR(form.Left("ViewPowerStapleSelect"), buttonWidth + 90, 15);
  EXPECT_DOUBLE_EQ(form.Width("ViewResInSiff"), 5730);
  EXPECT_DOUBLE_EQ(form.Left("ChartHolder"), 5820);
  EXPECT_NEAR(form.Width("ChartHolder"), form.ScaleWidth() - 5730 - 90, 15);
  const QWidget* figures = window->findChild<QWidget*>("ViewResInSiff");
  EXPECT_EQ(figures->x(), LayoutPixels(45));
  EXPECT_EQ(figures->width(), LayoutPixels(5730));
  EXPECT_FALSE(ResWindow().InResize);
  EXPECT_FALSE(window->property("InResize").toBool());
}

TEST_F(GuiResultWindow, CalcTimerRefreshesOnceAfterTheLastRunAndUncovers) {
  appState().Ps_FirstCalculation = 1;
  window = LoadResultWindow();
  auto* timer = window->findChild<QTimer*>("CalcTimer");
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->interval(), 500);
  // A first refresh lays the window out twice (before filling and for the new layout key), a
  // second one once more.
  int layouts = 0;
  resultRefreshLinks().Form_Resize = [&layouts](FormAccess& form) {
    ++layouts;
    res::Form_Resize(form);
  };
  // Two runs before the timer is due: each stops and restarts it, and one refresh follows. (Both
  // come before the event loop runs, so the timer cannot be due in between however slow the
  // machine, nor however short its interval: the wait is the timer's own, shortened here.)
  timer->setInterval(20);
  timer->stop();
  timer->start();
  timer->stop();
  timer->start();
  ASSERT_TRUE(test::WaitForSignal(timer, &QTimer::timeout));
  timer->setInterval(500);
  EXPECT_EQ(layouts, 2);
  EXPECT_FALSE(timer->isActive());
  EXPECT_FALSE(window->findChild<QWidget*>("HIDECALC")->isVisibleTo(window));
  EXPECT_EQ(appState().Ps_FirstCalculation, 0);
  SaveShot(window->grab(), Shots() + "/Res_after_first_refresh.png");
}

TEST_F(GuiResultWindow, WelcomeDialogChoosesAndCloses) {
  popt().Precentation_Mode_G = 1;
  popt().Precentation_Mode_Select = 0;
  // A main window of 900 × 600 pixels at 96 dots per inch.
  appState().MainClientWidth = 13500;
  appState().MainClientHeight = 9000;
  dialog = LoadWelcomeWindow();
  ASSERT_NE(dialog.data(), nullptr);
  EXPECT_EQ(WelcomeGoOn(), 0);
  EXPECT_TRUE(dialog->findChild<QWidget*>("FR")->isVisibleTo(dialog));
  // The body stands right of the start picture's room, at the right edge: 13500 - 8000.
  EXPECT_NEAR(dialog->form().Left("FR"), 5500, 15);
  EXPECT_NEAR(dialog->form().Top("FR"), 9000 - 5600, 15);
  SaveShot(dialog->grab(), Shots() + "/Welcome.png");
  auto* bars = dialog->findChild<QPushButton*>("PrecentationMode");
  ASSERT_NE(bars, nullptr);
  for (QPushButton* b : dialog->findChildren<QPushButton*>("PrecentationMode"))
    if (b->property("Index").toInt() == 3) b->click();
  EXPECT_EQ(popt().Precentation_Mode_G, 3);
  EXPECT_EQ(WelcomeGoOn(), 1);
}

TEST_F(GuiResultWindow, EveryViewAndDisplayModeInBothLanguages) {
  struct View {
    const char* name;
    Long g, d, pe;
    double figuresWidth, chartLeft;  // twips; chartLeft < 0: the chart holder is not placed
  } const views[] = {
      {"energy_bars", 1, 1, 1, 5730, 5820},  {"energy_bars_no_figures", 1, 0, 1, 0, 0},
      {"power_bars", 2, 2, 1, 5730, 5820},   {"duration_energy", 3, 3, 1, 5730, 5820},
      {"duration_power", 3, 4, 1, 5730, 5820}, {"supply_with_chart", 6, 6, 2, 12250, 12340},
      {"supply_alone", 6, 6, 0, -1, -1},
  };
  window = LoadResultWindow();
  QtFormAccess& form = window->form();
  for (const char* language : {"Svenska", "English"}) {
    popt().Language().LanguageName = language;
    res::EnglishIt(form);
    for (const View& v : views) {
      popt().Precentation_Mode_G = v.g;
      popt().Precentation_Mode_D = v.d;
      popt().Precentation_Mode_PE = v.pe;
      ResVars().myPrecentation_Mode_D = 0;
      window->SetDataTo_Screen_Click();
      res::Form_Resize(form);
      const std::string what = std::string(language) + " " + v.name;
      if (v.figuresWidth >= 0) {
        EXPECT_DOUBLE_EQ(form.Width("ViewResInSiff"), v.figuresWidth) << what;
      }
      if (v.figuresWidth < 0) {
        EXPECT_NEAR(form.Width("ViewResInSiff"), form.ScaleWidth(), 15) << what;
      }
      if (v.chartLeft >= 0) {
        EXPECT_DOUBLE_EQ(form.Left("ChartHolder"), v.chartLeft) << what;
      }
      EXPECT_NEAR(form.Top("ChartHolder"), form.Height("ViewEnergyStapleSelect") + 90, 1) << what;
      SaveShot(window->grab(), Shots() + QString("/Res_%1_%2.png").arg(language, v.name));
    }
  }
}

TEST_F(GuiResultWindow, ThePanelsInBothLanguages) {
  window = LoadResultWindow();
  QtFormAccess& form = window->form();
  FormLayout& layout = LayoutOf(form);
  form.SetVisible("HIDECALC", false);
  for (const char* language : {"Svenska", "English"}) {
    popt().Language().LanguageName = language;
    res::EnglishIt(form);
    popt().Precentation_Mode_G = 1;
    popt().Precentation_Mode_D = 1;
    window->SetDataTo_Screen_Click();
    res::Form_Resize(form);
    for (const char* panel : {"witchsaple", "EditNameBase", "CopyPanel", "Flyttaruta", "BatchVeiw"}) {
      form.SetVisible(panel, true);
      layout.BringToFront(panel);
      EXPECT_TRUE(window->findChild<QWidget*>(panel)->isVisibleTo(window)) << panel;
      SaveShot(window->grab(), Shots() + QString("/Res_%1_panel_%2.png").arg(language, panel));
      form.SetVisible(panel, false);
    }
  }
}

// What a user sees of a one-unit district-heated office in the supply view: the area choice stands
// there, uncovered, with the whole building marked as the choice in force, and each of its two
// options turns the unit's figures to its basis.
TEST_F(GuiResultWindow, TheAreaChoiceStandsInTheSupplyViewAndSwitchesItsFigures) {
  ScopedLocaleSigns signs{defaultLocaleSigns()};
  appState().Ps_PerM2Index = 0;
  Bv().Bv_Totalyta = 600;
  HeatCatalogue().Sorts.reset(-1, 1);
  Primärenergi& supply = *MyPrimEnergy();
  supply.UnitNr = 0;
  supply.OkCalc = true;
  PrimärEnergiUnits& unit = test::AddSupplyUnit(supply);
  unit.Name = "Fjärrvärme";
  unit.Sort = "kWh";
  unit.Fuel.NameShort = "Fjv";
  unit.Price.SetValue(0, 1.0f);
  // 22000 kWh produced for the radiators, all of it the building's need.
  for (Integer kind : {1, 2, 3})
    for (Integer use : {1, 0}) supply.SetEnergy(0, use, kind, 1, 22000.0f);
  popt().Precentation_Mode_G = 6;
  popt().Precentation_Mode_D = 6;
  popt().Precentation_Mode_PE = 1;
  window = LoadResultWindow();
  QtFormAccess& form = window->form();
  form.SetVisible("HIDECALC", false);
  window->SetDataTo_Screen_Click();
  res::Form_Resize(form);

  const auto option = [this](int index) -> QRadioButton* {
    for (QRadioButton* b : window->findChildren<QRadioButton*>("PerM2"))
      if (b->property("Index").toInt() == index) return b;
    return nullptr;
  };
  QRadioButton* whole = option(0);
  QRadioButton* perSquareMetre = option(1);
  ASSERT_NE(whole, nullptr);
  ASSERT_NE(perSquareMetre, nullptr);
  EXPECT_TRUE(whole->isChecked());
  EXPECT_FALSE(perSquareMetre->isChecked());
  for (QRadioButton* b : {whole, perSquareMetre}) {
    EXPECT_TRUE(b->isVisibleTo(window)) << b->text().toStdString();
    // Nothing lies over it: what the pointer meets at its centre is the option itself.
    EXPECT_EQ(window->childAt(b->mapTo(window.data(), b->rect().center())), b) << b->text().toStdString();
  }
  EXPECT_EQ(form.Caption({"DescriptLab1", 0}), "Fjärrvärme");
  EXPECT_EQ(form.Caption({"ValueR1", 0}), "22000 kWh");

  perSquareMetre->click();
  EXPECT_EQ(appState().Ps_PerM2Index, 1);
  EXPECT_EQ(form.Caption({"ValueR1", 0}), "36.7 kWh/m²");  // 22000 / 600 = 36.67, one decimal
  SaveShot(window->grab(), Shots() + "/Res_supply_per_square_metre.png");
  whole->click();
  EXPECT_EQ(appState().Ps_PerM2Index, 0);
  EXPECT_EQ(form.Caption({"ValueR1", 0}), "22000 kWh");
}

// The result window as a user meets it in the main window: the office type building's figures and
// energy bars after a run, the figures scrolled below the view buttons with the slider where the
// user left it, the window filling the main window's client area after a resize, every row and
// total of the energy table readable, and every bar named by what it shows.

// Runs the event loop until `watched` has had an event of `type` (or the safety limit ends it).
bool WaitForEvent(QObject* watched, QEvent::Type type) {
  struct Filter : QObject {
    QEvent::Type type;
    QEventLoop loop;
    bool seen = false;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == type && !seen) {
        seen = true;
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
      }
      return false;
    }
  } filter;
  filter.type = type;
  watched->installEventFilter(&filter);
  QTimer::singleShot(test::kHangGuardMs, &filter.loop, &QEventLoop::quit);
  filter.loop.exec();
  watched->removeEventFilter(&filter);
  return filter.seen;
}

QWidget* FrameOf(QWidget* window) {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) return sub;
  return window;
}

// The part of `w` that paints, in the coordinates of `ancestor`.
QRegion PaintedIn(const QWidget* w, const QWidget* ancestor) {
  QRegion region = w->mask().isEmpty() ? QRegion(w->rect()) : w->mask();
  return region.translated(w->mapTo(ancestor, QPoint(0, 0)));
}

class GuiResultWindowInMain : public test::ShippedOfficeWindowTest {
 protected:
  void AfterStart() override { InstallResultWindowLinks(); }
  void SetUp() override {
    ShippedOfficeWindowTest::SetUp();
    LoadLanguage("svenska");
    // Figures beside the energy bars, as the welcome dialog's third choice gives them.
    popt().Precentation_Mode_G = 1;
    popt().Precentation_Mode_D = 1;
    main_ = std::make_unique<Grunden>();
    main_->resize(1200, 800);
    main_->show();
    QApplication::processEvents();
    res_ = ShowResultWindow();
    ASSERT_FALSE(res_.isNull());
    RunAndWaitForTheFigures();
  }
  void TearDown() override {
    delete res_.data();
    main_.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    runDriverLinks() = driver_;
    diagramPaneSurfaces() = panes_;
    resultWindowCommands() = commands_;
    resultWindowLinks() = windowLinks_;
    resultRefreshLinks() = refresh_;
    ShippedOfficeWindowTest::TearDown();
  }
  // A run, and the result window's refresh after it.
  void RunAndWaitForTheFigures() {
    D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
    auto* timer = res_->findChild<QTimer*>(QStringLiteral("CalcTimer"));
    ASSERT_NE(timer, nullptr);
    if (timer->isActive()) {
      ASSERT_TRUE(test::WaitForSignal(timer, &QTimer::timeout));
    }
    QApplication::processEvents();
  }
  // The main window at a new size, once the result window has followed (or the guard ends it).
  void ResizeMain(int width, int height) {
    QWidget* frame = FrameOf(res_);
    const QSize before = frame->size();
    if (main_->size() == QSize(width, height)) return;
    main_->resize(width, height);
    if (frame->size() == before) WaitForEvent(frame, QEvent::Resize);
    QApplication::processEvents();
  }
  template <class W = QWidget>
  W* Control(const char* name, int index = -1) const {
    for (W* w : res_->findChildren<W*>(QString::fromLatin1(name)))
      if (index < 0 || w->property("Index").toInt() == index) return w;
    return nullptr;
  }
  void Shot(const std::string& name) const {
    EXPECT_TRUE(SaveShot(main_->grab(), Shots().filePath(QString::fromStdString(name + ".png"))));
  }

  std::unique_ptr<Grunden> main_;
  QPointer<Res> res_;
  const RunDriverLinks driver_ = runDriverLinks();
  const DiagramPaneSurfaces panes_ = diagramPaneSurfaces();
  const ResultWindowCommands commands_ = resultWindowCommands();
  const ResultWindowLinks windowLinks_ = resultWindowLinks();
  const ResultRefreshLinks refresh_ = resultRefreshLinks();
};

TEST_F(GuiResultWindowInMain, TheFiguresScrollBelowTheViewButtonsByRowsAndPages) {
  // Low enough that the figures need the scroll bar.
  ResizeMain(1200, 560);
  auto* bar = Control<QScrollBar>("VScroll");
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->isVisible());
  ASSERT_GT(bar->maximum(), 0);
  Shot("section5-result-scroll-top");
  const int middle = bar->maximum() / 2;
  bar->setValue(middle);
  QApplication::processEvents();
  Shot("section5-result-scrolled");
  EXPECT_EQ(bar->value(), middle);
  EXPECT_EQ(bar->sliderPosition(), middle);

  QWidget* figures = Control("ViewResInSiff");
  ASSERT_NE(figures, nullptr);
  const QRegion painted = PaintedIn(figures, res_);
  for (const char* button : {"ViewEnergyStapleSelect", "ViewPowerStapleSelect", "ViewDurationSelect", "ViewSystemSelect"}) {
    QWidget* b = Control(button);
    ASSERT_NE(b, nullptr) << button;
    if (!b->isVisible()) continue;
    EXPECT_FALSE(painted.intersects(b->geometry())) << button << " is painted over by the figures";
  }
  // An arrow moves the figures a row, a page what the bar shows, as far as the slider goes.
  bar->setValue(0);
  QApplication::processEvents();
  const int top = figures->y();
  bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  QApplication::processEvents();
  // The table's rows are 240 twips apart.
  EXPECT_GE(top - figures->y(), LayoutPixels(240, res_) - 1);
  bar->setValue(0);
  bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
  QApplication::processEvents();
  EXPECT_GE(top - figures->y(), std::min(bar->height() / 2, LayoutPixels(bar->maximum(), res_) - 1));
  // Scrolled back, the first row stands where it stood before.
  bar->setValue(0);
  QApplication::processEvents();
  QWidget* first = Control("Desc_E", 0);
  ASSERT_NE(first, nullptr);
  EXPECT_GE(first->mapTo(res_, QPoint(0, 0)).y(), Control("ViewEnergyStapleSelect")->geometry().bottom());
}

// Shown normal or maximized in the workspace, as the welcome choice leaves it.
// The program's start installs the duration diagrams: the view's button is offered, the pointer
// passing over it opens the choice of diagrams, and every item of the diagram-type menu draws
// both panes of its kind after the office run, without a message. The air-handling energy item
// shows only beside the climate temperature diagram.
TEST_F(GuiResultWindowInMain, TheDurationViewIsOfferedAndEveryDiagramTypeDrawsBothPanes) {
  // The windows as the program's core finds them.
  QtFormsCollection forms;
  ScopedForms scope(forms);
  auto* button = Control<QPushButton>("ViewDurationSelect");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->isEnabled());
  EXPECT_NE(button->toolTip().toStdString(), popt().Language().Strings(9780));
  const QPoint centre = button->rect().center();
  QMouseEvent move(QEvent::MouseMove, centre, button->mapToGlobal(centre), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(button, &move);
  EXPECT_TRUE(Control("TypeOfDuration")->isVisibleTo(res_));

  const struct {
    const char* item;
    Integer type;
  } items[] = {{"MNUDiagramtyp_Klimat_Temp", 0}, {"MNUDiagramtyp_Effekt", 1},      {"MNUDiagramtyp_Temp", -1},
               {"MNUDiagramtyp_Indoor_Temp", -2}, {"MNUDiagramtyp_Indoor_TempSpec", -3}, {"MNUDiagramtyp_Flow", 4}};
  for (const auto& c : items) {
    SCOPED_TRACE(c.item);
    auto* action = main_->findChild<QAction*>(QString::fromLatin1(c.item));
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(action->isEnabled());
    EXPECT_NE(action->toolTip().toStdString(), popt().Language().Strings(9780));
    for (int pane = 1; pane <= 2; ++pane) Control<CanvasWidget>("Varak", pane)->canvas().Cls();
    action->trigger();
    QApplication::processEvents();
    EXPECT_EQ(appState().DiagramType, c.type);
    for (int pane = 1; pane <= 2; ++pane) {
      const CanvasWidget* varak = Control<CanvasWidget>("Varak", pane);
      ASSERT_NE(varak, nullptr);
      EXPECT_GT(varak->canvas().Ops().size(), 200u) << "pane " << pane;
      EXPECT_TRUE(SaveShot(RenderPage(varak->canvas().Page()), Shots().filePath(QString("duration_%1_pane%2.png").arg(c.item).arg(pane))));
    }
    auto* energy = main_->findChild<QAction*>(QStringLiteral("MNUHelp_ShowEnergy"));
    ASSERT_NE(energy, nullptr);
    if (c.type != 4) {
      EXPECT_EQ(energy->isVisible(), c.type == 0);
    }
  }
  for (const std::string& prompt : boxes.Prompts()) ADD_FAILURE() << prompt;
}

// The air-handling energy window beside the climate temperature diagram: each option redraws
// both panes with its energy area hatched (the heat recovered where the air leaves the exchanger
// warmer than outdoors, red; the supply air's cooling of the room, blue), a second option
// replaces the first, and the button redraws them unmarked and closes. Nothing is stored.
TEST_F(GuiResultWindowInMain, TheEnergyWindowHatchesOneAreaAtATimeAndClosesUnmarked) {
  QtFormsCollection forms;
  ScopedForms scope(forms);
  // The duration view's choice of the climate system's diagram offers the item.
  auto* choice = Control<QAbstractButton>("TypeOfDurSelV", 2);
  ASSERT_NE(choice, nullptr);
  choice->click();
  QApplication::processEvents();
  ASSERT_EQ(appState().DiagramType, 0);
  // The diagram-type menu's item of the same diagram shows it.
  main_->findChild<QAction*>(QStringLiteral("MNUDiagramtyp_Klimat_Temp"))->trigger();
  auto* energy = main_->findChild<QAction*>(QStringLiteral("MNUHelp_ShowEnergy"));
  ASSERT_NE(energy, nullptr);
  EXPECT_TRUE(energy->isEnabled());
  EXPECT_TRUE(energy->isVisible());
  // Vertical strokes of a colour in pane 1, the diagram's own marks included.
  auto verticals = [this](Long colour) {
    int n = 0;
    for (const CanvasOp& op : Control<CanvasWidget>("Varak", 1)->canvas().Ops())
      if (const auto* l = std::get_if<LineOp>(&op)) n += l->pen.colour == colour && l->from.x == l->to.x && l->from.y != l->to.y;
    return n;
  };
  const int redMarks = verticals(0x0000FF), blueMarks = verticals(0xFF0000);
  appState().Pl_InputChanged = false;
  int recovered = 0, cooling = 0, afterCooling = 0;
  test::ModalDriver<ShowEnergy> driver([&](ShowEnergy* window) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("DELYTOR"));
    EXPECT_EQ(window->Selection[0]->text(), QString::fromUtf8("Återvunnen energi"));
    for (QRadioButton* option : window->Selection) EXPECT_FALSE(option->isChecked());
    window->Selection[0]->click();
    recovered = verticals(0x0000FF) - redMarks;
    window->Selection[4]->click();
    cooling = verticals(0xFF0000) - blueMarks;
    afterCooling = verticals(0x0000FF) - redMarks;
    window->OK_knapp->click();
  });
  energy->trigger();
  ASSERT_TRUE(driver.Acted());
  EXPECT_GT(recovered, 20);  // the cold classes of the day part
  EXPECT_GT(cooling, 20);
  EXPECT_EQ(afterCooling, 0);
  EXPECT_EQ(verticals(0x0000FF), redMarks);
  EXPECT_EQ(verticals(0xFF0000), blueMarks);
  EXPECT_EQ(appState().Pv_DayPart, 2);
  EXPECT_FALSE(appState().Pl_InputChanged);
  for (const std::string& prompt : boxes.Prompts()) ADD_FAILURE() << prompt;
}

// The diagram-type items and the air-handling energy item have commands only while every
// diagram routine is there to draw them; without them they stay greyed with the not-available tip.
TEST(GuiDiagramTypeMenu, ItemsGetCommandsOnlyWhileTheDiagramRoutinesAreInstalled) {
  const char* const offered[] = {"MNUDiagramtyp_Temp", "MNUDiagramtyp_Effekt", "MNUDiagramtyp_Klimat_Temp",
                                 "MNUDiagramtyp_Indoor_Temp", "MNUDiagramtyp_Indoor_TempSpec", "MNUDiagramtyp_Flow",
                                 "MNUHelp_ShowEnergy"};
  for (const char* item : offered) RegisterMenuCommand(item, {});
  diagramRoutineHooks().Draw_Klimat_FTemp = nullptr;
  RegisterDiagramTypeMenuCommands();
  for (const char* item : offered) EXPECT_EQ(FindMenuCommand(item), nullptr) << item;

  InstallDiagramRoutines();
  ASSERT_TRUE(DiagramRoutinesProvided());
  RegisterDiagramTypeMenuCommands();
  for (const char* item : offered) EXPECT_NE(FindMenuCommand(item), nullptr) << item;
  // The climate-power and sensitivity kinds have nothing to draw.
  EXPECT_EQ(FindMenuCommand("MNUDiagramtyp_Klimat_Eff"), nullptr);
  EXPECT_EQ(FindMenuCommand("MNUDiagramtyp_Sens"), nullptr);
}

TEST_F(GuiResultWindowInMain, TheResultWindowFillsTheMainWindowAfterAResize) {
  for (const bool maximized : {false, true}) {
    SCOPED_TRACE(maximized ? "maximized" : "normal");
    if (maximized) res_->form().SetWindowState(2);
    QApplication::processEvents();
    for (const QSize size : {QSize(1400, 900), QSize(1000, 700), QSize(1300, 850)}) {
      SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()));
      ResizeMain(size.width(), size.height());
      EXPECT_EQ(FrameOf(res_)->size(), main_->MdiArea()->viewport()->size());
      // The window's own controls follow too: the view buttons span its width.
      QWidget* last = Control("ViewSystemSelect");
      ASSERT_NE(last, nullptr);
      EXPECT_GT(last->geometry().right(), res_->width() * 3 / 4);
    }
  }
  Shot("section5-result-after-resize");
}

// Every caption and figure of the energy table reads whole: none is covered by the scroll bar,
// none runs into another, and each fits its own label.
TEST_F(GuiResultWindowInMain, EveryRowAndTotalOfTheEnergyTableIsReadable) {
  for (const QSize size : {QSize(1200, 800), QSize(1200, 560)}) {
    SCOPED_TRACE(std::to_string(size.height()));
    ResizeMain(size.width(), size.height());
    Shot("section5-result-table-" + std::to_string(size.height()));
    QWidget* table = Control("EnergiInSiff");
    ASSERT_NE(table, nullptr);
    auto* bar = Control<QScrollBar>("VScroll");
    std::vector<QLabel*> shown;
    for (QLabel* label : table->findChildren<QLabel*>()) {
      if (!label->isVisibleTo(res_) || label->text().trimmed().isEmpty()) continue;
      shown.push_back(label);
      const QString what = label->objectName() + "(" + label->property("Index").toString() + ") " + label->text();
      const QRect at(label->mapTo(res_, QPoint(0, 0)), label->size());
      if (bar != nullptr && bar->isVisible()) {
        EXPECT_FALSE(at.intersects(bar->geometry())) << what.toStdString() << " lies under the scroll bar";
      }
      EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << what.toStdString();
    }
    for (std::size_t i = 0; i < shown.size(); ++i)
      for (std::size_t j = i + 1; j < shown.size(); ++j) {
        const QRect a(shown[i]->mapTo(res_, QPoint(0, 0)), shown[i]->size());
        const QRect b(shown[j]->mapTo(res_, QPoint(0, 0)), shown[j]->size());
        // The two sets of column headings may stand on one another: the same words in one place.
        if (a == b && shown[i]->text() == shown[j]->text()) continue;
        EXPECT_FALSE(a.intersects(b)) << shown[i]->text().toStdString() << " runs into " << shown[j]->text().toStdString();
      }
  }
}

// With the property electricity shown apart, each series of the energy bars carries the name of
// the part it draws: the appliances' bar holds the run's appliance energy and is named so.
// At a roomy main window, and at the first start's size with the window maximized as the welcome
// choice leaves it, where the chart is narrowest.
struct LegendView {
  QSize main;
  bool maximized;
  const char* language;
};

TEST_F(GuiResultWindowInMain, EveryBarIsNamedByWhatItShowsAndTheLegendReadsWhole) {
  for (const LegendView& k : {LegendView{QSize(1200, 800), false, "svenska"}, LegendView{QSize(909, 636), true, "svenska"},
                              LegendView{QSize(909, 636), true, "english"}}) {
  SCOPED_TRACE(std::to_string(k.main.width()) + (k.maximized ? " maximized " : " normal ") + k.language);
  LoadLanguage(k.language);
  if (k.maximized) res_->form().SetWindowState(2);
  ResizeMain(k.main.width(), k.main.height());
  popt().StaplesPropShowInternalElec = 1;
  RunAndWaitForTheFigures();
  auto* chart = Control<QtChartControl>("ChartEP");
  ASSERT_NE(chart, nullptr);
  QChart* c = chart->chart();
  ASSERT_NE(c, nullptr);
  Shot("section5-legend");
  // kWh per m² and year that the run's appliances used.
  const double appliances = YearResult().AuxPart().Ene(0) / 1000.0;
  ASSERT_GT(appliances, 0.0);
  const QBarSet* drawn = nullptr;
  for (QAbstractSeries* s : c->series())
    if (auto* bars = qobject_cast<QAbstractBarSeries*>(s))
      for (const QBarSet* set : bars->barSets())
        for (int i = 0; i < set->count(); ++i)
          if (std::abs(set->at(i) - appliances) < 0.005 * appliances) drawn = set;
  ASSERT_NE(drawn, nullptr) << "no bar holds the appliances' " << appliances << " kWh/m²";
  EXPECT_EQ(drawn->label().toStdString(), popt().Language().Strings(881));
  // The legend shows every name whole at the window's size.
  std::vector<QGraphicsItem*> items;
  for (QGraphicsItem* item : c->legend()->childItems()) items.push_back(item);
  for (std::size_t i = 0; i < items.size(); ++i) {
    for (QGraphicsItem* child : items[i]->childItems()) items.push_back(child);
    if (auto* text = dynamic_cast<QGraphicsTextItem*>(items[i])) {
      const QString shown = text->toPlainText();
      EXPECT_FALSE(shown.contains(QChar(0x2026)) || shown.contains(QStringLiteral("..."))) << shown.toStdString();
    }
  }
  }
}


// The office on a rock-source heat pump alone: a pump too small for the building leaves heat that
// the figures buy as direct electricity, and the regulation frame and the supply view say so; a
// pump that covers the building shows neither note, as before.
struct PumpView {
  const char* name;
  Single power;  // kW
  Single fgeo;   // the geographic factor the check is given; 0 takes the site's
  bool shortOfHeat;
  bool red;
};

TEST_F(GuiResultWindowInMain, AHeatPumpThatFallsShortIsJudgedWithTheDeficitBoughtAsElectricity) {
  constexpr Integer kGroundHeatPump = 1;
  // Checked by the rules of 2018, whose frame this reads; a leaky office needs the heat that a
  // pump too small leaves over the limit when bought as electricity.
  RegulationCheck().Version = 26;
  for (const PumpView& k : {PumpView{"tiny", 0.3f, 0.8f, true, true}, PumpView{"large", 60.0f, 0.0f, false, false}}) {
    SCOPED_TRACE(k.name);
    Bv().Bv_Leaking = Bv().Bv_Leaking2 = k.shortOfHeat ? 1.5f : 0.05f;
    Primärenergi& supply = *MyPrimEnergy();
    for (Integer i = 1; i <= 25; ++i) supply.Units(i).reset();
    supply.UnitNr = 0;
    PrimärEnergiUnits& pump = test::AddSupplyUnit(supply, kGroundHeatPump);
    pump.SetStandardValues(HeatCatalogue(), kGroundHeatPump);
    pump.LimitedPower = k.power;
    supply.NrOfUnits = supply.UnitNr;
    RegulationCheck().Primärenergifaktor_Ort = k.fgeo > 0.0f ? k.fgeo : 1.0001f;
    RunAndWaitForTheFigures();
    // The frame comes with its own timer after the figures.
    if (auto* frameTimer = res_->findChild<QTimer*>(QStringLiteral("TimerToViewBBR")); frameTimer && frameTimer->isActive()) {
      ASSERT_TRUE(test::WaitForTimeoutNow(frameTimer));
    }
    QApplication::processEvents();
    QtFormAccess& form = res_->form();
    EXPECT_EQ(form.Visible("BBR_BackupHeat"), k.shortOfHeat);
    EXPECT_EQ(Control("BBR_BackupHeat")->isVisibleTo(res_), k.shortOfHeat);
    if (k.shortOfHeat) {
      EXPECT_NE(form.Caption("BBR_BackupHeat").find("täcks av direktverkande el"), std::string::npos)
          << form.Caption("BBR_BackupHeat");
    }
    EXPECT_EQ(form.BackColor(ControlId("BBR_Simulated", 0)) == bbr25_28_colours::kRowNotMet, k.red);
    if (auto* bar = Control<QScrollBar>("VScroll"); bar != nullptr && bar->isVisible()) bar->setValue(bar->maximum());
    QApplication::processEvents();
    Shot(std::string("section2-regulation-frame-") + k.name);
    // The supply view's note under its sums.
    res_->ViewSystemSelect_Click();
    QApplication::processEvents();
    EXPECT_EQ(form.Visible(ControlId("Underprod", 0)), k.shortOfHeat);
    if (k.shortOfHeat) {
      EXPECT_NE(form.Caption(ControlId("Underprod", 0)).find("direktverkande el"), std::string::npos);
    }
    Shot(std::string("section2-supply-view-") + k.name);
    res_->ViewEnergyStapleSelect_Click();
    QApplication::processEvents();
  }
}


// The regulation frame below the energy table: once it is shown no row of the table stands under
// it, and it shows the same figures in Swedish and in English. The office on a 2 kW rock-source
// heat pump, whose installed electric power (the pump's and the direct-electric backup's) is
// not 0, and on its district heating, whose is.
TEST_F(GuiResultWindowInMain, TheRegulationFrameCoversNoRowAndShowsOneSetOfFiguresInEitherLanguage) {
  constexpr Integer kGroundHeatPump = 1;
  struct Source {
    const char* name;
    bool pump;
  };
  for (const Source& k : {Source{"district-heating", false}, Source{"heat-pump", true}}) {
    SCOPED_TRACE(k.name);
    if (k.pump) {
      Primärenergi& supply = *MyPrimEnergy();
      for (Integer i = 1; i <= 25; ++i) supply.Units(i).reset();
      supply.UnitNr = 0;
      PrimärEnergiUnits& pump = test::AddSupplyUnit(supply, kGroundHeatPump);
      pump.SetStandardValues(HeatCatalogue(), kGroundHeatPump);
      pump.LimitedPower = 2.0f;
      supply.NrOfUnits = supply.UnitNr;
    }
    std::vector<std::string> figures[2];
    int language = 0;
    for (const char* name : {"svenska", "english"}) {
      SCOPED_TRACE(name);
      LoadLanguage(name);
      RunAndWaitForTheFigures();
      if (auto* frameTimer = res_->findChild<QTimer*>(QStringLiteral("TimerToViewBBR"));
          frameTimer && frameTimer->isActive()) {
        ASSERT_TRUE(test::WaitForTimeoutNow(frameTimer));
      }
      QApplication::processEvents();
      if (auto* bar = Control<QScrollBar>("VScroll"); bar != nullptr && bar->isVisible()) bar->setValue(bar->maximum());
      QApplication::processEvents();
      Shot(std::string("section5-regulation-frame-") + k.name + "-" + name);

      QWidget* frame = Control("BBR_Frame");
      ASSERT_NE(frame, nullptr);
      ASSERT_TRUE(frame->isVisibleTo(res_));
      const QRect frameAt(frame->mapTo(res_, QPoint(0, 0)), frame->size());
      QWidget* table = Control("EnergiInSiff");
      ASSERT_NE(table, nullptr);
      for (QWidget* w : table->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(res_)) continue;
        if (auto* label = qobject_cast<QLabel*>(w); label != nullptr && label->text().trimmed().isEmpty()) continue;
        const QRect at(w->mapTo(res_, QPoint(0, 0)), w->size());
        EXPECT_FALSE(at.intersects(frameAt)) << w->objectName().toStdString() << "(" << w->property("Index").toInt()
                                            << ") lies under the regulation frame";
      }

      // The figures as the frame shows them, with one decimal sign.
      QtFormAccess& form = res_->form();
      for (const char* control : {"BBR_Simulated", "BBR_Demand"})
        for (int row = 0; row <= 2; ++row) {
          std::string text = form.Caption(ControlId(control, row));
          std::replace(text.begin(), text.end(), ',', '.');
          figures[language].push_back(text);
        }
      ++language;
    }
    EXPECT_EQ(figures[1], figures[0]);
    // The installed electric power for heating: the pump's and its backup's, none on district
    // heating.
    const Primärenergi& supply = *MyPrimEnergy();
    const double power = std::stod(figures[1][1]);
    if (k.pump) {
      EXPECT_GT(power, 1.0);
      EXPECT_NEAR(power, supply.ElectricHeatingPower(), 0.051);
    } else {
      EXPECT_EQ(figures[1][1], "0.0");
    }
  }
}

// The office's heat costs what its district-heating unit charges, 0.95 kr/kWh, not the prices
// window's standard 1: TotalHeat in kWh of the whole building times 0.95. An own price chosen in
// the prices window (1.2) takes its place. Under the figures the window says which price it is.
TEST_F(GuiResultWindowInMain, TheHeatCostIsTheHeatAtTheHeatingUnitsPriceUnlessAnOwnOneIsChosen) {
  constexpr Integer kTotalHeatRow = 3;
  ProgramSettings& s = popt();
  s.ResDecimals = 2;
  s.StaplesPropESort = 5;  // kWh of the whole building, what the costs price
  s.EnergyCostHeat = 1.0f;
  s.EnergyCostHeatOwn = 0;
  s.UseEnergyCost = 0;
  res_->SetDataTo_Screen_Click();
  const auto figure = [this](const char* name, Integer row) {
    QLabel* label = Control<QLabel>(name, row);
    return label == nullptr ? -1.0 : NumValue(label->text().toStdString()).ToDouble();
  };
  const auto note = [this] {
    QLabel* label = Control<QLabel>("HeatPriceNote");
    return label != nullptr && label->isVisibleTo(res_) ? label->text().toStdString() : std::string();
  };
  EXPECT_EQ(note(), "");
  const double kwh = figure("Restot_E", kTotalHeatRow);
  ASSERT_GT(kwh, 1000.0);
  ASSERT_EQ(MyPrimEnergy()->UnitNr, 1);
  ASSERT_FLOAT_EQ(MyPrimEnergy()->Unit(1).Price.Value(), 0.95f);
  // Both figures carry two decimals: 0.005 on the kWh is 0.006 kr at 1.2, and the cost's own 0.005.
  struct Case {
    Integer own;
    double price;
    const char* which;
  };
  for (const Case& c : {Case{0, 0.95, "värmeenhetens pris"}, Case{1, 1.2, "eget pris"}}) {
    SCOPED_TRACE(c.which);
    s.EnergyCostHeatOwn = c.own;
    s.EnergyCostHeat = c.own != 0 ? 1.2f : 1.0f;
    s.UseEnergyCost = 1;
    res_->SetDataTo_Screen_Click();
    EXPECT_NEAR(figure("Restot_E", kTotalHeatRow), kwh * c.price, 0.012);
    Shot(std::string("result-heat-price-") + (c.own != 0 ? "own" : "units"));
    const std::string said = note();
    EXPECT_NE(said.find(c.which), std::string::npos) << said;
    const std::string price = c.own != 0 ? "1.2" : "0.95";
    std::string comma = price;
    comma.replace(comma.find('.'), 1, ",");
    EXPECT_TRUE(said.find(price) != std::string::npos || said.find(comma) != std::string::npos) << said;
  }
  s.UseEnergyCost = 0;
}

}  // namespace
}  // namespace qn7::gui
