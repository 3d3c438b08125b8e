/*
 * Builds the year and month energy balance windows on one shared base and fills them from the last
 * run. A derived constructor sets name and title, calls Build for the controls and then its own
 * draw method, which gets a view and hands its grid and table to Show. Show keeps a copy in
 * table_, so printing and the Excel export use the numbers on display without computing them
 * again. Labels and swatches are reached by legend row through LegendRowArray and LegendRowSwatch.
 * The navigation buttons reach the derived class through the virtual OpenOther and OpenTemp.
 */
#include "gui/results/balance/energy_balance_windows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>
#include <string>

#include "app/menu_commands.h"
#include "gui/app/main_window_ref.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_chart_control.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "gui/results/balance/energy_balance_day.h"
#include "gui/results/balance/energy_balance_temp.h"
#include "model/climate/climate_class.h"
#include "model/run/climate_tables.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "printing/balance_page.h"
#include "results/output/result_output_links.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

namespace energy_balance_windows {

// Serves as object name in the constructor and as lookup name in ShowModeless and ShowModal, so
// these places must keep sharing one constant.
constexpr char kYearName[] = "EnergyBalance";
constexpr char kMonthName[] = "EnergyBalanceMonth";
constexpr int kNotAvailableText = 9780;
constexpr Integer kExportFailedText = 9541;
constexpr Integer kExportTitleText = 3524;
// The page title is the window family's name, in every language.
constexpr char kPageTitle[] = "Värmebalans";
constexpr int kSumRowGrey = 192;

QString L(const char* sv, const char* en) { return QString::fromStdString(CaptionByLanguage(sv, en)); }
QString NotAvailable() { return QString::fromStdString(popt().Language().Strings(kNotAvailableText)); }

void Disable(QPushButton* button) {
  button->setEnabled(false);
  button->setToolTip(NotAvailable());
}

}  // namespace energy_balance_windows

// ---- The swatch -------------------------------------------------------------------------------

BalanceSwatch::BalanceSwatch(QWidget* parent) : QWidget(parent) { setFixedSize(33, 17); }

void BalanceSwatch::SetDesign(Long colour, int fillStyle) {
  colour_ = colour;
  fillStyle_ = fillStyle;
  update();
}

void BalanceSwatch::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // An outline drawn with a one-pixel pen reaches one pixel past the rectangle's right and bottom.
  // The 33 x 17 widget therefore uses a 32 x 16 rectangle; with the full size those two edges
  // would be cut off.
  const QRect r = rect().adjusted(0, 0, -1, -1);
  // The colour holds red in its lowest byte, then green, then blue: 0xFF8000 gives red 0, green
  // 128 and blue 255.
  p.fillRect(r, QColor(colour_ & 0xFF, (colour_ >> 8) & 0xFF, (colour_ >> 16) & 0xFF));
  // The hatch goes over the plain fill, since a pattern brush paints just its black lines and
  // leaves the colour visible between them.
  if (fillStyle_ == kSwatchDownHatch || fillStyle_ == kSwatchUpHatch) {
    p.setBrush(QBrush(Qt::black, fillStyle_ == kSwatchDownHatch ? Qt::FDiagPattern : Qt::BDiagPattern));
    p.setPen(Qt::NoPen);
    p.drawRect(r);
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(Qt::black);
  p.drawRect(r);
}

// ---- The windows' common part -----------------------------------------------------------------

EnergyBalanceWindowBase::EnergyBalanceWindowBase(QWidget* parent, BalanceSheetKind kind) : QDialog(parent), kind_(kind) {
  // Closing leads to the deletion of the window with its child controls, so a pointer returned by
  // ShowModeless or ShowModal is good just until then.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
}

EnergyBalanceWindowBase::~EnergyBalanceWindowBase() { WindowRegistry::Instance().Unregister(this); }

