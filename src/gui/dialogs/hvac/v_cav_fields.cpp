/*
 * Creates the dialog's controls from the table CavControls() and makes them reachable in two ways.
 * Build makes, names and places each widget, enters it in controls_ under its name and index, then
 * attaches the caption text numbers and raises the panels. BindControls comes last and copies
 * pointers from that map into typed members. The other wiring functions of the dialog read the map
 * or the members, so Build must run before them. Controls made later by hand are added to the map
 * by the code that makes them.
 */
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

// Labels, frames and picture boxes are made here; other kinds go to MakeInputControl. Build skips
// an entry for which no widget comes back.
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
    // A QFrame does not show which kind it was made from, so the kind is kept as a property. The
    // fill is needed because a child widget otherwise lets its parent's background through.
    box->setProperty("Kind", QStringLiteral("PictureBox"));
    box->setAutoFillBackground(true);
    return box;
  }
  return MakeInputControl(kind, caption, parent);
}

// Looks a control up and casts it to the member's type. An unknown name and a wrong class both end
// in null without a message, so code using the members has to test them.
template <class W>
void CavBind(const V_CAV& dialog, W*& member, const char* name, int index = -1) {
  member = qobject_cast<W*>(dialog.Control(name, index));
}

// The member's own size N decides how many controls are looked up, with indices 0 to N - 1. Gaps
// in the control array become null entries, and controls with an index of N or higher are not
// bound.
template <class W, std::size_t N>
void CavBindArray(const V_CAV& dialog, std::array<W*, N>& members, const char* name) {
  for (std::size_t i = 0; i < N; ++i) members[i] = qobject_cast<W*>(dialog.Control(name, static_cast<int>(i)));
}

// The captions' language texts: TranslateForm gives each control the text of its number.
struct CavCaptionText {
  // Name and index together are the key in controls_; index -1 marks a control that is not part of
  // an array.
  const char* name;
  int index;
  int number;
};
// One text may serve several controls: 16 stands at ok, SpecFanOk and SpecialInairOK 2. Build
// passes over an entry whose control does not exist, so a misspelled name shows up as a caption
// left untranslated.
constexpr CavCaptionText kCavCaptionTexts[] = {
    {"airtemptext", 0, 542},  {"airtemptext", 1, 477},  {"airtemptext", 2, 2591}, {"airtemptext", 3, 2591},
    {"DiffrentInAirTemp", 0, 9015}, {"DiffrentInAirTemp", 1, 9016}, {"Label", 0, 2009}, {"Label", 6, 2010},
    {"ssh", -1, 9532},        {"AdvancedVVX", -1, 9158},        {"Label", 5, 9017},       {"Label", 11, 9018},      {"SFPAdvanced", -1, 9019},
    {"FreqContr", -1, 925},   {"CoolReGen", -1, 923},   {"STemp", -1, 9031},      {"TwoFS", -1, 9032},
    {"FFnatt", -1, 3283},     {"nightfan", 0, 3276},    {"nightfan", 1, 9033},    {"SpecialInair", -1, 9034},
    {"outdtcaf", -1, 9035},   {"indtcaf", -1, 9038},    {"AC", -1, 9039},         {"Kylfaktorlabel", -1, 930},
    {"kylmaskin", 0, 1509},   {"kylmaskin", 1, 7417},   {"noacnight", -1, 9040},  {"NoVp", -1, 9047},
    {"extrem_knapp", -1, 9048}, {"Label", 7, 9049},     {"Auto_flow", -1, 9069},  {"lowflowtext", -1, 2584},
    {"FelM", 0, 9075},        {"Label", 9, 9077},       {"Hygtext", 0, 9078},     {"Hygtext", 1, 3255},
    {"HygienExist", -1, 9079}, {"STVENT", -1, 9086},    {"selflowfrcap", 0, 9093}, {"CalcHygFlow", -1, 9094},
    {"ANK", -1, 9095},        {"AktivNattkylaParameter", -1, 9107}, {"FreeCooling", -1, 9108},
    {"FreeCoolingLabel", -1, 544}, {"BegrCoolMsk", -1, 9109}, {"Detalx", -1, 2620}, {"EditSh", -1, 3625},
    {"DelSh", -1, 4014},      {"Frame1", -1, 7534},     {"OBSExaust", -1, 9111},  {"ok", -1, 16},
    {"Cancel", 0, 15},        {"Label", 19, 9112},      {"SpecFanOk", -1, 16},    {"SpecFanCancel", -1, 15},
    {"MoreFlowWinter", -1, 9113}, {"SpecialInairOK", 2, 16}, {"TempRef_Check", -1, 9529},
    {"ChTemp", 4, 544},       {"ChTemp", 5, 7016},      {"ChTemp", 6, 9386}};

}  // namespace

