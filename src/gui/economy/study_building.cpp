/*
 * Runs a modal window that steps one building parameter through a range and charts five energies
 * per value. RitaRutor turns the three boxes into values_ and a table of zeros; Draw_Click hands
 * the values to RunStudySweep, whose progress callback brings finished rows back through rows_ and
 * ShowRows to the chart. That callback pumps events, so other handlers run in the middle of a
 * sweep: drawing_ keeps out a second sweep and a close, and stopRequested_ carries the stop to the
 * sweep.
 */
#include "gui/economy/study_building.h"
#include "gui/economy/study_package_window.h"
#include "gui/economy/study_units.h"
#include "gui/economy/study_boxes.h"
#include "gui/economy/study_texts.h"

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

#include "app/menu_commands.h"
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
#include "platform/spreadsheet.h"
#include "platform/spreadsheet_xlsx.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "runtime/variant.h"
#include "settings/number_input.h"
#include "settings/settings_startup.h"

namespace qn7::gui {

namespace {

constexpr Integer kStudyBuildingTitleText = 9096;

}  // namespace

// The controls are made first, then filled by calling the handlers directly, and the signals are
// connected last, so filling the lists starts no handler. RitaRutor reads the boxes, their labels,
// the parameter list and the diagram choice, so it must come after all of them.
ParametricstudiesGenerell::ParametricstudiesGenerell(QWidget* parent) : QDialog(parent) {
  setObjectName(kParametricstudiesGenerellName);
  setWindowTitle(StudyText("Parameterstudier för byggnaden"));
  Analys = NamedControl(new QComboBox(this), "Analys");
  AnalysLabel[0] = NamedControl(new QLabel(StudyText("Val av system där parameter ska variera"), this), "AnalysLabel", 0);
  AnalysLabel[1] = NamedControl(new QLabel(StudyText("Välj system"), this), "AnalysLabel", 1);
  SystemNr = NamedControl(new QComboBox(this), "SystemNr");
  auto* label14 = NamedControl(new QLabel(StudyText("Val av parameter som ska variera"), this), "Label14", -1, 9099);
  Variablelista = NamedControl(new QListWidget(this), "Variablelista");
  ParamMin = NamedControl(new QLineEdit(QStringLiteral("0"), this), "ParamMin");
  ParamMax = NamedControl(new QLineEdit(QStringLiteral("10"), this), "ParamMax");
  ParamStep = NamedControl(new QLineEdit(QStringLiteral("1"), this), "ParamStep");
  Actval = NamedControl(new QLabel(this), "Actval");
  Sortdescr = NamedControl(new QLabel(QStringLiteral("-"), this), "Sortdescr");
  Diagrphsel = NamedControl(new QComboBox(this), "Diagrphsel");
  ParamChart = NamedControl(new QtChartControl(this), "ParamChart");
  Draw = NamedControl(new QPushButton(StudyText("Rita"), this), "Draw", -1, 9097);
  Stop = NamedControl(new QPushButton(StudyText("Stopp"), this), "Stop", -1, 9026);
  EXCEL = NamedControl(new QPushButton(StudyText("Exportera till Excel"), this), "EXCEL");
  Cancel = NamedControl(new QPushButton(StudyText("Avbryt"), this), "Cancel", -1, 15);
  auto* noDo = NamedControl(new QLabel(StudyText("Det finns ingen solfångare inlagd i systemet"), this), "NoDo");
  noDo->hide();
  AnalysLabel[1]->hide();
  SystemNr->hide();

  auto* inputs = new QGridLayout;
  inputs->addWidget(AnalysLabel[0], 0, 0, 1, 2);
  inputs->addWidget(Analys, 1, 0, 1, 2);
  inputs->addWidget(AnalysLabel[1], 2, 0);
  inputs->addWidget(SystemNr, 2, 1);
  inputs->addWidget(label14, 3, 0, 1, 2);
  inputs->addWidget(Variablelista, 4, 0, 1, 2);
  const char* boxLabels[] = {"Minvärde", "Maxvärde", "Steg"};
  QLineEdit* boxes[] = {ParamMin, ParamMax, ParamStep};
  for (int i = 0; i < 3; ++i) {
    // Kept in BoxLabel because CheckBoxes passes on the current label texts to name a box in a
    // refusal. Labels and boxes share the order minimum, maximum, step.
    BoxLabel[i] = NamedControl(new QLabel(StudyText(boxLabels[i]), this), "Label", i, 9071 + i);
    inputs->addWidget(BoxLabel[i], 5 + i, 0);
    inputs->addWidget(boxes[i], 5 + i, 1);
  }
  inputs->addWidget(Actval, 8, 0);
  inputs->addWidget(Sortdescr, 8, 1);
  inputs->addWidget(NamedControl(new QLabel(StudyText("Diagramtyp"), this), "Label", 3, 9074), 9, 0);
  inputs->addWidget(Diagrphsel, 9, 1);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {Draw, Stop, EXCEL, Cancel}) buttons->addWidget(b);
  auto* right = new QVBoxLayout;
  ParamChart->setMinimumSize(420, 300);
  ParamChart->SetShowLegend(true);
  right->addWidget(ParamChart, 1);
  right->addWidget(noDo);
  right->addLayout(buttons);
  auto* top = new QHBoxLayout(this);
  top->addLayout(inputs);
  top->addLayout(right, 1);

