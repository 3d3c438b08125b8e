/*
 * Shows the heat balance by day as a chart, with a table panel beside it that opens on demand. The
 * constructor builds the controls, takes the starting choices from the shared balance settings and
 * draws once. After that, a choice of day part or unit goes through DrawSoon to DrawEnergyBalance,
 * which fills the grid and the component sum and hands the grid to the chart. Text1_Change builds
 * the table from that sum and the text in Text1, so a drawing has to come before it. Selections in
 * the chart return through Chart_Event, which sets Text1 and opens or closes the panel.
 */
#include "gui/results/balance/energy_balance_day.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <exception>
#include <string>

#include "common/app_state.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_chart_control.h"
#include "gui/platform/safe_application.h"
#include "gui/results/balance/energy_balance_temp.h"
#include "gui/results/balance/energy_balance_windows.h"
#include "runtime/convert.h"
#include "settings/form_translation.h"

namespace qn7::gui {

namespace energy_balance_day {

constexpr char kFormName[] = "EnergybalanceDay";

// Swedish comes first and English second; both are plain strings, so the compiler does not catch a
// swap.
QString L(const char* sv, const char* en) { return QString::fromStdString(CaptionByLanguage(sv, en)); }

// The value cells' backgrounds by row, and white text where the background is dark.
struct CellColour {
  int r, g, b;
  bool whiteText;
};
// Indexed directly by table row: row 1 gets (192, 0, 0). The constructor paints rows 1 to 19 only,
// so entry 0 with its -1 is never read, and painting a further row needs a further entry here.
constexpr CellColour kCellColours[20] = {
    {-1, 0, 0, false},     {192, 0, 0, false},     {255, 128, 0, false},   {255, 255, 0, false},
    {64, 0, 0, true},      {0, 192, 0, false},     {0, 192, 0, false},     {0, 192, 0, false},
    {0, 255, 255, true},   {128, 128, 255, true},  {0, 0, 192, true},      {192, 192, 192, false},
    {192, 192, 192, false}, {192, 192, 192, false}, {192, 192, 192, false}, {192, 192, 192, false},
    {255, 255, 255, false}, {255, 255, 255, false}, {0, 0, 0, true},       {255, 0, 255, false},
};

}  // namespace energy_balance_day

EnergybalanceDay::EnergybalanceDay(QWidget* parent) : QDialog(parent) {
  using namespace energy_balance_day;
  setObjectName(kFormName);
  setWindowTitle(L("Värmebalans vid olika temperaturer", "Heat balance at different temperatures"));
  setAttribute(Qt::WA_DeleteOnClose);

  auto* outer = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  const std::pair<const char*, const char*> periods[3] = {{"Årsbalans", "Year balance"},
                                                          {"Månadsbalans", "Month balance"},
                                                          {"Temperatur", "Temperature"}};
  for (int i = 0; i < 3; ++i) {
    ChangePeriod[static_cast<std::size_t>(i)] = MakeButton(this, "ChangePeriod", periods[i].first, i);
    ChangePeriod[static_cast<std::size_t>(i)]->setText(L(periods[i].first, periods[i].second));
    top->addWidget(ChangePeriod[static_cast<std::size_t>(i)]);
  }
  top->addSpacing(16);
  const std::pair<const char*, const char*> parts[3] = {{"Dygn", "24 hours"}, {"Dag", "Day"}, {"Natt", "Night"}};
  // Radio buttons exclude each other within one parent widget. The day parts and the units
  // therefore need a frame each; in a shared one, choosing a unit would clear the day part.
  auto* partBox = NamedControl(new QFrame(this), "Frame1");
  auto* partRow = new QHBoxLayout(partBox);
  partRow->setContentsMargins(0, 0, 0, 0);
  for (int i = 0; i < 3; ++i) {
    DayPeriod[static_cast<std::size_t>(i)] = NamedControl(new QRadioButton(L(parts[i].first, parts[i].second), partBox), "DayPeriod", i);
    partRow->addWidget(DayPeriod[static_cast<std::size_t>(i)]);
  }
  top->addWidget(partBox);
  top->addSpacing(16);
  auto* unitBox = NamedControl(new QFrame(this), "Frame2");
  auto* unitRow = new QHBoxLayout(unitBox);
  unitRow->setContentsMargins(0, 0, 0, 0);
  SortOption[0] = NamedControl(new QRadioButton(QString::fromUtf8("[W/m²]"), unitBox), "SortOption", 0);
  SortOption[1] = NamedControl(new QRadioButton(QStringLiteral("[kW]"), unitBox), "SortOption", 1);
  for (QRadioButton* b : SortOption) unitRow->addWidget(b);
  top->addWidget(unitBox);
  top->addSpacing(16);
  ViewTable = NamedControl(new QCheckBox(L("Tabell", "Table"), this), "ViewTable");
  top->addWidget(ViewTable);
  top->addStretch(1);
  Text1 = NamedControl(new QLineEdit(QStringLiteral("-"), this), "Text1");
  Text1->setMaximumWidth(121);
  top->addWidget(Text1);
  outer->addLayout(top);

  SerieShow = NamedControl(new QLineEdit(this), "SerieShow");
  SerieShow->setReadOnly(true);
  SerieShow->hide();
  outer->addWidget(SerieShow);

  auto* content = new QHBoxLayout;
  EnergyBalanceChart = NamedControl(new QtChartControl(this), "EnergyBalanceChart");
  EnergyBalanceChart->setMinimumSize(660, 560);
  content->addWidget(EnergyBalanceChart, 1);
  TableBack = NamedControl(new QFrame(this), "TableBack");
  auto* table = new QGridLayout(TableBack);
  table->setVerticalSpacing(1);
  HeadLine = NamedControl(new QLabel(QStringLiteral("ej satt"), TableBack), "HeadLine");
  table->addWidget(HeadLine, 0, 0, 1, 3);
  // The headline takes grid row 0, so label r sits in grid row r + 1: label 0 in row 1, label 21
  // in row 22. That leaves row 23 free for the stretch that pushes the table up.
  for (int r = 0; r <= 21; ++r) {
    int col = 0;
    for (auto* column : {&DataT1, &DataT2, &DataT}) {
      const char* name = column == &DataT1 ? "DataT1" : column == &DataT2 ? "DataT2" : "DataT";
      auto* label = NamedControl(new QLabel(TableBack), name, r);
      label->setAlignment(Qt::AlignCenter);
      label->setMinimumWidth(84);
      if (r >= 1 && r <= 19) {
        const CellColour& c = kCellColours[r];
        label->setAutoFillBackground(true);
        QPalette pal = label->palette();
        pal.setColor(QPalette::Window, QColor(c.r, c.g, c.b));
        if (c.whiteText) pal.setColor(QPalette::WindowText, Qt::white);
        label->setPalette(pal);
      }
      // Row 20 is a fixed caption, written once here and skipped by Text1_Change. Its minimum
      // height leaves room for two wrapped lines of text.
      if (r == 20) {
        label->setWordWrap(true);
        label->setText(L("Frekvens i timmar", "Frequency in hours"));
        label->setMinimumHeight(2 * label->fontMetrics().lineSpacing() + 4);
      }
      (*column)[static_cast<std::size_t>(r)] = label;
      table->addWidget(label, r + 1, col++);
    }
  }
  table->setRowStretch(23, 1);
  TableBack->hide();
  content->addWidget(TableBack);
  outer->addLayout(content, 1);
  RegisterWindow(this);

  // Loading: the part of day and the unit of the temperature window; its energy units have no
  // choice here, so they start in W/m².
  const auto& settings = appState().BalanceViewSettings;
  const Integer part = CInt(static_cast<double>(settings.at(0)));
  const Integer unit = CInt(static_cast<double>(settings.at(5)));
  // Both values index button arrays below, so they are brought into range first. A stored unit of
  // 3, which the temperature window can leave behind, becomes 0 here; the stored setting itself is
  // not changed.
  dayPart_ = part >= 0 && part <= 2 ? part : Integer{0};
  unit_ = unit == 1 ? Integer{1} : Integer{0};
  DayPeriod[static_cast<std::size_t>(dayPart_)]->setChecked(true);
  SortOption[static_cast<std::size_t>(unit_)]->setChecked(true);

  for (int i = 0; i < 3; ++i) {
    connect(DayPeriod[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] {
      dayPart_ = static_cast<Integer>(i);
      DrawSoon();
    });
    connect(ChangePeriod[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] {
      // Closing comes first. After it the handler uses only its captured index and no member of
      // the window, which is marked to delete itself on close.
      close();
      if (i == 0) EnergyBalance::ShowModal();
      if (i == 1) EnergyBalanceMonth::ShowModal();
      if (i == 2) EnergybalanceTemp::ShowModal();
    });
  }
  for (int i = 0; i < 2; ++i)
    connect(SortOption[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] {
      unit_ = static_cast<Integer>(i);
      DrawSoon();
    });
  // The clicked signal comes from the user and not from setChecked, which is why Chart_Event has
  // to call DrawEnergyBalance itself after changing the box.
  connect(ViewTable, &QCheckBox::clicked, this, [this] { DrawEnergyBalance(); });
  connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
  EnergyBalanceChart->SetEventHandler([this](const ChartEvent& e) { Chart_Event(e); });
  // The first drawing at once: a window shown before it would show an empty chart and table.
  DrawEnergyBalance();
  // The table box starts unticked, so the drawing above left the labels alone. This fills them,
  // using the component sum that drawing has just set.
  Text1_Change();
}

EnergybalanceDay::~EnergybalanceDay() { WindowRegistry::Instance().Unregister(this); }

// The first call queues one drawing and later calls return until it has run. The drawing reads
// dayPart_ and unit_ when it runs, so it shows the last choice made. Qt drops the queued call if
// the window is destroyed first.
void EnergybalanceDay::DrawSoon() {
  if (drawPending_) return;
  drawPending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        // Cleared before drawing, so that a choice made during the drawing, or after one that
        // failed, can queue the next.
        drawPending_ = false;
        DrawEnergyBalance();
      },
      Qt::QueuedConnection);
}

