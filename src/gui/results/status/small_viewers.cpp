/*
 * Builds small dialogs that show figures from the last run's tables and from the loaded climate:
 * mean indoor temperatures, air temperatures by outdoor class, hour counts by class and hourly
 * solar radiation, plus a readout that is filled from outside. Each constructor sets up the form,
 * builds the controls, connects signals where it has any, and loads the form last, because the
 * load handlers work on those controls. The figures are read from shared tables through
 * runTables(), balanceTables() and MyClimate() when a handler runs, and are not written back.
 * Outdoor temperature is handled as a class number in half degrees, so class 7 is 3.5 °C. Most
 * handlers run inside RunReported, and the functions at the end hook the windows to menu commands
 * and to the duration readout.
 */
#include "gui/results/status/small_viewers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

#include "app/menu_commands.h"
#include "gui/common/translate_form.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/reported_handler.h"
#include "gui/results/status/show_data.h"
#include "model/climate/climate_class.h"
#include "model/climate/sveby16_climate_class.h"
#include "model/climate/sveby16_data_class.h"
#include "model/run/balance_tables.h"
#include "model/run/class_tables.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "results/output/duration_readout.h"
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

namespace {
namespace small_viewers {

// Numbers of texts in the language table. The first and the last are looked up here with
// Strings(), the two between are attached to labels in koll::Build.
constexpr Integer kHourRadiationNoYearText = 9152;
constexpr Integer kKollClassText = 9564;
constexpr Integer kKollTemperatureText = 9565;
constexpr Integer kKollSeriesText = 9566;

QString U(const std::string& s) { return QString::fromStdString(s); }

// The colour is packed with red in the lowest byte, then green, then blue: 0x00FFFF gives red 255,
// green 255, blue 0, which is yellow. It goes into the Base role, the one a line edit paints its
// field with.
void SmallViewerBackground(QWidget* w, Long bgr) {
  w->setAutoFillBackground(true);
  QPalette p = w->palette();
  p.setColor(QPalette::Base, QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF));
  w->setPalette(p);
}

// A Single as its general text (seven significant digits, the system's decimal sign).
QString SingleText(Single v) { return U(Format(v)); }

}  // namespace small_viewers
}  // namespace

using namespace small_viewers;

// ---- IndoorTempAverageShow -------------------------------------------------------------------

IndoorTempAverageShow::IndoorTempAverageShow(QWidget* parent) : FormWindow(parent) {
  SetUpForm("IndoorTempAverageShow", CaptionByLanguage("Medeltemperatur inomhus", "Mean indoor temperature").c_str());
  Build();
  Connect();
  LoadForm();
}
// Runs in this destructor rather than a base one, while the members of the window still exist.
IndoorTempAverageShow::~IndoorTempAverageShow() { TearDownForm(); }

// Lays out three rows (day, night, whole day) by three columns (weekdays, holidays, period). The
// captions set here are first values that Form_Load replaces in the chosen language.
void IndoorTempAverageShow::Build() {
  auto* grid = new QGridLayout(this);
  grid->addWidget(MakeLabel(this, "Label1", "Visa tidsperiod"), 0, 0);
  PeriodInd = NamedControl(new QComboBox(this), "PeriodInd");
  grid->addWidget(PeriodInd, 0, 1, 1, 2);
  dec = NamedControl(new QCheckBox(QStringLiteral("2 decimaler"), this), "dec");
  grid->addWidget(dec, 0, 3);
  const char* heads[] = {"Vardagar", "Helger", "Året"};
  for (int i = 0; i < 3; ++i) {
    Head[static_cast<std::size_t>(i)] = NamedControl(new QLabel(QString::fromUtf8(heads[i]), this), "MedelinomhustemperaturHead", i);
    Head[static_cast<std::size_t>(i)]->setAlignment(Qt::AlignCenter);
    grid->addWidget(Head[static_cast<std::size_t>(i)], 1, 1 + i);
  }
  const char* rows[] = {"Dagtid", "Nattid", "Dygn"};
  // Value index by row and column: weekdays, holidays, the period.
  const int index[3][3] = {{0, 1, 6}, {2, 3, 7}, {4, 5, 8}};
  for (int r = 0; r < 3; ++r) {
    grid->addWidget(NamedControl(new QLabel(QString::fromUtf8(rows[r]), this), "MedelinomhustemperaturCaption", r), 2 + r, 0);
    for (int c = 0; c < 3; ++c) {
      // The numbering keeps the six cells that belong to one user day in 0 to 5 and the period
      // column in 6 to 8, so Form_Activate can grey the former with one loop. Row 1, column 1
      // gives 3, which PeriodInd_Click fills from cells[3] = {2, 2}: holidays, night. A change
      // here must be matched there.
      const int v = index[r][c];
      Value[static_cast<std::size_t>(v)] = NamedControl(new QLabel(QStringLiteral("20.6"), this), "MedelinomhustemperaturValue", v);
      Value[static_cast<std::size_t>(v)]->setAlignment(Qt::AlignCenter);
      grid->addWidget(Value[static_cast<std::size_t>(v)], 2 + r, 1 + c);
    }
    grid->addWidget(NamedControl(new QLabel(QStringLiteral("[ °C ]"), this), "MedelinomhustemperaturSort", r), 2 + r, 4);
  }
  grid->addWidget(MakeButton(this, "Cancel", "Avbryt"), 5, 4);
}

