/*
 * Turns what Qt reports about the controls of the heat supply dialog into named events for a core
 * object that does the work. Signals and filtered events go to FireOf, which adds the control's
 * name and index, and on to Fire, which lets them through while the window is loaded and not being
 * put back. OpenModal runs Load, which restores the designed state, lets the core load and then
 * translates; Unload ends the modal wait and hides the window for reuse. pressed_, pressedToggled_
 * and rowAtPress_ carry a press over to a later signal, so that clicks come once and in the
 * classic order.
 */
#include "gui/dialogs/supply/energi_tillforsel.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <array>
#include <vector>

#include "app/menu_commands.h"
#include "dialogs/supply/heat_pump_test_form.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/designed_controls.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/common/window_placement.h"
#include "gui/dialogs/building/horizon_window_links.h"
#include "gui/dialogs/building/horizontal_shading.h"
#include "gui/dialogs/building/horizontal_shading_w1.h"
#include "gui/dialogs/hvac/tidstyrnins_form.h"
#include "gui/dialogs/supply/energi_tillforsel_design.h"
#include "gui/dialogs/supply/source_power_window.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/reported_handler.h"
#include "gui/platform/screen_fit.h"
#include "gui/platform/window_registry.h"
#include "model/supply/production_unit.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

// What the window puts back at each showing.
struct EnergiTillforselDesignState {
  DesignedControls controls;
  // Menu actions are no widgets, so they are listed here for PutBackAsDesigned to show and enable
  // again.
  std::vector<QPointer<QAction>> actions;
  // Build fills this before anything else reads it: overPanels are the panels FitOverPanels sizes
  // by hand, numberedUnnamed the controls whose text comes from their EtText number.
  EnergiTillforselLayout layout;
  QPointer<QTimer> timer1;
  // Stays null in the role EnergiTillforsel_2, so every use tests it first.
  QPointer<QTimer> redrawTimer;
  QString title;
};

