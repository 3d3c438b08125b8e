/*
 * Shows how the energy losses divide over walls, windows, floor, roof, air leakage, ventilation
 * and waste water, as a table with a bar chart and a pie. DrawAll turns the check boxes into
 * options, has the figures built, and fills labels, charts and legend boxes from them; the copy,
 * text and page print commands then read the widgets instead of calculating again. The simple and
 * the detailed table live in the same label arrays under separate row numbers, so those numbers
 * tie together the captions, box tables, chart labels and marking. ViewMode tells the normal view
 * (2) from the copy view (1), with 0 while switching.
 */
#include "gui/results/charts/energy_distribution_window.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <cmath>
#include <exception>
#include <optional>
#include <span>
#include <string>

#include "app/menu_commands.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/building/trans_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_chart_control.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "gui/results/charts/bitmap_save.h"
#include "dialogs/results/energy_distribution_export.h"
#include "platform/bmp_file.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "settings/adress.h"
#include "settings/number_input.h"
#include "results/output/result_output_links.h"
#include "runtime/format.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

namespace energy_distribution_window {

constexpr char kFormName[] = "EnergyDistribution";
constexpr int kNotAvailableText = 9780;
constexpr QRgb kMarkColour = qRgb(0xFF, 0xC0, 0x80);  // 0x0080C0FF

// Fetches a numbered text in the language in use; the numbers passed to NameControl and the button
// makers refer to the same kind of text.
QString T(int n) { return QString::fromStdString(popt().Language().Strings(n)); }

// A row caption without a language text in the language in use (those with one are translated).
QString DistributionCaption(const char* swedish) {
  static constexpr CaptionPair kEnglish[] = {{"Avloppsförluster", "Waste-water losses"}};
  return CaptionFromPairs(swedish, kEnglish);
}

// The detailed table top to bottom: the name label's row, the value labels' row, caption, text.
struct DetailRow {
  // Names and values have separate indexes because their numbering differs: in each compass group
  // the east and west values are swapped against the names. Text 0 means that the language table
  // has no caption for the row.
  int name, value;
  const char* caption;
  int text;
};
// The order here is the order on screen. East walls, for example, have name label 16 beside value
// label 15, and west walls name 15 beside value 16; using one index for both would exchange the
// two figures.
constexpr DetailRow kDetailRows[] = {
    {14, 14, "söder", 620}, {16, 15, "öster", 618}, {15, 16, "väster", 619}, {17, 17, "norr", 617},
    {13, 13, "Transmission väggar totalt", 7320},
    {18, 18, "söder", 620}, {20, 19, "öster", 618}, {19, 20, "väster", 619}, {21, 21, "norr", 617},
    {12, 12, "Transmission fönster totalt", 7321},
    {24, 24, "söder", 620}, {26, 25, "öster", 618}, {25, 26, "väster", 619}, {27, 27, "norr", 617},
    {23, 23, "Transmission portar totalt", 7322},
    {11, 11, "Transmission golv", 7305}, {22, 22, "takkonstruktion", 7323}, {28, 28, "takfönster", 7324},
    {10, 10, "Transmission tak totalt", 7325}, {9, 9, "Transmission totalt", 7307}, {8, 8, "Luftläckage", 7308},
    {7, 7, "Ventilation", 7309}, {30, 30, "Avloppsförluster", 0},
};
// Group headings before these rows of the detailed table.
constexpr std::pair<int, int> kGroupBefore[] = {{14, 0}, {18, 1}, {24, 2}, {22, 3}};
// The legend box beside a row (by name label row) and the chart series whose colour it shows; 0
// for the transmission total, which the bar chart has no series of (the pie's colour).
struct BoxOfRow {
  // row is an index into Benamning, box an index into Shape, and series counts from 1 as the chart
  // does.
  int row, box, series;
};
// The series numbers must match the order in ChartLabels: waste water is series 1 and walls are
// last, 7 in the simple view and 8 in the detailed one.
constexpr BoxOfRow kSimpleBoxes[] = {{0, 0, 7}, {1, 1, 6}, {2, 2, 5}, {3, 3, 4}, {4, 4, 0}, {5, 5, 3}, {6, 6, 2}, {29, 15, 1}};
constexpr BoxOfRow kDetailBoxes[] = {{13, 13, 8}, {12, 12, 7}, {23, 14, 6}, {11, 11, 5}, {10, 10, 4},
                                     {9, 9, 0},   {8, 8, 3},   {7, 7, 2},   {30, 16, 1}};
constexpr Long kTransmissionColour = 0xFF0000;
constexpr int kFontSizeText = 9920;
constexpr double kSmallestFont = 4, kLargestFont = 72;

// A series look's fill as a printed box's fill style: the box shows its colour, and a hatched
// series's box carries the hatch over it; a solid fill style would cover the colour.
Integer BoxFillStyle(const SeriesLook& look) {
  // A solid fill needs no hatch, because the box's background already shows the colour. Checks
  // have no counterpart among the box styles used here and share the cross; an unlisted pattern
  // falls back to plain colour.
  if (look.brushStyle != brush_style::Pattern) return fill_style::Transparent;
  switch (look.brushPattern) {
    case brush_pattern::Horizontal: return fill_style::HorizontalLine;
    case brush_pattern::Vertical: return fill_style::VerticalLine;
    case brush_pattern::Down: return fill_style::DownwardDiagonal;
    case brush_pattern::Up: return fill_style::UpwardDiagonal;
    case brush_pattern::Cross:
    case brush_pattern::Checks: return fill_style::Cross;
    case brush_pattern::DiagonalCross: return fill_style::DiagonalCross;
    default: return fill_style::Transparent;
  }
}

// The lowest byte is red and the third is blue, the reverse of Qt's usual order: 0xFF0000 gives
// pure blue and 0xC0C0FF gives red 255, green 192, blue 192.
QColor FromBgr(Long bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// index is the box's place in Shape. The background must be filled automatically, as DrawAll
// colours the box through its palette and the colour would otherwise not be painted.
QFrame* MakeBox(QWidget* parent, int index) {
  auto* box = NamedControl(new QFrame(parent), "Shape", index);
  box->setFrameShape(QFrame::Box);
  box->setFixedSize(14, 14);
  box->setAutoFillBackground(true);
  return box;
}

// The charts on the page: 7.5 cm wide beside the table, the bar chart 3.9 cm high above the pie in
// the simple view and along the whole detailed table; drawn at 7.5 twips a pixel for the printer.
constexpr double kPageChartWidthCm = 7.5, kPageBarsHeightCm = 3.9, kPagePieHeightCm = 7.5, kPageDetailHeightCm = 13;
constexpr double kPageTwipsPerPixel = 7.5, kTwipsPerCm = 1440 / 2.54;
Picture ChartPicture(const QtChartControl& chart, double widthCm, double heightCm) {
  // Turns centimetres into pixels by way of twips: 7.5 cm is 4252 twips, which at 7.5 twips a
  // pixel makes 567 pixels. The 3.9 cm bar chart becomes 295 pixels high.
  const auto pixels = [](double cm) { return static_cast<int>(std::lround(cm * kTwipsPerCm / kPageTwipsPerPixel)); };
  return Picture::FromImage(chart.Picture(pixels(widthCm), pixels(heightCm)), kPageTwipsPerPixel);
}

}  // namespace energy_distribution_window

// Builds the normal view, the copy view and the options panel in one layout, with the last two
// hidden. The order at the end is deliberate: translate, draw, then connect. The chart labels are
// read from translated captions, and the signals are connected late so that filling the controls
// doesn't trigger a drawing of a half built window.
EnergyDistribution::EnergyDistribution(QWidget* parent) : QDialog(parent) {
  using namespace energy_distribution_window;
  NameControl(this, kFormName, -1, 7300);
  setWindowTitle(QString::fromUtf8("Energifördelning"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);

  auto* main = new QVBoxLayout(this);
  NormalView = new QWidget(this);
  NormalView->setObjectName(QStringLiteral("NormalView"));
  auto* outer = new QHBoxLayout(NormalView);
  outer->setContentsMargins(0, 0, 0, 0);
  main->addWidget(NormalView, 1);
  auto* left = new QVBoxLayout;
  auto* options = new QHBoxLayout;
  TypeD = NamedControl(new QComboBox(this), "TypeD");
  ABS_CH = NamedControl(new QCheckBox(QString::fromUtf8("Visa energier i Wh/m²"), this), "ABS_CH");
  ABS_CH->setText(QString::fromStdString(CaptionByLanguage("Visa energier i Wh/m²", "Show energies in Wh/m²")));
  DayP = NamedControl(new QCheckBox(QStringLiteral("Visa för dag och natt"), this), "DayP", -1, 7302);
  Detail = NamedControl(new QCheckBox(QStringLiteral("Detaljerad uppdelning"), this), "Detail", -1, 7301);
  for (QWidget* w : {static_cast<QWidget*>(TypeD), static_cast<QWidget*>(ABS_CH), static_cast<QWidget*>(DayP),
                     static_cast<QWidget*>(Detail)})
    options->addWidget(w);
  options->addStretch(1);
  left->addLayout(options);

  // The simple table: a row per component with its swatch, name and day, night and total values.
  auto* simple = new QGridLayout;
  // Index 0 of a header array belongs to the simple table and 1 to the detailed one. The headings
  // sit in grid row 0, which is why both tables start their rows at 1.
  auto header = [&](std::array<QLabel*, 2>& array, int i, const char* name, const char* caption, int text, QGridLayout* grid, int col,
                    QWidget* parentWidget) {
    array[static_cast<std::size_t>(i)] = NamedControl(new QLabel(QString::fromUtf8(caption), parentWidget), name, -1, text);
    array[static_cast<std::size_t>(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(array[static_cast<std::size_t>(i)], 0, col);
  };
  header(DagHeader, 0, "DagValueL", "Dag", 481, simple, 2, this);
  header(NattHeader, 0, "NattValueL", "Natt", 480, simple, 3, this);
  header(TotHeader, 0, "TotValueL", "Totalt", 479, simple, 4, this);
  // Creates the day, night and total labels of one row and files them under valueRow, which need
  // not be the index of the name label beside them. The star is a placeholder until DrawAll writes
  // the figures.
  auto values = [&](int row, QGridLayout* grid, int gridRow, QWidget* parentWidget, int valueRow) {
    for (auto* array : {&Dagvarde, &Nattvarde, &Totvarde}) {
      const char* name = array == &Dagvarde ? "Dagvarde" : array == &Nattvarde ? "Nattvarde" : "Totvarde";
      auto* label = NamedControl(new QLabel(QStringLiteral("*"), parentWidget), name, valueRow);
      label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      label->setMinimumWidth(70);
      label->setAutoFillBackground(true);
      (*array)[static_cast<std::size_t>(valueRow)] = label;
      grid->addWidget(label, gridRow, array == &Dagvarde ? 2 : array == &Nattvarde ? 3 : 4);
    }
    (void)row;
  };
  // The simple table uses rows 0 to 6 and 29, the detailed one 7 to 28 and 30. Since no number
  // occurs in both, the two tables can share the label arrays.
  const std::pair<int, std::pair<const char*, int>> simpleRows[] = {
      {0, {"Transmission väggar", 7303}}, {1, {"Transmission fönster/portar", 7304}}, {2, {"Transmission golv", 7305}},
      {3, {"Transmission tak", 7306}},    {4, {"Transmission totalt", 7307}},         {5, {"Luftläckage", 7308}},
      {6, {"Ventilation", 7309}},         {29, {"Avloppsförluster", 0}}};
  int gridRow = 1;
  for (const auto& [r, caption] : simpleRows) {
    Benamning[static_cast<std::size_t>(r)] =
        NamedControl(new QLabel(DistributionCaption(caption.first), this), "Benamning", r, caption.second);
    Benamning[static_cast<std::size_t>(r)]->setAutoFillBackground(true);
    simple->addWidget(Benamning[static_cast<std::size_t>(r)], gridRow, 1);
    // A row without an entry in the box table gets no box. The index given to MakeBox is also the
    // place in Shape, which DrawAll and PrintInput rely on.
    for (const BoxOfRow& b : kSimpleBoxes)
      if (b.row == r) simple->addWidget(Shape[static_cast<std::size_t>(b.box)] = MakeBox(this, b.box), gridRow, 0);
    values(r, simple, gridRow, this, r);
    ++gridRow;
  }
  EnergySort[0] = NamedControl(new QLabel(QString::fromStdString(CaptionByLanguage("* = Wh/m²,år", "* = Wh/m²,year")), this), "EnergySort", 0);
  simple->addWidget(EnergySort[0], gridRow, 1, 1, 4);
  auto* simpleBox = new QWidget(this);
  // DrawAll finds the simple table by this name to hide it in the detailed view; with another name
  // here, both tables would be shown at once. Setting the layout on this widget makes it the
  // parent of the labels, so they are hidden with it.
  simpleBox->setObjectName(QStringLiteral("SimpleTable"));
  simpleBox->setLayout(simple);
  left->addWidget(simpleBox);

  // The detailed table.
  Showdetal = NamedControl(new QFrame(this), "Showdetal");
  auto* detail = new QGridLayout(Showdetal);
  detail->setVerticalSpacing(1);
  header(DagHeader, 1, "DagValueL2", "Dag", 481, detail, 2, Showdetal);
  header(NattHeader, 1, "NattValueL2", "Natt", 480, detail, 3, Showdetal);
  header(TotHeader, 1, "TotValueL2", "Totalt", 479, detail, 4, Showdetal);
  const std::pair<const char*, int> groups[4] = {
      {"Transmission väggar", 7303}, {"Transmission fönster", 7318}, {"Transmission portar", 7319}, {"Transmission tak", 7306}};
  gridRow = 1;
  // A group heading takes a grid row of its own before the row that opens the group. Row 22, for
  // instance, is preceded by heading 3 for the roof.
  for (const DetailRow& d : kDetailRows) {
    for (const auto& [before, group] : kGroupBefore)
      if (d.name == before) {
        ub1[static_cast<std::size_t>(group)] =
            NamedControl(new QLabel(QString::fromUtf8(groups[group].first), Showdetal), "ub1", group, groups[group].second);
        detail->addWidget(ub1[static_cast<std::size_t>(group)], gridRow++, 0, 1, 2);
      }
    Benamning[static_cast<std::size_t>(d.name)] =
        NamedControl(new QLabel(DistributionCaption(d.caption), Showdetal), "Benamning", d.name, d.text);
    Benamning[static_cast<std::size_t>(d.name)]->setAutoFillBackground(true);
    detail->addWidget(Benamning[static_cast<std::size_t>(d.name)], gridRow, 1);
    for (const BoxOfRow& b : kDetailBoxes)
      if (b.row == d.name) detail->addWidget(Shape[static_cast<std::size_t>(b.box)] = MakeBox(Showdetal, b.box), gridRow, 0);
    values(d.value, detail, gridRow, Showdetal, d.value);
    ++gridRow;
  }
  EnergySort[1] = NamedControl(new QLabel(QString::fromStdString(CaptionByLanguage("* = Wh/m²,år", "* = Wh/m²,year")), Showdetal), "EnergySort", 1);
  detail->addWidget(EnergySort[1], gridRow, 1, 1, 4);
  Showdetal->hide();
  // Keeps the table at its natural height, so that spare height goes to the stretch below it and
  // not between the rows.
  Showdetal->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  left->addWidget(Showdetal);
  left->addStretch(1);

  auto* buttons = new QHBoxLayout;
  Ok = MakeButton(this, "Ok", ByLanguage("Ok", "OK"));
  excel = MakeButton(this, "excel", ByLanguage("> Excel", "> Excel"));
  Printme = MakeButton(this, "Printme", "Skrivut", -1, 7284);
  copytext = MakeButton(this, "copytext", "copytext", -1, 7317);
  CopyGraph = MakeButton(this, "CopyGraph", "Kopiera", -1, 48);
  Command2 = MakeButton(this, "Command2", "Beräkna transmission");
  Command2->setText(QString::fromStdString(CaptionByLanguage("Beräkna transmission", "Calculate transmission")));
  for (QPushButton* b : {Ok, excel, Printme, copytext, CopyGraph, Command2}) buttons->addWidget(b);
  left->addLayout(buttons);
  outer->addLayout(left);

  auto* charts = new QVBoxLayout;
  Chart = NamedControl(new QtChartControl(this), "Chart");
  Chart->setMinimumSize(300, 240);
  charts->addWidget(Chart, 2);
  Chart2 = NamedControl(new QtChartControl(this), "Chart2");
  Chart2->setMinimumSize(300, 200);
  charts->addWidget(Chart2, 1);
  outer->addLayout(charts, 1);

  // The copy view.
  CopyHolder = MakeRaisedPanel(this, "CopyHolder");
  auto* copy = new QVBoxLayout(CopyHolder);
  Chart3 = NamedControl(new QtChartControl(CopyHolder), "Chart3");
  Chart3->setMinimumSize(200, 150);
  copy->addWidget(Chart3, 1);
  auto* copyButtons = new QHBoxLayout;
  CopyGraphCancel = MakeButton(CopyHolder, "CopyGraphCancel", "cancel", -1, 287);
  CopyGraphOk = MakeButton(CopyHolder, "CopyGraphOk", "kopiera", -1, 286);
  CopyGraphOption = MakeButton(CopyHolder, "CopyGraphOption", "Options");
  for (QPushButton* b : {CopyGraphCancel, CopyGraphOk, CopyGraphOption}) copyButtons->addWidget(b);
  copyButtons->addStretch(1);
  copy->addLayout(copyButtons);
  CopyHolder->hide();
  main->addWidget(CopyHolder, 1);

  // The options panel: the ventilation switch (counted at start) and how the copy view copies.
  OptionScreen = MakeRaisedPanel(this, "OptionScreen");
  auto* options2 = new QGridLayout(OptionScreen);
  Vent = NamedControl(new QCheckBox(QString::fromUtf8("Räkna med ventilation"), OptionScreen), "Vent");
  Vent->setText(QString::fromStdString(CaptionByLanguage("Räkna med ventilation", "Count the ventilation")));
  // Checked before the first DrawAll, which reads it through Options; ventilation is therefore
  // counted from the start.
  Vent->setChecked(true);
  Check1 = NamedControl(new QCheckBox(QString::fromUtf8("Räkna med avloppsförluster"), OptionScreen), "Check1");
  Check1->setText(QString::fromStdString(CaptionByLanguage("Räkna med avloppsförluster", "Count the waste-water losses")));
  Check1->setChecked(true);
  Frame1 = NamedControl(new QGroupBox(QStringLiteral("Kopiera som"), OptionScreen), "Frame1", -1, 7313);
  auto* frame = new QVBoxLayout(Frame1);
  const std::pair<const char*, int> copyAs[3] = {{"Bitmönstrad bild", 7314}, {"Objekt bild", 7315}, {"Bildfil ", 7316}};
  for (int i = 0; i < 3; ++i) {
    CopyOption[static_cast<std::size_t>(i)] =
        NamedControl(new QRadioButton(QString::fromUtf8(copyAs[i].first), Frame1), "CopyOption", i, copyAs[i].second);
    frame->addWidget(CopyOption[static_cast<std::size_t>(i)]);
  }
  CopyOption[0]->setChecked(true);
  Showlegends = NamedControl(new QCheckBox(QStringLiteral("Showlegend"), OptionScreen), "Showlegends", -1, 7312);
  Showlegends->setChecked(true);
  FontSizes = NamedControl(new QLineEdit(QStringLiteral("10"), OptionScreen), "FontSizes");
  FontSizes->setMaximumWidth(60);
  Command1 = MakeButton(OptionScreen, "Command1", "ok", -1, 286);
  options2->addWidget(Vent, 0, 0, 1, 2);
  options2->addWidget(Check1, 1, 0, 1, 2);
  options2->addWidget(Frame1, 0, 2, 3, 1);
  options2->addWidget(Showlegends, 2, 0, 1, 2);
  options2->addWidget(MakeLabel(OptionScreen, "Label1", "Fontsize", 7311), 3, 0);
  options2->addWidget(FontSizes, 3, 1);
  options2->addWidget(Command1, 3, 2);
  OptionScreen->hide();
  main->addWidget(OptionScreen);

  // The menus; the copy view's three show only in it.
  menus = new QMenuBar(this);
  main->setMenuBar(menus);
  mnuArkiv = menus->addMenu(TextByLanguage("&Arkiv", "&File"));
  NameControl(mnuArkiv, "mnuArkiv", -1, 1);
  mnuPrint = mnuArkiv->addMenu(TextByLanguage("Skriv ut", "Print"));
  NameControl(mnuPrint, "mnuPrint", -1, 2);
  mnuPrintgraph = mnuPrint->addAction(TextByLanguage("Skriv ut diagram", "Print graph"));
  NameControl(mnuPrintgraph, "mnuPrintgraph");
  MnuEdit = menus->addMenu(TextByLanguage("Redigera", "Edit"));
  NameControl(MnuEdit, "MnuEdit", -1, 45);
  mnuedit1 = MnuEdit->addAction(TextByLanguage("Radera", "Delete"));
  NameControl(mnuedit1, "mnuedit1", -1, 46);
  mnuedit2 = MnuEdit->addAction(TextByLanguage("Klipp ut", "Cut"));
  NameControl(mnuedit2, "mnuedit2", -1, 47);
  MnuEdit3 = MnuEdit->addMenu(TextByLanguage("Kopiera", "Copy"));
  NameControl(MnuEdit3, "MnuEdit3", -1, 48);
  mnucopytext = MnuEdit3->addAction(TextByLanguage("Kopiera text", "Copy text"));
  NameControl(mnucopytext, "mnucopytext");
  MNUCopyGraph = MnuEdit3->addAction(TextByLanguage("Kopiera diagram", "Copy graph"));
  NameControl(MNUCopyGraph, "MNUCopyGraph");
  MNUCopy = menus->addAction(TextByLanguage("Kopiera", "Copy"));
  NameControl(MNUCopy, "MNUCopy");
  MNUCancel = menus->addAction(TextByLanguage("Avbryt", "Cancel"));
  NameControl(MNUCancel, "MNUCancel");
  mnuoption = menus->addAction(TextByLanguage("Egenskaper", "Properties"));
  NameControl(mnuoption, "mnuoption");
  // These three belong to the copy view; CopyGraph_Click shows them and CopyGraphCancel_Click
  // hides them again.
  for (QAction* a : {MNUCopy, MNUCancel, mnuoption}) a->setVisible(false);
  RegisterWindow(this);

  // Loading.
  TypeD->addItem(T(722) + QStringLiteral(" & ") + T(713));
  TypeD->addItem(T(722));
  TypeD->addItem(T(713));
  TypeD->setCurrentIndex(1);
  // Follows the row in TypeD: 0 for both kinds together, 1 and 2 for one of them. It is set by
  // hand here because the signal that keeps it in step isn't connected yet.
  TypeData = 1;
  // Must come before DrawAll, which copies the row captions into the charts.
  TranslateForm(this);
  // The printouts need the program's printing (after the translation, which rewrites the tips).
  const ResultOutputLinks& printing = resultOutputLinks();
  // Both links are needed for the page, so one that isn't set is enough to disable the command and
  // give the reason as a tip. Menus don't show tips by default, hence the extra call.
  if (!printing.PreparePrinter || !printing.PrintBlankett) {
    mnuPrintgraph->setEnabled(false);
    mnuPrintgraph->setToolTip(T(kNotAvailableText));
    mnuPrint->setToolTipsVisible(true);
  }
  const EnergyDistributionPrintLinks& pages = energyDistributionPrintLinks();
  if (!pages.PrintEnergyDistrub1 || !pages.PrintEnergyDistrub2) {
    Printme->setEnabled(false);
    Printme->setToolTip(T(kNotAvailableText));
  }
  resize(687, 393);  // 10305 x 5895 twips
  // Both views start at the same size; from then on resizeEvent remembers a size for each.
  NormalSize = CopySize = size();
  DrawAll();
  ViewMode = 2;

  for (QCheckBox* c : {ABS_CH, DayP, Detail}) connect(c, &QCheckBox::clicked, this, [this] { DrawAll(); });
  // The row number is used directly as TypeData, so the order in which the items were added is
  // part of the meaning.
  connect(TypeD, &QComboBox::currentIndexChanged, this, [this](int index) {
    TypeData = static_cast<Integer>(index);
    DrawAll();
  });
  connect(Ok, &QPushButton::clicked, this, &QWidget::close);
  connect(copytext, &QPushButton::clicked, this, [this] { copytext_Click(); });
  // Errors are caught inside the handler, so that a failed export ends in a message with its
  // reason and the window stays usable.
  connect(excel, &QPushButton::clicked, this, [] {
    try {
      ExportEnergyDistributionSheet();
    } catch (const std::exception& e) {
      MsgBox(popt().Language().Strings(9541) + e.what(), vbExclamation, popt().Language().Strings(3524));
    }
  });
  connect(Command2, &QPushButton::clicked, this, [] { TransForm::ShowModeless(); });
  connect(CopyGraph, &QPushButton::clicked, this, [this] { CopyGraph_Click(); });
  connect(CopyGraphOk, &QPushButton::clicked, this, [this] { CopyGraphOk_Click(); });
  connect(CopyGraphCancel, &QPushButton::clicked, this, [this] { CopyGraphCancel_Click(); });
  connect(CopyGraphOption, &QPushButton::clicked, this, [this] { CopyGraphOption_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Printme, &QPushButton::clicked, this, [this] { Printme_Click(); });
  connect(mnuPrintgraph, &QAction::triggered, this, [this] { mnuPrintgraph_Click(); });
  connect(mnucopytext, &QAction::triggered, this, [this] { copytext_Click(); });
  connect(MNUCopyGraph, &QAction::triggered, this, [this] { CopyGraph_Click(); });
  connect(MNUCopy, &QAction::triggered, this, [this] { CopyGraphOk_Click(); });
  connect(MNUCancel, &QAction::triggered, this, [this] { CopyGraphCancel_Click(); });
  connect(mnuoption, &QAction::triggered, this, [this] { CopyGraphOption_Click(); });
  connect(FontSizes, &QLineEdit::editingFinished, this, [this] { ReadFontSize(); });
  // A click on a single bar and a click on a whole series mark the same table row; the point
  // itself is ignored.
  Chart->SetEventHandler([this](const ChartEvent& e) {
    if (e.kind == ChartEvent::Kind::PointSelected || e.kind == ChartEvent::Kind::SeriesSelected) Chart_SeriesSelected(e.series);
  });
  Chart2->SetEventHandler([this](const ChartEvent& e) {
    if (e.kind == ChartEvent::Kind::PointSelected || e.kind == ChartEvent::Kind::SeriesSelected) Chart2_SeriesSelected(e.series);
  });
}

// Takes the window off the registry, so that a later search for an open window doesn't find a
// destroyed one.
EnergyDistribution::~EnergyDistribution() { WindowRegistry::Instance().Unregister(this); }

// A snapshot of the switches. DrawAll, ChartLabels and SetUpCopyChart work from it, which keeps
// the bar chart and its copy on the same choices.
EnergyDistributionOptions EnergyDistribution::Options() const {
  EnergyDistributionOptions o;
  o.absolute = ABS_CH->isChecked();
  o.dayParts = DayP->isChecked();
  o.detailed = Detail->isChecked();
  o.ventilation = Vent->isChecked();
  o.typeData = TypeData;
  return o;
}

// Names the bar series from the captions on screen, so the language follows by itself. Index 0
// stays empty because series count from 1. The order must agree with the box tables and with
// Chart_SeriesSelected.
std::array<std::string, 9> EnergyDistribution::ChartLabels(bool detailed) const {
  std::array<std::string, 9> labels{};
  // Read from index 1; the first entry only fills the place of series 0. Series 1 thus takes row
  // 29, waste water, and series 7 row 0, the walls.
  const int simpleRows[8] = {0, 29, 6, 5, 3, 2, 1, 0};
  if (!detailed) {
    for (int c = 1; c <= 7; ++c) labels[static_cast<std::size_t>(c)] = Benamning[static_cast<std::size_t>(simpleRows[c])]->text().toStdString();
  } else {
    labels[1] = Benamning[30]->text().toStdString();
    labels[2] = Benamning[7]->text().toStdString();
    labels[3] = Benamning[8]->text().toStdString();
    // For roof, doors, windows and walls the group headings are used, as the rows with those sums
    // have longer captions that end in a total.
    labels[4] = ub1[3]->text().toStdString();
    labels[5] = Benamning[11]->text().toStdString();
    labels[6] = ub1[2]->text().toStdString();
    labels[7] = ub1[1]->text().toStdString();
    labels[8] = ub1[0]->text().toStdString();
  }
  return labels;
}

// Redraws the whole window from the current switches: figures, then table texts and visibility,
// then the bar chart, then the legend boxes, then the pie. The boxes ask the bar chart for its
// colours, so they have to come after it. An error is reported and leaves the remaining steps
// undone.
void EnergyDistribution::DrawAll() {
  using namespace energy_distribution_window;
  try {
    const EnergyDistributionOptions o = Options();
    for (QLabel* l : EnergySort) l->setVisible(o.absolute);
    // Kept in a member because SetUpCopyChart draws the same bars later without building them
    // again.
    figures_ = BuildEnergyDistribution(o, {DagHeader[0]->text().toStdString(), NattHeader[0]->text().toStdString(),
                                           TotHeader[0]->text().toStdString()});
    Showdetal->setVisible(o.detailed);
    if (QWidget* simple = findChild<QWidget*>(QStringLiteral("SimpleTable"))) simple->setVisible(!o.detailed);
    for (int r = 0; r < kDistributionLabels; ++r) {
      const auto i = static_cast<std::size_t>(r);
      // An index without value labels is passed over; the three value arrays are filled together,
      // so testing one of them is enough.
      if (Totvarde[i] == nullptr) continue;
      // The first index of labels selects the column: 0 is the total, 1 the day and 2 the night.
      Totvarde[i]->setText(QString::fromStdString(figures_.labels[0][i]));
      Dagvarde[i]->setText(QString::fromStdString(figures_.labels[1][i]));
      Nattvarde[i]->setText(QString::fromStdString(figures_.labels[2][i]));
      Dagvarde[i]->setVisible(o.dayParts);
      Nattvarde[i]->setVisible(o.dayParts);
    }
    for (auto* array : {&DagHeader, &NattHeader})
      for (QLabel* l : *array) l->setVisible(o.dayParts);
    // The ventilation row of the simple table goes with the switch.
    for (QWidget* l : std::initializer_list<QWidget*>{Benamning[6], Totvarde[6], Shape[6]}) l->setVisible(o.ventilation);
    SetUpDistributionChart(*Chart, figures_.bars, ChartLabels(o.detailed), o);
    // The legend boxes in their series' colours.
    for (const std::span<const BoxOfRow> boxes : {std::span<const BoxOfRow>(kSimpleBoxes), std::span<const BoxOfRow>(kDetailBoxes)})
      for (const BoxOfRow& b : boxes) {
        QFrame* box = Shape[static_cast<std::size_t>(b.box)];
        // True when the box's table is the one on screen. The same series number means different
        // things in the two views: 7 is the walls in the simple view but the windows in the
        // detailed one, so a hidden box mustn't take its colour from the chart.
        const bool shown = (boxes.data() == kDetailBoxes) == o.detailed;
        const Long colour = b.series == 0 || !shown ? kTransmissionColour : Chart->Look(b.series).fillColour;
        QPalette pal = box->palette();
        pal.setColor(QPalette::Window, FromBgr(colour));
        box->setPalette(pal);
        // Stored as a property on the frame, from where PrintInput takes it for the page; the
        // screen shows just the palette colour.
        box->setProperty("FillStyle", b.series == 0 || !shown ? fill_style::Transparent : BoxFillStyle(Chart->Look(b.series)));
      }
    // The pie has four slices with ventilation and three without. Leaving ventilation out moves
    // air leakage from place 3 to 2 and waste water from 4 to 3, so rows and colours are shifted
    // together and each loss keeps its own colour.
    if (figures_.pieDrawn) {
      // The pie's groups under their rows' names, in the colours of their bars.
      const int rows[4] = {4, o.ventilation ? 6 : 5, o.ventilation ? 5 : 29, 29};
      const Long colours[4] = {kTransmissionColour, o.ventilation ? 0x0000FF : 0xC0C0FF, o.ventilation ? 0xC0C0FF : 0xFFFF80, 0xFFFF80};
      const int slices = o.ventilation ? 4 : 3;
      // Row 0 holds the slice names and row 1 the values, with column 0 for the row headings.
      // Three slices therefore need a grid of 2 by 4.
      ChartGrid pie(2, slices + 1);
      pie.At(0, 0) = Variant(std::string("+"));
      pie.At(1, 0) = figures_.pie.At(0, 0);
      for (int c = 1; c <= slices; ++c) {
        pie.At(0, c) = Variant(Benamning[static_cast<std::size_t>(rows[c - 1])]->text().toStdString());
        // An empty figure becomes 0, so that the slice keeps its place and the colours after it
        // don't move.
        pie.At(1, c) = figures_.pie.At(0, c).IsEmpty() ? Variant(0.0) : figures_.pie.At(0, c);
      }
      Chart2->SetChartType(chart_type::Pie2d);
      Chart2->SetPieStartAngle(figures_.pieStartAngle);
      Chart2->SetChartData(pie);
      Chart2->SetShowLegend(false);
      for (int c = 1; c <= slices; ++c) {
        SeriesLook look;
        look.fillColour = colours[c - 1];
        Chart2->SetLook(c, look);
      }
    }
    // The copy chart is a separate control, so when its view is open it has to be set up again
    // from the new figures.
    if (ViewMode == 1) SetUpCopyChart();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

// Accepts a plain number from 4 to 72, limits included. For anything else, such as 3 or a text, it
// shows a message, puts the last accepted size back in the field and returns false, so fontSize_
// always holds a usable value.
bool EnergyDistribution::ReadFontSize() {
  using namespace energy_distribution_window;
  const std::string text = FontSizes->text().toStdString();
  const std::optional<double> size = StrictNumber(text);
  if (!size || *size < kSmallestFont || *size > kLargestFont) {
    MsgBox(popt().Language().Strings(kFontSizeText), vbExclamation);
    FontSizes->setText(QString::fromStdString(Format(fontSize_)));
    return false;
  }
  fontSize_ = *size;
  return true;
}

// Draws the figures DrawAll last built on the copy view's own chart, then adds what belongs to
// copying alone: the legend switch and the font size for legend, axis title and axis labels.
// DrawAll must have run before.
void EnergyDistribution::SetUpCopyChart() {
  const EnergyDistributionOptions o = Options();
  ChartGrid bars = figures_.bars;
  SetUpDistributionChart(*Chart3, bars, ChartLabels(o.detailed), o);
  Chart3->SetShowLegend(Showlegends->isChecked());
  ChartFont font;
  font.size = fontSize_;
  Chart3->SetLegendFont(font);
  Chart3->SetAxisTitleFont(0, font);
  for (int axis = 0; axis < kChartFontAxes; ++axis) Chart3->SetAxisLabelFont(axis, font);
}

// Remembers the size under the view it belongs to. While ViewMode is 0 nothing is recorded, which
// lets the two view switches resize the window freely.
void EnergyDistribution::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  if (ViewMode == 2) NormalSize = size();
  if (ViewMode == 1) CopySize = size();
}

void EnergyDistribution::CopyGraph_Click() {
  try {
    // Set to 0 before anything is hidden or resized. If it were still 2, the resize below would
    // store the copy view's size as the normal one.
    ViewMode = 0;
    NormalView->hide();
    CopyHolder->show();
    for (QAction* a : {mnuoption, MNUCancel, MNUCopy}) a->setVisible(true);
    MnuEdit->menuAction()->setVisible(false);
    resize(CopySize);
    // From here on a resize by the user counts for the copy view, and DrawAll keeps the copy chart
    // up to date.
    ViewMode = 1;
    SetUpCopyChart();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

// Undoes CopyGraph_Click in the same protected way, with ViewMode 0 until the normal size is back.
// It also closes the options panel, and CopyGraphOk_Click ends here too.
void EnergyDistribution::CopyGraphCancel_Click() {
  ViewMode = 0;
  CopyHolder->hide();
  OptionScreen->hide();
  NormalView->show();
  resize(NormalSize);
  for (QAction* a : {mnuoption, MNUCancel, MNUCopy}) a->setVisible(false);
  MnuEdit->menuAction()->setVisible(true);
  ViewMode = 2;
}

void EnergyDistribution::CopyGraphOption_Click() { OptionScreen->show(); }

// Applies the options panel. With a font size that isn't accepted it stops before any drawing;
// otherwise everything is drawn again, because the ventilation switch changes the figures and not
// just the copy.
void EnergyDistribution::Command1_Click() {
  OptionScreen->hide();
  if (!ReadFontSize()) return;
  if (ViewMode == 1) SetUpCopyChart();
  DrawAll();
}

// Carries out the chosen kind of copy: 0 a bitmap on the clipboard, 1 the chart object, 2 a bitmap
// file. The normal view comes back afterwards, also when an error was reported.
void EnergyDistribution::CopyGraphOk_Click() {
  using namespace energy_distribution_window;
  try {
    const bool toFile = CopyOption[2]->isChecked();
    if (CopyOption[1]->isChecked()) {
      // The control's own copy, the chart as it stands.
      Chart3->CopyPicture();
    } else {
      // A bitmap: a white backdrop, no frame on the clipboard, a single line in a file, no bar
      // outlines; these stay on the copy chart while the window is open.
      ChartBackdrop backdrop;
      backdrop.fillStyle = 1;
      backdrop.frameStyle = toFile ? 1 : 0;
      Chart3->SetBackdrop(backdrop);
      for (int series = 1; series <= Chart3->ColumnCount(); ++series) {
        // Changes just the outline and keeps the series's colour and pattern, so the bars still
        // match the legend.
        SeriesLook look = Chart3->Look(series);
        look.edgeStyle = pen_style::Null;
        Chart3->SetLook(series, look);
      }
      // Rendered before the clipboard is emptied, so a failed drawing doesn't cost the user what
      // was there.
      const ImageData picture = Chart3->Picture();
      if (!toFile) {
        clipboard().Clear();
        clipboard().SetImage(picture);
      } else {
        SavePictureAsBitmap(picture);
      }
    }
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
  CopyGraphCancel_Click();
}

// Gathers the page's contents from the widgets: charts, headings, texts and box colours. The
// printed table therefore has the same language, figures and rounding as the screen, and the
// labels must have been filled by DrawAll.
EnergyDistributionPrintInput EnergyDistribution::PrintInput() const {
  EnergyDistributionPrintInput in;
  in.detailed = Detail->isChecked();
  in.dayParts = DayP->isChecked();
  using namespace energy_distribution_window;
  // The chart is drawn anew at page size instead of enlarging the screen picture. The detailed
  // table leaves no pie on the page, so its bar chart gets the full 13 cm and chart2 stays unset.
  in.chart = ChartPicture(*Chart, kPageChartWidthCm, in.detailed ? kPageDetailHeightCm : kPageBarsHeightCm);
  if (!in.detailed) in.chart2 = ChartPicture(*Chart2, kPageChartWidthCm, kPagePieHeightCm);
  in.headers = {DagHeader[0]->text().toStdString(), NattHeader[0]->text().toStdString(), TotHeader[0]->text().toStdString()};
  for (int k = 0; k < kDistributionLabels; ++k) {
    const auto i = static_cast<std::size_t>(k);
    // Names and values are tested separately because they are numbered separately; an index may
    // have one without the other.
    if (Benamning[i] != nullptr) in.name[i] = Benamning[i]->text().toStdString();
    if (Totvarde[i] == nullptr) continue;
    in.day[i] = Dagvarde[i]->text().toStdString();
    in.night[i] = Nattvarde[i]->text().toStdString();
    in.total[i] = Totvarde[i]->text().toStdString();
  }
  for (int g = 0; g < 4; ++g) in.groups[static_cast<std::size_t>(g)] = ub1[static_cast<std::size_t>(g)]->text().toStdString();
  for (int b = 0; b < kDistributionLegendBoxes; ++b) {
    const QFrame* box = Shape[static_cast<std::size_t>(b)];
    if (box == nullptr) continue;
    const QColor c = box->palette().color(QPalette::Window);
    // The reverse of FromBgr: red goes into the lowest byte, so red 255, green 192, blue 192
    // becomes 0xC0C0FF.
    in.boxes[static_cast<std::size_t>(b)] = {static_cast<Long>(c.red() | c.green() << 8 | c.blue() << 16),
                                             static_cast<Integer>(box->property("FillStyle").toInt())};
  }
  return in;
}

// Prints the table and charts on one page. The order is fixed: set up the printer, draw the form
// with its title, then the contents, then end the document. An error discards the begun document
// instead of letting half a page out.
void EnergyDistribution::mnuPrintgraph_Click() {
  using namespace energy_distribution_window;
  const ResultOutputLinks& links = resultOutputLinks();
  if (!links.PreparePrinter || !links.PrintBlankett) return;
  Printer& printer = CurrentPrinter();
  try {
    // Collected before the printer is touched, so that an error in drawing the charts comes before
    // any page has been started.
    const EnergyDistributionPrintInput in = PrintInput();
    links.PreparePrinter(0, kResultPrintFrameColor, 0, kResultPrintPageColor);
    printer.SetFillStyle(fill_style::Transparent);
    links.PrintBlankett(popt().Language().Strings(7300), 1, "", 0);
    PrintEnergyDistributionPage(printer, in);
    printer.EndDoc();
  } catch (...) {
    printer.KillDoc();
    ReportUnhandledError(std::current_exception());
  }
}

// Prints through one of two linked functions, the second for the detailed view. Both must be set,
// the same condition that enables the button, and the switches are passed as 1 or 0.
void EnergyDistribution::Printme_Click() {
  const EnergyDistributionPrintLinks& links = energyDistributionPrintLinks();
  if (!links.PrintEnergyDistrub1 || !links.PrintEnergyDistrub2) return;
  try {
    Integer vent = Vent->isChecked() ? 1 : 0;
    Integer dayParts = DayP->isChecked() ? 1 : 0;
    (Detail->isChecked() ? links.PrintEnergyDistrub2 : links.PrintEnergyDistrub1)(vent, dayParts, TypeData);
    CurrentPrinter().EndDoc();
  } catch (...) {
    CurrentPrinter().KillDoc();
    ReportUnhandledError(std::current_exception());
  }
}

// Copies the table as text from the labels on screen. The headings are taken from the detailed
// table's set, which carries the same language texts as the simple one.
void EnergyDistribution::copytext_Click() {
  try {
    DistributionTableTexts t;
    for (int k = 0; k < kDistributionLabels; ++k) {
      const auto i = static_cast<std::size_t>(k);
      if (Benamning[i] != nullptr) t.name[i] = Benamning[i]->text().toStdString();
      if (Totvarde[i] == nullptr) continue;
      t.day[i] = Dagvarde[i]->text().toStdString();
      t.night[i] = Nattvarde[i]->text().toStdString();
      t.total[i] = Totvarde[i]->text().toStdString();
    }
    for (int g = 0; g < 4; ++g) t.groups[static_cast<std::size_t>(g)] = ub1[static_cast<std::size_t>(g)]->text().toStdString();
    t.headings = {DagHeader[1]->text().toStdString(), NattHeader[1]->text().toStdString(), TotHeader[1]->text().toStdString()};
    EnergyDistributionOptions o;
    o.absolute = ABS_CH->isChecked();
    o.dayParts = DayP->isChecked();
    o.detailed = Detail->isChecked();
    clipboard().Clear();
    clipboard().SetText(DistributionTableText(t, o));
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

// Colours the name and values of one or two rows. Callers pass the simple and the detailed row
// together, so the mark is there in whichever table is shown; an index outside the range is
// skipped. One number serves names and values alike, so the compass rows with swapped east and
// west values don't fit this method.
void EnergyDistribution::mark(int first, int second) {
  using namespace energy_distribution_window;
  for (const int r : {first, second}) {
    if (r < 0 || r >= kDistributionLabels) continue;
    for (auto* array : {&Benamning, &Dagvarde, &Nattvarde, &Totvarde}) {
      QLabel* l = (*array)[static_cast<std::size_t>(r)];
      if (l == nullptr) continue;
      QPalette pal = l->palette();
      pal.setColor(QPalette::Window, QColor(kMarkColour));
      l->setPalette(pal);
    }
  }
}

// Tells whether mark has coloured the row, judged by the name label or, if there is none, by the
// total. row must lie within the label arrays, as it isn't tested here.
bool EnergyDistribution::Marked(int row) const {
  using namespace energy_distribution_window;
  const QLabel* l = Benamning[static_cast<std::size_t>(row)] ? Benamning[static_cast<std::size_t>(row)] : Totvarde[static_cast<std::size_t>(row)];
  return l != nullptr && l->palette().color(QPalette::Window) == QColor(kMarkColour);
}

// Clears the earlier marks in both tables and marks the row of the clicked bar. Up to series 5
// both views have the same order, so one pair of rows serves both.
void EnergyDistribution::Chart_SeriesSelected(int series) {
  for (auto* array : {&Benamning, &Dagvarde, &Nattvarde, &Totvarde})
    for (QLabel* l : *array)
      if (l != nullptr) l->setPalette(QPalette());
  const bool detailed = Detail->isChecked();
  switch (series) {
    case 1: mark(29, 30); break;
    case 2: mark(6, 7); break;
    case 3: mark(5, 8); break;
    case 4: mark(3, 10); break;
    case 5: mark(2, 11); break;
    // From here the views differ. In the simple view series 6 is windows and doors together, row
    // 1; in the detailed view it is the doors alone, row 23, and the windows follow as series 7.
    case 6: detailed ? mark(23) : mark(1, 23); break;
    case 7: detailed ? mark(1, 12) : mark(0); break;
    case 8:
      if (detailed) mark(0, 13);
      break;
    default: break;
  }
}

// Does for the pie what Chart_SeriesSelected does for the bars, and shares its marks: a click in
// one chart replaces the mark set from the other.
void EnergyDistribution::Chart2_SeriesSelected(int series) {
  for (auto* array : {&Benamning, &Dagvarde, &Nattvarde, &Totvarde})
    for (QLabel* l : *array)
      if (l != nullptr) l->setPalette(QPalette());
  // The slices: transmission, (ventilation,) air leakage, waste water.
  const int slice = Vent->isChecked() || series <= 1 ? series : series + 1;
  // Numbered as if ventilation were present. Without it the second slice is air leakage: series 2
  // becomes 3 and marks row 5, and series 3 becomes 4 and marks waste water.
  switch (slice) {
    case 1: mark(4); break;
    case 2: mark(6); break;
    case 3: mark(5); break;
    case 4: mark(29, 30); break;
    default: break;
  }
}

// Finds or creates the window by its form name, so the name here must be the one the constructor
// registers under.
EnergyDistribution* EnergyDistribution::ShowModeless() {
  return ShowSingleWindow<EnergyDistribution>(energy_distribution_window::kFormName, MainWindow());
}

}  // namespace qn7::gui

#include "moc_energy_distribution_window.cpp"
