/*
 * Builds a dialog with the year's results as rows of power and energy for day, night and total,
 * and offers them for printing and copying. The constructor lays out the controls, registers the
 * window and translates it, then sett writes the headings and row names and hands over to
 * FillValues. FillValues is the common path for the figures: the unit buttons, the prefix box and
 * the loading step end there, and it reads its choices from the controls. The choice of unit is
 * shared with the rest of the program through popt().ResPer_m2. Both copy commands take their
 * content through form_, so they depend on what the window holds at that moment.
 */
#include "gui/results/figures/res_siff.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>
#include <exception>
#include <functional>
#include <string>

#include "app/project_activation.h"
#include "common/app_state.h"
#include "dialogs/common/message_windows.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/figure_rows.h"
#include "gui/common/translate_form.h"
#include "gui/common/window_placement.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/results/electricity_net_of_cells.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"
#include "platform/clipboard.h"
#include "platform/message_box.h"
#include "platform/printer.h"
#include "platform/spreadsheet.h"
#include "results/figures/results_in_figures.h"
#include "results/output/result_output_links.h"
#include "runtime/format.h"
#include "settings/formatting.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/printer_prop.h"
#include "settings/settings_state.h"
#include "storage/change_stamp.h"
#include "storage/project_sheet_head.h"