// Named apart from the other windows of this folder, which build as one unit.
namespace energi_tillforsel_window {

// "Not available yet", the tool tip of a button whose window is not in the program yet.
constexpr Integer kNotAvailableYetText = 9780;

const char* FormName(HeatSupplyRole role) {
  return role == HeatSupplyRole::EnergiTillforsel ? kEnergiTillforselFormName : kEnergiTillforsel2FormName;
}

// The slot is handed out by reference so that OpenModal can store a new window in it. The QPointer
// turns null when the main window, as parent, destroys the window, and the next opening then makes
// another.
QPointer<EnergiTillforsel>& Kept(HeatSupplyRole role) {
  static std::array<QPointer<EnergiTillforsel>, 2> kept;
  return kept[role == HeatSupplyRole::EnergiTillforsel ? 0 : 1];
}

// Controls that take the focus and tell the core of it.
bool SendsFocus(const QObject* o) {
  // QAbstractButton covers push buttons, check boxes and option buttons. Wire uses this test to
  // choose whom to filter and eventFilter uses it to choose who reports focus, so a new kind of
  // control added here gets both.
  return qobject_cast<const QLineEdit*>(o) || qobject_cast<const QComboBox*>(o) ||
         qobject_cast<const QListWidget*>(o) || qobject_cast<const QAbstractButton*>(o);
}

// The dialog's own load, activation, cancel, unload and termination where its core has them; a
// window whose core has no load is only translated.
template <class D>
void CoreLoad(D& dialog, QWidget* window) {
  // The test needs D to be a template parameter: a member the core does not have then makes the
  // condition false, where an ordinary function would fail to compile.
  if constexpr (requires { dialog.Form_Load(); }) {
    dialog.Form_Load();
  } else {
    TranslateForm(window);
  }
}

// The captions of the design that have no text number.
constexpr CaptionPair kEnglish[] = {
    {"Skriv ut", "Print"},
    {"Max dagsmedelinstrålning mot enhet", "Highest daily mean irradiation on the unit"},
    {" Instrålning för hela solfångarytan", "Irradiation on the whole collector area"},
    {"Max insamlad instrålning", "Highest collected irradiation"},
    {"Max instrålning minus värmeläckage", "Highest irradiation less heat leakage"},
    {"Möjlig total instrålning energi", "Possible total irradiated energy"},
    {"Möjlig infångad energi för solfångaren", "Possible energy caught by the collector"},
    {"Möjlig infångad energi minus läckage", "Possible energy caught less leakage"},
    {"Som ovan för hela solfångaren", "As above for the whole collector"},
    {"Infångad nettoenergi för aktuell byggnad", "Net energy caught for this building"},
    {"Nettoenergi för aktuell byggnad", "Net energy for this building"},
    {"Möjlighet att accumulera årets eller exportera elproduktion", "Accumulate the year's or export the electricity produced"},
    {"Använd insamlad sol för fastighetsbelysning", "Use the collected sun for the building's lighting"},
    {"Använd insamlad sol för brukarsbelysning", "Use the collected sun for the users' lighting"},
    {"Använd insamlad sol för fastighetsmaskinel", "Use the collected sun for the building's machines"},
    {"Använd insamlad sol för brukarmaskinel", "Use the collected sun for the users' machines"},
    {"Använd insamlad sol för fastighetsextrael", "Use the collected sun for the building's extra electricity"},
    {"Använd insamlad sol för brukarextrael", "Use the collected sun for the users' extra electricity"},
    {"Använd insamlad sol för radiatorvärme", "Use the collected sun for radiator heat"},
    {"Använd insamlad sol för ventilationvärme", "Use the collected sun for ventilation heat"},
    {"Använd insamlad sol för varmvattenproduktion", "Use the collected sun for hot-water production"},
    {"Använd insamlad sol för fläktel", "Use the collected sun for fan electricity"},
    {"Använd insamlad sol för kylkompressor luftkyla", "Use the collected sun for the air-cooling compressor"},
    {"Använd insamlad sol för kylkompressor vattenkrets", "Use the collected sun for the water-circuit cooling compressor"},
    {"Dessa värden gäller för alla uppvärmningsenheter", "These values hold for every heating unit"},
    {"prioritet", "priority"},
    {"Dygnsuppdelning", "Split by part of day"},
    {"Vardag/Helg uppdelning", "Workday/holiday split"},
    {"Egenskaper för dygns- och vardag/helguppdelning", "Settings of the day and workday/holiday splits"},
    {"Drift vid resp. månad [%]", "Operation in each month [%]"}};

// The tabs take the language texts of their numbers (the translation passes the tab control by).
void TranslateTabs(QWidget* window) {
  // A tab keeps its text number in its tab data; one without a number keeps its caption. This runs
  // after the core's load, at each showing, so the tabs follow the language in force then.
  for (auto* tabs : window->findChildren<QTabWidget*>())
    for (int i = 0; i < tabs->count(); ++i)
      if (const QVariant n = tabs->tabBar()->tabData(i); n.isValid())
        tabs->setTabText(i, QString::fromStdString(popt().Language().Strings(static_cast<Integer>(n.toInt()))));
}
// With no such member in the core the body is empty, so callers need no test of their own. The
// three helpers below work the same way.
template <class D>
void CoreActivate(D& dialog) {
  if constexpr (requires { dialog.Form_Activate(); }) dialog.Form_Activate();
}
template <class D>
void CoreUnload(D& dialog) {
  if constexpr (requires { dialog.Form_Unload(); }) dialog.Form_Unload();
}
template <class D>
void CoreCancel(D& dialog) {
  if constexpr (requires { dialog.Cancel_Click(); }) dialog.Cancel_Click();
}
template <class D>
void CoreTerminate(D& dialog) {
  if constexpr (requires { dialog.Form_Terminate(); }) dialog.Form_Terminate();
}

}  // namespace energi_tillforsel_window