// QComboBox::activated and QCheckBox::clicked fire for the user's actions and not for changes made
// in code, so filling the list in Form_Load triggers nothing and Form_Load has to call
// PeriodInd_Click itself. Both controls share one handler because it rewrites all the texts
// anyway.
void IndoorTempAverageShow::Connect() {
  connect(PeriodInd, &QComboBox::activated, this, [this] { RunReported([&] { PeriodInd_Click(); }); });
  connect(dec, &QCheckBox::clicked, this, [this] { RunReported([&] { PeriodInd_Click(); }); });
  connect(findChild<QPushButton*>("Cancel"), &QPushButton::clicked, this, &QDialog::close);
}

void IndoorTempAverageShow::Form_Load() {
  SetCaptionByLanguage(this, "Medeltemperatur inomhus", "Mean indoor temperature");
  SetCaptionByLanguage(findChild<QLabel*>(QStringLiteral("Label1")), "Visa tidsperiod", "Show period");
  SetCaptionByLanguage(dec, "2 decimaler", "2 decimals");
  SetCaptionByLanguage(Head[0], "Vardagar", "Weekdays");
  SetCaptionByLanguage(Head[1], "Helger", "Holidays");
  const char* rows[3][2] = {{"Dagtid", "Daytime"}, {"Nattid", "Night-time"}, {"Dygn", "Whole day"}};
  // The three row labels share one object name; the Index property, not the order of the list,
  // picks the text.
  for (QLabel* row : findChildren<QLabel*>(QStringLiteral("MedelinomhustemperaturCaption"))) {
    const int r = row->property("Index").toInt();
    SetCaptionByLanguage(row, rows[r][0], rows[r][1]);
  }
  SetCaptionByLanguage(findChild<QPushButton*>(QStringLiteral("Cancel")), "Avbryt", "Cancel");
  PeriodInd->clear();
  // The position in this list is the period number that PeriodInd_Click uses as a table index: 0
  // the year, 1 to 12 the months, 13 the summer half-year, 14 the winter half-year. Entries must
  // not be reordered or inserted without changing that method.
  PeriodInd->addItem(TextByLanguage("Hela året", "The whole year"));
  for (Integer m = 1; m <= 12; ++m) PeriodInd->addItem(U(MonthNameShown(m)));
  PeriodInd->addItem(TextByLanguage("Sommarhalvåret", "Summer half-year"));
  PeriodInd->addItem(TextByLanguage("Vinterhalvåret", "Winter half-year"));
  PeriodInd->setCurrentIndex(0);
  PeriodInd_Click();
}

// Greying is redone at each activation, since the window is modeless and the run tables may have
// changed while it stood open. The event still goes on to the base class.
bool IndoorTempAverageShow::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) RunReported([&] { Form_Activate(); });
  return FormWindow::event(e);
}

// With a single user day the split into weekdays and holidays says nothing, so those two headings
// and values 0 to 5 turn grey. The period column keeps its colour, and the numbers stay readable
// in both cases.
void IndoorTempAverageShow::Form_Activate() {
  const bool two = runTables().Bl_TwoUserDays;
  // The normal colour is taken from the window's palette, not from the label, which may still hold
  // the grey of an earlier activation.
  const QColor colour = two ? palette().color(QPalette::ButtonText) : QColor(192, 192, 192);
  auto paint = [&](QLabel* l) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
  };
  for (int i = 0; i < 6; ++i) paint(Value[static_cast<std::size_t>(i)]);
  paint(Head[0]);
  paint(Head[1]);
}

