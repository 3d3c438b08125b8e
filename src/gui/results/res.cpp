#include "gui/results/res.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <string>

#include "calc/diagram_pane.h"
#include "calc/run_backup.h"
#include "calc/run_driver.h"
#include "common/app_state.h"
#include "common/program_end.h"
#include "runtime/twips.h"
#include "dialogs/common/message_windows.h"
#include "gui/app/grunden.h"
#include "gui/common/translate_form.h"
#include "gui/common/window_placement.h"
#include "gui/platform/control_name_index.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/picture_box.h"
#include "gui/platform/qt_chart_control.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/set_silently.h"
#include "gui/platform/window_registry.h"
#include "gui/regulation/bbr_options_form.h"
#include "gui/results/result_window_ref.h"
#include "gui/results/welcome_window_ref.h"
#include "printing/diagram_routines.h"
#include "results/system_view_refresh.h"
#include "results/window/result_window_controls.h"
#include "results/window/result_window_events.h"
#include "results/window/result_window_lifecycle.h"
#include "results/window/result_window_links.h"
#include "results/window/result_window_refresh.h"
#include "results/window/result_window_state.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

using res::ResEvent;
using res::ResEventKind;

namespace {

// A control of the design made as a widget of its kind, in its container, at its place.
QWidget* MakeControl(const res::ControlDesign& c, QWidget* parent) {
  QWidget* w = nullptr;
  const QString caption = QString::fromStdString(c.caption);
  if (c.kind == "Label") {
    auto* label = new QLabel(caption, parent);
    label->setWordWrap(true);
    if (c.alignRight) label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    w = label;
  } else if (c.kind == "CommandButton") {
    w = new QPushButton(caption, parent);
  } else if (c.kind == "CheckBox") {
    auto* check = new QCheckBox(caption, parent);
    check->setChecked(c.value != 0);
    w = check;
  } else if (c.kind == "OptionButton") {
    w = new QRadioButton(caption, parent);
  } else if (c.kind == "Frame") {
    w = new QGroupBox(caption, parent);
  } else if (c.kind == "ListBox") {
    w = new QListWidget(parent);
  } else if (c.kind == "TextBox") {
    w = new QLineEdit(parent);
  } else if (c.kind == "VScrollBar") {
    w = new QScrollBar(Qt::Vertical, parent);
  } else if (c.kind == "Canvas") {
    w = new CanvasWidget(parent);
  } else if (c.kind == "MSChart") {
    w = new QtChartControl(parent);
  } else if (c.kind == "Shape") {
    auto* shape = new QFrame(parent);
    shape->setProperty("Kind", QStringLiteral("Shape"));
    shape->setFrameShape(QFrame::Box);
    w = shape;
  } else {
    auto* box = new PictureBox(parent);
    box->setAutoFillBackground(true);
    if (c.kind != "PictureBox") box->setProperty("Kind", QString::fromLatin1(c.kind.data(), static_cast<qsizetype>(c.kind.size())));
    w = box;
  }
  w->setObjectName(QString::fromStdString(c.name));
  if (c.index != kNoIndex) w->setProperty("Index", c.index);
  if (c.textNumber != 0) w->setProperty("Tag", QString::number(c.textNumber));
  if (!c.toolTip.empty()) w->setToolTip(QString::fromStdString(c.toolTip));
  PlaceTwips(w, c.left, c.top, c.width, c.height);
  if (!c.visible) w->setVisible(false);
  return w;
}

}  // namespace

Res::Res(QWidget* parent) : QWidget(parent), form_(std::make_unique<QtFormAccess>(this)) {
  setObjectName(QString::fromLatin1(kResultWindowName));
  setProperty("Form", true);
  setWindowTitle(QStringLiteral("-----"));
  setAttribute(Qt::WA_DeleteOnClose, false);
  Build();
  CheckChoicesInForce();
  RegisterWindow(this);
  built_ = true;
  Dispatch(this, -1);  // the window's load
}

// A backup still waiting reaches the disk with the window that was to write it.
Res::~Res() { WritePendingRunBackup(); }

namespace {
// Posted by RefreshAfterRun: the refresh the calculation timer holds, now.
const QEvent::Type kRefreshNow = static_cast<QEvent::Type>(QEvent::registerEventType());
// Posted by WriteBackupAfterPaint.
const QEvent::Type kWriteBackup = static_cast<QEvent::Type>(QEvent::registerEventType());
}  // namespace

