// The systems window's supply and return temperature editors: the three buttons of the frame
// "Byggnadsegenskaper" and the two panels they open over the window, the curve panel with its
// chart and the hot-water panel. The logic is dialogs/supply/heat_system_supply_temp.cpp.
#include <QBoxLayout>
#include <QCheckBox>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <functional>

#include "dialogs/supply/heat_system_dialog.h"
#include "gui/dialogs/supply/heat_system.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_chart_control.h"

namespace qn7::gui {

namespace heat_system_supply_temp {

// An index of -1 makes a box without one, as for "FramLedningsBryt" and "FramWater"; the
// temperature fields use 0 to 2 for their row.
QLineEdit* Field(QWidget* parent, const char* name, int index) {
  auto* box = NamedControl(new QLineEdit(parent), name, index);
  box->setMaximumWidth(70);
  return box;
}

// All unit labels share one name, so the index has to be unique across both panels: the curve
// panel takes 0 to 8 and the hot-water panel 9.
QLabel* Unit(QWidget* parent, int index) {
  QLabel* label = MakeLabel(parent, "Sort", "[°C]");
  NameControl(label, "Sort", index);
  return label;
}

QFrame* Line(QWidget* parent, const char* name, QFrame::Shape shape) {
  auto* line = NamedControl(new QFrame(parent), name);
  // The property tells what kind of control the frame stands for, since panels are made of QFrame
  // as well.
  line->setProperty("Kind", QStringLiteral("Line"));
  line->setFrameShape(shape);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

// A row of the panel's two buttons at the right.
QBoxLayout* Buttons(QPushButton* ok, QPushButton* cancel) {
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(ok);
  row->addWidget(cancel);
  return row;
}

}  // namespace heat_system_supply_temp

// Wraps a call on the logic as a slot. The handler is held by value and may outlive the caller's
// local variables; core_ is read when the signal arrives, not when it is connected.
std::function<void()> HeatSystemWindow::Forward(std::function<void(HeatSystemDialog&)> handler) {
  return [this, handler] {
    // A signal that arrives while depth_ is not zero is dropped, not queued. This matters for
    // textChanged and valueChanged, which Qt also sends when the program itself writes to a field.
    if (depth_ == 0) Handle([this, handler] { handler(*core_); });
  };
}

void HeatSystemWindow::AddSupplyTempButtons(QWidget* frame, QBoxLayout* row) {
  const char* captions[3] = {"Sätt fram/retur temp radiatorer", "Sätt fram/retur temp ventilation",
                             "Sätt fram/retur temp varmvatten"};
  // The button index k goes to the logic as the choice of circuit: 0 for radiators, 1 for
  // ventilation and 2 for hot water. The order of the captions must therefore stay as it is.
  for (int k = 0; k < 3; ++k) {
    QPushButton* button = MakeButton(frame, "Framledninsopt", captions[k], k);
    connect(button, &QPushButton::clicked, this, Forward([k](HeatSystemDialog& d) { d.Framledninsopt_Click(k); }));
    row->addWidget(button);
  }
}

// Creates both panels as children of the window and leaves them hidden. Their controls exist from
// then on, so the logic can fill a panel before it is seen.
void HeatSystemWindow::BuildSupplyTempPanels() {
  using namespace heat_system_supply_temp;
  // The curve panel: rows 0 (lowest), 1 (the break point shown) and 2 (highest) of three fields
  // with their units, the return column behind its line, and the chart at the right.
  QFrame* curve = MakeRaisedPanel(this, "FramledningOptions");
  // Columns of the grid: 0 captions, 1 and 2 the break point's number and selector, 3 and 4
  // outdoor temperature with unit, 5 and 6 supply, 7 the upright line, 8 and 9 return, 10 the
  // check boxes, 11 the chart.
  auto* grid = new QGridLayout(curve);
  QLabel* title = MakeLabel(curve, "Namv", "Fram/Retur temperaturer radiatorkrets");
  QFont bold = title->font();
  bold.setBold(true);
  title->setFont(bold);
  grid->addWidget(title, 0, 0, 1, 11);
  grid->addWidget(MakeLabel(curve, "Label27", "Antal brytpunkter mellan max och minvärdet"), 1, 0, 1, 5);
  QLineEdit* count = Field(curve, "FramLedningsBryt", -1);
  grid->addWidget(count, 1, 5);
  connect(count, &QLineEdit::textChanged, this, Forward([](HeatSystemDialog& d) { d.FramLedningsBryt_Change(); }));
  grid->addWidget(MakeLabel(curve, "Framlc", "Framledningstemp"), 2, 5, 1, 2);
  grid->addWidget(MakeLabel(curve, "ReturC", "Returtemp"), 2, 8, 1, 2);
  grid->addWidget(Line(curve, "Line1", QFrame::HLine), 3, 0, 1, 11);
  grid->addWidget(Line(curve, "Line2", QFrame::VLine), 2, 7, 5, 1);
  struct Row {
    int gridRow;
    int labelIndex;
    const char* caption;
  };
  // Three numberings meet here. The highest temperature is r = 2 for its fields, stands on grid
  // row 6 and has label index 1, while the break point is r = 1 with label index 2.
  const Row rows[3] = {{4, 0, "Min utetemp [°C]"}, {5, 2, "Brytpunkt"}, {6, 1, "Max utetemp [°C]"}};
  for (int r = 0; r < 3; ++r) {
    const Row& row = rows[r];
    QLabel* caption = MakeLabel(curve, "FrLeLabel", row.caption);
    NameControl(caption, "FrLeLabel", row.labelIndex);
    grid->addWidget(caption, row.gridRow, 0);
    const char* names[3] = {"OutDTemp", "FramTemp", "ReturTemp"};
    const int columns[3] = {3, 5, 8};
    for (int c = 0; c < 3; ++c) {
      QLineEdit* field = Field(curve, names[c], r);
      grid->addWidget(field, row.gridRow, columns[c]);
      // For the highest temperature's supply field, r = 2 and c = 1 give unit label 7.
      grid->addWidget(Unit(curve, 3 * r + c), row.gridRow, columns[c] + 1);
      // The array lives for one pass of the loop only. Forward takes its own copy of the chosen
      // handler, and r is captured by value, so each field keeps reporting its own row.
      const std::function<void(HeatSystemDialog&)> handlers[3] = {
          [r](HeatSystemDialog& d) { d.OutDTemp_Change(r); }, [r](HeatSystemDialog& d) { d.FramTemp_Change(r); },
          [r](HeatSystemDialog& d) { d.ReturTemp_Change(r); }};
      connect(field, &QLineEdit::textChanged, this, Forward(handlers[c]));
    }
  }
  grid->addWidget(MakeLabel(curve, "Snnr", "1"), 5, 1);
  auto* selector = NamedControl(new QScrollBar(Qt::Vertical, curve), "VScroll2");
  // With one position the selector cannot be moved until the range is widened. Setting the range
  // also lifts the value from 0 to 1, which goes unnoticed because the signal is connected further
  // down.
  selector->setRange(1, 1);
  // An upright scroll bar would otherwise ask for more height than a line of text and stretch the
  // break point's row.
  selector->setFixedHeight(count->sizeHint().height());
  grid->addWidget(selector, 5, 2);
  connect(selector, &QScrollBar::valueChanged, this, Forward([](HeatSystemDialog& d) { d.VScroll2_Change(); }));
  QCheckBox* low = NamedControl(new QCheckBox(QString::fromUtf8("under detta värde är värdet konstant"), curve), "LowConst");
  QCheckBox* high = NamedControl(new QCheckBox(QString::fromUtf8("över detta värde är värdet konstant"), curve), "HighConst");
  QCheckBox* returnShown = NamedControl(new QCheckBox(QStringLiteral("Visa returtemp"), curve), "ReturShow");
  grid->addWidget(low, 4, 10);
  grid->addWidget(high, 6, 10);
  grid->addWidget(returnShown, 7, 0, 1, 5);
  // clicked, unlike toggled, is not sent when the program calls setChecked, so the logic can set
  // these boxes without hearing its own change.
  connect(low, &QCheckBox::clicked, this, Forward([](HeatSystemDialog& d) { d.LowConst_Click(); }));
  connect(high, &QCheckBox::clicked, this, Forward([](HeatSystemDialog& d) { d.HighConst_Click(); }));
  connect(returnShown, &QCheckBox::clicked, this, Forward([](HeatSystemDialog& d) { d.ReturShow_Click(); }));
  auto* chart = NamedControl(new QtChartControl(curve), "MyChartFra");
  chart->setMinimumSize(420, 360);
  grid->addWidget(chart, 0, 11, 10, 1);
  QPushButton* ok = MakeButton(curve, "FramledningOk", "Ok");
  QPushButton* cancel = MakeButton(curve, "FramledningCancel", ByLanguage("Avbryt", "Cancel"));
  grid->addLayout(Buttons(ok, cancel), 9, 0, 1, 11);
  // The empty row 8 takes up spare height and keeps the buttons at the bottom, while spare width
  // goes to the chart's column.
  grid->setRowStretch(8, 1);
  grid->setColumnStretch(11, 1);
  connect(ok, &QPushButton::clicked, this, Forward([](HeatSystemDialog& d) { d.FramledningOk_Click(); }));
  connect(cancel, &QPushButton::clicked, this, Forward([](HeatSystemDialog& d) { d.FramledningCancel_Click(); }));
  // The panel keeps its size while its break-point row and return column come and go.
  for (int i = 0; i < grid->count(); ++i)
    if (QWidget* control = grid->itemAt(i)->widget()) {
      // The policy is a copy and has to be written back. The two buttons sit in a nested layout,
      // for which widget() is null, and are passed over. The loop must stay behind the last
      // addWidget of this grid, or a later control would give up its room when hidden.
      QSizePolicy policy = control->sizePolicy();
      policy.setRetainSizeWhenHidden(true);
      control->setSizePolicy(policy);
    }
  // An explicit hide is needed: a child that was never hidden appears together with its parent.
  curve->hide();

  QFrame* water = MakeRaisedPanel(this, "FramleldningWaterOptions");
  auto* waterGrid = new QGridLayout(water);
  QLabel* heading = MakeLabel(water, "Label1", "Fram/Returledningstemperaturer för varmvattengenerering");
  heading->setFont(bold);
  waterGrid->addWidget(heading, 0, 0, 1, 3);
  waterGrid->addWidget(MakeLabel(water, "Label2", "Framledningstemperatur"), 1, 0);
  // No change signal is connected to this box, unlike the curve's fields; from this panel the
  // logic is told only of its two buttons.
  waterGrid->addWidget(Field(water, "FramWater", -1), 1, 1);
  waterGrid->addWidget(Unit(water, 9), 1, 2);
  QPushButton* waterOk = MakeButton(water, "FramWaterOk", "Ok");
  QPushButton* waterCancel = MakeButton(water, "FramWaterCancel", ByLanguage("Avbryt", "Cancel"));
  waterGrid->addLayout(Buttons(waterOk, waterCancel), 2, 0, 1, 3);
  connect(waterOk, &QPushButton::clicked, this, Forward([](HeatSystemDialog& d) { d.FramWaterOk_Click(); }));
  connect(waterCancel, &QPushButton::clicked, this, Forward([](HeatSystemDialog& d) { d.FramWaterCancel_Click(); }));
  water->hide();
}

}  // namespace qn7::gui
