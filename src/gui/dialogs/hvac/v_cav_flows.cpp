/*
 * Connects the flow controls of the dialog to the functions that hold their rules. Handlers that
 * other parts may also run are stored in handlers_, and the signals call them through
 * CavFlowsGuarded; focus, mouse and resize events come in through CavFlowsEventHook instead. Each
 * call gets a QtFormAccess made on the spot, while State carries what must last from one event to
 * the next. WireFlows also makes the canvas behind the curve panel and redraws it after each
 * change that can alter its lines.
 */
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "dialogs/hvac/v_cav_flow_limits.h"
#include "dialogs/hvac/v_cav_needed_flow.h"
#include "dialogs/hvac/v_cav_temp_flow.h"
#include "gui/dialogs/hvac/v_cav.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "platform/canvas.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

namespace {

// Qt does not support exceptions that leave a slot or an event handler, so they are caught and
// reported here. FunctionRef fits because the handler runs before this function returns.
void CavFlowsGuarded(FunctionRef<void()> handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

// Runs on the events of one kind that reach the object it watches; the event goes on.
class CavFlowsEventHook : public QObject {
 public:
  CavFlowsEventHook(QObject* parent, QEvent::Type type, std::function<void(QEvent*)> onEvent)
      : QObject(parent), type_(type), onEvent_(std::move(onEvent)) {
    MarkCavHook(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A failure in the callback is reported inside the guard, so the event still reaches the
    // watched object.
    if (event->type() == type_) CavFlowsGuarded([&] { onEvent_(event); });
    return QObject::eventFilter(watched, event);
  }

 private:
  QEvent::Type type_;
  std::function<void(QEvent*)> onEvent_;
};

// The watched object becomes the hook's parent, which ties the hook's life to it; no caller has to
// keep or delete the hook.
void CavFlowsHook(QObject* watched, QEvent::Type type, std::function<void(QEvent*)> onEvent) {
  watched->installEventFilter(new CavFlowsEventHook(watched, type, std::move(onEvent)));
}

Long CavFlowsColour(const QColor& c) { return MakeColour(c.red(), c.green(), c.blue()); }

}  // namespace

Single V_CAV::AutoFlowValue(Single& t) {
  QtFormAccess form(this);
  return CavAutoFlowValue(form, t);
}

void V_CAV::WireFlows() {
  // `t` is this lambda's own copy. AutoFlowValue takes a reference, so a change made to `t` ends
  // here and does not reach the caller.
  CalcAutoFlowValue = [this](Single t) { return AutoFlowValue(t); };
  FreeCoolingLabel = qobject_cast<QLabel*>(Control("FreeCoolingLabel"));
  lowflowtext = qobject_cast<QLabel*>(Control("lowflowtext"));
  outdtcafSET = qobject_cast<QPushButton*>(Control("outdtcafSET"));
  indtcafSET = qobject_cast<QPushButton*>(Control("indtcafSET"));
  if (auto* warning = qobject_cast<QLabel*>(Control("FelM", 0))) warning->setStyleSheet("color: red;");

  // Needed flow and the automatic full flow.
  handlers_.CalcSort_Click = [this] {
    // closeEvent sets host_ to null before the window is deleted, and CavCalcSortClick needs a
    // host to work on.
    if (host_ == nullptr) return;
    QtFormAccess form(this);
    CavCalcSortClick(form, *host_);
  };
  // `activated` comes only from a choice by the user, so code that sets the list's index does not
  // start the calculation.
  if (CalcSort != nullptr)
    connect(CalcSort, &QComboBox::activated, this, [this] { CavFlowsGuarded(handlers_.CalcSort_Click); });
  // Ticking the box runs the same handler as a change of the full flow's unit list. It is looked
  // up at the click, so it may be set after this wiring.
  if (Auto_flow != nullptr)
    connect(Auto_flow, &QCheckBox::clicked, this, [this] {
      if (handlers_.SelSortMaxFlow_Change) CavFlowsGuarded(handlers_.SelSortMaxFlow_Change);
    });

  // Free cooling, and the pointer over the form's own background.
  handlers_.FreeCooling_Click = [this] {
    QtFormAccess form(this);
    CavFreeCoolingClick(form);
  };
  if (FreeCooling != nullptr)
    connect(FreeCooling, &QCheckBox::clicked, this, [this] { CavFlowsGuarded(handlers_.FreeCooling_Click); });
  // Without tracking, Qt sends move events only while a mouse button is held down.
  setMouseTracking(true);
  CavFlowsHook(this, QEvent::MouseMove, [this](QEvent* event) {
    const auto* move = static_cast<QMouseEvent*>(event);
    // childAt gives null only where no visible child lies under the pointer, which is what counts
    // as the form's own background.
    if (childAt(move->position().toPoint()) != nullptr) return;
    QtFormAccess form(this);
    CavFormMouseMove(form);
  });

  // Hygienic and support-ventilation flows: converted only while the user edits the box.
  handlers_.HygienExist_Click = [this] {
    QtFormAccess form(this);
    CavHygienExistClick(form);
  };
  if (HygienExist != nullptr)
    connect(HygienExist, &QCheckBox::clicked, this, [this] { CavFlowsGuarded(handlers_.HygienExist_Click); });
  for (const char* name : {"HygDayExc", "HygNightExc"})
    for (int i = 0; i <= 1; ++i) {
      auto* box = qobject_cast<QLineEdit*>(Control(name, i));
      if (box == nullptr) continue;
      const std::string group = name;
      // The focus is reported with the group's name alone, so both boxes of a group look the same
      // to CavFlowLimitGotFocus; the text change below also passes the index.
      CavFlowsHook(box, QEvent::FocusIn, [this, group](QEvent*) { CavFlowLimitGotFocus(State, group); });
      connect(box, &QLineEdit::textChanged, this, [this, group, i] {
        CavFlowsGuarded([&] {
          QtFormAccess form(this);
          if (CavHygienicFlowChange(form, State, group, i) && handlers_.FanPic_Click) handlers_.FanPic_Click();
        });
      });
    }

  // The temperature-controlled flow options and their curve panel.
  handlers_.outdtcaf_Click = [this] {
    QtFormAccess form(this);
    CavOutdoorFlowClick(form, handlers_, TempFlowLinks);
  };
  handlers_.indtcaf_Click = [this] {
    QtFormAccess form(this);
    CavIndoorFlowClick(form, handlers_, TempFlowLinks);
  };
  if (outdtcaf != nullptr)
    connect(outdtcaf, &QCheckBox::clicked, this, [this] { CavFlowsGuarded(handlers_.outdtcaf_Click); });
  if (indtcaf != nullptr)
    connect(indtcaf, &QCheckBox::clicked, this, [this] { CavFlowsGuarded(handlers_.indtcaf_Click); });
  // The lines are the panel's background, under everything it holds.
  if (SpecialInairPanel != nullptr) {
    // The canvas is a child of the panel. It is lowered so that it covers none of the panel's
    // controls, and it has to be resized by hand, which the Resize hook does.
    SpecialInairLines = NamedControl(new CanvasWidget(SpecialInairPanel), "SpecialInairLines");
    SpecialInairLines->setGeometry(SpecialInairPanel->rect());
    SpecialInairLines->lower();
    CavFlowsHook(SpecialInairPanel, QEvent::Resize, [this](QEvent*) { SpecialInairLines->setGeometry(SpecialInairPanel->rect()); });
  }
  const auto drawLines = [this] {
    if (SpecialInairLines == nullptr) return;
    RecordingCanvas& canvas = SpecialInairLines->canvas();
    // The canvas takes the panel's own background colour at each drawing, so it does not stand out
    // as a separate box.
    canvas.SetBackColor(CavFlowsColour(SpecialInairPanel->palette().color(SpecialInairPanel->backgroundRole())));
    DrawCavCurveLines(canvas, MoreFlowWinter != nullptr && MoreFlowWinter->isChecked());
  };
  drawLines();
  if (SpecialInairLines != nullptr) connect(SpecialInairLines, &CanvasWidget::resized, this, drawLines);
  // Each of these may change which function the lines show.
  using CavPanelStep = void (*)(FormAccess&, VCavFormState&);
  const std::pair<QAbstractButton*, CavPanelStep> panelSteps[] = {
      {outdtcafSET, CavOutdoorFlowPanel}, {indtcafSET, CavIndoorFlowPanel}, {MoreFlowWinter, CavMoreFlowWinterClick}};
  // `step = step`: clang 14 cannot capture a structured binding by its name.
  for (const auto& [button, step] : panelSteps)
    if (button != nullptr)
      connect(button, &QAbstractButton::clicked, this, [this, drawLines, step = step] {
        CavFlowsGuarded([&] {
          QtFormAccess form(this);
          // The step runs before the drawing because drawLines reads whether MoreFlowWinter is
          // checked, and the lines must show the state after the click.
          step(form, State);
          drawLines();
        });
      });

  // The right button on the full flow tells it in l/(s m2); no edit menu over it.
  if (MaxFlowExc != nullptr) {
    MaxFlowExc->setContextMenuPolicy(Qt::NoContextMenu);
    CavFlowsHook(MaxFlowExc, QEvent::MouseButtonPress, [this](QEvent* event) {
      const int button = PictureBoxButtons(static_cast<QMouseEvent*>(event)->button());
      CavMaxFlowExcMouseDown(QtFormAccess(this), State, button);
    });
  }
}

}  // namespace qn7::gui