void Res::WriteBackupAfterPaint() {
  QCoreApplication::postEvent(this, new QEvent(kWriteBackup), Qt::LowEventPriority);
}

void Res::RefreshAfterRun() {
  auto* timer = findChild<QTimer*>(QStringLiteral("CalcTimer"));
  if (timer == nullptr) return;
  // The timer stays the refresh's mark: a run that starts before the event stops it, and the
  // event then leaves the refresh to that run's end. The runs of one handler give one refresh.
  timer->start(0);
  // A zero timer fires only after the posted events, among them the paintings a handler's changes
  // ask for (posted at low priority) and the deletion of the window whose OK ran the calculation
  // (at normal priority): the window would first paint the figures from before the edit.
  QCoreApplication::postEvent(this, new QEvent(kRefreshNow), Qt::HighEventPriority);
}

bool Res::event(QEvent* event) {
  if (event->type() == kWriteBackup) {
    WritePendingRunBackup();
    return true;
  }
  if (event->type() != kRefreshNow) return QWidget::event(event);
  auto* timer = findChild<QTimer*>(QStringLiteral("CalcTimer"));
  if (timer == nullptr || !timer->isActive()) return true;
  // The timer's own signal, so that whatever waits for the refresh sees it come.
  timer->stop();
  QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
  // The new figures on the screen before the closed window is deleted (its destructor takes some
  // milliseconds) and before anything else waiting: the paintings the refresh asked for, now.
  QCoreApplication::sendPostedEvents(window(), QEvent::UpdateRequest);
  return true;
}

// An option pair shows the choice in force from the start; marking it is no choice of the user's,
// so no handler runs.
void Res::CheckChoicesInForce() {
  const auto check = [this](const ControlId& id) {
    if (auto* option = qobject_cast<QAbstractButton*>(form_->FindControl(id)))
      SetSilently(option, [](QAbstractButton* b) { b->setChecked(true); });
  };
  check(ControlId("PerM2", appState().Ps_PerM2Index == 1 ? 1 : 0));
  const Long quantity = popt().Precentation_Mode_PE;
  if (quantity >= 1 && quantity <= 4) check(ControlId("Graf", static_cast<int>(quantity)));
}

bool Res::InResize() const { return ResWindow().InResize; }

void Res::Build() {
  QHash<QString, QWidget*> containers;
  QHash<QString, QButtonGroup*> groups;
  for (const res::ControlDesign& c : res::ResultWindowDesign()) {
    const QString name = QString::fromStdString(c.name);
    if (c.kind == "Timer") {
      auto* timer = new QTimer(this);
      timer->setObjectName(name);
      timer->setInterval(c.interval);
      if (c.enabled) timer->start();
      continue;
    }
    QWidget* parent = c.parent.empty() ? this : containers.value(QString::fromLatin1(c.parent.data(), static_cast<qsizetype>(c.parent.size())), this);
    QWidget* w = MakeControl(c, parent);
    if (c.kind == "Shape") w->lower();
    if (c.index == kNoIndex) containers.insert(name, w);
    // The option buttons of one array are one group, wherever they stand.
    if (auto* option = qobject_cast<QRadioButton*>(w)) {
      QButtonGroup*& group = groups[name];
      if (group == nullptr) group = new QButtonGroup(this);
      group->addButton(option);
    }
  }
  for (QObject* o : findChildren<QObject*>()) Connect(o);
  findChild<QWidget*>(QStringLiteral("HIDECALC"))->raise();
}

