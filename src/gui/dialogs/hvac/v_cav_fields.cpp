#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "gui/dialogs/hvac/v_cav.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"

namespace qn7::gui {

namespace {

QWidget* MakeCavWidget(const VCavControl& c, QWidget* parent) {
  const std::string_view kind = c.kind;
  const QString caption = QString::fromUtf8(c.caption);
  if (kind == "Label") {
    auto* label = new QLabel(caption, parent);
    label->setWordWrap(true);
    return label;
  }
  if (kind == "Frame") return new QGroupBox(caption, parent);
  if (kind == "PictureBox") {
    auto* box = new QFrame(parent);
    box->setProperty("Kind", QStringLiteral("PictureBox"));
    box->setAutoFillBackground(true);
    return box;
  }
  return MakeInputControl(kind, caption, parent);
}

template <class W>
void CavBind(const V_CAV& dialog, W*& member, const char* name, int index = -1) {
  member = qobject_cast<W*>(dialog.Control(name, index));
}

template <class W, std::size_t N>
void CavBindArray(const V_CAV& dialog, std::array<W*, N>& members, const char* name) {
  for (std::size_t i = 0; i < N; ++i) members[i] = qobject_cast<W*>(dialog.Control(name, static_cast<int>(i)));
}

}  // namespace

QWidget* V_CAV::Control(const char* name, int index) const {
  const auto found = controls_.find({name, index});
  return found == controls_.end() ? nullptr : found->second;
}

void V_CAV::Build() {
  PlaceTwips(this, 0, 0, kCavWidth, kCavHeight);
  for (const VCavControl& c : CavControls()) {
    QWidget* parent = c.container[0] == '\0' ? this : Control(c.container, c.containerIndex);
    if (parent == nullptr) parent = this;
    QWidget* widget = MakeCavWidget(c, parent);
    if (widget == nullptr) continue;
    NameControl(widget, c.name, c.index);
    PlaceTwips(widget, c.left, c.top, c.width, c.height);
    widget->setVisible(CavShownAtDesign(c));
    controls_[{c.name, c.index}] = widget;
  }
  // The panels that open over the dialog lie on top.
  for (const char* panel : {"SJALVDRAG", "SFPSpec", "SpecialInairPanel", "pic", "HideSchema", "AdvancedPic"})
    if (QWidget* w = Control(panel)) w->raise();
  BindControls();
}

void V_CAV::BindControls() {
  CavBindArray(*this, Explain, "Explain");
  CavBind(*this, DiffrentInAirTempFr, "DiffrentInAirTempFr");
  CavBind(*this, SFPSpec, "SFPSpec");
  CavBind(*this, SpecialInairPanel, "SpecialInairPanel");
  CavBind(*this, Picture3, "Picture3");
  CavBind(*this, LeakingPicture, "LeakingPicture");
  CavBind(*this, FanPic, "FanPic");
  CavBind(*this, pic, "pic");
  CavBind(*this, nightfanhide, "nightfanhide");
  CavBind(*this, SJALVDRAG, "SJALVDRAG");
  CavBind(*this, HideSchema, "HideSchema");
  CavBind(*this, STVENT, "STVENT");
  CavBind(*this, Frame1, "Frame1");
  CavBind(*this, Detalx, "Detalx");
  CavBind(*this, SeFrame, "SeFrame");
  CavBindArray(*this, invalue, "invalue");
  CavBindArray(*this, airtemptext, "airtemptext");
  CavBindArray(*this, DiffrentInAirTemp, "DiffrentInAirTemp");
  CavBind(*this, ssh, "ssh");
  CavBind(*this, AdvancedVVX, "AdvancedVVX");
  CavBind(*this, AdvancedVVX_Set, "AdvancedVVX_Set");
  CavBind(*this, fantal, "fantal");
  CavBind(*this, SFPAdvanced, "SFPAdvanced");
  CavBind(*this, SFPAdvancedCom, "SFPAdvancedCom");
  CavBind(*this, FreqContr, "FreqContr");
  CavBind(*this, CoolReGen, "CoolReGen");
  CavBind(*this, STemp, "STemp");
  CavBind(*this, TwoFS, "TwoFS");
  CavBind(*this, FFnatt, "FFnatt");
  CavBindArray(*this, nightfan, "nightfan");
  CavBind(*this, SpecialInair, "SpecialInair");
  CavBind(*this, outdtcaf, "outdtcaf");
  CavBind(*this, indtcaf, "indtcaf");
  CavBind(*this, MaxFlowExc, "MaxFlowExc");
  CavBind(*this, SelSortMaxFlow, "SelSortMaxFlow");
  CavBind(*this, invalueMaxFlow, "invalueMaxFlow");
  CavBind(*this, Auto_flow, "Auto_flow");
  CavBind(*this, MinFlowExc, "MinFlowExc");
  CavBind(*this, SelSortMinFlow, "SelSortMinFlow");
  CavBind(*this, invalueMinFlow, "invalueMinFlow");
  CavBindArray(*this, SelSort, "SelSort");
  CavBindArray(*this, HygDayExc, "HygDayExc");
  CavBindArray(*this, HygNightExc, "HygNightExc");
  CavBindArray(*this, invalueHygDay, "invalueHygDay");
  CavBindArray(*this, invalueHygNight, "invalueHygNight");
  CavBindArray(*this, SelSortHygDay, "SelSortHygDay");
  CavBindArray(*this, SelSortHygNight, "SelSortHygNight");
  CavBindArray(*this, Hygtext, "Hygtext");
  CavBind(*this, Fantal2, "Fantal2");
  CavBindArray(*this, selflowfrcap, "selflowfrcap");
  CavBind(*this, CalcSort, "CalcSort");
  CavBindArray(*this, Flödes_Visning, "Flödes_Visning");
  CavBind(*this, CalcHygFlow, "CalcHygFlow");
  CavBind(*this, AC, "AC");
  CavBind(*this, Kylfaktorlabel, "Kylfaktorlabel");
  CavBind(*this, kylfaktor, "kylfaktor");
  CavBindArray(*this, kylmaskin, "kylmaskin");
  CavBind(*this, noacnight, "noacnight");
  CavBind(*this, NoVp, "NoVp");
  CavBind(*this, maxcoolmp, "maxcoolmp");
  CavBind(*this, ANK, "ANK");
  CavBind(*this, AktivNattkylaParameter, "AktivNattkylaParameter");
  CavBind(*this, FreeCooling, "FreeCooling");
  CavBind(*this, CTTD, "CTTD");
  CavBind(*this, BegrCoolMsk, "BegrCoolMsk");
  CavBind(*this, MaxCoolM, "MaxCoolM");
  CavBind(*this, SFP_ZeroFlow_M, "SFP_ZeroFlow_M");
  CavBindArray(*this, SFP_ExponentType_M, "SFP_ExponentType_M");
  CavBind(*this, SFP_Exponent_M, "SFP_Exponent_M");
  CavBindArray(*this, SFP_FlowData_M, "SFP_FlowData_M");
  CavBindArray(*this, SFP_FlowData_MCH, "SFP_FlowData_MCH");
  CavBind(*this, TempRef_Check, "TempRef_Check");
  CavBind(*this, MoreFlowWinter, "MoreFlowWinter");
  CavBindArray(*this, SpecialInairValue, "SpecialInairValue");
  CavBind(*this, leaking, "leaking");
  CavBind(*this, leakfakt, "leakfakt");
  CavBind(*this, EditSh, "EditSh");
  CavBind(*this, DelSh, "DelSh");
  CavBindArray(*this, ChTemp, "ChTemp");
  CavBindArray(*this, Intemp, "Intemp");
  CavBindArray(*this, Uttemp, "Uttemp");
  CavBind(*this, ViewTempPart, "ViewTempPart");
  CavBind(*this, sysnamn, "sysnamn");
  CavBind(*this, OBSExaust, "OBSExaust");
  CavBindArray(*this, hlp, "hlp");
  CavBind(*this, extrem_knapp, "extrem_knapp");
  CavBind(*this, LowLimit, "LowLimit");
  CavBindArray(*this, Warning, "Warning");
  CavBind(*this, HygienExist, "HygienExist");
  CavBind(*this, Details6, "Details6");
  CavBindArray(*this, Bvt_DetailsT, "Bvt_DetailsT");
  CavBindArray(*this, mflow, "mflow");
  CavBind(*this, AdvancedPic, "AdvancedPic");
  CavBind(*this, Shedule, "Shedule");
  CavBind(*this, NamnSh, "NamnSh");
  CavBind(*this, ok, "ok");
  CavBindArray(*this, Cancel, "Cancel");
}

}  // namespace qn7::gui
