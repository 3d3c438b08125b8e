/*
 * Builds a modeless dialog whose choices select a power-duration curve, draws that curve on a
 * canvas, and prints or exports it. A changed choice reaches DrawDuration, which tests the fixed
 * scales, lets DrawDurationOn rebuild series_ and curve_, and copies the scales the chart chose
 * back into the boxes. The table outputs list the curve into rows_, while the printed graph
 * repeats DrawDurationOn on a surface of its own. The settings object is read in the constructor
 * and written here only by Store, so changes stay in the controls and colours_ until OK.
 */
#include "gui/dialogs/supply/power_duration_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>
#include <string>
#include <vector>

#include "app/menu_commands.h"
#include "dialogs/supply/power_duration_chart.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/formhandler_link.h"
#include "gui/common/ranged_boxes.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/safe_application.h"
#include "gui/common/translate_form.h"
#include "gui/platform/window_registry.h"
#include "model/input/field_ranges.h"
#include "model/loads/duration_of_power.h"
#include "model/run/run_tables.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "printing/form_sheet.h"
#include "printing/picture_print.h"
#include "printing/printer_preparation.h"
#include "results/output/result_output_links.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/form_translation.h"
#include "settings/formatting.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

// Named apart from the other windows of this folder, which build as one unit.
namespace power_duration_window {

// Serves both as the object name set in the constructor and as the name ShowModeless passes to
// ShowSingleWindow, so the two stay equal.
constexpr char kFormName[] = "DurationOfPower";
constexpr int kNotAvailableText = 9780;

// One caption in both languages, Swedish first. It holds bare pointers, which is enough because
// the captions here are string literals that live as long as the program.
struct Pair {
  const char* sv;
  const char* en;
};
// The language is asked for at each call, but a control keeps the text it was given when the
// window was built. Text that is set again later, such as the legend, goes through here again.
QString L(const Pair& p) { return QString::fromStdString(CaptionByLanguage(p.sv, p.en)); }

constexpr Pair kTitle{"Varaktighet av effekt", "Duration of power"};
// The order is a contract: the position in the list is the number stored as type_of_power and
// handed to the chart, and SetLegend counts 0 and 1 as heating, 2 and 3 as cooling. A new kind
// placed in the middle would change the meaning of stored choices.
constexpr Pair kKinds[4] = {{"Värmeeffekt totalt", "Heating power total"},
                            {"Värmeeffekt specificerad", "Heating power specified"},
                            {"Kyleffekt totalt", "Cooling power total"},
                            {"Kyleffekt specificerad", "Cooling power specified"}};
constexpr Pair kYear{"År", "Year"};
constexpr Pair kDayParts[3] = {{"Dygn", "24-hour"}, {"Dag", "Day"}, {"Natt", "Night"}};
// The position is stored as part_of_week and passed on in Choice(), so 0 is all days, 1 workdays
// and 2 weekends.
constexpr Pair kWeekParts[3] = {{"Alla dagar", "All days"}, {"Arbetsdagar", "Workdays"}, {"Helger", "Weekends"}};
// Runs parallel to kCoolLegend and to the three colours: entry i of either list names the part
// that is drawn with colours_[i].
constexpr Pair kHeatLegend[3] = {{"Radiatorer", "Radiators"},
                                 {"Ventilationsluft värme", "Ventilation air heating"},
                                 {"Lokala värmare", "Local heaters"}};
constexpr Pair kCoolLegend[3] = {{"Ventilationsluft kyla", "Ventilation air cooling"},
                                 {"Vattenkrets", "Water circuit"},
                                 {"Lokala kylare", "Local coolers"}};
constexpr Pair kMaxPower{"Max effekt", "Max power"};
constexpr Pair kTime{"Tid", "Time"};
constexpr Pair kHour{"Timme", "Hour"};
constexpr Pair kPower{"Effekt", "Power"};
constexpr Pair kNoValues{"Inga värden i vald del", "No values in selected part"};
constexpr Pair kYearLabel{"Del av år", "Part of year"};
constexpr Pair kDayLabel{"Del av dygn", "Part of day"};
constexpr Pair kWeekLabel{"Del av vecka", "Part of week"};

std::string S(const QString& s) { return s.toStdString(); }

// The ends of the axes the user fixes, named as captioned; the others are the chart's own.
std::vector<RangedBox> DurationScales(QWidget* w, QLineEdit* time, QLineEdit* value, bool timeFixed = true,
                                      bool valueFixed = true) {
  // Finds the visible caption of a scale box by control name and index, so a message can name the
  // box in the language shown. The constructor gives index 5 to the timescale label and 6 to the
  // valuescale label; both must exist before this runs, and an index with no label gives an empty
  // name.
  const auto caption = [w](int index) {
    for (const QLabel* label : w->findChildren<QLabel*>(QStringLiteral("Label")))
      if (label->property("Index").toInt() == index) return label->text().toStdString();
    return std::string();
  };
  // Holds just the boxes asked for. With a free timescale and a fixed valuescale the list has one
  // entry, Valuescale under caption 6; with both free it is empty and there is nothing to test.
  std::vector<RangedBox> scales;
  if (timeFixed) scales.emplace_back(time, RangedField::ChartScale, caption(5));
  if (valueFixed) scales.emplace_back(value, RangedField::ChartScale, caption(6));
  return scales;
}

}  // namespace power_duration_window