  const Primärenergi& supply = *MyPrimEnergy();
  Analys->addItem(StudyText(supply.NrOfUnits < 2 ? "Korrektion av systemparametrar i systemet"
                                                 : "Korrektion av systemparametrar i ett system"));
  Analys->addItem(StudyText("Korrektion av U-värde"));
  Analys->setCurrentIndex(0);
  Analys_Click();
  for (const char* p : {"U-värde", "Vinkel", "Solfaktorkorrektion", "Internvärmekorrektion", "Flödeskorrektion"})
    Variablelista->addItem(StudyText(p));
  Variablelista->setCurrentRow(0);
  Variablelista_Click();
  for (const char* d : {"Producerad energi", "All producerad energi", "All producerad energi adderad"})
    Diagrphsel->addItem(StudyText(d));
  Diagrphsel->setCurrentIndex(0);
  RitaRutor();
  TranslateForm(this, "en");
  // Read after TranslateForm, so that this title has the last word; an empty text leaves the title
  // already set.
  const std::string title = popt().Language().Strings(kStudyBuildingTitleText);
  if (!title.empty()) setWindowTitle(QString::fromStdString(title));

  // textChanged fires at every keystroke, so half-typed numbers arrive here too; RitaRutor leaves
  // the tables alone until the boxes hold a sweep.
  for (QLineEdit* b : boxes)
    connect(b, &QLineEdit::textChanged, this, [this] { RunReported([this] { RitaRutor(); }); });
  connect(Diagrphsel, &QComboBox::activated, this, [this] { RunReported([this] { RitaRutor(); }); });
  connect(Analys, &QComboBox::activated, this, [this] { RunReported([this] { Analys_Click(); }); });
  connect(Variablelista, &QListWidget::itemClicked, this, [this] { RunReported([this] { Variablelista_Click(); }); });
  connect(Draw, &QPushButton::clicked, this, [this] { RunReported([this] { Draw_Click(); }); });
  connect(Stop, &QPushButton::clicked, this, [this] { Stop_Click(); });
  connect(EXCEL, &QPushButton::clicked, this, [this] { RunReported([this] { EXCEL_Click(); }); });
  connect(Cancel, &QPushButton::clicked, this, [this] { close(); });
  RegisterWindow(this);
}

// Covers a window destroyed without having been closed; closeEvent makes the same reset.
ParametricstudiesGenerell::~ParametricstudiesGenerell() { ResetStudyCorrections(); }

void ParametricstudiesGenerell::ShowModal() {
  ParametricstudiesGenerell window;
  window.exec();
}

void ParametricstudiesGenerell::Analys_Click() {
  // Only the unit choice follows from the analysis type: the sweep varies the chosen parameter.
  const Primärenergi& supply = *MyPrimEnergy();
  const bool units = Analys->currentIndex() == 0 && supply.NrOfUnits > 1;
  SystemNr->clear();
  // Units are numbered from 1. A number without a unit still gets an empty entry, so that entry u
  // - 1 stays with unit u: unit 3 is at index 2 even if unit 2 is absent.
  if (units)
    for (Integer u = 1; u <= supply.NrOfUnits; ++u)
      SystemNr->addItem(QString::fromStdString(supply.HasUnit(u) ? ShownUnitName(supply.Unit(u)) : std::string()));
  AnalysLabel[1]->setVisible(units);
  SystemNr->setVisible(units);
}

void ParametricstudiesGenerell::Variablelista_Click() {
  if (Variablelista->currentRow() != 0) return;
  Sortdescr->setText(QStringLiteral("[-]"));
  Actval->setText(StudyText("Aktuellt värde = 1"));
}