// Rewrites the period heading and all nine values for the chosen period and number of decimals.
void IndoorTempAverageShow::PeriodInd_Click() {
  // currentIndex() is -1 when nothing is selected; that is read as the whole year.
  const int p = std::max(0, PeriodInd->currentIndex());
  const char* pattern = dec->isChecked() ? "0.00" : "0.0";
  std::string head;
  if (p == 0) head = CaptionByLanguage("Medel över året", "Mean over the year");
  else if (p == 13) head = CaptionByLanguage("Medel över sommarhalvåret", "Mean over the summer half-year");
  else if (p == 14) head = CaptionByLanguage("Medel över vinterhalvåret", "Mean over the winter half-year");
  else head = CaptionByLanguage("Medel månaden ", "Mean of the month ") + MonthNameShown(static_cast<Integer>(p));
  Head[2]->setText(U(head));
  // (user day, day part) of each value; user day 0 is all days, day part 0 the whole day.
  const int cells[9][2] = {{1, 1}, {2, 1}, {1, 2}, {2, 2}, {1, 0}, {2, 0}, {0, 1}, {0, 2}, {0, 0}};
  // The table takes day part, period, user day, the reverse of the order in cells. For value 2 in
  // April, cells[2] = {1, 2} reads t(2, 4, 1): night, month 4, weekdays.
  const auto& t = runTables().Lv_MeanIndoorTemp;
  for (int v = 0; v < 9; ++v)
    Value[static_cast<std::size_t>(v)]->setText(U(Format(t(cells[v][1], p, cells[v][0]), pattern)));
}

// ---- ShowDatac -------------------------------------------------------------------------------

ShowDatac::ShowDatac(QWidget* parent) : FormWindow(parent) {
  SetUpForm("ShowDatac", "Visa data");
  Build();
  Connect();
  LoadForm();
}
ShowDatac::~ShowDatac() { TearDownForm(); }

// Row i uses the same index for its name, day field, night field and unit, and that index must
// agree with the names in Form_Load and the tables in Temp_Change.
void ShowDatac::Build() {
  auto* grid = new QGridLayout(this);
  grid->addWidget(MakeLabel(this, "TempNamn", "Temp [C]"), 0, 0);
  Temp = NamedControl(new QLineEdit(QStringLiteral("0"), this), "Temp");
  grid->addWidget(Temp, 0, 1);
  Week[0] = NamedControl(new QRadioButton(QStringLiteral("Vardag"), this), "Week", 0);
  Week[1] = NamedControl(new QRadioButton(QStringLiteral("Helg"), this), "Week", 1);
  Week[0]->setChecked(true);
  grid->addWidget(Week[0], 0, 2);
  grid->addWidget(Week[1], 0, 3);
  grid->addWidget(MakeLabel(this, "Head1", "Dag"), 1, 1);
  grid->addWidget(MakeLabel(this, "Head2", "Natt"), 1, 2);
  for (int i = 0; i < 11; ++i) {
    grid->addWidget(NamedControl(new QLabel(this), "Namn", i), 2 + i, 0);
    Data1[static_cast<std::size_t>(i)] = NamedControl(new QLineEdit(this), "Data1", i);
    Data2[static_cast<std::size_t>(i)] = NamedControl(new QLineEdit(this), "Data2", i);
    grid->addWidget(Data1[static_cast<std::size_t>(i)], 2 + i, 1);
    grid->addWidget(Data2[static_cast<std::size_t>(i)], 2 + i, 2);
    grid->addWidget(NamedControl(new QLabel(this), "Sort", i), 2 + i, 3);
  }
  grid->addWidget(MakeButton(this, "Cancel", "Avbryt"), 13, 3);
}

void ShowDatac::Connect() {
  connect(Temp, &QLineEdit::textChanged, this, [this] { RunReported([&] { Temp_Change(); }); });
  connect(findChild<QPushButton*>("Cancel"), &QPushButton::clicked, this, &QDialog::close);
}