// The order matters. The title is set before Build, which saves it as the designed one; the core
// is made when the controls it reaches through form_ exist; Wire comes last, so signals from
// building are not connected to anything. design_ is made in the initializer list because a resize
// during building already reads it.
EnergiTillforsel::EnergiTillforsel(HeatSupplyRole role, QWidget* parent)
    : QDialog(parent), role_(role), design_(std::make_unique<EnergiTillforselDesignState>()) {
  using namespace energi_tillforsel_window;
  setObjectName(QString::fromLatin1(FormName(role)));
  setProperty("Tag", QStringLiteral("928"));
  setWindowTitle(QString::fromUtf8("Värmeproduktion"));
  setModal(false);
  form_ = std::make_unique<QtTranslatableForm>(this);
  Build();
  dialog_ = std::make_unique<HeatSupplyDialog>(role, *form_, *this);
  Wire();
}

// The tap goes first, so no observer is called from a window being torn down. An open window still
// gets its normal unload; after that quiet_ keeps control signals from the core while it
// terminates. The core is deleted here, while the controls and form_ it refers to still exist.
EnergiTillforsel::~EnergiTillforsel() {
  tap_ = nullptr;
  if (loaded_) Unload();
  quiet_ = true;
  RunReported([this] { energi_tillforsel_window::CoreTerminate(*dialog_); });
  dialog_.reset();
}

void EnergiTillforsel::Build() {
  using namespace energi_tillforsel_window;
  design_->layout = BuildEnergiTillforselControls(this, role_);
  BuildMenu();
  auto* timer1 = new QTimer(this);
  timer1->setObjectName(QStringLiteral("Timer1"));
  // Milliseconds: the timer ticks about as fast as the event loop allows and repeats until it is
  // stopped.
  timer1->setInterval(1);
  design_->timer1 = timer1;
  if (role_ == HeatSupplyRole::EnergiTillforsel) {
    auto* redraw = new QTimer(this);
    redraw->setObjectName(QStringLiteral("Timer_ReDrawDiag"));
    redraw->setInterval(300);
    design_->redrawTimer = redraw;
  }
  design_->title = windowTitle();
  // Taken last, when the controls and the menu are complete, since this is the state each later
  // showing returns to.
  design_->controls.Take(this, design_->layout.numberedUnnamed);
}

// Needs the layout that BuildEnergiTillforselControls has installed, because the bar is hung on it
// at the end. The actions are connected here since Wire goes through widgets and would not meet
// them.
void EnergiTillforsel::BuildMenu() {
  auto* bar = new QMenuBar(this);
  auto* file = new QMenu(TextByLanguage("Arkiv", "File"), bar);
  NameControl(file, "MNUFile");
  bar->addMenu(file);
  const struct {
    const char* name;
    const char* caption;
    const char* english;
  } items[] = {{"MNUFile_LoadUnit", "Hämta en enhet", "Load a unit"},
               {"MNUFile_LoadUnits", "Hämta en kombination av enheter", "Load a combination of units"},
               {"MNUFile_Line1", "-", "-"},
               {"MNUFile_SaveUnit", "Spara en enhet", "Save a unit"},
               {"MNUFile_SaveUnits", "Spara en kombination av enheter", "Save a combination of units"}};
  for (const auto& item : items) {
    auto* action = new QAction(TextByLanguage(item.caption, item.english), this);
    NameControl(action, item.name);
    // The caption "-" marks the dividing line between the load and save items.
    if (std::string_view(item.caption) == "-") action->setSeparator(true);
    file->addAction(action);
    design_->actions.emplace_back(action);
    connect(action, &QAction::triggered, this, [this, action] { FireOf(action, "Click"); });
  }
  layout()->setMenuBar(bar);
}

