/*
 * Two dialogs choose curve quantities, week splits and a delimiter, and send the resulting text or
 * table out: ExportFK12 with eight columns, ranges and previews, ExportFK with six columns and a
 * panel that tries out one temperature. Both hand themselves as CurvesDialogControls to the
 * helpers in curves_window, which create and fill the controls they have in common. On load the
 * controls take their state from appState().curveChoices, which the two dialogs share. An export
 * gathers the controls into a value struct and delivers it; Remember and close follow only when
 * delivery did not throw. Main window input is turned off in Form_Load and back on in Form_Unload.
 */
#include "gui/export/exportfk.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <optional>

#include "app/menu_commands.h"
#include "common/app_state.h"
#include "export/input_export_output.h"
#include "export/input_export_text.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/menu_locking.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/reported_handler.h"
#include "gui/results/figures/show_detailed_day.h"
#include "model/climate/climate_class.h"
#include "model/input/field_ranges.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/runtime_error.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

namespace curves_window {

constexpr Integer kCurvesFailedText = 9832;  // "The curves could not be exported: "
constexpr char kNoSplit[] = "Ingen vardag/helguppdelning";
// The position in this list is the value that is stored and passed on as the week choice, so a new
// order would change what remembered choices mean. The English list must keep the same order.
constexpr std::array<const char*, 4> kWeekItems{"Medelvärden", "Både vardag och helg värden", "Vardag", "Helg"};
constexpr std::array<const char*, 4> kWeekItemsEnglish{"Mean values", "Both workday and holiday values", "Workday",
                                                       "Holiday"};
// Position 0 is the whole year, 1 is the days and 2 to 13 are the months, so January is 2 and
// December is 13. The range check boxes, the preview buttons and SetAll_Click count on this order.
constexpr std::array<const char*, 14> kRangeCaptions{"Årsdata", "Dagar",   "Januari",   "Februari", "Mars",
                                                     "April",   "Maj",     "Juni",      "Juli",     "Augusti",
                                                     "September", "Oktober", "November", "December"};
// One text number per column frame; a dialog with six columns uses the first six.
constexpr std::array<int, 8> kColumnText{1001, 1000, 999, 998, 997, 996, 9826, 9827};
constexpr char kSelectAll[] = "Välj alla månaderna";
constexpr char kClearAll[] = "Rensa alla månaderna";
// The captions the text numbers leave in Swedish.
constexpr CaptionPair kEnglish[] = {{"Dagar", "Days"},
                                    {"Ej tillgänglig", "Not available"},
                                    {"granska", "preview"},
                                    {kSelectAll, "Select all months"},
                                    {kClearAll, "Clear all months"},
                                    {"Period av dygn", "Part of the day"},
                                    {"Dygn", "Whole day"},
                                    {"Dag", "Day"},
                                    {"Natt", "Night"},
                                    {"Dag och Natt", "Day and night"},
                                    {"Exportera till MS-Excel", "Export to MS Excel"},
                                    {"Energi", "Energy"},
                                    {"Omfång", "Range"},
                                    {"Referens", "Reference"},
                                    {"Avbryt", "Cancel"}};
void ShowInEnglish(QWidget* window) {
  ShowCaptionsInEnglish(window, MonthCaptionPairs());
  ShowCaptionsInEnglish(window, kEnglish);
}

// The main window takes no input while a curves dialog is open: its menu bar and client area
// are disabled rather than the window, which would disable the dialog with it.
void SetMainInput(bool enabled) {
  auto* main = qobject_cast<QMainWindow*>(MainWindow());
  if (main == nullptr) return;
  if (QMenuBar* menus = main->menuBar()) menus->setEnabled(enabled);
  if (QWidget* client = main->centralWidget()) client->setEnabled(enabled);
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The reference frame and `columns` quantity frames in a column on the left.
QVBoxLayout* BuildColumns(QWidget* form, CurvesDialogControls& c, int columns) {
  auto* left = new QVBoxLayout;
  c.refframe = NamedControl(new QGroupBox(QStringLiteral("Referens"), form), "refframe", -1, 763);
  auto* refRow = new QHBoxLayout(c.refframe);
  c.Kolumnval0 = NamedControl(new QComboBox(c.refframe), "Kolumnval0");
  c.WeekPeriod0 = NamedControl(new QComboBox(c.refframe), "WeekPeriod0");
  refRow->addWidget(c.Kolumnval0, 3);
  refRow->addWidget(c.WeekPeriod0, 2);
  left->addWidget(c.refframe);
  for (int k = 0; k < columns; ++k) {
    const std::size_t i = static_cast<std::size_t>(k);
    // The caption counts from one while the control index counts from zero, so k = 0 gives "Kolumn
    // 1".
    c.KolFrame[i] = NamedControl(new QGroupBox(QStringLiteral("Kolumn %1").arg(k + 1), form), "KolFrame", k,
                                 kColumnText[i]);
    auto* row = new QHBoxLayout(c.KolFrame[i]);
    c.Kolumnval[i] = NamedControl(new QComboBox(c.KolFrame[i]), "Kolumnval", k);
    // Because the user can type here, the text may differ from the selected item. Position has to
    // check for that before the index can be trusted as a choice.
    c.Kolumnval[i]->setEditable(true);
    c.WeekPeriod[i] = NamedControl(new QComboBox(c.KolFrame[i]), "WeekPeriod", k);
    row->addWidget(c.Kolumnval[i], 3);
    row->addWidget(c.WeekPeriod[i], 2);
    left->addWidget(c.KolFrame[i]);
  }
  return left;
}

QGroupBox* BuildDelimiter(QWidget* form, CurvesDialogControls& c) {
  c.Delare = NamedControl(new QGroupBox(QString::fromUtf8("Agränsningstecken"), form), "Delare", -1, 992);
  auto* grid = new QGridLayout(c.Delare);
  const std::array<std::pair<const char*, int>, 8> captions{
      {{"Tab.", 994}, {"Mellanslag", 993}, {",", 0}, {";", 0}, {":", 0}, {".", 0}, {"-", 0}, {"/", 0}}};
  // Eight buttons have a fixed sign and the ninth, without a caption, stands for the sign typed in
  // the text box. Two go on each row, so button 8 lands at row 4, column 0, right beside the text
  // box at row 4, column 1.
  for (int i = 0; i < 9; ++i) {
    const char* caption = i < 8 ? captions[static_cast<std::size_t>(i)].first : "";
    const int text = i < 8 ? captions[static_cast<std::size_t>(i)].second : 0;
    c.ValAvTEck[static_cast<std::size_t>(i)] =
        NamedControl(new QRadioButton(QString::fromUtf8(caption), c.Delare), "ValAvTEck", i, text);
    grid->addWidget(c.ValAvTEck[static_cast<std::size_t>(i)], i / 2, i % 2);
  }
  c.ValAvTEckT = NamedControl(new QLineEdit(QStringLiteral("+"), c.Delare), "ValAvTEckT");
  c.ValAvTEckT->setMaximumWidth(40);
  grid->addWidget(c.ValAvTEckT, 4, 1);
  c.ValAvTEck[0]->setChecked(true);
  return c.Delare;
}

// The first selected option in index order wins.
std::string Delimiter(const CurvesDialogControls& c) {
  // These must stay in the order of the captions in BuildDelimiter, since the button index picks
  // the sign: button 1, "Mellanslag", gives a space.
  static constexpr std::array<const char*, 8> kSigns{"\t", " ", ",", ";", ":", ".", "-", "/"};
  for (int i = 0; i < 8; ++i)
    if (c.ValAvTEck[static_cast<std::size_t>(i)]->isChecked()) return kSigns[static_cast<std::size_t>(i)];
  // With none of the eight checked, the ninth button is the one in force. Typing "+;" gives "+",
  // and an empty box gives an empty delimiter.
  const std::string typed = c.ValAvTEckT->text().toStdString();
  return typed.empty() ? std::string() : typed.substr(0, 1);
}

// The week combos: the four items with the remembered choice (a negative one taken as 0), or
// disabled with "no split" when the run has one user day.
void FillWeekCombos(CurvesDialogControls& c, int columns, bool split, std::array<Integer, 9>& weekChoice) {
  CurveChoices& remembered = appState().curveChoices;
  // The loop starts at -1 for the reference combo, so one body serves it and the columns. In
  // weekChoice the reference takes slot 0 and column k takes slot k + 1; with eight columns the
  // last one, k = 7, fills slot 8 of the nine.
  for (int k = -1; k < columns; ++k) {
    QComboBox* box = k < 0 ? c.WeekPeriod0 : c.WeekPeriod[static_cast<std::size_t>(k)];
    Integer& stored = k < 0 ? remembered.Ps_CurveWeek0 : remembered.Ps_CurveColumnWeek[static_cast<std::size_t>(k)];
    Integer& choice = weekChoice[static_cast<std::size_t>(k + 1)];
    box->clear();
    if (split) {
      for (std::size_t i = 0; i < kWeekItems.size(); ++i) box->addItem(TextByLanguage(kWeekItems[i], kWeekItemsEnglish[i]));
      box->setEnabled(true);
      // Values above 3 also fall to 0. Since stored is a reference, this corrects the remembered
      // choice itself and not just the combo.
      if (stored < 0 || stored > 3) stored = 0;
      choice = stored;
      box->setCurrentIndex(choice);
    } else {
      // QComboBox accepts an edit text only when it is editable, and the notice is not a list
      // item, so the combo stays empty with index -1. The remembered choice is not touched here,
      // as opposed to the split case.
      box->setEditable(true);
      box->setEditText(QString::fromUtf8(kNoSplit));
      box->setEnabled(false);
      choice = kCurvesNoWeekSplit;
    }
  }
}

// A remembered list position beyond the current list (fewer units than when it was chosen)
// falls to the first item.
void RestoreIndex(QComboBox* box, Integer index) { box->setCurrentIndex(index >= 0 && index < box->count() ? index : 0); }

void FillQuantities(CurvesDialogControls& c, int columns, CurvesDialog dialog) {
  // Every column combo gets the same catalogue, so a list position means the same quantity in any
  // column. The catalogue depends on the dialog.
  const std::vector<std::string> items = CurvesCatalogueTexts(dialog);
  c.Kolumnval0->clear();
  c.Kolumnval0->addItem(Q(ExportLabel(1003)));
  c.Kolumnval0->addItem(Q(ExportLabel(1004)));
  c.Kolumnval0->setCurrentIndex(0);
  for (int k = 0; k < columns; ++k) {
    // Items are appended without clearing, so these combos are expected to be empty on entry; a
    // second call would double the list.
    QComboBox* box = c.Kolumnval[static_cast<std::size_t>(k)];
    for (const std::string& item : items) box->addItem(Q(item));
  }
  const CurveChoices& remembered = appState().curveChoices;
  // Restoring has to follow the filling, because RestoreIndex compares the position with the
  // number of items and would send everything to the first item of a list not yet filled.
  RestoreIndex(c.Kolumnval0, remembered.Ps_CurveReference);
  for (int k = 0; k < columns; ++k)
    RestoreIndex(c.Kolumnval[static_cast<std::size_t>(k)], remembered.Ps_CurveColumn[static_cast<std::size_t>(k)]);
}

// The list position a combo stands for; an edited text that is no item reads -1.
Integer Position(const QComboBox* box) {
  // Typing in an editable combo can leave currentIndex on the item chosen before. With item 3
  // selected and its text altered, the index still says 3 although the text no longer names that
  // item, hence the comparison.
  if (box->isEditable() && box->currentIndex() >= 0 && box->currentText() != box->itemText(box->currentIndex()))
    return -1;
  return static_cast<Integer>(box->currentIndex());
}

void ReportFailure(const std::string& why) {
  MsgBox(ExportLabel(kCurvesFailedText) + why, vbExclamation);
}

// The table, label and title must be in place before exec, which blocks until the user closes the
// window. The window lives on the stack and is gone when this returns.
void ShowInDetailedDay(const DetailedDayTable& table, const std::string& where, const std::string& title) {
  ShowDetailedDay window(MainWindow());
  window.Table() = table;
  window.WhereInDiagram->setText(Q(where));
  window.setWindowTitle(Q(title));
  window.DrawEnergyBalance();
  window.exec();
}

}  // namespace curves_window

// ---- ExportFK12 ----------------------------------------------------------------------------

ExportFK12::ExportFK12(QWidget* parent) : FormWindow(parent) {
  // The order matters. The default ticks set in Build come before Connect, so they trigger no
  // handler, while the ticks restored during loading come after it and do reach SetButtonState.
  SetUpForm(kExportFK12Name, "Exportera kurvor");
  SetTextNumber(this, 991);
  Build();
  Connect();
  LoadForm();
}

ExportFK12::~ExportFK12() { TearDownForm(); }

ExportFK12::PreviewViewer& ExportFK12::previewViewer() {
  // A function-local static returned by reference: assigning to the result replaces the viewer for
  // every later preview in the program, and until then previews open in ShowInDetailedDay.
  static PreviewViewer viewer = curves_window::ShowInDetailedDay;
  return viewer;
}

void ExportFK12::Build() {
  using namespace curves_window;
  auto* outer = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addLayout(BuildColumns(this, *this, 8), 3);
  auto* right = new QVBoxLayout;
  Frame1 = NamedControl(new QGroupBox(QString::fromUtf8("Omfång"), this), "Frame1");
  auto* ranges = new QGridLayout(Frame1);
  ranges->setVerticalSpacing(0);
  // One index serves the check box, its preview button and the grid row, so PreShow_Click(i) knows
  // its range without any lookup.
  for (int i = 0; i < kCurvesRanges; ++i) {
    const std::size_t n = static_cast<std::size_t>(i);
    Omfång[n] = NamedControl(new QCheckBox(QString::fromUtf8(kRangeCaptions[n]), Frame1), "Omfång", i);
    PreShow[n] = MakeButton(Frame1, "PreShow", "granska", i);
    ranges->addWidget(Omfång[n], i, 0);
    ranges->addWidget(PreShow[n], i, 1);
  }
  right->addWidget(Frame1);
  SetAll = MakeButton(this, "SetAll", kSelectAll);
  right->addWidget(SetAll);
  Frame2 = NamedControl(new QGroupBox(QStringLiteral("Period av dygn"), this), "Frame2");
  auto* parts = new QVBoxLayout(Frame2);
  const std::array<const char*, 4> partCaptions{"Dygn", "Dag", "Natt", "Dag och Natt"};
  for (int i = 0; i < 4; ++i) {
    DagPeriodVal[static_cast<std::size_t>(i)] =
        NamedControl(new QCheckBox(QString::fromUtf8(partCaptions[static_cast<std::size_t>(i)]), Frame2), "DagPeriodVal", i);
    parts->addWidget(DagPeriodVal[static_cast<std::size_t>(i)]);
  }
  // One part of the day must be ticked before exporting is possible, so "Dag och Natt" is ticked
  // from the start.
  DagPeriodVal[3]->setChecked(true);
  right->addWidget(Frame2);
  right->addWidget(BuildDelimiter(this, *this));
  right->addStretch();
  top->addLayout(right, 2);
  outer->addLayout(top);
  auto* buttons = new QHBoxLayout;
  // The index is what Export_Click acts on: 0 is the clipboard, 1 a file and 2 a workbook.
  Export[0] = MakeButton(this, "Export", "&Exportera till klippbord", 0, 995);
  Export[1] = MakeButton(this, "Export", "&Exportera till fil", 1, 827);
  Export[2] = MakeButton(this, "Export", "E&xportera till MS-Excel", 2);
  Energi = NamedControl(new QCheckBox(QStringLiteral("Energi"), this), "Energi");
  Cancel = MakeButton(this, "Cancel", "&avbryt", -1, 1002);
  for (QPushButton* b : Export) buttons->addWidget(b);
  buttons->addWidget(Energi);
  buttons->addStretch();
  buttons->addWidget(Cancel);
  outer->addLayout(buttons);
}

void ExportFK12::Connect() {
  for (int k = 0; k < 8; ++k) {
    QComboBox* box = Kolumnval[static_cast<std::size_t>(k)];
    // The activated signal covers a pick from the list and editTextChanged covers typing; both may
    // change whether a column counts as chosen.
    connect(box, &QComboBox::activated, this, [this] { RunReported([&] { SetButtonState(); }); });
    connect(box, &QComboBox::editTextChanged, this, [this] { RunReported([&] { SetButtonState(); }); });
    connect(WeekPeriod[static_cast<std::size_t>(k)], &QComboBox::activated, this,
            [this, k] { RunReported([&] { WeekPeriod_Click(k); }); });
  }
  // The toggled signal also fires when code changes a tick, which clicked would not do.
  // SetAll_Click and Form_Load depend on this to refresh the buttons.
  for (QCheckBox* box : DagPeriodVal) connect(box, &QCheckBox::toggled, this, [this] { SetButtonState(); });
  for (int i = 0; i < kCurvesRanges; ++i) {
    connect(Omfång[static_cast<std::size_t>(i)], &QCheckBox::toggled, this, [this] { SetButtonState(); });
    connect(PreShow[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
            [this, i] { RunReported([&] { PreShow_Click(i); }); });
  }
  connect(SetAll, &QPushButton::clicked, this, [this] { RunReported([&] { SetAll_Click(); }); });
  for (int j = 0; j < 3; ++j)
    connect(Export[static_cast<std::size_t>(j)], &QPushButton::clicked, this,
            [this, j] { RunReported([&] { Export_Click(j); }); });
  connect(Cancel, &QPushButton::clicked, this, [this] { RunReported([&] { Cancel_Click(); }); });
}

void ExportFK12::Form_Load() {
  using namespace curves_window;
  split_ = runTables().Bl_TwoUserDays;
  FillWeekCombos(*this, 8, split_, weekChoice_);
  TranslateForm(this, "en");
  SetMainInput(false);
  CurveChoices& remembered = appState().curveChoices;
  // The day range is offered only when the climate has detailed temperatures. Without them its box
  // is disabled and relabelled.
  const bool detailed = MyClimate().DetaljedTemp;
  Omfång[1]->setEnabled(detailed);
  Omfång[1]->setText(CaptionFromPairs(detailed ? "Dagar" : "Ej tillgänglig", kEnglish));
  // The remembered tick is cleared before the loop below restores the ranges. Otherwise the
  // disabled box could come up ticked, and SetButtonState and Choices would count a range the user
  // cannot untick. The clearing stays in the shared state even if the dialog is then cancelled.
  if (!detailed) remembered.Ps_CurveRange[1] = 0;
  for (int i = 0; i < kCurvesRanges; ++i)
    Omfång[static_cast<std::size_t>(i)]->setChecked(remembered.Ps_CurveRange[static_cast<std::size_t>(i)] == 1);
  Energi->setChecked(remembered.Ps_CurveEnergy == 1);
  FillQuantities(*this, 8, CurvesDialog::Ranges);
  ShowInEnglish(this);
  // Restoring the ranges may already have called SetButtonState, but the combos were still empty
  // then. This last call sees the final state of all the controls.
  SetButtonState();
}

void ExportFK12::Form_Unload() {
  // Set before anything else, so that closeEvent finds the unload done and does not repeat it.
  unloaded_ = true;
  curves_window::SetMainInput(true);
  UnlockMainWindow();
}

void ExportFK12::closeEvent(QCloseEvent* e) {
  if (!unloaded_) Form_Unload();
  QDialog::closeEvent(e);
}

void ExportFK12::SetButtonState() {
  int chosen = 0, parts = 0, ranges = 0;
  // The first list item, index 0, counts as no quantity, and so does -1 for no selection.
  for (QComboBox* box : Kolumnval) chosen += box->currentIndex() > 0 ? 1 : 0;
  for (QCheckBox* box : DagPeriodVal) parts += box->isChecked() ? 1 : 0;
  for (QCheckBox* box : Omfång) ranges += box->isChecked() ? 1 : 0;
  // A preview needs just a chosen column, since its button already names the range. With one
  // column and one part of the day but no range ticked, the previews are enabled and the three
  // exports are not.
  for (QPushButton* b : PreShow) b->setEnabled(chosen > 0);
  for (QPushButton* b : Export) b->setEnabled(chosen > 0 && parts > 0 && ranges > 0);
}

void ExportFK12::SetAll_Click() {
  using namespace curves_window;
  // The button's own caption holds the state. It is compared with the caption as translated for
  // the current language, because the Swedish constant would not match a button showing English.
  const bool select = SetAll->text() == CaptionFromPairs(kSelectAll, kEnglish);
  SetAll->setText(CaptionFromPairs(select ? kClearAll : kSelectAll, kEnglish));
  // Starts at 2 to reach the twelve months; the year and day ranges keep their ticks.
  for (int i = 2; i < kCurvesRanges; ++i) Omfång[static_cast<std::size_t>(i)]->setChecked(select);
}

void ExportFK12::WeekPeriod_Click(int k) {
  // Slot 0 belongs to the reference, hence k + 1. Without a split the slots hold
  // kCurvesNoWeekSplit, which a combo index must not replace.
  if (split_) weekChoice_[static_cast<std::size_t>(k + 1)] = static_cast<Integer>(WeekPeriod[static_cast<std::size_t>(k)]->currentIndex());
}

CurvesExportChoices ExportFK12::Choices() const {
  CurvesExportChoices c;
  CurvesValueState& s = c.values;
  s.dialog = CurvesDialog::Ranges;
  s.columns = 8;
  // An edited text that matches no item goes in as -1, not as the item selected earlier.
  for (int k = 0; k < 8; ++k) s.positions[static_cast<std::size_t>(k)] = curves_window::Position(Kolumnval[static_cast<std::size_t>(k)]);
  s.weekChoice = weekChoice_;
  s.energy = Energi->isChecked();
  s.firstHotWaterItem = FirstHotWaterItem();
  for (int i = 0; i < 4; ++i) s.dayParts[static_cast<std::size_t>(i)] = DagPeriodVal[static_cast<std::size_t>(i)]->isChecked();
  // The reference combo is not editable, so its index can be used directly without Position.
  s.reference = static_cast<Integer>(Kolumnval0->currentIndex());
  for (int i = 0; i < kCurvesRanges; ++i) {
    c.ranges[static_cast<std::size_t>(i)] = Omfång[static_cast<std::size_t>(i)]->isChecked();
    // The caption is taken as it stands on the box, so it is in the language the dialog shows.
    c.rangeCaptions[static_cast<std::size_t>(i)] = Omfång[static_cast<std::size_t>(i)]->text().toStdString();
  }
  c.delimiter = curves_window::Delimiter(*this);
  return c;
}

void ExportFK12::Remember() const {
  CurveChoices& r = appState().curveChoices;
  r.Ps_CurveEnergy = Energi->isChecked() ? 1 : 0;
  r.Ps_CurveReference = static_cast<Integer>(Kolumnval0->currentIndex());
  for (int k = 0; k < 8; ++k) {
    // The plain list index is kept here, not the result of Position, because RestoreIndex needs a
    // place in the list the next time the dialog opens.
    r.Ps_CurveColumn[static_cast<std::size_t>(k)] = static_cast<Integer>(Kolumnval[static_cast<std::size_t>(k)]->currentIndex());
    // In a run without a split weekChoice_ holds only the no-split mark, so saving it would wipe
    // the choices remembered from an earlier run that had one.
    if (split_) r.Ps_CurveColumnWeek[static_cast<std::size_t>(k)] = weekChoice_[static_cast<std::size_t>(k + 1)];
  }
  if (split_) r.Ps_CurveWeek0 = weekChoice_[0];
  for (int i = 0; i < kCurvesRanges; ++i)
    r.Ps_CurveRange[static_cast<std::size_t>(i)] = Omfång[static_cast<std::size_t>(i)]->isChecked() ? 1 : 0;
}

void ExportFK12::Export_Click(int j) {
  CurvesExportChoices choices = Choices();
  std::optional<std::filesystem::path> file;
  if (j == 1) {
    // The file is asked for before anything is written. Backing out returns with the dialog still
    // open and nothing remembered.
    file = AskInputExportFile();
    if (!file) return;
  }
  // A failure of either kind is shown to the user and ends the handler, so the dialog stays open
  // and neither the project path nor the remembered choices change.
  try {
    if (j == 0) DeliverCurvesToClipboard(choices);
    if (j == 1) DeliverCurvesToFile(choices, *file);
    if (j == 2) DeliverCurvesToWorkbook(choices);
  } catch (const RuntimeError& e) {
    curves_window::ReportFailure(e.Description());
    return;
  } catch (const std::exception& e) {
    curves_window::ReportFailure(e.what());
    return;
  }
  if (j == 1) popt().Adress().Project().SetDir(file->string());
  Remember();
  close();
}

void ExportFK12::PreShow_Click(int i) {
  // The preview uses the same snapshot as an export, but the range comes from the button pressed,
  // whether or not its box is ticked.
  CurvesExportChoices choices = Choices();
  CurvesPreviewOutput out;
  try {
    WriteCurvesPreview(choices, i, Kolumnval0->currentText().toStdString(), out);
  } catch (const RuntimeError& e) {
    curves_window::ReportFailure(e.Description());
    return;
  }
  // No column to draw, so the user gets a message instead of an empty window.
  if (out.maxColumn < 1) {
    MsgBox("Ingen vald utdata", vbInformation, "Ingen utdata");
    return;
  }
  DetailedDayTable table;
  FillCurvesPreviewTable(out, i, table);
  // The label names the horizontal quantity: a day number for the day range, a temperature for the
  // year and the months.
  const std::string where = i == kCurvesDaysRange ? "Vald dagnr" : "Vald temperatur";
  // The year and the days have titles of their own; a month uses the caption of its box, so i = 2
  // shows January as the dialog spells it.
  const std::string title = i == 0 ? "Hela året" : i == kCurvesDaysRange ? "Hela året i dagar"
                                                                          : Omfång[static_cast<std::size_t>(i)]->text().toStdString();
  previewViewer()(table, where, title);
}

void ExportFK12::Cancel_Click() { close(); }

// ---- ExportFK -------------------------------------------------------------------------------

ExportFK::ExportFK(QWidget* parent) : FormWindow(parent) {
  SetUpForm(kExportFKName, "Exportera kurvor");
  SetTextNumber(this, 991);
  Build();
  Connect();
  LoadForm();
}

ExportFK::~ExportFK() { TearDownForm(); }

void ExportFK::Build() {
  using namespace curves_window;
  auto* outer = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addLayout(BuildColumns(this, *this, 6), 3);
  auto* right = new QVBoxLayout;
  right->addWidget(BuildDelimiter(this, *this));
  right->addStretch();
  top->addLayout(right, 1);
  outer->addLayout(top);
  auto* buttons = new QHBoxLayout;
  memory = MakeButton(this, "memory", "&Exportera till klippbord", -1, 995);
  ToFile = MakeButton(this, "ToFile", "&Exportera till fil", -1, 827);
  TestRefShow = MakeButton(this, "TestRefShow", "Test");
  Cancel = MakeButton(this, "Cancel", "&avbryt", -1, 1002);
  for (QPushButton* b : {memory, ToFile, TestRefShow, Cancel}) buttons->addWidget(b);
  outer->addLayout(buttons);

  // The panel is a child of the dialog but belongs to none of its layouts, so it can lie on top of
  // the other controls. Its size therefore has to be set by hand in TestRefShow_Click.
  TestRef = NamedControl(new QWidget(this), "TestRef");
  TestRef->setAutoFillBackground(true);
  auto* grid = new QGridLayout(TestRef);
  TestRefCaption0 = NamedControl(new QLabel(QStringLiteral("RefText"), TestRef), "TestRefCaption0");
  TestRefText0 = NamedControl(new QLineEdit(QStringLiteral("0"), TestRef), "TestRefText0");
  grid->addWidget(TestRefCaption0, 0, 0);
  grid->addWidget(TestRefText0, 0, 1);
  auto* adjust = new QHBoxLayout;
  const std::array<const char*, 4> adjustCaptions{"MIN", "-", "+", "MAX"};
  for (int i = 0; i < 4; ++i) {
    TestRefText0_Adjust[static_cast<std::size_t>(i)] =
        MakeButton(TestRef, "TestRefText0_Adjust", adjustCaptions[static_cast<std::size_t>(i)], i);
    adjust->addWidget(TestRefText0_Adjust[static_cast<std::size_t>(i)]);
  }
  grid->addLayout(adjust, 0, 2, 1, 3);
  // The headings fix the order of the boxes below: TestRefText_1 is day, TestRefText_2 is night
  // and TestRefText_0, despite its number, is the whole day in the last column.
  const std::array<const char*, 3> heads{"Dag", "Natt", "Dygn"};
  for (int i = 0; i < 3; ++i) {
    Label1[static_cast<std::size_t>(i)] =
        NamedControl(new QLabel(QString::fromUtf8(heads[static_cast<std::size_t>(i)]), TestRef), "Label1", i);
    grid->addWidget(Label1[static_cast<std::size_t>(i)], 1, i + 1);
  }
  for (int k = 0; k < 6; ++k) {
    const std::size_t n = static_cast<std::size_t>(k);
    TestRefCaption[n] = NamedControl(new QLabel(QStringLiteral("RefText"), TestRef), "TestRefCaption", k);
    TestRefText_1[n] = NamedControl(new QLineEdit(QStringLiteral("0"), TestRef), "TestRefText_1", k);
    TestRefText_2[n] = NamedControl(new QLineEdit(QStringLiteral("0"), TestRef), "TestRefText_2", k);
    TestRefText_0[n] = NamedControl(new QLineEdit(QStringLiteral("0"), TestRef), "TestRefText_0", k);
    // Rows 0 and 1 hold the temperature and the headings, so column k sits on row k + 2. The last,
    // k = 5, is on row 7, which leaves row 8 for the cancel button.
    grid->addWidget(TestRefCaption[n], k + 2, 0);
    grid->addWidget(TestRefText_1[n], k + 2, 1);
    grid->addWidget(TestRefText_2[n], k + 2, 2);
    grid->addWidget(TestRefText_0[n], k + 2, 3);
  }
  TestRefCancel = MakeButton(TestRef, "TestRefCancel", "Avbryt");
  grid->addWidget(TestRefCancel, 8, 3);
  TestRef->hide();
}

void ExportFK::Connect() {
  for (int k = 0; k < 6; ++k)
    connect(WeekPeriod[static_cast<std::size_t>(k)], &QComboBox::activated, this,
            [this, k] { RunReported([&] { WeekPeriod_Click(k); }); });
  connect(memory, &QPushButton::clicked, this, [this] { RunReported([&] { memory_Click(); }); });
  connect(ToFile, &QPushButton::clicked, this, [this] { RunReported([&] { ToFile_Click(); }); });
  connect(TestRefShow, &QPushButton::clicked, this, [this] { RunReported([&] { TestRefShow_Click(); }); });
  // This signal fires for typing and for setText alike, so the adjust buttons only need to set the
  // text for the figures to follow.
  connect(TestRefText0, &QLineEdit::textChanged, this, [this] { RunReported([&] { TestRefText0_Change(); }); });
  RefuseWhenLeft(this, {{TestRefText0, RangedField::CurveTestTemperature}});
  for (int i = 0; i < 4; ++i)
    connect(TestRefText0_Adjust[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
            [this, i] { RunReported([&] { TestRefText0_Adjust_Click(i); }); });
  connect(TestRefCancel, &QPushButton::clicked, this, [this] { RunReported([&] { TestRefCancel_Click(); }); });
  connect(Cancel, &QPushButton::clicked, this, [this] { RunReported([&] { Cancel_Click(); }); });
}

void ExportFK::Form_Load() {
  using namespace curves_window;
  TestRefShow->setVisible(true);
  split_ = runTables().Bl_TwoUserDays;
  FillWeekCombos(*this, 6, split_, weekChoice_);
  TranslateForm(this, "en");
  SetMainInput(false);
  // The remembered positions may have been saved by the other dialog, whose catalogue is asked for
  // separately; one beyond the end of this list falls to the first item.
  FillQuantities(*this, 6, CurvesDialog::First);
  curves_window::ShowInEnglish(this);
}

void ExportFK::Form_Unload() {
  unloaded_ = true;
  curves_window::SetMainInput(true);
  UnlockMainWindow();
}

void ExportFK::closeEvent(QCloseEvent* e) {
  if (!unloaded_) Form_Unload();
  QDialog::closeEvent(e);
}

void ExportFK::WeekPeriod_Click(int k) {
  // No test of split_ is needed: without a split the combo is disabled, and activated comes only
  // from the user.
  weekChoice_[static_cast<std::size_t>(k + 1)] = static_cast<Integer>(WeekPeriod[static_cast<std::size_t>(k)]->currentIndex());
}

CurvesValueState ExportFK::State() const {
  CurvesValueState s;
  s.dialog = CurvesDialog::First;
  s.columns = 6;
  // Only the first six positions are set, matching columns.
  for (int k = 0; k < 6; ++k) s.positions[static_cast<std::size_t>(k)] = curves_window::Position(Kolumnval[static_cast<std::size_t>(k)]);
  s.weekChoice = weekChoice_;
  s.reference = static_cast<Integer>(Kolumnval0->currentIndex());
  return s;
}

void ExportFK::Remember() const {
  CurveChoices& r = appState().curveChoices;
  r.Ps_CurveReference = static_cast<Integer>(Kolumnval0->currentIndex());
  r.Ps_CurveWeek0 = weekChoice_[0];
  for (int k = 0; k < 6; ++k) {
    // Writes the first six slots and leaves the last two, which ExportFK12 uses for its columns
    // seven and eight, as they were.
    r.Ps_CurveColumn[static_cast<std::size_t>(k)] = static_cast<Integer>(Kolumnval[static_cast<std::size_t>(k)]->currentIndex());
    r.Ps_CurveColumnWeek[static_cast<std::size_t>(k)] = weekChoice_[static_cast<std::size_t>(k + 1)];
  }
}

void ExportFK::memory_Click() {
  CurvesValueState s = State();
  try {
    // The text is built inside the try as well, so an error in the calculation is reported in the
    // same way as one in the delivery, and the dialog stays open.
    ClipboardExportSink().Deliver(FirstCurvesText(s, s.reference, curves_window::Delimiter(*this)));
  } catch (const RuntimeError& e) {
    curves_window::ReportFailure(e.Description());
    return;
  }
  Remember();
  close();
}

void ExportFK::ToFile_Click() {
  const std::optional<std::filesystem::path> file = AskInputExportFile();
  if (!file) return;
  CurvesValueState s = State();
  try {
    TextFileExportSink(*file).Deliver(FirstCurvesText(s, s.reference, curves_window::Delimiter(*this)));
  } catch (const RuntimeError& e) {
    curves_window::ReportFailure(e.Description());
    return;
  }
  // Reached only once the text has been delivered, so a failed export does not change the
  // project's path.
  popt().Adress().Project().SetDir(file->string());
  Remember();
  close();
}

void ExportFK::TestRefShow_Click() {
  // Taken anew each time the panel opens, as the dialog may have been resized since; it then
  // covers the whole form.
  TestRef->setGeometry(rect());
  TestRefCaption0->setText(CaptionFromPairs("Referens", curves_window::kEnglish) + QLatin1Char(' ') + Kolumnval0->currentText());
  for (int k = 0; k < 6; ++k)
    TestRefCaption[static_cast<std::size_t>(k)]->setText(Kolumnval[static_cast<std::size_t>(k)]->currentText());
  // Called directly because the temperature text may be unchanged since last time, and then no
  // signal comes, although the quantities or week choices may have changed.
  TestRefText0_Change();
  TestRef->raise();
  TestRef->show();
}

namespace {
// The typed temperature when the text is one within the classes' range; the panel shows no
// figure on any other text, and leaving the box names the range.
std::optional<Single> CurvesTypedTemperature(const QLineEdit* box) {
  const FieldCheck typed = CheckFieldText(RangedField::CurveTestTemperature, box->text().toStdString());
  // An empty result lets the caller tell a text that fails the check from a real 0.
  if (!typed.ok) return std::nullopt;
  return static_cast<Single>(typed.value);
}
}  // namespace

void ExportFK::TestRefText0_Change() {
  CurvesValueState s = State();
  const std::optional<Single> typed = CurvesTypedTemperature(TestRefText0);
  for (int k = 0; k < 6; ++k) {
    const std::size_t n = static_cast<std::size_t>(k);
    // A column without a quantity, or a text that is no accepted temperature, shows dashes so that
    // old figures do not remain beside the new input.
    if (Kolumnval[n]->currentIndex() == 0 || !typed) {
      for (QLineEdit* box : {TestRefText_1[n], TestRefText_2[n], TestRefText_0[n]}) box->setText(QStringLiteral("-"));
      continue;
    }
    // An empty week combo means a run without a split, which is passed as -1; otherwise the mode
    // is the list position, 0 to 3.
    const Integer mode = WeekPeriod[n]->count() == 0 ? Integer{-1} : static_cast<Integer>(WeekPeriod[n]->currentIndex());
    const std::array<Single, 3> values = FirstCurvesTestValues(s, k, mode, *typed);
    // The three values come in the order day, night, whole day, as the headings have them.
    TestRefText_1[n]->setText(curves_window::Q(Format(values[0], "0.000")));
    TestRefText_2[n]->setText(curves_window::Q(Format(values[1], "0.000")));
    TestRefText_0[n]->setText(curves_window::Q(Format(values[2], "0.000")));
  }
}

void ExportFK::TestRefText0_Adjust_Click(int i) {
  const BalanceTables& bt = balanceTables();
  // A step from a text that is no temperature starts at 0.
  const Single v = CurvesTypedTemperature(TestRefText0).value_or(0.0f);
  Single next = v;
  // Used classes are numbered in half degrees, so dividing by two gives the temperature: class 41
  // is 20.5 and class -37 is -18.5. The steps of 0.5 below therefore move by one class.
  if (i == 0) next = static_cast<Single>(bt.Kv_LowestUsedClass[0]) / 2.0f;
  if (i == 1) next = v - 0.5f;
  if (i == 2) next = v + 0.5f;
  if (i == 3) next = static_cast<Single>(bt.Kv_HighestUsedClass[0]) / 2.0f;
  // The clamp keeps a step within -50 to 50: from 49.8, "+" would give 50.3 and the box shows
  // 50.0. Setting the text also updates the figures, unless the text is the same as before.
  TestRefText0->setText(curves_window::Q(Format(std::clamp(next, -50.0f, 50.0f), "0.0")));
}

// The panel is only hidden, so its temperature is still there when it is opened again.
void ExportFK::TestRefCancel_Click() { TestRef->hide(); }

void ExportFK::Cancel_Click() { close(); }

void RegisterCurvesExportMenuCommand() {
  // The menu entry opens the eight-column dialog, ExportFK12.
  RegisterMenuCommand("MNUFileExportKurvs", [] { ExportFK12::ShowModeless(); });
}

}  // namespace qn7::gui

#include "moc_exportfk.cpp"
