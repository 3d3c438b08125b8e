#include "gui/results/charts/energy_distribution_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>
#include <string>

#include "app/menu_commands.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/building/trans_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_chart_control.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "dialogs/results/energy_distribution_export.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "results/output/result_output_links.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

namespace energy_distribution_window {

constexpr char kFormName[] = "EnergyDistribution";
constexpr int kNotAvailableText = 9780;
constexpr QRgb kMarkColour = qRgb(0xFF, 0xC0, 0x80);  // 0x0080C0FF

QString T(int n) { return QString::fromStdString(popt().Language().Strings(n)); }

// The detailed table top to bottom: the name label's row, the value labels' row, caption, text.
struct DetailRow {
  int name, value;
  const char* caption;
  int text;
};
constexpr DetailRow kDetailRows[] = {
    {14, 14, "söder", 620}, {16, 15, "öster", 618}, {15, 16, "väster", 619}, {17, 17, "norr", 617},
    {13, 13, "Transmission väggar totalt", 7320},
    {18, 18, "söder", 620}, {20, 19, "öster", 618}, {19, 20, "väster", 619}, {21, 21, "norr", 617},
    {12, 12, "Transmission fönster totalt", 7321},
    {24, 24, "söder", 620}, {26, 25, "öster", 618}, {25, 26, "väster", 619}, {27, 27, "norr", 617},
    {23, 23, "Transmission portar totalt", 7322},
    {11, 11, "Transmission golv", 7305}, {22, 22, "grundkonstruktion", 7323}, {28, 28, "takfönster", 7324},
    {10, 10, "Transmission tak totalt", 7325}, {9, 9, "Transmission totalt", 7307}, {8, 8, "Luftläckage", 7308},
    {7, 7, "Ventilation", 7309}, {30, 30, "Avloppsförluster", 0},
};
// Group headings before these rows of the detailed table.
constexpr std::pair<int, int> kGroupBefore[] = {{14, 0}, {18, 1}, {24, 2}, {22, 3}};

}  // namespace energy_distribution_window

