/*
 * Runs the window that sweeps one parameter of a production unit and charts the results. Choosing
 * a unit fills the parameter list, choosing a parameter shows its current value, and each edit of
 * the three number boxes recomputes values_. Draw_Click checks the input, sizes chartTable_ and
 * hands the choices to RunUnitStudySweep, whose callback puts the finished rows into rows_,
 * refills the table and pumps events. Because events run during the sweep, drawing_ keeps a second
 * sweep from starting and turns a close into a stop, and stopRequested_ carries the stop to the
 * sweep.
 */
#include "gui/economy/study_units.h"

#include "gui/economy/study_boxes.h"
#include "gui/economy/study_texts.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>

#include "common/app_state.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_chart_control.h"
#include "gui/platform/reported_handler.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "model/supply/fuel_names_shown.h"
#include "platform/message_box.h"
#include "platform/spreadsheet.h"
#include "platform/spreadsheet_xlsx.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"

namespace qn7::gui {

namespace {

constexpr Integer kUnitStudyTitleText = 9098;

// The unit's parameters named in the language in use, also for a unit made before it was chosen:
// on a copy, since the unit keeps the names it was stored with and showing them changes no project.
PrimärEnergiUnits NamedInLanguage(const PrimärEnergiUnits& unit) {
  PrimärEnergiUnits named(unit);
  named.SetPreText();
  return named;
}

}  // namespace

// Controls are made and laid out first, then filled, then connected. Since nothing is connected
// while the lists are filled, the constructor calls SystemNr_Click and RitaRutor itself to bring
// the unit, its parameters and the sweep values into step with the controls.
ParametricstudiesPrimHeat::ParametricstudiesPrimHeat(QWidget* parent) : QDialog(parent) {
  setObjectName(kParametricstudiesPrimHeatName);
  setWindowTitle(StudyText("Parameterstudier för uppvärmningsenheter"));
  AnalysLabel[0] = NamedControl(new QLabel(StudyText("Typ av analys"), this), "AnalysLabel", 0);
  Analys = NamedControl(new QComboBox(this), "Analys");
  AnalysLabel[1] = NamedControl(new QLabel(StudyText("Välj system"), this), "AnalysLabel", 1);
  SystemNr = NamedControl(new QComboBox(this), "SystemNr");
  Selectedsys = NamedControl(new QLabel(this), "Selectedsys");
  Variablelista = NamedControl(new QListWidget(this), "Variablelista");
  Actval[0] = NamedControl(new QLabel(StudyText("Aktuellt värde"), this), "Actval", 0);
  Actval[1] = NamedControl(new QLabel(this), "Actval", 1);
  ParamValue = NamedControl(new QLineEdit(this), "ParamValue");
  ParamValue->setReadOnly(true);
  ParamMin = NamedControl(new QLineEdit(QStringLiteral("0"), this), "ParamMin");
  ParamMax = NamedControl(new QLineEdit(QStringLiteral("10"), this), "ParamMax");
  ParamStep = NamedControl(new QLineEdit(QStringLiteral("1"), this), "ParamStep");
  Sortdescr = NamedControl(new QLabel(this), "Sortdescr");
  for (int k = 0; k < 4; ++k)
    ShowOption[k] = NamedControl(new QCheckBox(StudyText(UnitStudyOutputLabels()[static_cast<std::size_t>(k)]), this),
                                 "ShowOption", k);
  ShowOption[0]->setChecked(true);
  ParamChart = NamedControl(new QtChartControl(this), "ParamChart");
  NoStud = NamedControl(new QLabel(StudyText("Ingen Studie"), this), "NoStud");
  NoStud->hide();
  Draw = NamedControl(new QPushButton(StudyText("Rita"), this), "Draw", -1, 9097);
  Stop = NamedControl(new QPushButton(StudyText("Stopp"), this), "Stop", -1, 9026);
  EXCEL = NamedControl(new QPushButton(StudyText("Exportera till Excel"), this), "EXCEL");
  Cancel = NamedControl(new QPushButton(StudyText("Avbryt"), this), "Cancel", -1, 15);

  auto* inputs = new QGridLayout;
  // row moves on only after the last control of a line: the label takes row and its field takes
  // row++. AnalysLabel[1] and SystemNr thus share row 2, and Selectedsys follows on row 3.
  int row = 0;
  inputs->addWidget(AnalysLabel[0], row++, 0, 1, 2);
  inputs->addWidget(Analys, row++, 0, 1, 2);
  inputs->addWidget(AnalysLabel[1], row, 0);
  inputs->addWidget(SystemNr, row++, 1);
  inputs->addWidget(Selectedsys, row++, 0, 1, 2);
  inputs->addWidget(NamedControl(new QLabel(StudyText("Val av parameter som ska variera"), this), "Label14", -1, 9099),
                    row++, 0, 1, 2);
  inputs->addWidget(Variablelista, row++, 0, 1, 2);
  inputs->addWidget(Actval[0], row, 0);
  inputs->addWidget(ParamValue, row++, 1);
  inputs->addWidget(Actval[1], row++, 1);
  const char* boxLabels[] = {"Minvärde", "Maxvärde", "Steg"};
  QLineEdit* boxes[] = {ParamMin, ParamMax, ParamStep};
  for (int i = 0; i < 3; ++i) {
    BoxLabel[i] = NamedControl(new QLabel(StudyText(boxLabels[i]), this), "Label", i, 9071 + i);
    inputs->addWidget(BoxLabel[i], row, 0);
    inputs->addWidget(boxes[i], row++, 1);
  }
  inputs->addWidget(Sortdescr, row++, 0, 1, 2);
  for (QCheckBox* b : ShowOption) inputs->addWidget(b, row++, 0, 1, 2);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {Draw, Stop, EXCEL, Cancel}) buttons->addWidget(b);
  auto* right = new QVBoxLayout;
  ParamChart->setMinimumSize(420, 300);
  ParamChart->SetShowLegend(true);
  right->addWidget(ParamChart, 1);
  right->addWidget(NoStud);
  right->addLayout(buttons);
  auto* top = new QHBoxLayout(this);
  top->addLayout(inputs);
  top->addLayout(right, 1);