// A check box or option button pressed by the user sends MouseDown, MouseUp, Click. One changed by
// code sends Click alone and at once, because pressed_ does not point to it then. Push buttons get
// just their Click here; their mouse events come from eventFilter.
void EnergiTillforsel::WireButton(QWidget* w) {
  using namespace energi_tillforsel_window;
  if (auto* c = qobject_cast<QCheckBox*>(w)) {
    connect(c, &QAbstractButton::pressed, this, [this, c] {
      pressed_ = c;
      pressedToggled_ = false;
      FireOf(c, "MouseDown");
    });
    connect(c, &QCheckBox::stateChanged, this, [this, c] {
      // The user's toggle is sent with its mouse-up, after it.
      if (c == pressed_) {
        pressedToggled_ = true;
        return;
      }
      FireOf(c, "Click");
    });
    connect(c, &QAbstractButton::clicked, this, [this, c] {
      // Qt makes a box three-state when code sets it to partly checked. Once the user has clicked
      // it out of that state the third state is switched off, or later clicks would go unchecked,
      // partly checked, checked instead of just on and off.
      if (c->checkState() != Qt::PartiallyChecked) c->setTristate(false);
      const bool toggled = c == pressed_ && pressedToggled_;
      // Cleared before the events go out, so that if the core changes this box while handling
      // them, the change counts as made by code and sends its own Click. The toggle is read
      // beforehand for the same reason.
      pressed_ = nullptr;
      FireOf(c, "MouseUp");
      if (toggled) FireOf(c, "Click");
    });
    connect(c, &QAbstractButton::released, this, [this, c] {
      // Released outside the box: no click follows.
      if (c == pressed_ && !c->underMouse() && !pressedToggled_) pressed_ = nullptr;
    });
  } else if (auto* r = qobject_cast<QRadioButton*>(w)) {
    connect(r, &QAbstractButton::pressed, this, [this, r] {
      pressed_ = r;
      pressedToggled_ = false;
      FireOf(r, "MouseDown");
    });
    connect(r, &QAbstractButton::toggled, this, [this, r](bool on) {
      // The option that loses the choice to another in its group sends nothing; the newly chosen
      // one speaks for both.
      if (!on) return;
      if (r == pressed_) {
        // The Click is left to the clicked signal, which sends it for a new choice and a repeated
        // one alike. Sending it here too would give the core two.
        pressedToggled_ = true;
        return;
      }
      FireOf(r, "Click");
    });
    // A click on the chosen option clicks it again, as the classic option buttons do.
    connect(r, &QAbstractButton::clicked, this, [this, r] {
      pressed_ = nullptr;
      FireOf(r, "MouseUp");
      FireOf(r, "Click");
    });
  } else if (auto* p = qobject_cast<QPushButton*>(w)) {
    connect(p, &QAbstractButton::clicked, this, [this, p] { FireOf(p, "Click"); });
  }
}

void EnergiTillforsel::Wire() {
  using namespace energi_tillforsel_window;
  installEventFilter(this);
  for (QWidget* w : findChildren<QWidget*>()) {
    // The core knows controls by name, so an event from a nameless widget could not be told apart.
    if (w->objectName().isEmpty()) continue;
    if (SendsFocus(w) || qobject_cast<QPushButton*>(w) != nullptr) w->installEventFilter(this);
    if (qobject_cast<QAbstractButton*>(w) != nullptr) {
      WireButton(w);
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
      // textChanged also comes when code sets the text, so the core gets Change for its own writes
      // too; quiet_ holds them back while the window is put back as designed.
      connect(e, &QLineEdit::textChanged, this, [this, e] { FireOf(e, "Change"); });
    } else if (auto* l = qobject_cast<QListWidget*>(w)) {
      // A clear empties the list without a click, as the classic list does.
      connect(l, &QListWidget::currentRowChanged, this, [this, l] {
        if (l->count() > 0) FireOf(l, "Click");
      });
      // A click on the chosen row clicks it again, as the classic list does.
      l->viewport()->installEventFilter(this);
      connect(l, &QListWidget::itemClicked, this, [this, l](QListWidgetItem* item) {
        // With row 3 chosen, a press on row 3 changes no row, so the Click is sent here (3 equals
        // 3). A press on row 5 has already sent its Click through currentRowChanged, and 5 against
        // 3 sends no second one.
        if (l->row(item) == rowAtPress_) FireOf(l, "Click");
        rowAtPress_ = -1;
      });
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
      // A typed or set text that names no item leaves the list without a choice: no click.
      connect(c, &QComboBox::currentIndexChanged, this, [this, c] {
        if (c->count() > 0 && c->currentIndex() >= 0) FireOf(c, "Click");
      });
      if (c->isEditable()) connect(c, &QComboBox::editTextChanged, this, [this, c] { FireOf(c, "Change"); });
    } else if (auto* canvas = qobject_cast<CanvasWidget*>(w)) {
      // Without tracking Qt reports moves just while a button is held, and the read-out has to
      // follow a free pointer.
      canvas->setMouseTracking(true);
      auto note = [this](double x, double y) {
        mouseX_ = x;
        mouseY_ = y;
      };
      connect(canvas, &CanvasWidget::mousePressed, this, [this, canvas, note](int, int, double x, double y) {
        // The position is stored before the event goes out, so a handler that asks for MouseX and
        // MouseY gets the point of this event and not the one before.
        note(x, y);
        FireOf(canvas, "MouseDown");
      });
      connect(canvas, &CanvasWidget::mouseMoved, this, [this, canvas, note](int, int, double x, double y) {
        note(x, y);
        // The heating-factor map answers the pointer with its read-out.
        if (canvas->objectName() == QLatin1String("CB_Picture"))
          RunReported([this, canvas, x, y] {
            dialog_->CB_Picture_MouseMove(canvas->canvas().ToTwipsX(x), canvas->canvas().ToTwipsY(y));
          });
        FireOf(canvas, "MouseMove");
      });
      connect(canvas, &CanvasWidget::mouseReleased, this, [this, canvas, note](int, int, double x, double y) {
        note(x, y);
        FireOf(canvas, "MouseUp");
        FireOf(canvas, "Click");
      });
    } else if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
      connect(tabs, &QTabWidget::currentChanged, this, [this, tabs] { FireOf(tabs, "Click"); });
    }
  }
  for (QTimer* t : {design_->timer1.data(), design_->redrawTimer.data()})
    if (t != nullptr) connect(t, &QTimer::timeout, this, [this, t] { FireOf(t, "Timer"); });
}