PowerDurationWindow::PowerDurationWindow(QWidget* parent)
    : QDialog(parent),
      series_(std::make_unique<PowerDurationSeries>()),
      curve_(std::make_unique<PowerDurationCurve>()),
      rows_(std::make_unique<PowerDurationRows>()) {
  using namespace power_duration_window;
  setObjectName(kFormName);
  setWindowTitle(L(kTitle));
  // Closing deletes the window, so a pointer from ShowModeless must not be used after that. OK
  // therefore stores the choices before it closes.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  DurationOfPower_Class& set = durationOfPowerSettings();

  auto* outer = new QVBoxLayout(this);
  MyCurve = NamedControl(new CanvasWidget(this), "MyCurve");
  MyCurve->setMinimumSize(600, 260);
  outer->addWidget(MyCurve, 1);
  // A child of the canvas and in no layout, so it lies over the curve and DrawDuration has to give
  // it its size. The filled background keeps the curve beneath from showing through.
  NoValuPic = NamedControl(new QLabel(L(kNoValues), MyCurve), "NoValuPicLabel");
  NoValuPic->setAlignment(Qt::AlignCenter);
  NoValuPic->setAutoFillBackground(true);
  NoValuPic->hide();
  auto* showMouse = NamedControl(new QWidget(MyCurve), "ShowMouse");
  auto* readOut = new QVBoxLayout(showMouse);
  XLabel = NamedControl(new QLabel(showMouse), "XLabel");
  YLabel = NamedControl(new QLabel(showMouse), "YLabel");
  readOut->addWidget(XLabel);
  readOut->addWidget(YLabel);
  showMouse->setAutoFillBackground(true);
  showMouse->hide();
  ShowMouseTimer = new QTimer(this);
  ShowMouseTimer->setInterval(1000);
  // The timer repeats by nature, so it is stopped here; each mouse move starts it anew, which
  // hides the read-out one second after the last move.
  connect(ShowMouseTimer, &QTimer::timeout, this, [this, showMouse] {
    ShowMouseTimer->stop();
    showMouse->hide();
  });

  auto* grid = new QGridLayout;
  // The index goes with the shared name "Label" and is what DurationScales searches by, so it must
  // not follow a change of row or column. The label is returned so that a caller can hide it at
  // once.
  auto label = [&](const char* name, int index, const Pair& text, int row, int column) {
    auto* l = NamedControl(new QLabel(L(text), this), name, index);
    grid->addWidget(l, row, column);
    return l;
  };
  auto combo = [&](const char* name, int row, int column) {
    auto* c = NamedControl(new QComboBox(this), name);
    grid->addWidget(c, row, column);
    return c;
  };
  label("Label", 0, {"Typ av effekt", "Type of power"}, 0, 0);
  TypeOfPower = combo("TypeOfPower", 1, 0);
  label("Label", 4, {"Enhet", "Sort"}, 2, 0);
  SortToShow = combo("SortToShow", 3, 0);
  for (int i = 0; i < 3; ++i) {
    color[i] = NamedControl(new QPushButton(this), "color", i);
    color[i]->setFixedWidth(40);
    // These labels continue the "Label" series as 7, 8 and 9, clear of the indexes 0 to 6 used for
    // the captions.
    Legend[i] = NamedControl(new QLabel(this), "Label", 7 + i);
    auto* row = new QHBoxLayout;
    row->addWidget(color[i]);
    row->addWidget(Legend[i], 1);
    grid->addLayout(row, 4 + i, 0);
  }
  // The third pair is only hidden. Its colour is still loaded, passed to the chart and stored, and
  // its text still goes to the table as the third component name.
  color[2]->hide();
  Legend[2]->hide();
  ShowEndPart = NamedControl(new QCheckBox(L({"Visa största till vänster", "Show largest to left"}), this), "ShowEndPart");
  grid->addWidget(ShowEndPart, 7, 0);
  label("Label", 5, {"Tidsskala", "Timescale"}, 0, 1);
  FixTimescale = NamedControl(new QCheckBox(L({"Fast tidsskala", "Fix timescale"}), this), "FixTimescale");
  grid->addWidget(FixTimescale, 1, 1);
  Timescale = NamedControl(new QLineEdit(QStringLiteral("100"), this), "Timescale");
  auto* timeRow = new QHBoxLayout;
  timeRow->addWidget(Timescale);
  timeRow->addWidget(NamedControl(new QLabel(L(kHour), this), "TimeScaleSort"));
  grid->addLayout(timeRow, 2, 1);
  label("Label", 6, {"Värdeskala", "Valuescale"}, 3, 1);
  FixValuescale = NamedControl(new QCheckBox(L({"Fast värdeskala", "Fix valuescale"}), this), "FixValuescale");
  grid->addWidget(FixValuescale, 4, 1);
  Valuescale = NamedControl(new QLineEdit(QStringLiteral("100"), this), "Valuescale");
  Valuesort = NamedControl(new QLabel(QStringLiteral("kW/m2"), this), "Valuesort");
  auto* valueRow = new QHBoxLayout;
  valueRow->addWidget(Valuescale);
  valueRow->addWidget(Valuesort);
  grid->addLayout(valueRow, 5, 1);
  label("Label", 1, kYearLabel, 0, 2);
  YearPeriod = combo("YearPeriod", 1, 2);
  label("Label", 2, kDayLabel, 2, 2)->hide();
  DayPeriod = combo("DayPeriod", 3, 2);
  // Hidden, yet still filled and set from the settings: its text goes to the chart and the table,
  // and its index to the row listing. Choice() does not include it.
  DayPeriod->hide();
  label("Label", 3, kWeekLabel, 4, 2);
  WeekPeriod = combo("WeekPeriod", 5, 2);
  outer->addLayout(grid);

  auto* buttons = new QHBoxLayout;
  Export = MakeButton(this, "Export", "Exportera till Excel");
  Export->setText(L({"Exportera till Excel", "Export to Excel"}));
  PrintGraph = MakeButton(this, "PrintGraph", "Skriv ut diagram");
  PrintGraph->setText(L({"Skriv ut diagram", "Print graph"}));
  PrintTable = MakeButton(this, "PrintTable", "Skriv ut tabell");
  PrintTable->setText(L({"Skriv ut tabell", "Print table"}));
  ok = MakeButton(this, "ok", ByLanguage("Ok", "OK"));
  Cancel = MakeButton(this, "Cancel", "Avbryt");
  Cancel->setText(L({"Avbryt", "Cancel"}));
  // Printing needs the printing service; without it the print buttons stay disabled.
  const ResultOutputLinks& links = resultOutputLinks();
  if (!links.PreparePrinter || !links.PrintBlankett) {
    const QString notYet = QString::fromStdString(popt().Language().Strings(kNotAvailableText));
    for (QPushButton* b : {PrintGraph, PrintTable}) {
      b->setEnabled(false);
      b->setToolTip(notYet);
    }
  }
  connect(Export, &QPushButton::clicked, this, [this] { ExportTable(); });
  connect(PrintTable, &QPushButton::clicked, this, [this] { PrintTheTable(); });
  connect(PrintGraph, &QPushButton::clicked, this, [this] { PrintTheGraph(); });
  buttons->addStretch(1);
  for (QPushButton* b : {Export, PrintGraph, PrintTable, ok, Cancel}) buttons->addWidget(b);
  outer->addLayout(buttons);
  RegisterWindow(this);

  // Loading: the stored choices, then one drawing.
  FormReady = false;
  // Works on a copy, so a colour picked in the window reaches the settings only through Store.
  for (int i = 0; i < 3; ++i) colours_[static_cast<std::size_t>(i)] = set.color(i);
  // The settings count 15 units to the pixel: a stored width of 9000 opens 600 pixels wide. Store
  // multiplies by the same factor.
  resize(static_cast<int>(set.Width / 15), static_cast<int>(set.Height / 15));
  // The whole year takes position 0, so the months fall on their own numbers: a stored
  // part_of_year of 3 selects month 3.
  YearPeriod->addItem(L(kYear));
  for (Integer m = 1; m <= 12; ++m) YearPeriod->addItem(QString::fromStdString(MonthNameShown(m)));
  SortToShow->addItem(QString::fromUtf8("W/m²"));
  SortToShow->addItem(QStringLiteral("kW"));
  for (const Pair& p : kDayParts) DayPeriod->addItem(L(p));
  for (const Pair& p : kKinds) TypeOfPower->addItem(L(p));
  for (const Pair& p : kWeekParts) WeekPeriod->addItem(L(p));
  // The lists must be filled before this, since an index can only select an item that exists. The
  // change handlers are connected further down, so these calls draw nothing, and the unit label
  // and the legend are set by hand.
  YearPeriod->setCurrentIndex(set.part_of_year);
  SortToShow->setCurrentIndex(set.Sort);
  Valuesort->setText(SortToShow->currentText());
  DayPeriod->setCurrentIndex(set.part_of_day);
  TypeOfPower->setCurrentIndex(set.type_of_power);
  SetLegend();
  WeekPeriod->setCurrentIndex(set.part_of_week);
  WeekPeriod->setEnabled(runTables().Bl_TwoUserDays);
  ShowEndPart->setChecked(set.show_largest_to_left != 0);
  FixTimescale->setChecked(set.fix_timescale != 0);
  FixValuescale->setChecked(set.fix_valuescale != 0);
  Timescale->setText(QString::fromStdString(CStr(set.Timescale)));
  Valuescale->setText(QString::fromStdString(CStr(set.Valuescale)));
  for (int i = 0; i < 3; ++i) {
    const long c = colours_[static_cast<std::size_t>(i)];
    // The lowest byte is red, the next green and the third blue. The value 33023 is 0x0080FF,
    // which gives rgb(255, 128, 0).
    color[i]->setStyleSheet(QStringLiteral("background-color: rgb(%1, %2, %3)").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF));
  }

  auto redraw = [this] {
    if (FormReady) DrawDuration();
  };
  connect(TypeOfPower, &QComboBox::currentIndexChanged, this, [this, redraw] {
    redraw();
    // May follow the drawing because the chart does not read the legend labels. TableTexts does,
    // so the legend must match the kind of power before a table is made.
    SetLegend();
  });
  connect(SortToShow, &QComboBox::currentIndexChanged, this, [this, redraw] {
    redraw();
    Valuesort->setText(SortToShow->currentText());
  });
  // The part of the week redraws at once, as every other choice does.
  for (QComboBox* c : {YearPeriod, DayPeriod, WeekPeriod}) connect(c, &QComboBox::currentIndexChanged, this, redraw);
  for (QCheckBox* c : {ShowEndPart, FixTimescale, FixValuescale}) connect(c, &QCheckBox::clicked, this, redraw);
  // textEdited comes from the user's typing and not from setText. DrawDuration writes to these
  // boxes itself, and with textChanged that would start another drawing from inside the first.
  for (QLineEdit* e : {Timescale, Valuescale}) connect(e, &QLineEdit::textEdited, this, redraw);
  // Takes both boxes whatever the check boxes say, because the list is made once here while the
  // user may fix or free a scale later.
  RefuseWhenLeft(this, DurationScales(this, Timescale, Valuescale));
  for (int i = 0; i < 3; ++i)
    connect(color[i], &QPushButton::clicked, this, [this, i] {
      if (FormReady) PickColour(i);
    });
  // The drawing is made for the canvas as it is, so a new size needs a new drawing.
  connect(MyCurve, &CanvasWidget::resized, this, redraw);
  connect(MyCurve, &CanvasWidget::mouseMoved, this, [this, showMouse](int, int, double x, double y) {
    ShowMouseTimer->start();
    XLabel->setText(L(kPower) + QStringLiteral(" = ") + QString::fromStdString(Format(y, "0.00")) + QStringLiteral(" [") +
                    SortToShow->currentText() + QStringLiteral("]"));
    YLabel->setText(L(kTime) + QStringLiteral(" = ") + QString::fromStdString(Format(x, "0.00")) + QStringLiteral(" [") +
                    L(kHour) + QStringLiteral("]"));
    // The numbers change width as the mouse moves, and no layout sizes this panel within the
    // canvas, so it must be fitted to its text each time.
    showMouse->adjustSize();
    showMouse->show();
  });
  connect(ok, &QPushButton::clicked, this, [this] {
    // The settings keep a fixed scale only from a number in range.
    if (!BoxesInRange(this, power_duration_window::DurationScales(this, Timescale, Valuescale, FixTimescale->isChecked(),
                                                                  FixValuescale->isChecked()),
                      {}, PassedText::SystemForm))
      return;
    Store();
    close();
  });
  connect(Cancel, &QPushButton::clicked, this, &QWidget::close);
  // From here on the handlers may draw. The first drawing is called directly and comes last, when
  // the controls, colours and connections are in place.
  FormReady = true;
  DrawDuration();
}