  Primärenergi& supply = *MyPrimEnergy();
  const Integer count = supply.NrOfUnits;
  if (count <= 1) {
    AnalysLabel[1]->hide();
    SystemNr->hide();
  } else {
    // A number without a unit still gets an entry, an empty one, so that the index plus 1 remains
    // the unit's number.
    for (Integer u = 1; u <= count; ++u)
      SystemNr->addItem(QString::fromStdString(supply.HasUnit(u) ? ShownUnitName(supply.Unit(u)) : std::string()));
    SystemNr->setCurrentIndex(0);
  }
  chosenUnit_ = 1;
  Analys->addItem(StudyText("Ändring av parametervärden"));
  Analys->setCurrentIndex(0);
  SystemNr_Click();
  RitaRutor();
  TranslateForm(this, "en");
  // Read after TranslateForm, so a title found in the language texts has the last word; an empty
  // one changes nothing.
  const std::string title = popt().Language().Strings(kUnitStudyTitleText);
  if (!title.empty()) setWindowTitle(StudyText(title));

  for (QLineEdit* b : boxes)
    connect(b, &QLineEdit::textChanged, this, [this] { RunReported([this] { RitaRutor(); }); });
  connect(SystemNr, &QComboBox::activated, this, [this] { RunReported([this] { SystemNr_Click(); }); });
  connect(Variablelista, &QListWidget::currentRowChanged, this,
          [this] { RunReported([this] { Variablelista_Click(); }); });
  connect(Draw, &QPushButton::clicked, this, [this] { RunReported([this] { Draw_Click(); }); });
  // Only sets the flag; the click arrives while a sweep runs because the sweep's callback pumps
  // events.
  connect(Stop, &QPushButton::clicked, this, [this] { stopRequested_ = true; });
  connect(EXCEL, &QPushButton::clicked, this, [this] { RunReported([this] { EXCEL_Click(); }); });
  connect(Cancel, &QPushButton::clicked, this, [this] { close(); });
  RegisterWindow(this);
}

ParametricstudiesPrimHeat::~ParametricstudiesPrimHeat() { ResetStudyCorrections(); }

void ParametricstudiesPrimHeat::ShowModal() {
  ParametricstudiesPrimHeat window;
  window.exec();
}