// Watches without swallowing: the event goes on to its control afterwards. The core therefore
// hears of it before the control acts. Typing 7 in a box gives KeyDown and KeyPress with the old
// text still there, then Change from textChanged, then KeyUp.
bool EnergiTillforsel::eventFilter(QObject* watched, QEvent* event) {
  using namespace energi_tillforsel_window;
  if (event->type() == QEvent::MouseButtonPress)
    if (auto* list = qobject_cast<QListWidget*>(watched->parent()); list != nullptr && watched == list->viewport())
      rowAtPress_ = list->currentRow();
  if (watched != this && !quiet_) {
    switch (event->type()) {
      // The focus that leaves with the window (another window, a message box, a menu) and
      // comes back with it stays with its control.
      case QEvent::FocusIn:
      case QEvent::FocusOut: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (SendsFocus(watched) && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
          FireOf(watched, event->type() == QEvent::FocusIn ? "GotFocus" : "LostFocus");
        break;
      }
      case QEvent::KeyPress:
        if (qobject_cast<QLineEdit*>(watched) != nullptr) {
          FireOf(watched, "KeyDown");
          // Keys that produce no text, such as the arrows, Shift or F1, send KeyDown without
          // KeyPress.
          if (!static_cast<QKeyEvent*>(event)->text().isEmpty()) FireOf(watched, "KeyPress");
        }
        break;
      case QEvent::KeyRelease:
        if (qobject_cast<QLineEdit*>(watched) != nullptr) FireOf(watched, "KeyUp");
        break;
      case QEvent::MouseButtonPress:
        if (qobject_cast<QPushButton*>(watched) != nullptr || qobject_cast<QLineEdit*>(watched) != nullptr)
          FireOf(watched, "MouseDown");
        break;
      case QEvent::MouseButtonRelease:
        // Sent before the button handles the release, so the core gets MouseUp ahead of the Click.
        if (qobject_cast<QPushButton*>(watched) != nullptr) FireOf(watched, "MouseUp");
        break;
      case QEvent::MouseMove:
        if (qobject_cast<QPushButton*>(watched) != nullptr) FireOf(watched, "MouseMove");
        break;
      default:
        break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void EnergiTillforsel::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  FitOverPanels();
  RefitWhenOutgrown();
}

void EnergiTillforsel::RefitWhenOutgrown() {
  // One fitting is posted at a time, however many resizes a layout pass makes, and a window that
  // already has its scroll area is left alone.
  if (!isVisible() || refitPosted_ || ScreenFitScrollArea(this) != nullptr) return;
  const QRect area = ScreenAreaFor(this);
  const QMargins frame = WindowFrame(this);
  // A window that grew downwards may still be no taller than the screen, its foot beyond the
  // screen's edge all the same: OK and the close button go out of sight either way.
  const QRect outer = geometry().marginsAdded(frame);
  // On an area 1040 high, a window 800 high with its frame starting at 300 ends at 1100 and is
  // fitted, though 800 is less than 1040; starting at 200 it ends at 1000 and stays. An empty area
  // gives nothing to fit to.
  if (area.isEmpty() || area.contains(outer)) return;
  // After the resize the layout is making: fitting inside it would fight the layout.
  refitPosted_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        // Cleared first, so that a resize made by the fitting can post another round if the window
        // still does not fit. With this window as context, Qt drops the call if the window is
        // destroyed before its turn.
        refitPosted_ = false;
        FitToScreen(this);
      },
      Qt::QueuedConnection);
}