void ShowDatac::Form_Load() {
  // The window has no texts of the language table: its English wording is its own.
  SetCaptionByLanguage(this, "Visa data", "Show data");
  SetCaptionByLanguage(Week[0], "Vardag", "Weekday");
  SetCaptionByLanguage(Week[1], "Helg", "Holiday");
  SetCaptionByLanguage(findChild<QLabel*>(QStringLiteral("Head1")), "Dag", "Day");
  SetCaptionByLanguage(findChild<QLabel*>(QStringLiteral("Head2")), "Natt", "Night");
  SetCaptionByLanguage(findChild<QPushButton*>(QStringLiteral("Cancel")), "Avbryt", "Cancel");
  const char* names[] = {"Flöde",           "InAirTemp_1(",    "InAirTemp_2(",  "InAirTemp_3(",
                         "InAirTemp_4(",    "InAirTemp_Room(", "ReturnTemp_Room(", "ReturnTemp_0(",
                         "ReturnTemp_1(",   "ReturnTemp_2(",   "ReturnTemp_3("};
  for (int i = 0; i < 11; ++i) {
    // Picks the label by its place in the list of children, which works because Build creates the
    // labels in index order.
    QLabel* name = findChildren<QLabel*>(QStringLiteral("Namn"))[i];
    if (i == 0) {
      SetCaptionByLanguage(name, names[0], "Flow");
    } else {
      name->setText(QString::fromUtf8(names[i]));
    }
    findChildren<QLabel*>(QStringLiteral("Sort"))[i]->setText(i == 0 ? QStringLiteral("[l/s,m2]") : QStringLiteral("[°C]"));
  }
  // The starting text "0" was set in Build before the signal was connected, so the first fill has
  // to be called for.
  Temp_Change();
}

// Turns the typed temperature into a class and fills day and night for all eleven rows.
void ShowDatac::Temp_Change() {
  const int u = Week[0]->isChecked() ? 1 : 2;
  // Classes are half degrees, hence the factor 2: -3.2 °C gives -6.4, which rounds to class -6,
  // that is -3.0 °C.
  const double c = 2 * TextToDouble(Temp->text().toStdString());
  // Half a class is allowed beyond each end, so values that round to the outermost class still
  // count as inside.
  const bool inRange = c >= kClassMin - 0.5 && c <= kClassMax + 0.5;
  // Rounding at the very edge of that margin could land one class outside the tables, which the
  // clamp prevents. The 0 for a temperature out of range is only a filler: the loop reads no table
  // unless inRange holds.
  const int k = inRange ? std::clamp<int>(CInt(c), kClassMin, kClassMax) : 0;
  const RunTables& run = runTables();
  const BalanceTables& bal = balanceTables();
  // Rows whose table the run does not keep (after the fan, before the exhaust) show "-", as do
  // temperatures beyond the classes.
  const UserDaySlotClassTable* rows[11] = {nullptr,          &run.InAirTemp_1,       &run.InAirTemp_2,
                                           &run.InAirTemp_3, nullptr,                &run.Lv_SupplyAirTemp,
                                           &run.Lv_ClassIndoorTemp, nullptr,         &run.ReturnTemp_1,
                                           &run.ReturnTemp_2, &run.ReturnTemp_3};
  for (int i = 0; i < 11; ++i) {
    QString day = QStringLiteral("-"), night = QStringLiteral("-");
    // The flow comes from the balance tables, so its entry in rows is null and it needs a branch
    // of its own. The second index is the day part, 1 day and 2 night.
    if (inRange && i == 0) {
      day = SingleText(bal.Lv_SupplyAirFlow.at(u, 1, k));
      night = SingleText(bal.Lv_SupplyAirFlow.at(u, 2, k));
    } else if (inRange && rows[i] != nullptr) {
      day = SingleText(rows[i]->at(u, 1, k));
      night = SingleText(rows[i]->at(u, 2, k));
    }
    Data1[static_cast<std::size_t>(i)]->setText(day);
    Data2[static_cast<std::size_t>(i)]->setText(night);
  }
}

// ---- Inoomdiagram ----------------------------------------------------------------------------

Inoomdiagram::Inoomdiagram(QWidget* parent) : FormWindow(parent) {
  SetUpForm("Inoomdiagram", "Information");
  // The window owns this access object, which exists before any control is built.
  form_ = std::make_unique<QtFormAccess>(this);
  Build();
  LoadForm();
}
Inoomdiagram::~Inoomdiagram() { TearDownForm(); }