// The row of the list is taken as the StudyParameter value, here and in Draw_Click, so the order
// in which the constructor adds the names must follow that enum. With no row selected currentRow
// is -1, which counts as row 0.
StudyBoxesCheck ParametricstudiesGenerell::CheckBoxes() const {
  // The turn is in degrees, the other parameters are factors.
  const int p = std::max(0, Variablelista->currentRow());
  const BatchField field = p == static_cast<int>(StudyParameter::UValue)  ? BatchField::StudyUFactor
                           : p == static_cast<int>(StudyParameter::Angle) ? BatchField::StudyAngle
                                                                          : BatchField::StudyGainFactor;
  return ReadStudyBoxes(field, {ParamMin, ParamMax, ParamStep}, {BoxLabel[0], BoxLabel[1], BoxLabel[2]});
}

void ParametricstudiesGenerell::RitaRutor() {
  // Boxes that do not hold a sweep (a step not above 0 among them) leave the tables and the chart
  // as they were; "Rita" says why.
  const StudyBoxesCheck boxes = CheckBoxes();
  if (!boxes.ok) return;
  // From here on the earlier results are dropped, since rows_ belongs by index to the old values_.
  studyStep_ = boxes.step;
  values_ = StudyStepValues(boxes.min, boxes.max, studyStep_);
  rows_.clear();
  stopRequested_ = false;
  const int rowCount = StudyRowCount(values_);
  // Row 0 holds the headers and column 0 the labels, hence one extra row and six columns for five
  // energies. Value n goes to row n + 1, so StudyRowCount must not be less than the number of
  // values.
  chartTable_.Resize(rowCount + 1, 6);
  chartTable2_.Resize(rowCount + 1, 6);
  chartTable_.At(0, 0) = Variant(std::string(" - "));
  chartTable2_.At(0, 0) = Variant(std::string(" - "));
  // The meaning of the five columns depends on the diagram choice, which is why a new choice comes
  // through here and clears the rows.
  const auto headers = StudyHeaders(static_cast<Integer>(Diagrphsel->currentIndex()));
  for (int k = 0; k < 5; ++k) chartTable_.At(0, k + 1) = Variant(headers[static_cast<std::size_t>(k)]);
  for (std::size_t n = 0; n < values_.size(); ++n) {
    const int row = static_cast<int>(n) + 1;
    chartTable_.At(row, 0) = Variant(StudyRowLabel(values_[n]));
    chartTable2_.At(row, 0) = chartTable_.At(row, 0);
  }
  ShowRows();
}

void ParametricstudiesGenerell::ShowRows(bool chart) {
  // Every choice charts the table with the series headers, so that no choice shows nameless
  // series of zeros.
  for (std::size_t n = 0; n < values_.size(); ++n) {
    const int row = static_cast<int>(n) + 1;
    for (int k = 0; k < 5; ++k) {
      // rows_ may be shorter than values_ while a sweep runs or after a stop, and an entry may be
      // empty; both show as 0. With 11 values and 3 finished rows, table rows 1 to 3 get energies
      // and 4 to 11 zeros. The size test must come first, as it guards the index.
      const bool has = n < rows_.size() && rows_[n].has_value();
      chartTable_.At(row, k + 1) = has ? Variant((*rows_[n])[static_cast<std::size_t>(k)]) : Variant(0.0);
    }
  }
  // The table is up to date even when the chart is skipped, so a receiver of RowsFinished can read
  // Table().
  if (!chart) return;
  ParamChart->SetChartData(chartTable_);
  // Each energy in a colour of its own (red in the lowest byte): the bars were all white.
  static constexpr std::array<Long, 5> kCoilColours = {255 + 256 * 64 + 65536 * 64, 255 + 256 * 160,
                                                        256 * 64 + 65536 * 255, 128 + 256 * 192 + 65536 * 255,
                                                        64 + 256 * 160 + 65536 * 64};
  // Each number is red + 256 * green + 65536 * blue: the second one, 65536 * 255 + 256 * 64, has
  // red 0, green 64 and blue 255.
  static constexpr std::array<Long, 5> kTotalColours = {255 + 256 * 64 + 65536 * 64, 65536 * 255 + 256 * 64,
                                                         64 + 256 * 160 + 65536 * 64, 160 + 256 * 160 + 65536 * 160,
                                                         255 + 256 * 224 + 65536 * 64};
  const auto& colours = Diagrphsel->currentIndex() == 0 ? kCoilColours : kTotalColours;
  for (int k = 0; k < 5; ++k) {
    // The look is read, changed and put back, so its other settings survive. Series count from 1,
    // because column 0 holds the labels.
    SeriesLook look = ParamChart->Look(k + 1);
    look.brushStyle = brush_style::Solid;
    look.fillColour = static_cast<std::int32_t>(colours[static_cast<std::size_t>(k)]);
    // Edged in their own colour: a black edge on the narrow bars of many steps left them black.
    look.edgeColour = look.fillColour;
    ParamChart->SetLook(k + 1, look);
  }
  // The unit of the energies, as the workbook writes it beside them.
  ParamChart->SetAxisTitle(ChartAxis::Y, popt().Language().Strings(kStudySeriesUnitText));
}

