#include "gui/economy/multi_calcyl.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <string>
#include <vector>

#include "app/menu_commands.h"
#include "economy/economi_class.h"
#include "economy/economy_ranges.h"
#include "gui/app/grunden.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/economy/economy_texts.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_chart_control.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/reported_handler.h"
#include "gui/platform/window_registry.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "printing/comparison_print.h"
#include "results/output/result_output_links.h"
#include "runtime/convert.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

namespace {
// The page frame and the printer's preparation belong to the program's printing.
bool PrintingInstalled() { return resultOutputLinks().PreparePrinter && resultOutputLinks().PrintBlankett; }
}  // namespace


namespace multi_calcyl_layout {

constexpr std::int32_t kComparePending = 192 + 256 * 255 + 65536 * 192;  // light green, 0x00BBGGRR
constexpr double kCompareRowHigh = 285, kCompareRowStep = 300, kCompareTop = 120;
constexpr double kCompareColumnLeft = 2100, kCompareColumnStep = 1785, kCompareColumnWidth = 1725, kCompareUnitLeft = 11025;
constexpr double kCompareCaptionLeft = 60, kCompareCaptionWidth = 2040;
constexpr double kCompareOptionsWidth = 10740, kCompareOptionsHeight = 8235;

double CompareRowTop(int row) { return kCompareTop + (row - 1) * kCompareRowStep; }
double CompareColumnLeft(int i) { return kCompareColumnLeft + kCompareColumnStep * i; }

struct CompareDefault {
  Integer number;
  const char* swedish;
  const char* english;
};
// The window's own texts, for a language file that lacks them.
constexpr CompareDefault kCompareDefaults[] = {
    {5591, "Egenskaper", "Properties"},
    {5592, "Inställningar till ekonomifunktionen", "Settings of the economy function"},
    {5593, "Lika Kalkylränta", "Equal interest rate"},
    {5594, "Lika Kalkylperiod", "Equal calculation period"},
    {5595, "Lika Real Förändring", "Equal real change"},
    {5596, "Lika energipris", "Equal energy price"},
    {5597, "Diagramredovisning", "Chart"},
    {5598, "Visa diagram med totala nuvärden [kr]", "Show chart of total present values [kr]"},
    {5599, "Visa diagram med nuvärde driftskostnader [kr]", "Show chart of present values of running costs [kr]"},
    {5600, "Visa diagram med summa driftskostnader [kr/år]", "Show chart of summed running costs [kr/year]"},
    {5601, "Visa ej diagram", "Show no chart"},
    {5602, "Hämta data från QN7", "Fetch data from QN7"},
    {5603, "Hämta energidata från nettoanvändningen (användningen i byggnad och klimathållningssystem)",
     "Fetch energy from the net use (the use in the building and its climate systems)"},
    {5604, "Hämta värden från värmeproduktion", "Fetch values from the heat production"},
    {5605, "Val av analys", "Kind of analysis"},
    {5606, "Driftkostnad för in inmatad byggnad", "Running cost of the entered building"},
    {5607, "Jämförelse mellan flera alternativ", "Comparison of several alternatives"},
    {5608, "Jämförelser", "Alternatives"},
    {5609, "Inställningar till ekonomifunktionen", "Settings of the economy function"},
    {5610, "Tryck på enter för att acceptera", "Press Enter to accept"},
};

// The row of each input box, its caption's name and range.
struct CompareBoxRow {
  ComparisonBox box;
  int row;
  EconomyField field;
};
constexpr CompareBoxRow kCompareBoxRows[] = {
    {ComparisonBox::energivh, 3, EconomyField::Energy},
    {ComparisonBox::EnergyCostH, 4, EconomyField::ComparisonPrice},
    {ComparisonBox::PriceChangeH, 5, EconomyField::PriceChange},
    {ComparisonBox::kostnadh, 6, EconomyField::Money},
    {ComparisonBox::energivE, 7, EconomyField::Energy},
    {ComparisonBox::EnergyCostE, 8, EconomyField::ComparisonPrice},
    {ComparisonBox::PriceChangeE, 9, EconomyField::PriceChange},
    {ComparisonBox::kostnadE, 10, EconomyField::Money},
    {ComparisonBox::energivC, 11, EconomyField::Energy},
    {ComparisonBox::EnergyCostC, 12, EconomyField::ComparisonPrice},
    {ComparisonBox::PriceChangeC, 13, EconomyField::PriceChange},
    {ComparisonBox::kostnadC, 14, EconomyField::Money},
    {ComparisonBox::PriceChangeF, 15, EconomyField::PriceChange},
    {ComparisonBox::kostnadt, 16, EconomyField::Money},
    {ComparisonBox::InterestRate, 18, EconomyField::InterestRate},
    {ComparisonBox::Period, 19, EconomyField::Period},
    {ComparisonBox::InvestCost, 21, EconomyField::Investment},
};

// Row captions: name, index, design caption, text number, row.
struct CompareCaption {
  const char* name;
  int index;
  const char* caption;
  int number;
  int row;
};
constexpr CompareCaption kCompareCaptions[] = {
    {"Värmel", 0, "Värme", 722, 3},
    {"EnergyCostHL", -1, "Energipris", 717, 4},
    {"EnergiprisökningHL", -1, "Real Förändring", 786, 5},
    {"kostnadl", 0, "Kostnad", 716, 6},
    {"Värmel", 1, "El", 715, 7},
    {"EnergyCostEL", -1, "Energipris", 717, 8},
    {"EnergiprisökningEL", -1, "Real Förändring", 786, 9},
    {"kostnadl", 1, "Kostnad", 716, 10},
    {"Värmel", 2, "Kyla", 713, 11},
    {"EnergyCostCL", -1, "Energipris", 717, 12},
    {"EnergiprisökningCL", -1, "Real Förändring", 786, 13},
    {"kostnadl", 2, "Kostnad", 716, 14},
    {"EnergiprisökningFL", -1, "Real Förändring", 786, 15},
    {"Värmel", 3, "Underhåll", 712, 16},
    {"sdf", 0, "Summa driftskostnad", 709, 17},
    {"KalkylräntaL", -1, "Kalkylränta", 720, 18},
    {"Kalkylperiodl", -1, "Kalkylperiod", 719, 19},
    {"nuvärdel", 0, "Nuvärde driftskostnad", 710, 20},
    {"Label", 4, "Investering", 721, 21},
    {"Label", 7, "Nuvärde totalt", 707, 22},
    {"Label5", -1, "Skillnad i ....", 731, 24},
    {"sdf", 2, "Driftskostnad", 734, 25},
    {"nuvärdel", 2, "Nuvärde driftskost.", 733, 26},
    {"Label", 1, "Investering", 721, 27},
    {"Label", 2, "Nuvärde totalt", 707, 28},
    {"Label6", -1, "Återbetalningstid", 8720, 29},
};
// Unit captions: name, index, design caption, text number, row.
constexpr CompareCaption kCompareUnits[] = {
    {"sortl", 0, "MWh", 0, 3},          {"costsortl", 0, "kr/kWh", 0, 4}, {"Label3", 0, "%", 0, 5},
    {"kostnadssortl", 0, "kr/år", 0, 6}, {"sortl", 1, "MWh", 0, 7},         {"costsortl", 1, "kr/kWh", 0, 8},
    {"Label3", 1, "%", 0, 9},           {"kostnadssortl", 1, "kr/år", 0, 10}, {"sortl", 2, "MWh", 0, 11},
    {"costsortl", 2, "kr/kWh", 0, 12},  {"Label3", 2, "%", 0, 13},        {"kostnadssortl", 2, "kr/år", 0, 14},
    {"Label3", 3, "%", 0, 15},          {"kostnadssortl", 3, "kr/år", 0, 16}, {"kostnadssortl", 4, "kr/år", 0, 17},
    {"Kalkylräntasl", -1, "%", 0, 18},  {"Kalkylperiodsl", -1, "år", 718, 19}, {"nuvl", -1, "kr", 0, 20},
    {"investl", -1, "kr", 0, 21},       {"nuvtotl", -1, "kr", 0, 22},     {"refkl", 10, "kr/år", 0, 25},
    {"refkl", 9, "kr", 0, 26},          {"refkl", 8, "kr", 0, 27},        {"refkl", 7, "kr", 0, 28},
    {"årl", -1, "år", 735, 29},
};

// The help buttons beside the rows: index and row.
constexpr std::pair<int, int> kCompareRowHelp[] = {{3, 23}, {4, 3}, {5, 5}, {6, 4}, {7, 6}};

}  // namespace multi_calcyl_layout