void Res::Connect(QObject* control) {
  if (control->objectName().isEmpty()) return;
  if (auto* timer = qobject_cast<QTimer*>(control)) {
    connect(timer, &QTimer::timeout, this, [this, timer] { Dispatch(timer, static_cast<int>(ResEventKind::Timer)); });
    return;
  }
  if (auto* check = qobject_cast<QCheckBox*>(control)) {
    connect(check, &QCheckBox::stateChanged, this, [this, check] { Dispatch(check, static_cast<int>(ResEventKind::Click)); });
  } else if (auto* option = qobject_cast<QRadioButton*>(control)) {
    connect(option, &QRadioButton::toggled, this, [this, option](bool on) {
      if (on) Dispatch(option, static_cast<int>(ResEventKind::Click));
    });
  } else if (auto* button = qobject_cast<QPushButton*>(control)) {
    connect(button, &QPushButton::clicked, this, [this, button] { Dispatch(button, static_cast<int>(ResEventKind::Click)); });
  } else if (auto* list = qobject_cast<QListWidget*>(control)) {
    connect(list, &QListWidget::currentRowChanged, this, [this, list] { Dispatch(list, static_cast<int>(ResEventKind::Click)); });
  } else if (auto* text = qobject_cast<QLineEdit*>(control)) {
    connect(text, &QLineEdit::textChanged, this, [this, text] { Dispatch(text, static_cast<int>(ResEventKind::Change)); });
  } else if (auto* scroll = qobject_cast<QScrollBar*>(control)) {
    connect(scroll, &QScrollBar::valueChanged, this, [this, scroll] { Dispatch(scroll, static_cast<int>(ResEventKind::Change)); });
    // The range is in twips: a step of one twip would leave the slider and the figures where
    // they are. An arrow moves a row, a page what the bar's height shows.
    connect(scroll, &QScrollBar::rangeChanged, this, [this, scroll] { SetScrollSteps(scroll); });
  }
  if (auto* chart = qobject_cast<QtChartControl*>(control)) {
    // The chart reports its own mouse and selection events.
    chart->SetEventHandler([this, chart](const ChartEvent& e) {
      // The result window has no handler for a whole series.
      if (e.kind == ChartEvent::Kind::SeriesSelected) return;
      const ResEventKind kind = e.kind == ChartEvent::Kind::MouseMove   ? ResEventKind::MouseMove
                                : e.kind == ChartEvent::Kind::MouseDown ? ResEventKind::MouseDown
                                : e.kind == ChartEvent::Kind::MouseUp   ? ResEventKind::MouseUp
                                                                        : ResEventKind::PointSelected;
      Dispatch(chart, static_cast<int>(kind), e.button, e.shift, e.x, e.y, e.series, e.point);
    });
    return;
  }
  if (control->isWidgetType()) {
    auto* w = static_cast<QWidget*>(control);
    w->setMouseTracking(true);
    w->installEventFilter(this);
  }
}

void Res::Dispatch(QObject* control, int kind, int button, int shift, double x, double y, int series, int point) {
  if (!built_) return;
  const std::string name = control == this ? std::string() : control->objectName().toStdString();
  const QVariant index = control->property("Index");
  ResEvent event;
  event.control = name;
  event.index = index.isValid() ? index.toInt() : kNoIndex;
  event.kind = kind < 0 ? ResEventKind::Resize : static_cast<ResEventKind>(kind);
  event.button = button;
  event.shift = shift;
  event.x = x;
  event.y = y;
  event.series = series;
  event.point = point;
  try {
    if (kind == -1) {
      res::Form_Load(*form_);
      return;
    }
    res::DispatchResEvent(*form_, event);
  } catch (const ProgramEndRequest&) {
    throw;
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

bool Res::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::MouseMove || type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    const Qt::MouseButtons buttons = type == QEvent::MouseMove ? mouse->buttons() : Qt::MouseButtons(mouse->button());
    int button = 0;
    if (buttons & Qt::LeftButton) button |= 1;
    if (buttons & Qt::RightButton) button |= 2;
    if (buttons & Qt::MiddleButton) button |= 4;
    int shift = 0;
    if (mouse->modifiers() & Qt::ShiftModifier) shift |= 1;
    if (mouse->modifiers() & Qt::ControlModifier) shift |= 2;
    if (mouse->modifiers() & Qt::AltModifier) shift |= 4;
    const ResEventKind kind = type == QEvent::MouseMove          ? ResEventKind::MouseMove
                              : type == QEvent::MouseButtonPress ? ResEventKind::MouseDown
                                                                 : ResEventKind::MouseUp;
    Dispatch(watched, static_cast<int>(kind), button, shift, LayoutTwips(mouse->position().x(), this),
             LayoutTwips(mouse->position().y(), this));
    // Labels and picture boxes have no click signal: a released left button is their click.
    if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton &&
        (qobject_cast<QLabel*>(watched) != nullptr || qobject_cast<PictureBox*>(watched) != nullptr))
      Dispatch(watched, static_cast<int>(ResEventKind::Click));
  } else if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
    Dispatch(watched, static_cast<int>(type == QEvent::FocusIn ? ResEventKind::GotFocus : ResEventKind::LostFocus));
  } else if (type == QEvent::Resize && watched->objectName() == QLatin1String("ChartHolder")) {
    Dispatch(watched, static_cast<int>(ResEventKind::Resize));
  }
  if ((type == QEvent::Move || type == QEvent::Resize) && watched->objectName() == QLatin1String("ViewResInSiff"))
    ClipFigures(static_cast<QWidget*>(watched));
  if (type == QEvent::Resize && watched->objectName() == QLatin1String("VScroll"))
    SetScrollSteps(static_cast<QScrollBar*>(watched));
  return QWidget::eventFilter(watched, event);
}

