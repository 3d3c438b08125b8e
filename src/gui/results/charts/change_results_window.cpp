/*
 * Shows a result record's energy and power figures in editable boxes and writes the edited texts
 * back into it. The two Show functions choose the record, set ForceT and ForceA and call Load,
 * which resets the mode and fills the rows through PRI and SetRow. ok_Click and SaveAs_Click go
 * the other way, through GetAllRows and GetRow, and SaveAs_Click then saves to a chosen file. Both
 * refuse while whole-house totals are shown. The area box is shared state: filling the rows and
 * storing the area both read its current text.
 */
#include "gui/results/charts/change_results_window.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

#include "common/app_state.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "settings/form_translation.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/input/bv_input.h"
#include "model/results/fysikal_class.h"
#include "model/results/run_results.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "runtime/format.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

namespace change_results_window {
constexpr char kFormName[] = "ChangeResults";
std::string PerSquareMetreFirst() { return CaptionByLanguage("välj först att visa per m2", "first choose to show per m2"); }
QString Q(const std::string& s) { return QString::fromStdString(s); }
// The hourglass while the project is written, back in every case.
struct Hourglass {
  Hourglass() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Hourglass() { QGuiApplication::restoreOverrideCursor(); }
  // A copy would restore the cursor a second time, while each restore must match one set on Qt's
  // cursor stack.
  Hourglass(const Hourglass&) = delete;
  Hourglass& operator=(const Hourglass&) = delete;
};
}  // namespace change_results_window

