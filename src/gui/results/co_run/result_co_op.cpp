/*
 * Shows the combined result of a co-run as an energy and a power table in a window of its own,
 * with choices of unit and decimals and with copying, export and printing. A run enters at
 * verställ_Click, which combines the zone projects, opens or reuses the window, loads the settings
 * and fills the tables. Changes to unit, decimals, prefix or area all end in dataval_Click, which
 * stores the choices and writes the figures again. Leaving goes through LeaveView, which ends the
 * co-run view, brings back the main window and reads the first zone's project. InstallCoRunWindow
 * links all this to the rest of the program.
 */
#include "gui/results/co_run/result_co_op.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include <exception>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/app_state.h"
#include "dialogs/common/message_windows.h"
#include "dialogs/regulation/requirement_sheet.h"
#include "dialogs/results/co_run.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/figure_rows.h"
#include "gui/common/ranged_boxes.h"
#include "gui/common/translate_form.h"
#include "gui/economy/ekonomi.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/safe_application.h"
#include "printing/form_sheet.h"
#include "printing/print_target.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/window_registry.h"
#include "gui/regulation/bbr_text25.h"
#include "gui/results/figures/result_co_energy.h"
#include "model/climate/climat_id_class.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/regulation/bbr_class.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "platform/clipboard.h"
#include "platform/dialogs.h"
#include "platform/form_access.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "platform/spreadsheet.h"
#include "platform/spreadsheet_xlsx.h"
#include "platform/system_values.h"
#include "regulation/regulation_zones.h"
#include "results/figures/results_in_figures.h"
#include "results/output/batch_results_view.h"
#include "results/output/result_output_links.h"
#include "runtime/format.h"
#include "settings/form_translation.h"
#include "settings/formatting.h"
#include "settings/number_input.h"
#include "settings/language_texts.h"
#include "settings/main_window_services.h"
#include "settings/printer_prop.h"
#include "settings/program_settings.h"
#include "settings/settings_startup.h"
#include "settings/settings_state.h"
#include "settings/storage_state.h"
#include "settings/user_files.h"
#include "storage/change_stamp.h"
#include "storage/project_open.h"

namespace qn7::gui {

namespace result_co_op {

constexpr char kFormName[] = "ResultCoOp";

std::string T(int n) { return popt().Language().Strings(n); }
QString Q(const std::string& s) { return QString::fromStdString(s); }



// The requirement sheets read the co-run's combined zone while the window is open.
class CoRunZoneSheetSource final : public RequirementSheetSource {
 public:
  // The source shares ownership, so the zone lives as long as a sheet reads from it. The pointer
  // must not be null, since Read dereferences it; InstallCoRunWindow checks that first.
  explicit CoRunZoneSheetSource(std::shared_ptr<BBR_Zon_Class> zone) : zone_(std::move(zone)) {}
  // Nothing is calculated for the sheet: Read takes the combined zone's values as they stand.
  void Calc() override {}
  RequirementSheetValues Read() override { return ReadRequirementSheetValues(*zone_); }