using namespace multi_calcyl_layout;
using namespace economy_texts;

MultiCalcyl::MultiCalcyl(QWidget* parent) : QDialog(parent) {
  setObjectName(kMultiCalcylName);
  setWindowTitle(QStringLiteral("Jämför beräkningar"));
  SetTextNumber(this, 701);
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  form_ = std::make_unique<QtFormAccess>(this);
  Picture = NamedControl(new QWidget(this), "Picture");
  Build();
  Connect();
  RegisterWindow(this);
  // Form_Load.
  for (const CompareDefault& d : kCompareDefaults) SetDefaultText(d.number, d.swedish, d.english);
  if (Grunden* main = LoadedGrunden()) main->CostTo = 2;
  mschart->SetLegendLocationType(1);  // the legend above the chart
  Calk = MultiCalkyl();
  Translate();
  NrOfSim->clear();
  for (int k = 1; k <= 5; ++k) NrOfSim->addItem(QString::number(k));
  NrOfSim->setCurrentIndex(Calk.NrCol - 1);
  Calk.SetEqual(ProgramMultiCalkyl());
  Refresh();
  Calk.Calc(0);
  Refresh();
  GraphView = Calk.ShowGraph;
  comparisonWindowLinks().CentralPricesChanged = [this] { RunReported([this] { CentralPricesChanged(); }); };
  Descripttimer->start();
}

MultiCalcyl::~MultiCalcyl() {
  if (Grunden* main = LoadedGrunden()) main->CostTo = 0;
  comparisonWindowLinks().CentralPricesChanged = nullptr;
}

MultiCalcyl* MultiCalcyl::Loaded() { return OpenWindow<MultiCalcyl>(kMultiCalcylName); }

MultiCalcyl* MultiCalcyl::Open() {
  if (MultiCalcyl* open = Loaded()) {
    ShowInFront(open);
    return open;
  }
  auto* window = new MultiCalcyl(LoadedGrunden());
  window->setWindowFlag(Qt::Window);
  ShowInFront(window);
  return window;
}