// Called from the derived constructor, after the object name is set and before anything is drawn.
// The virtual OpenOther and OpenTemp are called from click handlers, which run when the derived
// object is complete.
void EnergyBalanceWindowBase::Build(const char* otherName, const char* otherSv, const char* otherEn) {
  using namespace energy_balance_windows;
  const bool month = kind_ == BalanceSheetKind::Month;
  auto* outer = new QVBoxLayout(this);
  auto* content = new QHBoxLayout;
  EnergyBalanceChart = NamedControl(new QtChartControl(this), "EnergyBalanceChart");
  // 8175 x 8415 and 8175 x 8175 twips.
  EnergyBalanceChart->setMinimumSize(545, month ? 545 : 561);
  content->addWidget(EnergyBalanceChart, 1);

  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(2);
  const int values = month ? 12 : 3;
  // Element 0 is the text left of the values and the last element the text right of them: 1 + 12 +
  // 1 = 14 for the months, 1 + 3 + 1 = 5 for the year.
  const std::size_t elements = month ? 14 : 5;
  for (int n = 0; n < kTableArrays; ++n) {
    if (n == 20) continue;
    // The year's heading array is longer because its three headings sit at elements 4 to 6, which
    // leaves 0 to 3 null. Slots without a label stay null, and Show and ShownText test for that.
    Rad[static_cast<std::size_t>(n)].assign(n == 0 && !month ? 7 : elements, nullptr);
  }
  // The bound is inclusive: row 0 holds the headings, rows 1 to kLegendRows the table. The row
  // sets the grid position, while n, the number in the label's name, comes from LegendRowArray.
  for (int row = 0; row <= kLegendRows; ++row) {
    const int n = LegendRowArray(row);
    std::vector<QLabel*>& labels = Rad[static_cast<std::size_t>(n)];
    const bool sum = row == kHeatInRow || row == kHeatOutRow;
    auto place = [&](int element, int column, Qt::Alignment align) {
      auto* label = NamedControl(new QLabel(this), (std::string("Rad") + std::to_string(n)).c_str(), element);
      label->setAlignment(align | Qt::AlignVCenter);
      if (sum) {
        // A QLabel does not fill its own background by default, so the grey set in the palette
        // would not show without this.
        label->setAutoFillBackground(true);
        QPalette pal = label->palette();
        pal.setColor(QPalette::Window, QColor(kSumRowGrey, kSumRowGrey, kSumRowGrey));
        label->setPalette(pal);
      }
      labels[static_cast<std::size_t>(element)] = label;
      grid->addWidget(label, row, column);
    };
    // For v = 1 the month window puts element 1 in column 2 and the year window element 4 in
    // column 2, so both sets of headings stand over the first value column.
    if (row == 0) {
      // The headings over the value columns.
      for (int v = 1; v <= values; ++v) place(month ? v : v + 3, v + 1, Qt::AlignRight);
      continue;
    }
    if (!sum) {
      const int s = LegendRowSwatch(row);
      Shape[static_cast<std::size_t>(s)] =
          NamedControl(new BalanceSwatch(this), (std::string("Shape") + std::to_string(s)).c_str());
      grid->addWidget(Shape[static_cast<std::size_t>(s)], row, 0);
    }
    place(0, 1, Qt::AlignLeft);
    for (int v = 1; v <= values; ++v) place(v, v + 1, Qt::AlignRight);
    place(values + 1, values + 2, Qt::AlignLeft);
  }
  auto* table = new QVBoxLayout;
  table->addLayout(grid);
  table->addStretch(1);
  content->addLayout(table);
  outer->addLayout(content, 1);

  auto* buttons = new QHBoxLayout;
  Print = MakeButton(this, "Print", "Skriv ut");
  Print->setText(L("Skriv ut", "Print"));
  Excel_Command = MakeButton(this, "Excel_Command", "Till Excel");
  Excel_Command->setText(L("Till MS-Excel", "To MS-Excel"));
  Cancel = MakeButton(this, "Cancel", "Avbryt");
  Cancel->setText(L("Avbryt", "Cancel"));
  for (QPushButton* b : {Print, Excel_Command, Cancel}) buttons->addWidget(b);
  buttons->addSpacing(24);
  auto* navigation = new QVBoxLayout;
  Label5 = MakeLabel(this, "Label5", "Uppdelat på");
  Label5->setText(L("Uppdelat på", "Divided by"));
  navigation->addWidget(Label5);
  auto* navButtons = new QHBoxLayout;
  Other = MakeButton(this, otherName, otherSv);
  Other->setText(L(otherSv, otherEn));
  Temp = MakeButton(this, "Temp", "Temp");
  Temp->setText(L("Temp", "Temp"));
  Day = MakeButton(this, "Day", "Dag");
  Day->setText(L("Dag", "Day"));
  for (QPushButton* b : {Other, Temp, Day}) navButtons->addWidget(b);
  navigation->addLayout(navButtons);
  buttons->addLayout(navigation);
  buttons->addStretch(1);
  outer->addLayout(buttons);

  // The month and temperature views need the climate's temperature statistics, the day view its
  // detailed temperatures.
  const bool statistics = climateTables().Kv_HasTempStatistics == 1;
  // Label5 captions the navigation group but follows Other and Temp; Day has a condition of its
  // own and can be visible without the caption.
  Label5->setVisible(statistics);
  Other->setVisible(statistics);
  Temp->setVisible(statistics);
  Day->setVisible(MyClimate().DetaljedTemp);
  const ResultOutputLinks& links = resultOutputLinks();
  if (!links.PreparePrinter || !links.PrintBlankett) Disable(Print);

  connect(Print, &QPushButton::clicked, this, [this] { Print_Click(); });
  connect(Excel_Command, &QPushButton::clicked, this, [this] { EXCEL_Command_Click(); });
  connect(Cancel, &QPushButton::clicked, this, &QWidget::close);
  // The window goes first; it is deleted once the handler has returned.
  connect(Other, &QPushButton::clicked, this, [this] {
    close();
    OpenOther();
  });
  connect(Temp, &QPushButton::clicked, this, [this] {
    close();
    OpenTemp();
  });
  connect(Day, &QPushButton::clicked, this, [this] {
    close();
    EnergybalanceDay::ShowModal();
  });
  RegisterWindow(this);
}