void ParametricstudiesPrimHeat::SystemNr_Click() {
  // isVisibleTo asks whether the selector would show with its window, so it is true already in the
  // constructor, where isVisible would be false. A selector hidden for a single unit leaves
  // chosenUnit_ alone. Index 2 means unit 3.
  if (SystemNr->isVisibleTo(this) && SystemNr->currentIndex() >= 0) chosenUnit_ = static_cast<Integer>(SystemNr->currentIndex() + 1);
  Primärenergi& supply = *MyPrimEnergy();
  Selectedsys->setText(supply.HasUnit(chosenUnit_) ? QString::fromStdString(ShownUnitName(supply.Unit(chosenUnit_))) : QString());
  FillUnitParameterLists();
}

void ParametricstudiesPrimHeat::FillUnitParameterLists() {
  Primärenergi& supply = *MyPrimEnergy();
  if (!supply.HasUnit(chosenUnit_)) return;
  const PrimärEnergiUnits& stored = supply.Unit(chosenUnit_);
  if (stored.PreTextNr < 1) return;
  // Only units of kind 0, 1 and 2 name their parameters here; the others keep the lists.
  if (stored.TypeNr < 0 || stored.TypeNr > 2) return;
  const PrimärEnergiUnits u = NamedInLanguage(stored);
  Variablelista->clear();
  for (Integer p = 1; p <= u.PreTextNr; ++p) Variablelista->addItem(QString::fromStdString(u.PreText.at(p)));
  Variablelista->setCurrentRow(0);
  Variablelista_Click();
}

void ParametricstudiesPrimHeat::Variablelista_Click() {
  Primärenergi& supply = *MyPrimEnergy();
  const Integer p = static_cast<Integer>(Variablelista->currentRow() + 1);
  // No row is current while the list is empty: currentRow is -1, which gives 0 here. Parameters
  // count from 1, so row 0 is parameter 1.
  if (p < 1 || !supply.HasUnit(chosenUnit_)) return;
  const PrimärEnergiUnits u = NamedInLanguage(supply.Unit(chosenUnit_));
  Actval[0]->setText(StudyText("Aktuellt värde för ") + QString::fromStdString(u.PreText.at(p) + " = "));
  ParamValue->setText(QString::fromStdString(CStr(u.ValueOf(p))));
  Actval[1]->setText(QString::fromStdString(u.PostText.at(p)));
}

StudyBoxesCheck ParametricstudiesPrimHeat::CheckBoxes() const {
  return ReadStudyBoxes(BatchField::StudyUnitValue, {ParamMin, ParamMax, ParamStep},
                        {BoxLabel[0], BoxLabel[1], BoxLabel[2]});
}

void ParametricstudiesPrimHeat::RitaRutor() {
  // Boxes that do not hold a sweep need no simulation; "Rita" says why.
  const StudyBoxesCheck boxes = CheckBoxes();
  // A step of 0 and an empty list stand for boxes without a sweep; Draw_Click tests for both.
  studyStep_ = boxes.ok ? boxes.step : 0.0f;
  values_ = boxes.ok ? StudyStepValues(boxes.min, boxes.max, studyStep_) : std::vector<Single>{};
  Sortdescr->setText(StudyText(UnitStudyCountText(values_.size())));
}

// Row 0 and column 0 of the table hold the headings, so value n goes to row n + 1 and output k to
// column k + 1. Draw_Click must have sized the table for values_ and outputs_ first. Rows that are
// not finished show 0: with three values and only the first calculated, rows 2 and 3 get their
// label and zeros.
void ParametricstudiesPrimHeat::ShowRows(bool chart) {
  const int columns = static_cast<int>(outputs_.size());
  for (std::size_t n = 0; n < values_.size(); ++n) {
    const int r = static_cast<int>(n) + 1;
    chartTable_.At(r, 0) = Variant(StudyRowLabel(values_[n]));
    for (int k = 0; k < columns; ++k) {
      const bool has = n < rows_.size() && rows_[n].has_value();
      chartTable_.At(r, k + 1) = has ? Variant((*rows_[n])[static_cast<std::size_t>(k)]) : Variant(0.0);
    }
  }
  if (chart) ParamChart->SetChartData(chartTable_);
}