void MultiCalcyl::Build() {
  const auto label = [this](const char* name, int index, const char* caption, int number, double x, double y,
                            double w) {
    QLabel* l = NamedControl(new QLabel(QString::fromUtf8(caption), Picture), name, index, number);
    PlaceTwips(l, x, y, w, kCompareRowHigh);
    return l;
  };
  for (const CompareCaption& c : kCompareCaptions) {
    // The maintenance row's help button stands at the left edge, before its caption.
    const double indent = c.row == 16 ? 300 : 0;
    label(c.name, c.index, c.caption, c.number, kCompareCaptionLeft + indent, CompareRowTop(c.row),
          kCompareCaptionWidth - indent);
  }
  for (const CompareCaption& c : kCompareUnits) {
    // A cost a year is written in the language in use; the other units are the same in both.
    const char* unit = std::string_view(c.caption) == "kr/år" ? ByLanguage("kr/år", "kr/year") : c.caption;
    label(c.name, c.index, unit, c.number, kCompareUnitLeft, CompareRowTop(c.row), 900);
  }
  // The carriers' bars and the frames that SetForm widens with the columns.
  const auto shape = [this](const char* name, double y, double h) {
    auto* f = NamedControl(new QFrame(Picture), name);
    f->setProperty("Kind", QStringLiteral("Shape"));
    f->setFrameShape(QFrame::Box);
    PlaceTwips(f, 60, y, 11000, h);
    f->lower();
    return f;
  };
  shape("Shape1", CompareRowTop(3) - 30, 4 * kCompareRowStep);
  shape("Shape2", CompareRowTop(7) - 30, 4 * kCompareRowStep);
  shape("Shape3", CompareRowTop(11) - 30, 4 * kCompareRowStep);
  shape("Shape13", CompareRowTop(15) - 30, 2 * kCompareRowStep);
  shape("Shape4", CompareRowTop(24) - 30, 6 * kCompareRowStep);
  shape("Shape5", CompareRowTop(23) - 30, kCompareRowStep)->setFrameShape(QFrame::HLine);
  for (int i = 0; i < kColumns; ++i) {
    const double x = CompareColumnLeft(i);
    SetData[i] = MakeButton(Picture, "SetData", "Ange data", i, 7546);
    PlaceTwips(SetData[i], x, CompareRowTop(1), kCompareColumnWidth, kCompareRowHigh);
    Descript[i] = NamedControl(new QLineEdit(QStringLiteral("Simulering"), Picture), "Descript", i);
    PlaceTwips(Descript[i], x, CompareRowTop(2), kCompareColumnWidth, kCompareRowHigh);
    for (const CompareBoxRow& r : kCompareBoxRows) {
      const char* name = ComparisonBoxes()[static_cast<int>(r.box)].name;
      QLineEdit* e = NamedControl(new QLineEdit(Picture), name, i);
      e->setAlignment(Qt::AlignRight);
      PlaceTwips(e, x, CompareRowTop(r.row), kCompareColumnWidth, kCompareRowHigh);
      boxes_[static_cast<int>(r.box)][i] = e;
    }
    BackH[i] = MakeButton(Picture, "BackH", "back", i, 7110);
    PlaceTwips(BackH[i], x, CompareRowTop(3), kCompareColumnWidth, kCompareRowHigh);
    BackE[i] = MakeButton(Picture, "BackE", "back", i, 7110);
    PlaceTwips(BackE[i], x, CompareRowTop(7), kCompareColumnWidth, kCompareRowHigh);
    BackC[i] = MakeButton(Picture, "BackC", "back", i, 7110);
    PlaceTwips(BackC[i], x, CompareRowTop(11), kCompareColumnWidth, kCompareRowHigh);
    const auto result = [&](QLabel** row, const char* name, int top) {
      row[i] = NamedControl(new QLabel(QStringLiteral("0"), Picture), name, i);
      row[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      // The unit column starts where the last column ends: a figure keeps two spaces from it.
      row[i]->setIndent(2 * row[i]->fontMetrics().horizontalAdvance(QLatin1Char(' ')));
      PlaceTwips(row[i], x, CompareRowTop(top), kCompareColumnWidth, kCompareRowHigh);
    };
    result(summakostnad, "summakostnad", 17);
    result(nuvärde, "nuvärde", 20);
    result(NuvärdeTotalt, "NuvärdeTotalt", 22);
    SetReference[i] = MakeButton(Picture, "SetReference", "", i);
    PlaceTwips(SetReference[i], x, CompareRowTop(23), kCompareColumnWidth, kCompareRowHigh);
    result(Destcsk, "Destcsk", 24);
    result(RefkostnadDrift, "RefkostnadDrift", 25);
    result(RefkostnadNuDrift, "RefkostnadNuDrift", 26);
    result(RefkostnadInvest, "RefkostnadInvest", 27);
    result(Refkostnad, "Refkostnad", 28);
    result(PayOff, "PayOff", 29);
  }
  // Where the comparison rows are hidden with one alternative.
  auto* hide = NamedControl(new QFrame(Picture), "HideCompare");
  hide->setProperty("Kind", QStringLiteral("PictureBox"));
  hide->setAutoFillBackground(true);
  PlaceTwips(hide, 0, CompareRowTop(23) - 40, 12300, 7 * kCompareRowStep);
  hide->hide();
  for (const char* name : {"LoadSaveDir", "LoadSaveFileName"}) NamedControl(new QLineEdit(Picture), name)->hide();
  mschart = NamedControl(new QtChartControl(Picture), "mschart");
  PlaceTwips(mschart, 11000, 0, 4000, 9000);
  auto* copy = NamedControl(new QFrame(Picture), "CopyChartFrame");
  copy->setProperty("Kind", QStringLiteral("PictureBox"));
  PlaceTwips(copy, 0, 0, 4000, 400);
  copy->hide();
  const double buttons = CompareRowTop(31);
  ok = MakeButton(Picture, "ok", "&OK", -1, 286);
  PlaceTwips(ok, 2100, buttons, 1200, 400);
  Cancel = MakeButton(Picture, "Cancel", "&Avbryt", -1, 287);
  PlaceTwips(Cancel, 3420, buttons, 1200, 400);
  DoIt = MakeButton(Picture, "DoIt", "Verkställ", -1, 9493);
  PlaceTwips(DoIt, 4740, buttons, 1200, 400);
  Minihelp = MakeRaisedPanel(Picture, "Minihelp");
  PlaceTwips(Minihelp, 6360, buttons, 3600, 400);
  QLabel* hint = MakeLabel(Minihelp, "minihelptext", "Tryck på enter för att acceptera", 5610);
  PlaceTwips(hint, 60, 60, 3480, 285);
  Minihelp->hide();
  Descripttimer = new QTimer(this);
  Descripttimer->setObjectName(QStringLiteral("Descripttimer"));
  Descripttimer->setInterval(1000);
  Descripttimer->setSingleShot(true);

  menus = new QMenuBar(this);
  auto* top = new QVBoxLayout(this);
  top->setContentsMargins(0, 0, 0, 0);
  top->setMenuBar(menus);
  top->addWidget(Picture);
  MNUFile = menus->addMenu(QStringLiteral("30"));  // "Arkiv"
  NameControl(MNUFile, "MNUFile");
  MNUFilePrint = MNUFile->addAction(QStringLiteral("29"));  // "Skriv ut"
  NameControl(MNUFilePrint, "MNUFilePrint");
  MNUFile->addSeparator();
  MNUOk = MNUFile->addAction(QStringLiteral("286"));  // "&Ok"
  NameControl(MNUOk, "MNUOk");
  MNUCancel = MNUFile->addAction(QStringLiteral("287"));  // "Avbryt"
  NameControl(MNUCancel, "MNUCancel");
  MnuEgenskaper = menus->addAction(QStringLiteral("5591"));  // "Egenskaper"
  NameControl(MnuEgenskaper, "MnuEgenskaper");
  // The printout waits for the printer's preparation.
  MNUFilePrint->setEnabled(PrintingInstalled());
  MNUFilePrint->setToolTip(PrintingInstalled() ? QString() : Q(Text(9780)));
  BuildOptions();
  BuildHelp();
  PlaceTwips(this, 0, 0, 12300, 10680);
}

void MultiCalcyl::BuildOptions() {
  EconomiOptons = MakeRaisedPanel(Picture, "EconomiOptons");
  EconomiOptons->setAutoFillBackground(true);
  PlaceTwips(EconomiOptons, 0, 0, kCompareOptionsWidth, kCompareOptionsHeight);
  QLabel* head = MakeLabel(EconomiOptons, "EconomiOptonsHead", "Inställningar till ekonomifunktionen", 5592);
  PlaceTwips(head, 240, 360, 6000, 285);
  const auto frame = [this](const char* name, const char* caption, int number, double y, double h) {
    auto* g = NamedControl(new QGroupBox(QString::fromUtf8(caption), EconomiOptons), name, -1, number);
    PlaceTwips(g, 240, y, 9600, h);
    return g;
  };
  const auto option = [](QWidget* parent, const char* name, int index, const char* caption, int number, double y) {
    auto* o = NamedControl(new QRadioButton(QString::fromUtf8(caption), parent), name, index, number);
    PlaceTwips(o, 240, y, 8400, 285);
    return o;
  };
  QGroupBox* analysis = frame("AnalyseFrame", "Val av analys", 5605, 720, 1260);
  AnalyseType[0] = option(analysis, "AnalyseType", 0, "Driftkostnad för in inmatad byggnad", 5606, 300);
  AnalyseType[1] = option(analysis, "AnalyseType", 1, "Jämförelse mellan flera alternativ", 5607, 660);
  AnalyseType[1]->setFixedWidth(AnalyseType[1]->width() / 2);
  NrOfSim = NamedControl(new QComboBox(analysis), "NrOfSim");
  PlaceTwips(NrOfSim, 5400, 630, 900, 315);
  NrOfSimDescr = MakeLabel(analysis, "NrOfSimDescr", "Jämförelser", 5608);
  PlaceTwips(NrOfSimDescr, 6420, 660, 2400, 285);
  QGroupBox* fetch = frame("FetchDataFrame", "Hämta data från QN7", 5602, 2100, 1080);
  FetchShoice[0] = option(fetch, "FetchShoice", 0,
                          "Hämta energidata från nettoanvändningen (användningen i byggnad och klimathållningssystem)",
                          5603, 300);
  FetchShoice[1] = option(fetch, "FetchShoice", 1, "Hämta värden från värmeproduktion", 5604, 660);
  QGroupBox* chart = frame("DiagraphOptionFrame", "Diagramredovisning", 5597, 3300, 1620);
  DiagraphOption[0] = option(chart, "DiagraphOption", 0, "Visa ej diagram", 5601, 300);
  DiagraphOption[1] = option(chart, "DiagraphOption", 1, "Visa diagram med totala nuvärden [kr]", 5598, 600);
  DiagraphOption[2] = option(chart, "DiagraphOption", 2, "Visa diagram med nuvärde driftskostnader [kr]", 5599, 900);
  DiagraphOption[3] = option(chart, "DiagraphOption", 3, "Visa diagram med summa driftskostnader [kr/år]", 5600, 1200);
  const auto check = [this](const char* name, const char* caption, int number, double x, double y) {
    auto* c = NamedControl(new QCheckBox(QString::fromUtf8(caption), EconomiOptons), name, -1, number);
    PlaceTwips(c, x, y, 4500, 285);
    return c;
  };
  EqualRent = check("EqualRent", "Lika Kalkylränta", 5593, 360, 5100);
  EqualPeriod = check("EqualPeriod", "Lika Kalkylperiod", 5594, 5040, 5100);
  EqualRealPriceAlternation = check("EqualRealPriceAlternation", "Lika Real Förändring", 5595, 360, 5460);
  EqualEnergyprice = check("EqualEnergyprice", "Lika energipris", 5596, 5040, 5460);
  OptionOk = MakeButton(EconomiOptons, "OptionOk", "Ok", -1, 286);
  PlaceTwips(OptionOk, 6960, 6000, 1200, 400);
  OptionCancel = MakeButton(EconomiOptons, "OptionCancel", "Avbryt", -1, 287);
  PlaceTwips(OptionCancel, 8280, 6000, 1200, 400);
  EconomiOptons->hide();
}

void MultiCalcyl::BuildHelp() {
  const auto help = [this](int index, QWidget* parent, double x, double y) {
    Help[index] = MakeButton(parent, "Help", "?", index);
    PlaceTwips(Help[index], x, y, 240, 240);
  };
  help(0, Picture, kCompareUnitLeft + 100, CompareRowTop(1));
  help(1, Picture, 6060, CompareRowTop(31) + 80);
  for (const auto& [index, row] : kCompareRowHelp) help(index, Picture, 60, CompareRowTop(row));
  help(8, Picture, 60, CompareRowTop(16));
  for (int index = 9; index <= 16; ++index) {
    // The options panel's rows: the comparison choice, the two fetch choices, the four chart
    // choices from the total present values on, and the heading.
    static constexpr double kTops[] = {1380, 2400, 2760, 3900, 4200, 4500, 3600, 360};
    help(index, EconomiOptons, 9960, kTops[index - 9]);
  }
  HelpView = MakeRaisedPanel(Picture, "HelpView");
  HelpView->setStyleSheet(QStringLiteral("QFrame#HelpView { background: white; }"));
  PlaceTwips(HelpView, 0, 0, 4200, 2100);
  HelpViewText = NamedControl(new QTextEdit(HelpView), "HelpViewText");
  PlaceTwips(HelpViewText, 60, 60, 4080, 1500);
  HelpViewCancel = MakeButton(HelpView, "HelpViewCancel", "Avbryt", -1, 287);
  PlaceTwips(HelpViewCancel, 2880, 1620, 1200, 400);
  HelpView->hide();
}

void MultiCalcyl::Connect() {
  for (const CompareBoxRow& r : kCompareBoxRows) {
    for (int i = 0; i < kColumns; ++i) {
      QLineEdit* e = Box(r.box, i);
      connect(e, &QLineEdit::textEdited, this, [this, e] { MarkPending(e); });
      connect(e, &QLineEdit::returnPressed, this, [this, b = r.box, i] { RunReported([&] { Enter(b, i); }); });
    }
  }
  for (int i = 0; i < kColumns; ++i) {
    connect(Descript[i], &QLineEdit::textEdited, Descripttimer, qOverload<>(&QTimer::start));
    connect(SetReference[i], &QPushButton::clicked, this, [this, i] { RunReported([&] { SetReference_Click(i); }); });
    connect(SetData[i], &QPushButton::clicked, this, [this, i] { RunReported([&] { SetData_Click(i); }); });
    connect(BackH[i], &QPushButton::clicked, this, [this, i] { RunReported([&] { Back_Click(0, i); }); });
    connect(BackE[i], &QPushButton::clicked, this, [this, i] { RunReported([&] { Back_Click(1, i); }); });
    connect(BackC[i], &QPushButton::clicked, this, [this, i] { RunReported([&] { Back_Click(2, i); }); });
  }
  connect(Descripttimer, &QTimer::timeout, this, [this] { RunReported([this] { Descripttimer_Timer(); }); });
  connect(DoIt, &QPushButton::clicked, this, [this] { RunReported([this] { doit_Click(); }); });
  connect(ok, &QPushButton::clicked, this, [this] { RunReported([this] { ok_Click(); }); });
  connect(MNUOk, &QAction::triggered, this, [this] { RunReported([this] { ok_Click(); }); });
  connect(MNUFilePrint, &QAction::triggered, this, [this] { RunReported([this] { MNUFilePrint_Click(); }); });
  connect(Cancel, &QPushButton::clicked, this, &QWidget::close);
  connect(MNUCancel, &QAction::triggered, this, &QWidget::close);
  connect(MnuEgenskaper, &QAction::triggered, this, [this] { RunReported([this] { MnuEgenskaper_Click(); }); });
  connect(OptionOk, &QPushButton::clicked, this, [this] { RunReported([this] { OptionOk_Click(); }); });
  connect(OptionCancel, &QPushButton::clicked, this, [this] { RunReported([this] { OptionCancel_Click(); }); });
  for (int k = 0; k <= 1; ++k)
    connect(AnalyseType[k], &QRadioButton::clicked, this, [this, k] { AnalyseType_Click(k); });
  for (int k = 0; k <= 16; ++k)
    if (Help[k] != nullptr) connect(Help[k], &QPushButton::clicked, this, [this, k] { Help_Click(k); });
  connect(HelpViewCancel, &QPushButton::clicked, HelpView, &QWidget::hide);
  connect(HelpViewText, &QTextEdit::textChanged, HelpView, &QWidget::hide);
}

void MultiCalcyl::Translate() {
  TranslateForm(this, "en");
  setWindowTitle(Q(Text(701)));
  if (!PrintingInstalled()) MNUFilePrint->setToolTip(Q(Text(9780)));
  // The currency of the yearly costs, prices and present values.
  const std::string currency = Text(-5);
  for (QLabel* l : findChildren<QLabel*>(QStringLiteral("kostnadssortl"))) l->setText(Q(currency + "/" + Text(711)));
  for (QLabel* l : findChildren<QLabel*>(QStringLiteral("costsortl"))) l->setText(Q(currency + "/kWh"));
  for (const char* name : {"nuvl", "investl", "nuvtotl"})
    if (auto* l = findChild<QLabel*>(QString::fromUtf8(name))) l->setText(Q(currency));
}

void MultiCalcyl::Refresh() {
  Calk.SetForm(*form_, &fields_);
  GraphView = fields_.GraphView;
  // The investment's unit goes with the other units.
  FormLayout& layout = *form_;
  layout.SetLeft("investl", layout.Left("nuvl"));
  // The rows' help buttons stand right of the unit column, which moves with the columns.
  const double units = layout.Left("nuvl") + 900;
  for (const auto& [index, row] : kCompareRowHelp) {
    (void)row;
    layout.SetLeft(ControlId("Help", index), units);
  }
  Minihelp->hide();
}

bool MultiCalcyl::Pending(QLineEdit* box) const { return form_->BackColor(ControlId(box->objectName().toStdString(), box->property("Index").toInt())) == kComparePending; }

void MultiCalcyl::MarkPending(QLineEdit* box) {
  Minihelp->show();
  Minihelp->raise();
  form_->SetBackColor(ControlId(box->objectName().toStdString(), box->property("Index").toInt()), kComparePending);
}

bool MultiCalcyl::Checked(ComparisonBox box, int i, Single& value) {
  EconomyField field = EconomyField::Money;
  int row = 0;
  for (const CompareBoxRow& r : kCompareBoxRows)
    if (r.box == box) field = r.field, row = r.row;
  std::string caption;
  for (const CompareCaption& c : kCompareCaptions)
    if (c.row == row) caption = form_->Caption(ControlId(c.name, c.index));
  const std::string name = caption + " " + std::string(1, static_cast<char>('A' + i));
  double read = 0;
  std::vector<RangedBox> check;
  check.emplace_back(Box(box, i), [field, name, &read](std::string_view text) {
    FieldCheck c = CheckEconomyText(field, text, name);
    if (c.ok) read = c.value;
    return c;
  });
  if (!BoxesInRange(this, check)) return false;
  value = static_cast<Single>(read);
  return true;
}

void MultiCalcyl::Enter(ComparisonBox box, int i) {
  Single value = 0;
  // A refused entry stays pending: nothing is stored.
  if (!Checked(box, i, value)) return;
  form_->SetBackColor(ControlId(ComparisonBoxes()[static_cast<int>(box)].name, i), 0x00FFFFFF);
  StoreEnteredValue(Calk, box, i, value, BackEnergy);
  Calk.Calc(i);
  Refresh();
}

void MultiCalcyl::Back_Click(int carrier, int i) {
  RestoreEnergy(Calk, carrier, i, BackEnergy);
  Calk.Calc(i);
  Refresh();
}

void MultiCalcyl::doit_Click() {
  // Every box is checked before anything is stored.
  std::vector<std::pair<ComparisonBox, int>> order;
  static constexpr ComparisonBox kApplyOrder[] = {
      ComparisonBox::energivh,          ComparisonBox::EnergyCostH, ComparisonBox::PriceChangeH,
      ComparisonBox::kostnadh,          ComparisonBox::energivC,    ComparisonBox::EnergyCostC,
      ComparisonBox::PriceChangeC, ComparisonBox::kostnadC,    ComparisonBox::energivE,
      ComparisonBox::EnergyCostE,       ComparisonBox::PriceChangeE, ComparisonBox::kostnadE,
      ComparisonBox::PriceChangeF, ComparisonBox::kostnadt,    ComparisonBox::InterestRate,
      ComparisonBox::Period,      ComparisonBox::InvestCost};
  std::vector<Single> values;
  for (int i = 0; i < kColumns; ++i) {
    for (ComparisonBox b : kApplyOrder) {
      Single v = 0;
      if (!Checked(b, i, v)) return;
      values.push_back(v);
    }
  }
  std::size_t k = 0;
  for (int i = 0; i < kColumns; ++i) {
    for (ComparisonBox b : kApplyOrder) {
      const Single v = values[k++];
      QLineEdit* e = Box(b, i);
      const bool pending = Pending(e);
      const bool typedCost = b == ComparisonBox::kostnadh || b == ComparisonBox::kostnadE || b == ComparisonBox::kostnadC;
      const bool changeOrCost = typedCost || b == ComparisonBox::PriceChangeH ||
                                b == ComparisonBox::PriceChangeE || b == ComparisonBox::PriceChangeC;
      if (pending && changeOrCost) {
        form_->SetBackColor(ControlId(e->objectName().toStdString(), i), 0x00FFFFFF);
        StoreEnteredValue(Calk, b, i, v, BackEnergy);
        Calk.Calc(i);
        Refresh();
        continue;
      }
      form_->SetBackColor(ControlId(e->objectName().toStdString(), i), 0x00FFFFFF);
      // The hidden energy and price of a carrier whose yearly cost was typed, and a heat price
      // shown per unit of a fuel, hold no value of the alternative: storing them would undo the
      // typed cost or price the heat per kWh at the fuel's price.
      const bool heatHidden = Calk.energivh(i) == kCostTypedDirectly || Calk.EnergyCostHPrim(i) != 0;
      if ((b == ComparisonBox::energivh || b == ComparisonBox::EnergyCostH) && heatHidden) continue;
      if ((b == ComparisonBox::energivE || b == ComparisonBox::EnergyCostE) && Calk.energivE(i) == kCostTypedDirectly) continue;
      if ((b == ComparisonBox::energivC || b == ComparisonBox::EnergyCostC) && Calk.energivC(i) == kCostTypedDirectly) continue;
      StorePlainValue(Calk, b, i, v);
    }
  }
  Calk.Calc(0);
  Refresh();
}

void MultiCalcyl::Descripttimer_Timer() {
  for (int i = 0; i < kColumns; ++i) Calk.Descript(i) = Descript[i]->text().toStdString();
  Refresh();
  Descripttimer->stop();
}

void MultiCalcyl::SetReference_Click(int i) {
  Calk.Reference = i;
  Calk.Calc(i);
  Refresh();
}

void MultiCalcyl::SetData_Click(int i) {
  ProgramSettings& s = popt();
  ComparisonFetchSettings settings{s.CostSame, s.EnergyCostHeat};
  const ComparisonFetchOutcome outcome = FetchAlternative(Calk, i, CurrentFetchSources(), settings);
  // The fetch writes the settings at once; Cancel keeps them.
  s.CostSame = settings.CostSame;
  s.EnergyCostHeat = settings.EnergyCostHeat;
  if (outcome.heatUnitsInMWh) form_->SetCaption(ControlId("sortl", 0), "MWh");
  Box(ComparisonBox::EnergyCostH, i)->setText(Q(CStr(Calk.EnergyCostH(i))));
  Calk.Calc(i);
  Refresh();
}

void MultiCalcyl::AnalyseType_Click(int index) {
  NrOfSim->setVisible(index == 1);
  NrOfSimDescr->setVisible(index == 1);
  NrOfSim->setCurrentIndex(index == 1 ? 1 : 0);
}

void MultiCalcyl::MnuEgenskaper_Click() {
  ChangeCentralEnergyPrice = 0;
  const QSize panel(LayoutPixels(kCompareOptionsWidth), LayoutPixels(kCompareOptionsHeight));
  if (width() != panel.width()) SavedWidth = width();
  if (height() != panel.height()) SavedHeight = height();
  resize(panel);
  MNUFile->menuAction()->setVisible(false);
  EqualEnergyprice->setChecked(Calk.EqualEnergyprice == 1);
  EqualRealPriceAlternation->setChecked(Calk.EqualRealPriceAlternation == 1);
  EqualPeriod->setChecked(Calk.EqualPeriod == 1);
  EqualRent->setChecked(Calk.EqualRänta == 1);
  const bool one = Calk.NrCol == 1;
  AnalyseType[one ? 0 : 1]->setChecked(true);
  NrOfSim->setVisible(!one);
  NrOfSimDescr->setVisible(!one);
  NrOfSim->setCurrentIndex(one ? 0 : Calk.NrCol - 1);
  if (Calk.FetchOption >= 0 && Calk.FetchOption <= 1) FetchShoice[Calk.FetchOption]->setChecked(true);
  if (Calk.ShowGraph >= 0 && Calk.ShowGraph <= 3) DiagraphOption[Calk.ShowGraph]->setChecked(true);
  EconomiOptons->setGeometry(0, 0, Picture->width() + LayoutPixels(1000), Picture->height() + LayoutPixels(1000));
  EconomiOptons->show();
  EconomiOptons->raise();
}

void MultiCalcyl::OptionOk_Click() {
  Calk.EqualEnergyprice = EqualEnergyprice->isChecked() ? 1 : 0;
  Calk.EqualRealPriceAlternation = EqualRealPriceAlternation->isChecked() ? 1 : 0;
  Calk.EqualPeriod = EqualPeriod->isChecked() ? 1 : 0;
  Calk.EqualRänta = EqualRent->isChecked() ? 1 : 0;
  Calk.NrCol = AnalyseType[0]->isChecked() ? 1 : NrOfSim->currentIndex() + 1;
  for (int k = 0; k <= 3; ++k) {
    if (DiagraphOption[k]->isChecked()) {
      Calk.ShowGraph = k;
      break;
    }
  }
  if (FetchShoice[0]->isChecked()) Calk.FetchOption = 0;
  else if (FetchShoice[1]->isChecked()) Calk.FetchOption = 1;
  if (ChangeCentralEnergyPrice == 1) {
    TakeCentralEnergyPrices(Calk);
    Refresh();
    Calk.Calc(0);
  }
  GraphView = Calk.ShowGraph;
  OptionCancel_Click();
}

void MultiCalcyl::OptionCancel_Click() {
  MNUFile->menuAction()->setVisible(true);
  if (SavedWidth > 0 && SavedHeight > 0) resize(SavedWidth, SavedHeight);
  Calk.Calc(0);
  Refresh();
  EconomiOptons->hide();
}

void MultiCalcyl::Help_Click(int index) {
  ComparisonHelpUnits units;
  units.energy = form_->Caption(ControlId("sortl", 0));
  units.price = form_->Caption(ControlId("costsortl", 0));
  units.cost = form_->Caption(ControlId("kostnadssortl", 0));
  HelpViewText->setPlainText(Q(ComparisonHelpText(index, units)));
  QPushButton* button = Help[index];
  HelpView->move(button->pos());
  const QSize area = Picture->size();
  if (HelpView->y() + HelpView->height() > area.height()) HelpView->move(HelpView->x(), area.height() - HelpView->height());
  if (HelpView->x() + HelpView->width() > area.width()) HelpView->move(area.width() - HelpView->width(), HelpView->y());
  HelpView->raise();
  HelpView->show();
}

void MultiCalcyl::ok_Click() {
  // An entry typed but not entered is judged as its Enter would judge it: a refused one keeps the
  // window open with the message, where the OK would drop it without a word.
  for (int b = 0; b < kComparisonBoxCount; ++b) {
    for (int i = 0; i < kColumns; ++i) {
      const auto box = static_cast<ComparisonBox>(b);
      QLineEdit* typed = Box(box, i);
      Single value = 0;
      if (typed != nullptr && typed->isEnabled() && Pending(typed) && !Checked(box, i, value)) return;
    }
  }
  ProgramMultiCalkyl().SetEqual(Calk);
  close();
  PresentCase().SetPrecent();
  ReferenceCase().SetRef(PresentCase());
}

void MultiCalcyl::CentralPricesChanged() {
  ChangeCentralEnergyPrice = 1;
  TakeCentralEnergyPrices(Calk);
  Refresh();
  Calk.Calc(0);
  Refresh();
  ShowInFront(this);
}

ComparisonPrintInput MultiCalcyl::PrintInput() {
  ComparisonPrintInput in;
  in.columns = Calk.NrCol;
  using B = ComparisonBox;
  const auto box = [this](B b) { return boxes_[static_cast<int>(b)]; };
  using Row = std::function<QString(int)>;
  const auto text = [](QLineEdit* const* row) { return Row([row](int i) { return row[i]->text(); }); };
  const auto caption = [](QLabel* const* row) { return Row([row](int i) { return row[i]->text(); }); };
  const Row rows[kComparisonPrintRows] = {
      text(Descript),          text(box(B::energivh)),     text(box(B::EnergyCostH)), text(box(B::PriceChangeH)),
      text(box(B::kostnadh)),  text(box(B::energivE)),     text(box(B::EnergyCostE)), text(box(B::PriceChangeE)),
      text(box(B::kostnadE)),  text(box(B::energivC)),     text(box(B::EnergyCostC)), text(box(B::PriceChangeC)),
      text(box(B::kostnadC)),  text(box(B::PriceChangeF)), text(box(B::kostnadt)),    caption(summakostnad),
      text(box(B::InterestRate)), text(box(B::Period)),    caption(nuvärde),          text(box(B::InvestCost)),
      caption(NuvärdeTotalt),  caption(Destcsk),           caption(RefkostnadDrift),  caption(RefkostnadNuDrift),
      caption(RefkostnadInvest), caption(Refkostnad),      caption(PayOff)};
  for (int r = 0; r < kComparisonPrintRows; ++r)
    for (int i = 0; i < kColumns; ++i) in.cells[r][i] = rows[r](i).toStdString();
  for (int i = 0; i < kColumns; ++i) {
    in.typedDirectly[0][i] = !BackH[i]->isHidden();
    in.typedDirectly[1][i] = !BackE[i]->isHidden();
    in.typedDirectly[2][i] = !BackC[i]->isHidden();
  }
  if (Calk.ShowGraph >= 1) {
    // The chart as the page holds it, drawn from the comparison the table shows.
    QtChartControl chart;
    chart.resize(static_cast<int>(kComparisonChartWidth / 15), static_cast<int>(kComparisonChartHeight / 15));
    Calk.DrawChart(chart, form_->Caption(ControlId("Label", 4)));
    in.chartData = chart.ChartData();
    in.chart = Picture::FromImage(chart.Picture(), 15);
  }
  return in;
}

void MultiCalcyl::MNUFilePrint_Click() {
  if (!PrintingInstalled()) return;
  try {
    PrintComparison(PrintInput());
  } catch (const std::exception& e) {
    CurrentPrinter().KillDoc();
    MsgBox(e.what(), vbOKOnly, Text(739));
  }
}

void RegisterMultiCalcylMenuCommand() {
  RegisterMenuCommand("MNUMMcalc", [] { MultiCalcyl::Open(); });
}

}  // namespace qn7::gui

#include "moc_multi_calcyl.cpp"