void Res::SetScrollSteps(QScrollBar* scroll) {
  constexpr double kRowTwips = 240;
  scroll->setSingleStep(std::max(1, static_cast<int>(kRowTwips)));
  scroll->setPageStep(std::max(1, static_cast<int>(LayoutTwips(scroll->height(), this))));
}

// The figures scrolled up pass under the view buttons: what lies above the figures' own top is
// not painted.
void Res::ClipFigures(QWidget* figures) {
  const int top = LayoutPixels(ResWindow().MyTopF, this);
  const int hidden = top - figures->y();
  if (hidden <= 0) {
    if (!figures->mask().isEmpty()) figures->clearMask();
    return;
  }
  figures->setMask(QRegion(0, hidden, figures->width(), std::max(0, figures->height() - hidden)));
}

void Res::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (built_) Dispatch(this, static_cast<int>(ResEventKind::Resize));
}

void Res::Form_Activate() {
  try {
    res::Form_Activate(*form_);
  } catch (const ProgramEndRequest&) {
    throw;
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

void Res::RenameMyForm() { res::RenameMyForm(*form_); }
void Res::EnglishIt() { res::EnglishIt(*form_); }
void Res::Form_Resize() { Dispatch(this, static_cast<int>(ResEventKind::Resize)); }
void Res::SETBBR() { res::DispatchResEvent(*form_, ResEvent{"SETBBR", kNoIndex, ResEventKind::Click}); }
void Res::BBR_Calc() { res::DispatchResEvent(*form_, ResEvent{"BBR_Calc", kNoIndex, ResEventKind::Click}); }
void Res::SetDataTo_Screen_Click() { res::DispatchResEvent(*form_, ResEvent{"SetDataTo_Screen", kNoIndex, ResEventKind::Click}); }
void Res::ViewEnergyStapleSelect_Click() {
  res::DispatchResEvent(*form_, ResEvent{"ViewEnergyStapleSelect", kNoIndex, ResEventKind::Click});
}
void Res::ViewPowerStapleSelect_Click() {
  res::DispatchResEvent(*form_, ResEvent{"ViewPowerStapleSelect", kNoIndex, ResEventKind::Click});
}
void Res::ViewSystemSelect_Click() { res::DispatchResEvent(*form_, ResEvent{"ViewSystemSelect", kNoIndex, ResEventKind::Click}); }

Res* LoadResultWindow() {
  if (auto* open = qobject_cast<Res*>(ResultWindow())) return open;
  Grunden* main = LoadedGrunden();
  if (main == nullptr || main->MdiArea() == nullptr) {
    auto* window = new Res();
    window->show();
    return window;
  }
  auto* window = new Res();
  QMdiSubWindow* sub = main->MdiArea()->addSubWindow(window);
  sub->setAttribute(Qt::WA_DeleteOnClose, false);
  sub->show();
  // The welcome dialog waits for its choice in front of the results, and as the active window:
  // the workspace brings its active window to the front whenever the main window comes back
  // (after a window that hides it), which would bury the dialog under the results.
  if (QWidget* welcome = WelcomeWindow()) {
    if (auto* frame = qobject_cast<QMdiSubWindow*>(welcome->parentWidget())) {
      main->MdiArea()->setActiveSubWindow(frame);
      frame->raise();
    } else {
      welcome->raise();
    }
  }
  return window;
}

Res* ShowResultWindow() {
  Res* window = LoadResultWindow();
  auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
  QWidget* frame = sub != nullptr ? static_cast<QWidget*>(sub) : window;
  // A result window the user closed is only hidden: it comes back as it was.
  if (sub != nullptr && window->isHidden()) window->show();
  if (!frame->isVisible()) frame->show();
  frame->raise();
  if (sub != nullptr && sub->mdiArea() != nullptr) sub->mdiArea()->setActiveSubWindow(sub);
  return window;
}

void InstallResultWindowLinks() {
  resultWindowCommands().Open = [] { LoadResultWindow(); };
  resultWindowCommands().ViewSystemSelect_Click = [] { LoadResultWindow()->ViewSystemSelect_Click(); };
  // Asked for each pane of each diagram drawn, some two thousand times a start: through the
  // window's index of names, not a walk of all its controls.
  diagramPaneSurfaces().ResultPane = [](Integer pane) -> Canvas* {
    Res* res = LoadResultWindow();
    QObject* found = FindControlByName(res, QStringLiteral("Varak"), pane, [](const QObject* o, int index, const QWidget*) {
      return o->objectName() == QLatin1String("Varak") && qobject_cast<const CanvasWidget*>(o) != nullptr &&
             o->property("Index").toInt() == index;
    });
    return found != nullptr ? &static_cast<CanvasWidget*>(found)->canvas() : nullptr;
  };
  // The backup of the project before a run is formed then; its files wait until the run's new
  // figures are on the screen.
  RunBackupWriteLater() = [] {
    auto* res = qobject_cast<Res*>(ResultWindow());
    if (res == nullptr) return false;
    res->WriteBackupAfterPaint();
    return true;
  };
  runDriverLinks().SetCalcTimer = [](bool enabled) {
    if (QWidget* res = ResultWindow()) {
      if (auto* timer = res->findChild<QTimer*>(QStringLiteral("CalcTimer"))) {
        // After a run the refresh waits only for the handler that ran it to return, so that
        // the runs of one handler still give one refresh after the last; the wait after the
        // window's creation stays as designed.
        if (enabled) {
          if (auto* window = qobject_cast<Res*>(res)) window->RefreshAfterRun();
          else timer->start(0);
        } else {
          timer->stop();
        }
      }
    }
  };
  runDriverLinks().ShowRunCount = [](Integer runCount) {
    if (appState().Ps_FirstCalculation != 1) return;
    if (auto* res = qobject_cast<Res*>(ResultWindow())) {
      // The progress bar grows by a tenth of its frame per run.
      QtFormAccess& form = res->form();
      const double frame = form.Width("CAVW");
      form.SetWidth("CAVWP", std::min(frame - 4, (frame - 4) * runCount / 10.0));
    }
  };
  res::InstallResultWindowLogic();
  ResultWindowLinks& links = resultWindowLinks();
  links.HideStatusMessage = [] { HideStatusMessage(); };
  links.SetActiveForm = [](FormAccess& window) {
    if (auto* qt = dynamic_cast<QtFormAccess*>(&window)) SetActiveForm(qt->window());
  };
  links.EnableMainWindow = [](bool enabled) {
    if (Grunden* main = LoadedGrunden()) main->setEnabled(enabled);
  };
  links.TranslateForm = [](FormAccess& window) {
    if (auto* qt = dynamic_cast<QtFormAccess*>(&window)) TranslateForm(qt->window());
  };
  links.Reload = []() -> FormAccess* {
    if (QWidget* open = ResultWindow()) {
      // Out of the registry at once, gone once control is back in the event loop: the caller
      // may be one of its handlers.
      WindowRegistry::Instance().Unregister(open);
      QWidget* frame = qobject_cast<QMdiSubWindow*>(open->parentWidget());
      (frame != nullptr ? frame : open)->hide();
      (frame != nullptr ? frame : open)->deleteLater();
    }
    return &LoadResultWindow()->form();
  };
  links.ShowBBR_Options = [] { return BBR_Options::ShowModeless() != nullptr; };
  links.DurationDiagramsDrawable = [] { return DiagramRoutinesProvided(); };
  runDriverLinks().BBR_Calc = [] {
    if (auto* res = qobject_cast<Res*>(ResultWindow())) res->BBR_Calc();
  };
}

}  // namespace qn7::gui

#include "moc_res.cpp"
