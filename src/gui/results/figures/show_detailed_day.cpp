#include "gui/results/figures/show_detailed_day.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

#include <string>

#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_chart_control.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/window_registry.h"
#include "platform/chart_control.h"
#include "runtime/convert.h"

namespace qn7::gui {

namespace show_detailed_day_parts {

// The side table's rows 1..19 in the colours of the balance components elsewhere (RGB, and
// whether the text is white).
struct RowLook {
  int r, g, b;
  bool white;
};
constexpr RowLook kRowLooks[20] = {{255, 255, 255, false}, {192, 0, 0, false},     {255, 128, 0, false},
                                   {255, 255, 0, false},   {64, 0, 0, true},      {0, 192, 0, false},
                                   {0, 192, 0, false},     {0, 192, 0, false},    {0, 255, 255, true},
                                   {128, 128, 255, true},  {0, 0, 192, true},     {192, 192, 192, false},
                                   {192, 192, 192, false}, {192, 192, 192, false}, {192, 192, 192, false},
                                   {192, 192, 192, false}, {255, 255, 255, false}, {255, 255, 255, false},
                                   {0, 0, 0, true},        {255, 0, 255, false}};

// Row 20 is the caption of row 21, written once across the day column and the columns beside it.
QLabel* TableLabel(QWidget* parent, const char* name, int row, int left) {
  const bool caption = row == 20;
  const bool captionColumn = caption && left == 240;
  auto* label = NamedControl(new QLabel(captionColumn ? QStringLiteral("Frekvens i timmar") : caption ? QString() : QStringLiteral("0.0"), parent),
                             name, row);
  const int top = row == 0 ? 360 : 720 + 360 * (row - 1);
  label->setGeometry(LayoutPixels(left), LayoutPixels(top), LayoutPixels(captionColumn ? 3975 : 1095), LayoutPixels(330));
  label->setAlignment((captionColumn ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
  if (row >= 1 && row <= 19) {
    const RowLook& look = kRowLooks[row];
    label->setAutoFillBackground(true);
    label->setStyleSheet(QStringLiteral("background-color: rgb(%1, %2, %3); color: %4")
                             .arg(look.r)
                             .arg(look.g)
                             .arg(look.b)
                             .arg(look.white ? QStringLiteral("white") : QStringLiteral("black")));
  }
  return label;
}

constexpr CaptionPair kDetailedDayEnglish[] = {
    {"Värmebalans vid olika temperaturer", "Heat balance at different temperatures"},
    {"Dag och natt", "Day and night"},
    {"Dag", "Day"},
    {"Natt", "Night"},
    {"Summa", "Sum"},
    {"Tabell", "Table"},
    {"Dagnummer", "Day number"},
    {"Frekvens i timmar", "Frequency in hours"},
    {"ej satt", "not set"},
};

}  // namespace show_detailed_day_parts

ShowDetailedDay::ShowDetailedDay(QWidget* parent) : QDialog(parent) {
  using namespace show_detailed_day_parts;
  setObjectName(QString::fromLatin1(kShowDetailedDayFormName));
  setWindowTitle(QString::fromUtf8("Värmebalans vid olika temperaturer"));
  setModal(true);
  resize(LayoutPixels(14475), LayoutPixels(9060));

  auto* strip = NamedControl(new QWidget(this), "Picture1");
  strip->setGeometry(0, 0, LayoutPixels(6000), LayoutPixels(330));
  const char* const periods[4] = {"Dag och natt", "Dag", "Natt", "Summa"};
  for (int i = 0; i < 4; ++i) {
    auto* option = NamedControl(new QRadioButton(QString::fromUtf8(periods[i]), strip), "DayPeriod", i);
    option->setGeometry(LayoutPixels(1500.0 * i), 0, LayoutPixels(1450), LayoutPixels(330));
    DayPeriod[static_cast<std::size_t>(i)] = option;
  }
  DayPeriod[0]->setChecked(true);
  ViewTable = NamedControl(new QCheckBox(QStringLiteral("Tabell"), this), "ViewTable");
  ViewTable->setGeometry(LayoutPixels(6200), 0, LayoutPixels(1000), LayoutPixels(330));
  WhereInDiagram = NamedControl(new QLabel(QStringLiteral("Dagnummer"), this), "WhereInDiagram");
  WhereInDiagram->setGeometry(LayoutPixels(7300), 0, LayoutPixels(1500), LayoutPixels(330));
  Text1 = NamedControl(new QLineEdit(QStringLiteral("-"), this), "Text1");
  Text1->setGeometry(LayoutPixels(8850), 0, LayoutPixels(800), LayoutPixels(330));

  EnergyBalanceChart = NamedControl(new QtChartControl(this), "EnergyBalanceChart");
  EnergyBalanceChart->setGeometry(0, LayoutPixels(360), LayoutPixels(14475), LayoutPixels(8200));
  SerieShow = NamedControl(new QLineEdit(this), "SerieShow");
  SerieShow->setReadOnly(true);
  SerieShow->setGeometry(0, LayoutPixels(8600), LayoutPixels(6000), LayoutPixels(330));

  TableBack = NamedControl(new QWidget(this), "TableBack");
  TableBack->setGeometry(LayoutPixels(9720), LayoutPixels(360), LayoutPixels(4575), LayoutPixels(8535));
  TableBack->setAutoFillBackground(true);
  TableBack->hide();
  HeadLine = NamedControl(new QLabel(QStringLiteral("ej satt"), TableBack), "HeadLine");
  HeadLine->setGeometry(LayoutPixels(240), 0, LayoutPixels(4200), LayoutPixels(330));
  for (int i = 0; i <= 21; ++i) {
    const auto k = static_cast<std::size_t>(i);
    DataT2[k] = TableLabel(TableBack, "DataT2", i, 1680);
    DataT[k] = TableLabel(TableBack, "DataT", i, 3120);
    DataT1[k] = TableLabel(TableBack, "DataT1", i, 240);
  }

  Timer = new QTimer(this);
  Timer->setObjectName(QStringLiteral("Timer"));
  Timer->setInterval(100);
  Timer->setSingleShot(true);
  UnloadTimer = new QTimer(this);
  UnloadTimer->setObjectName(QStringLiteral("UnloadTimer"));
  UnloadTimer->setInterval(100);
  UnloadTimer->setSingleShot(true);

  ShowCaptionsInEnglish(this, kDetailedDayEnglish);
  form_ = std::make_unique<QtFormAccess>(this);
  RegisterWindow(this);

  connect(Timer, &QTimer::timeout, this, [this] { DrawEnergyBalance(); });
  connect(UnloadTimer, &QTimer::timeout, this, &QDialog::reject);
  for (QRadioButton* option : DayPeriod) connect(option, &QRadioButton::clicked, this, [this] { Timer->start(); });
  connect(ViewTable, &QCheckBox::clicked, this, [this] { DrawEnergyBalance(); });
  connect(Text1, &QLineEdit::textChanged, this, [this] { ShowDetailedDaySideTable(*form_); });
  connect(SerieShow, &QLineEdit::selectionChanged, this, [this] { SerieShow->hide(); });
  EnergyBalanceChart->SetEventHandler([this](const ChartEvent& e) {
    if (e.kind == ChartEvent::Kind::PointSelected) {
      Text1->setText(QString::number(e.point));
      ViewTable->setChecked(true);
      ShowDetailedDaySideTable(*form_);
      TableBack->setVisible(true);
    } else if (e.kind == ChartEvent::Kind::SeriesSelected) {
      Text1->clear();
      ViewTable->setChecked(false);
      TableBack->hide();
      const ChartGrid grid = EnergyBalanceChart->ChartData();
      SerieShow->setVisible(true);
      if (e.series >= 1 && e.series < grid.Cols()) SerieShow->setText(QString::fromStdString(CStr(grid.At(0, e.series))));
    }
  });
  // Form_Load: the drawing waits for the window to be shown.
  Timer->start();
}

ShowDetailedDay::~ShowDetailedDay() { WindowRegistry::Instance().Unregister(this); }

DetailedDayPeriod ShowDetailedDay::Period() const {
  for (int i = 0; i < 4; ++i)
    if (DayPeriod[static_cast<std::size_t>(i)]->isChecked()) return static_cast<DetailedDayPeriod>(i);
  return DetailedDayPeriod::None;
}

void ShowDetailedDay::DrawEnergyBalance() {
  Timer->stop();
  qn7::DrawEnergyBalance(*form_, table_, Period());
}

void ShowDetailedDay::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange && isMinimized()) UnloadTimer->start();
}

}  // namespace qn7::gui

#include "moc_show_detailed_day.cpp"