// Builds only the frame of the readout: each value shows "-.-" until something else writes to it.
void Inoomdiagram::Build() {
  auto* grid = new QGridLayout(this);
  grid->addWidget(MakeLabel(this, "Label9", "Dag", 481), 0, 1);
  grid->addWidget(MakeLabel(this, "Label10", "Natt", 480), 0, 2);
  const char* rows[3][4] = {{"Label1", "Fiktiv-temp", "Label2", "°C"}, {"Label3", "Ute-temp", "Label4", "°C"},
                            {"Label5", "tid", "Label6", "timmar"}};
  const int numbers[3][2] = {{1831, 0}, {1830, 0}, {1829, 1056}};
  for (int r = 0; r < 3; ++r) {
    grid->addWidget(MakeLabel(this, rows[r][0], rows[r][1], numbers[r][0]), 1 + r, 0);
    for (int c = 0; c < 2; ++c) {
      // Even indexes are the day column and odd ones the night column: the night value of the
      // third row is 2 * 2 + 1 = 5. Code that fills the labels by index depends on this.
      auto* value = NamedControl(new QLabel(QStringLiteral("-.-"), this), "Ftemp", 2 * r + c);
      value->setAlignment(Qt::AlignCenter);
      grid->addWidget(value, 1 + r, 1 + c);
    }
    grid->addWidget(MakeLabel(this, rows[r][2], rows[r][3], numbers[r][1]), 1 + r, 3);
  }
}

void Inoomdiagram::Form_Load() { TranslateForm(this); }

// ---- koll ------------------------------------------------------------------------------------

koll::koll(QWidget* parent) : FormWindow(parent) {
  SetUpForm("koll", CaptionByLanguage("Visa frekvens", "Show frequency").c_str());
  Build();
  Connect();
  LoadForm();
}
koll::~koll() { TearDownForm(); }

// Makes a new window for each call, and exec() holds the caller here until it is closed.
void koll::ShowModal() {
  auto* window = new koll(MainWindow());
  window->setModal(true);
  window->exec();
}

void koll::Build() {
  auto* grid = new QGridLayout(this);
  HScroll1 = NamedControl(new QScrollBar(Qt::Horizontal, this), "HScroll1");
  // The bar's value is itself the class number, so its range is that of the class tables and the
  // handler can index with it directly.
  HScroll1->setRange(kClassMin, kClassMax);
  HScroll1->setMinimumWidth(LayoutPixels(3600));
  grid->addWidget(HScroll1, 0, 0, 1, 4);
  // Words in place of the array notation "Temperatur( c ) =" and "Frekvens(0)=".
  grid->addWidget(NamedControl(new QLabel(QStringLiteral("Utetemperaturklass"), this), "Label1", 0, kKollClassText), 1, 0);
  Text1[0] = NamedControl(new QLineEdit(this), "Text1", 0);
  grid->addWidget(Text1[0], 1, 1);
  grid->addWidget(NamedControl(new QLabel(QStringLiteral("Temperatur [°C]"), this), "Label1", 1, kKollTemperatureText), 1, 2);
  Text1[1] = NamedControl(new QLineEdit(this), "Text1", 1);
  grid->addWidget(Text1[1], 1, 3);
  grid->addWidget(MakeLabel(this, "Label2", "Dag", 1022), 2, 1);
  grid->addWidget(MakeLabel(this, "Label3", "NATT", 1023), 2, 2);
  for (int k = 0; k < 5; ++k) {
    // Indexes 0 and 1 of Label1 are the two captions in the row above, so the series rows start at
    // 2; Form_Load subtracts the same 2.
    grid->addWidget(NamedControl(new QLabel(this), "Label1", 2 + k), 3 + k, 0);
    for (int part = 0; part < 2; ++part) {
      // Fields 0 to 4 are the day column and 5 to 9 the night column. HScroll1_Change computes the
      // same index, there with day parts counted from 1.
      const int i = k + 5 * part;
      Text2[static_cast<std::size_t>(i)] = NamedControl(new QLineEdit(this), "Text2", i);
      grid->addWidget(Text2[static_cast<std::size_t>(i)], 3 + k, 1 + part);
    }
  }
  const char* limits[] = {"MAX", "MIN"};
  for (int i = 0; i < 2; ++i) {
    // The text numbers run downwards: 1835 for the first row, 1834 for the second.
    grid->addWidget(NamedControl(new QLabel(QString::fromUtf8(limits[i]), this), "MAX", i, 1835 - i), 8 + i, 0);
    Text3[static_cast<std::size_t>(i)] = NamedControl(new QLineEdit(this), "Text3", i);
    grid->addWidget(Text3[static_cast<std::size_t>(i)], 8 + i, 1);
  }
  grid->addWidget(NamedControl(new QRadioButton(QStringLiteral("Dag"), this), "Option1", 0, 1022), 10, 0);
  grid->addWidget(NamedControl(new QRadioButton(QStringLiteral("NATT"), this), "Option1", 1, 1023), 10, 1);
  grid->addWidget(MakeButton(this, "Command1", "AVBRYT", -1, 1833), 10, 3);
}

