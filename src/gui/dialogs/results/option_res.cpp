/*
 * Builds and runs the settings window for the result bar chart: number and names of bars, number
 * format, units, the two value axes and the cost rows. Form_Load spreads one OptionResValues over
 * the controls, the bar names are edited in StapleNames meanwhile, and StaplesProbOk_Click gathers
 * everything into a new OptionResValues only after all boxes have passed. Some choices act on an
 * open result window before OK: an automatic axis redraws its chart and reads the scale back, and
 * the number format is previewed there. The connected signals are ones Qt emits for user actions
 * only, so code that sets a control calls the matching handler itself. The main window is disabled
 * by Form_Load and enabled again in done().
 */
#include "gui/dialogs/results/option_res.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QtCharts/QChart>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <charconv>
#include <vector>

#include "app/menu_commands.h"
#include "dialogs/common/option_form_logic.h"
#include "gui/app/grunden.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/common/window_placement.h"
#include "gui/economy/costs_konstants.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_chart_control.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/reported_handler.h"
#include "gui/platform/window_registry.h"
#include "gui/results/res.h"
#include "gui/results/result_window_ref.h"
#include "model/results/result_bar_store.h"
#include "model/supply/heat_supply_cost.h"
#include "platform/chart_control.h"
#include "results/output/bar_charts.h"
#include "results/window/chart_interaction.h"
#include "results/window/headings.h"
#include "results/window/result_window_handlers.h"
#include "results/window/result_window_rows.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/variant.h"
#include "settings/formatting.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

namespace {

constexpr char kGreyBox[] = "background-color: #C0C0C0; color: #000000;";
constexpr char kWhiteBox[] = "background-color: #FFFFFF; color: #000000;";
// Captions the design gives no language text: numbers of our own.
constexpr int kPrimaryEnergyFrameText = 9207;
constexpr int kAlsoInTableText = 9208;
constexpr int kChangeCostsText = 9209;

// Both directions go through UTF-8, which is what QString::fromStdString expects and toStdString
// returns, so Swedish letters survive the way to the settings code and back.
QString ResQ(const std::string& s) { return QString::fromStdString(s); }
std::string ResS(const QString& s) { return s.toStdString(); }

// The title stops 500 twips short of the frame's width to leave room for the help button: in a
// frame of 5040 it ends at 4600, and the button starts at 4680.
QFrame* ResFrame(QWidget* parent, const char* name, const char* caption, int text, double x, double y, double w,
                 double h) {
  auto* frame = NamedControl(new QFrame(parent), name);
  frame->setFrameShape(QFrame::StyledPanel);
  PlaceTwips(frame, x, y, w, h);
  QLabel* title = MakeLabel(frame, (std::string(name) + "Caption").c_str(), caption, text);
  PlaceTwips(title, 60, 30, w - 500, 240);
  return frame;
}

// An index of -1 is passed for a box that belongs to no control array, and text 0 for one whose
// caption is empty.
QCheckBox* ResCheck(QWidget* parent, const char* name, const char* caption, int index, int text, double x, double y,
                    double w) {
  auto* box = NamedControl(new QCheckBox(QString::fromUtf8(caption), parent), name, index, text);
  PlaceTwips(box, x, y, w, 255);
  return box;
}

// Right-aligned because nearly all these boxes hold numbers; the bar name box is turned back to
// the left by the constructor.
QLineEdit* ResBox(QWidget* parent, const char* name, const char* text, double x, double y, double w) {
  auto* box = NamedControl(new QLineEdit(QString::fromUtf8(text), parent), name);
  PlaceTwips(box, x, y, w, 285);
  box->setAlignment(Qt::AlignRight);
  return box;
}

QComboBox* ResList(QWidget* parent, const char* name, double x, double y, double w) {
  auto* list = NamedControl(new QComboBox(parent), name);
  PlaceTwips(list, x, y, w, 315);
  return list;
}

// The name matters beyond the layout: OK finds the column headings by it to word its messages.
// Labels without an index get no Index property.
QLabel* ResLabel(QWidget* parent, const char* name, const char* caption, int text, double x, double y, double w,
                 int index = -1) {
  QLabel* label = MakeLabel(parent, name, caption, text);
  if (index >= 0) label->setProperty("Index", index);
  PlaceTwips(label, x, y, w, 255);
  return label;
}

// The result window's form and its bar chart, when the window is open.
QtFormAccess* OpenResultForm() {
  auto* res = qobject_cast<Res*>(ResultWindow());
  return res != nullptr ? &res->form() : nullptr;
}

// The value scale the chart shows: the automatic one is the chart's own choice, read from the
// drawn axis; major divisions are the spaces between labelled ticks.
ValueScale ShownValueScale(QtFormAccess& form) {
  // With a scale that is not automatic, or a chart that is no QtChartControl, the scale is
  // returned as the chart control gives it. Otherwise the first value axis among the vertical ones
  // replaces its four numbers.
  auto* chart = qobject_cast<QtChartControl*>(form.FindControl("ChartEP"));
  ValueScale scale = ChartOf(form, "ChartEP").Scale(ChartAxis::Y);
  if (chart == nullptr || !scale.automatic) return scale;
  for (QAbstractAxis* axis : chart->chart()->axes(Qt::Vertical)) {
    if (auto* value = qobject_cast<QValueAxis*>(axis)) {
      scale.minimum = value->min();
      scale.maximum = value->max();
      // Eleven labelled ticks enclose ten divisions, and one minor tick splits a division in two,
      // hence minus one here and plus one below. The lower limit of 1 keeps an axis with a single
      // tick from giving zero divisions.
      scale.majorDivision = std::max(value->tickCount() - 1, 1);
      scale.minorDivision = value->minorTickCount() + 1;
      break;
    }
  }
  return scale;
}

// The enabled state is more than looks: StaplesProbOk_Click takes an enabled minimum box as the
// sign that the user scales that axis and compares its ends only then.
void Boxes(const std::array<QLineEdit*, 4>& boxes, bool editable) {
  for (QLineEdit* box : boxes) {
    box->setEnabled(editable);
    box->setStyleSheet(QString::fromLatin1(editable ? kWhiteBox : kGreyBox));
  }
}

std::string ResShortest(Single v) { return CStr(v); }

}  // namespace