QWidget* V_CAV::Control(const char* name, int index) const {
  // Both parts of the key must match: Control("Cancel") asks for index -1 and does not find the
  // button stored as Cancel 0.
  const auto found = controls_.find({name, index});
  return found == controls_.end() ? nullptr : found->second;
}

// Call once, before the wiring functions. The steps below depend on their order, because parents,
// captions and members are all found through controls_.
void V_CAV::Build() {
  PlaceTwips(this, 0, 0, kCavWidth, kCavHeight);
  for (const VCavControl& c : CavControls()) {
    // An empty container name means the dialog itself. A named container must stand earlier in the
    // table than its contents: if it is not yet in the map, the control lands on the dialog, and
    // its position counts from there.
    QWidget* parent = c.container[0] == '\0' ? this : Control(c.container, c.containerIndex);
    if (parent == nullptr) parent = this;
    QWidget* widget = MakeCavWidget(c, parent);
    if (widget == nullptr) continue;
    NameControl(widget, c.name, c.index);
    PlaceTwips(widget, c.left, c.top, c.width, c.height);
    // For a child of a dialog not yet shown this just records the wish; a control set visible
    // appears together with the dialog.
    widget->setVisible(CavShownAtDesign(c));
    // A second entry with the same name and index would take over the key, leaving the earlier
    // widget on screen but out of reach.
    controls_[{c.name, c.index}] = widget;
  }
  for (const CavCaptionText& t : kCavCaptionTexts)
    if (QWidget* w = Control(t.name, t.index)) SetTextNumber(w, t.number);
  // The panels that open over the dialog lie on top.
  for (const char* panel : {"SJALVDRAG", "SFPSpec", "SpecialInairPanel", "pic", "HideSchema", "AdvancedPic"})
    if (QWidget* w = Control(panel)) w->raise();
  BindControls();
}

// Fills the typed members from controls_ and creates nothing. The strings must match the names in
// the control table exactly, which the compiler cannot check. When adding a control, add its
// member here too, or look it up by name in the wiring that uses it.
void V_CAV::BindControls() {
  CavBindArray(*this, Explain, "Explain");
  CavBind(*this, DiffrentInAirTempFr, "DiffrentInAirTempFr");
  CavBind(*this, SFPSpec, "SFPSpec");
  CavBind(*this, SpecialInairPanel, "SpecialInairPanel");
  CavBind(*this, Picture3, "Picture3");
  // This box and FanPic receive their drawing canvases in WireDiagrams, which leaves out the
  // diagram of a box that is null.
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
  // fantal is the hub of the three linked SFP boxes: without it Fantal2 and the panel's full-flow
  // row no longer follow each other.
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
  // DrawFanel passes the text of entry 1 on as the flow caption of the fan-power drawing.
  CavBindArray(*this, selflowfrcap, "selflowfrcap");
  CavBind(*this, CalcSort, "CalcSort");
  // The ö must be the same bytes here as in the control table, or the look-up fails and the
  // entries stay null.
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
  // The position in the array is the option number handed to CavExponentForOption, so the order
  // carries meaning.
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
  // WireAdvancedPanel stops early when this is null, so it has to be bound before that function
  // runs.
  CavBind(*this, AdvancedPic, "AdvancedPic");
  CavBind(*this, Shedule, "Shedule");
  CavBind(*this, NamnSh, "NamnSh");
  CavBind(*this, ok, "ok");
  CavBindArray(*this, Cancel, "Cancel");
}

}  // namespace qn7::gui
