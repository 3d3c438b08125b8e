/*
 * Builds two kinds of window from control tables supplied by the Qt-free side: the FEBY12 criteria
 * and the zero-energy balance. Each constructor makes and names the widgets, connects their
 * signals, registers the window and then lets the logic load its values. Calls into the logic from
 * signals go through Run, which ignores them until loaded_ is set and reports what they throw. OK
 * checks the ranges of the typed numbers before it calls the logic and closes.
 */
#include "gui/regulation/feby12_forms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <exception>
#include <string>
#include <vector>

#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/common/ranged_boxes.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

namespace {

// Scaling can round a thin control down to nothing; the minimum of 1 pixel keeps it visible.
QRect PlaceOf(const Feby12Control& c) {
  return QRect(LayoutPixels(c.left), LayoutPixels(c.top), std::max(1, LayoutPixels(c.width)), std::max(1, LayoutPixels(c.height)));
}

// A widget of the control's kind, named for form access and placed as the window places it.
QWidget* MakeControl(const Feby12Control& c, QWidget* parent) {
  const QString caption = QString::fromStdString(c.caption);
  QWidget* w = nullptr;
  if (c.kind == "Label") {
    w = new QLabel(caption, parent);
  } else if (QWidget* input = MakeInputControl(c.kind, caption, parent)) {
    // MakeInputControl gives null for a kind it does not make, and the chain then goes on to the
    // next test.
    w = input;
  } else if (c.kind == "Line") {
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::HLine);
    w = f;
  } else if (c.name == "ResPic") {
    // Chosen by name, not by kind. The criteria window casts the control called ResPic to
    // CanvasWidget, so both places must agree on the name.
    w = new CanvasWidget(parent);
  } else {
    // Any other kind becomes a framed box with a filled background, so that what lies under it
    // does not show through.
    auto* f = new QFrame(parent);
    f->setAutoFillBackground(true);
    f->setFrameShape(QFrame::Box);
    w = f;
  }
  w->setObjectName(QString::fromStdString(c.name));
  // kNoIndex marks a control outside an array, which gets no Index property.
  if (c.index != kNoIndex) w->setProperty("Index", c.index);
  w->setGeometry(PlaceOf(c));
  return w;
}

}  // namespace

// ---- the criteria windows ----