// Creates all controls at fixed twip positions, then connects them, registers the window and loads
// the values last. Filling the controls after connecting starts no handler, since clicked,
// activated and textEdited are not emitted for changes made by code.
OptionRes::OptionRes(QWidget* parent) : QDialog(parent) {
  setObjectName(kOptionResName);
  setWindowTitle(QString::fromStdString(popt().Language().Strings(9539)));
  // Closing destroys the object, so code that lets events run while the window may be closed has
  // to check that it still exists, as ChangeCosts_Click does.
  setAttribute(Qt::WA_DeleteOnClose);
  PlaceTwips(this, 0, 0, 12240, 6720);
  setFixedSize(size());

  // Left column: bars, names, number format and the look.
  QFrame* f7 = ResFrame(this, "Frame7", "Antal staplar i diagram", 7047, 120, 120, 5040, 660);
  TotNrC = ResList(f7, "TotNrC", 120, 300, 1200);
  QFrame* f8 = ResFrame(this, "Frame8", "", 0, 120, 840, 5040, 660);
  AutoSetData = ResCheck(f8, "AutoSetData", "Lägg automatiskt senaste simuleringen i stapel nr", -1, 7048, 60, 60, 4000);
  AutotNrC = ResList(f8, "AutotNrC", 120, 330, 1200);
  QFrame* f3 = ResFrame(this, "Frame3", "Namnge stapel", 7062, 120, 1560, 5040, 1020);
  Selectserie = ResList(f3, "Selectserie", 120, 300, 4200);
  Nameto = ResBox(f3, "Nameto", "", 120, 660, 4200);
  Nameto->setAlignment(Qt::AlignLeft);
  QFrame* f4 = ResFrame(this, "Frame4", "Digits", 7037, 120, 2640, 5040, 1260);
  const char* const digCaptions[3] = {"No decimals", "Fix number of decimals", "Fix number of digits"};
  for (int i = 0; i <= 2; ++i) {
    // The button's index is also the number of the format: Form_Load ticks the button numbered by
    // the stored ResNumberFormat, so the order here must follow that enumeration. The language
    // texts run alongside, 7038 to 7040.
    DigOption[i] = NamedControl(new QRadioButton(QString::fromUtf8(digCaptions[i]), f4), "DigOption", i, 7038 + i);
    PlaceTwips(DigOption[i], 120, 300 + 300 * i, 3300, 255);
  }
  NrOfDecimal = ResBox(f4, "NrOfDecimal", "1", 3600, 585, 600);
  NrOfDigit = ResBox(f4, "NrOfDigit", "1", 3600, 885, 600);
  QFrame* f9 = ResFrame(this, "Frame9", "", 0, 120, 3960, 5040, 420);
  intELc = ResCheck(f9, "intELc", "Show internal electricity", -1, 7060, 60, 80, 4200);
  QFrame* f2 = ResFrame(this, "Frame2", "", 0, 120, 4440, 5040, 420);
  Stacked = ResCheck(f2, "Stacked", "Stacking", -1, 7281, 60, 80, 4200);
  QFrame* f10 = ResFrame(this, "Frame10", "", 0, 120, 4920, 5040, 420);
  BW = ResCheck(f10, "BW", "Black and White", -1, 7282, 60, 80, 4200);
  QFrame* f11 = ResFrame(this, "Frame11", "", 0, 120, 5400, 5040, 420);
  Cool = ResCheck(f11, "Cool", "Fjärrkyla visas i diagram", -1, 7283, 60, 80, 4200);
  Compare = ResCheck(this, "Compare", "", -1, 0, 120, 5880, 300);
  // Never shown to the user, yet still in use: the box carries the stored compare setting from
  // Form_Load to StaplesProbOk_Click, so that OK writes it back unchanged.
  Compare->setVisible(false);

  // Right column: units, axes and costs.
  QFrame* f5 = ResFrame(this, "Frame5", "Sort för energier", 7064, 5280, 120, 6840, 660);
  StaplesPropESortT = ResList(f5, "StaplesPropESortT", 120, 300, 2400);
  QFrame* f6 = ResFrame(this, "Frame6", "Sort för effekter", 7063, 5280, 840, 6840, 660);
  StaplesPropPSortT = ResList(f6, "StaplesPropPSortT", 120, 300, 2400);
  QFrame* f12 = ResFrame(this, "Frame12", "Sort för primärenergi", kPrimaryEnergyFrameText, 5280, 1560, 6840, 660);
  StaplesPropESortPE = ResList(f12, "StaplesPropESortPE", 120, 300, 2400);

  QFrame* f1 = ResFrame(this, "Frame1", "Axis Property", 7000, 5280, 2280, 6840, 1260);
  ResLabel(f1, "Maxopt", "max", 7003, 1320, 300, 720);
  ResLabel(f1, "Minopt", "min", 7004, 2100, 300, 720);
  ResLabel(f1, "Labopt", "nr of label tic", 7006, 2880, 300, 1020);
  ResLabel(f1, "Ticopt", "nr of sub tic", 7005, 3960, 300, 780);
  ResLabel(f1, "AxiesSort", "Axis Sort", 7009, 5580, 300, 1200);
  // The two row labels are kept as members because OK builds the names of refused boxes from their
  // translated captions.
  Esopt = ResLabel(f1, "Esopt", "Energy staples", 7002, 60, 600, 1240);
  PowerRowLabel = ResLabel(f1, "Label2", "Power staples", 7001, 60, 930, 1240, 0);
  // One row of boxes per chart: maximum, minimum, labelled divisions, sub-divisions, Auto, unit.
  const auto axisRow = [f1](char kind, double y, QLineEdit*& max, QLineEdit*& min, QLineEdit*& lab, QLineEdit*& tic,
                            QCheckBox*& automatic, QLabel*& sort) {
    // The letter gives the row its control names, such as StaplesPropEMaxT for E, and the pointers
    // come in by reference so that one call fills the members of a whole row. The unit text made
    // here is a placeholder until CostUnit sets it.
    const std::string p = std::string("StaplesProp") + kind;
    max = ResBox(f1, (p + "MaxT").c_str(), "100", 1320, y - 15, 720);
    min = ResBox(f1, (p + "MinT").c_str(), "0", 2100, y - 15, 720);
    lab = ResBox(f1, (p + "LabT").c_str(), "10", 2880, y - 15, 600);
    tic = ResBox(f1, (p + "TicT").c_str(), "100", 3960, y - 15, 600);
    automatic = ResCheck(f1, (p + "AutoT").c_str(), "Auto", -1, 7008, 4800, y, 720);
    sort = ResLabel(f1, kind == 'E' ? "AxiesSortE" : "AxiesSortP", "kr", 0, 5580, y, 1200);
  };
  axisRow('E', 600, StaplesPropEMaxT, StaplesPropEMinT, StaplesPropELabT, StaplesPropETicT, StaplesPropEAutoT, AxiesSortE);
  axisRow('P', 930, StaplesPropPMaxT, StaplesPropPMinT, StaplesPropPLabT, StaplesPropPTicT, StaplesPropPAutoT, AxiesSortP);

  QFrame* vc = ResFrame(this, "ViewcostFrame", "View cost", 7059, 5280, 3600, 6840, 2280);
  ResLabel(vc, "ColorDisc", "Heat", 7016, 2220, 300, 900, 5);
  ResLabel(vc, "ColorDisc", "Electric", 7017, 3180, 300, 900, 3);
  ResLabel(vc, "ColorDisc", "Cool", 7018, 4140, 300, 900, 4);
  ResLabel(vc, "Label15", "Price unit", 7061, 5100, 300, 1080);
  UseCost[0] = ResCheck(vc, "UseCost", "View energy cost", 0, 7014, 60, 600, 2100);
  UseCost[1] = ResCheck(vc, "UseCost", "View installation cost", 1, 7013, 60, 930, 2100);
  HeatCE = ResLabel(vc, "HeatCE", "0.0", 0, 2220, 600, 900);
  ElectricCe = ResLabel(vc, "ElectricCe", "0.0", 0, 3180, 600, 900);
  CoolCE = ResLabel(vc, "CoolCE", "0.0", 0, 4140, 600, 900);
  OutSortE = ResLabel(vc, "OutSortE", "", 0, 5100, 600, 1080);
  HeatCP = ResLabel(vc, "HeatCP", "0.0", 0, 2220, 930, 900);
  ElectricCP = ResLabel(vc, "ElectricCP", "0.0", 0, 3180, 930, 900);
  CoolCP = ResLabel(vc, "CoolCP", "0.0", 0, 4140, 930, 900);
  OutSortP = ResLabel(vc, "OutSortP", "", 0, 5100, 930, 1080);
  ResLabel(vc, "CostSortLabel", "cost per uints", 7015, 60, 1320, 2100);
  ECostSort = ResLabel(vc, "ECostSort", "cost per uints", 0, 2220, 1320, 900);
  PCostSort = ResLabel(vc, "PCostSort", "cost per uints", 0, 3180, 1320, 900);
  kostintable[0] = ResCheck(vc, "kostintable", "visa även i tabell", 0, kAlsoInTableText, 60, 1680, 2400);
  kostintable[1] = ResCheck(vc, "kostintable", "visa även i tabell", 1, kAlsoInTableText, 2520, 1680, 2400);
  ChangeCosts = MakeButton(vc, "ChangeCosts", "Ändra", -1, kChangeCostsText);
  PlaceTwips(ChangeCosts, 5040, 1620, 1080, 375);
  // The covers lie over the price rows while their costs are not shown.
  const double coverTop[3] = {300, 600, 930};
  // Cover 0 hides the headings, 1 the energy prices and 2 the power prices, the numbering
  // UseCost_Click relies on. Each reaches from 2160 to 6180 twips, the right end of the unit
  // column, and is filled so that nothing shows through.
  for (int i = 0; i <= 2; ++i) {
    HideIns[i] = NamedControl(new QFrame(vc), "HideIns", i);
    HideIns[i]->setAutoFillBackground(true);
    PlaceTwips(HideIns[i], 2160, coverTop[i] - 15, 4020, 300);
    HideIns[i]->raise();
  }

  // The help buttons of the groups, at each group's top right (twips of the group's width).
  const struct {
    // k is the help text's number, not a running count: HelpO_Click passes it on to the heading
    // and body lookups. The numbers have gaps, so the connecting loop further down skips entries
    // without a button.
    int k;
    QFrame* group;
    double width;
  } helps[] = {{0, f3, 5040},  {1, f9, 5040},  {2, f7, 5040},  {3, f8, 5040},   {4, f1, 6840},
               {5, vc, 6840},  {7, f6, 6840},  {8, f5, 6840},  {9, f4, 5040},   {14, f2, 5040},
               {15, f10, 5040}, {16, f11, 5040}, {18, f12, 6840}};
  for (const auto& h : helps) {
    HelpO[h.k] = MakeButton(h.group, "HelpO", "?", h.k);
    PlaceTwips(HelpO[h.k], h.width - 360, 60, 300, 285);
  }
  // Number 6 belongs to the window itself and not to a group, so it is placed beside OK.
  HelpO[6] = MakeButton(this, "HelpO", "?", 6);
  PlaceTwips(HelpO[6], 8040, 6240, 300, 300);
  StaplesProbOk = MakeButton(this, "StaplesProbOk", "OK", -1, 596);
  PlaceTwips(StaplesProbOk, 8520, 6180, 1680, 405);
  StaplesProbCancel = MakeButton(this, "StaplesProbCancel", "CANCEL", -1, 287);
  PlaceTwips(StaplesProbCancel, 10320, 6180, 1680, 405);

  // The help panel is a child laid over the other controls, not a window of its own. It stays
  // hidden until HelpO_Click fills it.
  HelpScreen = NamedControl(new QFrame(this), "HelpScreen");
  HelpScreen->setFrameShape(QFrame::Box);
  HelpScreen->setAutoFillBackground(true);
  PlaceTwips(HelpScreen, 0, 0, 6600, 4200);
  HelpText[1] = ResLabel(HelpScreen, "HelpText", "", 0, 120, 120, 6360, 1);
  HelpText[0] = ResLabel(HelpScreen, "HelpText", "", 0, 120, 480, 6360, 0);
  // Placed a second time because ResLabel gives its labels the height of one line, and the body
  // needs several.
  PlaceTwips(HelpText[0], 120, 480, 6360, 3120);
  HelpText[0]->setWordWrap(true);
  HelpText[0]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  HelpCancel = MakeButton(HelpScreen, "HelpCancel", "CANCEL", -1, 287);
  PlaceTwips(HelpCancel, 5040, 3690, 1440, 375);
  HelpScreen->setVisible(false);

  // Connects a signal to a member function without arguments: the inner lambda takes none, so Qt
  // drops what the signal carries, such as the checked state or the new index. Handlers therefore
  // read the controls themselves, and each runs inside RunReported.
  const auto on = [this](auto* sender, auto signal, auto handler) {
    connect(sender, signal, this, [this, handler] { RunReported([this, handler] { (this->*handler)(); }); });
  };
  on(StaplesPropEAutoT, &QCheckBox::clicked, &OptionRes::StaplesPropEAutoT_Click);
  on(StaplesPropPAutoT, &QCheckBox::clicked, &OptionRes::StaplesPropPAutoT_Click);
  on(StaplesPropESortT, &QComboBox::activated, &OptionRes::StaplesPropESortT_Click);
  on(StaplesPropPSortT, &QComboBox::activated, &OptionRes::StaplesPropPSortT_Click);
  on(UseCost[0], &QCheckBox::clicked, &OptionRes::UseCost_Click);
  on(UseCost[1], &QCheckBox::clicked, &OptionRes::UseCost_Click);
  on(ChangeCosts, &QPushButton::clicked, &OptionRes::ChangeCosts_Click);
  on(NrOfDecimal, &QLineEdit::textEdited, &OptionRes::NrOfDecimal_Change);
  on(NrOfDigit, &QLineEdit::textEdited, &OptionRes::NrOfDigit_Change);
  for (QComboBox* list : {TotNrC, AutotNrC})
    connect(list, &QComboBox::activated, this, [this] { barsChosen_ = true; });
  // Together with the two lists above, this records that the user touched the bar choices.
  // Form_Load sets the same controls without emitting these signals, so the flag is not raised by
  // loading; OK passes it on as barsChosen.
  connect(AutoSetData, &QCheckBox::clicked, this, [this] { barsChosen_ = true; });
  on(TotNrC, &QComboBox::activated, &OptionRes::TotNrC_Click);
  on(AutoSetData, &QCheckBox::clicked, &OptionRes::AutoSetData_Click);
  on(Selectserie, &QComboBox::activated, &OptionRes::Selectserie_Click);
  // textEdited and not textChanged: showing another bar's name with setText must not come back
  // here as if the user had typed it.
  on(Nameto, &QLineEdit::textEdited, &OptionRes::Nameto_KeyUp);
  on(StaplesProbOk, &QPushButton::clicked, &OptionRes::StaplesProbOk_Click);
  for (int i = 0; i <= 2; ++i)
    connect(DigOption[i], &QRadioButton::clicked, this, [this, i] { RunReported([this, i] { DigOption_Click(i); }); });
  for (std::size_t k = 0; k < HelpO.size(); ++k) {
    // Numbers without a button hold no control to connect.
    if (HelpO[k] == nullptr) continue;
    // Copied to a local int so that the lambda keeps this button's own number and not the loop
    // variable.
    const int element = static_cast<int>(k);
    connect(HelpO[k], &QPushButton::clicked, this, [this, element] { RunReported([this, element] { HelpO_Click(element); }); });
  }
  // Closes the help panel alone; the settings window stays open with its values.
  connect(HelpCancel, &QPushButton::clicked, HelpScreen, &QWidget::hide);
  // Cancel stores nothing, but it still passes through done(), which enables the main window
  // again.
  connect(StaplesProbCancel, &QPushButton::clicked, this, &QDialog::reject);
  RegisterWindow(this);
  RunReported([this] { Form_Load(); });
}