// The table is copied first so that Print_Click and EXCEL_Command_Click work on what the labels
// show. Build must have run, because the chart has to exist here.
void EnergyBalanceWindowBase::Show(const ChartGrid& grid, const BalanceTable& table) {
  table_ = table;
  for (int row = 0; row <= kLegendRows; ++row) {
    const std::vector<QLabel*>& labels = Rad[static_cast<std::size_t>(LegendRowArray(row))];
    for (std::size_t e = 0; e < labels.size(); ++e)
      if (labels[e] != nullptr) labels[e]->setText(QString::fromStdString(table_.Text(row, static_cast<int>(e))));
    const SeriesDesign d = BalanceRowDesign(row);
    if (d.series != 0) {
      if (BalanceSwatch* s = Shape[static_cast<std::size_t>(LegendRowSwatch(row))]) s->SetDesign(d.fillColour, d.swatchFillStyle);
    }
  }
  DrawBalanceChart(*EnergyBalanceChart, grid);
}

// Gives an empty string for an element outside the row's array and for a null slot, such as
// elements 0 to 3 of the year's headings. The caller must keep legendRow within 0 to kLegendRows.
QString EnergyBalanceWindowBase::ShownText(int legendRow, int element) const {
  const std::vector<QLabel*>& labels = Rad[static_cast<std::size_t>(LegendRowArray(legendRow))];
  if (element < 0 || static_cast<std::size_t>(element) >= labels.size() || labels[static_cast<std::size_t>(element)] == nullptr)
    return {};
  return labels[static_cast<std::size_t>(element)]->text();
}

void EnergyBalanceWindowBase::Print_Click() {
  using namespace energy_balance_windows;
  try {
    const ResultOutputLinks& links = resultOutputLinks();
    if (!links.PreparePrinter || !links.PrintBlankett) return;
    // The order counts: PreparePrinter and PrintBlankett come before the table and chart are
    // drawn, and EndDoc comes last because it ends the print job.
    links.PreparePrinter(0, kResultPrintFrameColor, 0, kResultPrintPageColor);
    links.PrintBlankett(CaptionByLanguage(kPageTitle, "Heat balance"), 1, "", 0);
    // The chart's picture at its print size, taken directly: the clipboard keeps what it holds.
    const Picture chart = Picture::FromImage(
        EnergyBalanceChart->Picture(static_cast<int>(kBalancePrintChartWidth / 15), static_cast<int>(kBalancePrintChartHeight / 15)));
    Printer& printer = CurrentPrinter();
    PrintBalanceTable(printer, chart, table_, kind_);
    printer.EndDoc();
  } catch (...) {
    // Exceptions must not pass from a click handler into Qt's event loop, so whatever was thrown
    // is reported here.
    ReportUnhandledError(std::current_exception());
  }
}