Feby12CriteriaForm::Feby12CriteriaForm(Feby12Style style, QWidget* parent) : QDialog(parent), logic_(style) {
  setObjectName(QString::fromStdString(logic_.FormName()));
  setWindowTitle(QString::fromStdString(logic_.WindowCaption()));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  setFixedSize(LayoutPixels(Feby12CriteriaWidth(style)), LayoutPixels(Feby12CriteriaHeight(style)));
  form_ = std::make_unique<QtFormAccess>(this);
  Build();
  RegisterWindow(this);
  // Form_Load writes to the widgets and draws on the canvas that Build put in resPic_, so it comes
  // last. loaded_ turns true only if it returns normally; after a failure the handlers stay inert
  // and ShowModeless discards the window.
  try {
    logic_.Form_Load(*form_, resPic_->canvas());
    loaded_ = true;
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

Feby12CriteriaForm::~Feby12CriteriaForm() = default;

QWidget* Feby12CriteriaForm::Control(const char* name, int index) const {
  const auto it = controls_.find({name, index});
  return it == controls_.end() ? nullptr : it->second;
}

// The handler is called before Run returns and is not stored, which is why the connected lambdas
// may pass inner lambdas that capture by reference.
void Feby12CriteriaForm::Run(FunctionRef<void()> handler) {
  if (!loaded_) return;
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

void Feby12CriteriaForm::Build() {
  QWidget* panel = nullptr;
  for (const Feby12Control& c : Feby12CriteriaControls(logic_.Style())) {
    // A control on the panel needs the panel as its parent, and the panel is known only once its
    // own entry has been made. It must therefore precede its controls in the table, or they land
    // on the window itself.
    QWidget* parent = c.onPanel && panel != nullptr ? panel : this;
    QWidget* w = MakeControl(c, parent);
    if (c.name == "PCQLÄCK_Picture") panel = w;
    if (c.name == "ResPic") resPic_ = static_cast<CanvasWidget*>(w);
    controls_[{c.name, c.index}] = w;
  }
  // Hiding the panel hides the controls on it too. From here on the named controls are used
  // without a null check, so each name must be in the table with the matching kind.
  panel->hide();
  static_cast<QComboBox*>(Control("Verksamhetstid_RefLista"))->setEditable(true);
  // Among siblings the later one lies on top; raising the button brings it above controls made
  // after it.
  Control("Verksamhetstid_Referensvärde")->raise();
  // The group of the requirement method; the check boxes of the panel toggle on their own.
  for (int n = 0; n < kFeby12Rows; ++n) {
    auto* box = static_cast<QLineEdit*>(Control("ET", n));
    // textEdited fires for typing but not for setText, so values the logic writes into a box do
    // not call its handler again. The outer lambda copies n because it outlives the loop.
    connect(box, &QLineEdit::textEdited, this, [this, n] { Run([&] { logic_.ET_Change(*form_, resPic_->canvas(), n); }); });
    auto* autoBox = static_cast<QCheckBox*>(Control("AT", n));
    // clicked comes after the box has changed its state, so the logic sees the new one, and
    // setChecked does not send it.
    connect(autoBox, &QCheckBox::clicked, this, [this, n] { Run([&] { logic_.AT_Click(*form_, resPic_->canvas(), n); }); });
  }
  // Both buttons share one handler that gets no index, so the logic has to find out from the form
  // which one is chosen.
  for (int i = 0; i < 2; ++i)
    connect(static_cast<QRadioButton*>(Control("CalcMethod_I", i)), &QRadioButton::clicked, this,
            [this] { Run([&] { logic_.CalcMethod_I_Click(*form_, resPic_->canvas()); }); });
  // activated reports a choice by the user, even of the entry already selected; setting the index
  // from code does not send it.
  connect(static_cast<QComboBox*>(Control("Klimatzon")), &QComboBox::activated, this,
          [this] { Run([&] { logic_.Klimatzon_Click(*form_, resPic_->canvas()); }); });
  connect(static_cast<QComboBox*>(Control("DVUT_12_Lista")), &QComboBox::activated, this,
          [this] { Run([&] { logic_.DVUT_12_Lista_Click(*form_, resPic_->canvas()); }); });
  connect(static_cast<QLineEdit*>(Control("DVUT_12")), &QLineEdit::textEdited, this,
          [this] { Run([&] { logic_.DVUT_12_Change(*form_, resPic_->canvas()); }); });
  connect(static_cast<QLineEdit*>(Control("Verksamhetstid")), &QLineEdit::textEdited, this,
          [this] { Run([&] { logic_.Verksamhetstid_Change(*form_, resPic_->canvas()); }); });
  connect(static_cast<QPushButton*>(Control("Verksamhetstid_Referensvärde")), &QPushButton::clicked, this,
          [this] { Run([&] { logic_.Verksamhetstid_Referensvärde_Click(*form_); }); });
  connect(static_cast<QPushButton*>(Control("Verksamhetstid_Avbryt")), &QPushButton::clicked, this,
          [this] { Run([&] { logic_.Verksamhetstid_Avbryt_Click(*form_); }); });
  connect(static_cast<QComboBox*>(Control("Verksamhetstid_RefLista")), &QComboBox::activated, this,
          [this] { Run([&] { logic_.Verksamhetstid_RefLista_Click(*form_, resPic_->canvas()); }); });
  connect(static_cast<QCheckBox*>(Control("El_värmd")), &QCheckBox::clicked, this,
          [this] { Run([&] { logic_.El_värmd_Click(*form_, resPic_->canvas()); }); });
  connect(static_cast<QCheckBox*>(Control("Blandade")), &QCheckBox::clicked, this,
          [this] { Run([&] { logic_.Blandade_Click(*form_, resPic_->canvas()); }); });
  // The panel is raised after the logic has run, so that it lies above the window's other
  // controls. The local pointer is copied into the lambda because Build has returned by then.
  connect(static_cast<QPushButton*>(Control("Select_E_and_F")), &QPushButton::clicked, this, [this, panel] {
    Run([&] {
      logic_.Select_E_and_F_Click(*form_);
      panel->raise();
    });
  });
  // Qt does not make check boxes exclude each other. The handler gets the index of the one
  // clicked, and any dependence between the boxes is the logic's work.
  for (int i = 0; i < 2; ++i)
    connect(static_cast<QCheckBox*>(Control("CheckKoeff_1", i)), &QCheckBox::clicked, this,
            [this, i] { Run([&] { logic_.CheckKoeff_1_MouseUp(*form_, static_cast<Integer>(i)); }); });
  for (int i = 0; i < 3; ++i)
    connect(static_cast<QCheckBox*>(Control("CheckKoeff_2", i)), &QCheckBox::clicked, this,
            [this, i] { Run([&] { logic_.CheckKoeff_2_MouseUp(*form_, static_cast<Integer>(i)); }); });
  connect(static_cast<QPushButton*>(Control("Ok_1")), &QPushButton::clicked, this,
          [this] { Run([&] { logic_.Ok_1_Click(*form_, resPic_->canvas()); }); });
  connect(static_cast<QPushButton*>(Control("Cancel_1")), &QPushButton::clicked, this,
          [this] { Run([&] { logic_.Cancel_1_Click(*form_); }); });
  connect(static_cast<QPushButton*>(Control("Print")), &QPushButton::clicked, this,
          [this] { Run([&] { logic_.Print_Click(*form_); }); });
  connect(static_cast<QPushButton*>(Control("Ok")), &QPushButton::clicked, this, [this] {
    // A number out of range stops here and leaves the window open with what was typed.
    if (!TypedInRange()) return;
    Run([&] { logic_.Ok_Click(*form_); });
    close();
  });
  connect(static_cast<QPushButton*>(Control("Cancel")), &QPushButton::clicked, this, &QDialog::close);
  // A resize can arrive before Form_Load has finished; Run drops it then, and Form_Load gets the
  // canvas itself.
  connect(resPic_, &CanvasWidget::resized, this, [this] { Run([&] { logic_.SkrivKrav(*form_, resPic_->canvas()); }); });
}

// Collects the boxes with their ranges and captions and has BoxesInRange judge them together. The
// table of ranges must stay in step with kFeby12Rows: if the count grew past its 13 entries, C++
// would fill the rest with the enumerator of value 0 and report nothing.
bool Feby12CriteriaForm::TypedInRange() {
  const auto caption = [this](const char* name, int index) {
    // qobject_cast gives null both for a missing control and for one that is not a label; the
    // caption is then empty.
    const auto* label = qobject_cast<QLabel*>(Control(name, index));
    return label != nullptr ? label->text().trimmed().toStdString() : std::string();
  };
  // The rows in their order: four energies and their sum, the mean U-value, the enveloping area,
  // the leakage and the unbalanced flow, the coefficients e and f, the ventilation flow and its
  // mean efficiency.
  const RangedField rows[kFeby12Rows] = {
      RangedField::RegulationEnergyPerArea, RangedField::RegulationEnergyPerArea, RangedField::RegulationEnergyPerArea,
      RangedField::RegulationEnergyPerArea, RangedField::RegulationEnergyPerArea, RangedField::WallUValue,
      RangedField::EnvelopeArea,            RangedField::AirFlow,                 RangedField::AirFlow,
      RangedField::RuleCoefficient,         RangedField::RuleCoefficient,         RangedField::AirFlow,
      RangedField::RuleCoefficient};
  std::vector<RangedBox> boxes;
  // isVisibleTo asks whether the box would show if the window did, so a box on the hidden panel is
  // left out as well.
  const auto add = [&](QWidget* box, RangedField field, const std::string& name) {
    // A box the window does not show (the requirement method's other one) is none of the OK's.
    if (auto* edit = qobject_cast<QLineEdit*>(box); edit != nullptr && edit->isVisibleTo(this))
      boxes.emplace_back(edit, field, name);
  };
  add(Control("DVUT_12"), RangedField::OutdoorTemperature, caption("Label2", -1));
  add(Control("Verksamhetstid"), RangedField::HoursPerWeek, caption("Label4", -1));
  // Names has no entry for the sum row, whose caption is Name_x, so later rows shift down by one.
  // With the sum as the fifth row (n = 4), row 3 reads Names 3 and row 5 reads Names 4.
  for (int n = 0; n < kFeby12Rows; ++n)
    add(Control("ET", n), rows[n],
        n == kFeby12SumRow ? caption("Name_x", -1) : caption("Names", n < kFeby12SumRow ? n : n - 1));
  return BoxesInRange(this, boxes, {}, PassedText::AsTyped);
}

// Builds a new window on each call and does not look for an open one. When loading failed, the
// constructor has already reported it; the window was never shown, so it is deleted directly and
// the caller gets null.
Feby12CriteriaForm* Feby12CriteriaForm::ShowModeless(Feby12Style style) {
  auto* window = new Feby12CriteriaForm(style, MainWindow());
  if (!window->Loaded()) {
    delete window;
    return nullptr;
  }
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

// ---- the zero-energy balance ----

Feby12ZeroEnergyForm::Feby12ZeroEnergyForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QString::fromUtf8(kFeby12ZeroEnergyFormName));
  setWindowTitle(TextByLanguage("FEBY12 Nollenergihuskrav", "FEBY12 zero-energy house requirements"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  setFixedSize(LayoutPixels(kZeroEnergyWidth), LayoutPixels(kZeroEnergyHeight));
  form_ = std::make_unique<QtFormAccess>(this);
  Build();
  RegisterWindow(this);
  // Same order as in the criteria window: controls and connections first, then the load, with
  // loaded_ set last.
  try {
    logic_.Form_Load(*form_);
    loaded_ = true;
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

Feby12ZeroEnergyForm::~Feby12ZeroEnergyForm() = default;

QWidget* Feby12ZeroEnergyForm::Control(const char* name, int index) const {
  const auto it = controls_.find({name, index});
  return it == controls_.end() ? nullptr : it->second;
}

// Signals sent while Form_Load fills the boxes are dropped here, as are those after a failed load.
void Feby12ZeroEnergyForm::Run(FunctionRef<void()> handler) {
  if (!loaded_) return;
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

void Feby12ZeroEnergyForm::Build() {
  // This window has no panel: every control is a direct child, and onPanel is not looked at.
  for (const Feby12Control& c : Feby12ZeroEnergyControls()) controls_[{c.name, c.index}] = MakeControl(c, this);
  // The balance is worked out from the two columns, never typed.
  if (auto* balance = qobject_cast<QLineEdit*>(Control("Bal"))) balance->setReadOnly(true);
  using Column = Feby12ZeroEnergyDialog::Column;
  // ET and AT belong to the bought energy, EF and AF to the produced one. The handler gets column
  // and row, so one function serves all ten boxes.
  for (int n = 0; n <= 4; ++n) {
    for (const Column column : {Column::Bought, Column::Produced}) {
      auto* box = static_cast<QLineEdit*>(Control(column == Column::Bought ? "ET" : "EF", n));
      connect(box, &QLineEdit::textEdited, this, [this, column, n] { Run([&] { logic_.Box_Change(*form_, column, n); }); });
      // Row 4 has a box in each column but no automatic check box to connect. The box's own signal
      // is already connected above.
      if (n == 4) continue;
      auto* autoBox = static_cast<QCheckBox*>(Control(column == Column::Bought ? "AT" : "AF", n));
      connect(autoBox, &QCheckBox::clicked, this, [this, column, n] { Run([&] { logic_.Auto_Click(*form_, column, n); }); });
    }
  }
  connect(static_cast<QPushButton*>(Control("Print")), &QPushButton::clicked, this,
          [this] { Run([&] { logic_.Print_Click(*form_); }); });
  connect(static_cast<QPushButton*>(Control("Ok")), &QPushButton::clicked, this, [this] {
    std::vector<RangedBox> boxes;
    // Five rows by two columns give ten boxes. Unlike in the criteria window, they are checked
    // whether visible or not.
    for (int n = 0; n <= 4; ++n) {
      const auto* name = qobject_cast<QLabel*>(Control("Name", n));
      const std::string row = name != nullptr ? name->text().trimmed().toStdString() : std::string();
      for (const char* column : {"ET", "EF"}) {
        // string_view compares the letters; comparing the two const char pointers would compare
        // addresses.
        const auto* head = qobject_cast<QLabel*>(Control(std::string_view(column) == "ET" ? "Label3" : "Label5", -1));
        // The caption joins row name and column head with a comma, so the two boxes of a row can
        // be told apart.
        boxes.emplace_back(qobject_cast<QLineEdit*>(Control(column, n)), RangedField::RegulationEnergyPerArea,
                           row + ", " + (head != nullptr ? head->text().trimmed().toStdString() : std::string()));
      }
    }
    // Leaves before the logic is called, so the window stays open for correction.
    if (!BoxesInRange(this, boxes, {}, PassedText::AsTyped)) return;
    Run([&] { logic_.Ok_Click(); });
    close();
  });
  connect(static_cast<QPushButton*>(Control("Cancel")), &QPushButton::clicked, this, &QDialog::close);
}

// As in the criteria window, null means that loading failed, so a caller must test the pointer
// before using it.
Feby12ZeroEnergyForm* Feby12ZeroEnergyForm::ShowModeless() {
  auto* window = new Feby12ZeroEnergyForm(MainWindow());
  if (!window->Loaded()) {
    delete window;
    return nullptr;
  }
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

}  // namespace qn7::gui

#include "moc_feby12_forms.cpp"
