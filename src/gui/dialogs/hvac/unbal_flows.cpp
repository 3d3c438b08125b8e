/*
 * Runs two modeless calculators for unbalanced air flows on one shared base. The base builds the
 * common controls and connects them, and every change of a flow, the efficiency or the unit ends
 * in the virtual Recalculate. Each calculator implements it by wrapping its window in a
 * QtFormAccess and handing that to a calculation function; the second also passes an
 * UnbalanceFlow_Class of its own. Build must run before LoadCommon, which fills controls that
 * Build creates.
 */
#include "gui/dialogs/hvac/unbal_flows.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>

#include "calc/air_flow_units.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/hvac/unbalance_flow_class.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

// Named apart from the other windows of this folder, which build as one unit.
namespace unbal_flows_layout {

constexpr int kTitleText = 7586;
constexpr int kSupplyText = 7588;
constexpr int kExhaustText = 7589;
constexpr int kEfficiencyText = 3258;
constexpr int kOkText = 286;
constexpr int kSupplyDimensionedText = 9396;
constexpr int kExhaustDimensionedText = 9397;
constexpr int kMaxIncreaseText = 9398;
// A twip is 1/1440 inch: at 96 pixels per inch 900 twips are 60 pixels and 1500 are 100.
constexpr double kBoxWidthTwips = 900;
constexpr double kUnitWidthTwips = 1500;

// Keeps exceptions from leaving a slot, which Qt does not support, or a window's constructor. The
// error is reported, the window lives on, and whatever the handler did before the throw remains.
template <class F>
void UnbalGuarded(F&& handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

QLineEdit* UnbalBox(QWidget* parent, const char* name, const char* text) {
  auto* box = NamedControl(new QLineEdit(QString::fromUtf8(text), parent), name);
  box->setFixedWidth(LayoutPixels(kBoxWidthTwips, parent));
  return box;
}

}  // namespace unbal_flows_layout

// Leaves the controls to the derived constructors. Recalculate is pure virtual, so a handler must
// not fire while only this base part exists.
UnbalFlowsCommon::UnbalFlowsCommon(const char* name, QWidget* parent) : QDialog(parent) {
  setObjectName(QString::fromUtf8(name));
  setWindowTitle(QString::fromUtf8("Obalanserat flöde"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
}

// To be called once, from the derived constructor: it installs the window's layout. Widgets for
// the extra rows must be made beforehand.
void UnbalFlowsCommon::Build(QWidget* extra) {
  using namespace unbal_flows_layout;
  SF = UnbalBox(this, "SF", "5");
  EF = UnbalBox(this, "EF", "5");
  Eff = UnbalBox(this, "Eff", "80");
  Label1[0] = NamedControl(new QLabel(QString::fromUtf8("Tilluft"), this), "Label1", 0, kSupplyText);
  Label1[1] = NamedControl(new QLabel(QString::fromUtf8("Frånluft"), this), "Label1", 1, kExhaustText);
  E = MakeLabel(this, "E", "Verkningsgrad", kEfficiencyText);
  SelSortMinFlow = NamedControl(new QComboBox(this), "SelSortMinFlow");
  SelSortMinFlow->setMinimumWidth(LayoutPixels(kUnitWidthTwips, this));
  // The text is a placeholder until the first unit is chosen and SelSortMinFlow_Click replaces it.
  Label2 = MakeLabel(this, "Label2", "Label2");
  Label3 = MakeLabel(this, "Label3", "%");
  reslab = MakeLabel(this, "reslab");
  QFont bold = reslab->font();
  bold.setBold(true);
  reslab->setFont(bold);
  ok = MakeButton(this, "ok", "ok", -1, kOkText);

  auto* outer = new QVBoxLayout(this);
  // The window follows its result line, whose length changes with every figure.
  outer->setSizeConstraint(QLayout::SetFixedSize);
  auto* grid = new QGridLayout;
  grid->addWidget(Label1[0], 0, 0);
  grid->addWidget(SF, 0, 1);
  grid->addWidget(SelSortMinFlow, 0, 2);
  grid->addWidget(Label1[1], 1, 0);
  grid->addWidget(EF, 1, 1);
  grid->addWidget(Label2, 1, 2);
  grid->addWidget(E, 2, 0);
  grid->addWidget(Eff, 2, 1);
  grid->addWidget(Label3, 2, 2);
  grid->setColumnStretch(3, 1);
  outer->addLayout(grid);
  if (extra != nullptr) outer->addWidget(extra);
  outer->addWidget(reslab);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok);
  outer->addLayout(buttons);

  // textChanged comes with every keystroke and also when code sets the text, so Recalculate meets
  // empty and half-typed numbers too.
  for (QLineEdit* box : {SF, EF, Eff})
    connect(box, &QLineEdit::textChanged, this, [this] { UnbalGuarded([this] { Recalculate(); }); });
  connect(SelSortMinFlow, &QComboBox::currentIndexChanged, this,
          [this] { UnbalGuarded([this] { SelSortMinFlow_Click(); }); });
  // Closing also deletes the window, as WA_DeleteOnClose is set.
  connect(ok, &QPushButton::clicked, this, &QWidget::close);
}

void UnbalFlowsCommon::LoadCommon() {
  setWindowTitle(QString::fromStdString(popt().Language().Strings(unbal_flows_layout::kTitleText)));
  // The list position equals the unit's number, 0 to 11, so the order must be kept. Adding the
  // first entry to an empty combo box makes it current and emits currentIndexChanged; the unit
  // label and a first result therefore appear while the other entries are still to come.
  for (Integer sort = 0; sort <= 11; ++sort) SelSortMinFlow->addItem(QString::fromStdString(AirFlowUnitLabel(sort)));
}

// Both flows share one unit: the list stands beside the supply air, and its text is repeated
// beside the exhaust air.
void UnbalFlowsCommon::SelSortMinFlow_Click() {
  Label2->setText(SelSortMinFlow->currentText());
  Recalculate();
}

UnbalFlows::UnbalFlows(QWidget* parent) : UnbalFlowsCommon(kUnbalFlowsName, parent) {
  Build(nullptr);
  RegisterWindow(this);
  // Guarded so that a failing load does not abort the constructor; the window is already
  // registered by now.
  unbal_flows_layout::UnbalGuarded([this] {
    LoadCommon();
    SelSortMinFlow->setCurrentIndex(0);
    TranslateForm(this);
  });
}

UnbalFlows* UnbalFlows::Loaded() { return OpenWindow<UnbalFlows>(kUnbalFlowsName); }

UnbalFlows* UnbalFlows::ShowModeless() { return ShowSingleWindow<UnbalFlows>(kUnbalFlowsName, nullptr); }

// The function gets nothing but the form, so this calculator holds no figures outside its
// controls.
void UnbalFlows::Recalculate() {
  QtFormAccess form(this);
  UnbalFlows_Eff_Change(form);
}

UnbalFlows_2::UnbalFlows_2(QWidget* parent) : UnbalFlowsCommon(kUnbalFlows2Name, parent) {
  using namespace unbal_flows_layout;
  auto* extra = new QWidget(this);
  auto* rows = new QVBoxLayout(extra);
  rows->setContentsMargins(0, 0, 0, 0);
  const char* options[2] = {"Återvinningsbatteriet är dimensionerat för tilluftsflödet",
                            "Återvinningsbatteriet är dimensionerat för frånluftsflödet"};
  const int optionTexts[2] = {kSupplyDimensionedText, kExhaustDimensionedText};
  // Both buttons have the same parent, which makes them exclude each other without a button group.
  for (int i = 0; i < 2; ++i) {
    Flowselect_Option[i] =
        NamedControl(new QRadioButton(QString::fromUtf8(options[i]), extra), "Flowselect_Option", i, optionTexts[i]);
    rows->addWidget(Flowselect_Option[i]);
  }
  auto* increase = new QHBoxLayout;
  Label4 = MakeLabel(extra, "Label4", "Max effektivitetshöjning vid obalanserat flöde [%]", kMaxIncreaseText);
  MaxHighing = UnbalBox(extra, "MaxHighing", "20");
  increase->addWidget(Label4);
  increase->addWidget(MaxHighing);
  increase->addStretch(1);
  rows->addLayout(increase);
  Build(extra);
  // Switching the choice toggles both buttons, one off and one on; reacting only to the one turned
  // on gives one calculation per switch.
  for (int i = 0; i < 2; ++i)
    connect(Flowselect_Option[i], &QRadioButton::toggled, this, [this](bool on) {
      if (on) UnbalGuarded([this] { Recalculate(); });
    });
  RegisterWindow(this);
  UnbalGuarded([this] {
    // Filling the unit list already runs Recalculate, so Data() is in use before the copy below
    // replaces its contents.
    LoadCommon();
    // Every opening starts from the program's instance.
    Data().CopyOf(UnbalanceFlowData());
    QtFormAccess form(this);
    // Comes after the copy, because the boxes it changes run Recalculate, which works on Data().
    Data().WriteForm(form);
    TranslateForm(this);
  });
}

// The unique_ptr needs the complete UnbalanceFlow_Class here; the header only declares it.
UnbalFlows_2::~UnbalFlows_2() = default;

UnbalFlows_2* UnbalFlows_2::Loaded() { return OpenWindow<UnbalFlows_2>(kUnbalFlows2Name); }

UnbalFlows_2* UnbalFlows_2::ShowModeless() { return ShowSingleWindow<UnbalFlows_2>(kUnbalFlows2Name, MainWindow()); }

// Never returns an empty object: whichever caller comes first creates it, even a handler that
// fires during the constructor.
UnbalanceFlow_Class& UnbalFlows_2::Data() {
  if (!data_) data_ = std::make_unique<UnbalanceFlow_Class>();
  return *data_;
}

void UnbalFlows_2::Recalculate() {
  QtFormAccess form(this);
  UnbalFlows2_Recalc(Data(), form);
}

}  // namespace qn7::gui

#include "moc_unbal_flows.cpp"
