/*
 * Shows a grid of nine kinds of use by twelve months, with a year figure, a small bar chart and a
 * copy list for each row, and stores it as monthly operating times. The box texts are the working
 * data: a changed text runs ChckTpart, which updates the value table, the chart, the copying rows
 * and the year box, so other methods need only set texts. Values are per cent or days, and
 * switching converts them. A panel inside the window writes a break or a period of operation into
 * chosen rows. The window ends by storing, by clearing, or by Cancel, which restores the flags
 * saved at loading.
 */
#include "gui/dialogs/hvac/month_cut_offs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <exception>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/menu_commands.h"
#include "dialogs/hvac/month_periods_store.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/picture_box.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/input/month_distrub_input.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "printing/month_operation_print.h"
#include "results/output/month_operation_page.h"
#include "results/output/result_output_links.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

namespace {

// Both the object name and the key ShowModeless looks up in the window registry, so the two must
// stay equal.
constexpr const char* kMonthCutOffsName = "MonthCutOffs";
constexpr Integer kMonthNoPrinterText = 2762;

// Swedish and English.
constexpr const char* kMonthRowCaptions[kMonthPeriodRows][2] = {
    {"Total drift", "Total operation"}, {"Belysning", "Lighting"},        {"Person", "Persons"},
    {"Maskiner", "Equipment"},          {"Solinstrålning", "Solar radiation"}, {"Varmvatten", "Hot water"},
    {"Externa elbrukare", "External electricity users"}, {"Innetemperatur", "Indoor temperature"},
    {"Luftflöde", "Air flow"}};
// The order is the list index: 0 is an own value and n copies row n - 1, so "Som person" at index
// 3 copies row 2. The last two rows cannot be chosen as a source.
constexpr const char* kMonthCopyTexts[8][2] = {{"Unikt värde", "Own value"},
                                               {"Som total drift", "As total operation"},
                                               {"Som belysning", "As lighting"},
                                               {"Som person", "As persons"},
                                               {"Som maskiner", "As equipment"},
                                               {"Som solinstrålning", "As solar radiation"},
                                               {"Som varmvatten", "As hot water"},
                                               {"Som externa brukare", "As external users"}};
constexpr const char* kMonthHeadings[13][2] = {{"Totalt", "Total"}, {"Jan", "Jan"}, {"Feb", "Feb"}, {"Mar", "Mar"},
                                               {"Apr", "Apr"},      {"Maj", "May"}, {"Jun", "Jun"}, {"Jul", "Jul"},
                                               {"Aug", "Aug"},      {"Sep", "Sep"}, {"Okt", "Oct"}, {"Nov", "Nov"},
                                               {"Dec", "Dec"}};
constexpr const char* kMonthBoxNames[kMonthPeriodRows] = {"TPart",  "TPart1", "TPart2", "TPart3", "TPart4",
                                                     "TPart5", "TPart6", "TPart7", "TPart8"};
// Months are numbered from 1, so entry 0 is a filler that keeps the index equal to the month.
constexpr const char* kMonthShapeNames[13] = {"",         "Shape_1",  "Shape_2", "Shape_3", "Shape_4",
                                         "Shape_5",  "Shape_6",  "Shape_7", "Shape_8", "Shape_9",
                                         "Shape_10", "Shape_11", "Shape_12"};

// Grid geometry, twips.
constexpr double kMonthCaptionLeft = 120, kMonthCaptionWidth = 1740;
// Month i starts at 2640 + 600 * (i - 1). December starts at 9240 and ends at 9795, just short of
// the charts at 9960; a wider step would run into them.
constexpr double kMonthYearLeft = 1920, kMonthLeft = 2640, kMonthBoxStep = 600, kMonthBoxWidth = 555, kMonthBoxHeight = 285;
constexpr double kMonthChartLeft = 9960, kMonthChartWidth = 1800;
constexpr double kMonthCopyLeft = 11880, kMonthCopyWidth = 2100;
constexpr double kMonthResetLeft = 14100, kMonthResetWidth = 1680;
constexpr double kMonthRow0Top = 840, kMonthRow1Top = 1560, kMonthRowStep = 360;
constexpr double kMonthClientWidth = 15960, kMonthClientHeight = 6000;

// Background colours of the kind options: white and light orange.
const QColor kMonthPercentColour(0xFF, 0xFF, 0xFF);
const QColor kMonthDaysColour(0xFF, 0xE0, 0xC0);

// Row 0, the whole building, stands apart under its own heading. The others follow in steps of
// 360: row 8 lies at 1560 + 360 * 7 = 4080 and ends at 4365, above the frame at 4560.
double MonthRowTop(int row) { return row == 0 ? kMonthRow0Top : kMonthRow1Top + kMonthRowStep * (row - 1); }

// Base colours the inside of an edit box, Window the ground of the other widgets, so setting both
// serves either sort.
void SetMonthBackground(QWidget* w, const QColor& colour) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, colour);
  p.setColor(QPalette::Window, colour);
  w->setPalette(p);
}