 private:
  std::shared_ptr<BBR_Zon_Class> zone_;
};

// The letters are spaced so that word wrap in the narrow label puts each on a line of its own and
// the word reads downwards. Any group other than heat and electricity gets the cooling mark, so
// NetNeed must be filtered out before this is called.
const char* GroupMark(FigureGroup g) {
  return g == FigureGroup::Heat ? "V Ä R M E" : g == FigureGroup::Electricity ? "E L" : "K Y L A";
}
int GroupMarkText(FigureGroup g) { return g == FigureGroup::Heat ? 2888 : g == FigureGroup::Electricity ? 2887 : 2886; }
// The pale rectangle behind a group.
const char* GroupBack(FigureGroup g) {
  return g == FigureGroup::Heat ? "#ffc0c0" : g == FigureGroup::Electricity ? "#c0ffc0" : "#c0c0ff";
}

}  // namespace result_co_op

// Controls are created first, then connected, and Form_Load comes last because it fills the boxes
// and the figures.
ResultCoOp::ResultCoOp(QWidget* parent) : QWidget(parent, Qt::Window) {
  using namespace result_co_op;
  setObjectName(kFormName);
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(TextByLanguage("Resultat från samkörning", "Result of the co-run"));
  NameControl(this, kFormName);
  // The shared routines that fill, copy and export the figures work on this wrapper of the window,
  // so it has to exist before Form_Load.
  form_ = std::make_unique<QtFormAccess>(this);

  auto* outer = new QVBoxLayout(this);
  menus = new QMenuBar(this);
  outer->setMenuBar(menus);
  // Captions hold their text numbers until the translation replaces them.
  QMenu* print = menus->addMenu(QStringLiteral("38"));
  NameControl(print, "MNUPrint", -1, 38);
  MNUPrint = print->menuAction();
  MNUPrintResPerM2 = print->addAction(QStringLiteral("3226"));
  NameControl(MNUPrintResPerM2, "MNUPrintResPerM2", -1, 3226);
  MNUPrintResHole = print->addAction(QStringLiteral("3224"));
  NameControl(MNUPrintResHole, "MNUPrintResHole", -1, 3224);
  // The action is taken by reference so that the member itself is set. The design caption is not
  // read; the text number stands in the menu until TranslateForm replaces it.
  const auto item = [this](QAction*& action, const char* name, const char* /*design*/, int text) {
    action = menus->addAction(QString::number(text));
    NameControl(action, name, -1, text);
  };
  item(MNUCopy, "MNUCopy", "Kopiera", 48);
  item(MNUExport, "MNUExport", "Exportera till Excel", 3540);
  item(MNUEkonomiF, "MNUEkonomiF", "Livscykelekonomi", 54);
  item(MNUAbout, "MNUAbout", "Om qn7", 312);
  item(MNUOptions, "MNUOptions", "Inställningar", 314);
  item(MNUEnd, "MNUEnd", "Avsluta programmet", 210);
  item(MNUResultCoEnergy, "MNUResultCoEnergy", "Energi per produktionsenhet", 7329);
  item(MNUSpecEnergy, "MNUSpecEnergy", "Specifik energianvändning", 7450);
  item(MNUNewRun, "MNUNewRun", "Ny samkörning", 3225);

  auto* body = new QHBoxLayout;
  outer->addLayout(body);
  // One table (power or energy): title, unit heads, three column heads, 16 rows in three groups.
  const auto table = [&](int group, int title, bool power) {
    // Group 0 is the power table and group 1 the energy table. Both walk the same list of
    // quantities and differ in which row number they take from it.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(3);
    grid->setVerticalSpacing(1);
    Gruppnamn[static_cast<std::size_t>(group)] =
        NamedControl(new QLabel(Q(T(title)), this), "Gruppnamn", group, title);
    grid->addWidget(Gruppnamn[static_cast<std::size_t>(group)], 0, 0, 1, 6);
    // The two tables share one series of heading numbers: power takes 0, 2 and 5, energy 1, 3 and
    // 4. They stand in grid columns 3 to 5.
    const int forks[3] = {power ? 0 : 1, power ? 2 : 3, power ? 5 : 4};
    const int forkTexts[3] = {481, 480, power ? 3228 : 2872};
    for (int k = 0; k < 3; ++k)
      grid->addWidget(NamedControl(new QLabel(Q(T(forkTexts[k])), this), "fork", forks[k], forkTexts[k]), 1, 3 + k,
                      Qt::AlignCenter);
    // Grid row 0 has the title and row 1 the headings, so the figures start in row 2.
    int r = 2;
    int first = r;
    FigureGroup current = FigureGroup::Heat;
    // The unit labels get numbers 0 to 2 in the power table and 10 to 12 in the energy table, one
    // for each group. dataval_Click writes the unit texts by these same numbers.
    int sortIndex = power ? 0 : 10;
    const auto closeGroup = [&](int end) {
      auto* mark = NamedControl(new QLabel(QString::fromUtf8(GroupMark(current)), this), "GroupMark",
                                group * 3 + static_cast<int>(current), GroupMarkText(current));
      mark->setWordWrap(true);
      mark->setFixedWidth(14);
      mark->setAlignment(Qt::AlignCenter);
      mark->setStyleSheet(QStringLiteral("background:%1").arg(QString::fromLatin1(GroupBack(current))));
      // The mark stretches over the group's rows, from first up to but not including end; a group
      // in rows 2 to 6 is closed with end = 7 and spans 5 rows.
      grid->addWidget(mark, first, 0, end - first, 1);
      auto* unit = NamedControl(new QLabel(this), "Sort", sortIndex++);
      Sort[static_cast<std::size_t>(sortIndex - 1)] = unit;
      unit->setStyleSheet(QStringLiteral("background:%1").arg(QString::fromLatin1(GroupBack(current))));
      grid->addWidget(unit, first, 6, end - first, 1);
    };
    for (const FigureQuantity& q : FigureQuantities()) {
      if (q.group == FigureGroup::NetNeed) continue;
      // A group is closed when the next quantity belongs to another one. This needs the list to
      // hold each group's quantities together and to begin with heat, the value current starts
      // with.
      if (q.group != current) {
        closeGroup(r);
        first = r;
        current = q.group;
      }
      const Integer row = power ? q.powerRow : q.energyRow;
      AddKeptFigureRow(this, grid, r, row, q.backColor, q.foreColor, 22, 64, {besk, ask, Resdag, Resnatt, Restot},
                       [this](int k) { ask_Click(k); });
      ++r;
    }
    // No change of group follows the last quantity, so the last block is closed here.
    closeGroup(r);
    body->addLayout(grid);
  };
  // The order of the calls places energy to the left of power, although energy is group 1.
  table(1, 2871, false);
  table(0, 2875, true);

  auto* side = new QVBoxLayout;
  body->addLayout(side);
  Text1 = NamedControl(new QLabel(this), "Text1");
  Text1->setWordWrap(true);
  Text1->setMaximumWidth(260);
  Text2 = NamedControl(new QLabel(this), "Text2");
  side->addWidget(Text1);
  side->addWidget(Text2);
  auto* whole = new QHBoxLayout;
  dataval[1] = NamedControl(new QRadioButton(this), "dataval", 1);
  // The caption is a label of its own because a radio button does not wrap its text. A click on it
  // must therefore select the choice itself, through Label5_Click.
  Label5 = NamedControl(new ClickLabel(QStringLiteral("Utryckt i värde för hela huset"), this,
                                            [this] { Label5_Click(); }),
                        "Label5", -1, 2884);
  Label5->setWordWrap(true);
  whole->addWidget(dataval[1]);
  whole->addWidget(Label5, 1);
  side->addLayout(whole);
  dataval[0] = NamedControl(new QRadioButton(QStringLiteral("Utryckt i värde/m2"), this), "dataval", 0, 2881);
  side->addWidget(dataval[0]);
  LTArea = NamedControl(new QLabel(QStringLiteral("Total byggnads- area [m2]"), this), "LTArea", -1, 376);
  TArea = NamedControl(new QLineEdit(this), "TArea");
  side->addWidget(LTArea);
  side->addWidget(TArea);
  prefix = NamedControl(new QCheckBox(QStringLiteral("Använd AUTO prefix"), this), "prefix", -1, 3457);
  side->addWidget(prefix);
  auto* frame = NamedControl(new QGroupBox(QStringLiteral("Digits"), this), "FrameD", -1, 7469);
  auto* digits = new QGridLayout(frame);
  // Radio buttons exclude each other within one parent, so having the frame as parent keeps the
  // decimal options apart from the two dataval buttons.
  DigOption[0] = NamedControl(new QRadioButton(QStringLiteral("No decimals"), frame), "DigOption", 0, 7468);
  DigOption[1] = NamedControl(new QRadioButton(QStringLiteral("Fix number of decimals"), frame), "DigOption", 1, 7470);
  DigOption[2] = NamedControl(new QRadioButton(QStringLiteral("Fix number of digits"), frame), "DigOption", 2, 7471);
  NrOfDecimal = NamedControl(new QLineEdit(frame), "NrOfDecimal");
  NrOfDigit = NamedControl(new QLineEdit(frame), "NrOfDigit");
  for (QLineEdit* box : {NrOfDecimal, NrOfDigit}) box->setMaximumWidth(40);
  digits->addWidget(DigOption[0], 0, 0, 1, 2);
  digits->addWidget(DigOption[1], 1, 0);
  digits->addWidget(NrOfDecimal, 1, 1);
  digits->addWidget(DigOption[2], 2, 0);
  digits->addWidget(NrOfDigit, 2, 1);
  side->addWidget(frame);
  side->addStretch(1);
  auto* buttons = new QHBoxLayout;
  Ok = NamedControl(new QPushButton(QStringLiteral("Ok"), this), "Ok", -1, 286);
  Cancel = NamedControl(new QPushButton(QStringLiteral("&Avbryt"), this), "Cancel", -1, 287);
  buttons->addWidget(Ok);
  buttons->addWidget(Cancel);
  side->addLayout(buttons);
  DeskT = NamedControl(new QLabel(this), "DeskT");
  outer->addWidget(DeskT);

  for (int i = 0; i < 2; ++i)
    connect(dataval[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { dataval_Click(i); });
  for (int i = 0; i < 3; ++i)
    connect(DigOption[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { DigOption_Click(i); });
  connect(prefix, &QCheckBox::clicked, this, [this] { prefix_Click(); });
  connect(TArea, &QLineEdit::textChanged, this, [this] { TArea_Change(); });
  // Typing a count also selects its option. setChecked does not emit clicked, so the handler is
  // called directly. While Form_Load fills the box nothing may happen, or the half-loaded state
  // would be written to the settings.
  connect(NrOfDigit, &QLineEdit::textChanged, this, [this] {
    if (loading_) return;
    DigOption[2]->setChecked(true);
    DigOption_Click(2);
  });
  connect(NrOfDecimal, &QLineEdit::textChanged, this, [this] {
    if (loading_) return;
    DigOption[1]->setChecked(true);
    DigOption_Click(1);
  });
  connect(Ok, &QPushButton::clicked, this, [this] {
    // What is typed counts only as a number in its range: the area, and the count of decimals or
    // digits where its option is chosen.
    std::vector<RangedBox> boxes;
    // The area box takes part only when it is shown; verställ_Click shows it and LeaveView hides
    // it.
    if (TArea->isVisibleTo(this)) boxes.emplace_back(TArea, RangedField::FloorArea, LTArea->text().trimmed().toStdString());
    boxes.emplace_back(NrOfDecimal, RangedField::DigitCount, DigOption[1]->text().trimmed().toStdString());
    boxes.emplace_back(NrOfDigit, RangedField::DigitCount, DigOption[2]->text().trimmed().toStdString());
    if (!BoxesInRange(this, boxes, {}, PassedText::AsTyped)) return;
    Finish("");
  });
  // Cancel leaves in the same way as Ok but without the range check, so a bad text in a box does
  // not hold the user in the window.
  connect(Cancel, &QPushButton::clicked, this, [this] { Finish(""); });
  connect(MNUNewRun, &QAction::triggered, this, [this] { Finish("Batch.Show"); });
  connect(MNUEkonomiF, &QAction::triggered, this, [] { Ekonomi::ShowModal(); });
  connect(MNUAbout, &QAction::triggered, this, [] {
    // The link is looked up at the click and may be empty, in which case nothing happens.
    if (const auto& about = resultOutputLinks().ShowAbout) about();
  });
  connect(MNUEnd, &QAction::triggered, this, [] {
    if (const auto& exit = resultOutputLinks().ExitProgram) exit();
  });
  connect(MNUOptions, &QAction::triggered, this, [] {
    if (const auto& options = resultOutputLinks().ShowProgramOptionsModeless) options();
  });
  connect(MNUResultCoEnergy, &QAction::triggered, this, [] { ResultCoEnergy::ShowModeless(); });
  connect(MNUSpecEnergy, &QAction::triggered, this, [] { ShowRequirementSheetOfProject(); });
  connect(MNUCopy, &QAction::triggered, this, [this] { MNUCopy_Click(); });
  connect(MNUExport, &QAction::triggered, this, [this] { MNUExport_Click(); });
  connect(MNUPrintResPerM2, &QAction::triggered, this, [this] { MNUPrintResPerM2_Click(); });
  connect(MNUPrintResHole, &QAction::triggered, this, [this] { MNUPrintResHole_Click(); });

  RegisterWindow(this);
  Form_Load();
}

ResultCoOp::~ResultCoOp() { WindowRegistry::Instance().Unregister(this); }

ResultCoOp* ResultCoOp::Loaded() { return OpenWindow<ResultCoOp>(result_co_op::kFormName); }

void ResultCoOp::MarkCommandAvailability() {
  // The printouts need the printer's set-up, the co-run's file list and the result table.
  const ResultOutputLinks& links = resultOutputLinks();
  // All three links are needed; PrintCoRun tests the same ones again before it starts.
  const bool canPrint = links.PreparePrinter && links.PrintBatch && links.PrintResultsTable;
  const QString tip = canPrint ? QString() : result_co_op::Q(result_co_op::T(kOutputNotAvailableText));
  for (QAction* a : {MNUPrintResPerM2, MNUPrintResHole}) {
    a->setEnabled(canPrint);
    a->setToolTip(tip);
  }
  // Commands whose windows the program has not linked yet (a new co-run opens the co-run dialog).
  const QString notYet = result_co_op::Q(result_co_op::T(kOutputNotAvailableText));
  const std::pair<QAction*, bool> linked[] = {{MNUNewRun, static_cast<bool>(links.ShowCoRunWindow)},
                                              {MNUOptions, static_cast<bool>(links.ShowProgramOptionsModeless)},
                                              {MNUAbout, static_cast<bool>(links.ShowAbout)},
                                              {MNUEnd, static_cast<bool>(links.ExitProgram)}};
  for (const auto& [action, there] : linked) {
    action->setEnabled(there);
    action->setToolTip(there ? QString() : notYet);
  }
  // Qt menus do not show the tooltips of their actions unless told to, and the reason a printout
  // is disabled stands in the tooltip.
  MNUPrint->menu()->setToolTipsVisible(true);
}

void ResultCoOp::Form_Load() {
  // While this is set, the text handlers return at once, so filling the boxes does not count as
  // typing.
  loading_ = true;
  TranslateForm(this);
  MarkCommandAvailability();
  prefix->hide();
  prefix->setChecked(false);
  ProgramSettings& ps = popt();
  // One number holds both kinds of rounding: 0 means no decimals, a positive number is a count of
  // decimals and a negative one a count of digits. So 2 selects the second option with 2 in its
  // box, and -3 the third with 3. It must be read before dataval_Click, which writes it back to
  // the settings.
  NrOfDecimals = ps.ResDecimals;
  NrOfDecimal->setEnabled(false);
  NrOfDigit->setEnabled(false);
  if (NrOfDecimals == 0) {
    DigOption[0]->setChecked(true);
  } else if (NrOfDecimals < 0) {
    DigOption[2]->setChecked(true);
    NrOfDigit->setText(QString::number(-NrOfDecimals));
    NrOfDigit->setEnabled(true);
  } else {
    DigOption[1]->setChecked(true);
    NrOfDecimal->setText(QString::number(NrOfDecimals));
    NrOfDecimal->setEnabled(true);
  }
  prefix->setChecked(ps.ResPrefixCo != 0);
  loading_ = false;
  // A setting other than 0 selects button 1, the value for the whole house, and 0 selects the
  // value per m2, the opposite of what the setting's name suggests. The call also fills the
  // figures.
  dataval_Click(ps.ResPer_m2Co != 0 ? 1 : 0);
}

// The name a new type building's project goes by until it is saved is the program's own: it
// shows in the language in use, where the project keeps it as it is.
static std::string ShownProjectTitle(const std::string& title) {
  using namespace result_co_op;
  // Only an exact match with one of these stored names is translated: "Ny skola" becomes text
  // 5260, while a title the user has given is returned unchanged.
  static constexpr std::pair<const char*, Integer> kNewProjects[] = {{"Nytt kontor", 5259}, {"Ny bostad", 5258}, {"Ny skola", 5260}};
  for (const auto& [name, text] : kNewProjects)
    if (title == name) return T(text);
  return title;
}

void ResultCoOp::Batch_Load() {
  using namespace result_co_op;
  // The member passed here goes to LeaveCoRunView when the window is left, so the two calls belong
  // together.
  EnterCoRunView(SavedShowResInSiff);
  setWindowTitle(Q(T(3232) + " " + ShownProjectTitle(appState().NewProjectTitle)));
  // The constructor has already done this for a new window, but one that was open from an earlier
  // co-run needs the settings loaded again.
  Form_Load();
  SetMainWindowPointer(kPointerDefault);
}

// The qualifier picks the free function; the plain name would call this method again without end.
void ResultCoOp::set_rad(Integer row, bool visible) { qn7::set_rad(*form_, row, visible); }

// Run after Batch_Load, once the combined result is in place. An exception on the way is reported
// in a message and the window stays open.
void ResultCoOp::sett() {
  using namespace result_co_op;
  try {
    TranslateForm(this);
    MarkCommandAvailability();
    YearResult().Rename();
    const std::string& path = appState().Ps_AktuelProjectFile;
    Text1->setText(Q(path.empty() ? T(2893) : path));
    Text2->setText(Q(ChangeStampText(Pv().Pv_ChangeTime)));
    static constexpr Integer kAirRows[] = {6, 26, 8, 28, 5, 25, 10, 30, 7, 27, 3, 23};
    static constexpr Integer kWaterRows[] = {16, 15, 17, 18};
    const Integer choice = Bv().Bv_Systemval.at(runTables().USERDAY_I);
    // The system choice decides which rows can be seen: 0 hides both lists, 2 shows the air rows
    // but hides the water rows, and 1, 3, 4 and 5 show both. Any other value leaves the rows as
    // they are.
    if (choice >= 0 && choice <= 5) {
      for (Integer row : kAirRows) set_rad(row, choice != 0);
      for (Integer row : kWaterRows) set_rad(row, choice != 0 && choice != 2);
    }
    for (const CoRunQuantity& q : CoRunQuantities()) {
      const QString name = Q(std::string(YearResult().Part(q.part).sNamn()));
      // A quantity has one row in each table, so its name is written twice. The names are read
      // after Rename has run above.
      besk[static_cast<std::size_t>(q.powerRow)]->setText(name);
      besk[static_cast<std::size_t>(q.energyRow)]->setText(name);
    }
    dataval[popt().ResPer_m2Co != 0 ? 1 : 0]->setChecked(true);
    dataval_Click(popt().ResPer_m2Co != 0 ? 1 : 0);
  } catch (const std::exception& e) {
    MsgBox(T(1307) + e.what(), vbInformation, "ResSiff-FormLoad");
  }
}

// The common end of every change of unit, decimals, prefix or area: it stores the choice, sets the
// unit texts and writes all the figures again. Callers must have set NrOfDecimals first, since it
// goes to the settings here.
void ResultCoOp::dataval_Click(int index) {
  using namespace result_co_op;
  try {
    // Needed when the call comes from code and not from a click. It also unchecks the other
    // button, so looking at button 1 alone is enough for the setting: index 0 gives 0, index 1
    // gives -1.
    dataval[static_cast<std::size_t>(index)]->setChecked(true);
    ProgramSettings& ps = popt();
    ps.ResDecimals = NrOfDecimals;
    ps.ResPer_m2Co = dataval[1]->isChecked() ? -1 : 0;
    // The heading of the power table depends on whether EffDim is fixed.
    Gruppnamn[0]->setText(Q(T(Bv().EffDim.Fixed != 0 ? 3231 : 2875)));
    const bool autoPrefix = prefix->isChecked();
    const CoRunUnits units = CoRunUnitsFor(ps.ResPer_m2Co != 0, autoPrefix, ps.Language().SYearStr);
    // These are the numbers the unit labels were given when the tables were built, three for each
    // table.
    for (int s : {0, 1, 2}) Sort[static_cast<std::size_t>(s)]->setText(Q(units.powerHeader));
    for (int s : {10, 11, 12}) Sort[static_cast<std::size_t>(s)]->setText(Q(units.energyHeader));
    FillCoRunFigures(*form_, YearResult(), units, autoPrefix, NrOfDecimals);
  } catch (const std::exception& e) {
    MsgBox(T(1307) + e.what(), vbInformation, "ResSiff-dataval");
  }
}

void ResultCoOp::Label5_Click() { dataval_Click(1); }

void ResultCoOp::prefix_Click() {
  // Stored as -1 for on and 0 for off, like ResPer_m2Co; readers test for a value other than 0.
  popt().ResPrefixCo = prefix->isChecked() ? -1 : 0;
  dataval_Click(popt().ResPer_m2Co != 0 ? 1 : 0);
}

void ResultCoOp::TArea_Change() {
  if (loading_) return;
  // A text that gives no area leaves the last one in force, so the figures do not jump while a
  // number is half typed.
  const std::optional<Single> area = CoRunTypedArea(TArea->text().toStdString());
  if (!area) return;
  // The area must be stored before the figures are written again on the next line.
  Bv().Bv_Totalyta = *area;
  dataval_Click(dataval[1]->isChecked() ? 1 : 0);
}

void ResultCoOp::DigOption_Click(int index) {
  const auto typed = [](QLineEdit* box) -> Integer {
    // Accepts 0 to 15 and drops any fraction, so 2.7 counts as 2; an empty text, a word or 16
    // gives 0.
    const std::optional<double> n = StrictNumber(box->text().toStdString());
    return n && *n >= 0 && *n <= 15 ? static_cast<Integer>(*n) : Integer{0};
  };
  NrOfDecimal->setEnabled(index == 1);
  NrOfDigit->setEnabled(index == 2);
  if (index == 0) NrOfDecimals = 0;
  if (index == 1) NrOfDecimals = typed(NrOfDecimal);
  // Digits are stored as a negative number to tell them from decimals: 4 in the box becomes -4. A
  // count of 0 comes out as plain 0, the same as no decimals.
  if (index == 2) NrOfDecimals = static_cast<Integer>(-typed(NrOfDigit));
  dataval_Click(popt().ResPer_m2Co != 0 ? 1 : 0);
}

void ResultCoOp::ask_Click(int index) { messageWindows().NciBoxShow(CoRunHelpText(static_cast<Integer>(index))); }

void ResultCoOp::MNUCopy_Click() {
  clipboard().Clear();
  // The text is taken from the window through form_, not from the stored results.
  clipboard().SetText(CoRunCopyText(*form_));
}

void ResultCoOp::MNUExport_Click() {
  try {
    Workbook book;
    MemoryWorksheet& sheet = book.AddSheet(CaptionByLanguage("Blad1", "Sheet1"));
    // The sheet is a reference into the workbook, so it is filled while the workbook is alive and
    // before that is opened for the user.
    WriteCoRunSheet(sheet, *form_);
    const std::filesystem::path file = OpenWorkbookForUser(book, CaptionByLanguage("Samkörning", "Co-run results"));
    appState().Ps_ExcelApplication = file.string();
  } catch (const std::exception& e) {
    // No file is left behind; the reason is told.
    MsgBox(e.what(), vbOKOnly | vbExclamation, result_co_op::T(3540));
  }
}

void ResultCoOp::PrintCoRun(bool wholeBuilding) {
  const ResultOutputLinks& links = resultOutputLinks();
  // The menu items are disabled without these links, but the test is repeated here because an
  // empty function must not be called.
  if (!links.PreparePrinter || !links.PrintBatch || !links.PrintResultsTable) return;
  if (AvailablePrinters().names.empty()) {
    MsgBox(result_co_op::T(2762), vbOKOnly);
    return;
  }
  ProgramSettings& ps = popt();
  // The printout borrows ResPer_m2, and the routines it calls may use the diagram type. Both are
  // kept here and put back after the try block, so a failed printout restores them too.
  const Integer keptPerM2 = ps.ResPer_m2;
  AppState& s = appState();
  const Integer keptDiagram = s.DiagramType;
  SetMainWindowPointer(kPointerHourglass);
  try {
    links.PreparePrinter(0, kResultPrintFrameColor, 0, kResultPrintPageColor);
    ps.prints().Scale_X1 = 1.0f;
    ps.prints().Scale_Y1 = 1.0f;
    // As with ResPer_m2Co, 1 stands for the whole building and 0 for values per m2.
    ps.ResPer_m2 = wholeBuilding ? 1 : 0;
    links.PrintBatch();
    // The result table's page frame fills its page white first: it takes a page of its own, or
    // the file list would be printed over.
    PrintTarget().NewPage();
    // Set once more so that the table does not depend on what printing the file list left in the
    // setting.
    ps.ResPer_m2 = wholeBuilding ? 1 : 0;
    links.PrintResultsTable(ps.prints().preview ? -1 : 0);
    CurrentPrinter().EndDoc();
  } catch (const std::exception&) {
    // Drops the unfinished print job instead of sending its pages.
    CurrentPrinter().KillDoc();
    // A failed printout ends quietly; nothing of the settings is left changed.
  }
  s.DiagramType = keptDiagram;
  ps.ResPer_m2 = keptPerM2;
  ps.prints().ActivePrint = 0;
  SetMainWindowPointer(kPointerDefault);
}

void ResultCoOp::MNUPrintResPerM2_Click() {
  if (popt().SelectedPrinter != 0) ShowPrinter(PrintDialogRequest{});
  PrintCoRun(false);
}

void ResultCoOp::MNUPrintResHole_Click() { PrintCoRun(true); }

// Accepts an empty mode, which just leaves, and "Batch.Show", which also opens the co-run dialog
// afterwards; any other mode gives a message and the window stays.
void ResultCoOp::Finish(const std::string& mode) {
  using namespace result_co_op;
  // Leaving reads a project in: not while a co-run calculates.
  if (CoRunUnderWay()) return;
  if (mode != "" && mode != "Batch.Show") {
    MsgBox("Not init of " + mode, vbOKOnly);
    return;
  }
  // The view is left before the window closes. This also sets finishing_, so closeEvent does not
  // do the same work a second time.
  LeaveView();
  close();
  if (mode == "Batch.Show") {
    // Opened last, when the view has been left and the first zone's project has been read in, so
    // the dialog starts from the normal state.
    if (const auto& batch = resultOutputLinks().ShowCoRunWindow) batch();
  }
}

void ResultCoOp::LeaveView() {
  // Set first, so that a close event arriving from here on does not start the leaving again.
  finishing_ = true;
  if (QWidget* main = MainWindow()) main->show();
  SetMainWindowPointer(kPointerHourglass);
  // Takes back what EnterCoRunView gave in Batch_Load. It comes before the project is read, so the
  // reading is done outside the co-run view.
  LeaveCoRunView(SavedShowResInSiff);
  TArea->hide();
  LTArea->hide();
  ReadFirstZoneProject();
  SetMainWindowPointer(kPointerDefault);
}

void ResultCoOp::closeEvent(QCloseEvent* e) {
  // The calculation lets events through while it runs, so a click on the title bar can arrive in
  // the middle of it; the window then stays open.
  if (CoRunUnderWay()) {
    e->ignore();
    return;
  }
  // Closed from its title bar, it leaves as Cancel does: the main window would stay hidden.
  if (!finishing_) LeaveView();
  QWidget::closeEvent(e);
}

// Starts a co-run and shows its result. It belongs to no window, as it may have to create one. A
// second start during a run is refused, which is possible because events are handled while the run
// goes on.
void ResultCoOp::verställ_Click() {
  using namespace result_co_op;
  if (CoRunUnderWay()) {
    MsgBox(T(kCoRunUnderWayText), vbOKOnly | vbExclamation);
    return;
  }
  bool waitOver = false;
  CoRunPace pace;
  // Lets the windows repaint and answer between the steps of the calculation.
  pace.Yield = [] { PumpEvents(); };
  // Waits without freezing the program: a timer that fires once sets waitOver, and until then the
  // loop sleeps between events and handles each as it comes. The flag is cleared at the start
  // because every pause shares it. It is captured by reference, so pace must not be used after
  // this function returns.
  pace.Pause = [&waitOver](Long ms) {
    waitOver = false;
    QTimer TimerToWait;
    TimerToWait.setSingleShot(true);
    QObject::connect(&TimerToWait, &QTimer::timeout, [&waitOver] { waitOver = true; });
    TimerToWait.start(static_cast<int>(ms));
    while (!waitOver) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
  };
  const CoRunOutcome outcome = CombineZoneProjects(pace);
  // Without a combined result no window is opened and one already open is left as it is.
  if (!outcome.combined) return;
  // A window still open from an earlier co-run is reused, so there is one result window at a time.
  ResultCoOp* w = Loaded();
  if (w == nullptr) w = new ResultCoOp(nullptr);
  w->Batch_Load();
  w->TArea->show();
  w->LTArea->show();
  // The boxes are loaded by now, so a changed text runs TArea_Change, which makes the sum of the
  // zones' areas the total area before sett writes the figures.
  w->TArea->setText(Q(Format(outcome.areaSum)));
  w->sett();
  // The main window stays hidden while the result is shown; LeaveView brings it back.
  if (QWidget* main = MainWindow()) main->hide();
  w->DeskT->setText(Q(CaptionByLanguage("Klimatfil: ", "Climate file: ") + ClimatID().ClimateID_Text));
  ShowInFront(w);
}

// Has to run before a co-run can be started through coRunLinks. The functions capture nothing and
// look up windows, zones and areas when called, so they follow the latest co-run.
void InstallCoRunWindow() {
  coRunLinks().StartCoRun = [] { ResultCoOp::verställ_Click(); };
  requirementSheetLinks().CoRunZoneSource = []() -> std::unique_ptr<RequirementSheetSource> {
    std::shared_ptr<BBR_Zon_Class> zone = RegulationZones().zone(0, 0);
    // Without a zone the answer is an empty pointer, so no source is built around a null zone.
    if (!zone) return nullptr;
    return std::make_unique<result_co_op::CoRunZoneSheetSource>(std::move(zone));
  };
  // The printed page frame and file list show each area zone's area of the latest co-run.
  formSheetCoRunLinks().BatchZoneArea = [](Integer zone) -> Single {
    const auto& areas = CoRunZoneAreas();
    // A zone number outside the list gives 0 instead of reading past its end: with three areas, 0
    // to 2 give an area while -1 and 3 give 0.
    return zone >= 0 && zone < static_cast<Integer>(areas.size()) ? areas[static_cast<size_t>(zone)] : 0.0f;
  };
}

}  // namespace qn7::gui

#include "moc_result_co_op.cpp"