// The panels are sized by hand here, so this must run after each resize and after the controls are
// put back. Raising them keeps them above their siblings; where panels overlap, the later one in
// the list ends on top.
void EnergiTillforsel::FitOverPanels() {
  auto* tabs = findChild<QTabWidget*>(QStringLiteral("SSTab2"));
  for (QWidget* panel : design_->layout.overPanels) {
    // The hint of the test text lies over the tabs, the other panels over the whole window.
    if (panel->objectName() == QLatin1String("Test2Mark") && tabs != nullptr)
      panel->setGeometry(QRect(tabs->mapTo(this, QPoint(0, 0)), tabs->size()));
    else
      panel->setGeometry(rect());
    panel->raise();
  }
}

void EnergiTillforsel::FireOf(QObject* control, const char* event) {
  // Controls that share a name are told apart by their Index property: one with Index 3 is sent as
  // its name and 3, one without the property as its name and kNoIndex.
  const QVariant index = control->property("Index");
  Fire(control->objectName().toStdString(), index.isValid() ? index.toInt() : kNoIndex, event);
}

// The single gate for named events: nothing passes while controls are put back, before the core
// exists or while the window is closed. The tap comes next and may keep the event; what is left
// reaches the core inside RunReported.
void EnergiTillforsel::Fire(const std::string& control, int index, const char* event) {
  if (quiet_ || !dialog_ || !loaded_) return;
  if (tap_ && tap_(control, index, event)) return;
  RunReported([&] { dialog_->OnEvent(control, index, event); });
}

void EnergiTillforsel::PutBackAsDesigned() {
  using namespace energi_tillforsel_window;
  // Without this each restored text, row and tab would reach the core as if the user had changed
  // it, before its load has run. It must be cleared again at the end, or the window stays silent.
  quiet_ = true;
  setWindowTitle(design_->title);
  setEnabled(true);
  design_->controls.PutBack();
  for (const QPointer<QAction>& a : design_->actions)
    if (a) {
      a->setVisible(true);
      a->setEnabled(true);
    }
  if (design_->redrawTimer) design_->redrawTimer->stop();
  for (auto* tabs : findChildren<QTabWidget*>()) tabs->setCurrentIndex(0);
  // These texts are read from the language table anew, since the language may have changed after
  // the window was built.
  for (QWidget* w : design_->layout.numberedUnnamed) {
    const auto number = static_cast<Integer>(w->property("EtText").toInt());
    SetDesignedText(w, QString::fromStdString(popt().Language().Strings(number)));
  }
  FitOverPanels();
  // A press that closed the window may not have had its clicked signal; left noted, it would make
  // the next change of that control by code wait for a click.
  pressed_ = nullptr;
  quiet_ = false;
}

