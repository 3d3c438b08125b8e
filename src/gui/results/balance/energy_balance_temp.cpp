/*
 * Shows the heat balance against temperature as a chart, with a table for one chosen temperature
 * and a panel for limits, day part and unit. The controls write their choices to the shared
 * BalanceViewSettings. DrawEnergyBalance then builds view_, draws it, names the table rows and
 * ends in FTempToView_Change, which builds table_ from view_ and fills the labels. The Excel
 * export writes that same table_, so the order is view first, then table, then export. Typed
 * temperatures pass a range check before they are used, and a rejected one is replaced by the
 * stored value.
 */
#include "gui/results/balance/energy_balance_temp.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <exception>
#include <string>

#include "app/menu_commands.h"
#include "common/app_state.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_chart_control.h"
#include "gui/platform/safe_application.h"
#include "gui/results/balance/energy_balance_day.h"
#include "gui/results/balance/energy_balance_windows.h"
#include "model/climate/climate_class.h"
#include "model/run/balance_tables.h"
#include "model/run/climate_tables.h"
#include "platform/message_box.h"
#include "platform/spreadsheet_xlsx.h"
#include "platform/system_values.h"
#include "results/balance/balance_tables.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "settings/settings_state.h"
#include "settings/user_files.h"

namespace qn7::gui {

namespace energy_balance_temp {

constexpr char kFormName[] = "EnergybalanceTemp";
// Numbers of texts in the program's language list: the first text is put before the exception's
// message, the second is the title of the message box.
constexpr Integer kExportFailedText = 9541;
constexpr Integer kExportTitleText = 3524;

QString L(const char* sv, const char* en) { return QString::fromStdString(CaptionByLanguage(sv, en)); }
QString Q(const std::string& s) { return QString::fromStdString(s); }

// The table's rows top to bottom (the label numbers); the hidden imbalance row last.
constexpr int kRowsOnScreen[22] = {1, 2, 3, 4, 5, 6, 7, 22, 23, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 24, 18, 19};

// The series a table row shows: its component's column, 21 storage, 22 the imbalance.
int SeriesOfRow(int n) {
  // The rows with a fixed series are settled first. The others are found by searching for the
  // series that GetIndexOfCurve maps to this row, so a change in that mapping carries over to the
  // table. The result is a column of view_.grid.
  switch (n) {
    case 18: return kTempStorageSeries;
    case 19: return kTempImbalanceSeries;
    case 22: return 2;
    case 23: return 1;
    case 24: return 20;
    default:
      for (Integer s = 1; s <= 20; ++s)
        if (GetIndexOfCurve(s) == n) return s;
      return 0;
  }
}

// The value cells' backgrounds by row; -1 the window's own.
Long CellBackground(int n) {
  // Packs a colour with red in the lowest byte, then green, then blue: (255, 192, 192) gives 255 +
  // 49152 + 12582912 = 12632319. Paint takes it apart in the same order.
  auto rgb = [](int r, int g, int b) { return static_cast<Long>(r + 256 * g + 65536 * b); };
  switch (n) {
    case 1: case 2: case 22: return rgb(255, 192, 192);
    case 3: return rgb(255, 255, 192);
    case 4: case 15: return rgb(255, 224, 192);
    case 5: case 6: case 7: return rgb(192, 255, 192);
    case 23: case 24: return rgb(192, 255, 255);
    case 8: case 9: case 10: return rgb(192, 192, 255);
    case 11: case 12: case 13: return rgb(224, 224, 224);
    case 14: return rgb(192, 192, 192);
    // Black is the value 0, a real colour and not "none"; Paint answers it with white text.
    case 18: return 0;
    case 19: return rgb(255, 192, 255);
    default: return -1;
  }
}

// A negative colour leaves the label's palette untouched, as for rows 16 and 17. The test has to
// come before the masks, since -1 would otherwise come out as white.
void Paint(QLabel* label, Long colour) {
  if (colour < 0) return;
  label->setAutoFillBackground(true);
  QPalette pal = label->palette();
  pal.setColor(QPalette::Window, QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
  if (colour == 0) pal.setColor(QPalette::WindowText, Qt::white);
  label->setPalette(pal);
}

std::string S(const QString& s) { return s.toStdString(); }

}  // namespace energy_balance_temp

EnergybalanceTemp::EnergybalanceTemp(QWidget* parent) : QDialog(parent) {
  using namespace energy_balance_temp;
  setObjectName(kFormName);
  setWindowTitle(L("Värmebalans vid olika temperaturer", "Heat balance at different temperatures"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  // The places used in this window: 0 the day part, 1 and 2 the lower and upper temperature
  // limits, 3 the temperature the table shows, 5 the unit. The values are shared program state, so
  // they outlive the window.
  auto& settings = appState().BalanceViewSettings;

  auto* outer = new QHBoxLayout(this);
  EnergyBalanceChart = NamedControl(new QtChartControl(this), "EnergyBalanceChart");
  EnergyBalanceChart->setMinimumSize(560, 520);
  outer->addWidget(EnergyBalanceChart, 1);
  auto* side = new QVBoxLayout;
  outer->addLayout(side);

  // The table panel: headline, the legend rows with their values, the temperature to view.
  TableFrame = NamedControl(new QFrame(this), "TableFrame");
  auto* table = new QGridLayout(TableFrame);
  table->setVerticalSpacing(1);
  HeadLine = NamedControl(new QLabel(QStringLiteral("ej satt"), TableFrame), "HeadLine");
  // Five columns: the swatch in 0, the series name in 1 and the three value columns in 2 to 4.
  table->addWidget(HeadLine, 0, 0, 1, 5);
  // Makes one value label, stores it under its label number n and places it in the grid. The
  // number and the grid row are separate because the rows are not shown in number order: label 22
  // comes right after label 7.
  auto cell = [&](std::array<QLabel*, 25>& column, const char* name, int n, int row, int col) {
    column[static_cast<std::size_t>(n)] = NamedControl(new QLabel(TableFrame), name, n);
    column[static_cast<std::size_t>(n)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    column[static_cast<std::size_t>(n)]->setMinimumWidth(84);
    table->addWidget(column[static_cast<std::size_t>(n)], row, col);
  };
  cell(DataT1, "DataT1", 0, 1, 2);
  cell(DataT2, "DataT2", 0, 1, 3);
  cell(DataT, "DataT", 0, 1, 4);
  // Grid row 0 is the headline and row 1 the column headings. The 22 series rows fill 2 to 23, the
  // frequency caption gets 24, the hours 25 and the temperature controls 26.
  int row = 2;
  for (const int n : kRowsOnScreen) {
    // The number is a first text only; DrawEnergyBalance replaces it with the series name.
    Desc[static_cast<std::size_t>(n)] =
        NamedControl(new QLabel(QString::number(n), TableFrame), (std::string("Desc") + std::to_string(n)).c_str());
    table->addWidget(Desc[static_cast<std::size_t>(n)], row, 1);
    if (n != 19) {
      // Shape<n> beside Desc<n>.
      Shape[static_cast<std::size_t>(n)] =
          NamedControl(new BalanceSwatch(TableFrame), (std::string("Shape") + std::to_string(n)).c_str());
      table->addWidget(Shape[static_cast<std::size_t>(n)], row, 0);
    }
    cell(DataT1, "DataT1", n, row, 2);
    cell(DataT2, "DataT2", n, row, 3);
    cell(DataT, "DataT", n, row, 4);
    for (auto* column : {&DataT1, &DataT2, &DataT}) Paint((*column)[static_cast<std::size_t>(n)], CellBackground(n));
    if (n == 19) {
      // The imbalance is always 0: its row stays hidden, filled all the same.
      for (QWidget* w : {static_cast<QWidget*>(Desc[19]), static_cast<QWidget*>(DataT1[19]),
                         static_cast<QWidget*>(DataT2[19]), static_cast<QWidget*>(DataT[19])})
        w->hide();
    }
    ++row;
  }
  cell(DataT1, "DataT1", 20, row, 2);
  cell(DataT2, "DataT2", 20, row, 3);
  cell(DataT, "DataT", 20, row, 4);
  for (auto* column : {&DataT1, &DataT2, &DataT}) {
    QLabel* heading = (*column)[20];
    heading->setWordWrap(true);
    heading->setMinimumHeight(2 * heading->fontMetrics().lineSpacing() + 4);
    heading->setText(L("Frekvens i timmar", "Frequency in hours"));
  }
  ++row;
  cell(DataT1, "DataT1", 21, row, 2);
  cell(DataT2, "DataT2", 21, row, 3);
  cell(DataT, "DataT", 21, row, 4);
  ++row;
  auto* fictive = new QHBoxLayout;
  // TemperatureBoxDone finds this label by the name "Label4" and passes its text on as the name of
  // the box. Label2 and Label3 below serve RangeBoxDone in the same way, so a rename has to be
  // made in both places.
  fictive->addWidget(NamedControl(new QLabel(L("Fiktiv temperatur [°C]", "Fictive temperature [°C]"), TableFrame), "Label4"));
  FTempToView = NamedControl(new QLineEdit(TableFrame), "FTempToView");
  FTempToView->setMaximumWidth(80);
  fictive->addWidget(FTempToView);
  ScrollTemp = NamedControl(new QScrollBar(Qt::Horizontal, TableFrame), "ScrollTemp");
  ScrollTemp->setMinimumWidth(160);
  fictive->addWidget(ScrollTemp, 1);
  table->addLayout(fictive, row, 0, 1, 5);
  side->addWidget(TableFrame);

  // The control panel.
  ControlFrame = NamedControl(new QFrame(this), "ControlFrame");
  auto* controls = new QGridLayout(ControlFrame);
  controls->addWidget(NamedControl(new QLabel(L("Från temperatur [°C]", "From temperature [°C]"), ControlFrame), "Label2"), 0, 0);
  Frtemp = NamedControl(new QLineEdit(ControlFrame), "Frtemp");
  controls->addWidget(Frtemp, 0, 1);
  controls->addWidget(NamedControl(new QLabel(L("Till temperatur [°C]", "To temperature [°C]"), ControlFrame), "Label3"), 1, 0);
  Tltemp = NamedControl(new QLineEdit(ControlFrame), "Tltemp");
  controls->addWidget(Tltemp, 1, 1);
  All = MakeButton(ControlFrame, "All", "Auto skala");
  All->setText(L("Auto skala", "Auto scale"));
  controls->addWidget(All, 2, 0);
  Combo1 = NamedControl(new QComboBox(ControlFrame), "Combo1");
  Combo2 = NamedControl(new QComboBox(ControlFrame), "Combo2");
  controls->addWidget(Combo1, 0, 2);
  controls->addWidget(Combo2, 1, 2);
  ShowTable = NamedControl(new QCheckBox(L("Visa tabell", "Show table"), ControlFrame), "ShowTable");
  ShowTable->setChecked(true);
  controls->addWidget(ShowTable, 2, 2);
  const std::pair<const char*, const char*> tempLabels[4] = {{"Innetemperatur dagtid", "Indoor temperature day"},
                                                             {"Innetemperatur nattid", "Indoor temperature night"},
                                                             {"Utetemperatur dagtid", "Outdoor temperature day"},
                                                             {"Utetemperatur nattid", "Outdoor temperature night"}};
  for (int i = 0; i < 4; ++i) {
    controls->addWidget(NamedControl(new QLabel(L(tempLabels[i].first, tempLabels[i].second), ControlFrame), "LabelX", i), 3 + i, 0, 1, 2);
    TempX[static_cast<std::size_t>(i)] = NamedControl(new QLabel(ControlFrame), "TempX", i);
    TempX[static_cast<std::size_t>(i)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    controls->addWidget(TempX[static_cast<std::size_t>(i)], 3 + i, 2);
  }
  auto* buttons = new QHBoxLayout;
  Excel_Command = MakeButton(ControlFrame, "Excel_Command", "Till Excel");
  Excel_Command->setText(L("Till MS-Excel", "To MS-Excel"));
  Cancel = MakeButton(ControlFrame, "Cancel", "Avbryt");
  Cancel->setText(L("Avbryt", "Cancel"));
  buttons->addWidget(Excel_Command);
  buttons->addWidget(Cancel);
  auto* navigation = new QVBoxLayout;
  Label5 = MakeLabel(ControlFrame, "Label5", "Uppdelat på");
  Label5->setText(L("Uppdelat på", "Divided by"));
  navigation->addWidget(Label5);
  auto* navButtons = new QHBoxLayout;
  Year = MakeButton(ControlFrame, "Year", "År");
  Year->setText(L("År", "Year"));
  Month = MakeButton(ControlFrame, "Month", "Månad");
  Month->setText(L("Månad", "Month"));
  Day = MakeButton(ControlFrame, "Day", "Dag");
  Day->setText(L("Dag", "Day"));
  for (QPushButton* b : {Year, Month, Day}) navButtons->addWidget(b);
  navigation->addLayout(navButtons);
  buttons->addLayout(navigation);
  controls->addLayout(buttons, 7, 0, 1, 3);
  side->addWidget(ControlFrame);
  side->addStretch(1);
  RegisterWindow(this);

  // Loading.
  ready_ = false;
  Month->setVisible(climateTables().Kv_HasTempStatistics == 1);
  Day->setVisible(MyClimate().DetaljedTemp);
  // The combo boxes are filled before their signals are connected. Adding the first item to an
  // empty box selects index 0, and a connected handler would write that 0 over the stored choice
  // before it is read.
  Combo1->addItems(
      {TextByLanguage("Hela dygnet", "The whole day"), TextByLanguage("Dag", "Day"), TextByLanguage("Natt", "Night")});
  Combo1->setCurrentIndex(CInt(static_cast<double>(settings.at(0))));
  // The item's index is used as the unit number everywhere, so the items have to be added in unit
  // order from 0.
  for (Integer u = 0; u <= 3; ++u) Combo2->addItem(Q(TempUnitTitle(u)));
  Combo2->setCurrentIndex(CInt(static_cast<double>(settings.at(5))));
  Frtemp->setText(Q(Format(settings.at(1), "0.0")));
  Tltemp->setText(Q(Format(settings.at(2), "0.0")));
  FTempToView->setText(Q(Format(settings.at(3), "0.0")));
  const BalanceTables& tables = balanceTables();
  // The bar holds whole degrees, made from a class number as half of it less 0.5: class 21 gives
  // 10 and class -39 gives -20.
  ScrollTemp->setRange(CInt(tables.Kv_LowestUsedClass.at(0) / 2.0 - 0.5), CInt(tables.Kv_HighestUsedClass.at(0) / 2.0 - 0.5));
  // The bar limits a value outside its range to the nearest end, while the text box keeps the
  // stored one.
  ScrollTemp->setValue(CInt(static_cast<double>(settings.at(3))));

  // The choice is stored even when no drawing follows. The drawing itself reads the day part and
  // unit from the combo boxes, but the temperature limits from the settings.
  connect(Combo1, &QComboBox::currentIndexChanged, this, [this](int index) {
    appState().BalanceViewSettings.at(0) = static_cast<Single>(index);
    if (ready_) DrawEnergyBalance();
  });
  connect(Combo2, &QComboBox::currentIndexChanged, this, [this](int index) {
    appState().BalanceViewSettings.at(5) = static_cast<Single>(index);
    if (ready_) DrawEnergyBalance();
  });
  connect(Frtemp, &QLineEdit::editingFinished, this, [this] { RangeBoxDone(Frtemp, 1); });
  connect(Tltemp, &QLineEdit::editingFinished, this, [this] { RangeBoxDone(Tltemp, 2); });
  connect(FTempToView, &QLineEdit::editingFinished, this, [this] { TemperatureBoxDone(); });
  connect(All, &QPushButton::clicked, this, [this] { All_Click(); });
  // Only dragging the thumb chooses a temperature; the arrows and the track move the bar alone.
  connect(ScrollTemp, &QScrollBar::sliderMoved, this, [this](int value) {
    // Setting the text from code does not emit editingFinished, so the check and the table update
    // are called directly.
    FTempToView->setText(Q(Format(static_cast<Single>(value), "0.0")));
    TemperatureBoxDone();
  });
  connect(ShowTable, &QCheckBox::clicked, this, [this] { ShowTable_Click(); });
  connect(Excel_Command, &QPushButton::clicked, this, [this] { EXCEL_Command_Click(); });
  connect(Cancel, &QPushButton::clicked, this, &QWidget::close);
  connect(Year, &QPushButton::clicked, this, [this] {
    // The window is marked to delete itself on close, so nothing after this line may use its
    // members. The two handlers below keep the same order.
    close();
    EnergyBalance::ShowModal();
  });
  connect(Month, &QPushButton::clicked, this, [this] {
    close();
    EnergyBalanceMonth::ShowModal();
  });
  connect(Day, &QPushButton::clicked, this, [this] {
    close();
    EnergybalanceDay::ShowModal();
  });
  ready_ = true;
  DrawEnergyBalance();
}

EnergybalanceTemp::~EnergybalanceTemp() { WindowRegistry::Instance().Unregister(this); }

// Takes over a typed limit; setting is its place in BalanceViewSettings, 1 for the lower and 2 for
// the upper. A value that fails the check is replaced in the box by the stored one, and neither
// the setting nor the chart changes.
void EnergybalanceTemp::RangeBoxDone(QLineEdit* box, int setting) {
  using namespace energy_balance_temp;
  auto& settings = appState().BalanceViewSettings;
  const QLabel* label = findChild<QLabel*>(setting == 1 ? QStringLiteral("Label2") : QStringLiteral("Label3"));
  const std::string name = label != nullptr ? S(label->text()) : std::string();
  if (!BoxesInRange(this, {RangedBox(box, RangedField::OutdoorTemperatureLimit, name)}, {}, PassedText::AsTyped)) {
    box->setText(Q(Format(settings.at(setting), "0.0")));
    return;
  }
  // Narrowed to Single before the comparison, because 0.1 as a Double is not equal to 0.1 kept as
  // a Single and would count as a change.
  const Single value = static_cast<Single>(NumValue(std::string_view(S(box->text()))).ToDouble());
  // The signal also comes when the box is left without an edit; this avoids a needless drawing.
  if (value == settings.at(setting)) return;
  settings.at(setting) = value;
  if (ready_) DrawEnergyBalance();
}

// Unlike a limit, this temperature affects only the table, so the chart is not drawn again.
// FTempToView_Change stores the value, which is why the check has to come first: on failure the
// setting still holds the former temperature to put back.
void EnergybalanceTemp::TemperatureBoxDone() {
  using namespace energy_balance_temp;
  const QLabel* label = findChild<QLabel*>(QStringLiteral("Label4"));
  if (!BoxesInRange(this, {RangedBox(FTempToView, RangedField::OutdoorTemperatureLimit, label ? S(label->text()) : "")}, {},
                    PassedText::AsTyped)) {
    FTempToView->setText(Q(Format(appState().BalanceViewSettings.at(3), "0.0")));
    return;
  }
  FTempToView_Change();
}

void EnergybalanceTemp::DrawEnergyBalance() {
  using namespace energy_balance_temp;
  try {
    const auto& settings = appState().BalanceViewSettings;
    const Integer unit = static_cast<Integer>(Combo2->currentIndex());
    // On false the chart, the row names and the table stay as they are.
    if (!BuildTempBalanceView(settings.at(1), settings.at(2), static_cast<Integer>(Combo1->currentIndex()), unit, view_)) return;
    DrawTempBalanceChart(*EnergyBalanceChart, view_.grid, unit);
    for (const int n : kRowsOnScreen) {
      const int s = SeriesOfRow(n);
      // Row 0 of the grid holds the series names, so the table and the chart take them from the
      // same place.
      Desc[static_cast<std::size_t>(n)]->setText(Q(view_.grid.At(0, s).ToString()));
      if (s == kTempImbalanceSeries) {
        // The number is (255, 192, 255) packed as in CellBackground: 255 + 49152 + 16711680. The
        // row has no swatch, so its name label carries the colour, and the swatch step is skipped.
        Paint(Desc[19], 16761087);
        continue;
      }
      const SeriesDesign d = BalanceColumnDesign(s);
      if (BalanceSwatch* swatch = Shape[static_cast<std::size_t>(n)]) swatch->SetDesign(d.fillColour, d.swatchFillStyle);
    }
    // The table is built from view_, so it has to follow each new view, even when the chosen
    // temperature is the same.
    FTempToView_Change();
  } catch (...) {
    // The chart keeps what it showed.
    ReportUnhandledError(std::current_exception());
  }
}

// Stores the temperature in the box and rebuilds the table for it from the current view_. It does
// no range check of its own; TemperatureBoxDone does that for typed and dragged values.
void EnergybalanceTemp::FTempToView_Change() {
  using namespace energy_balance_temp;
  auto& settings = appState().BalanceViewSettings;
  settings.at(3) = static_cast<Single>(NumValue(std::string_view(S(FTempToView->text()))).ToDouble());
  table_ = BuildTempBalanceTable(settings.at(3), static_cast<Integer>(Combo2->currentIndex()), view_);
  for (int i = 0; i < 4; ++i) TempX[static_cast<std::size_t>(i)]->setText(Q(table_.temperatures[static_cast<std::size_t>(i)]));
  HeadLine->setText(Q(table_.headline));
  // The constructor has made the three labels for each number from 0 to 24, so there is no null
  // test here; the method must not run before that. Number 20 is the fixed caption and keeps its
  // text.
  for (int n = 0; n < 25; ++n) {
    if (n == 20) continue;
    // cells[0] belongs to DataT, the rightmost column on screen; cells[1] and cells[2] belong to
    // DataT1 and DataT2 on its left.
    DataT[static_cast<std::size_t>(n)]->setText(Q(table_.cells[0][static_cast<std::size_t>(n)]));
    DataT1[static_cast<std::size_t>(n)]->setText(Q(table_.cells[1][static_cast<std::size_t>(n)]));
    DataT2[static_cast<std::size_t>(n)]->setText(Q(table_.cells[2][static_cast<std::size_t>(n)]));
  }
}

// Changes visibility only. The labels are filled whether the panel is shown or not, so nothing has
// to be rebuilt when it comes back.
void EnergybalanceTemp::ShowTable_Click() {
  // The layout gives the chart the room the table leaves.
  TableFrame->setVisible(ShowTable->isChecked());
}

// Sets the limits to the temperatures of the lowest and highest used class, half the class number:
// class 21 gives 10.5 and class -39 gives -19.5. One decimal holds such halves exactly, so the
// text reads back as the same value.
void EnergybalanceTemp::All_Click() {
  using namespace energy_balance_temp;
  const BalanceTables& tables = balanceTables();
  Frtemp->setText(Q(Format(static_cast<Single>(tables.Kv_LowestUsedClass.at(0) / 2.0F), "0.0")));
  Tltemp->setText(Q(Format(static_cast<Single>(tables.Kv_HighestUsedClass.at(0) / 2.0F), "0.0")));
  // From here the limits take the same path as typed ones. Each call draws only if its limit has
  // changed, so one click causes none, one or two drawings.
  RangeBoxDone(Frtemp, 1);
  RangeBoxDone(Tltemp, 2);
}

void EnergybalanceTemp::EXCEL_Command_Click() {
  using namespace energy_balance_temp;
  try {
    Workbook book;
    // Exports the table as last built, for the temperature and unit it was built with, also when
    // the panel is hidden. The sheet's name follows the program's language.
    WriteTempBalanceSheet(book.AddSheet(IsEnglishLanguage() ? "Sheet1" : "Blad1"), table_);
    appState().Ps_ExcelApplication =
        OpenWorkbookForUser(book, CaptionByLanguage("Värmebalans vid olika temperaturer",
                                                           "Heat balance at different temperatures"))
            .string();
  } catch (const std::exception& e) {
    MsgBox(popt().Language().Strings(kExportFailedText) + e.what(), vbExclamation, popt().Language().Strings(kExportTitleText));
  }
}

// The window can be opened in two ways: here beside the main window, which stays usable, and
// through ShowModal from the other balance windows' buttons.
EnergybalanceTemp* EnergybalanceTemp::ShowModeless() {
  return ShowSingleWindow<EnergybalanceTemp>(energy_balance_temp::kFormName, MainWindow());
}

EnergybalanceTemp* EnergybalanceTemp::ShowModal() {
  return ShowBalanceWindowModal<EnergybalanceTemp>(energy_balance_temp::kFormName);
}

}  // namespace qn7::gui

#include "moc_energy_balance_temp.cpp"