// The field number i is captured by value, as the loop variable is gone by the time a signal
// arrives.
void koll::Connect() {
  connect(HScroll1, &QScrollBar::valueChanged, this, [this] { RunReported([&] { HScroll1_Change(); }); });
  for (int i = 0; i < 10; ++i)
    connect(Text2[static_cast<std::size_t>(i)], &QLineEdit::textChanged, this,
            [this, i] { RunReported([&] { Text2_Change(i); }); });
  connect(findChild<QPushButton*>("Command1"), &QPushButton::clicked, this, &QDialog::close);
}

void koll::Form_Load() {
  TranslateForm(this);
  // The rows are the climate's hour series 1 to 5; the calculation uses the first.
  for (QLabel* row : findChildren<QLabel*>(QStringLiteral("Label1"))) {
    // Index 2 becomes row 0 and is shown as series 1. The two captions give -2 and -1 and are
    // skipped, which keeps their own texts.
    const int k = row->property("Index").toInt() - 2;
    if (k < 0 || k > 4) continue;
    row->setText(U(Replace(popt().Language().Strings(kKollSeriesText), "%1", std::to_string(k + 1))));
  }
  const RunTables& run = runTables();
  // Element 0 belongs to the first series, so these limits do not describe the other four rows.
  Text3[0]->setText(SingleText(run.Kv_HighestTemp[0]));
  Text3[1]->setText(SingleText(run.Kv_LowestTemp[0]));
}

// Shows the class, its temperature (class -7 is -3.5 °C) and the hours of all five series for day
// and night. Day part 2 of the fourth series goes to field 3 + 5 = 8. Setting a text that differs
// also triggers Text2_Change, which is how the colours follow.
void koll::HScroll1_Change() {
  const int c = HScroll1->value();
  Text1[0]->setText(QString::number(c));
  Text1[1]->setText(U(Format(c / 2.0)));
  const RunTables& run = runTables();
  for (int k = 0; k < 5; ++k)
    for (int part = 1; part <= 2; ++part)
      Text2[static_cast<std::size_t>(k + 5 * (part - 1))]->setText(QString::number(run.Kv_ClimateHours.at(part, k + 1, c)));
}

// Colours a field by its number of hours. The tests run from the lowest limit to the highest and
// the last one that holds wins, so their order matters: 120 passes 0, 20 and 100 and ends as
// 0x0000FF, red in this byte order. The limits are exclusive, so exactly 20 keeps the yellow of
// the lowest step, and 0 stays white.
void koll::Text2_Change(int i) {
  const double v = TextToDouble(Text2[static_cast<std::size_t>(i)]->text().toStdString());
  Long colour = kColourWhite;
  if (v > 0) colour = 0x00FFFF;
  if (v > 20) colour = 0x0040C0;
  if (v > 100) colour = 0x0000FF;
  if (v > 500) colour = 0xFF00FF;
  if (v > 1000) colour = 0xFF0000;
  SmallViewerBackground(Text2[static_cast<std::size_t>(i)], colour);
}

// ---- Hour_Radiation_Form ---------------------------------------------------------------------

Hour_Radiation_Form::Hour_Radiation_Form(QWidget* parent) : FormWindow(parent) {
  SetUpForm("Hour_Radiation_Form", CaptionByLanguage("Solinstrålning per timme", "Solar radiation by the hour").c_str());
  Build();
  Connect();
  LoadForm();
}
Hour_Radiation_Form::~Hour_Radiation_Form() { TearDownForm(); }