void EnergiTillforsel::Load() {
  using namespace energi_tillforsel_window;
  // Set before the core's load, because Fire drops events of a window that is not loaded and the
  // changes the load makes are meant to reach the core. PutBackAsDesigned stays silent through
  // quiet_ instead.
  loaded_ = true;
  RegisterWindow(this);
  PutBackAsDesigned();
  TranslateToolTips(this);
  // The hint timer runs from the start, as designed; it stops itself.
  if (design_->timer1) design_->timer1->start();
  RunReported([this] { CoreLoad(*dialog_, this); });
  if (!loaded_) return;  // the load closed it again
  TranslateTabs(this);
  // The English captions follow the core's load, which may write captions of its own.
  ShowCaptionsInEnglish(this, MonthCaptionPairs());
  ShowCaptionsInEnglish(this, kEnglish);
  // The heat-pump operation test is a window of its own, installed at start.
  if (!heatPumpTestLinks().Show)
    if (auto* button = qobject_cast<QWidget*>(form_->FindControl(ControlId("Test2")))) {
      button->setEnabled(false);
      button->setToolTip(QString::fromStdString(popt().Language().Strings(kNotAvailableYetText)));
    }
  CenterFormInMainWindow(this);
  // Runs once for each load and not when the user switches back to the window. OpenModal tests
  // loaded_ after Load, so closing the window from here is noticed as well.
  RunReported([this] { CoreActivate(*dialog_); });
}

EnergiTillforsel* EnergiTillforsel::OpenModal(HeatSupplyRole role) {
  using namespace energi_tillforsel_window;
  QPointer<EnergiTillforsel>& kept = Kept(role);
  if (kept.isNull()) kept = new EnergiTillforsel(role, MainWindow());
  QPointer<EnergiTillforsel> window = kept.data();
  if (!window->loaded_) {
    // Must be set while the window is hidden: Qt does not apply a new modality to a visible
    // window. A window already open skips this block and keeps what the user has entered.
    window->setWindowModality(Qt::ApplicationModal);
    window->Load();
    if (window.isNull() || !window->loaded_) return nullptr;
  }
  ShowInFront(window);
  return window;
}

void EnergiTillforsel::ShowModal(HeatSupplyRole role) {
  // An open window is only brought to the front: the wait that showed it goes on.
  if (Loaded(role) != nullptr) {
    // This second call returns at once, without a wait of its own.
    OpenModal(role);
    return;
  }
  QPointer<EnergiTillforsel> window = OpenModal(role);
  if (window.isNull()) return;
  window->exec();
  // exec has ended through Unload, so the window is hidden and the change takes effect. The
  // pointer is tested because the window may have been destroyed during the wait.
  if (!window.isNull()) window->setWindowModality(Qt::NonModal);
}

EnergiTillforsel* EnergiTillforsel::Loaded(HeatSupplyRole role) {
  EnergiTillforsel* window = energi_tillforsel_window::Kept(role).data();
  return window != nullptr && window->loaded_ ? window : nullptr;
}

EnergiTillforsel* EnergiTillforsel::Made(HeatSupplyRole role) { return energi_tillforsel_window::Kept(role).data(); }

// The core's cancel may already have unloaded the window through its host; the Unload after it
// then finds loaded_ false and returns. A window that is not loaded has nothing to tell the core
// and closes as a plain dialog.
void EnergiTillforsel::reject() {
  if (!loaded_) return QDialog::reject();
  RunReported([this] { energi_tillforsel_window::CoreCancel(*dialog_); });
  Unload();
}

// The core unloads while loaded_ is still true, so changes it makes then still send their events.
// Clearing the flag before hiding keeps the focus changes of the closing window from the core, and
// makes a repeated call harmless.
void EnergiTillforsel::Unload() {
  using namespace energi_tillforsel_window;
  if (!loaded_) return;
  RunReported([this] { CoreUnload(*dialog_); });
  loaded_ = false;
  for (QTimer* t : {design_->timer1.data(), design_->redrawTimer.data()})
    if (t != nullptr) t->stop();
  // Ends the exec in ShowModal. The result is Rejected however the window was closed, so it tells
  // nothing of OK or Cancel.
  done(QDialog::Rejected);
  hide();
  WindowRegistry::Instance().Unregister(this);
}

void EnergiTillforsel::SetMainPointer(int pointer) {
  if (mainWindowServices().SetMousePointer) mainWindowServices().SetMousePointer(static_cast<Integer>(pointer));
}