namespace qn7::gui {

namespace res_siff {

// Serves as object name and as the key that ShowModeless opens the window by, so the two uses must
// stay the same.
constexpr char kFormName[] = "ResSiff";
// Colours hold red in the lowest byte and blue in the highest: 0x00FFFF is full red plus full
// green, thus yellow, and 0x0000FF is red.
constexpr std::int32_t kYellow = 0x00FFFF;
constexpr std::int32_t kLightGrey = 0xC0C0C0;
constexpr std::int32_t kRed = 0x0000FF;
constexpr int kNotAvailableText = 9780;

std::string T(int n) { return popt().Language().Strings(n); }
// Reads the bytes as UTF-8, so text passed in must already be in that encoding.
QString Q(const std::string& s) { return QString::fromStdString(s); }



// The spaces between the letters let word wrap stack them downwards in the narrow bar. Any group
// other than heat and electricity falls through to the cooling mark, here and in the two functions
// below.
const char* GroupMark(FigureGroup g) {
  switch (g) {
    case FigureGroup::Heat:
      return "V Ä R M E";
    case FigureGroup::Electricity:
      return "E L";
    default:
      return "K Y L A";
  }
}
int GroupMarkText(FigureGroup g) {
  return g == FigureGroup::Heat ? 2888 : g == FigureGroup::Electricity ? 2887 : 2886;
}
// With red in the lowest byte these are dark red for heat, dark green for electricity and dark
// blue for cooling.
std::int32_t GroupMarkColor(FigureGroup g) {
  return g == FigureGroup::Heat ? 0x000080 : g == FigureGroup::Electricity ? 0x008000 : 0x800000;
}

}  // namespace res_siff

ResSiff::ResSiff(QWidget* parent) : QDialog(parent) {
  using namespace res_siff;
  setObjectName(kFormName);
  // Closing deletes the object, so it must be created on the heap and no pointer to it may be used
  // after the close.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(QStringLiteral("RESULTAT I SIFFROR"));
  NameControl(this, kFormName, -1, 2868);
  form_ = std::make_unique<QtFormAccess>(this);

  auto* outer = new QHBoxLayout(this);
  auto* table = new QGridLayout;
  table->setHorizontalSpacing(4);
  table->setVerticalSpacing(1);
  outer->addLayout(table);

  int gridRow = 0;
  // The six bars of group marks: white letters on the group's colour beside its rows.
  int marks = 0;
  // Spans the grid rows from first up to but not including end. The counter marks runs on across
  // both sections of the main table, so the Shape1 indexes do not repeat.
  const auto addMark = [&](QGridLayout* grid, FigureGroup group, int first, int end) {
    auto* mark = NamedControl(new QLabel(QString::fromUtf8(GroupMark(group)), this), "Shape1", marks++,
                              GroupMarkText(group));
    mark->setStyleSheet(QStringLiteral("background:%1;color:white").arg(BgrCss(GroupMarkColor(group))));
    mark->setWordWrap(true);
    mark->setAlignment(Qt::AlignCenter);
    mark->setFixedWidth(14);
    grid->addWidget(mark, first, 0, end - first, 1);
  };
  // One section (power or energy) of rows, each quantity's row at the same place in both.
  const auto section = [&](QGridLayout* grid, int group, int title, int& r, bool power, int forkFirst, int forkThird,
                           int forkSecond, int thirdText, bool netPane) {
    // r is a reference and moves past each row placed, so the next section continues below this
    // one. Note the order of the fork parameters: first, third, second.
    grid->addWidget(NamedControl(new QLabel(Q(T(title)), this), "Gruppnamn", group, title), r, 0, 1, 3);
    Sort[static_cast<std::size_t>(group)] = NamedControl(new QLabel(this), "Sort", group);
    grid->addWidget(Sort[static_cast<std::size_t>(group)], r, 3, 1, 3);
    ++r;
    grid->addWidget(NamedControl(new QLabel(Q(T(481)), this), "fork", forkFirst, 481), r, 3, Qt::AlignCenter);
    grid->addWidget(NamedControl(new QLabel(Q(T(480)), this), "fork", forkSecond, 480), r, 4, Qt::AlignCenter);
    grid->addWidget(NamedControl(new QLabel(Q(T(thirdText)), this), "fork", forkThird, thirdText), r, 5,
                    Qt::AlignCenter);
    ++r;
    int markStart = r;
    FigureGroup markGroup = FigureGroup::Heat;
    for (const FigureQuantity& q : FigureQuantities()) {
      // The same list feeds the main table and the net-need pane; this test splits it, so net-need
      // rows never reach the group marks.
      if ((q.group == FigureGroup::NetNeed) != netPane) continue;
      // A change of group closes the bar of the group before. If heat starts at grid row 2 and the
      // first electricity quantity comes at row 8, the heat bar covers 2 to 7, six rows. This
      // needs the list to begin with heat and keep the quantities of a group together.
      if (!netPane && q.group != markGroup) {
        addMark(grid, markGroup, markStart, r);
        markStart = r;
        markGroup = q.group;
      }
      const Integer row = power ? q.powerRow : q.energyRow;
      AddKeptFigureRow(this, grid, r, row, q.backColor, q.foreColor, 24, 70, {besk, ask, Resdag, Resnatt, Restot},
                       [this](int k) { ask_Click(k); });
      ++r;
    }
    // The loop closes a bar when the next group begins, so the last group has to be closed here.
    if (!netPane) addMark(grid, markGroup, markStart, r);
  };
  section(table, 0, 2875, gridRow, true, 0, 5, 2, 2876, false);
  table->setRowMinimumHeight(gridRow++, 10);
  section(table, 1, 2871, gridRow, false, 1, 4, 3, 2872, false);
  copyknapp = NamedControl(new QPushButton(QStringLiteral("&Kopiera"), this), "copyknapp", -1, 48);
  QFont bold = copyknapp->font();
  bold.setBold(true);
  bold.setPointSize(12);
  copyknapp->setFont(bold);
  table->addWidget(copyknapp, gridRow, 1, 1, 5);

  // The net-need pane.
  b_netto = NamedControl(new QFrame(this), "b_netto");
  b_netto->setFrameShape(QFrame::Box);
  b_netto->setAutoFillBackground(true);
  auto* net = new QGridLayout(b_netto);
  net->addWidget(NamedControl(new QLabel(QStringLiteral("Byggnadens nettobehov"), b_netto), "Label6", -1, 2870), 0, 0,
                 1, 6);
  int netRow = 1;
  // The labels are created with the dialog as parent, but adding them to this grid moves them into
  // b_netto, so they hide and show with the pane.
  section(net, 2, 2875, netRow, true, 8, 6, 7, 2876, true);
  section(net, 3, 2871, netRow, false, 11, 9, 10, 2872, true);
  net->setRowStretch(netRow, 1);
  outer->addWidget(b_netto);
  b_netto->hide();

  // The controls at the right.
  auto* side = new QVBoxLayout;
  outer->addLayout(side);
  Text1 = NamedControl(new QLineEdit(this), "Text1");
  Text1->setReadOnly(true);
  Text1->setStyleSheet(QStringLiteral("background:white"));
  Text1->setMinimumWidth(220);
  Text2 = NamedControl(new QLineEdit(this), "Text2");
  Text2->setReadOnly(true);
  side->addWidget(Text1);
  side->addWidget(Text2);
  Command3 = NamedControl(new QPushButton(QStringLiteral("Visa byggnadens nettobehov"), this), "Command3", -1, 2877);
  Command2 = NamedControl(new QPushButton(QStringLiteral("&Skriv ut"), this), "Command2", -1, 1053);
  Command1 = NamedControl(new QPushButton(QStringLiteral("&Kopiera"), this), "Command1", -1, 48);
  side->addWidget(Command3);
  side->addWidget(Command2);
  side->addWidget(Command1);
  prefix = NamedControl(new QCheckBox(QStringLiteral("Använd AUTO prefix"), this), "prefix", -1, 3457);
  prefix->setChecked(true);
  side->addWidget(prefix);
  dataval[0] = NamedControl(new QRadioButton(QStringLiteral("Utryckt i värde/m2"), this), "dataval", 0, 2881);
  dataval[1] = NamedControl(new QRadioButton(this), "dataval", 1);
  // Both buttons have the dialog as parent and are therefore exclusive: checking one clears the
  // other. The start value here is replaced in sett by the stored choice.
  dataval[0]->setChecked(true);
  Label5 = NamedControl(new ClickLabel(QStringLiteral("Utryckt i värde för hela huset"), this, [this] { Label5_Click(); }),
                        "Label5", -1, 2884);
  side->addWidget(dataval[0]);
  auto* whole = new QHBoxLayout;
  whole->addWidget(dataval[1]);
  whole->addWidget(Label5, 1);
  side->addLayout(whole);
  side->addStretch(1);
  vsk = NamedControl(new QFrame(this), "vsk");
  vsk->setAutoFillBackground(true);
  auto* vskLayout = new QVBoxLayout(vsk);
  vskLayout->addWidget(NamedControl(new QLabel(QStringLiteral("Utskrift pågår"), vsk), "Label7", -1, 2757));
  side->addWidget(vsk);
  vsk->hide();
  OK_butt = NamedControl(new QPushButton(QStringLiteral("&Avbryt"), this), "OK_butt", -1, 287);
  side->addWidget(OK_butt);

  // The signal clicked is not sent by setChecked, so code that checks a button must call the
  // refill itself, as sett and Label5_Click do.
  for (int i = 0; i < 2; ++i)
    connect(dataval[static_cast<std::size_t>(i)], &QRadioButton::clicked, this, [this, i] { dataval_Click(i); });
  connect(prefix, &QCheckBox::clicked, this, [this] { prefix_Click(); });
  connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
  connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
  connect(copyknapp, &QPushButton::clicked, this, [this] { copyknapp_Click(); });
  connect(OK_butt, &QPushButton::clicked, this, [this] { OK_butt_Click(); });

  RegisterWindow(this);
  // Loading.
  NrOfDecimals = popt().ResDecimals;
  TranslateForm(this);
  MarkPrintAvailability();
  // Rows 15 and 16 start hidden, before sett applies the visibility that follows from the system
  // and cooling values.
  set_rad(15, false);
  set_rad(16, false);
  // An exception leaving the constructor would skip the destructor and so its Unregister call. It
  // is reported instead and the window stays open with whatever was filled in. Errors in
  // FillValues are reported there and do not arrive here.
  try {
    sett();
  } catch (const std::exception& e) {
    MsgBox(T(1307) + e.what(), vbInformation, "ResSiff-FormLoad");
  }
}

ResSiff::~ResSiff() { WindowRegistry::Instance().Unregister(this); }

// The pointer returned is good only until the window is closed, since closing deletes it.
ResSiff* ResSiff::ShowModeless() {
  ResSiff* window = ShowSingleWindow<ResSiff>(res_siff::kFormName, MainWindow());
  CenterForm(1, window);
  return window;
}

// The base class handles the event first and its answer is returned unchanged, whatever
// Form_Activate does.
bool ResSiff::event(QEvent* e) {
  const bool handled = QDialog::event(e);
  RunOnWindowActivate(e, [this] { Form_Activate(); });
  return handled;
}

// After each translation, which rewrites the tips: the page needs the printer's set-up and the
// result table's printout.
void ResSiff::MarkPrintAvailability() {
  // Both links are callables that may be empty. Unless both are set the button is disabled and its
  // tip tells why; Command2_Click tests the same pair again.
  const bool canPrint = static_cast<bool>(resultOutputLinks().PreparePrinter) &&
                        static_cast<bool>(resultOutputLinks().PrintResultsTable);
  Command2->setEnabled(canPrint);
  Command2->setToolTip(canPrint ? QString() : res_siff::Q(res_siff::T(res_siff::kNotAvailableText)));
}

void ResSiff::set_rad(Integer row, bool visible) { qn7::set_rad(*form_, row, visible); }

// Names must be written before the figures, because FillValues then replaces the name of the
// electricity total's energy row with one that mentions the cells' yield.
void ResSiff::sett() {
  using namespace res_siff;
  Text1->setText(Q(ProjectHeadName()));
  Text2->setText(Q(ChangeStampText(Pv().Pv_ChangeTime)));
  const Integer u = runTables().USERDAY_I;
  SetFigureRowVisibility(*form_, Bv().Bv_Systemval.at(u), Bv().Bv_CoolFactor.at(u));
  for (Integer row = 0; row < kFigureRows; ++row) {
    const FigureQuantity* q = FigureQuantityOfRow(row);
    // Row numbers without a quantity are left as they are.
    if (q != nullptr) besk[static_cast<std::size_t>(row)]->setText(Q(std::string(YearResult().Part(q->part).sNamn())));
  }
  // Must come before FillValues, which writes ResPer_m2 back from these buttons. Without it the
  // button checked in the constructor would overwrite the stored choice with 0.
  dataval[popt().ResPer_m2 != 0 ? 1 : 0]->setChecked(true);
  FillValues();
}

void ResSiff::FillValues() {
  using namespace res_siff;
  try {
    // Non-zero stands for the whole building and 0 for values per m², following the texts beside
    // the two buttons.
    popt().ResPer_m2 = dataval[1]->isChecked() ? -1 : 0;
    const bool autoPrefix = prefix->isChecked();
    const FigureUnits units = FigureUnitsFor(popt().ResPer_m2 != 0, autoPrefix, popt().Language().SYearStr);
    // Sort 0 and 2 head the power sections of the main table and the net-need pane, 1 and 3 the
    // energy sections.
    for (int s : {0, 2}) Sort[static_cast<std::size_t>(s)]->setText(Q(units.powerHeader));
    for (int s : {1, 3}) Sort[static_cast<std::size_t>(s)]->setText(Q(units.energyHeader));
    static constexpr ResultPart kFillOrder[] = {
        ResultPart::TotalHeat,   ResultPart::BuildingCool,    ResultPart::ElTotal,       ResultPart::CoolHX,
        ResultPart::AuxPart,     ResultPart::CoolMachEl,      ResultPart::HeatBatt,      ResultPart::CoolBatt,
        ResultPart::HeatHX,      ResultPart::LightPart,       ResultPart::FanPart,       ResultPart::HeatRad,
        ResultPart::BuildingHeat, ResultPart::CoolMachWaterEl, ResultPart::CoolMachWater, ResultPart::CoolTotal,
        ResultPart::HotWater,    ResultPart::ExtraEl};
    for (ResultPart part : kFillOrder) {
      // A part without an entry in FigureQuantities would leave q null, and it is used below
      // without a test, so a part added to the list above needs an entry there.
      const FigureQuantity* q = nullptr;
      for (const FigureQuantity& f : FigureQuantities())
        if (f.part == part) q = &f;
      const FysikalClass& record = YearResult().Part(part);
      if (!autoPrefix) {
        // The scales are handed over as powers of ten: a scale of 1000 goes in as 3. They must be
        // above zero for the logarithm to be finite.
        ShowResultValues(*form_, NrOfDecimals, q->powerRow, q->energyRow, record, std::log10(units.powerScale),
                         std::log10(units.energyScale), units.mode, kFormatSignificantMode);
        continue;
      }
      // With the prefix each figure is in base units with its own letter.
      ShowResultValues(*form_, NrOfDecimals, q->powerRow, q->energyRow, record, 0, 0, units.mode,
                       kFormatSignificantMode);
      // In mode 2 the value per m² is multiplied by the total area, so 50 with an area of 120
      // gives 6000. The product is rounded to Single before it is widened, and the cells' yield
      // below is treated the same way.
      const auto scaled = [&units](Single v) -> double {
        return units.mode == 2 ? static_cast<double>(static_cast<Single>(v * Bv().Bv_Totalyta)) : static_cast<double>(v);
      };
      const std::size_t p = static_cast<std::size_t>(q->powerRow);
      const std::size_t e = static_cast<std::size_t>(q->energyRow);
      // Period 0 is the total, 1 the day and 2 the night; the order here must match that of the
      // label arrays below.
      const Integer periods[3] = {1, 2, 0};
      std::array<QLabel*, 3> powerLabels = {Resdag[p], Resnatt[p], Restot[p]};
      std::array<QLabel*, 3> energyLabels = {Resdag[e], Resnatt[e], Restot[e]};
      // Replaces the texts that ShowResultValues has just written in these six labels.
      for (std::size_t k = 0; k < 3; ++k) {
        powerLabels[k]->setText(Q(SiPrefixedFigure(NrOfDecimals, scaled(record.MaxEff(periods[k])))));
        energyLabels[k]->setText(Q(SiPrefixedFigure(NrOfDecimals, scaled(record.Ene(periods[k])))));
      }
    }
    // The electricity total is less the cells' yield, which has no row here: its energy row's
    // name says so with the yield, written as the figures are, so that the rows less it are the total.
    const FigureQuantity* total = nullptr;
    for (const FigureQuantity& f : FigureQuantities())
      if (f.part == ResultPart::ElTotal) total = &f;
    if (total != nullptr) {
      const Single cells = YearResult().SolCellPart().Ene(0);
      const double shown = units.mode == 2 ? static_cast<double>(static_cast<Single>(cells * Bv().Bv_Totalyta))
                                           : static_cast<double>(cells);
      // Follows the same prefix choice and energy scale as the rows, so the yield in the name can
      // be compared directly with the figures. The name is therefore rewritten at each refill.
      const std::string figure = autoPrefix ? SiPrefixedFigure(NrOfDecimals, shown)
                                            : FormatSignificant(NrOfDecimals, shown, std::log10(units.energyScale),
                                                                kFormatSignificantMode);
      besk[static_cast<std::size_t>(total->energyRow)]->setText(Q(ElectricityTotalNameNetOfCells(
          std::string(YearResult().ElTotal().sNamn()), static_cast<double>(cells), figure)));
    }
  } catch (const std::exception& e) {
    // A failure midway leaves the rows already handled with new figures and the later ones with
    // their old, while the unit choice is already stored.
    MsgBox(T(1307) + e.what(), vbInformation, "ResSiff-dataval");
  }
}

// The index is not needed, as FillValues asks the buttons themselves.
void ResSiff::dataval_Click(int /*index*/) { FillValues(); }

void ResSiff::Label5_Click() {
  dataval[1]->setChecked(true);
  // Checking the button from code sends no clicked signal, so the refill is called directly.
  dataval_Click(1);
}

void ResSiff::prefix_Click() { FillValues(); }

// The index is a row number. A quantity's power row and energy row lead to the same help text, and
// a row without a quantity does nothing.
void ResSiff::ask_Click(int index) {
  const FigureQuantity* q = FigureQuantityOfRow(static_cast<Integer>(index));
  if (q != nullptr) messageWindows().NciBoxShow(res_siff::T(q->helpText));
}

void ResSiff::Command3_Click() {
  using namespace res_siff;
  // isHidden tells whether the pane itself was hidden, regardless of whether the dialog is on
  // screen, so the toggle does not depend on the window being visible.
  const bool show = b_netto->isHidden();
  b_netto->setVisible(show);
  Command3->setText(Q(T(show ? 2919 : 2877)));
  Command1->setVisible(!show);
  Command2->setVisible(!show);
}

void ResSiff::Form_Activate() {
  using namespace res_siff;
  TranslateForm(this);
  MarkPrintAvailability();
  SetActiveForm(this);
  const bool batch = appState().CoRunShowing;
  // Set after the translation so that the title for a co-run is the one left standing.
  setWindowTitle(Q(T(batch ? 2925 : 2868)));
  const std::int32_t color = batch ? kYellow : kLightGrey;
  // The empty name addresses the window itself.
  for (const char* name : {"", "b_netto", "vsk", "prefix"}) form_->SetBackColor(ControlId(name), color);
  for (int i = 0; i < 2; ++i) form_->SetBackColor(ControlId("dataval", i), color);
}

void ResSiff::OK_butt_Click() {
  // close leads to deletion, so the choice is stored first.
  popt().ResPer_m2 = dataval[1]->isChecked() ? -1 : 0;
  close();
}

void ResSiff::Command1_Click() {
  using namespace res_siff;
  form_->SetBackColor(ControlId(""), kRed);
  const Integer u = runTables().USERDAY_I;
  // The text is built before the clipboard is cleared, so an exception here leaves the earlier
  // clipboard content in place.
  const std::string text = FiguresCopyText(*form_, Bv().Bv_Systemval.at(u), popt().DiagOption_m2(10) != 0);
  clipboard().Clear();
  clipboard().SetText(text);
  const QColor face = QApplication::palette().color(QPalette::Button);
  // Packs the colour with red lowest: red 212, green 208 and blue 200 become 0xC8D0D4.
  form_->SetBackColor(ControlId(""), static_cast<std::int32_t>(face.red() | (face.green() << 8) | (face.blue() << 16)));
}

void ResSiff::Command2_Click() {
  const ResultOutputLinks& links = resultOutputLinks();
  if (!links.PreparePrinter || !links.PrintResultsTable) return;
  // The events are pumped so that the notice can be drawn before printing occupies the thread.
  vsk->show();
  PumpEvents();
  try {
    // The table draws one page into a prepared job; the window owns the job around it.
    links.PreparePrinter(0, kResultPrintFrameColor, 0, kResultPrintPageColor);
    links.PrintResultsTable(0);
    // With a preview the job is not ended here.
    if (!popt().prints().preview) CurrentPrinter().EndDoc();
  } catch (...) {
    vsk->hide();
    throw;
  }
  vsk->hide();
}

// Lays the figures out on a sheet in memory and puts its cell range on the clipboard as text.
// Override cursors stack in Qt, so the one set here must be restored exactly once on either way
// out.
void ResSiff::copyknapp_Click() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  try {
    Workbook book;
    MemoryWorksheet& sheet = book.AddSheet(CaptionByLanguage("Blad1", "Sheet1"));
    WriteFiguresSheet(sheet, *form_);
    clipboard().SetText(RangeAsText(sheet, ParseCellRange(kFiguresSheetRange)));
  } catch (const std::exception&) {
    // Restored before the message so that the box does not appear under a wait cursor.
    QApplication::restoreOverrideCursor();
    MsgBox(res_siff::T(2922), vbOKOnly);
    return;
  }
  QApplication::restoreOverrideCursor();
}

}  // namespace qn7::gui

#include "moc_res_siff.cpp"