OptionRes::~OptionRes() = default;

OptionRes* OptionRes::Loaded() { return OpenWindow<OptionRes>(kOptionResName); }

// Keeps to one window: an open one is brought to the front with its unsaved choices and is not
// loaded again. A new one gets no parent and frees itself on closing.
OptionRes* OptionRes::Show() {
  OptionRes* window = Loaded();
  if (window == nullptr) window = new OptionRes(nullptr);
  window->setModal(false);
  ShowInFront(window);
  CenterFormInMainWindow(window);
  return window;
}

// The order of the steps counts: a list must have its items before an index is chosen in it, and
// the bar names must be listed before TotNrC_Click rebuilds that list. The handlers called along
// the way stand in for the signals that setting a control does not send.
void OptionRes::Form_Load() {
  TranslateForm(this, "en");
  const OptionResValues v = LoadOptionResValues();
  Stacked->setChecked(v.stacking);
  // The window is modeless, so this is what keeps the user from working in the main window
  // meanwhile. done() lifts it again.
  if (Grunden* main = LoadedGrunden()) main->setEnabled(false);
  for (const char* unit : {"kWh", "MWh", "Wh/m²", "kWh/m²", "MWh/m²"}) StaplesPropESortPE->addItem(QString::fromUtf8(unit));
  StaplesPropESortPE->setCurrentIndex(v.primEnergySort);
  // Position in the list equals the unit's number, here and in the energy list below, so
  // currentIndex can go directly to the drawing and unit text functions. Items must not be sorted
  // or left out.
  for (int u = 0; u <= 5; ++u) StaplesPropPSortT->addItem(ResQ(PowerUnitText(static_cast<double>(u))));
  for (int u = 0; u <= 7; ++u) StaplesPropESortT->addItem(ResQ(EnergyUnitText(static_cast<double>(u))));
  StaplesPropPSortT->setCurrentIndex(v.powerSort);
  StaplesPropESortT->setCurrentIndex(v.energySort);
  StapleNames = v.names;
  // Counted from 0, like StapleNames: the name box starts out on the first bar.
  SelectedStaple = 0;
  Nameto->setText(ResQ(ShownBarName(StapleNames[0])));
  // Uses the stored format as an index, so its value must be 0, 1 or 2.
  DigOption[static_cast<int>(v.format)]->setChecked(true);
  NrOfDecimal->setText(ResQ(v.nrOfDecimal));
  NrOfDigit->setText(ResQ(v.nrOfDigit));
  const bool decimals = v.format == ResNumberFormat::FixedDecimals;
  const bool digits = v.format == ResNumberFormat::SignificantDigits;
  NrOfDecimal->setEnabled(decimals);
  NrOfDigit->setEnabled(digits);
  // The bar-count handler fills the receiving-bar and name lists.
  for (int n = 1; n <= std::max<int>(v.maxCol, 1); ++n) TotNrC->addItem(QString::number(n));
  // The stored value counts from 0: a 2 selects the item "3", meaning three bars, and the loop
  // below then lists the names 0 to 2.
  TotNrC->setCurrentIndex(v.nrOfColItem);
  for (int b = 0; b <= v.nrOfColItem; ++b) Selectserie->addItem(ResQ(ShownBarName(StapleNames[static_cast<std::size_t>(b)])));
  // Reads the names just listed and fills the list of receiving bars, which is still empty at this
  // point.
  TotNrC_Click();
  // Has to follow TotNrC_Click, which fills this list and makes its own selection. A stored bar
  // beyond the list falls on the last one: with three items, a stored 5 becomes 2.
  AutotNrC->setCurrentIndex(std::clamp<int>(v.autoStoreInColItem, 0, AutotNrC->count() - 1));
  // With a single bar the tick is set whatever was stored.
  AutoSetData->setChecked(v.autoStore || v.nrOfColItem == 0);
  AutoSetData_Click();
  intELc->setChecked(v.showInternalElec);
  Compare->setChecked(v.compare);
  // Bars in compare mode are laid out again by the result window.
  if (v.compare) {
    if (auto* res = qobject_cast<Res*>(ResultWindow())) res->Form_Resize();
  }
  // The boxes come in the order maximum, minimum, labelled divisions, sub-divisions. AutoAxis has
  // the last two the other way round, so the arrays cannot be exchanged.
  const auto fill = [](const std::array<QLineEdit*, 4>& boxes, const OptionResAxisRow& row) {
    boxes[0]->setText(ResQ(row.max));
    boxes[1]->setText(ResQ(row.min));
    boxes[2]->setText(ResQ(row.lab));
    boxes[3]->setText(ResQ(row.tic));
  };
  fill({StaplesPropPMaxT, StaplesPropPMinT, StaplesPropPLabT, StaplesPropPTicT}, v.power);
  StaplesPropPAutoT->setChecked(v.power.automatic);
  fill({StaplesPropEMaxT, StaplesPropEMinT, StaplesPropELabT, StaplesPropETicT}, v.energy);
  StaplesPropEAutoT->setChecked(v.energy.automatic);
  UseCost[0]->setChecked(v.useEnergyCost);
  UseCost[1]->setChecked(v.usePowerCost);
  kostintable[0]->setChecked(v.energyCostTable);
  kostintable[1]->setChecked(v.powerCostTable);
  BW->setChecked(v.bw);
  Cool->setChecked(v.cool);
  // Must come before UseCost_Click at the end, which builds its unit texts from the currency
  // labels filled here.
  ReloadCosts();
  // The automatic rows read their scale from the chart as drawn in the chosen unit; the energy
  // chart is the one left drawn.
  StaplesPropPAutoT_Click();
  StaplesPropEAutoT_Click();
  UseCost_Click();
}