void EnergyBalanceWindowBase::EXCEL_Command_Click() {
  using namespace energy_balance_windows;
  try {
    ExportBalanceSheet(table_, kind_);
  } catch (const std::exception& e) {
    // The message is the fixed text followed directly by the exception's own, so what
    // ExportBalanceSheet throws is read by the user.
    MsgBox(popt().Language().Strings(kExportFailedText) + e.what(), vbExclamation,
           popt().Language().Strings(kExportTitleText));
  }
}

// ---- The year window --------------------------------------------------------------------------

EnergyBalance::EnergyBalance(QWidget* parent) : EnergyBalanceWindowBase(parent, BalanceSheetKind::Year) {
  using namespace energy_balance_windows;
  setObjectName(kYearName);
  setWindowTitle(L("Energibalans", "Energy balance"));
  Build("Month", "Månad", "Month");
  DrawEnergyBalance();
}

void EnergyBalance::DrawEnergyBalance() {
  const YearBalanceView view = BuildYearBalanceView();
  Show(view.grid, view.table);
}


EnergyBalance* EnergyBalance::ShowModeless() {
  return ShowSingleWindow<EnergyBalance>(energy_balance_windows::kYearName, MainWindow());
}

// A window already open is reused. ShowBalanceWindowModal hides it before changing its modality,
// because Qt applies a new modality when the window is next shown.
EnergyBalance* EnergyBalance::ShowModal() {
  return ShowBalanceWindowModal<EnergyBalance>(energy_balance_windows::kYearName);
}

void EnergyBalance::OpenOther() { EnergyBalanceMonth::ShowModal(); }

// Opens the temperature window modeless, whereas the month window's OpenTemp opens the same one
// modal to the application.
void EnergyBalance::OpenTemp() { EnergybalanceTemp::ShowModeless(); }

// ---- The month window -------------------------------------------------------------------------

EnergyBalanceMonth::EnergyBalanceMonth(QWidget* parent) : EnergyBalanceWindowBase(parent, BalanceSheetKind::Month) {
  using namespace energy_balance_windows;
  setObjectName(kMonthName);
  setWindowTitle(L("Energibalans månadsvis", "Energy balance by month"));
  Build("Year", "År", "Year");
  DrawEnergyBalanceM();
}

void EnergyBalanceMonth::DrawEnergyBalanceM() {
  const MonthBalanceView view = BuildMonthBalanceView();
  Show(view.grid, view.table);
}

EnergyBalanceMonth* EnergyBalanceMonth::ShowModeless() {
  return ShowSingleWindow<EnergyBalanceMonth>(energy_balance_windows::kMonthName, MainWindow());
}

EnergyBalanceMonth* EnergyBalanceMonth::ShowModal() {
  return ShowBalanceWindowModal<EnergyBalanceMonth>(energy_balance_windows::kMonthName);
}

void EnergyBalanceMonth::OpenOther() { EnergyBalance::ShowModal(); }

void EnergyBalanceMonth::OpenTemp() { EnergybalanceTemp::ShowModal(); }

// From the menu the year and month windows open modeless, the temperature and day windows modal.
// The same year and month windows become modal when opened by each other's navigation button.
void RegisterEnergyBalanceMenuCommands() {
  RegisterMenuCommand("MNUEnergyBalance", [] { EnergyBalance::ShowModeless(); });
  RegisterMenuCommand("MNUEnergyBalanceMonth", [] { EnergyBalanceMonth::ShowModeless(); });
  RegisterMenuCommand("MNUEnergyBalanceTemp", [] { EnergybalanceTemp::ShowModal(); });
  RegisterMenuCommand("MNUEnergyBalanceDay", [] { EnergybalanceDay::ShowModal(); });
}

}  // namespace qn7::gui

#include "moc_energy_balance_windows.cpp"