void ParametricstudiesPrimHeat::Draw_Click() {
  // The callback below pumps events, so this can be entered again while a sweep runs.
  if (drawing_) return;
  if (const StudyBoxesCheck boxes = CheckBoxes(); !boxes.ok) {
    TellStudyBoxRefusal(boxes, {ParamMin, ParamMax, ParamStep});
    return;
  }
  std::array<bool, 4> ticked{};
  for (int k = 0; k < 4; ++k) ticked[static_cast<std::size_t>(k)] = ShowOption[k]->isChecked();
  const std::vector<Integer> outputs = UnitStudyOutputOrder(ticked);
  if (outputs.empty()) {
    MsgBox(StudyText("Du måste välja minst en utparameter!").toStdString(), vbOKOnly);
    return;
  }
  Primärenergi& supply = *MyPrimEnergy();
  if (!supply.HasUnit(chosenUnit_)) return;
  if (!UnitStudyPossible(supply.Unit(chosenUnit_).TypeNr)) {
    NoStud->show();
    return;
  }
  if (!(studyStep_ > 0.0f) || values_.empty()) return;
  outputs_ = outputs;
  // The old rows go before the new table is filled, or ShowRows would put results of the last
  // sweep beside the new values.
  rows_.clear();
  chartTable_.Resize(static_cast<int>(values_.size()) + 1, static_cast<int>(outputs_.size()) + 1);
  chartTable_.At(0, 0) = Variant(std::string(" - "));
  // The output numbers count from 1, the labels from 0: output 3 takes label 2.
  for (std::size_t k = 0; k < outputs_.size(); ++k)
    chartTable_.At(0, static_cast<int>(k) + 1) =
        Variant(UnitStudyOutputLabels()[static_cast<std::size_t>(outputs_[k] - 1)]);
  NoStud->hide();
  // A stop pressed while nothing ran would otherwise still be set when this sweep starts.
  stopRequested_ = false;
  ShowRows();
  UnitStudySweep sweep;
  sweep.unit = chosenUnit_;
  // With no row selected currentRow is -1, which max raises to 0, so parameter 1 is swept.
  sweep.parameter = static_cast<Integer>(std::max(0, Variablelista->currentRow()) + 1);
  sweep.values = values_;
  sweep.outputs = outputs_;
  drawing_ = true;
  Draw->setEnabled(false);
  // Clears drawing_ and frees the button on each way out, also when the sweep throws; otherwise
  // the window could neither draw again nor close.
  struct DrawingEnds {
    ParametricstudiesPrimHeat* w;
    ~DrawingEnds() {
      w->drawing_ = false;
      w->Draw->setEnabled(true);
    }
  } ends{this};
  StudyChartPacing pacing;
  // The callback touches widgets and must run on the GUI thread. The table is refilled at each
  // call but reaches the chart only when pacing.Due() says so; PumpEvents then lets a click on
  // "Stopp" or a repaint through.
  rows_ = RunUnitStudySweep(sweep, &stopRequested_, [this, &pacing](const std::vector<StudyRow>& rows) {
    rows_ = rows;
    ShowRows(pacing.Due());
    emit RowsFinished(static_cast<int>(rows.size()));
    PumpEvents();
  });
  // The pacing may have held back the last rows, so the finished table is sent to the chart once
  // more.
  ShowRows();
}

void ParametricstudiesPrimHeat::EXCEL_Click() {
  const std::string name = Variablelista->currentItem() ? Variablelista->currentItem()->text().toStdString() : "";
  OpenStudyExport(name, Sortdescr->text().toStdString(), values_, rows_, 0);
}

// During a sweep Draw_Click is still on the stack below PumpEvents and will use the window again,
// so the close is refused and only asks the sweep to stop. The window does not close by itself
// afterwards; the user has to close it again.
void ParametricstudiesPrimHeat::closeEvent(QCloseEvent* event) {
  if (drawing_) {
    stopRequested_ = true;
    event->ignore();
    return;
  }
  ResetStudyCorrections();
  QDialog::closeEvent(event);
}

}  // namespace qn7::gui

#include "moc_study_units.cpp"