// Brings one axis row in line with its Auto tick. Ticked, it draws the chart in the chosen unit,
// copies the resulting scale into the boxes and locks them; unticked, it opens them with the
// numbers they already hold, so the user starts from the last automatic scale or the stored one.
void OptionRes::AutoAxis(bool energy) {
  const std::array<QLineEdit*, 4> boxes =
      energy ? std::array<QLineEdit*, 4>{StaplesPropEMaxT, StaplesPropEMinT, StaplesPropETicT, StaplesPropELabT}
             : std::array<QLineEdit*, 4>{StaplesPropPMaxT, StaplesPropPMinT, StaplesPropPTicT, StaplesPropPLabT};
  QCheckBox* automatic = energy ? StaplesPropEAutoT : StaplesPropPAutoT;
  if (!automatic->isChecked()) {
    Boxes(boxes, true);
    return;
  }
  // Without an open result window there is no chart to read. The boxes then keep their numbers and
  // are merely locked.
  if (QtFormAccess* res = OpenResultForm()) {
    ChartControl& chart = ChartOf(*res, "ChartEP");
    // Drawing comes first because the scale depends on the unit: the same bars reach 5000 in kWh
    // but 5 in MWh. It redraws the chart in the result window itself, not a copy.
    if (energy) {
      DrawEnergy(chart, 1, static_cast<Integer>(StaplesPropESortT->currentIndex()));
    } else {
      DrawPower(chart, 1, static_cast<Integer>(StaplesPropPSortT->currentIndex()));
    }
    const ValueScale scale = ShownValueScale(*res);
    // Narrowed to Single before it becomes text, like the prices shown in the cost rows.
    boxes[0]->setText(ResQ(ResShortest(static_cast<Single>(scale.maximum))));
    boxes[1]->setText(ResQ(ResShortest(static_cast<Single>(scale.minimum))));
    boxes[2]->setText(QString::number(scale.minorDivision));
    boxes[3]->setText(QString::number(scale.majorDivision));
  }
  Boxes(boxes, false);
}