ChangeResults::ChangeResults(QWidget* parent) : QDialog(parent) {
  using namespace change_results_window;
  NameControl(this, kFormName);
  setWindowTitle(TextByLanguage("Ändra resultat", "Change results"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);

  auto* outer = new QVBoxLayout(this);
  auto* grid = new QGridLayout;
  grid->setVerticalSpacing(2);
  auto* energy = MakeLabel(this, "Label3", ByLanguage("Energi", "Energy"));
  auto* power = MakeLabel(this, "Label4", ByLanguage("Effekt", "Power"));
  energy->setAlignment(Qt::AlignCenter);
  power->setAlignment(Qt::AlignCenter);
  grid->addWidget(energy, 0, 1, 1, 3);
  grid->addWidget(power, 0, 5, 1, 3);
  const char* headings[6] = {"Day", "Night", "Total", "Day", "Night", "Set"};
  const char* swedishHeadings[6] = {"Dag", "Natt", "Totalt", "Dag", "Natt", "Inställd"};
  for (int h = 0; h < 6; ++h) {
    auto* l = NamedControl(new QLabel(TextByLanguage(swedishHeadings[h], headings[h]), this), "Label1", h);
    l->setAlignment(Qt::AlignCenter);
    // Headings 0 to 2 go to columns 1 to 3 and headings 3 to 5 to columns 5 to 7. Column 4 is left
    // free for the energy unit.
    grid->addWidget(l, 1, h < 3 ? 1 + h : 2 + h);
  }
  auto box = [this](const char* name, int i) {
    auto* b = NamedControl(new QLineEdit(QStringLiteral("-"), this), name, i);
    b->setMinimumWidth(80);
    b->setAlignment(Qt::AlignRight);
    return b;
  };
  for (int i = 0; i < kChangeResultsRows; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const int r = 2 + i;
    TypeOfResult[k] = NamedControl(new QLabel(QStringLiteral("TypeOfResult"), this), "TypeOfResult", i);
    EnergyDay[k] = box("EnergyDay", i);
    EnergyNight[k] = box("EnergyNight", i);
    EnergyTotal[k] = box("EnergyTotal", i);
    EnergySort[k] = NamedControl(new QLabel(QStringLiteral("kWh/m2"), this), "EnergySort", i);
    PowerDay[k] = box("PowerDay", i);
    PowerNight[k] = box("PowerNight", i);
    PowerSet[k] = box("PowerSet", i);
    PowerSort[k] = NamedControl(new QLabel(QStringLiteral("W/m2"), this), "PowerSort", i);
    grid->addWidget(TypeOfResult[k], r, 0);
    grid->addWidget(EnergyDay[k], r, 1);
    grid->addWidget(EnergyNight[k], r, 2);
    grid->addWidget(EnergyTotal[k], r, 3);
    grid->addWidget(EnergySort[k], r, 4);
    grid->addWidget(PowerDay[k], r, 5);
    grid->addWidget(PowerNight[k], r, 6);
    grid->addWidget(PowerSet[k], r, 7);
    grid->addWidget(PowerSort[k], r, 8);
  }
  outer->addLayout(grid);

  // The bottom panel.
  auto* panel = new QWidget(this);
  panel->setObjectName(QStringLiteral("HGT"));
  auto* bottom = new QGridLayout(panel);
  // This label and the unit with index 24 are not put in the row arrays, so HideRow and SetRow
  // leave them alone.
  bottom->addWidget(NamedControl(new QLabel(QString::fromStdString(CaptionByLanguage("Totalarea", "Total area")), panel), "TypeOfResult", 24), 0, 0);
  totyta = NamedControl(new QLineEdit(QStringLiteral("-"), panel), "totyta");
  totyta->setAlignment(Qt::AlignRight);
  bottom->addWidget(totyta, 0, 1);
  bottom->addWidget(NamedControl(new QLabel(QStringLiteral("m2"), panel), "EnergySort", 24), 0, 2);
  Showalls = NamedControl(new QCheckBox(QString::fromUtf8("Visa total för hela huset"), panel), "Showalls");
  Showalls->setText(QString::fromStdString(CaptionByLanguage("Visa total för hela huset", "Show totals for the whole house")));
  bottom->addWidget(Showalls, 1, 0, 1, 3);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  SaveAs = MakeButton(panel, "SaveAs", ByLanguage("Spara som", "Save as"));
  ok = MakeButton(panel, "ok", ByLanguage("Ok", "OK"));
  Cancel = MakeButton(panel, "Cancel", ByLanguage("Avbryt", "Cancel"));
  for (QPushButton* b : {SaveAs, ok, Cancel}) buttons->addWidget(b);
  bottom->addLayout(buttons, 2, 0, 1, 9);
  bottom->setColumnStretch(3, 1);
  panel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
  outer->addWidget(panel);
  outer->addStretch(1);
  RegisterWindow(this);
  TranslateForm(this);

  connect(ok, &QPushButton::clicked, this, [this] { ok_Click(); });
  connect(SaveAs, &QPushButton::clicked, this, [this] { SaveAs_Click(); });
  connect(Cancel, &QPushButton::clicked, this, &QWidget::close);
  // The clicked signal comes from the user's click and not from setChecked, so Load can clear the
  // box without starting Showalls_Click. For the same reason Load has to set mode_ itself.
  connect(Showalls, &QCheckBox::clicked, this, [this] { Showalls_Click(); });
}

ChangeResults::~ChangeResults() { WindowRegistry::Instance().Unregister(this); }

// A null result_ means the year result, which is looked up at first use. The address is then kept
// until one of the Show functions sets result_ again.
ResultatClass& ChangeResults::Result() {
  if (result_ == nullptr) result_ = &YearResult();
  return *result_;
}

// The area must be in its box before PRI, because SetRow reads it from there for each row. The
// rows hidden here come back when PRI reaches them through SetRow.
void ChangeResults::Load() {
  totyta->setText(change_results_window::Q(Format(Bv().Bv_Totalyta)));
  for (int i = 1; i < kChangeResultsRows; ++i) HideRow(i);
  Showalls->setChecked(false);
  mode_ = ChangeResultsMode::PerSquareMetre;
  PRI();
}

// Hidden widgets take no room in a Qt layout, so the rows below move up and leave no gap.
void ChangeResults::HideRow(int row) {
  const auto k = static_cast<std::size_t>(row);
  for (QWidget* w : std::initializer_list<QWidget*>{TypeOfResult[k], EnergyDay[k], EnergyNight[k], EnergyTotal[k], EnergySort[k],
                                                   PowerDay[k], PowerNight[k], PowerSet[k], PowerSort[k]})
    w->hide();
}

void ChangeResults::SetRow(const char* name, int row, const FysikalClass& quantity) {
  using namespace change_results_window;
  const auto k = static_cast<std::size_t>(row);
  for (QWidget* w : std::initializer_list<QWidget*>{TypeOfResult[k], EnergyDay[k], EnergyNight[k], EnergyTotal[k], EnergySort[k],
                                                   PowerDay[k], PowerNight[k], PowerSet[k], PowerSort[k]})
    w->show();
  TypeOfResult[k]->setText(QString::fromUtf8(name));
  // The numbers come from the record and not from the boxes, so a change of mode replaces typed
  // text that has not been stored. An edited area takes effect at the next fill.
  const ChangeResultsRowTexts t = ChangeResultsFill(quantity, mode_, NumValue(totyta->text().toStdString()).ToDouble());
  EnergyDay[k]->setText(Q(t.energy[0]));
  EnergyNight[k]->setText(Q(t.energy[1]));
  EnergyTotal[k]->setText(Q(t.energy[2]));
  PowerDay[k]->setText(Q(t.power[0]));
  PowerNight[k]->setText(Q(t.power[1]));
  PowerSet[k]->setText(Q(t.power[2]));
  EnergySort[k]->setText(Q(t.energyUnit));
  PowerSort[k]->setText(Q(t.powerUnit));
}

// The mode is not passed on to ChangeResultsStore, so the boxes must hold values per square metre
// when this runs. The checks in ok_Click and SaveAs_Click see to that; the unit texts are left
// empty.
void ChangeResults::GetRow(int row, FysikalClass& quantity) const {
  const auto k = static_cast<std::size_t>(row);
  ChangeResultsRowTexts t;
  t.energy = {EnergyDay[k]->text().toStdString(), EnergyNight[k]->text().toStdString(), EnergyTotal[k]->text().toStdString()};
  t.power = {PowerDay[k]->text().toStdString(), PowerNight[k]->text().toStdString(), PowerSet[k]->text().toStdString()};
  ChangeResultsStore(quantity, t);
}

void ChangeResults::PRI() {
  // Hiding comes first, so a row that kChangeResultsShownRows lists ends up visible whatever its
  // state was.
  for (int i : {5, 13, 18}) HideRow(i);
  for (const ChangeResultsRow& r : kChangeResultsShownRows) SetRow(CaptionByLanguage(r.label, r.english).c_str(), r.row, Result().Part(r.part));
}

void ChangeResults::GetAllRows() {
  for (const ChangeResultsRow& r : kChangeResultsShownRows) GetRow(r.row, Result().Part(r.part));
  ChangeResultsStoreArea(NumValue(totyta->text().toStdString()).ToDouble(), ForceT, ForceA);
}

void ChangeResults::Showalls_Click() {
  mode_ = Showalls->isChecked() ? ChangeResultsMode::WholeHouse : ChangeResultsMode::PerSquareMetre;
  PRI();
}

void ChangeResults::ok_Click() {
  try {
    if (mode_ == ChangeResultsMode::WholeHouse) {
      MsgBox(change_results_window::PerSquareMetreFirst(), vbOKOnly);
      return;
    }
    GetAllRows();
    // Reached when all rows are stored; if storing throws, the window stays open with the typed
    // texts and the error is reported.
    close();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

void ChangeResults::SaveAs_Click() {
  try {
    if (mode_ == ChangeResultsMode::WholeHouse) {
      MsgBox(change_results_window::PerSquareMetreFirst(), vbOKOnly);
      return;
    }
    // The boxes go into the record before the dialog opens, so the record keeps the edits even
    // when the dialog is cancelled.
    GetAllRows();
    FileDialogRequest request;
    request.filter = popt().Language().Strings(215);
    request.defaultExt = "qn7";
    request.title = popt().Language().Strings(216);
    request.flags = cdlOFNOverwritePrompt | cdlOFNHideReadOnly;
    const FileDialogResult chosen = ShowSave(request);
    if (chosen.cancelled || chosen.fileName.empty()) return;
    // Created after the dialog, which thus keeps the normal cursor. If saving throws, the
    // destructor runs before the handler below, so the error is reported without the hourglass.
    const change_results_window::Hourglass wait;
    ChangeResultsSaveAs(chosen.fileName.string(), chosen.fileTitle.empty() ? chosen.fileName.filename().string() : chosen.fileTitle);
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

ChangeResults* ChangeResults::ShowFromMainWindow() {
  // Each opening from the main window starts on the latest result with no co-run cell.
  ChangeResults* w = ShowSingleWindow<ChangeResults>(change_results_window::kFormName, MainWindow());
  // The window may be one that is already open, so everything a co-run cell could have left behind
  // is set anew, including the visibility of the ok button.
  w->ForceT = 0;
  w->ForceA = 0;
  w->result_ = nullptr;
  w->ok->hide();
  w->Load();
  return w;
}

// The record is kept by address and edited in place, not owned. It must outlive the window or its
// next opening for another record.
ChangeResults* ChangeResults::ShowForCoRunCell(ResultatClass& record, int forceT, int forceA, double cellArea) {
  ChangeResults* w = ShowSingleWindow<ChangeResults>(change_results_window::kFormName, MainWindow());
  w->ForceT = forceT;
  w->ForceA = forceA;
  w->result_ = &record;
  w->ok->show();
  w->Load();
  // Load writes Bv_Totalyta into the box, so the cell's area has to follow it. A later change of
  // mode and GetAllRows then read the cell's area.
  w->totyta->setText(change_results_window::Q(Format(cellArea)));
  return w;
}

}  // namespace qn7::gui

#include "moc_change_results_window.cpp"