void EnergiTillforsel::SetFocus(const std::string& control, int index) {
  auto* w = qobject_cast<QWidget*>(form_->FindControl(ControlId(control, index)));
  if (w == nullptr) return;
  w->setFocus();
  // A window that is not the active one takes no focus; its control is told all the same.
  if (QApplication::focusWidget() != w) FireOf(w, "GotFocus");
}

void EnergiTillforsel::SelectBox(const std::string& control, int index) {
  auto* box = qobject_cast<QLineEdit*>(form_->FindControl(ControlId(control, index)));
  // Selecting text makes sense for a line edit alone; another control, or a name that finds none,
  // gets the plain SetFocus.
  if (box == nullptr) {
    SetFocus(control, index);
    return;
  }
  SelectRefusedBox(this, box);
  if (QApplication::focusWidget() != box) FireOf(box, "GotFocus");
}

bool EnergiTillforsel::ShowTimeControl(const PrimärEnergiUnits& unit) {
  // The caller's unit is const; the time control window is handed this copy in its place.
  PrimärEnergiUnits copy;
  copy.CopyOf(unit);
  TidstyrninsForm::Show(copy);
  return true;
}

bool EnergiTillforsel::CanShowMaxPowerFromFluid() const { return true; }

// The window's OK shows this window's picture of the table anew.
void EnergiTillforsel::ShowCalculateMaxPowerFromFluid() {
  // The other window keeps the callback, which may run after this one has been closed or
  // destroyed. The QPointer covers the second case and loaded_ the first.
  QPointer<EnergiTillforsel> self = this;
  SourcePowerWindow::ShowModal([self] {
    if (!self.isNull() && self->loaded_) RunReported([&] { self->dialog_->SourcePowerTableStored(); });
  });
}

Canvas* EnergiTillforsel::PictureCalCanvas() { return PictureCanvas("PictureCal"); }

Canvas* EnergiTillforsel::HeatPumpPicture(const std::string& name) { return PictureCanvas(name); }

// Gives nullptr when the role has no control of that name or it is no canvas. The canvas belongs
// to its widget, so callers must not delete it.
Canvas* EnergiTillforsel::PictureCanvas(const std::string& name) {
  auto* picture = qobject_cast<CanvasWidget*>(form_->FindControl(ControlId(name)));
  return picture != nullptr ? &picture->canvas() : nullptr;
}

void EnergiTillforsel::EnableTestPanelTimer(bool on) {
  if (!design_->timer1) return;
  if (on) design_->timer1->start();
  else design_->timer1->stop();
}


// Both windows get the same horizon number, 2; simplified just chooses which of them opens.
void EnergiTillforsel::ShowCollectorHorizon(bool simplified) {
  constexpr Integer kCollectorHorizon = 2;
  if (simplified) HorizontalShadingW1::Show(kCollectorHorizon, true);
  else HorizontalShading::ShowFor(kCollectorHorizon, true);
}

// ---- The main window's commands ----------------------------------------------------------------

void MNU_HeatGeneration_old_Click() { EnergiTillforsel::ShowModal(HeatSupplyRole::EnergiTillforsel); }

void MNU_HeatGeneration_Click() { EnergiTillforsel::ShowModal(HeatSupplyRole::EnergiTillforsel_2); }

void RegisterHeatSupplyMenuCommands() {
  RegisterMenuCommand("MNU_HeatGeneration_old", [] { MNU_HeatGeneration_old_Click(); });
  RegisterMenuCommand("MNU_HeatGeneration", [] { MNU_HeatGeneration_Click(); });
  // A collector horizon stored from the collector page tests the collectors of the open dialog again.
  horizonWindowLinks().TestSolarcolectorkn_Click = [] {
    for (HeatSupplyRole role : {HeatSupplyRole::EnergiTillforsel, HeatSupplyRole::EnergiTillforsel_2})
      if (EnergiTillforsel* window = EnergiTillforsel::Loaded(role))
        RunReported([window] { window->Dialog().TestSolarcolectorkn_Click(); });
  };
}

}  // namespace qn7::gui

#include "moc_energi_tillforsel.cpp"