void OptionRes::StaplesPropEAutoT_Click() { AutoAxis(true); }
void OptionRes::StaplesPropPAutoT_Click() { AutoAxis(false); }

// A new unit rescales an automatic axis at once. Numbers typed for an axis the user scales are
// left as they stand and are not converted to the new unit.
void OptionRes::StaplesPropESortT_Click() {
  if (StaplesPropEAutoT->isChecked()) AutoAxis(true);
  CostUnit(true);
}

void OptionRes::StaplesPropPSortT_Click() {
  if (StaplesPropPAutoT->isChecked()) AutoAxis(false);
  CostUnit(false);
}

// Sets the unit shown beside one axis. With costs shown it is built from the currency label,
// otherwise it is the unit chosen in the list. The price unit text changes only in the cost case,
// since a cover hides it in the other.
void OptionRes::CostUnit(bool energy) {
  // Costs are priced per kWh and per kW of the whole building (units 5 and 3).
  if (energy) {
    const std::string sort = ResS(ECostSort->text());
    if (UseCost[0]->isChecked()) {
      OutSortE->setText(ResQ(PerEnergyUnitText(sort, 5.0)));
      AxiesSortE->setText(ResQ(PerAreaSuffixForEnergy(sort, 5.0)));
    } else {
      AxiesSortE->setText(ResQ(EnergyUnitText(static_cast<double>(StaplesPropESortT->currentIndex()))));
    }
  } else {
    const std::string sort = ResS(PCostSort->text());
    if (UseCost[1]->isChecked()) {
      OutSortP->setText(ResQ(PerPowerUnitText(sort, 3.0)));
      AxiesSortP->setText(ResQ(PerAreaSuffixForPower(sort, 3.0)));
    } else {
      AxiesSortP->setText(ResQ(PowerUnitText(static_cast<double>(StaplesPropPSortT->currentIndex()))));
    }
  }
}