// Undoes the RegisterWindow call of the constructor, so the registry is not left with a pointer to
// a deleted window.
PowerDurationWindow::~PowerDurationWindow() { WindowRegistry::Instance().Unregister(this); }

// The values are given by position: kind of power, unit, part of the week, part of the year. The
// week comes before the year, unlike the order in which the boxes are filled.
PowerDurationChoice PowerDurationWindow::Choice() const {
  return {static_cast<Integer>(TypeOfPower->currentIndex()), static_cast<Integer>(SortToShow->currentIndex()),
          static_cast<Integer>(WeekPeriod->currentIndex()), static_cast<Integer>(YearPeriod->currentIndex())};
}

void PowerDurationWindow::SetLegend() {
  using namespace power_duration_window;
  const bool heating = TypeOfPower->currentIndex() < 2;
  for (int i = 0; i < 3; ++i) Legend[i]->setText(L(heating ? kHeatLegend[i] : kCoolLegend[i]));
}

// Rebuilds series_ and curve_ from the present choices on each call, so the printed graph
// refreshes the same data the window uses. It catches nothing; DrawDuration and PrintTheGraph
// report the errors.
DurationChartResult PowerDurationWindow::DrawDurationOn(Canvas& target) {
  using namespace power_duration_window;
  BuildDurationCurve(*series_, *curve_, Choice());
  DurationChartInput in;
  in.showEndPart = ShowEndPart->isChecked();
  in.fixTimescale = FixTimescale->isChecked();
  in.fixValuescale = FixValuescale->isChecked();
  // The scales go over as typed text and are not tested here; DrawDuration tests the fixed ones
  // before it calls.
  in.timescaleText = S(Timescale->text());
  in.valuescaleText = S(Valuescale->text());
  in.typeOfPower = static_cast<Integer>(TypeOfPower->currentIndex());
  in.typeText = S(TypeOfPower->currentText());
  in.unitText = S(SortToShow->currentText());
  in.yearText = S(YearPeriod->currentText());
  in.dayText = S(DayPeriod->currentText());
  in.weekText = S(WeekPeriod->currentText());
  in.yearLabel = S(L(kYearLabel));
  in.dayLabel = S(L(kDayLabel));
  in.weekLabel = S(L(kWeekLabel));
  for (int i = 0; i < 3; ++i) in.colours[static_cast<std::size_t>(i)] = colours_[static_cast<std::size_t>(i)];
  in.maxPowerWord = S(L(kMaxPower));
  in.timeWord = S(L(kTime));
  in.hourWord = S(L(kHour));
  in.powerWord = S(L(kPower));
  return DrawDurationChart(target, *series_, *curve_, in);
}

