/*
 * Connects the supply-temperature part of the constant-air-volume dialog to its logic and draws
 * its diagram. WireSupplyTemperature looks up the controls, makes the canvas and fills handlers_,
 * through which other parts of the dialog run the same steps. Signals and filtered events then
 * lead to the Cav... functions, which work on the controls through a QtFormAccess made for the
 * call and share the dialog's State. rita_inair computes the picture from the current boxes and
 * puts it into labels and canvas.
 */
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>

#include <exception>
#include <functional>
#include <optional>
#include <utility>

#include "common/app_state.h"
#include "dialogs/hvac/v_cav_supply_temp.h"
#include "gui/dialogs/hvac/v_cav.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "model/hvac/climate_control_work_set.h"
#include "model/run/run_tables.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

namespace {

// Language texts of captions the load translates: the rows' labels, the demand-controlled pair,
// the reference option of the special inlet-air panel.
constexpr int kSupplyUpperLimitLabel = 542, kSupplyLowerLimitLabel = 477, kSupplyTempLabel = 2591;
constexpr int kSupplyHighestLabel = 2009, kSupplyLowestLabel = 2010, kSupplyReferenceLabel = 9529;

// Used for signals and for filtered events alike, since an exception must not escape into Qt's
// event delivery.
void SupplyGuarded(FunctionRef<void()> handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

// Hands a widget's focus, pointer and button events to the dialog's handlers.
class SupplyEvents : public QObject {
 public:
  // A callback left empty means that the event is passed on with nothing done.
  std::function<void()> focusIn, focusOut, mouseMove, mouseDown;
  // The watched widget is the parent, so the filter is deleted with it and needs no other owner.
  explicit SupplyEvents(QWidget* watched) : QObject(watched) { watched->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    const std::function<void()>* handler = nullptr;
    switch (event->type()) {
      case QEvent::FocusIn: handler = &focusIn; break;
      case QEvent::FocusOut: handler = &focusOut; break;
      case QEvent::MouseMove: handler = &mouseMove; break;
      case QEvent::MouseButtonPress: handler = &mouseDown; break;
      default: break;
    }
    // The filter sees the event before the widget does, so a callback finds the widget as it was
    // before the event took effect.
    if (handler != nullptr && *handler) SupplyGuarded(*handler);
    // The base class returns false: the events are observed, never swallowed, and the widget goes
    // on to handle them.
    return QObject::eventFilter(watched, event);
  }
};

// Passes a null widget through as null, so callers can give it controls that may be absent and
// test the result.
SupplyEvents* SupplyWatch(QWidget* widget) {
  if (widget == nullptr) return nullptr;
  // Without tracking, Qt sends mouse moves only while a button is held, and pointing at a label
  // would not bring up the diagram.
  widget->setMouseTracking(true);
  return new SupplyEvents(widget);
}

Integer SupplyKind() { return ClimateWork().Bvt_Systemval.at(runTables().USERDAY_I); }

}  // namespace

void V_CAV::rita_inair() {
  QtFormAccess form(this);
  const std::optional<CavSupplyAirPicture> picture =
      CavSupplyAirPictureFor(SupplyKind(), CavSupplyAirInputsOf(form, runTables().USERDAY_I));
  // No picture for this system type and these inputs: labels and canvas keep what they last
  // showed.
  if (!picture) return;
  ApplyCavSupplyAirLabels(form, *picture);
  if (picCanvas != nullptr) {
    DrawCavSupplyAirSegments(picCanvas->canvas(), *picture);
    picCanvas->update();
  }
}

// To be run once for each dialog: every call adds another canvas, more event filters and further
// connections, so a second one would run each handler twice. The lookups come first because the
// connections below use the pointers they set.
void V_CAV::WireSupplyTemperature() {
  for (std::size_t i = 0; i < T_g.size(); ++i) T_g[i] = qobject_cast<QLabel*>(Control("T_g", static_cast<int>(i)));
  for (std::size_t i = 0; i < T_n.size(); ++i) T_n[i] = qobject_cast<QLabel*>(Control("T_n", static_cast<int>(i)));
  SpecialInairSet = qobject_cast<QPushButton*>(Control("SpecialInairSet"));
  SpecialInairOK[2] = qobject_cast<QPushButton*>(Control("SpecialInairOK", 2));

  // Two labels, airtemptext 2 and 3, share one text number.
  const std::pair<QWidget*, int> numbered[] = {
      {airtemptext[0], kSupplyUpperLimitLabel}, {airtemptext[1], kSupplyLowerLimitLabel},
      {airtemptext[2], kSupplyTempLabel},       {airtemptext[3], kSupplyTempLabel},
      {Control("Label", 0), kSupplyHighestLabel}, {Control("Label", 6), kSupplyLowestLabel},
      {TempRef_Check, kSupplyReferenceLabel}};
  for (const auto& [widget, number] : numbered)
    if (widget != nullptr) SetTextNumber(widget, number);

  if (auto* explanation = qobject_cast<QLabel*>(Control("Label11"))) explanation->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  // The diagram: drawn segments under the labels, the pointer passing through to the box.
  if (pic != nullptr) {
    // A child of the picture box, which owns it; without a picture box picCanvas is not made here,
    // hence the test in rita_inair.
    picCanvas = new CanvasWidget(pic);
    picCanvas->setObjectName("picCanvas");
    picCanvas->setAttribute(Qt::WA_TransparentForMouseEvents);
    picCanvas->setGeometry(0, 0, pic->width(), pic->height());
    picCanvas->lower();
  }
  handlers_.rita_inair = [this] { rita_inair(); };
  const auto showDiagram = [this] {
    // System types from 4 up get no diagram: type 3 shows and redraws it, type 4 returns at once.
    // The type is read at each call, so a changed system is followed without connecting anew.
    if (SupplyKind() >= 4) return;
    if (pic != nullptr) pic->show();
    rita_inair();
  };
  for (int i : {1, 4})
    if (SupplyEvents* events = SupplyWatch(Explain[i])) events->mouseMove = showDiagram;
  // Pointing at the frame redraws the diagram but does not bring up a hidden one.
  if (SupplyEvents* events = SupplyWatch(DiffrentInAirTempFr)) events->mouseMove = [this] { rita_inair(); };
  for (QLabel* label : airtemptext)
    if (SupplyEvents* events = SupplyWatch(label)) events->mouseMove = showDiagram;
  if (SupplyEvents* events = SupplyWatch(ssh)) events->mouseMove = showDiagram;
  // The click needs a guard of its own; the mouse moves above get theirs from the event filter.
  if (ssh != nullptr) connect(ssh, &QPushButton::clicked, this, [showDiagram] { SupplyGuarded(showDiagram); });

  // Demand-controlled temperature. A value set by code runs the click as the user's does.
  handlers_.DiffrentInAirTemp_Click = [this](int index) {
    QtFormAccess form(this);
    CavDiffrentInAirTempClick(form, State, index);
  };
  for (int i = 0; i < 2; ++i) {
    if (DiffrentInAirTemp[i] == nullptr) continue;
    // The press reaches the filter before the check box switches, normally on release, so the
    // mouse-down step still sees the old value. A toggle by keyboard or by code comes without this
    // step.
    if (SupplyEvents* events = SupplyWatch(DiffrentInAirTemp[i]))
      events->mouseDown = [this, i] { CavDiffrentInAirTempMouseDown(QtFormAccess(this), State, i); };
    // Goes through handlers_ at the time of the toggle, so user, load and other parts of the
    // dialog take one path.
    connect(DiffrentInAirTemp[i], &QCheckBox::toggled, this,
            [this, i] { SupplyGuarded([this, i] { handlers_.DiffrentInAirTemp_Click(i); }); });
  }

  // Constant or controlled supply temperature.
  handlers_.AC_Click = [this] {
    QtFormAccess form(this);
    CavSupplyTempControlClick(form, SupplyKind(), appState().SavedUpperOutTemp);
  };
  // Copies the function as it is now: AC_Click must be set before this line, and a later change to
  // it would not reach STemp_Click.
  handlers_.STemp_Click = handlers_.AC_Click;
  if (AC != nullptr) connect(AC, &QCheckBox::toggled, this, [this] { SupplyGuarded(handlers_.AC_Click); });
  if (STemp != nullptr) connect(STemp, &QCheckBox::toggled, this, [this] { SupplyGuarded(handlers_.STemp_Click); });

  // The boxes invalue(0..8); other parts of the dialog run a box's change through the handler.
  handlers_.invalue_Change = [this](int i) {
    QtFormAccess form(this);
    CavInvalueChange(form, host_, State, handlers_, i);
  };
  for (int i = 0; i < static_cast<int>(invalue.size()); ++i) {
    QLineEdit* box = invalue[i];
    if (box == nullptr) continue;
    // textChanged also comes when code sets a different text, so loading and handed-back values
    // run the change too; setting the same text again sends nothing.
    connect(box, &QLineEdit::textChanged, this, [this, i] {
      SupplyGuarded([this, i] {
        QtFormAccess form(this);
        CavInvalueChange(form, host_, State, handlers_, i);
      });
    });
    SupplyEvents* events = SupplyWatch(box);
    events->focusIn = [this, box, i] {
      QtFormAccess form(this);
      CavInvalueGotFocus(form, State, i);
      // Queued, so that it runs after the event at hand: when a mouse click gives the focus, the
      // press that follows places the cursor and would undo a selection made now.
      QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
    };
    events->focusOut = [this, i] {
      QtFormAccess form(this);
      CavInvalueLostFocus(form, State, i);
    };
    // Boxes 5 and 8 do not bring up the diagram; 5 is the heat-recovery efficiency box that the
    // advanced heat-recovery dialog writes to.
    if (i != 5 && i != 8) events->mouseMove = [this] {
      if (pic != nullptr) pic->show();
      rita_inair();
    };
  }

  // The special inlet-air panel.
  if (SpecialInair != nullptr)
    connect(SpecialInair, &QCheckBox::toggled, this,
            [this] {
              SupplyGuarded([this] {
                QtFormAccess form(this);
                CavSpecialInairClick(form);
              });
            });
  if (SpecialInairSet != nullptr)
    connect(SpecialInairSet, &QPushButton::clicked, this, [this] {
      SupplyGuarded([this] {
        QtFormAccess form(this);
        CavSpecialInairSetClick(form, State);
        // Raised after the click's own work, so that the panel lies above the sibling controls it
        // may overlap.
        if (SpecialInairPanel != nullptr) SpecialInairPanel->raise();
      });
    });
  for (int i = 0; i < static_cast<int>(SpecialInairValue.size()); ++i) {
    QLineEdit* box = SpecialInairValue[i];
    if (box == nullptr) continue;
    SupplyEvents* events = SupplyWatch(box);
    // State learns of the focus before the first typed character arrives as a change, and is told
    // again when the focus leaves.
    events->focusIn = [this] { CavSpecialInairValueGotFocus(State); };
    events->focusOut = [this] { CavSpecialInairValueLostFocus(State); };
    connect(box, &QLineEdit::textChanged, this, [this, i] {
      SupplyGuarded([this, i] {
        QtFormAccess form(this);
        CavSpecialInairValueChange(form, State, i);
      });
    });
  }
  // Element 2 of the array is the one looked up above and the only one connected here.
  if (SpecialInairOK[2] != nullptr)
    connect(SpecialInairOK[2], &QPushButton::clicked, this, [this] {
      SupplyGuarded([this] {
        QtFormAccess form(this);
        CavSpecialInairOKClick(form);
      });
    });
  // toggled also reports a tick set by code, so a loaded value runs the same step as the user's
  // click.
  if (TempRef_Check != nullptr)
    connect(TempRef_Check, &QCheckBox::toggled, this,
            [this] { SupplyGuarded([this] { CavTempRefCheckClick(QtFormAccess(this), State); }); });
}

}  // namespace qn7::gui