std::string MonthText(Integer n) { return popt().Language().Strings(n); }

QLabel* MonthLabel(QWidget* parent, const char* name, const char* caption, int index = -1) {
  return NamedControl(new QLabel(QString::fromUtf8(caption), parent), name, index);
}

}  // namespace

MonthCutOffs::MonthCutOffs(QWidget* parent) : QDialog(parent) {
  setObjectName(kMonthCutOffsName);
  setWindowTitle(TextByLanguage("Månads-driftstider", "Monthly operating times"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  // The controls must exist before Form_Load fills them, and the text signals must be connected by
  // then, since the filling relies on ChckTpart.
  Build();
  RegisterWindow(this);
  Form_Load();
}

// Takes the window out of the registry, so that ShowModeless does not find a destroyed one.
MonthCutOffs::~MonthCutOffs() { WindowRegistry::Instance().Unregister(this); }

// Makes the controls and connects their signals, except those of the copy lists, which Form_Load
// connects once the lists are filled.
void MonthCutOffs::Build() {
  PlaceTwips(this, 0, 0, kMonthClientWidth, kMonthClientHeight);
  setFixedSize(size());

  auto* head0 = MonthLabel(this, "Label2", ByLanguage("Ange drift för hela byggnaden olika kalendermånader",
                                                   "Operation of the whole building in each calendar month"), 0);
  PlaceTwips(head0, kMonthCaptionLeft, 120, 9000, 240);
  for (int i = 0; i <= 12; ++i) {
    auto* heading = MonthLabel(this, "TPartL", ByLanguage(kMonthHeadings[i][0], kMonthHeadings[i][1]), i);
    heading->setAlignment(Qt::AlignCenter);
    PlaceTwips(heading, i == 0 ? kMonthYearLeft : kMonthLeft + kMonthBoxStep * (i - 1), 480, kMonthBoxWidth, 240);
  }
  auto* head1 = MonthLabel(this, "Label2", ByLanguage("Ange drift för olika brukare vid olika kalendermånader",
                                                   "Operation of each kind of use in each calendar month"), 1);
  PlaceTwips(head1, kMonthCaptionLeft, 1260, 9000, 240);

  for (int r = 0; r < kMonthPeriodRows; ++r) {
    const double top = MonthRowTop(r);
    auto* caption = MonthLabel(this, "Label1", ByLanguage(kMonthRowCaptions[r][0], kMonthRowCaptions[r][1]), r);
    PlaceTwips(caption, kMonthCaptionLeft, top + 30, kMonthCaptionWidth, 240);
    for (int i = 0; i <= 12; ++i) {
      auto* box = NamedControl(new QLineEdit(this), kMonthBoxNames[r], i);
      PlaceTwips(box, i == 0 ? kMonthYearLeft : kMonthLeft + kMonthBoxStep * (i - 1), top, kMonthBoxWidth, kMonthBoxHeight);
      // The year shows its months' mean or sum, written anew with every change: a figure typed
      // there would be overwritten at once.
      if (i == 0) box->setReadOnly(true);
      TPart[r][i] = box;
    }
    ShowSelection[r] = NamedControl(new PictureBox(this), "ShowSelection", r);
    ShowSelection[r]->setFrameShape(QFrame::Box);
    SetMonthBackground(ShowSelection[r], Qt::white);
    ShowSelection[r]->setAutoFillBackground(true);
    PlaceTwips(ShowSelection[r], kMonthChartLeft, top, kMonthChartWidth, kMonthBoxHeight);
    for (int m = 1; m <= 12; ++m) {
      // The bars are children of the chart, so their geometry is relative to it and Qt clips them
      // at its edge. They have no size until DrawShape places them.
      auto* bar = NamedControl(new QFrame(ShowSelection[r]), kMonthShapeNames[m], r);
      bar->setAutoFillBackground(true);
      SetMonthBackground(bar, QColor(0x00, 0x80, 0x00));
      bar->setGeometry(0, 0, 0, 0);
      Shapes[r][m] = bar;
    }
    Kopia[r] = NamedControl(new QComboBox(this), "Kopia", r);
    PlaceTwips(Kopia[r], kMonthCopyLeft, top, kMonthCopyWidth, kMonthBoxHeight + 30);
    reset[r] = MakeButton(this, "reset", ByLanguage("Återställ original", "Reset to original"), r);
    PlaceTwips(reset[r], kMonthResetLeft, top, kMonthResetWidth, kMonthBoxHeight + 30);
  }

  auto* frame = NamedControl(new QGroupBox(TextByLanguage("Ange sort för indata", "Kind of input"), this), "Frame1");
  PlaceTwips(frame, kMonthCaptionLeft, 4560, 2640, 1080);
  const char* kindCaptions[2] = {ByLanguage("i procent [%]", "in per cent [%]"), ByLanguage("dagar", "days")};
  for (int i = 0; i < 2; ++i) {
    Inputdata[i] = NamedControl(new QRadioButton(QString::fromUtf8(kindCaptions[i]), frame), "Inputdata", i);
    Inputdata[i]->setAutoFillBackground(true);
    SetMonthBackground(Inputdata[i], i == 0 ? kMonthPercentColour : kMonthDaysColour);
    PlaceTwips(Inputdata[i], 120, 300 + 330 * i, 2280, 285);
  }

  Hole = MakeButton(this, "Hole", ByLanguage("Stäng av under en period", "Switch off for a period"));
  PlaceTwips(Hole, 3000, 4680, 2760, 375);
  iland = MakeButton(this, "iland", ByLanguage("Slå på under en period", "Switch on for a period"));
  PlaceTwips(iland, 3000, 5160, 2760, 375);
  Print = MakeButton(this, "Print", ByLanguage("Skriv ut", "Print"));
  PlaceTwips(Print, 5940, 4680, 1500, 375);
  ok[0] = MakeButton(this, "ok", ByLanguage("Använd dessa månadsdrifttider", "Use these monthly operating times"), 0);
  PlaceTwips(ok[0], 7800, 4680, 3360, 375);
  ok[1] = MakeButton(this, "ok", ByLanguage("Använd EJ månadsdrifttider", "Do not use monthly operating times"), 1);
  PlaceTwips(ok[1], 11280, 4680, 3000, 375);
  Cancel = MakeButton(this, "Cancel", ByLanguage("Avbryt", "Cancel"), 2);
  PlaceTwips(Cancel, 14400, 4680, 1380, 375);

  // The page frame of a printout is not linked until printing exists.
  const ResultOutputLinks& links = resultOutputLinks();
  // Read once while building: with either link absent the button stays off for the life of the
  // window, and its tool tip says why.
  if (!links.PreparePrinter || !links.PrintBlankett) {
    Print->setEnabled(false);
    Print->setToolTip(QString::fromStdString(MonthText(kOutputNotAvailableText)));
  }

  BuildPeriodPanel();

  // textChanged also fires when code sets a text, and that carries loading, copying, resetting and
  // unit changes through ChckTpart. textEdited would miss them. The year box at index 0 is
  // connected too; its second pass computes the same sum, and an unchanged text sends no signal,
  // so it ends there.
  for (int r = 0; r < kMonthPeriodRows; ++r) {
    for (int i = 0; i <= 12; ++i)
      connect(TPart[r][i], &QLineEdit::textChanged, this, [this, r, i] { ChckTpart(r, i); });
    connect(reset[r], &QPushButton::clicked, this, [this, r] { reset_Click(r); });
  }
  // clicked comes from the user alone; setChecked does not send it. Code that switches the kind
  // must therefore call Inputdata_MouseUp itself, as OpenPeriodPanel does.
  for (int i = 0; i < 2; ++i) connect(Inputdata[i], &QRadioButton::clicked, this, [this, i] { Inputdata_MouseUp(i); });
  connect(Hole, &QPushButton::clicked, this, [this] { OpenPeriodPanel(1, ByLanguage("Lägg in ett uppehåll", "Add a break")); });
  connect(iland, &QPushButton::clicked, this, [this] { OpenPeriodPanel(2, ByLanguage("Lägg in en drifttid", "Add a period of operation")); });
  connect(Print, &QPushButton::clicked, this, [this] { Print_Click(); });
  connect(ok[0], &QPushButton::clicked, this, [this] { StoreAndEnd(true); });
  connect(ok[1], &QPushButton::clicked, this, [this] { StoreAndEnd(false); });
  connect(Cancel, &QPushButton::clicked, this, &MonthCutOffs::reject);
}

// The panel is a hidden child that lies over the window's upper left corner, not a dialog of its
// own, so the grid beside it stays usable.
void MonthCutOffs::BuildPeriodPanel() {
  UPic = NamedControl(new PictureBox(this), "UPic");
  UPic->setFrameShape(QFrame::Box);
  UPic->setAutoFillBackground(true);
  PlaceTwips(UPic, 0, 0, 5400, 3600);
  FText = MonthLabel(UPic, "FText", ByLanguage("Lägg in ett uppehåll", "Add a break"));
  QFont bold = FText->font();
  bold.setBold(true);
  FText->setFont(bold);
  PlaceTwips(FText, 240, 120, 4800, 285);
  const char* dateHeads[2] = {ByLanguage("Startdatum", "Start date"), ByLanguage("Stoppdatum", "Stop date")};
  for (int k = 0; k < 2; ++k) {
    PlaceTwips(MonthLabel(UPic, "Label4", dateHeads[k], k), 240 + 2520 * k, 480, 2280, 240);
    PlaceTwips(MonthLabel(UPic, "Label5", ByLanguage("Dag", "Day"), 2 * k), 240 + 2520 * k, 780, 900, 240);
    PlaceTwips(MonthLabel(UPic, "Label5", ByLanguage("Månad", "Month"), 2 * k + 1), 1260 + 2520 * k, 780, 1020, 240);
  }
  for (int i = 0; i < 4; ++i) {
    Dates[i] = NamedControl(new QLineEdit(QStringLiteral("6"), UPic), "Dates", i);
    // i / 2 picks the date and i % 2 day or month: 0 and 1 are the start's day and month, 2 and 3
    // the stop's. Ok_u_Click passes them on in this order.
    PlaceTwips(Dates[i], 240 + 2520 * (i / 2) + 1020 * (i % 2), 1050, 855, kMonthBoxHeight);
  }
  // The first seven rows can take a period; indoor temperature and air flow have no check box.
  // Four boxes stand in the first column and three in the second.
  for (int r = 0; r < 7; ++r) {
    SelectIt[r] = NamedControl(new QCheckBox(TextByLanguage(kMonthRowCaptions[r][0], kMonthRowCaptions[r][1]), UPic), "SelectIt", r);
    PlaceTwips(SelectIt[r], 240 + 2520 * (r / 4), 1560 + 330 * (r % 4), 2280, 285);
  }
  Ok_u = MakeButton(UPic, "Ok_u", ByLanguage("Ok", "OK"));
  PlaceTwips(Ok_u, 2160, 3000, 1380, 375);
  Cancel_u = MakeButton(UPic, "Cancel_u", ByLanguage("Avbryt", "Cancel"));
  PlaceTwips(Cancel_u, 3720, 3000, 1380, 375);
  UPic->hide();
  connect(Ok_u, &QPushButton::clicked, this, [this] { Ok_u_Click(); });
  // Hides the panel and nothing more: the dates and ticks remain for the next opening, and the
  // kind stays on days.
  connect(Cancel_u, &QPushButton::clicked, UPic, &QWidget::hide);
}

MonthCutOffs* MonthCutOffs::ShowModeless() {
  auto* window = qobject_cast<MonthCutOffs*>(WindowRegistry::Instance().Find(kMonthCutOffsName));
  if (window == nullptr) window = new MonthCutOffs(MainWindow());
  window->show();
  window->raise();
  window->activateWindow();
  return window;
}

QFrame* MonthCutOffs::Select_Shape(int month, int row) const {
  if (row < 0 || row >= kMonthPeriodRows) return nullptr;
  // Any month outside 1 to 11 gives the December bar. It was made last, so it lies on top of the
  // others, which DrawShape uses for a full year.
  return Shapes[row][month >= 1 && month <= 11 ? month : 12];
}

bool MonthCutOffs::PercentOn() const { return Inputdata[0]->isChecked(); }

double MonthCutOffs::BoxValue(int row, int index) const {
  // The temporary string lives until the whole expression is evaluated, so the view into it holds
  // during the conversion.
  return CDbl(NumValue(std::string_view(TPart[row][index]->text().toStdString())));
}

void MonthCutOffs::Form_Load() {
  MonthDistrubInput& d = MonthDistrub();
  // Taken before OpenMonthPeriods gets the same data, so that reject can put back the flags as
  // they were before this window opened.
  savedFlags_ = SaveMonthPeriodFlags(d);
  // The lists are filled before their signal is connected below, as the first item added already
  // changes the current index and would run Kopia_Click.
  for (QComboBox* list : Kopia) {
    list->clear();
    for (const auto& text : kMonthCopyTexts) list->addItem(TextByLanguage(text[0], text[1]));
  }
  work_ = OpenMonthPeriods(d);
  currentKind_ = work_.kind;
  // The stored kind is on before the rows are filled, so that the filling reads into its values.
  Inputdata[currentKind_ == kMonthPeriodDays ? 1 : 0]->setChecked(true);
  for (int r = 0; r < kMonthPeriodRows; ++r)
    connect(Kopia[r], &QComboBox::currentIndexChanged, this, [this, r] { Kopia_Click(r); });
  for (int r = 0; r < kMonthPeriodRows; ++r) {
    // Entries from 3 on hold the copy choice of each row, 0 meaning own values; entry 2 holds the
    // kind.
    const Integer choice = d.MonthDistrub_Control.at(3 + r);
    if (choice != 0) {
      // The source may be a later row that is still empty. If row 1 copies row 3, the boxes of row
      // 1 get their figures when row 3 is filled, because ChckTpart passes them on to rows that
      // copy it.
      Kopia[r]->setCurrentIndex(choice >= 1 && choice <= 7 ? choice : 0);
    } else {
      for (int m = 1; m <= 12; ++m)
        TPart[r][m]->setText(QString::fromStdString(CStr(work_.values[currentKind_ - 1][r][m])));
      Kopia[r]->setCurrentIndex(0);
    }
  }
  // Until now DrawShape returned at once, so the charts were not redrawn for each box filled. Now
  // each row is drawn once.
  formLoaded_ = true;
  for (int r = 0; r < kMonthPeriodRows; ++r) DrawShape(r, currentKind_);
}

// Runs after any change of a box, typed or set by code. It keeps the value table, chart, copies
// and year figure in step with the texts, and catches errors here because it is called from a
// signal.
void MonthCutOffs::ChckTpart(int row, int index) {
  try {
    const Integer kind = PercentOn() ? kMonthPeriodPercent : kMonthPeriodDays;
    // The table has one layer for each kind, per cent at 0 and days at 1. Only the layer of the
    // chosen kind is written; the other is brought up to date by Inputdata_MouseUp.
    work_.values[kind - 1][row][index] = static_cast<Single>(BoxValue(row, index));
    DrawShape(row, kind);
    // Setting these texts runs ChckTpart for the copying row, so a chain of copies is followed to
    // its end. Rows that copy each other do not loop, since setting an equal text sends no signal.
    for (int b = 0; b < kMonthPeriodRows; ++b)
      if (Kopia[b]->currentIndex() == row + 1)
        for (int m = 1; m <= 12; ++m) TPart[b][m]->setText(TPart[row][m]->text());
    double sum = 0;
    for (int m = 1; m <= 12; ++m) sum += BoxValue(row, m);
    // Per cent gives a mean, days a sum. Eleven months at 100 and one at 40 make 1140 / 12 = 95.
    if (kind == kMonthPeriodPercent) sum /= 12;
    TPart[row][0]->setText(QString::fromStdString(Format(sum, "0")));
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

void MonthCutOffs::Kopia_Click(int row) {
  const int choice = Kopia[row]->currentIndex();
  if (choice == row + 1) {
    // A row cannot copy itself; the change back applies "Unikt värde".
    Kopia[row]->setCurrentIndex(0);
    return;
  }
  // List index n means row n - 1. The copied boxes are locked, as the source would overwrite what
  // is typed there; going back to an own value unlocks them and keeps the copied figures as a
  // start.
  if (choice > 0) {
    for (int m = 1; m <= 12; ++m) {
      TPart[row][m]->setText(TPart[choice - 1][m]->text());
      TPart[row][m]->setEnabled(false);
    }
  } else {
    for (int m = 1; m <= 12; ++m) TPart[row][m]->setEnabled(true);
  }
}

// The original is full operation: 100 per cent, or the month's number of days. Setting the texts
// lets ChckTpart update the rest.
void MonthCutOffs::reset_Click(int row) {
  const bool percent = PercentOn();
  for (int m = 1; m <= 12; ++m)
    TPart[row][m]->setText(percent ? QStringLiteral("100") : QString::number(MonthPeriodDays(m)));
}

void MonthCutOffs::Inputdata_MouseUp(int index) {
  const QColor& clicked = index == 0 ? kMonthPercentColour : kMonthDaysColour;
  for (int r = 0; r < kMonthPeriodRows; ++r)
    for (int m = 1; m <= 12; ++m)
      SetMonthBackground(TPart[r][m], TPart[r][m]->isEnabled() ? clicked : kMonthPercentColour);
  const Integer kind = index + 1;
  if (formLoaded_) {
    for (int r = 0; r < kMonthPeriodRows; ++r)
      for (int m = 1; m <= 12; ++m) {
        Single& percent = work_.values[0][r][m];
        Single& days = work_.values[1][r][m];
        const Single monthDays = static_cast<Single>(MonthPeriodDays(m));
        // Converts only when the kind really changes, so a click on the chosen option does not
        // convert twice. 50 per cent of a 30-day month gives 50 / 100 * 30 = 15 days.
        if (kind == kMonthPeriodDays && currentKind_ == kMonthPeriodPercent) days = percent / 100.0f * monthDays;
        if (kind == kMonthPeriodPercent && currentKind_ == kMonthPeriodDays) percent = days / monthDays * 100.0f;
        // The new text runs ChckTpart, which stores the rounded figure. 33 per cent of 31 days is
        // 10.23 and becomes 10; switching back gives 10 / 31 * 100 = 32.26, shown as 32.
        TPart[r][m]->setText(QString::fromStdString(Format(work_.values[kind - 1][r][m], "0")));
      }
  }
  // Set after the loop, which compares the new kind with the old one.
  currentKind_ = kind;
  for (int r = 0; r < kMonthPeriodRows; ++r) DrawShape(r, kind);
}

void MonthCutOffs::DrawShape(int row, Integer kind) {
  if (!formLoaded_) return;
  const MonthDistrubInput& d = MonthDistrub();
  // Full operation is 12 * 100 in per cent or 365 days. The sum comes from the month boxes, not
  // from the rounded year box.
  const double fullYear = kind == kMonthPeriodPercent ? 1200 : 365;
  double sum = 0;
  for (int m = 1; m <= 12; ++m) sum += BoxValue(row, m);
  PictureBox* box = ShowSelection[row];
  const QRect inner = box->contentsRect();
  if (std::abs(sum - fullYear) < 0.1) {
    // The topmost bar covers the chart as one solid area, and the others stay hidden behind it.
    // When the year is no longer full, the loop below gives it its December place again.
    Select_Shape(12, row)->setGeometry(inner);
    return;
  }
  const double w = inner.width(), h = inner.height();
  for (int m = 1; m <= 12; ++m) {
    const double full = kind == kMonthPeriodPercent ? 100.0 : static_cast<double>(d.DaysOnMonth.at(0, m));
    // The bar is the month's share of full operation: 50 per cent in a chart 20 high gives 10. A
    // month length of 0 gives no bar instead of a division by zero.
    const double barHeight = full > 0 ? BoxValue(row, m) * h / full : 0.0;
    const int left = static_cast<int>(std::lround((m - 1) * w / 12));
    // The right edge is rounded by the same formula as the next month's left edge, so neighbours
    // meet without gap or overlap. At width 118, January ends and February starts at 10.
    const int right = static_cast<int>(std::lround(m * w / 12));
    const int height = static_cast<int>(std::lround(barHeight));
    // The top is moved down by the unused height, so the bars stand on the bottom edge.
    Select_Shape(m, row)->setGeometry(inner.left() + left, inner.top() + static_cast<int>(h) - height, right - left,
                                      height);
  }
}

void MonthCutOffs::OpenPeriodPanel(Integer mode, const char* heading) {
  periodMode_ = mode;
  // Periods are counted in days, so the grid is switched first. The option must be on before the
  // call that converts, because ChckTpart asks PercentOn which layer to write. Mode 1 is a break,
  // 2 a period of operation.
  Inputdata[1]->setChecked(true);
  Inputdata_MouseUp(1);
  UPic->show();
  UPic->raise();
  FText->setText(QString::fromUtf8(heading));
}

void MonthCutOffs::Ok_u_Click() {
  try {
    auto number = [this](int i) { return CDbl(NumValue(std::string_view(Dates[i]->text().toStdString()))); };
    const std::optional<MonthPeriodDates> dates = ReadMonthPeriodDates(number(0), number(1), number(2), number(3));
    if (!dates) {
      // The panel stays open with the dates as typed, so that they can be put right.
      MsgBox(MonthText(kMonthPeriodStopBeforeStartText), vbOKOnly | vbExclamation);
      return;
    }
    for (int r = 0; r < 7; ++r) {
      if (!SelectIt[r]->isChecked()) continue;
      std::array<Single, 13> days{};
      // Starts from the figures in the boxes, so a second period is worked into the result of the
      // first. Index 0, the year, is left at zero here and is not written back.
      for (int m = 1; m <= 12; ++m) days[m] = static_cast<Single>(BoxValue(r, m));
      WriteMonthPeriod(periodMode_, *dates, days);
      for (int m = 1; m <= 12; ++m) TPart[r][m]->setText(QString::fromStdString(Format(days[m], "0")));
    }
    UPic->hide();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

void MonthCutOffs::Print_Click() {
  try {
    if (AvailablePrinters().names.empty()) {
      MsgBox(MonthText(kMonthNoPrinterText), vbOKOnly);
      return;
    }
    const ResultOutputLinks& links = resultOutputLinks();
    if (!links.PreparePrinter) return;
    // What the window shows, stored or not.
    MonthOperationPage page;
    // The first seven rows are printed, year column included; indoor temperature and air flow are
    // left out.
    for (int r = 0; r < 7; ++r)
      for (int i = 0; i <= 12; ++i) page.texts[r][i] = TPart[r][i]->text().toStdString();
    page.unit = MonthOperationUnit(PercentOn());
    // The stored kind goes along beside the unit shown, as the two differ when the user has
    // switched without storing.
    page.storedKind = MonthDistrub().MonthDistrub_Control.at(2);
    links.PreparePrinter(0, kResultPrintFrameColor, 0, kResultPrintPageColor);
    PrintMonthOperation(page);
    // Ends the print job, so it must follow the last output to the page.
    CurrentPrinter().EndDoc();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

// Stores the grid and runs, or with use false clears the monthly times and runs. The range check
// and the refusal apply only when storing, so figures out of range do not stop the user from
// turning the monthly times off.
void MonthCutOffs::StoreAndEnd(bool use) {
  try {
    if (use) {
      const Integer kind = PercentOn() ? kMonthPeriodPercent : kMonthPeriodDays;
      // The captions by name and index, read once: a search of the window for each of the
      // boxes' two captions made the OK wait.
      std::map<std::pair<QString, int>, QString> captions;
      for (QLabel* l : findChildren<QLabel*>())
        captions.emplace(std::pair(l->objectName(), l->property("Index").toInt()), l->text().trimmed());
      const auto label = [&captions](const char* name, int index) {
        const auto found = captions.find({QString::fromLatin1(name), index});
        return found != captions.end() ? found->second : QString();
      };
      std::vector<RangedBox> boxes;
      // The year box too, after its months: it shows their mean, and nonsense typed there is no
      // mean; a month out of range is the one named.
      for (int r = 0; r < kMonthPeriodRows; ++r)
        for (int i = 1; i <= 13; ++i) {
          // i % 13 gives 1 to 12 and then 0, which puts the year box last.
          const int m = i % 13;
          // The range and name are held by value, as the check runs after this loop pass has
          // ended. The name joins the row and month captions, for example "Lighting, Mar" for row
          // 1, month 3.
          boxes.emplace_back(TPart[r][m], [range = MonthPeriodRange(kind, m),
                                           name = (label("Label1", r) + ", " + label("TPartL", m)).toStdString()](
                                              std::string_view text) { return CheckRangeText(range, text, name); });
        }
      if (!BoxesInRange(this, boxes, {}, PassedText::AsTyped)) return;
    }
    MonthPeriodGrid grid;
    for (int r = 0; r < kMonthPeriodRows; ++r) {
      for (int m = 1; m <= 12; ++m) grid.values[r][m] = static_cast<Single>(BoxValue(r, m));
      // The copy choices go along with the values, so that the next opening can set up the same
      // copying rows.
      grid.copyChoice[r] = Kopia[r]->currentIndex();
    }
    grid.kind = PercentOn() ? kMonthPeriodPercent : kMonthPeriodDays;
    if (use) {
      const std::string refusal = MonthPeriodsRefusal(grid);
      if (!refusal.empty()) {
        MsgBox(refusal, vbOKOnly + vbExclamation, windowTitle().toStdString());
        // The window has not been hidden yet, so after a refusal it stays open with the input
        // kept.
        return;
      }
    }
    // From here reject no longer restores the saved flags, which would undo part of what is stored
    // below.
    ended_ = true;
    hide();
    if (use)
      StoreMonthPeriodsAndRun(grid);
    else
      ClearMonthPeriodsAndRun(grid.copyChoice);
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
  // hide does not delete the window, so this is needed, also after a reported error. Deletion
  // waits for the event loop because this runs inside the window's own button signal.
  deleteLater();
}

void MonthCutOffs::reject() {
  // Cancel, Escape and the frame's close alike: the first opening's default switches go back too.
  if (!ended_) RestoreMonthPeriodFlags(MonthDistrub(), savedFlags_);
  // Set so that a second call does not restore the flags again. A repeated deleteLater does no
  // harm, as Qt deletes the object once.
  ended_ = true;
  QDialog::reject();
  deleteLater();
}

void RegisterMonthCutOffsMenuCommand() {
  RegisterMenuCommand("MNUMonthLimit", [] { MonthCutOffs::ShowModeless(); });
}

}  // namespace qn7::gui

#include "moc_month_cut_offs.cpp"