EnergyDistribution::EnergyDistribution(QWidget* parent) : QDialog(parent) {
  using namespace energy_distribution_window;
  NameControl(this, kFormName, -1, 7300);
  setWindowTitle(QString::fromUtf8("Energifördelning"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);

  auto* outer = new QHBoxLayout(this);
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
  auto header = [&](std::array<QLabel*, 2>& array, int i, const char* name, const char* caption, int text, QGridLayout* grid, int col,
                    QWidget* parentWidget) {
    array[static_cast<std::size_t>(i)] = NamedControl(new QLabel(QString::fromUtf8(caption), parentWidget), name, -1, text);
    array[static_cast<std::size_t>(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(array[static_cast<std::size_t>(i)], 0, col);
  };
  header(DagHeader, 0, "DagValueL", "Dag", 481, simple, 2, this);
  header(NattHeader, 0, "NattValueL", "Natt", 480, simple, 3, this);
  header(TotHeader, 0, "TotValueL", "Totalt", 479, simple, 4, this);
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
  const std::pair<int, std::pair<const char*, int>> simpleRows[] = {
      {0, {"Transmission väggar", 7303}}, {1, {"Transmission fönster/portar", 7304}}, {2, {"Transmission golv", 7305}},
      {3, {"Transmission tak", 7306}},    {4, {"Transmission totalt", 7307}},         {5, {"Luftläckage", 7308}},
      {6, {"Ventilation", 7309}},         {29, {"Avloppsförluster", 0}}};
  int gridRow = 1;
  for (const auto& [r, caption] : simpleRows) {
    Benamning[static_cast<std::size_t>(r)] =
        NamedControl(new QLabel(QString::fromUtf8(caption.first), this), "Benamning", r, caption.second);
    Benamning[static_cast<std::size_t>(r)]->setAutoFillBackground(true);
    simple->addWidget(Benamning[static_cast<std::size_t>(r)], gridRow, 1);
    values(r, simple, gridRow, this, r);
    ++gridRow;
  }
  EnergySort[0] = NamedControl(new QLabel(QString::fromUtf8("* = Wh/m²,year"), this), "EnergySort", 0);
  simple->addWidget(EnergySort[0], gridRow, 1, 1, 4);
  auto* simpleBox = new QWidget(this);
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
  for (const DetailRow& d : kDetailRows) {
    for (const auto& [before, group] : kGroupBefore)
      if (d.name == before) {
        ub1[static_cast<std::size_t>(group)] =
            NamedControl(new QLabel(QString::fromUtf8(groups[group].first), Showdetal), "ub1", group, groups[group].second);
        detail->addWidget(ub1[static_cast<std::size_t>(group)], gridRow++, 0, 1, 2);
      }
    Benamning[static_cast<std::size_t>(d.name)] =
        NamedControl(new QLabel(QString::fromUtf8(d.caption), Showdetal), "Benamning", d.name, d.text);
    Benamning[static_cast<std::size_t>(d.name)]->setAutoFillBackground(true);
    detail->addWidget(Benamning[static_cast<std::size_t>(d.name)], gridRow, 1);
    values(d.value, detail, gridRow, Showdetal, d.value);
    ++gridRow;
  }
  EnergySort[1] = NamedControl(new QLabel(QString::fromUtf8("* = Wh/m²,year"), Showdetal), "EnergySort", 1);
  detail->addWidget(EnergySort[1], gridRow, 1, 1, 4);
  Showdetal->hide();
  Showdetal->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  left->addWidget(Showdetal);
  left->addStretch(1);

  auto* buttons = new QHBoxLayout;
  Ok = MakeButton(this, "Ok", "Ok");
  excel = MakeButton(this, "excel", "> excel (eng)");
  Printme = MakeButton(this, "Printme", "Skrivut", -1, 7284);
  copytext = MakeButton(this, "copytext", "copytext", -1, 7317);
  CopyGraph = MakeButton(this, "CopyGraph", "Kopiera", -1, 48);
  Command2 = MakeButton(this, "Command2", "Beräkna  transmission");
  Command2->setText(QString::fromStdString(CaptionByLanguage("Beräkna  transmission", "Calculate transmission")));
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

  // The options panel's ventilation switch: counted at start; the panel opens with the copy view.
  Vent = NamedControl(new QCheckBox(QString::fromUtf8("Räkna med ventilation"), this), "Vent");
  Vent->setChecked(true);
  Vent->hide();
  RegisterWindow(this);

  // Loading.
  TypeD->addItem(T(722) + QStringLiteral(" & ") + T(713));
  TypeD->addItem(T(722));
  TypeD->addItem(T(713));
  TypeD->setCurrentIndex(1);
  TypeData = 1;
  TranslateForm(this);
  // The export, the printout and the copies are not built yet (after the translation, which
  // rewrites the tips).
  for (QPushButton* b : {Printme, CopyGraph}) {
    b->setEnabled(false);
    b->setToolTip(T(kNotAvailableText));
  }
  resize(687, 393);  // 10305 x 5895 twips
  DrawAll();

  for (QCheckBox* c : {ABS_CH, DayP, Detail}) connect(c, &QCheckBox::clicked, this, [this] { DrawAll(); });
  connect(TypeD, &QComboBox::currentIndexChanged, this, [this](int index) {
    TypeData = static_cast<Integer>(index);
    DrawAll();
  });
  connect(Ok, &QPushButton::clicked, this, &QWidget::close);
  connect(copytext, &QPushButton::clicked, this, [this] { copytext_Click(); });
  connect(excel, &QPushButton::clicked, this, [] {
    try {
      ExportEnergyDistributionSheet();
    } catch (const std::exception& e) {
      MsgBox(popt().Language().Strings(9541) + e.what(), vbExclamation, popt().Language().Strings(3524));
    }
  });
  connect(Command2, &QPushButton::clicked, this, [] { TransForm::ShowModeless(); });
  Chart->SetEventHandler([this](const ChartEvent& e) {
    if (e.kind == ChartEvent::Kind::PointSelected || e.kind == ChartEvent::Kind::SeriesSelected) Chart_SeriesSelected(e.series);
  });
  Chart2->SetEventHandler([this](const ChartEvent& e) {
    if (e.kind == ChartEvent::Kind::PointSelected || e.kind == ChartEvent::Kind::SeriesSelected) Chart2_SeriesSelected(e.series);
  });
}

EnergyDistribution::~EnergyDistribution() { WindowRegistry::Instance().Unregister(this); }

void EnergyDistribution::DrawAll() {
  try {
    EnergyDistributionOptions o;
    o.absolute = ABS_CH->isChecked();
    o.dayParts = DayP->isChecked();
    o.detailed = Detail->isChecked();
    o.ventilation = Vent->isChecked();
    o.typeData = TypeData;
    for (QLabel* l : EnergySort) l->setVisible(o.absolute);
    figures_ = BuildEnergyDistribution(o, {DagHeader[0]->text().toStdString(), NattHeader[0]->text().toStdString(),
                                           TotHeader[0]->text().toStdString()});
    Showdetal->setVisible(o.detailed);
    if (QWidget* simple = findChild<QWidget*>(QStringLiteral("SimpleTable"))) simple->setVisible(!o.detailed);
    for (int r = 0; r < kDistributionLabels; ++r) {
      const auto i = static_cast<std::size_t>(r);
      if (Totvarde[i] == nullptr) continue;
      Totvarde[i]->setText(QString::fromStdString(figures_.labels[0][i]));
      Dagvarde[i]->setText(QString::fromStdString(figures_.labels[1][i]));
      Nattvarde[i]->setText(QString::fromStdString(figures_.labels[2][i]));
      Dagvarde[i]->setVisible(o.dayParts);
      Nattvarde[i]->setVisible(o.dayParts);
    }
    for (auto* array : {&DagHeader, &NattHeader})
      for (QLabel* l : *array) l->setVisible(o.dayParts);
    // The ventilation row of the simple table goes with the switch.
    for (QLabel* l : {Benamning[6], Totvarde[6]}) l->setVisible(o.ventilation);
    std::array<std::string, 9> labels{};
    const int simpleRows[8] = {0, 29, 6, 5, 3, 2, 1, 0};
    if (!o.detailed) {
      for (int c = 1; c <= 7; ++c) labels[static_cast<std::size_t>(c)] = Benamning[static_cast<std::size_t>(simpleRows[c])]->text().toStdString();
    } else {
      labels[1] = Benamning[30]->text().toStdString();
      labels[2] = Benamning[7]->text().toStdString();
      labels[3] = Benamning[8]->text().toStdString();
      labels[4] = ub1[3]->text().toStdString();
      labels[5] = Benamning[11]->text().toStdString();
      labels[6] = ub1[2]->text().toStdString();
      labels[7] = ub1[1]->text().toStdString();
      labels[8] = ub1[0]->text().toStdString();
    }
    SetUpDistributionChart(*Chart, figures_.bars, labels, o);
    if (figures_.pieDrawn) {
      // The pie's groups under their rows' names, in the colours of their bars.
      const int rows[4] = {4, o.ventilation ? 6 : 5, o.ventilation ? 5 : 29, 29};
      const Long colours[4] = {0xFF0000, o.ventilation ? 0x0000FF : 0xC0C0FF, o.ventilation ? 0xC0C0FF : 0xFFFF80, 0xFFFF80};
      const int slices = o.ventilation ? 4 : 3;
      ChartGrid pie(2, slices + 1);
      pie.At(0, 0) = Variant(std::string("+"));
      pie.At(1, 0) = figures_.pie.At(0, 0);
      for (int c = 1; c <= slices; ++c) {
        pie.At(0, c) = Variant(Benamning[static_cast<std::size_t>(rows[c - 1])]->text().toStdString());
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
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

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

bool EnergyDistribution::Marked(int row) const {
  using namespace energy_distribution_window;
  const QLabel* l = Benamning[static_cast<std::size_t>(row)] ? Benamning[static_cast<std::size_t>(row)] : Totvarde[static_cast<std::size_t>(row)];
  return l != nullptr && l->palette().color(QPalette::Window) == QColor(kMarkColour);
}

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
    case 6: detailed ? mark(23) : mark(1, 23); break;
    case 7: detailed ? mark(1, 12) : mark(0); break;
    case 8:
      if (detailed) mark(0, 13);
      break;
    default: break;
  }
}

void EnergyDistribution::Chart2_SeriesSelected(int series) {
  for (auto* array : {&Benamning, &Dagvarde, &Nattvarde, &Totvarde})
    for (QLabel* l : *array)
      if (l != nullptr) l->setPalette(QPalette());
  // The slices: transmission, (ventilation,) air leakage, waste water.
  const int slice = Vent->isChecked() || series <= 1 ? series : series + 1;
  switch (slice) {
    case 1: mark(4); break;
    case 2: mark(6); break;
    case 3: mark(5); break;
    case 4: mark(29, 30); break;
    default: break;
  }
}

EnergyDistribution* EnergyDistribution::ShowModeless() {
  return ShowSingleWindow<EnergyDistribution>(energy_distribution_window::kFormName, MainWindow());
}

}  // namespace qn7::gui
