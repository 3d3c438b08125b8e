/*
 * Works out air leakage factors from two measurements, each with outdoor temperature, indoor
 * temperature and air change, and shows them with a curve picture and a verdict. A change in a box
 * or of the picture's size leads through Data_Change to Calculate, which reads the boxes, redraws
 * the picture and writes the results back. The flag calculating_ keeps that write-back from
 * starting another round. OK calculates afresh from the boxes and puts the two factors into the
 * construction summary, opening it if needed; nothing is stored from here.
 */
#include "gui/dialogs/building/calc_leak_form.h"

#include <QColor>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>
#include <optional>
#include <string>

#include "app/menu_commands.h"
#include "common/app_state.h"
#include "dialogs/building/leak_factors_handover.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/building/bygg_kon.h"
#include "gui/platform/canvas_widget.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/layout_scale.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "platform/canvas.h"
#include "settings/formatting.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

// Named apart from the other windows of this folder, which build as one unit.
namespace calc_leak_layout {

// Numbers of entries in the language texts. The indoor temperature has one number for each
// measurement, 9182 and 9183, while outdoor temperature and air change use the same number in both
// rows.
constexpr int kLeakCaptionText = 9180;
constexpr int kLeakOutdoorText = 9181;
constexpr int kLeakIndoorText = 9182;
constexpr int kLeakIndoor2Text = 9183;
constexpr int kLeakChangeText = 9184;
constexpr int kLeakRealisticText = 9185;
constexpr int kLeakUnrealisticText = 9186;
constexpr int kLeakN0Text = 3629;
constexpr int kLeakN20Text = 3630;
constexpr int kLeakOkText = 16;
constexpr int kLeakCancelText = 15;
constexpr double kLeakBoxTwips = 700;
constexpr double kLeakPictureWidthTwips = 7200;
constexpr double kLeakPictureHeightTwips = 2700;
constexpr double kLeakResultLabelTwips = 5400;

// Looks the text up at each call, so a verdict is written in the language set at the time of the
// calculation.
std::string LeakText(int number) { return popt().Language().Strings(static_cast<Integer>(number)); }

}  // namespace calc_leak_layout

// Build must come before Form_Load, because the first calculation reads the boxes and draws on the
// picture that Build creates. If loading fails, the error is reported and the window stays usable;
// the flag is cleared so that later typing still recalculates.
CalcLeakForm::CalcLeakForm(QWidget* parent) : QDialog(parent) {
  using namespace calc_leak_layout;
  setObjectName(kCalcLeakFormName);
  setWindowTitle(QString::fromUtf8("Beräkna faktorer efter mätvärden"));
  SetTextNumber(this, kLeakCaptionText);
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  Build();
  RegisterWindow(this);
  try {
    Form_Load();
  } catch (...) {
    calculating_ = false;
    ReportUnhandledError(std::current_exception());
  }
}

// Data[0] to Data[5] hold the measurements and Data[6] and Data[7] the results. The boxes get
// their starting texts before any signal is connected, so filling them starts no calculation.
void CalcLeakForm::Build() {
  using namespace calc_leak_layout;
  const LeakDataTexts initial = DefaultLeakDataTexts();
  // Creating the boxes in index order also sets the Tab order: both temperature pairs first, then
  // the two air changes, although the grid shows each air change at the end of its row.
  for (int i = 0; i < kLeakDataCount; ++i) {
    Data[i] = NamedControl(new QLineEdit(QString::fromStdString(WithDecimalSign(initial[i])), this), "Data", i);
    Data[i]->setFixedWidth(LayoutPixels(kLeakBoxTwips));
  }

  auto* outer = new QVBoxLayout(this);
  auto* rows = new QGridLayout;
  // One row per measurement: outdoor temperature, indoor temperature, air change.
  struct Field {
    const char* caption;
    int textNumber;
    const char* unit;
  };
  const Field fields[6] = {{"Utetemperatur", kLeakOutdoorText, "[°C]"},   {"Innetemperatur", kLeakIndoorText, "[°C]"},
                           {"Utetemperatur", kLeakOutdoorText, "[°C]"},   {"Innetemperatur", kLeakIndoor2Text, "[°C]"},
                           {"Omsättning", kLeakChangeText, "[1/h]"}, {"Omsättning", kLeakChangeText, "[1/h]"}};
  // Places index i in the grid: 0, 1 and 4 form the first measurement, 2, 3 and 5 the second. This
  // order must match the one in which the calculation reads the texts.
  const int rowOf[6] = {0, 0, 1, 1, 0, 1};
  const int columnOf[6] = {0, 1, 0, 1, 2, 2};
  for (int i = 0; i < 6; ++i) {
    QLabel* label = MakeLabel(this, "DataLabel", fields[i].caption, fields[i].textNumber);
    NameControl(label, "DataLabel", i, fields[i].textNumber);
    QLabel* unit = MakeLabel(this, "UnitLabel", fields[i].unit);
    NameControl(unit, "UnitLabel", i);
    // Each field takes three grid columns for label, box and unit. Index 4 has column 2, so c is 6
    // and its parts stand in columns 6, 7 and 8; column 9 takes the spare width.
    const int c = 3 * columnOf[i];
    rows->addWidget(label, rowOf[i], c);
    rows->addWidget(Data[i], rowOf[i], c + 1);
    rows->addWidget(unit, rowOf[i], c + 2);
  }
  rows->setColumnStretch(9, 1);
  outer->addLayout(rows);

  LeakingPicture = NamedControl(new CanvasWidget(this), "LeakingPicture");
  LeakingPicture->setMinimumSize(LayoutPixels(kLeakPictureWidthTwips), LayoutPixels(kLeakPictureHeightTwips));
  outer->addWidget(LeakingPicture, 1);

  ResText = MakeLabel(this, "ResText");
  QFont bold = ResText->font();
  bold.setBold(true);
  ResText->setFont(bold);
  outer->addWidget(ResText);

  auto* results = new QGridLayout;
  const int resultText[2] = {kLeakN0Text, kLeakN20Text};
  const char* resultCaption[2] = {"Luftläckage i byggnads stommen uttryckt i [oms/tim]",
                                  "Luftläckagets variation med avseende på termisk drivkraft"};
  for (int k = 0; k < 2; ++k) {
    QLabel* label = MakeLabel(this, "ResultLabel", resultCaption[k], resultText[k]);
    NameControl(label, "ResultLabel", k, resultText[k]);
    label->setWordWrap(true);
    label->setMinimumWidth(LayoutPixels(kLeakResultLabelTwips));
    results->addWidget(label, k, 0);
    results->addWidget(Data[6 + k], k, 1);
  }
  results->setColumnStretch(0, 1);
  outer->addLayout(results);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  ok = MakeButton(this, "ok", "Ok", -1, kLeakOkText);
  Cancel = MakeButton(this, "Cancel", "Avbryt", -1, kLeakCancelText);
  buttons->addWidget(ok);
  buttons->addWidget(Cancel);
  outer->addLayout(buttons);

  // The result boxes are connected too, so anything typed there triggers a calculation that puts
  // the figure back.
  for (QLineEdit* box : Data) connect(box, &QLineEdit::textChanged, this, [this] { Data_Change(); });
  connect(ok, &QPushButton::clicked, this, [this] { ok_Click(); });
  connect(Cancel, &QPushButton::clicked, this, [this] { close(); });
  // A picture drawn before the window laid it out would keep the wrong size.
  connect(LeakingPicture, &CanvasWidget::resized, this, [this] { Data_Change(); });
}

