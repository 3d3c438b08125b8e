/*
 * Wires the fan-power panel, the exhaust fan's inputs and the temperatures along the air handling
 * chain. The full-flow SFP stands in three boxes that are kept equal, with fantal as the hub.
 * Changes of the curve's inputs lead to DrawFanel, which gathers the box texts and the flows in
 * State for DrawFanPowerPanel. Changes of the outdoor temperature or the day part lead to
 * ShowChainTemperatures. WireFanPower needs the controls built and bound, but handlers_ functions
 * set elsewhere are tested when called, so they may be set later.
 */
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <exception>
#include <functional>

#include "calc/fan_power_panel.h"
#include "dialogs/hvac/v_cav_fan.h"
#include "gui/dialogs/hvac/v_cav.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "model/run/run_tables.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

namespace {

constexpr int kCavFanTitleText = 9583;
constexpr int kCavFanVal1Text = 9584;
constexpr int kCavFanVal2Text = 9585;
constexpr int kCavFanFormulaText = 9586;
constexpr int kCavFanPartFlowText = 9587;  // 9587..9590: 50, 25, 10 and 0 % flow
constexpr int kCavFanEquationText = 9591;
constexpr int kCavFanExponentText = 9592;  // 9592..9595: the four exponent options
constexpr int kCavFanOutdoorText = 9596;
constexpr int kCavFanChainText = 9597;
constexpr int kCavFanDayText = 481, kCavFanNightText = 480;

void CavFanGuarded(FunctionRef<void()> handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

// A box set to the text it already holds stays as it is (no change, the caret kept), so the
// three SFP boxes copy each other once and stop.
void CavFanCopyText(QLineEdit* box, const QString& text) {
  // Typing 1.5 in fantal writes it to Fantal2 and SFP_FlowData_M[0]; both answer by copying to
  // fantal, which already holds 1.5, and the chain ends. Without the comparison a setText would
  // still put the caret at the end while the user types.
  if (box != nullptr && box->text() != text) box->setText(text);
}

void CavFanTag(QWidget* control, int number) {
  if (control != nullptr) SetTextNumber(control, number);
}

}  // namespace

void V_CAV::WireFanPower() {
  // Falls back to the dialog as parent when the panel is missing, so FanPower exists in either
  // case. The cast gives both branches of the choice the same type.
  FanPower = NamedControl(new CanvasWidget(SFPSpec != nullptr ? static_cast<QWidget*>(SFPSpec) : this), "FanPower");
  PlaceTwips(FanPower, 60, 3480, 4800, 3000);
  // FanPower does not come from the control table, so it is entered here for Control to find.
  controls_[{"FanPower", -1}] = FanPower;
  // SFPSpechelp_M, FtempT and DayS are not filled by BindControls and are looked up here.
  for (int i = 0; i < 4; ++i) SFPSpechelp_M[i] = qobject_cast<QLabel*>(Control("SFPSpechelp_M", i));
  FtempT = qobject_cast<QLineEdit*>(Control("FtempT"));
  for (int i = 0; i < 2; ++i) DayS[i] = qobject_cast<QRadioButton*>(Control("DayS", i));
  if (DayS[0] != nullptr) DayS[0]->setChecked(true);

  CavFanTag(Control("SFPSpecLabel", 0), kCavFanTitleText);
  CavFanTag(Control("SFPSpecLabel", 4), kCavFanVal1Text);
  CavFanTag(Control("SFPSpecLabel", 5), kCavFanVal2Text);
  CavFanTag(Control("SFPSpecLabel", 6), kCavFanFormulaText);
  // Labels 8 to 11 take consecutive numbers: label 10 has i = 2 and gets 9589, the text for 10 %
  // flow. The four exponent options below count up from 9592 in the same way, so the order of
  // these texts must follow the order of the controls.
  for (int i = 0; i < 4; ++i) CavFanTag(Control("SFPSpecLabel", 8 + i), kCavFanPartFlowText + i);
  for (int i = 1; i <= 2; ++i) CavFanTag(SFP_FlowData_MCH[i], kCavFanEquationText);
  for (int i = 0; i < 4; ++i) CavFanTag(SFP_ExponentType_M[i], kCavFanExponentText + i);
  CavFanTag(Control("Label", 22), kCavFanOutdoorText);
  CavFanTag(SeFrame, kCavFanChainText);
  CavFanTag(DayS[0], kCavFanDayText);
  CavFanTag(DayS[1], kCavFanNightText);

  // Stored so that code holding handlers_ can ask for a redraw or new temperatures without knowing
  // the dialog class.
  handlers_.DrawFanel = [this] { DrawFanel(); };
  handlers_.ShowChainTemperatures = [this] { ShowChainTemperatures(); };
  connect(FanPower, &CanvasWidget::resized, this, [this] { CavFanGuarded([this] { DrawFanel(); }); });

  // One SFP in three boxes: the dialog's, the support ventilation's and the panel's full-flow row.
  if (fantal != nullptr)
    connect(fantal, &QLineEdit::textChanged, this, [this](const QString& text) {
      CavFanGuarded([&] {
        CavFanCopyText(Fantal2, text);
        CavFanCopyText(SFP_FlowData_M[0], text);
      });
    });
  // Writes to fantal alone; the change there carries the text on to SFP_FlowData_M[0], whose own
  // handler redraws the curve.
  if (Fantal2 != nullptr)
    connect(Fantal2, &QLineEdit::textChanged, this,
            [this](const QString& text) { CavFanGuarded([&] { CavFanCopyText(fantal, text); }); });
  for (int i = 0; i < 3; ++i)
    if (SFP_FlowData_M[i] != nullptr)
      connect(SFP_FlowData_M[i], &QLineEdit::textChanged, this, [this, i](const QString& text) {
        CavFanGuarded([&] {
          // Row 0 is the full-flow row and is mirrored in fantal. Rows 1 and 2 have no twin and
          // just redraw.
          if (i == 0) CavFanCopyText(fantal, text);
          DrawFanel();
        });
      });
  for (QLineEdit* box : {SFP_Exponent_M, SFP_ZeroFlow_M})
    if (box != nullptr)
      connect(box, &QLineEdit::textChanged, this, [this] { CavFanGuarded([this] { DrawFanel(); }); });
  for (QRadioButton* option : SFP_ExponentType_M)
    if (option != nullptr)
      connect(option, &QRadioButton::toggled, this, [this](bool chosen) {
        // Switching options toggles two buttons, one off and one on; acting on the one turned on
        // makes it run once per switch.
        if (!chosen) return;
        CavFanGuarded([this] {
          for (int i = 0; i < 4; ++i) {
            if (SFP_ExponentType_M[i] == nullptr || !SFP_ExponentType_M[i]->isChecked()) continue;
            const CavExponentChoice choice = CavExponentForOption(i);
            // A new text already redraws through the exponent box's own textChanged. The call
            // after the loop covers the options that leave the text as it was.
            if (choice.setText) CavFanCopyText(SFP_Exponent_M, QString::fromStdString(choice.text));
            SFP_Exponent_M->setEnabled(choice.editable);
            break;
          }
          DrawFanel();
        });
      });

  if (CoolReGen != nullptr)
    connect(CoolReGen, &QCheckBox::stateChanged, this, [this] {
      CavFanGuarded([this] {
        if (handlers_.invalue_Change) handlers_.invalue_Change(1);
      });
    });

  // The exhaust fan of the advanced panel: every change recomputes the fan data at once.
  auto fanDetails = [this] {
    CavFanGuarded([this] {
      if (handlers_.UpdateFanDetails) handlers_.UpdateFanDetails(0);
    });
  };
  // Looked up by name instead of through the members that WireAdvancedPanel binds, so the two
  // wiring functions may run in either order.
  for (const char* name : {"ExhaustFan_EngEff", "ExhaustFan_FanEff"})
    if (auto* box = qobject_cast<QLineEdit*>(Control(name))) connect(box, &QLineEdit::textChanged, this, fanDetails);
  // toggled also fires when code checks an option, so loading the fan's data recalculates here;
  // the position options below use clicked and answer to the user alone.
  for (int i = 0; i <= 2; ++i)
    if (auto* option = qobject_cast<QRadioButton*>(Control("ExhaustFan_EngHeat", i)))
      connect(option, &QRadioButton::toggled, this, [fanDetails](bool chosen) {
        if (chosen) fanDetails();
      });
  for (int i = 0; i <= 1; ++i)
    if (auto* option = qobject_cast<QRadioButton*>(Control("ExhaustFan_position", i)))
      connect(option, &QRadioButton::clicked, this, fanDetails);

  if (FtempT != nullptr)
    connect(FtempT, &QLineEdit::textChanged, this, [this] { CavFanGuarded([this] { ShowChainTemperatures(); }); });
  for (QRadioButton* option : DayS)
    if (option != nullptr)
      connect(option, &QRadioButton::clicked, this, [this] { CavFanGuarded([this] { ShowChainTemperatures(); }); });
}

// Passes the texts on as typed, without turning them into numbers here. A missing box counts as an
// empty text and a missing check box as unchecked.
void V_CAV::DrawFanel() {
  if (FanPower == nullptr) return;
  FanPowerPanelInputs in;
  auto text = [](const QLineEdit* box) { return box != nullptr ? box->text().toStdString() : std::string(); };
  in.sfpText = text(SFP_FlowData_M[0]);
  in.zeroFlowText = text(SFP_ZeroFlow_M);
  in.exponentText = text(SFP_Exponent_M);
  // Rows 1 and 2 are the hygienic flows; row 0 has already gone in as sfpText.
  for (int k = 1; k <= 2; ++k) {
    in.hygienicSfpText[k] = text(SFP_FlowData_M[k]);
    in.followsEquation[k] = SFP_FlowData_MCH[k] != nullptr && SFP_FlowData_MCH[k]->isChecked() ? 1 : 0;
  }
  for (int k = 0; k < 3; ++k) in.flows[k] = State.SfpPanelFlow.at(k);
  if (selflowfrcap[1] != nullptr) in.flowCaption = selflowfrcap[1]->text().toStdString();
  const FanPowerPanelDrawing drawing = DrawFanPowerPanel(FanPower->canvas(), in);
  // When the panel reports no labels, the four help labels keep their previous texts.
  if (!drawing.labelsFilled) return;
  for (int i = 0; i < 4; ++i)
    if (SFPSpechelp_M[i] != nullptr) SFPSpechelp_M[i]->setText(QString::fromStdString(drawing.labels[i]));
}

void V_CAV::ShowChainTemperatures() {
  // The second option means part 2; part 1 applies otherwise, also when neither option exists or
  // is checked.
  const Integer dayPart = DayS[1] != nullptr && DayS[1]->isChecked() ? 2 : 1;
  const std::string outdoor = FtempT != nullptr ? FtempT->text().toStdString() : std::string();
  const CavChainTexts texts = CavChainTemperatures(runTables(), runTables().USERDAY_I, dayPart, outdoor);
  // The loops run over the returned texts, so Intemp, Uttemp and ChTemp must each have at least as
  // many entries as the list written to them.
  for (std::size_t i = 0; i < texts.intemp.size(); ++i)
    if (Intemp[i] != nullptr) Intemp[i]->setText(QString::fromStdString(texts.intemp[i]));
  for (std::size_t i = 0; i < texts.uttemp.size(); ++i)
    if (Uttemp[i] != nullptr) Uttemp[i]->setText(QString::fromStdString(texts.uttemp[i]));
  for (std::size_t i = 0; i < texts.chtemp.size(); ++i)
    if (ChTemp[i] != nullptr) ChTemp[i]->setText(QString::fromStdString(texts.chtemp[i]));
}

}  // namespace qn7::gui
