/*
 * Lets the user choose how the SFP varies with the air flow, in a newer window, V_CAV_SFP_12, and
 * an older one, V_CAV_SFP. Change signals pass through Handle to methods that turn the boxes into
 * the numbers Sd_, qd_, Sb_, qb_ and qt_. DrawCurve gives these to the drawing function and keeps
 * the result in drawing_, from which the tried SFP is shown. While a window loads, loading_ holds
 * the signals back and Form_Load calls the steps itself. The result leaves through
 * vCavSfpLinks().HandBack, and only when a saving button is pressed.
 */
#include "gui/dialogs/hvac/v_cav_sfp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>
#include <initializer_list>
#include <string>

#include "app/main_window_rules.h"
#include "calc/air_flow_units.h"
#include "calc/sfp_part_load.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/settings_state.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"

namespace qn7::gui {

// Named apart from the other windows of this folder, which build as one unit.
namespace v_cav_sfp_layout {

constexpr char kNewName[] = "V_CAV_SFP_12";
constexpr char kOldName[] = "V_CAV_SFP";
constexpr int kUnitSorts = 12;
constexpr int kNewKinds = 7;
constexpr int kOldKinds = 6;
// Sizes are in twips, 1440 to the inch, and LayoutPixels turns them into pixels. The graph's 5400
// twips are 3.75 inches.
constexpr double kBoxTwips = 900;
constexpr double kGraphWidthTwips = 5400;
constexpr double kGraphHeightTwips = 3900;
// Keeps a design flow of 0 from being exactly zero: 0 becomes 1e-20, which a Single can hold. A
// flow such as 1.5 is unchanged, because the addition is lost in rounding.
constexpr double kFlowDesignAdd = 1e-20;
// The position in this table is the kind stored in curve.mode[0], so the order must stay as it is
// and a new kind belongs at the end. The older window offers the first kOldKinds entries only. The
// Swedish texts are also the keys of the pairs in kEnglish, so a changed text must be changed
// there too.
const char* const kKindTexts[kNewKinds] = {
    "Standard",
    "linjär",
    "Varierar enligt varvtalsstyrd fläkt men med minbegränsning",
    "Varierar enligt ledskenestyrd fläkt men med minbegränsning",
    "Varierar enligt varvtalsstyrd fläkt med typisk fläktverkningsgrad",
    "Varierar enligt ledskenestyrd fläkt men typisk fläktverkningsgrad",
    "Konstant",
};

// The captions of both windows with their English.
constexpr CaptionPair kEnglish[] = {
    {"linjär", "linear"},
    {"Varierar enligt varvtalsstyrd fläkt men med minbegränsning", "Varies as a speed-controlled fan, with a lower limit"},
    {"Varierar enligt ledskenestyrd fläkt men med minbegränsning", "Varies as a vane-controlled fan, with a lower limit"},
    {"Varierar enligt varvtalsstyrd fläkt med typisk fläktverkningsgrad",
     "Varies as a speed-controlled fan of typical fan efficiency"},
    {"Varierar enligt ledskenestyrd fläkt men typisk fläktverkningsgrad",
     "Varies as a vane-controlled fan of typical fan efficiency"},
    {"Konstant", "Constant"},
    {"SFP:s variation med avseende på luftflödet", "How the SFP varies with the airflow"},
    {"Varvtalsstyrning fläkt", "Speed-controlled fan"},
    {"Dimensionerande flöde", "Design flow"},
    {"Aktuell SFP vid dimensionerande flöde", "The SFP at the design flow"},
    {"Minsta SFP", "Lowest SFP"},
    {"Högsta SFP", "Highest SFP"},
    {"Vid flöde", "At the flow"},
    {"Prova SFP för ett visst flöde", "Try the SFP of a flow"},
    {"Flöde", "Flow"},
    {"Lägg in flöde och SFP", "Enter the flow and SFP"},
    {"Lägg in SFP", "Enter the SFP"},
    {"Avbryt", "Cancel"},
    {"Äldre menyn", "The older window"}};
QString Q(const std::string& s) { return QString::fromStdString(s); }
QString U(const char* s) { return QString::fromUtf8(s); }
Single Number(const std::string& text) { return CSng(NumValue(std::string_view(text))); }
Single Number(const QLineEdit* box) { return Number(box->text().toStdString()); }

QLineEdit* SfpBox(QWidget* parent, const char* name) {
  auto* box = NamedControl(new QLineEdit(U("0"), parent), name);
  box->setFixedWidth(LayoutPixels(kBoxTwips));
  return box;
}

QComboBox* UnitList(QWidget* parent, const char* name) {
  auto* list = NamedControl(new QComboBox(parent), name);
  // Entries are added from 0 without gaps, so a list's current index is itself the sort number
  // that FlowTextToInternal and the hand-back take.
  for (Integer sort = 0; sort < kUnitSorts; ++sort) list->addItem(Q(AirFlowUnitLabel(sort)));
  return list;
}

QComboBox* KindList(QWidget* parent, int kinds) {
  auto* list = NamedControl(new QComboBox(parent), "SelectSFPMode");
  for (int k = 0; k < kinds; ++k) list->addItem(U(kKindTexts[k]));
  return list;
}

// A stored kind the list does not offer selects nothing.
int KindIndex(Integer stored, int kinds) { return stored >= 0 && stored < kinds ? stored : -1; }

// Takes a flow already converted by FlowTextToInternal; the typed number may be in another unit.
std::string FlowInfo(Single q) { return Format(q, "0.00") + " l/s m²"; }
std::string TriedText(Single s) {
  return CaptionByLanguage("SFP vid detta flöde blir ", "The SFP at this flow is ") + Format(s, "0.00") + " [kW/(m³/s)]";
}

// The buttons that hand something back wait for the constant-air-volume dialog's entry.
void GateHandBack(std::initializer_list<QPushButton*> buttons) {
  // HandBack is tested once, while the window is built. Setting the link later does not enable the
  // buttons of a window that is already open.
  if (vCavSfpLinks().HandBack) return;
  const QString notYet = Q(popt().Language().Strings(kMenuNotAvailableText));
  for (QPushButton* button : buttons) {
    button->setEnabled(false);
    button->setToolTip(notYet);
  }
}

CanvasWidget* SfpGraph(QWidget* parent) {
  auto* graph = NamedControl(new CanvasWidget(parent), "SFPGraph");
  graph->setFixedSize(LayoutPixels(kGraphWidthTwips), LayoutPixels(kGraphHeightTwips));
  graph->canvas().SetFontName("Arial");
  return graph;
}

}  // namespace v_cav_sfp_layout

VCavSfpLinks& vCavSfpLinks() {
  // Made at the first call and shared by both windows. HandBack can be empty, so each use tests it
  // first.
  static VCavSfpLinks links;
  return links;
}

// ---- V_CAV_SFP_12 -------------------------------------------------------------------------------

V_CAV_SFP_12::V_CAV_SFP_12(const SfpDialogOpening& opening, QWidget* parent) : FormWindow(parent), opening_(opening) {
  SetUpForm(v_cav_sfp_layout::kNewName, "SFP");
  Build();
  LoadForm();
  // From here on Handle lets signals through. Clearing the flag before the load would run handlers
  // on half-filled boxes.
  loading_ = false;
}

V_CAV_SFP_12::~V_CAV_SFP_12() { ForgetInstance(); }

void V_CAV_SFP_12::Build() {
  using namespace v_cav_sfp_layout;
  auto* outer = new QVBoxLayout(this);
  Label3 = MakeLabel(this, "Label3", "SFP:s variation med avseende på luftflödet");
  outer->addWidget(Label3);
  // The kind list starts empty, and Form_Load fills it. The unit lists made below get their
  // entries at once.
  SelectSFPMode = KindList(this, 0);
  FreqContr = NamedControl(new QCheckBox(U("Varvtalsstyrning fläkt"), this), "FreqContr");
  outer->addWidget(SelectSFPMode);
  outer->addWidget(FreqContr);

  auto* rows = new QGridLayout;
  // The array index is the control's Index and not its row: Label1[1] names the flow in the first
  // row, Label1[0] the SFP in the second.
  Label1[1] = NamedControl(MakeLabel(this, "Label1", "Dimensionerande flöde"), "Label1", 1);
  DimFlow_ = SfpBox(this, "DimFlow_");
  DimFlowSort = UnitList(this, "DimFlowSort");
  Label1[0] = NamedControl(MakeLabel(this, "Label1", "Aktuell SFP vid dimensionerande flöde"), "Label1", 0);
  DimSFP_ = SfpBox(this, "DimSFP_");
  godtalsort[0] = NamedControl(MakeLabel(this, "godtalsort", "[kW/(m³/s)]"), "godtalsort", 0);
  Label4 = MakeLabel(this, "Label4", "Minsta SFP");
  BreakSFP_ = SfpBox(this, "BreakSFP_");
  godtalsort[4] = NamedControl(MakeLabel(this, "godtalsort", "[kW/(m³/s)]"), "godtalsort", 4);
  Label6 = MakeLabel(this, "Label6", "Vid flöde");
  BreakFlow_ = SfpBox(this, "BreakFlow_");
  BreakFlowSort = UnitList(this, "BreakFlowSort");
  Flowinfo[0] = NamedControl(MakeLabel(this, "Flowinfo"), "Flowinfo", 0);
  Label7[0] = NamedControl(MakeLabel(this, "Label7", "l/s m²"), "Label7", 0);
  rows->addWidget(Label1[1], 0, 0);
  rows->addWidget(DimFlow_, 0, 1);
  rows->addWidget(DimFlowSort, 0, 2);
  rows->addWidget(Label1[0], 1, 0);
  rows->addWidget(DimSFP_, 1, 1);
  rows->addWidget(godtalsort[0], 1, 2);
  rows->addWidget(Label4, 2, 0);
  rows->addWidget(BreakSFP_, 2, 1);
  rows->addWidget(godtalsort[4], 2, 2);
  rows->addWidget(Label6, 3, 0);
  rows->addWidget(BreakFlow_, 3, 1);
  rows->addWidget(BreakFlowSort, 3, 2);
  rows->addWidget(Flowinfo[0], 4, 1);
  rows->addWidget(Label7[0], 4, 2);
  outer->addLayout(rows);

  auto* middle = new QHBoxLayout;
  auto* graphColumn = new QVBoxLayout;
  SFPGraph = SfpGraph(this);
  Desc[0] = NamedControl(MakeLabel(this, "Desc"), "Desc", 0);
  Desc[1] = NamedControl(MakeLabel(this, "Desc"), "Desc", 1);
  graphColumn->addWidget(SFPGraph);
  graphColumn->addWidget(Desc[0]);
  graphColumn->addWidget(Desc[1]);
  middle->addLayout(graphColumn);
  HelpText = MakeLabel(this, "HelpText");
  HelpText->setWordWrap(true);
  HelpText->setFixedWidth(LayoutPixels(3600));
  middle->addWidget(HelpText, 0, Qt::AlignTop);
  outer->addLayout(middle);

  TestFrame = NamedControl(new QGroupBox(U("Prova SFP för ett visst flöde"), this), "TestFrame");
  auto* test = new QGridLayout(TestFrame);
  TestLabel = MakeLabel(TestFrame, "TestLabel", "Flöde");
  TestFlöde = SfpBox(TestFrame, "TestFlöde");
  TestFlödeSort = UnitList(TestFrame, "TestFlödeSort");
  Flowinfo[1] = NamedControl(MakeLabel(TestFrame, "Flowinfo"), "Flowinfo", 1);
  TestResultat = MakeLabel(TestFrame, "TestResultat");
  SaveTest[1] = MakeButton(TestFrame, "SaveTest", "Lägg in flöde och SFP", 1);
  SaveTest[0] = MakeButton(TestFrame, "SaveTest", "Lägg in SFP", 0);
  test->addWidget(TestLabel, 0, 0);
  test->addWidget(TestFlöde, 0, 1);
  test->addWidget(TestFlödeSort, 0, 2);
  test->addWidget(Flowinfo[1], 0, 3);
  test->addWidget(TestResultat, 1, 0, 1, 4);
  test->addWidget(SaveTest[1], 2, 0, 1, 2);
  test->addWidget(SaveTest[0], 2, 2, 1, 2);
  outer->addWidget(TestFrame);

  auto* buttons = new QHBoxLayout;
  ok = MakeButton(this, "ok", "&OK", 0);
  Cancel = MakeButton(this, "Cancel", "&Avbryt", 0);
  Old = MakeButton(this, "Old", "Äldre menyn");
  buttons->addWidget(Old);
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(Cancel);
  outer->addLayout(buttons);
  // Runs after all three buttons exist. Cancel and Old stay enabled, since they hand nothing back.
  GateHandBack({ok, SaveTest[0], SaveTest[1]});

  // currentIndexChanged and textChanged also fire when code sets a value, and while loading Handle
  // drops them. The check box uses `clicked`, which setChecked does not send.
  connect(SelectSFPMode, &QComboBox::currentIndexChanged, this, [this] { Handle(&V_CAV_SFP_12::SelectSFPMode_Click); });
  connect(FreqContr, &QCheckBox::clicked, this, [this] { Handle(&V_CAV_SFP_12::FreqContr_Click); });
  for (QLineEdit* box : {DimFlow_, DimSFP_})
    connect(box, &QLineEdit::textChanged, this, [this] { Handle(&V_CAV_SFP_12::DesignChange); });
  connect(DimFlowSort, &QComboBox::currentIndexChanged, this, [this] { Handle(&V_CAV_SFP_12::DesignChange); });
  for (QLineEdit* box : {BreakFlow_, BreakSFP_})
    connect(box, &QLineEdit::textChanged, this, [this] { Handle(&V_CAV_SFP_12::BreakChange); });
  connect(BreakFlowSort, &QComboBox::currentIndexChanged, this, [this] { Handle(&V_CAV_SFP_12::BreakChange); });
  connect(TestFlöde, &QLineEdit::textChanged, this, [this] { Handle(&V_CAV_SFP_12::TestFlöde_Change); });
  connect(TestFlödeSort, &QComboBox::currentIndexChanged, this, [this] { Handle(&V_CAV_SFP_12::TestFlöde_Change); });
  // The curve is drawn to the canvas at its present size, so a new size needs a new drawing.
  connect(SFPGraph, &CanvasWidget::resized, this, [this] { Handle(&V_CAV_SFP_12::DrawCurve); });
  connect(ok, &QPushButton::clicked, this, [this] {
    SaveCurveSettings(0);
    close();
  });
  connect(SaveTest[0], &QPushButton::clicked, this, [this] {
    SaveCurveSettings(1);
    close();
  });
  connect(SaveTest[1], &QPushButton::clicked, this, [this] {
    SaveCurveSettings(2);
    close();
  });
  connect(Cancel, &QPushButton::clicked, this, &QWidget::close);
  // The older window gets the values this one was opened with, not the edits made here. This
  // window stays open.
  connect(Old, &QPushButton::clicked, this, [this] { V_CAV_SFP::Show(opening_); });
}

// The common way in for the change signals. It does nothing during the load and reports an
// exception instead of letting it pass into Qt's event loop. A handler called directly by another
// handler skips the loading_ test, which is how Form_Load can run them.
void V_CAV_SFP_12::Handle(void (V_CAV_SFP_12::*handler)()) {
  if (loading_) return;
  try {
    (this->*handler)();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

// The list's index tells the unit of the text. Floor area and volume come from the opening, and
// qd_ is the base for a flow given in percent.
Single V_CAV_SFP_12::FlowOf(const QLineEdit* box, const QComboBox* sort) const {
  return FlowTextToInternal(box->text().toStdString(), sort->currentIndex(), opening_.floorArea, opening_.volume, qd_);
}

// Takes the flows and SFPs from the fields and not from the boxes, so the change methods must have
// read the boxes first. The kind and the speed control come straight from the controls; the kind
// is -1 when nothing is selected.
SfpCurveInputs V_CAV_SFP_12::Inputs() const {
  SfpCurveInputs in;
  in.kind = SelectSFPMode->currentIndex();
  in.systemType = opening_.systemType;
  in.speedControl = FreqContr->isChecked() ? 1 : 0;
  in.designSfp = Sd_;
  in.designFlow = qd_;
  in.breakFlow = qb_;
  in.breakSfp = Sb_;
  in.triedFlow = qt_;
  return in;
}

void V_CAV_SFP_12::Form_Load() {
  using namespace v_cav_sfp_layout;
  // Handlers stay quiet while loading; each step that runs one calls it, so the dialog ends as a
  // load with live handlers would leave it.
  qd_ = Number(opening_.maxFlowText) + static_cast<Single>(kFlowDesignAdd);
  Sd_ = Number(opening_.fanSfpText);
  SelectSFPMode->clear();
  for (int k = 0; k < kNewKinds; ++k) SelectSFPMode->addItem(U(kKindTexts[k]));
  FreqContr->setChecked(opening_.speedControl == 1);
  // The unit lists are filled before any handler reads them.
  BreakFlowSort->setCurrentIndex(0);
  TestFlödeSort->setCurrentIndex(0);
  const Integer sort = opening_.maxFlowSort;
  // A stored sort outside 0 to 11 falls back to the first unit, so the list always has a selection
  // to convert by.
  DimFlowSort->setCurrentIndex(sort >= 0 && sort < kUnitSorts ? sort : 0);
  SelectSFPMode->setCurrentIndex(KindIndex(opening_.curve.mode[0], kNewKinds));
  SelectSFPMode_Click();
  // curve.value[1] is the flow and curve.value[2] the SFP of the break point, in the order
  // SaveCurveSettings writes them.
  BreakFlow_->setText(Q(CStr(opening_.curve.value[1])));
  BreakSFP_->setText(Q(CStr(opening_.curve.value[2])));
  DimFlow_->setText(Q(opening_.maxFlowText));
  DimSFP_->setText(Q(opening_.fanSfpText));
  // The setText calls above sent signals that Handle dropped, so the boxes are read here: first
  // qt_, then Sb_ and qb_, then Sd_ and qd_. Each call ends in a redraw, and the last one has all
  // the values.
  TestFlöde_Change();
  BreakChange();
  DesignChange();
  // A label breaks its lines at line feeds only.
  HelpText->setText(Q(SfpAdviceText()).replace(QChar('\r'), QChar('\n')));
  DrawCurve();
  ShowCaptionsInEnglish(this, kEnglish);
}

// Shows the controls that the chosen kind uses, and then recalculates through TestFlöde_Change.
// With nothing selected the index is -1, which falls outside both ranges below and hides the break
// point.
void V_CAV_SFP_12::SelectSFPMode_Click() {
  const int k = SelectSFPMode->currentIndex();
  if (k == kSfpStandard) {
    FreqContr->setVisible(opening_.systemType == 2);
  } else {
    FreqContr->setVisible(false);
    // Unticked as well as hidden, since Inputs and SaveCurveSettings read the box whether or not
    // it is visible. setChecked sends no `clicked`; the redraw comes from the last line of this
    // method.
    FreqContr->setChecked(false);
  }
  // Kinds 1 to 5 use a second SFP, and only 1 to 3 also a flow for it. Kind 4, for example, shows
  // the SFP box without the flow row, while 0 and 6 show neither.
  const bool breakSfp = k >= 1 && k <= 5;
  for (QWidget* w :
       {static_cast<QWidget*>(Label4), static_cast<QWidget*>(BreakSFP_), static_cast<QWidget*>(godtalsort[4])})
    w->setVisible(breakSfp);
  if (k == kSfpSpeedTypical || k == kSfpVanesTypical) {
    Label4->setText(CaptionFromPairs("Högsta SFP", v_cav_sfp_layout::kEnglish));
    const Integer stored = opening_.curve.mode[0];
    // When the stored kind is not a typical one, its stored SFP is a lowest value and cannot serve
    // as the highest. Ten times the design SFP is proposed instead: with Sd_ at 1.5 the box gets
    // 15. After the load, the changed text reaches Sb_ through BreakChange. A stored typical kind
    // keeps the number in the box.
    if (stored != kSfpSpeedTypical && stored != kSfpVanesTypical)
      BreakSFP_->setText(v_cav_sfp_layout::Q(CStr(10.0f * Sd_)));
  } else {
    Label4->setText(CaptionFromPairs("Minsta SFP", v_cav_sfp_layout::kEnglish));
  }
  const bool breakFlow = k >= 1 && k <= 3;
  for (QWidget* w : {static_cast<QWidget*>(Label6), static_cast<QWidget*>(BreakFlow_),
                     static_cast<QWidget*>(BreakFlowSort), static_cast<QWidget*>(Flowinfo[0]),
                     static_cast<QWidget*>(Label7[0])})
    w->setVisible(breakFlow);
  TestFlöde_Change();
}

// Reads the design point and goes on to TestFlöde_Change, because a tried flow in percent depends
// on qd_ and must be converted again.
void V_CAV_SFP_12::DesignChange() {
  Sd_ = v_cav_sfp_layout::Number(DimSFP_);
  qd_ = FlowOf(DimFlow_, DimFlowSort);
  TestFlöde_Change();
}

// Serves both boxes of the break point and the flow's unit list. The converted flow is shown
// beside the unit so the user can see what the curve uses.
void V_CAV_SFP_12::BreakChange() {
  Sb_ = v_cav_sfp_layout::Number(BreakSFP_);
  qb_ = FlowOf(BreakFlow_, BreakFlowSort);
  Flowinfo[0]->setText(v_cav_sfp_layout::Q(v_cav_sfp_layout::FlowInfo(qb_)));
  TestFlöde_Change();
}

// The last step of the other change methods. DrawCurve has to come before the result text, because
// it is what puts the SFP of the new qt_ into drawing_.triedSfp.
void V_CAV_SFP_12::TestFlöde_Change() {
  qt_ = FlowOf(TestFlöde, TestFlödeSort);
  Flowinfo[1]->setText(v_cav_sfp_layout::Q(v_cav_sfp_layout::FlowInfo(qt_)));
  DrawCurve();
  TestResultat->setText(v_cav_sfp_layout::Q(v_cav_sfp_layout::TriedText(drawing_.triedSfp)));
}

void V_CAV_SFP_12::FreqContr_Click() {
  DrawCurve();
  TestFlöde_Change();
}

// The previous drawing_ goes in as an argument and is replaced by the result. The graph is hidden
// when the result says there is nothing to show, while the two description lines are set either
// way.
void V_CAV_SFP_12::DrawCurve() {
  drawing_ = DrawSfpCurve(SFPGraph->canvas(), Inputs(), drawing_);
  SFPGraph->setVisible(drawing_.shown);
  Desc[0]->setText(v_cav_sfp_layout::Q(drawing_.desc0));
  Desc[1]->setText(v_cav_sfp_layout::Q(drawing_.desc1));
}

// `kind` tells which button was pressed. 0 hands back the design flow and the design SFP, 1 the
// design flow with the tried SFP, and 2 the tried flow with the tried SFP. The curve settings go
// along in all three cases. Without a HandBack nothing is sent.
void V_CAV_SFP_12::SaveCurveSettings(int kind) {
  if (!vCavSfpLinks().HandBack) return;
  SfpHandBack back;
  const int selected = SelectSFPMode->currentIndex();
  // No entry selected (a stored kind the list lacks) keeps the stored kind.
  back.curve = opening_.curve;
  back.curve.mode[0] = selected >= 0 ? static_cast<Integer>(selected) : opening_.curve.mode[0];
  back.curve.mode[1] = FreqContr->isChecked() ? 1 : 0;
  back.curve.value[0] = Sb_;
  // The converted flow is stored, not the text typed. Form_Load puts it back in the box with the
  // unit list at its first entry.
  back.curve.value[1] = qb_;
  back.curve.value[2] = v_cav_sfp_layout::Number(BreakSFP_);
  back.speedControl = back.curve.mode[1];
  back.flow = SfpHandBack::Flow::BoxText;
  // The flow goes back as the text typed together with its unit's sort, so the receiver needs both
  // to read it.
  if (kind == 2) {
    back.flowText = TestFlöde->text().toStdString();
    back.flowSort = TestFlödeSort->currentIndex();
  } else {
    back.flowText = DimFlow_->text().toStdString();
    back.flowSort = DimFlowSort->currentIndex();
  }
  back.sfpGiven = true;
  if (kind == 0) {
    back.sfpText = CStr(Sd_);
  } else {
    // Draws once more so that triedSfp belongs to the present inputs. It goes back with two
    // decimals, 1.234 as 1.23, while OK above gives the design SFP without that rounding.
    DrawCurve();
    back.sfpText = Format(drawing_.triedSfp, "0.00");
  }
  vCavSfpLinks().HandBack(back);
}

// An open window is only brought to the front and keeps its values; `opening` counts only when a
// new window is made.
V_CAV_SFP_12* V_CAV_SFP_12::Show(const SfpDialogOpening& opening) {
  V_CAV_SFP_12* dialog = Loaded();
  if (dialog == nullptr) dialog = new V_CAV_SFP_12(opening, MainWindow());
  ShowInFront(dialog);
  return dialog;
}

// ---- V_CAV_SFP ----------------------------------------------------------------------------------

V_CAV_SFP::V_CAV_SFP(const SfpDialogOpening& opening, QWidget* parent) : FormWindow(parent), opening_(opening) {
  SetUpForm(v_cav_sfp_layout::kOldName, "SFP");
  Build();
  LoadForm();
  // As in the newer window, signals count only after the load has finished.
  loading_ = false;
}

V_CAV_SFP::~V_CAV_SFP() { ForgetInstance(); }

// Unlike the newer window, this one has no boxes for the design flow and design SFP, so both keep
// the values Form_Load took from the opening. The other controls have the same roles, with SFPV0
// for the break point's SFP and SFPV1 for its flow.
void V_CAV_SFP::Build() {
  using namespace v_cav_sfp_layout;
  auto* outer = new QVBoxLayout(this);
  Label3 = MakeLabel(this, "Label3", "SFP:s variation med avseende på luftflödet");
  outer->addWidget(Label3);
  SelectSFPMode = KindList(this, 0);
  FreqContr = NamedControl(new QCheckBox(U("Varvtalsstyrning fläkt"), this), "FreqContr");
  outer->addWidget(SelectSFPMode);
  outer->addWidget(FreqContr);

  auto* rows = new QGridLayout;
  Label4 = MakeLabel(this, "Label4", "Minsta SFP");
  SFPV0 = SfpBox(this, "SFPV0");
  godtalsort[4] = NamedControl(MakeLabel(this, "godtalsort", "[kW/(m³/s)]"), "godtalsort", 4);
  Label6 = MakeLabel(this, "Label6", "Vid flöde");
  SFPV1 = SfpBox(this, "SFPV1");
  LowFlowSort = UnitList(this, "LowFlowSort");
  Flowinfo[0] = NamedControl(MakeLabel(this, "Flowinfo"), "Flowinfo", 0);
  Label7[0] = NamedControl(MakeLabel(this, "Label7", "l/s m²"), "Label7", 0);
  rows->addWidget(Label4, 0, 0);
  rows->addWidget(SFPV0, 0, 1);
  rows->addWidget(godtalsort[4], 0, 2);
  rows->addWidget(Label6, 1, 0);
  rows->addWidget(SFPV1, 1, 1);
  rows->addWidget(LowFlowSort, 1, 2);
  rows->addWidget(Flowinfo[0], 2, 1);
  rows->addWidget(Label7[0], 2, 2);
  outer->addLayout(rows);

  SFPGraph = SfpGraph(this);
  Desc[0] = NamedControl(MakeLabel(this, "Desc"), "Desc", 0);
  Desc[1] = NamedControl(MakeLabel(this, "Desc"), "Desc", 1);
  outer->addWidget(SFPGraph);
  outer->addWidget(Desc[0]);
  outer->addWidget(Desc[1]);

  TestFrame = NamedControl(new QGroupBox(U("Prova SFP för ett visst flöde"), this), "TestFrame");
  auto* test = new QGridLayout(TestFrame);
  TestLabel = MakeLabel(TestFrame, "TestLabel", "Flöde");
  TestFlöde = SfpBox(TestFrame, "TestFlöde");
  TestSort = UnitList(TestFrame, "TestSort");
  Flowinfo[1] = NamedControl(MakeLabel(TestFrame, "Flowinfo"), "Flowinfo", 1);
  TestResultat = MakeLabel(TestFrame, "TestResultat");
  SaveTest[1] = MakeButton(TestFrame, "SaveTest", "Lägg in flöde och SFP", 1);
  SaveTest[0] = MakeButton(TestFrame, "SaveTest", "Lägg in SFP", 0);
  test->addWidget(TestLabel, 0, 0);
  test->addWidget(TestFlöde, 0, 1);
  test->addWidget(TestSort, 0, 2);
  test->addWidget(Flowinfo[1], 0, 3);
  test->addWidget(TestResultat, 1, 0, 1, 4);
  test->addWidget(SaveTest[1], 2, 0, 1, 2);
  test->addWidget(SaveTest[0], 2, 2, 1, 2);
  outer->addWidget(TestFrame);

  auto* buttons = new QHBoxLayout;
  ok = MakeButton(this, "ok", "&OK", 0);
  Cancel = MakeButton(this, "Cancel", "&Avbryt", 0);
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(Cancel);
  outer->addLayout(buttons);
  // Here too, Cancel is left out and always works.
  GateHandBack({ok, SaveTest[0], SaveTest[1]});

  connect(SelectSFPMode, &QComboBox::currentIndexChanged, this, [this] { Handle(&V_CAV_SFP::SelectSFPMode_Click); });
  connect(FreqContr, &QCheckBox::clicked, this, [this] { Handle(&V_CAV_SFP::DrawCurve); });
  connect(SFPV0, &QLineEdit::textChanged, this, [this] { Handle(&V_CAV_SFP::SFPV0_Change); });
  connect(SFPV1, &QLineEdit::textChanged, this, [this] { Handle(&V_CAV_SFP::SFPV1_Change); });
  connect(LowFlowSort, &QComboBox::currentIndexChanged, this, [this] { Handle(&V_CAV_SFP::SFPV1_Change); });
  connect(TestFlöde, &QLineEdit::textChanged, this, [this] { Handle(&V_CAV_SFP::TestFlöde_Change); });
  connect(TestSort, &QComboBox::currentIndexChanged, this, [this] { Handle(&V_CAV_SFP::TestFlöde_Change); });
  connect(SFPGraph, &CanvasWidget::resized, this, [this] { Handle(&V_CAV_SFP::DrawCurve); });
  connect(ok, &QPushButton::clicked, this, [this] { ok_Click(); });
  connect(SaveTest[0], &QPushButton::clicked, this, [this] { SaveTest_Click(0); });
  connect(SaveTest[1], &QPushButton::clicked, this, [this] { SaveTest_Click(1); });
  connect(Cancel, &QPushButton::clicked, this, &QWidget::close);
}

// Drops signals during the load and reports exceptions, for the change signals of this window. The
// saving buttons are connected directly to their own methods.
void V_CAV_SFP::Handle(void (V_CAV_SFP::*handler)()) {
  if (loading_) return;
  try {
    (this->*handler)();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

// Sb_, qb_ and qt_ must have been read from their boxes before this is called. Sd_ and qd_ do not
// change after the load.
SfpCurveInputs V_CAV_SFP::Inputs() const {
  SfpCurveInputs in;
  in.kind = SelectSFPMode->currentIndex();
  in.systemType = opening_.systemType;
  in.speedControl = FreqContr->isChecked() ? 1 : 0;
  in.designSfp = Sd_;
  in.designFlow = qd_;
  in.breakFlow = qb_;
  in.breakSfp = Sb_;
  in.triedFlow = qt_;
  return in;
}

void V_CAV_SFP::Form_Load() {
  using namespace v_cav_sfp_layout;
  // The maximum-flow box shows its number in the unit of its list; the percent sort takes the
  // number itself as its base.
  const Single typed = Number(opening_.maxFlowText) + static_cast<Single>(kFlowDesignAdd);
  // `typed` is only the base for the percent sort. The small addition is made again after the
  // conversion, so a converted flow of 0 still leaves qd_ above zero.
  qd_ = FlowTextToInternal(opening_.maxFlowText, opening_.maxFlowSort, opening_.floorArea, opening_.volume, typed) +
        static_cast<Single>(kFlowDesignAdd);
  Sd_ = Number(opening_.fanSfpText);
  SelectSFPMode->clear();
  for (int k = 0; k < kOldKinds; ++k) SelectSFPMode->addItem(U(kKindTexts[k]));
  FreqContr->setVisible(opening_.systemType == 2);
  FreqContr->setChecked(opening_.speedControl == 1);
  TestSort->setCurrentIndex(0);
  LowFlowSort->setCurrentIndex(0);
  // This list ends at kind 5. A stored 6 makes KindIndex return -1, so nothing is selected here,
  // while the newer window selects its seventh entry.
  SelectSFPMode->setCurrentIndex(KindIndex(opening_.curve.mode[0], kOldKinds));
  SelectSFPMode_Click();
  // The signals of setText are dropped while loading, so each box is read by a direct call.
  // SFPV0_Change sets Sb_ and SFPV1_Change sets qb_; the final DrawCurve has both.
  SFPV0->setText(Q(CStr(opening_.curve.value[2])));
  SFPV0_Change();
  SFPV1->setText(Q(CStr(opening_.curve.value[1])));
  TestFlöde_Change();
  SFPV1_Change();
  DrawCurve();
  ShowCaptionsInEnglish(this, kEnglish);
}

// Shows the controls of the chosen kind and recalculates at the end. A selection of -1 hides the
// speed control and the whole break point.
void V_CAV_SFP::SelectSFPMode_Click() {
  const int k = SelectSFPMode->currentIndex();
  if (k == kSfpStandard) {
    FreqContr->setVisible(true);
  } else {
    FreqContr->setVisible(false);
    FreqContr->setChecked(false);
  }
  // The second SFP belongs to kinds 1 to 5 and its flow to 1 to 3, so a typical kind has no flow
  // row.
  const bool breakSfp = k >= 1 && k <= 5;
  for (QWidget* w : {static_cast<QWidget*>(Label4), static_cast<QWidget*>(SFPV0), static_cast<QWidget*>(godtalsort[4])})
    w->setVisible(breakSfp);
  if (k == kSfpSpeedTypical || k == kSfpVanesTypical) {
    Label4->setText(CaptionFromPairs("Högsta SFP", v_cav_sfp_layout::kEnglish));
    const Integer stored = opening_.curve.mode[0];
    // A stored typical kind already has a highest SFP, which stays. Otherwise ten times the design
    // SFP is put in, so 2 gives 20, and after the load the text signal carries it into Sb_.
    if (stored != kSfpSpeedTypical && stored != kSfpVanesTypical)
      SFPV0->setText(v_cav_sfp_layout::Q(CStr(10.0f * Sd_)));
  } else {
    Label4->setText(CaptionFromPairs("Minsta SFP", v_cav_sfp_layout::kEnglish));
  }
  const bool breakFlow = k >= 1 && k <= 3;
  for (QWidget* w : {static_cast<QWidget*>(Label6), static_cast<QWidget*>(SFPV1), static_cast<QWidget*>(LowFlowSort),
                     static_cast<QWidget*>(Flowinfo[0]), static_cast<QWidget*>(Label7[0])})
    w->setVisible(breakFlow);
  TestFlöde_Change();
}

// This box holds an SFP and has no unit list, so the number is taken as typed.
void V_CAV_SFP::SFPV0_Change() {
  Sb_ = v_cav_sfp_layout::Number(SFPV0);
  TestFlöde_Change();
}

// Also runs when the unit list changes, since the same text then means another flow. qd_ is the
// base for a flow in percent.
void V_CAV_SFP::SFPV1_Change() {
  qb_ = FlowTextToInternal(SFPV1->text().toStdString(), LowFlowSort->currentIndex(), opening_.floorArea,
                           opening_.volume, qd_);
  Flowinfo[0]->setText(v_cav_sfp_layout::Q(v_cav_sfp_layout::FlowInfo(qb_)));
  TestFlöde_Change();
}

// Converts the tried flow, draws, and only then writes the result, since DrawCurve computes the
// SFP that the text shows.
void V_CAV_SFP::TestFlöde_Change() {
  qt_ = FlowTextToInternal(TestFlöde->text().toStdString(), TestSort->currentIndex(), opening_.floorArea,
                           opening_.volume, qd_);
  Flowinfo[1]->setText(v_cav_sfp_layout::Q(v_cav_sfp_layout::FlowInfo(qt_)));
  DrawCurve();
  TestResultat->setText(v_cav_sfp_layout::Q(v_cav_sfp_layout::TriedText(drawing_.triedSfp)));
}

// Works as in the newer window but draws with DrawSfpPercentCurve. The last result is passed in
// and replaced, and it decides whether the graph is visible.
void V_CAV_SFP::DrawCurve() {
  drawing_ = DrawSfpPercentCurve(SFPGraph->canvas(), Inputs(), drawing_);
  SFPGraph->setVisible(drawing_.shown);
  Desc[0]->setText(v_cav_sfp_layout::Q(drawing_.desc0));
  Desc[1]->setText(v_cav_sfp_layout::Q(drawing_.desc1));
}

// Starts from the curve the window was opened with, so members not set here keep their stored
// values. Sb_ goes into both value[0] and value[2]; Form_Load reads the box back from value[2].
SfpCurveSettings V_CAV_SFP::StoredCurve() const {
  SfpCurveSettings curve = opening_.curve;
  const int selected = SelectSFPMode->currentIndex();
  // A stored kind the list lacks stays stored.
  curve.mode[0] = selected >= 0 ? static_cast<Integer>(selected) : opening_.curve.mode[0];
  curve.mode[1] = FreqContr->isChecked() ? 1 : 0;
  curve.value[0] = Sb_;
  curve.value[1] = qb_;
  curve.value[2] = Sb_;
  return curve;
}

// Hands back the curve and the speed control only. Flow and SFP are left as a new SfpHandBack has
// them, because this window has no boxes to edit the design point. Without a HandBack it returns
// before close, so the window stays open.
void V_CAV_SFP::ok_Click() {
  if (!vCavSfpLinks().HandBack) return;
  SfpHandBack back;
  back.curve = StoredCurve();
  back.speedControl = back.curve.mode[1];
  vCavSfpLinks().HandBack(back);
  close();
}

// Both buttons hand back the curve and the tried SFP. Index 1 adds the tried flow, as the number
// read from the box with its unit's sort; index 0 leaves the flow members untouched.
void V_CAV_SFP::SaveTest_Click(int index) {
  if (!vCavSfpLinks().HandBack) return;
  SfpHandBack back;
  back.curve = StoredCurve();
  back.speedControl = back.curve.mode[1];
  if (index == 1) {
    back.flow = SfpHandBack::Flow::FlowData;
    back.flowText = CStr(v_cav_sfp_layout::Number(TestFlöde));
    back.flowSort = TestSort->currentIndex();
  }
  // Brings triedSfp up to date before it is written with two decimals.
  DrawCurve();
  back.sfpGiven = true;
  back.sfpText = Format(drawing_.triedSfp, "0.00");
  vCavSfpLinks().HandBack(back);
  close();
}

// A window already open is raised as it is, and the values in `opening` are not loaded into it.
V_CAV_SFP* V_CAV_SFP::Show(const SfpDialogOpening& opening) {
  V_CAV_SFP* dialog = Loaded();
  if (dialog == nullptr) dialog = new V_CAV_SFP(opening, MainWindow());
  ShowInFront(dialog);
  return dialog;
}

}  // namespace qn7::gui

#include "moc_v_cav_sfp.cpp"