// Matches covers and units to the two cost ticks. With energy ticked and power not, covers 0 and 1
// go and 2 stays: the headings are needed as soon as either row shows. Both axis units are then
// set anew, because a tick changes them from energy or power to money.
void OptionRes::UseCost_Click() {
  const bool energy = UseCost[0]->isChecked();
  const bool power = UseCost[1]->isChecked();
  OutSortE->setText(energy ? ResQ(PerEnergyUnitText(ResS(ECostSort->text()), 5.0))
                           : ResQ(EnergyUnitText(static_cast<double>(StaplesPropESortT->currentIndex()))));
  HideIns[1]->setVisible(!energy);
  OutSortP->setText(power ? ResQ(PerPowerUnitText(ResS(PCostSort->text()), 3.0))
                          : ResQ(PowerUnitText(static_cast<double>(StaplesPropPSortT->currentIndex()))));
  HideIns[2]->setVisible(!power);
  HideIns[0]->setVisible(!energy && !power);
  CostUnit(true);
  CostUnit(false);
}

// Takes the ticks, currencies and prices from the settings, where 1 means that a cost is shown.
// The covers and unit texts are not touched, so callers follow up with UseCost_Click.
void OptionRes::ReloadCosts() {
  const ProgramSettings& s = popt();
  UseCost[0]->setChecked(s.UseEnergyCost == 1);
  UseCost[1]->setChecked(s.UsePowerCost == 1);
  ECostSort->setText(ResQ(s.EnergyCostSort));
  PCostSort->setText(ResQ(s.PowerCostSort));
  // The price the costs take: the heating units' unless the prices window sets an own one.
  HeatCE->setText(ResQ(ResShortest(CostViewHeatPrice().price)));
  HeatCE->setToolTip(ResQ(CostViewHeatPriceNote()));
  HeatCP->setText(ResQ(ResShortest(s.PowerCostHeat)));
  ElectricCe->setText(ResQ(ResShortest(s.EnergyCostElectr)));
  ElectricCP->setText(ResQ(ResShortest(s.PowerCostElectr)));
  CoolCE->setText(ResQ(ResShortest(s.EnergyCostCool)));
  CoolCP->setText(ResQ(ResShortest(s.PowerCostCool)));
}

// Opens the prices window and waits for it in a local event loop, then shows the new prices. The
// flag turns away a second call while the first still waits.
void OptionRes::ChangeCosts_Click() {
  if (waitingForCosts_) return;
  waitingForCosts_ = true;
  // Events run during the wait, so this window may be deleted before the loop returns. The guarded
  // pointer is how the code finds out.
  QPointer<OptionRes> self = this;
  // The prices window sets Wait1 while it is open and clears it as it goes, by OK or Cancel.
  QPointer<CostsKonstants> costs = CostsKonstants::OpenFrom(nullptr);
  setEnabled(false);
  // Wait only while the prices window is really open. Entered after it had gone, the loop would
  // have no destroyed signal left to end it.
  if (!costs.isNull() && popt().Wait1 != 0) {
    QEventLoop wait;
    connect(costs.data(), &QObject::destroyed, &wait, &QEventLoop::quit);
    wait.exec();
  }
  // Must stand before any use of a member: if the window is gone, even clearing the flag would
  // write to freed memory.
  if (self.isNull()) return;
  waitingForCosts_ = false;
  setEnabled(true);
  ReloadCosts();
  // The currency may have changed with the prices, and the unit texts and axis units are built
  // from it.
  UseCost_Click();
  ShowInFront(this);
}

// With neither of the last two buttons ticked the answer is no decimals, so the first button needs
// no test.
ResNumberFormat OptionRes::ChosenFormat() const {
  if (DigOption[1]->isChecked()) return ResNumberFormat::FixedDecimals;
  if (DigOption[2]->isChecked()) return ResNumberFormat::SignificantDigits;
  return ResNumberFormat::NoDecimals;
}

// Opens the box that belongs to the chosen format and previews the format in the result window. It
// also runs for each edit of that box, so it has to cope with half-typed text.
void OptionRes::DigOption_Click(int index) {
  NrOfDecimal->setEnabled(index == 1);
  NrOfDigit->setEnabled(index == 2);
  const ResNumberFormat format = ChosenFormat();
  // A box holding no number in its range previews nothing; OK names it.
  QLineEdit* box = format == ResNumberFormat::FixedDecimals ? NrOfDecimal : NrOfDigit;
  // An emptied or unfinished number leaves the last preview standing, without a message. The
  // caption argument is empty because the text of the check is not shown here.
  if (format != ResNumberFormat::NoDecimals &&
      !CheckOptionResText(format == ResNumberFormat::FixedDecimals ? OptionResField::Decimals : OptionResField::Digits,
                          ResS(box->text()), "")
           .ok)
    return;
  PreviewNumberFormat(format, ResS(NrOfDecimal->text()), ResS(NrOfDigit->text()));
  if (QtFormAccess* res = OpenResultForm()) Dataval_Click(*res, 0);
}

// An edit counts only while its own format is chosen. The call then repeats the check and the
// preview with the new text.
void OptionRes::NrOfDecimal_Change() {
  if (DigOption[1]->isChecked()) DigOption_Click(1);
}

void OptionRes::NrOfDigit_Change() {
  if (DigOption[2]->isChecked()) DigOption_Click(2);
}

// Rebuilds the two lists that depend on the number of bars. BarCountChosen decides their contents
// from the names now shown, the stored names and the receiving bar; this method only carries the
// answer over to the controls.
void OptionRes::TotNrC_Click() {
  std::vector<std::string> shown;
  for (int i = 0; i < Selectserie->count(); ++i) shown.push_back(ResS(Selectserie->itemText(i)));
  const int count = TotNrC->currentIndex() + 1;
  // The receiving bar is passed counted from 1. On the first call from Form_Load that list is
  // still empty, its index is -1, and the function gets 0.
  const BarCountLists lists = BarCountChosen(AutotNrC->currentIndex() + 1, count, shown, StapleNames);
  AutotNrC->clear();
  for (const std::string& item : lists.autoItems) AutotNrC->addItem(ResQ(item));
  AutotNrC->setCurrentIndex(lists.autoSelected);
  if (lists.tickAutoStore) {
    AutoSetData->setChecked(true);
    // Ticking by code sends no click, so the handler is called to bring the receiving-bar list
    // into view.
    AutoSetData_Click();
  }
  Selectserie->clear();
  for (const std::string& name : lists.names) Selectserie->addItem(ResQ(ShownBarName(name)));
  // A combo box selects its first item by itself when filled from empty. Clearing that keeps the
  // list from pointing at bar 1 while the name box may still belong to another bar.
  Selectserie->setCurrentIndex(-1);
  // A name being edited on a bar that is gone: the editing goes back to bar 1.
  if (SelectedStaple >= count) {
    SelectedStaple = 0;
    Nameto->setText(ResQ(ShownBarName(StapleNames[0])));
  }
}