void CalcLeakForm::Form_Load() {
  TranslateForm(this, "en");
  Calculate();
}

// Whoever calls this must clear calculating_ if it throws, because the last line is then not
// reached and Data_Change would ignore all further input.
void CalcLeakForm::Calculate() {
  using namespace calc_leak_layout;
  // Set before any box is written, since setText sends textChanged at once and would otherwise
  // re-enter this method through Data_Change.
  calculating_ = true;
  LeakDataTexts data;
  for (int i = 0; i < kLeakDataCount; ++i) data[i] = Data[i]->text().toStdString();
  const LeakFactorsView view = CalcLeakFactors(data);
  LeakResults = view.results;
  // The canvas is cleared first so that the new curve does not land on top of the previous one.
  LeakingPicture->canvas().Cls();
  DrawLeakFactors(LeakingPicture->canvas(), LeakResults, ReadLeakMeasurements(data));
  LeakingPicture->update();
  ResText->setText(QString::fromStdString(LeakText(view.realistic ? kLeakRealisticText : kLeakUnrealisticText)));
  QPalette palette = ResText->palette();
  // Both colours are set explicitly, so the text turns black again once the measurements become
  // realistic.
  palette.setColor(QPalette::WindowText, view.realistic ? QColor(0, 0, 0) : QColor(192, 0, 0));
  ResText->setPalette(palette);
  // Typing into a result box is overwritten at once by the figure it shows.
  const QString texts[2] = {QString::fromStdString(view.n0Text), QString::fromStdString(view.n20Text)};
  // A box that already shows the right text is left alone, because setText would move its cursor
  // to the end and drop the selection.
  for (int k = 0; k < 2; ++k)
    if (Data[6 + k]->text() != texts[k]) Data[6 + k]->setText(texts[k]);
  calculating_ = false;
}

void CalcLeakForm::Data_Change() {
  if (calculating_) return;
  try {
    Calculate();
  } catch (...) {
    calculating_ = false;
    ReportUnhandledError(std::current_exception());
  }
}

// Takes the texts as they stand in the boxes and calculates again instead of using LeakResults.
// When there are no factors fit for the summary, nothing is handed over and the dialog stays open.
void CalcLeakForm::ok_Click() {
  LeakDataTexts data;
  for (int i = 0; i < kLeakDataCount; ++i) data[i] = Data[i]->text().toStdString();
  const std::optional<LeakSummaryTexts> texts = LeakFactorsForSummary(CalcLeakFactors(data));
  if (!texts) return;
  // The summary takes the figures into its boxes and stores them with its own OK.
  Bygg_kon* summary = Bygg_kon::Loaded();
  // The summary must be open before the next lines, as its own boxes receive the figures.
  if (summary == nullptr) summary = Bygg_kon::ShowModeless();
  summary->leaking->setText(QString::fromStdString(texts->leaking));
  summary->leakfakt->setText(QString::fromStdString(texts->leakfakt));
  // Marks the input as touched already at the handover, before the summary's OK.
  appState().Ps_InputTouched = true;
  close();
}

CalcLeakForm* CalcLeakForm::Loaded() { return OpenWindow<CalcLeakForm>(kCalcLeakFormName); }

// Goes through the same name as Loaded(), so choosing the menu item again does not add a second
// window.
CalcLeakForm* CalcLeakForm::ShowModeless() { return ShowSingleWindow<CalcLeakForm>(kCalcLeakFormName, MainWindow()); }

void RegisterCalcLeakFormMenuCommand() {
  RegisterMenuCommand("MNU_CalcWind", [] { CalcLeakForm::ShowModeless(); });
}

}  // namespace qn7::gui

#include "moc_calc_leak_form.cpp"
