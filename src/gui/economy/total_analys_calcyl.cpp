/*
 * Shows the first steps of an analysis as editable rows with totals and one of nine diagrams, and
 * recalculates them on demand. Build gives the controls, hidden ones included, the names by which
 * the calculation object calc_ reads and writes them through form_. Fill then copies the figures
 * from the analysis once; later runs work from the boxes and from the floor area and saving shares
 * that Fill stored. Calculate_Click checks the boxes, starts calc_ and draws, while RowFigures is
 * the callback that derives each row's hidden numbers. At most one window is tracked, in
 * loadedCalcyl.
 */
#include "gui/economy/total_analys_calcyl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "economy/economy_ranges.h"
#include "economy/measures/analysis_results.h"
#include "economy/measures/measure_apply.h"
#include "economy/measures/result_rows.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_canvas.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/reported_handler.h"
#include "gui/platform/window_registry.h"
#include "model/economy/total_analys_class.h"
#include "model/input/bv_input.h"
#include "model/input/field_ranges.h"
#include "platform/canvas.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "settings/number_input.h"

namespace qn7::gui {

namespace {

using namespace analysis;

// A QPointer turns null by itself when the window is destroyed, so after the user closes the
// window Loaded() gives null and not a dangling pointer.
QPointer<TotalAnalysCalcyl> loadedCalcyl;

QString CalcylQ(const std::string& text) { return QString::fromStdString(text); }

// The rows' hidden numbers: what the calculation reads of a step beside the boxes a user sees.
constexpr const char* kCalcylRowNumbers[] = {
    "MyKost",       "My_Kost",       "MyTBesp",       "MyTBespKvot",   "MyVBesp",   "MyEBesp",
    "My_VBesp",     "My_EBesp",      "MyOBesp",       "MyProc",        "MyProcAccA", "MyProcAccN",
    "MyProcS",      "MyVBespkWhM2",  "MyEBespkWhM2",  "My_VBespkWhM2", "My_EBespkWhM2", "MyDelAct",
    "MyNuKost",     "TA.MyName"};

// The panel's options that the window offers no box for.
constexpr std::pair<const char*, const char*> kCalcylFixedOptions[] = {
    {"OptionVALUE.TotalMode", "4"},  // the second rate column: the rate of the steps so far
    {"OptionVALUE.UseLiftimeColor", "0"},
    {"OptionVALUE.LineColor", "12582912"},  // dark blue
    {"OptionVALUE.Fontsize", "8"},
    {"OptionVALUE.IntRent", "0"},
    {"OptionVALUE.UseKalkylRenta", "0"},
    {"OptionVALUE.OkorrPlym", "0"},
    {"OptionVALUE.Advanced", "0"},
    {"OptionVALUE.ShowListInGraph", "0"},
    {"OptionVALUE.XPos", "0"},
    {"OptionVALUE.YPos", "0"},
    {"OptionVALUE.XposAtCurve", "0"},
    {"OptionVALUE.YposAtCurve", "0"},
};

// Row geometry in twips: the headings, then ten rows; the row after the tenth is where the
// calculation puts the totals of ten steps.
constexpr double kCalcylHeadingHeight = 720, kCalcylRowHeight = 288;
// Top of row i, counted from 0, inside the row panel: row 0 lies at 720, row 3 at 720 + 3 · 288 =
// 1584. With i = kRows it gives the line of the totals.
double CalcylRowTop(int i) { return kCalcylHeadingHeight + kCalcylRowHeight * i; }

// A column's left edge and width in twips within the row panel, and its heading in both languages.
// Controls are made 60 twips narrower than the column, and the next column starts 60 after it
// ends: the cost column covers 3840 to 5040, its boxes end at 4980 and the life column begins at
// 5100. Widening a column means moving those to its right.
struct CalcylColumn {
  double left, width;
  const char* sv;
  const char* en;
};
constexpr CalcylColumn kNameColumn{480, 3300, "Åtgärd", "Measure"};
constexpr CalcylColumn kCostColumn{3840, 1200, "Investering [kkr]", "Investment [kkr]"};
constexpr CalcylColumn kLifeColumn{5100, 1000, "Livslängd [år]", "Life [years]"};
constexpr CalcylColumn kHeatColumn{6160, 1300, "Värme sparad [kWh/år]", "Heat saved [kWh/year]"};
constexpr CalcylColumn kElColumn{7520, 1300, "El sparad [kWh/år]", "Electricity saved [kWh/year]"};
constexpr CalcylColumn kSavingColumn{8880, 1300, "Besparing [kkr/år]", "Saving [kkr/year]"};
constexpr CalcylColumn kPresentColumn{10240, 1500, "Nuvärde av investeringen [kr]", "Present value of the investment [kr]"};
constexpr CalcylColumn kRateColumn{11800, 1100, "Internränta [%]", "Rate of return [%]"};
constexpr CalcylColumn kAccColumn{12960, 1300, "Internränta hittills [%]", "Rate of return so far [%]"};

// A text box one row high less 18 twips, which leaves a small gap to the row below. Callers give
// the index for controls that repeat, and −1 for a single one.
QLineEdit* CalcylBox(QWidget* parent, const char* name, int index, double left, double top, double width) {
  auto* box = NamedControl(new QLineEdit(parent), name, index);
  PlaceTwips(box, left, top, width, kCalcylRowHeight - 18);
  return box;
}

QLabel* CalcylLabel(QWidget* parent, const char* name, int index, const QString& text, double left, double top,
                    double width, double height = kCalcylRowHeight - 18) {
  QLabel* label = MakeLabel(parent, name, "");
  // MakeLabel gives the plain name; a repeated label is named again with its index, so that form_
  // can reach it as a name and index pair.
  if (index >= 0) NameControl(label, name, index);
  label->setText(text);
  PlaceTwips(label, left, top, width, height);
  return label;
}

// A hidden text box: a number the calculation reads or writes by name.
QLineEdit* CalcylHidden(QWidget* parent, const char* name, int index, const char* text = "0") {
  // Being hidden doesn't stop a line edit from holding text, so these boxes serve as named storage
  // shared by this window and calc_.
  auto* box = NamedControl(new QLineEdit(parent), name, index);
  box->setReadOnly(true);
  box->setText(QString::fromUtf8(text));
  box->setVisible(false);
  return box;
}

QCheckBox* CalcylCheck(QWidget* parent, const char* name, const QString& text, double left, double top, double width,
                       int index = -1) {
  auto* box = NamedControl(new QCheckBox(text, parent), name, index);
  PlaceTwips(box, left, top, width, 270);
  return box;
}

QFrame* CalcylColourBox(QWidget* parent, const char* name, int index, Long colour, double left, double top) {
  auto* box = NamedControl(new QFrame(parent), name, index);
  box->setProperty("Kind", QStringLiteral("PictureBox"));
  box->setFrameShape(QFrame::Box);
  PlaceTwips(box, left, top, 300, 240);
  QPalette p = box->palette();
  // Red is the lowest byte of the colour: 0x0080FF gives red 255, green 128, blue 0, an orange.
  // The frame paints the palette's Window colour only because its background is filled
  // automatically.
  p.setColor(QPalette::Window, QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
  box->setPalette(p);
  box->setAutoFillBackground(true);
  return box;
}

// The diagram factor of a unit choice: kr, kkr, Mkr.
Single CalcylUnitFactor(int choice) { return choice == 2 ? 1e-6f : choice == 1 ? 1e-3f : 1.0f; }

// Converts without a range check of its own. Calculate_Click checks the boxes the user can edit
// before it starts calc_.
double CalcylNumber(const QLineEdit* box) { return TextToDouble(box->text().toStdString()); }

}  // namespace

TotalAnalysCalcyl::TotalAnalysCalcyl(TotalAnalysClass& analysis, QWidget* parent) : QDialog(parent) {
  setObjectName(QString::fromUtf8(kTotalAnalysCalcylName));
  setWindowTitle(TextByLanguage("Investeringskalkyl", "Investment calculation"));
  setAttribute(Qt::WA_DeleteOnClose);
  RegisterWindow(this);
  Build();
  // form_ comes after Build and before Fill, which writes through it. It is still null while Build
  // runs, and the handler for the picture's resizing tests for that.
  form_ = std::make_unique<QtFormAccess>(this);
  calc_.Language = IsEnglishLanguage() ? "English" : "Svenska";
  // calc_ gets a plain pointer to form_, which this window owns, and RowFigures as the function it
  // can call to have the rows' figures brought up to date.
  calc_.SetWindow(form_.get(), {[this] { RowFigures(); }});
  calc_.SetRasteriser([](const CanvasPage& page) { return ToImageData(RenderPage(page)); });
  // The diagrams draw into the picture box's own canvas, which the box shows; the box owns it.
  calc_.SetDrawSurface(std::shared_ptr<Canvas>(std::shared_ptr<Canvas>(), &Picture->canvas()));
  calc_.SetShowTexts(true);
  Fill(analysis);
  // Without steps there is no package to show: the rate lines, which need none.
  if (count_ == 0) DiagramChoice->setCurrentIndex(6);
  // Setting the diagram choice in code doesn't emit activated, so this call makes the first
  // calculation and drawing, after Fill has given the boxes their values.
  Calculate_Click();
}

// calc_ holds pointers to form_ and to the picture's canvas without owning either. Both are let go
// here, while they still exist: form_ goes with the members and the picture later, with the child
// widgets.
TotalAnalysCalcyl::~TotalAnalysCalcyl() {
  calc_.SetWindow(nullptr);
  calc_.SetDrawSurface(nullptr);
}

// Lays the window out in twips from top to bottom: settings, rows with totals, the note on
// left-out steps, then the options beside the diagram. The control names are the link to calc_, so
// renaming one here cuts off the code that looks it up by that name.
void TotalAnalysCalcyl::Build() {
  const auto L = [](const char* sv, const char* en) { return TextByLanguage(sv, en); };
  // The settings of the calculation.
  CalcylLabel(this, "TitleLabel", -1, L("Rubrik", "Heading"), 120, 150, 1000);
  TitleText = CalcylBox(this, "TitleText", -1, 1180, 150, 4200);
  CalcylLabel(this, "CalcYearsLabel", -1, L("Kalkylperiod [år]", "Calculation period [years]"), 5600, 150, 2300);
  CalcYears = CalcylBox(this, "CalcYears", -1, 7960, 150, 700);
  CalcylLabel(this, "KalkylRentaLabel", -1, L("Kalkylränta [%]", "Calculation interest [%]"), 8900, 150, 2300);
  KalkylRenta = CalcylBox(this, "OptionVALUE.KalkylRenta", -1, 11260, 150, 700);
  DemandCheck = CalcylCheck(this, "DemandCheck", L("Krav på internränta [%]", "Required rate of return [%]"), 120,
                            520, 3000);
  DemandRentValue = CalcylBox(this, "DemandRentValue", -1, 3180, 520, 700);
  NamesCheck = CalcylCheck(this, "NamesCheck", L("Namn i diagrammet", "Names in the diagram"), 4100, 520, 2700);
  NamesCheck->setChecked(true);
  CalcylLabel(this, "MeanLifeLabel", -1, L("Medellivslängd [år]", "Mean life [years]"), 7000, 520, 2300);
  MeanLifeTime = CalcylBox(this, "MeanLifeTime", -1, 9360, 520, 800);
  MeanLifeTime->setReadOnly(true);
  Calculate = MakeButton(this, "Calculate", "");
  Calculate->setText(L("Beräkna", "Calculate"));
  PlaceTwips(Calculate, 12960, 150, 2060, 360);

  // The rows.
  auto* rows = NamedControl(new QWidget(this), "RowPanel");
  // High enough for the headings, the rows, one more row for the totals and a margin of 60: with
  // ten rows 3600 + 288 + 60 = 3948.
  PlaceTwips(rows, 120, 960, 14900, CalcylRowTop(kRows) + kCalcylRowHeight + 60);
  QLabel* nr = CalcylLabel(rows, "RowHeading", 0, QStringLiteral("Nr"), 60, 0, 400, kCalcylHeadingHeight);
  nr->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  int heading = 1;
  // The order of this list sets the index of each heading, from 1 upward; index 0 is the number
  // column, which has no boxes and so no CalcylColumn.
  for (const CalcylColumn* c : {&kNameColumn, &kCostColumn, &kLifeColumn, &kHeatColumn, &kElColumn, &kSavingColumn,
                                &kPresentColumn, &kRateColumn, &kAccColumn}) {
    QLabel* h = CalcylLabel(rows, "RowHeading", heading++, L(c->sv, c->en), c->left, 0, c->width - 60,
                            kCalcylHeadingHeight);
    h->setWordWrap(true);
    h->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  }
  for (int i = 0; i < kRows; ++i) {
    const double y = CalcylRowTop(i);
    CalcylLabel(rows, "names", i, QString::number(i + 1), 60, y, 400);
    MyName[i] = CalcylBox(rows, "MyName", i, kNameColumn.left, y, kNameColumn.width - 60);
    MyKostp[i] = CalcylBox(rows, "MyKostp", i, kCostColumn.left, y, kCostColumn.width - 60);
    MyBruk[i] = CalcylBox(rows, "MyBruk", i, kLifeColumn.left, y, kLifeColumn.width - 60);
    MyVBespkWh[i] = CalcylLabel(rows, "MyVBespkWh", i, "", kHeatColumn.left, y, kHeatColumn.width - 60);
    MyEBespkWh[i] = CalcylLabel(rows, "MyEBespkWh", i, "", kElColumn.left, y, kElColumn.width - 60);
    MyBesp[i] = CalcylBox(rows, "MyBesp", i, kSavingColumn.left, y, kSavingColumn.width - 60);
    // The visible present value, rounded to whole kronor. The hidden MyNuKost of the same row
    // keeps the value before that rounding; RowFigures writes both.
    NuKost[i] = CalcylLabel(rows, "TA.MyNuKost", i, "0", kPresentColumn.left, y, kPresentColumn.width - 60);
    LV[i] = CalcylLabel(rows, "LV", i, "", kRateColumn.left, y, kRateColumn.width - 60);
    LVX[i] = CalcylLabel(rows, "LVX", i, "", kAccColumn.left, y, kAccColumn.width - 60);
    LV[i]->setAutoFillBackground(true);
    // The panel's yearly saving in kkr; the box beside it is what the user reads and changes.
    CalcylLabel(rows, "besp", i, "", 0, y, 100)->setVisible(false);
    // One hidden box for each name in every row, used or not, so a lookup by name and row index
    // finds a control even when fewer steps are shown.
    for (const char* name : kCalcylRowNumbers) CalcylHidden(rows, name, i);
  }
  // The totals, under the columns they sum; the calculation sets their height.
  const std::pair<int, const CalcylColumn*> shownTotals[] = {
      {1, &kCostColumn}, {3, &kHeatColumn}, {5, &kElColumn}, {7, &kSavingColumn}, {9, &kAccColumn}};
  // Ten total labels exist by index, but only the five listed above get a column and become
  // visible. Index 3 stands under the heat column, for instance, while index 2 stays hidden.
  for (int k = 0; k < 10; ++k) {
    QLabel* total = CalcylLabel(rows, "Totals", k, "", 0, CalcylRowTop(kRows), 100);
    total->setVisible(false);
    for (const auto& [index, column] : shownTotals) {
      if (index != k) continue;
      PlaceTwips(total, column->left, CalcylRowTop(kRows), column->width - 60, kCalcylRowHeight - 18);
      total->setVisible(true);
      QFont bold = total->font();
      bold.setBold(true);
      total->setFont(bold);
    }
  }
  // The totals sum kWh of the building (not kWh per m²).
  auto* perBuilding = NamedControl(new QRadioButton(rows), "VPrim", 0);
  perBuilding->setChecked(true);
  perBuilding->setVisible(false);
  NamedControl(new QRadioButton(rows), "VPrim", 1)->setVisible(false);
  CalcylHidden(this, "Nro", -1);
  CalcylHidden(this, "ResetError", -1)->setEnabled(false);
  // These options hold the fixed values of the table, since the user gets no control to change
  // them; to offer one, replace its hidden box by a visible control of the same name.
  for (const auto& [name, value] : kCalcylFixedOptions) CalcylHidden(this, name, -1, value);
  // The savings per m² that the energy bars read are kWh (the first unit of the lists).
  for (int k = 0; k < 2; ++k) {
    CalcylHidden(this, "SOVBespData", k, k == 0 ? "0" : "1");
    CalcylHidden(this, "SOEBespData", k, k == 0 ? "0" : "1");
  }
  for (const char* list : {"ebespSortIn", "vbespSortIn"}) {
    auto* unit = NamedControl(new QComboBox(this), list, 1);
    unit->addItems({QStringLiteral("kWh"), QStringLiteral("MWh")});
    unit->setCurrentIndex(0);
    unit->setVisible(false);
  }
  // The diagrams' own words.
  const std::pair<const char*, QString> words[] = {
      {"Investering", L("Investering", "Investment")}, {"Money", L("kr", "kr")},
      {"Besparing", L("Besparing", "Saving")},         {"Year", L("År", "Year")},
      {"LifeTime1", L("Livslängd ", "Life ")},         {"DiffLifeTime", L("Olika livslängder", "Different lives")},
      {"Krav", L("Krav", "Required")}};
  for (const auto& [name, text] : words) CalcylLabel(this, name, -1, text, 0, 0, 100)->setVisible(false);
  CalcylHidden(this, "HeatUse", -1);
  CalcylHidden(this, "ElUse", -1);

  // The row panel starts at 960, so with ten rows the note lies at 960 + 3948 = 4908. Everything
  // below is placed from this value and moves along when the number of rows or their height
  // changes.
  const double noteTop = 960 + CalcylRowTop(kRows) + kCalcylRowHeight + 60;
  LeftOutNote = CalcylLabel(this, "LeftOutNote", -1, "", 120, noteTop, 9000);
  LeftOutNote->setVisible(false);

  // The options of the diagrams.
  const double optionsTop = noteTop + 340;
  auto* options = NamedControl(new QGroupBox(L("Diagrammen", "The diagrams"), this), "OptionVALUE");
  PlaceTwips(options, 120, optionsTop, 5300, 6400);
  double y = 300;
  // Hands out the present line and moves on by 330 twips: the first call gives 300, the second
  // 630. Call it once for each line and keep the result when a label and a box share the line.
  // Hidden controls that call it take up a line too.
  const auto next = [&y] { return std::exchange(y, y + 330); };
  Autoscale = CalcylCheck(options, "OptionVALUE.Autoscale", L("Skala efter åtgärderna", "Scale by the measures"), 120,
                          next(), 5000);
  Autoscale->setChecked(true);
  const std::pair<const char*, QString> scales[] = {
      {"OptionVALUE.MsX0", L("Investering, största", "Investment, largest")},
      {"OptionVALUE.MsP0", L("Investering, steg", "Investment, step")},
      {"OptionVALUE.MsX1", L("Besparing, största", "Saving, largest")},
      {"OptionVALUE.MsP1", L("Besparing, steg", "Saving, step")}};
  for (int k = 0; k < 4; ++k) {
    const double at = next();
    CalcylLabel(options, "ScaleLabel", k, scales[k].second, 120, at, 3300);
    Scales[k] = CalcylBox(options, scales[k].first, -1, 3480, at, 1600);
  }
  const std::pair<const char*, QString> units[] = {
      {"OptionVALUE.CFC", L("Enhet, investering", "Unit, investment")},
      {"OptionVALUE.CFB", L("Enhet, besparing", "Unit, saving")}};
  for (int k = 0; k < 2; ++k) {
    const double at = next();
    CalcylLabel(options, "UnitLabel", k, units[k].second, 120, at, 3300);
    auto* unit = NamedControl(new QComboBox(options), units[k].first);
    unit->addItems({QStringLiteral("kr"), QStringLiteral("kkr"), QStringLiteral("Mkr")});
    // A starting choice only; Fill sets both units by the size of the sums.
    unit->setCurrentIndex(1);
    PlaceTwips(unit, 3480, at, 1200, 285);
    (k == 0 ? CostUnit : SavingUnit) = unit;
  }
  const std::pair<const char*, QString> switches[] = {
      {"OptionVALUE.ShowPercentage", L("Internränta vid åtgärden", "Rate of return at the measure")},
      {"OptionVALUE.ShowNameInGraph", L("Namn vid kurvan", "Name at the curve")},
      {"OptionVALUE.ShowPercentInGraph", L("Ränta vid kurvan", "Rate at the curve")},
      {"OptionVALUE.ShowNrInGraph", L("Nummer vid kurvan", "Number at the curve")}};
  for (const auto& [name, text] : switches) {
    QCheckBox* s = CalcylCheck(options, name, text, 120, next(), 5000);
    // Only the names at the curve start switched on. The string_view makes this a comparison of
    // the characters, not of the two pointers.
    s->setChecked(std::string_view(name) == "OptionVALUE.ShowNameInGraph");
  }
  CalcylLabel(options, "Antal_brukstider", -1, "", 120, next(), 5000)->setVisible(false);
  const Long groups[] = {0x00A000, 0x0080FF, 0x808000};
  for (int j = 0; j < 3; ++j) {
    const double at = next();
    CalcylColourBox(options, "DRKF", j, groups[j], 120, at)->setVisible(false);
    QCheckBox* curve = CalcylCheck(options, "DRK", "", 480, at, 4600, j);
    // Each curve counts as switched on from the start, even though its box is hidden.
    curve->setChecked(true);
    curve->setVisible(false);
  }
  double at = next();
  CalcylLabel(options, "Value_0Label", -1, L("Räntelinjernas år", "Years of the rate lines"), 120, at, 3300);
  Value_0 = CalcylBox(options, "Value_0", -1, 3480, at, 700);
  at = next();
  CalcylLabel(options, "Pt_1Label", 0, L("Årlig återbäring per krona", "Yearly return per krona"), 120, at, 3300);
  Pt_1[0] = CalcylBox(options, "Pt_1", 0, 3480, at, 700);
  Pt_1[0]->setText(QStringLiteral("0.12"));
  at = next();
  CalcylLabel(options, "Pt_1Label", 1, L("Räntekurvans livslängd [år]", "Life of the rate curve [years]"), 120, at,
              3300);
  Pt_1[1] = CalcylBox(options, "Pt_1", 1, 3480, at, 700);
  Pt_1[1]->setText(QStringLiteral("15"));
  CalcylColourBox(options, "Colur", 1, 0x0000FF, 4260, at);
  Ct_1 = CalcylLabel(options, "Ct_1", 0, "", 120, next(), 5000);

  // The diagram and its commands.
  DiagramChoice = NamedControl(new QComboBox(this), "DiagramChoice");
  // The order must match the table kDraw in DrawChosenDiagram, which is indexed by the position in
  // this list. Positions 6 and 7, the rate lines and rate curves, are also tested by number, so an
  // entry put in before them means changing those numbers as well.
  DiagramChoice->addItems({L("Investering mot besparing", "Investment against saving"),
                           L("Nuvärde mot besparing", "Present value against saving"),
                           L("Kalkylränta", "Calculation interest"),
                           L("Ackumulerad vinst, annuitet", "Accumulated profit, annuity"),
                           L("Ackumulerad vinst, nuvärde", "Accumulated profit, present value"),
                           L("Vinstkurvor", "Profit curves"), L("Räntelinjer", "Rate lines"),
                           L("Räntekurvor", "Rate curves"), L("Energi före och efter", "Energy before and after")});
  PlaceTwips(DiagramChoice, 5600, optionsTop, 4400, 330);
  CopyButton = MakeButton(this, "CopyButton", "");
  CopyButton->setText(L("Kopiera", "Copy"));
  PlaceTwips(CopyButton, 11240, optionsTop - 20, 1700, 360);
  CloseButton = MakeButton(this, "CloseButton", "");
  CloseButton->setText(L("Stäng", "Close"));
  PlaceTwips(CloseButton, 13140, optionsTop - 20, 1700, 360);
  Picture = NamedControl(new CanvasWidget(this), "DrawArea");
  PlaceTwips(Picture, 5600, optionsTop + 420, 9240, 5980);
  setFixedSize(LayoutPixels(15100, this), LayoutPixels(optionsTop + 6520, this));

  connect(Calculate, &QPushButton::clicked, this, [this] { RunReported([this] { Calculate_Click(); }); });
  // activated comes only from a choice by the user. It runs the whole calculation, not just the
  // drawing, so numbers typed since the last run are checked and used in the new diagram.
  connect(DiagramChoice, &QComboBox::activated, this, [this] { RunReported([this] { Calculate_Click(); }); });
  connect(CopyButton, &QPushButton::clicked, this, [this] { RunReported([this] { Copy_Click(); }); });
  // Closing also deletes the window, because the constructor sets WA_DeleteOnClose.
  connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
  connect(Picture, &CanvasWidget::resized, this, [this] {
    // Resizing needs only a new drawing, not a new calculation. During Build there is no form_ yet
    // and nothing to draw from, so the signal is passed over.
    if (form_) RunReported([this] { DrawChosenDiagram(); });
  });
}

// Copies the analysis into the boxes. It must follow Build and the creation of form_, and come
// before the first Calculate_Click, which relies on count_, the shares and the floor area set
// here.
void TotalAnalysCalcyl::Fill(TotalAnalysClass& a) {
  std::vector<Integer> steps;
  // Steps count from 1, and each names the slot of its measure. Steps with a slot out of range or
  // without a measure are dropped, so rows and steps can differ: if step 2 is empty, step 3 lands
  // in the second row. From here on the analysis must be asked with the number kept in steps,
  // never with the row index.
  for (Integer o = 1; o <= a.AntalImplementeringar; ++o) {
    const Integer slot = a.ValdÅtgärd(o);
    if (slot > 0 && slot < TotalAnalysClass::kSlots && a.HasÅtgärd(slot)) steps.push_back(o);
  }
  // With 13 usable steps and ten rows, count_ becomes 10 and leftOut_ 3; the note at the end of
  // this method reports the 3.
  count_ = std::min<int>(static_cast<int>(steps.size()), kRows);
  leftOut_ = static_cast<int>(steps.size()) - count_;
  floorArea_ = Bv().Bv_Totalyta;
  // A negative demand is taken as 0, which also leaves the demand box unchecked below.
  const Single demand = std::max(0.0f, a.LägstaLönsamhet);
  DemandRentValue->setText(CalcylQ(CStr(demand)));
  // The analysis's own demand on the package's rate shows as the diagrams' demand line.
  DemandCheck->setChecked(demand > 0.0f);
  // The calculation interest comes from the project's input, not from the analysis as the demand
  // does.
  KalkylRenta->setText(CalcylQ(CStr(Bv().KalkylInst.Kalkylränta)));
  TitleText->setText(TextByLanguage("Investeringskalkyl", "Investment calculation"));
  // Starting at 1 keeps the calculation period at one year or more even when there are no steps.
  Single longest = 1.0f;
  // Goes through all rows, not just the used ones, so that the spare rows are hidden; these are
  // then left without values.
  for (int i = 0; i < kRows; ++i) {
    const bool used = i < count_;
    for (QWidget* w : std::initializer_list<QWidget*>{MyName[i], MyKostp[i], MyBruk[i], MyVBespkWh[i], MyEBespkWh[i],
                                                      MyBesp[i], NuKost[i], LV[i], LVX[i]})
      w->setVisible(used);
    form_->SetVisible({"names", i}, used);
    if (!used) continue;
    const Integer o = steps[static_cast<std::size_t>(i)];
    const std::string name = NamnCmx(a, a.Åtgärd(a.ValdÅtgärd(o)));
    MyName[i]->setText(CalcylQ(name));
    form_->SetText({"TA.MyName", i}, name);
    // The analysis works in kronor and the box shows thousands: 250 000 kr becomes 250. RowFigures
    // multiplies by 1000 again when it reads the box.
    MyKostp[i]->setText(CalcylQ(CStr(CSng(kostnad(a, o) / 1000.0f))));
    // Lives under one year are raised to 1, both in the box and in the search for the longest
    // life.
    const Single life = std::max(1.0f, Brukstid(a, o));
    longest = std::max(longest, life);
    MyBruk[i]->setText(CalcylQ(CStr(life)));
    // Written as whole kWh. RowFigures reads these labels back, so the savings per m² are based on
    // the rounded numbers.
    MyVBespkWh[i]->setText(CalcylQ(Format(EnergiBesparing(a, 2, o), "0")));
    MyEBespkWh[i]->setText(CalcylQ(Format(EnergiBesparing(a, 1, o), "0")));
    // The step's yearly saving as the analysis priced it: heat, electricity and cooling by their
    // tariffs, less the measure's own running cost.
    const double saving = Besparing(a, 0, o);
    MyBesp[i]->setText(CalcylQ(CStr(CSng(saving / 1000.0))));
    // The parts of the saving that come from heat and electricity are kept as fractions, so that a
    // saving the user changes later can be split the same way. Of 10 000 kr with 7 000 from heat
    // and 2 000 from electricity, the shares are 0.7 and 0.2. A share can pass 1 when a running
    // cost lowers the sum, and a saving of 0 gives shares of 0 instead of a division by zero.
    heatShare_[i] = saving != 0.0 ? Besparing(a, 2, o) / saving : 0.0;
    elShare_[i] = saving != 0.0 ? Besparing(a, 1, o) / saving : 0.0;
  }
  // The units of the axes: the largest in which the package's sum is a whole one or more, so that
  // the axis numbers are not all 0.
  double invested = 0.0, saved = 0.0;
  for (int i = 0; i < count_; ++i) {
    invested += kostnad(a, steps[static_cast<std::size_t>(i)]);
    saved += Besparing(a, 0, steps[static_cast<std::size_t>(i)]);
  }
  // Gives the index in the unit lists: 2 500 000 kr gives 2 (Mkr), 45 000 gives 1 (kkr) and 800
  // gives 0 (kr). The absolute value lets a negative sum choose its unit by size too.
  const auto unit = [](double kr) { return std::fabs(kr) >= 1e6 ? 2 : std::fabs(kr) >= 1e3 ? 1 : 0; };
  CostUnit->setCurrentIndex(unit(invested));
  SavingUnit->setCurrentIndex(unit(saved));
  // The period starts as the longest life among the shown steps, and the rate lines get the same
  // number of years. The user can change the two separately.
  CalcYears->setText(CalcylQ(CStr(longest)));
  Value_0->setText(CalcylQ(CStr(longest)));
  form_->SetText("Nro", CStr(static_cast<Long>(count_)));
  // The use per m² before the measures, for the bars.
  if (floorArea_ > 0.0) {
    // Without a floor area this is skipped, and both hidden boxes keep the 0 they were made with.
    form_->SetText("HeatUse", CStr(CSng(EnergiResult(a, 2, 0) / floorArea_)));
    form_->SetText("ElUse", CStr(CSng(EnergiResult(a, 1, 0) / floorArea_)));
  }
  if (leftOut_ > 0) {
    LeftOutNote->setText(CalcylQ(std::string(ByLanguage("Kalkylen tar de tio första stegen; utanför: ",
                                                        "The calculation takes the first ten steps; left out: ")) +
                                 std::to_string(leftOut_)));
    LeftOutNote->setVisible(true);
  }
}

// Gathers the boxes with their ranges first and checks them together before calc_ is started. If
// the check fails it returns false, and the earlier figures and diagram remain. The constructor,
// the button and the choice of diagram all come through here.
bool TotalAnalysCalcyl::Calculate_Click() {
  std::vector<RangedBox> boxes;
  const auto economy = [&boxes](QLineEdit* box, EconomyField field, const std::string& name) {
    // The field and the name are copied into the check, because it is run by BoxesInRange after
    // this helper has returned.
    boxes.emplace_back(box, [field, name](std::string_view text) { return CheckEconomyText(field, text, name); });
  };
  const auto heading = [](const CalcylColumn& c) { return std::string(ByLanguage(c.sv, c.en)); };
  for (int i = 0; i < count_; ++i) {
    // Tells equal boxes apart in a message: the cost box of the third row is called \"Investment
    // [kkr], row 3\".
    const std::string row = ", " + std::string(ByLanguage("rad ", "row ")) + std::to_string(i + 1);
    economy(MyKostp[i], EconomyField::Investment, heading(kCostColumn) + row);
    boxes.emplace_back(MyBruk[i], RangedField::MeasureLifeClass, heading(kLifeColumn) + row);
    boxes.emplace_back(MyBesp[i], RangedField::MeasureRunningCost, heading(kSavingColumn) + row);
  }
  const auto shown = [this](const ControlId& id) { return form_->Caption(id); };
  boxes.emplace_back(CalcYears, RangedField::MeasureLifeClass, shown("CalcYearsLabel"));
  economy(KalkylRenta, EconomyField::InterestRate, shown("KalkylRentaLabel"));
  economy(DemandRentValue, EconomyField::InterestRate, shown("DemandCheck"));
  // The limits and steps of the axes are checked only when the user sets the scale; with automatic
  // scaling their content doesn't stop the calculation.
  if (!Autoscale->isChecked()) {
    for (int k = 0; k < 4; ++k) boxes.emplace_back(Scales[k], RangedField::ChartScale, shown({"ScaleLabel", k}));
  }
  boxes.emplace_back(Value_0, RangedField::MeasureLifeClass, shown("Value_0Label"));
  boxes.emplace_back(Pt_1[0], RangedField::MeasureRatio, shown({"Pt_1Label", 0}));
  boxes.emplace_back(Pt_1[1], RangedField::MeasureLifeClass, shown({"Pt_1Label", 1}));
  if (!BoxesInRange(this, boxes)) return false;
  // The factors follow the chosen units and must be set before the drawing: with kkr chosen, 250
  // 000 kr times 0.001 is drawn as 250.
  calc_.CFC = CalcylUnitFactor(CostUnit->currentIndex());
  calc_.CFB = CalcylUnitFactor(SavingUnit->currentIndex());
  // Without steps there are no rows to calculate, but the drawing below still runs for the
  // diagrams that need none.
  if (count_ > 0) calc_.Autos_Click();
  DrawChosenDiagram();
  return true;
}

// Derives the hidden numbers of each used row from the boxes, the two energy labels and the stored
// shares. It reads the boxes afresh on each call, so a changed cost, life or saving takes effect
// at the next calculation; the energy figures stay as Fill wrote them.
void TotalAnalysCalcyl::RowFigures() {
  FormAccess& W = *form_;
  const Single period = CSng(CalcylNumber(CalcYears)), rent = CSng(CalcylNumber(KalkylRenta));
  const auto set = [&W](const char* name, int i, double v) { W.SetText({name, i}, CStr(CSng(v))); };
  double longest = 0.0;
  // The longest life is found before the main loop because each row is set against it. A step that
  // saves 10 000 kr a year for 10 years, where the longest life is 20, gets 10 000 · 10 / 20 = 5
  // 000 in MyTBespKvot.
  for (int i = 0; i < count_; ++i) longest = std::max(longest, CalcylNumber(MyBruk[i]));
  // Without a floor area the divisor is 1, so the figures per m² then equal those of the whole
  // building.
  const double area = floorArea_ > 0.0 ? floorArea_ : 1.0;
  for (int i = 0; i < count_; ++i) {
    const double cost = CalcylNumber(MyKostp[i]) * 1000.0, life = CalcylNumber(MyBruk[i]);
    const double yearly = CalcylNumber(MyBesp[i]) * 1000.0;
    const double heat = TextToDouble(MyVBespkWh[i]->text().toStdString());
    const double el = TextToDouble(MyEBespkWh[i]->text().toStdString());
    set("MyKost", i, cost / 1000.0);
    set("My_Kost", i, cost);
    set("MyTBesp", i, yearly);
    // The saving quoted over the longest life: what the step saves over its own life, spread over
    // the period of the calculation-interest diagram.
    set("MyTBespKvot", i, longest > 0.0 ? yearly * life / longest : yearly);
    // Splits the present saving by the stored shares. If the user raises it to 20 000 kr with
    // shares of 0.7 and 0.2, heat gets 14 000 and electricity 4 000, and the remaining 2 000 goes
    // to MyOBesp below.
    const double heatMoney = yearly * heatShare_[i], elMoney = yearly * elShare_[i];
    // Both spellings of the name get the same amount, so they must be changed together.
    for (const char* name : {"MyVBesp", "My_VBesp"}) set(name, i, heatMoney);
    for (const char* name : {"MyEBesp", "My_EBesp"}) set(name, i, elMoney);
    set("MyOBesp", i, yearly - heatMoney - elMoney);
    set("MyVBespkWhM2", i, heat / area);
    set("MyEBespkWhM2", i, el / area);
    // The bars read the savings per m² in thousandths of their unit.
    set("My_VBespkWhM2", i, 1000.0 * heat / area);
    set("My_EBespkWhM2", i, 1000.0 * el / area);
    // The step's own rate as the analysis rates it: its saving over its life against its
    // investment, nothing left over; a free step by its own saving.
    set("MyProc", i, MeasureRate(CSng(cost), CSng(yearly), CSng(life)));
    // Unlike MyProc above, the present value depends on the calculation period and interest at the
    // top of the window, so it changes with them even when the row itself is untouched.
    const Single present = TotalAnalysCalcylClass::NuValueInvest(period, CSng(cost), CSng(life), rent, 1, 0.0f);
    set("MyNuKost", i, present);
    NuKost[i]->setText(CalcylQ(Format(present, "0")));
  }
  // A loop of its own, run after every used row has its new figures, so that calc_ isn't asked for
  // an accumulated rate while some rows still hold numbers from the previous run.
  for (int i = 0; i < count_; ++i) set("MyProcAccN", i, calc_.KalcylRäntaAccN(static_cast<Integer>(i)));
}

void TotalAnalysCalcyl::DrawChosenDiagram() {
  using Draw = void (TotalAnalysCalcylClass::*)(FormAccess&);
  // One drawing method for each entry of DiagramChoice, in the same order. A new diagram needs its
  // place in both lists and a matching kDiagrams.
  static constexpr Draw kDraw[kDiagrams] = {
      &TotalAnalysCalcylClass::DrawInvestDiagram,      &TotalAnalysCalcylClass::DrawNuValueDiagram,
      &TotalAnalysCalcylClass::DrawBespKvotDiagram,    &TotalAnalysCalcylClass::DrawProfitAccADiagram,
      &TotalAnalysCalcylClass::DrawProfitAccNDiagram,  &TotalAnalysCalcylClass::DrawProfitCurveDiagram,
      &TotalAnalysCalcylClass::DrawAnnuityLineDiagram, &TotalAnalysCalcylClass::DrawRateCurveDiagram,
      &TotalAnalysCalcylClass::DrawBeforeAfterBars};
  // A combo box without a choice reports −1, which becomes 0 here, so the index stays inside the
  // table. If a diagram of the steps is chosen while there are none, nothing new is drawn.
  const int k = std::clamp(DiagramChoice->currentIndex(), 0, kDiagrams - 1);
  calc_.SetColourByLifeTime(static_cast<Integer>(TextToDouble(form_->Text("OptionVALUE.UseLiftimeColor"))));
  Picture->canvas();  // the canvas at the box's size before the drawing
  // The rate lines and curves need no steps; the other diagrams are of the steps.
  if (count_ >= 1 || k == 6 || k == 7) (calc_.*kDraw[k])(*form_);
  // The drawing goes to the canvas, not straight to the screen; this asks the picture box to paint
  // itself again and show it.
  Picture->update();
}

void TotalAnalysCalcyl::Copy_Click() { calc_.CopyDiagram(); }

TotalAnalysCalcyl* TotalAnalysCalcyl::Loaded() { return loadedCalcyl.data(); }

// Replaces an open window instead of reusing it, so the boxes are filled from the analysis as it
// is now and numbers typed in the old window are lost. The new window is modeless and deletes
// itself on closing; callers should not keep the returned pointer beyond that.
TotalAnalysCalcyl* TotalAnalysCalcyl::ShowFor(TotalAnalysClass& analysis, QWidget* parent) {
  Unload();
  auto* window = new TotalAnalysCalcyl(analysis, parent);
  loadedCalcyl = window;
  window->setModal(false);
  ShowInFront(window);
  return window;
}

void TotalAnalysCalcyl::Unload() {
  if (TotalAnalysCalcyl* w = Loaded()) {
    // Cleared by hand because the deletion is put off: until then the QPointer would still lead to
    // the old window, and Loaded() would return a window that is already on its way out.
    loadedCalcyl = nullptr;
    // Gone from the open windows and the screen at once, deleted when the event loop comes back:
    // it may be unloaded from a handler of its own.
    WindowRegistry::Instance().Unregister(w);
    w->hide();
    w->deleteLater();
  }
}

}  // namespace qn7::gui

#include "moc_total_analys_calcyl.cpp"