// Leaves early in two cases: a fixed scale out of range keeps the old picture, and a selection
// without values covers the canvas with a message. Only a real curve updates the scale boxes and
// repaints.
void PowerDurationWindow::DrawDuration() {
  // The chart keeps its last scale while a fixed one holds no number in range; leaving the box
  // names it.
  if (!BoxesQuietlyInRange(power_duration_window::DurationScales(this, Timescale, Valuescale, FixTimescale->isChecked(),
                                                                 FixValuescale->isChecked())))
    return;
  try {
    const DurationChartResult r = DrawDurationOn(MyCurve->canvas());
    if (r.noValues) {
      // The label is a child of the canvas, so the canvas's own rectangle covers it exactly. It is
      // fitted again at each drawing, as the window may have been resized, and raised above the
      // mouse read-out, which shares the same parent.
      NoValuPic->setGeometry(MyCurve->rect());
      NoValuPic->show();
      NoValuPic->raise();
      return;
    }
    NoValuPic->hide();
    Timescale->setEnabled(r.timescaleEnabled);
    Valuescale->setEnabled(r.valuescaleEnabled);
    // A disabled box shows the scale the chart chose. An enabled one is left alone, since
    // rewriting it would disturb the user's typing.
    if (!r.timescaleEnabled) Timescale->setText(QString::fromStdString(r.timescaleText));
    if (!r.valuescaleEnabled) Valuescale->setText(QString::fromStdString(r.valuescaleText));
    MyCurve->update();
  } catch (...) {
    // Qt does not support exceptions passing out of a slot, so they end here as a report; the
    // output methods do the same.
    ReportUnhandledError(std::current_exception());
  }
}