void EnergybalanceDay::DrawEnergyBalance() {
  try {
    // On false the method ends here: the chart, the table panel and the drawing count stay as they
    // are.
    if (!BuildDayBalanceGrid(dayPart_, unit_, grid_, componentSum_)) return;
    ++drawings_;
    DrawDayBalanceChart(*EnergyBalanceChart, grid_, unit_);
    // A new day part or unit can change the component sum and the table's unit, so an open table
    // is filled again before it is shown.
    if (ViewTable->isChecked()) Text1_Change();
    TableBack->setVisible(ViewTable->isChecked());
    EnergyBalanceChart->setVisible(true);
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

void EnergybalanceDay::Text1_Change() {
  const DayBalanceTable t = BuildDayBalanceTable(Text1->text().toStdString(), unit_, componentSum_);
  HeadLine->setText(QString::fromStdString(t.headline));
  for (int r = 0; r <= 21; ++r) {
    if (r == 20) continue;
    // The first index of cells is not the order on screen: cells[0] goes to DataT, the rightmost
    // column, while cells[1] and cells[2] go to DataT1 and DataT2 on its left.
    DataT[static_cast<std::size_t>(r)]->setText(QString::fromStdString(t.cells[0][static_cast<std::size_t>(r)]));
    DataT1[static_cast<std::size_t>(r)]->setText(QString::fromStdString(t.cells[1][static_cast<std::size_t>(r)]));
    DataT2[static_cast<std::size_t>(r)]->setText(QString::fromStdString(t.cells[2][static_cast<std::size_t>(r)]));
  }
}

void EnergybalanceDay::Chart_Event(const ChartEvent& e) {
  if (e.kind == ChartEvent::Kind::PointSelected) {
    SerieShow->hide();
    Text1->setText(QString::number(e.point));
    if (!ViewTable->isChecked()) {
      ViewTable->setChecked(true);
      DrawEnergyBalance();
    }
    // Setting Text1 above calls this through textChanged only if the text differs. The direct call
    // also covers choosing the same point again.
    Text1_Change();
    TableBack->show();
  } else if (e.kind == ChartEvent::Kind::SeriesSelected) {
    Text1->setText(QString());
    if (ViewTable->isChecked()) {
      ViewTable->setChecked(false);
      DrawEnergyBalance();
    }
    TableBack->hide();
    // Row 0 of the grid holds the series names and the series start at column 1. The test keeps an
    // index outside the grid from being read; SerieShow then keeps its former text.
    if (e.series >= 1 && e.series < grid_.Cols()) SerieShow->setText(QString::fromStdString(grid_.At(0, e.series).ToString()));
    SerieShow->show();
  }
}

EnergybalanceDay* EnergybalanceDay::ShowModal() {
  return ShowBalanceWindowModal<EnergybalanceDay>(energy_balance_day::kFormName);
}

}  // namespace qn7::gui

#include "moc_energy_balance_day.cpp"