void ParametricstudiesGenerell::Draw_Click() {
  // PumpEvents in the callback below can bring a call here while a sweep is still running; a
  // nested sweep would overwrite rows_.
  if (drawing_) return;
  if (const StudyBoxesCheck boxes = CheckBoxes(); !boxes.ok) {
    TellStudyBoxRefusal(boxes, {ParamMin, ParamMax, ParamStep});
    return;
  }
  // The tables follow the boxes as they are now.
  RitaRutor();
  // Written as a negated comparison so that a NaN step is turned away as well as 0 and negative
  // ones.
  if (!(studyStep_ > 0.0f) || values_.empty()) return;
  stopRequested_ = false;
  rows_.clear();
  ShowRows();
  StudySweep sweep;
  sweep.parameter = static_cast<StudyParameter>(std::max(0, Variablelista->currentRow()));
  sweep.diagramChoice = static_cast<Integer>(Diagrphsel->currentIndex());
  sweep.values = values_;
  drawing_ = true;
  Draw->setEnabled(false);
  appState().CurrentOperation = "Parametric studie 1";
  StudyChartPacing pacing;
  try {
    // The sweep gets the address of the flag, so a press of "Stopp" handled inside PumpEvents
    // reaches it while it runs. Each callback replaces rows_ as a whole, and the returned rows
    // replace it a last time.
    rows_ = RunStudySweep(sweep, &stopRequested_, [this, &pacing](const std::vector<StudyRow>& rows) {
      rows_ = rows;
      // Only the chart is paced. With rounds ending 100, 200 and 300 ms after the start, the table
      // is filled three times and the chart drawn once, at 300 ms; the ShowRows after the sweep
      // draws whatever was held back.
      ShowRows(pacing.Due());
      emit RowsFinished(static_cast<int>(rows.size()));
      // "Stopp" is pressed between two rounds.
      PumpEvents();
    });
  } catch (...) {
    // The state must be restored before the error goes on to RunReported: with drawing_ left true,
    // closeEvent would refuse every close and Draw_Click would return at once.
    drawing_ = false;
    Draw->setEnabled(true);
    appState().CurrentOperation = "Parametric studie generell";
    throw;
  }
  drawing_ = false;
  Draw->setEnabled(true);
  ShowRows();
  appState().CurrentOperation = "Parametric studie generell";
}

// Sets the flag and returns; Draw_Click is still on the stack and finishes by itself. RitaRutor
// and Draw_Click clear the flag again.
void ParametricstudiesGenerell::Stop_Click() { stopRequested_ = true; }

void ParametricstudiesGenerell::EXCEL_Click() {
  const std::string name = Variablelista->currentItem() ? Variablelista->currentItem()->text().toStdString() : "";
  const std::vector<Single> none;
  // The workbook holds what the chart shows: its five energies besides the produced energy.
  const auto headers = StudyHeaders(static_cast<Integer>(Diagrphsel->currentIndex()));
  // studyStep_ stays 0 until the boxes have once held a sweep, and no values are exported then.
  OpenStudyExport(name, Sortdescr->text().toStdString(), studyStep_ > 0.0f ? values_ : none, rows_,
                  kStudyProducedColumn, std::vector<std::string>(headers.begin(), headers.end()));
}

void ParametricstudiesGenerell::closeEvent(QCloseEvent* event) {
  // Closing during a sweep would pull the window from under it: stop it first.
  if (drawing_) {
    // The close is dropped, not postponed: the window stays open with the finished rows and must
    // be closed again once the sweep has ended.
    stopRequested_ = true;
    event->ignore();
    return;
  }
  ResetStudyCorrections();
  QDialog::closeEvent(event);
}

void RegisterStudyMenuCommands() {
  // This command returns only when the window has closed, since ShowModal runs exec.
  RegisterMenuCommand("MNUParamStudyBuilding", [] { ParametricstudiesGenerell::ShowModal(); });
  RegisterMenuCommand("MNUParamStudyUnits", [] { ParametricstudiesPrimHeat::ShowModal(); });
  RegisterMenuCommand("Mnu_Set_totalmeasures", [] { Set_totalmeasures::ShowModeless(); });
}

}  // namespace qn7::gui

#include "moc_study_building.cpp"