// Three columns: the month list with its two options, the diagram with the temperature bar and a
// text line below it, and a small drawing of fixed size. Only the middle column takes up extra
// width.
void Hour_Radiation_Form::Build() {
  auto* top = new QHBoxLayout(this);
  auto* side = new QVBoxLayout;
  Month_List = NamedControl(new QListWidget(this), "Month_List");
  Month_List->setFixedWidth(LayoutPixels(1800));
  side->addWidget(Month_List);
  Simplified_Check = NamedControl(new QCheckBox(TextByLanguage("Förenklad", "Simplified"), this), "Simplified_Check");
  DrawSpecurves_Check = NamedControl(new QCheckBox(TextByLanguage("Visa medelvärden", "Show mean values"), this), "DrawSpecurves_Check");
  side->addWidget(Simplified_Check);
  side->addWidget(DrawSpecurves_Check);
  top->addLayout(side);
  auto* main = new QVBoxLayout;
  PictureBox = NamedControl(new CanvasWidget(this), "PictureBox");
  PictureBox->setMinimumSize(LayoutPixels(7200), LayoutPixels(4800));
  main->addWidget(PictureBox, 1);
  auto* range = new QHBoxLayout;
  MinTemp_Label = MakeLabel(this, "MinTemp_Label", "");
  Temp_HScroll = NamedControl(new QScrollBar(Qt::Horizontal, this), "Temp_HScroll");
  MaxTemp_Label = MakeLabel(this, "MaxTemp_Label", "");
  Actual_Temp_Label = MakeLabel(this, "Actual_Temp_Label", "");
  range->addWidget(MinTemp_Label);
  range->addWidget(Temp_HScroll, 1);
  range->addWidget(MaxTemp_Label);
  range->addWidget(Actual_Temp_Label);
  main->addLayout(range);
  Label1 = MakeLabel(this, "Label1", "");
  Label1->setWordWrap(true);
  main->addWidget(Label1);
  top->addLayout(main, 1);
  ToWere = NamedControl(new CanvasWidget(this), "ToWere");
  ToWere->setFixedSize(LayoutPixels(2400), LayoutPixels(1600));
  top->addWidget(ToWere, 0, Qt::AlignTop);
}

void Hour_Radiation_Form::Connect() {
  connect(Month_List, &QListWidget::currentRowChanged, this, [this] { RunReported([&] { Month_List_Click(); }); });
  // The label is renewed before drawing, so it shows the temperature the diagram is drawn for.
  // Month_List_Click silences this signal and does both steps itself.
  connect(Temp_HScroll, &QScrollBar::valueChanged, this, [this] {
    RunReported([&] {
      Actual_Temp_Label->setText(U(Format(Temp_HScroll->value() / 2.0, "0.0") + "°C"));
      Draw_Rad();
    });
  });
  connect(Simplified_Check, &QCheckBox::clicked, this, [this] { RunReported([&] { Draw_Rad(); }); });
  connect(DrawSpecurves_Check, &QCheckBox::clicked, this, [this] { RunReported([&] { Draw_Rad(); }); });
  // The diagram is drawn anew whenever its canvas changes size.
  connect(PictureBox, &CanvasWidget::resized, this, [this] { RunReported([&] { Draw_Rad(); }); });
}

void Hour_Radiation_Form::Form_Load() {
  Month_List->clear();
  Month_List->addItem(TextByLanguage("Hela året", "The whole year"));
  for (Integer m = 1; m <= 12; ++m) Month_List->addItem(U(MonthNameShown(m)));
  // The row goes from none to 0, which fires currentRowChanged and so runs Month_List_Click for
  // the first diagram. This needs Connect to have run before the form is loaded. Row 0 is the year
  // and rows 1 to 12 are the months, the numbers passed on as the month.
  Month_List->setCurrentRow(0);
}

// Guards every use of the year's data in this window. The null test must stand first, as the
// second test goes through the pointer.
bool Hour_Radiation_Form::HasYear() const {
  const SVEBY16_DataClass& d = MyClimate().D();
  return d.R != nullptr && d.R->STRL(1) + d.R->STRL(2) > 0;
}

