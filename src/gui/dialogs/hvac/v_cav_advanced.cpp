/*
 * Wires the advanced panel of the dialog: binds its controls, connects its buttons and boxes, and
 * draws the FanSchematic that some of the handlers return. The handlers work on a fresh
 * QtFormAccess, and what they throw is reported instead of reaching Qt. The latest schematic is
 * kept in AdvancedShown, from which the loss printout takes its elements. WireAdvancedPanel needs
 * the controls built and AdvancedPic bound first, and it sets handlers_.UpdateFanDetails, which
 * the exhaust fan's wiring also calls.
 */
#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "dialogs/hvac/v_cav_advanced.h"
#include "gui/dialogs/hvac/v_cav.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "model/hvac/ventilation_losses.h"
#include "model/run/run_tables.h"
#include "printing/cav_loss_print.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

namespace {

// Tells the dialog which share box took or lost the focus.
class CavLeesFocus : public QObject {
 public:
  CavLeesFocus(QObject* parent, std::function<void(bool)> focus) : QObject(parent), focus_(std::move(focus)) {
    MarkCavHook(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    // The event is reported and then passed on through the base class, so the box still gets its
    // caret and its normal focus handling.
    if (event->type() == QEvent::FocusIn) focus_(true);
    if (event->type() == QEvent::FocusOut) focus_(false);
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void(bool)> focus_;
};

// A panel that opens over the dialog (the fan-power panel would cut the button in two; the
// advanced panel is the button's own): the button steps aside while it shows.
class CavPanelOver : public QObject {
 public:
  // The button is neither owned nor watched, so it must outlive the panel that this filter hangs
  // on.
  CavPanelOver(QObject* parent, QWidget* button) : QObject(parent), button_(button) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      // hid_ records that this filter did the hiding, so a button that was hidden before the panel
      // opened stays hidden after it closes. isHidden() tells the button's own state; isVisible()
      // would also be false when a parent is not shown. With two panels open, the second finds the
      // button already hidden and leaves it so on closing.
      hid_ = !button_->isHidden();
      if (hid_) button_->hide();
    } else if (event->type() == QEvent::Hide && hid_) {
      hid_ = false;
      button_->show();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* button_;
  bool hid_ = false;
};

// Exceptions must not pass through Qt's event loop, so a handler started by a signal runs in here.
void CavAdvancedGuarded(FunctionRef<void()> handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

template <class W>
void CavAdvancedBind(const V_CAV& dialog, W*& member, const char* name, int index = -1) {
  // A control that is missing or of another class than W leaves the member null. Index -1 stands
  // for a control outside a control array.
  member = qobject_cast<W*>(dialog.Control(name, index));
}

// Radio buttons of one frame hold two choices: each option array is its own group.
template <std::size_t N>
void CavOptionGroup(QObject* owner, const std::array<QRadioButton*, N>& buttons) {
  // A QButtonGroup is exclusive by default, and its buttons exclude each other within the group
  // instead of across the shared parent.
  auto* group = new QButtonGroup(owner);
  for (QRadioButton* b : buttons)
    if (b != nullptr) group->addButton(b);
}

}  // namespace

// Call after Build: AdvancedPic is tested here but bound in BindControls. The function is meant
// for one call per dialog, since a second one would connect the signals again and each change
// would run its handler twice.
void V_CAV::WireAdvancedPanel() {
  CavAdvancedBind(*this, Avanze, "Avanze");
  for (int i = 0; i < 9; ++i) CavAdvancedBind(*this, Lees[static_cast<std::size_t>(i)], "Lees", i);
  for (int i = 0; i < 12; ++i) CavAdvancedBind(*this, DiffTemp[static_cast<std::size_t>(i)], "DiffTemp", i);
  CavAdvancedBind(*this, InFan_EngEff, "InFan_EngEff");
  CavAdvancedBind(*this, InFan_FanEff, "InFan_FanEff");
  CavAdvancedBind(*this, ExhaustFan_EngEff, "ExhaustFan_EngEff");
  CavAdvancedBind(*this, ExhaustFan_FanEff, "ExhaustFan_FanEff");
  for (int i = 0; i < 2; ++i) {
    CavAdvancedBind(*this, InFan_position[static_cast<std::size_t>(i)], "InFan_position", i);
    CavAdvancedBind(*this, ExhaustFan_position[static_cast<std::size_t>(i)], "ExhaustFan_position", i);
  }
  for (int i = 0; i < 3; ++i) {
    CavAdvancedBind(*this, InFan_EngHeat[static_cast<std::size_t>(i)], "InFan_EngHeat", i);
    CavAdvancedBind(*this, ExhaustFan_EngHeat[static_cast<std::size_t>(i)], "ExhaustFan_EngHeat", i);
  }
  CavAdvancedBind(*this, AdvancedOk, "AdvancedOk");
  CavAdvancedBind(*this, AdvancedCancel, "AdvancedCancel");
  CavAdvancedBind(*this, AdvancedDefault, "AdvancedDefault");
  CavAdvancedBind(*this, AdvancedZero, "AdvancedZero");
  CavAdvancedBind(*this, PrintL, "PrintL");
  // Without the button or the panel nothing below is connected and UpdateFanDetails is not set
  // here, so callers elsewhere test it before use.
  if (Avanze == nullptr || AdvancedPic == nullptr) return;

  for (const VCavTextNumber& t : CavAdvancedTextNumbers())
    if (QWidget* w = Control(t.name, t.index)) SetTextNumber(w, t.text);
  CavOptionGroup(this, InFan_position);
  CavOptionGroup(this, ExhaustFan_position);
  CavOptionGroup(this, InFan_EngHeat);
  CavOptionGroup(this, ExhaustFan_EngHeat);
  if (QLabel* title = qobject_cast<QLabel*>(Control("Label30"))) {
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
  }
  for (QLabel* rise : DiffTemp)
    if (rise != nullptr) {
      // MakeCavWidget turns word wrap on for its labels; these temperature figures are to stay on
      // one line.
      rise->setWordWrap(false);
      QPalette p = rise->palette();
      p.setColor(QPalette::WindowText, QColor(0xC0, 0, 0));
      rise->setPalette(p);
    }

  if (QWidget* holder = Control("AdvancedDiagram")) {
    AdvancedSchematic = new CanvasWidget(holder);
    AdvancedSchematic->setObjectName("AdvancedSchematic");
    // The size is taken once and no layout follows it, so the holder must have its final size by
    // now. lower() keeps the drawing beneath the holder's other children.
    AdvancedSchematic->setGeometry(holder->rect());
    AdvancedSchematic->lower();
  }
  for (QWidget* panel : {static_cast<QWidget*>(SFPSpec), static_cast<QWidget*>(AdvancedPic)})
    if (panel != nullptr) panel->installEventFilter(new CavPanelOver(panel, Avanze));
  // The airing note of the kinds without a supply fan stands over the picture.
  if (Warning[0] != nullptr) Warning[0]->raise();

  // Common path of the panel's handlers. A step that returns a schematic gets it drawn, and an
  // empty optional leaves the picture and AdvancedShown as they are. The drawing runs inside the
  // guard too, so its errors are reported in the same way.
  const auto run = [this](const std::function<std::optional<FanSchematic>(QtFormAccess&)>& step) {
    CavAdvancedGuarded([&] {
      QtFormAccess form(this);
      if (const std::optional<FanSchematic> drawn = step(form)) DrawAdvancedSchematic(*drawn);
    });
  };
  // Read anew at each call, so a handler works on the day that is current when it runs, not on the
  // one at wiring time.
  const auto day = [] { return runTables().USERDAY_I; };
  connect(Avanze, &QPushButton::clicked, this, [this, run, day] {
    run([&](QtFormAccess& f) { return std::optional(CavAdvancedOpen(f, State, day(), [this] { ShowChainTemperatures(); })); });
  });
  connect(AdvancedOk, &QPushButton::clicked, this, [run, day] {
    run([&](QtFormAccess& f) {
      CavAdvancedOk(f, day());
      return std::optional<FanSchematic>();
    });
  });
  connect(AdvancedCancel, &QPushButton::clicked, this, [run] {
    run([](QtFormAccess& f) {
      CavAdvancedCancel(f);
      return std::optional<FanSchematic>();
    });
  });
  // Both buttons run the same step; Zero passes lossless as true and Default as false. The capture
  // lossless = lossless makes a plain copy, because a structured binding cannot be captured by
  // name before C++20.
  for (const auto& [button, lossless] : {std::pair{AdvancedDefault, false}, std::pair{AdvancedZero, true}})
    connect(button, &QPushButton::clicked, this, [this, run, day, lossless = lossless] {
      run([&](QtFormAccess& f) { return std::optional(CavAdvancedDefaults(f, State, day(), lossless)); });
    });
  for (int i = 0; i < 9; ++i) {
    QLineEdit* box = Lees[static_cast<std::size_t>(i)];
    if (box == nullptr) continue;
    box->installEventFilter(new CavLeesFocus(box, [this, i](bool in) {
      if (in)
        CavLeesGotFocus(State, i);
      else
        CavLeesLostFocus(State, i);
    }));
    // textChanged also fires when code writes the box, so CavLeesChange runs then as well, not
    // just while the user types.
    connect(box, &QLineEdit::textChanged, this,
            [this, run, day, i] { run([&](QtFormAccess& f) { return CavLeesChange(f, State, day(), i); }); });
  }
  // The loss printout draws what the panel shows; the dialog takes the link away when it goes.
  cavLossPrintLinks().DrawnElements = [this](CavLossDiagram& dialog) {
    // AdvancedShown is empty until a schematic has been drawn, and the print dialog then gets
    // nothing from here.
    if (AdvancedShown) CavLossDrawnFrom(*AdvancedShown, dialog);
  };
  handlers_.UpdateFanDetails = [run, day, this](int index) {
    run([&](QtFormAccess& f) { return CavUpdateFanDetails(f, State, day(), index); });
  };
  // The supply fan's inputs; the exhaust fan's run the same handler from the fan-power wiring.
  const auto recalculate = [this] { handlers_.UpdateFanDetails(0); };
  for (QLineEdit* box : {InFan_EngEff, InFan_FanEff})
    if (box != nullptr) connect(box, &QLineEdit::textChanged, this, recalculate);
  // clicked is not emitted by setChecked, so setting these options from code does not recalculate,
  // while writing the two efficiency boxes above does.
  for (QRadioButton* b : InFan_position) connect(b, &QRadioButton::clicked, this, recalculate);
  for (QRadioButton* b : InFan_EngHeat) connect(b, &QRadioButton::clicked, this, recalculate);
}

void V_CAV::DrawAdvancedSchematic(const FanSchematic& schematic) {
  // Kept before the canvas is tested, so the printout has its elements even when there is no
  // drawing surface.
  AdvancedShown = std::make_shared<const FanSchematic>(schematic);
  if (AdvancedSchematic == nullptr) return;
  DrawFanSchematic(AdvancedSchematic->canvas(), schematic);
  AdvancedSchematic->update();
}

}  // namespace qn7::gui