PowerDurationTableTexts PowerDurationWindow::TableTexts() const {
  using namespace power_duration_window;
  PowerDurationTableTexts t;
  t.typeText = S(TypeOfPower->currentText());
  t.yearLabel = S(L(kYearLabel));
  t.yearText = S(YearPeriod->currentText());
  t.dayLabel = S(L(kDayLabel));
  t.dayText = S(DayPeriod->currentText());
  t.weekLabel = S(L(kWeekLabel));
  t.weekText = S(WeekPeriod->currentText());
  t.hourText = S(L(kHour));
  t.unitText = S(SortToShow->currentText());
  // Taken from the legend labels, so the column names follow heating or cooling as SetLegend last
  // set them.
  for (int i = 0; i < 3; ++i) t.componentNames[static_cast<std::size_t>(i)] = S(Legend[i]->text());
  t.timeWord = S(L(kTime));
  t.totalWord = S(L({"Totalt", "Total"}));
  t.temperatureWord = S(L({"Temperatur", "Temperature"}));
  return t;
}

void PowerDurationWindow::ExportTable() {
  try {
    // Fills rows_ just before it is read, as PrintTheTable does with kPowerDurationPrintedRows in
    // place of kDurationClasses. Neither relies on rows left by the other.
    ListPowerDurationRows(*series_, *curve_, Choice(), static_cast<Integer>(DayPeriod->currentIndex()), kDurationClasses,
                          *rows_);
    ExportPowerDurationSheet(*rows_, TableTexts());
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

void PowerDurationWindow::PrintTheTable() {
  try {
    // A false answer ends the method before anything is sent to the printer. After that the sheet
    // comes first, then the table, and EndDoc last; an error on the way goes to KillDoc instead.
    if (!PreparePrinter(0, kResultPrintFrameColor, 0, kResultPrintPageColor)) return;
    PrintBlankett(windowTitle().toStdString(), 1, std::string(), false);
    ListPowerDurationRows(*series_, *curve_, Choice(), static_cast<Integer>(DayPeriod->currentIndex()),
                          kPowerDurationPrintedRows, *rows_);
    Printer& printer = CurrentPrinter();
    PrintPowerDurationTable(printer, *rows_, TableTexts());
    printer.EndDoc();
  } catch (...) {
    CurrentPrinter().KillDoc();
    ReportUnhandledError(std::current_exception());
  }
}

void PowerDurationWindow::PrintTheGraph() {
  try {
    // The printed graph is drawn apart, at its own size, like the hidden picture PrintPB.
    RecordingCanvas printPB(9375, 4335);
    // Drawn before the printer is prepared, so an error in the chart appears before any page is
    // begun. The size is fixed and does not depend on the window.
    DrawDurationOn(printPB);
    if (!PreparePrinter(0, kResultPrintFrameColor, 0, kResultPrintPageColor)) return;
    PrintBlankett(windowTitle().toStdString(), 1, std::string(), false);
    double width = 0, height = 0;
    PrintPictureBox(printPB.Snapshot(), 2, 5, 0, width, height);
    CurrentPrinter().EndDoc();
  } catch (...) {
    CurrentPrinter().KillDoc();
    ReportUnhandledError(std::current_exception());
  }
}

void PowerDurationWindow::PickColour(int index) {
  ColorDialogRequest request;
  request.color = static_cast<std::int32_t>(colours_[static_cast<std::size_t>(index)]);
  const ColorDialogResult r = ShowColor(request);
  // Cancelling leaves colour, button and curve unchanged.
  if (r.cancelled) return;
  const long c = r.color;
  colours_[static_cast<std::size_t>(index)] = c;
  color[index]->setStyleSheet(
      QStringLiteral("background-color: rgb(%1, %2, %3)").arg(c & 0xFF).arg((c >> 8) & 0xFF).arg((c >> 16) & 0xFF));
  DrawDuration();
}

// Reads the controls and must run while they exist. Apart from the size and the check boxes, which
// are kept as 1 or 0, the values go back in the form the constructor loads them.
void PowerDurationWindow::Store() {
  DurationOfPower_Class& set = durationOfPowerSettings();
  set.type_of_power = static_cast<Integer>(TypeOfPower->currentIndex());
  set.Sort = static_cast<Integer>(SortToShow->currentIndex());
  set.fix_timescale = FixTimescale->isChecked() ? 1 : 0;
  set.Timescale = static_cast<Single>(NumValue(std::string_view(Timescale->text().toStdString())).ToDouble());
  set.fix_valuescale = FixValuescale->isChecked() ? 1 : 0;
  set.Valuescale = static_cast<Single>(NumValue(std::string_view(Valuescale->text().toStdString())).ToDouble());
  set.show_largest_to_left = ShowEndPart->isChecked() ? 1 : 0;
  set.part_of_year = static_cast<Integer>(YearPeriod->currentIndex());
  set.part_of_day = static_cast<Integer>(DayPeriod->currentIndex());
  set.part_of_week = static_cast<Integer>(WeekPeriod->currentIndex());
  // The reverse of the division in the constructor: a width of 600 pixels is stored as 9000 and
  // comes back as 600.
  set.Height = static_cast<Long>(height() * 15);
  set.Width = static_cast<Long>(width() * 15);
  for (int i = 0; i < 3; ++i) set.color(i) = static_cast<Long>(colours_[static_cast<std::size_t>(i)]);
}

PowerDurationWindow* PowerDurationWindow::ShowModeless() {
  return ShowSingleWindow<PowerDurationWindow>(power_duration_window::kFormName, MainWindow());
}

void RegisterPowerDurationMenuCommand() {
  RegisterMenuCommand("MNU_DurationOfPower", [] { PowerDurationWindow::ShowModeless(); });
}

// Hands out a reference, not a copy, so a tool assigned through this function is the one
// FormhandlerLink() holds.
std::function<void(QWidget* window)>& PowerDurationFormhandlerLink() { return FormhandlerLink(); }

void PowerDurationWindow::mousePressEvent(QMouseEvent* event) {
  // The link is tested first because calling an empty std::function throws. The press goes on to
  // QDialog in either case, so normal handling is kept.
  if (event->button() == Qt::RightButton && PowerDurationFormhandlerLink()) PowerDurationFormhandlerLink()(this);
  QDialog::mousePressEvent(event);
}

}  // namespace qn7::gui

#include "moc_power_duration_window.cpp"