// Fits the temperature bar to the chosen month, then redraws. Without a year both ends stay 0 and
// Draw_Rad deals with the empty case.
void Hour_Radiation_Form::Month_List_Click() {
  const int m = std::max(0, Month_List->currentRow());
  int lo = 0, hi = 0;
  if (HasYear()) {
    const SVEBY16_ClimateClass& year = *MyClimate().D().R;
    // The calls with -100 and 100 as last argument supply the lower and upper end of the bar, as
    // class numbers.
    lo = CInt(year.Radiation(0, m, 0, -100));
    hi = CInt(year.Radiation(0, m, 0, 100));
  }
  lo = std::clamp(lo, kClassMin, kClassMax);
  // Uses the lo already limited above as its lower bound, so hi can't fall below it: lo = -30 with
  // hi = -40 gives -30 for both. Limiting lo first also keeps the bounds given to std::clamp in
  // order.
  hi = std::clamp(hi, lo, kClassMax);
  {
    // Otherwise setRange and setValue could each fire valueChanged and draw with a half-set bar.
    // The block ends before the labels and the single Draw_Rad below.
    const QSignalBlocker quiet(Temp_HScroll);
    Temp_HScroll->setRange(lo, hi);
    // Starts in the middle of the range: -20 and 40 give class 10, shown as 5.0 °C.
    Temp_HScroll->setValue(CInt((lo + hi) / 2.0));
  }
  MinTemp_Label->setText(U(Format(lo / 2.0, "0.0") + "°C"));
  MaxTemp_Label->setText(U(Format(hi / 2.0, "0.0") + "°C"));
  Actual_Temp_Label->setText(U(Format(Temp_HScroll->value() / 2.0, "0.0") + "°C"));
  Draw_Rad();
}

// Draws from the present state of the controls, so any handler can call it without arguments.
// Month_List_Click must have set the bar's range first, because lo and hi are read from the bar
// and not worked out again.
void Hour_Radiation_Form::Draw_Rad() {
  if (!HasYear()) {
    Label1->clear();
    PictureBox->canvas().Cls();
    ToWere->canvas().Cls();
    // Said once per opening; the diagram stays empty.
    if (!told_) {
      // Set before the message opens, so that a redraw arriving while it is up does not bring a
      // second one.
      told_ = true;
      MsgBox(popt().Language().Strings(kHourRadiationNoYearText), vbExclamation, CaptionByLanguage("Solinstrålning per timme", "Solar radiation by the hour"));
    }
    // The code below dereferences the year and must not be reached without one.
    return;
  }
  const SVEBY16_ClimateClass& year = *MyClimate().D().R;
  HourRadiationChoice choice;
  choice.month = std::max(0, Month_List->currentRow());
  choice.klass = Temp_HScroll->value();
  choice.lo = Temp_HScroll->minimum();
  choice.hi = Temp_HScroll->maximum();
  choice.simplified = Simplified_Check->isChecked();
  choice.means = DrawSpecurves_Check->isChecked();
  Label1->setText(U(year.Radiation_FindIndex(choice.klass)));
  const HourRadiationDate last = DrawHourRadiation(PictureBox->canvas(), year, choice, cumulative_);
  // The small drawing is renewed only if the diagram returned a real date; with a month or day of
  // 0 it keeps its former content.
  if (last.month > 0 && last.day > 0) DrawToWere(ToWere->canvas());
}

// ---- Openers ---------------------------------------------------------------------------------

void RegisterClimateStatusMenuCommands() {
  RegisterShowDataMenuCommands();
  // This window is modeless and can stay open beside the main window, while koll below blocks
  // until it is closed.
  RegisterMenuCommand("MNU_IndoorTempAverageShow", [] { IndoorTempAverageShow::ShowModeless(); });
  RegisterMenuCommand("MNUHelp_koll", [] { koll::ShowModal(); });
}

// Gives the duration readout two functions, so that it can fill and show the window through
// FormAccess without knowing the widget class.
void InstallInoomdiagramLinks() {
  DurationReadoutLinks& links = durationReadoutLinks();
  links.Inoomdiagram = []() -> FormAccess* {
    Inoomdiagram* w = Inoomdiagram::Loaded();
    // Reuses the loaded window, or creates one without showing it, so values can be written before
    // ShowInoomdiagram brings it up.
    if (w == nullptr) w = new Inoomdiagram(MainWindow());
    return &w->Form();
  };
  links.ShowInoomdiagram = [] { Inoomdiagram::ShowModeless(); };
}

}  // namespace qn7::gui

#include "moc_small_viewers.cpp"