// Only hides the list; its selection stays and is stored by OK even when the tick is off.
void OptionRes::AutoSetData_Click() { AutotNrC->setVisible(AutoSetData->isChecked()); }

void OptionRes::Selectserie_Click() {
  const int k = Selectserie->currentIndex();
  // Turns away an empty selection, which is -1, and an index past the names that StapleNames
  // holds.
  if (k < 0 || k >= kOptionResNames) return;
  SelectedStaple = k;
  Nameto->setText(ResQ(ShownBarName(StapleNames[static_cast<std::size_t>(k)])));
}

// Each edit goes to StapleNames at once, so switching to another bar loses nothing; the settings
// get the names only with OK. StoredBarName is also given the old name, since the text shown and
// the text stored can differ.
void OptionRes::Nameto_KeyUp() {
  const QString name = Nameto->text();
  // The list can be shorter than the selected bar's number suggests, so the item is renamed only
  // if it is there.
  if (SelectedStaple < Selectserie->count()) Selectserie->setItemText(SelectedStaple, name);
  std::string& stored = StapleNames[static_cast<std::size_t>(SelectedStaple)];
  stored = StoredBarName(ResS(name), stored);
}

// Help 9 describes the number format, so the body is made from the format and box texts as they
// stand, stored or not.
void OptionRes::HelpO_Click(int k) {
  HelpScreen->move(0, 0);
  HelpText[1]->setText(ResQ(OptionResHelpHeading(k)));
  QString body = ResQ(OptionResHelpBody(k, ChosenFormat(), ResS(NrOfDecimal->text()), ResS(NrOfDigit->text())));
  // The worked numbers of the format's example line in the system's decimal sign, as the
  // figures they describe show it.
  const qsizetype example = body.lastIndexOf(QLatin1Char('\r'));
  // Only the text from the last carriage return on is changed, which spares the full stops of the
  // sentences before it. With a decimal comma, 12.3 in that line becomes 12,3. Line breaks are
  // converted afterwards, since the search depends on the carriage returns.
  if (k == 9 && example >= 0)
    body = body.left(example) + body.mid(example).replace(QLatin1Char('.'), ResQ(popt().SDECIMAL.empty() ? "." : popt().SDECIMAL));
  body.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  HelpText[0]->setText(body);
  HelpScreen->setVisible(true);
  // Brings the panel above the groups, which are children of the same window and would otherwise
  // be able to cover it.
  HelpScreen->raise();
}

// Works in stages that each may end it with the window still open: range check of all boxes,
// conversion of the axis boxes to numbers, then comparison of minimum and maximum. Only after
// these are the values gathered, the window hidden and the settings stored.
void OptionRes::StaplesProbOk_Click() {
  // Every box is read before anything is stored: a refused one stores nothing and keeps the
  // window open on it.
  // The row's and the column's captions as the window shows them: English column words stood
  // beside the Swedish row's name.
  const auto boxName = [this](const QLabel* row, const char* column) {
    // The heading is looked up by object name, the one given to ResLabel in the constructor. If it
    // is not found, that name itself stands in the message.
    const QLabel* head = findChild<QLabel*>(QString::fromLatin1(column));
    return ResS(row->text()) + ", " + (head != nullptr ? ResS(head->text()) : std::string(column));
  };
  std::vector<RangedBox> boxes;
  const auto ranged = [&boxes](QLineEdit* box, OptionResField field, std::string name) {
    // Field and name are captured by value, because the check is run later, when the arguments of
    // this call no longer exist.
    boxes.emplace_back(box, [field, name](std::string_view text) { return CheckOptionResText(field, text, name); });
  };
  ranged(StaplesPropEMinT, OptionResField::AxisValue, boxName(Esopt, "Minopt"));
  ranged(StaplesPropEMaxT, OptionResField::AxisMaximum, boxName(Esopt, "Maxopt"));
  ranged(StaplesPropPMinT, OptionResField::AxisValue, boxName(PowerRowLabel, "Minopt"));
  ranged(StaplesPropPMaxT, OptionResField::AxisMaximum, boxName(PowerRowLabel, "Maxopt"));
  ranged(StaplesPropETicT, OptionResField::Divisions, boxName(Esopt, "Ticopt"));
  ranged(StaplesPropELabT, OptionResField::Divisions, boxName(Esopt, "Labopt"));
  ranged(StaplesPropPTicT, OptionResField::Divisions, boxName(PowerRowLabel, "Ticopt"));
  ranged(StaplesPropPLabT, OptionResField::Divisions, boxName(PowerRowLabel, "Labopt"));
  ranged(NrOfDecimal, OptionResField::Decimals, ResS(DigOption[1]->text()));
  ranged(NrOfDigit, OptionResField::Digits, ResS(DigOption[2]->text()));
  if (!BoxesInRange(this, boxes, {}, PassedText::AsTyped)) return;
  // Pairs of minimum and maximum come first: 0 and 1 for energy, 2 and 3 for power. Then
  // sub-divisions and labelled divisions, 4 and 5 for energy, 6 and 7 for power. ReadAxisBoxes
  // fills them in this order.
  std::array<std::string, 8> axis;
  if (!ReadAxisBoxes(axis)) return;
  // An axis the user scales runs from its minimum up: a minimum at or above the maximum draws no
  // bar at all.
  const struct {
    QLineEdit* min;
    std::size_t at;
    const QLabel* row;
  } scaled[] = {{StaplesPropEMinT, 0, Esopt}, {StaplesPropPMinT, 2, PowerRowLabel}};
  for (const auto& s : scaled) {
    // A locked minimum belongs to an automatic axis, whose ends come from the chart or the stored
    // values and are not compared.
    if (!s.min->isEnabled()) continue;
    double low = 0.0, high = 0.0;
    // from_chars always reads a decimal point, whatever the system's sign. That fits here because
    // ReadAxisBoxes has already rewritten the typed text with to_chars.
    std::from_chars(axis[s.at].data(), axis[s.at].data() + axis[s.at].size(), low);
    std::from_chars(axis[s.at + 1].data(), axis[s.at + 1].data() + axis[s.at + 1].size(), high);
    // Equal ends are refused too: 0 to 100 passes, 100 to 100 does not.
    if (low < high) continue;
    MsgBox(boxName(s.row, "Minopt") + ":\n" + popt().Language().Strings(9560) + "\n" + popt().Language().Strings(9377),
           vbOKOnly + vbExclamation, ResS(windowTitle()));
    SelectRefusedBox(this, s.min);
    return;
  }
  OptionResValues v;
  // Indexes are stored from 0, as Form_Load expects them back: three bars are stored as 2.
  v.nrOfColItem = static_cast<Integer>(TotNrC->currentIndex());
  v.autoStoreInColItem = static_cast<Integer>(AutotNrC->currentIndex());
  v.autoStore = AutoSetData->isChecked();
  v.showInternalElec = intELc->isChecked();
  v.compare = Compare->isChecked();
  v.stacking = Stacked->isChecked();
  // The row takes maximum, minimum, labelled divisions, sub-divisions, so the array is not read in
  // sequence. An axis from 0 to 100 with 10 labelled divisions of 2 parts gives 100, 0, 10, 2.
  v.energy = {axis[1], axis[0], axis[5], axis[4], StaplesPropEAutoT->isChecked()};
  v.power = {axis[3], axis[2], axis[7], axis[6], StaplesPropPAutoT->isChecked()};
  v.energySort = static_cast<Integer>(StaplesPropESortT->currentIndex());
  v.powerSort = static_cast<Integer>(StaplesPropPSortT->currentIndex());
  v.primEnergySort = static_cast<Integer>(StaplesPropESortPE->currentIndex());
  v.useEnergyCost = UseCost[0]->isChecked();
  v.usePowerCost = UseCost[1]->isChecked();
  v.energyCostTable = kostintable[0]->isChecked();
  v.powerCostTable = kostintable[1]->isChecked();
  v.names = StapleNames;
  v.barsChosen = barsChosen_;
  v.format = ChosenFormat();
  // Unlike the axis numbers, the two format boxes are stored as typed, after the range check
  // alone.
  v.nrOfDecimal = ResS(NrOfDecimal->text());
  v.nrOfDigit = ResS(NrOfDigit->text());
  v.bw = BW->isChecked();
  v.cool = Cool->isChecked();
  hide();
  // Hidden, the window closes whatever happens next, so that the main window is enabled again.
  try {
    // Storing comes first, since both the writing of the settings and the rebuilt result window
    // work from the stored choices.
    StoreOptionResValues(v);
    WriteOptionFormSettings();
    // The result window is built again on the stored choices and refreshed whole.
    if (OpenResultForm() != nullptr) {
      res::StoredataAreaCancel_Click();
      if (auto* res = qobject_cast<Res*>(ResultWindow())) res->SetDataTo_Screen_Click();
    }
  } catch (...) {
    // Ends the dialog before passing the error on; without it the window would remain hidden and
    // the main window disabled. The error then reaches the RunReported around this handler.
    accept();
    throw;
  }
  accept();
}

// Turns the eight axis texts into plain numbers with a decimal point. It stops at the first box
// that fails, puts the focus there and returns false; the entries before it are filled by then, so
// the array is to be used only after true.
bool OptionRes::ReadAxisBoxes(std::array<std::string, 8>& numbers) {
  struct AxisBox {
    QLineEdit* box;
    const QLabel* row;
    const char* column;
    OptionResField field;
  };
  // The position in this table is the index in the result, and the caller picks its values by
  // fixed index. Changing the order here means changing StaplesProbOk_Click as well.
  const AxisBox order[8] = {{StaplesPropEMinT, Esopt, "Minopt", OptionResField::AxisValue},
                            {StaplesPropEMaxT, Esopt, "Maxopt", OptionResField::AxisMaximum},
                            {StaplesPropPMinT, PowerRowLabel, "Minopt", OptionResField::AxisValue},
                            {StaplesPropPMaxT, PowerRowLabel, "Maxopt", OptionResField::AxisMaximum},
                            {StaplesPropETicT, Esopt, "Ticopt", OptionResField::Divisions},
                            {StaplesPropELabT, Esopt, "Labopt", OptionResField::Divisions},
                            {StaplesPropPTicT, PowerRowLabel, "Ticopt", OptionResField::Divisions},
                            {StaplesPropPLabT, PowerRowLabel, "Labopt", OptionResField::Divisions}};
  for (std::size_t i = 0; i < 8; ++i) {
    const AxisBox& a = order[i];
    const QLabel* head = findChild<QLabel*>(QString::fromLatin1(a.column));
    // Line breaks and runs of spaces in a caption are reduced to single spaces so that the name
    // fits into a sentence.
    const std::string rowName = ResS(a.row->text().simplified());
    const std::string columnName = head != nullptr ? ResS(head->text().simplified()) : std::string(a.column);
    const Variant read = CheckedNumber(ResS(a.box->text()), rowName + " " + columnName + " value");
    // A text the system's sign cannot read was named by the reader; a zero in its place would
    // wipe the stored axis, so the window stays open on it.
    if (read.IsEmpty() || (read.Type() == VbVarType::Double && read.GetDouble() == kCheckedNumberCancelled)) {
      a.box->setFocus();
      return false;
    }
    char buffer[32];
    // Gives the shortest text that reads back as the same double, at most 24 characters, so the
    // buffer suffices. No terminating zero is written, which is why the text is taken up to the
    // returned pointer. With a decimal comma, a typed 0,5 becomes 0.5.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, read.ToDouble());
    numbers[i].assign(buffer, written.ptr);
    // The answer may make another number of the text than the range check read.
    const FieldCheck check = CheckOptionResText(a.field, numbers[i], rowName + ", " + columnName);
    if (!check.ok) {
      MsgBox(check.message, vbOKOnly + vbExclamation);
      a.box->setFocus();
      return false;
    }
  }
  return true;
}

// accept() and reject() both end here, as do Escape and the window's close button, which makes it
// the one place to undo the disabling done by Form_Load. The main window is brought forward after
// the dialog has closed.
void OptionRes::done(int result) {
  QDialog::done(result);
  if (Grunden* main = LoadedGrunden()) {
    main->setEnabled(true);
    ShowInFront(main);
  }
}

// The menu command and the chart both open the window through Show(), so whichever comes second
// finds the window already open. Until this has run, neither leads here.
void InstallOptionResOpeners() {
  RegisterMenuCommand("MNUScreenOptions", [] { OptionRes::Show(); });
  chartInteractionLinks().ShowOptionRes = [] { OptionRes::Show(); };
}

}  // namespace qn7::gui

#include "moc_option_res.cpp"
