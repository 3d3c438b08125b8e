/*
 * Shows a modal form for the time control of one heat production unit and passes the answers on
 * when OK is pressed. Show builds the form, copies the unit into MyEditData and keeps the unit's
 * address in unit_; Form_Load then fills the controls from the copy. The two check boxes decide
 * whether the schedule panel is seen and whether the percentages can be typed. Ok_Click hands the
 * shown values, the copy and the unit together to the storing function. The signals are connected
 * in the constructor, so filling the controls already runs the handlers.
 */
#include "gui/dialogs/hvac/tidstyrnins_form.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "dialogs/hvac/time_control_dialog.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/reported_handler.h"
#include "gui/platform/window_registry.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

// Its own names: the windows of this folder build as one unit.
namespace tidstyrning_window {

// Number of the language text shown as tool tip on the two openers while they are greyed.
constexpr Integer kTidstyrningNotAvailableText = 9780;

QString TidQ(const std::string& text) { return QString::fromStdString(text); }

// The left text of each pair repeats, letter for letter, a caption set in the constructor; a
// caption changed there must be changed here too.
constexpr CaptionPair kTidstyrningEnglish[] = {
    {"Tidstyrning", "Time control"},
    {"Dygnsuppdelning", "Split by time of day"},
    {"Vardag/Helg uppdelning", "Split into weekdays and weekends"},
    {"Drift vid resp. dagtyp [%]", "Operation on each type of day [%]"},
    {"Vardagar", "Weekdays"},
    {"Helger", "Weekends"},
    {"Driftschema", "Operating schedule"},
    {"Detaljerade tider för fläktstyrning", "Detailed times for fan control"},
    {"Ändra", "Change"},
    {"Ta bort", "Delete"},
    {"Avbryt", "Cancel"},
    {"Ok", "OK"},
};

}  // namespace tidstyrning_window

// Builds the controls around a fresh MyEditData. No unit is known yet: unit_ stays null until Show
// sets it.
TidstyrninsForm::TidstyrninsForm(QWidget* parent) : QDialog(parent), MyEditData(std::make_unique<PrimärEnergiUnits>()) {
  using namespace tidstyrning_window;
  setObjectName(kTidstyrninsFormName);
  setWindowTitle(QStringLiteral("Tidstyrning"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(true);

  auto* outer = new QVBoxLayout(this);
  DygnsuppdelningCheck = NamedControl(new QCheckBox(QStringLiteral("Dygnsuppdelning"), this), "DygnsuppdelningCheck");
  Vardag_Helg_UppdelningCheck =
      NamedControl(new QCheckBox(QStringLiteral("Vardag/Helg uppdelning"), this), "Vardag_Helg_UppdelningCheck");
  outer->addWidget(DygnsuppdelningCheck);
  outer->addWidget(Vardag_Helg_UppdelningCheck);

  auto* usage = new QGridLayout;
  Label13 = MakeLabel(this, "Label13", "Drift vid resp. dagtyp [%]");
  usage->addWidget(Label13, 0, 0, 1, 2);
  constexpr const char* kDayTypes[] = {"Vardagar", "Helger"};
  for (int i = 0; i < 2; ++i) {
    Månadsnamn[static_cast<std::size_t>(i)] = MakeLabel(this, "Månadsnamn", kDayTypes[i]);
    // Both labels carry the same name, so the index tells them apart.
    NameControl(Månadsnamn[static_cast<std::size_t>(i)], "Månadsnamn", i);
    usage->addWidget(Månadsnamn[static_cast<std::size_t>(i)], 1, i);
  }
  Vardagsdrift = NamedControl(new QLineEdit(QStringLiteral("0"), this), "Vardagsdrift");
  Helgdrift = NamedControl(new QLineEdit(QStringLiteral("0"), this), "Helgdrift");
  usage->addWidget(Vardagsdrift, 2, 0);
  usage->addWidget(Helgdrift, 2, 1);
  outer->addLayout(usage);

  // The schedule's name, openers and removal button all sit inside this frame, so one setVisible
  // on it shows or hides them together.
  Detalx = NamedControl(new QFrame(this), "Detalx");
  Detalx->setFrameShape(QFrame::StyledPanel);
  auto* panel = new QGridLayout(Detalx);
  Label7 = MakeLabel(Detalx, "Label7", "Driftschema");
  panel->addWidget(Label7, 0, 0, 1, 3);
  Shedule = NamedControl(new QFrame(Detalx), "Shedule");
  auto* schedule = new QHBoxLayout(Shedule);
  schedule->setContentsMargins(0, 0, 0, 0);
  NamnSh = NamedControl(new QLineEdit(TextByLanguage("- Namn -", "- Name -"), Shedule), "NamnSh");
  schedule->addWidget(NamnSh);
  panel->addWidget(Shedule, 1, 0, 1, 3);
  tid = MakeButton(Detalx, "tid");
  tid->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  tid_c = MakeLabel(Detalx, "tid_c", "Detaljerade tider för fläktstyrning");
  panel->addWidget(tid, 2, 0);
  panel->addWidget(tid_c, 2, 1, 1, 2);
  EditSh = MakeButton(Detalx, "EditSh", "Ändra");
  DelSh = MakeButton(Detalx, "DelSh", "Ta bort");
  auto* change = new QHBoxLayout;
  change->addWidget(EditSh);
  change->addWidget(DelSh);
  panel->addLayout(change, 3, 0, 1, 3);
  outer->addWidget(Detalx);

  auto* buttons = new QHBoxLayout;
  Ok = MakeButton(this, "Ok", "Ok");
  Cancel = MakeButton(this, "Cancel", "Avbryt");
  buttons->addStretch(1);
  buttons->addWidget(Ok);
  buttons->addWidget(Cancel);
  outer->addLayout(buttons);

  // Until the day-schedule editor is installed, its two openers are greyed.
  const bool editor = static_cast<bool>(tidstyrningLinks().ShowPowerSche);
  // The link is looked at once, while the form is built; an editor installed later enables the
  // buttons only in the next form.
  for (QWidget* opener : {static_cast<QWidget*>(tid), static_cast<QWidget*>(EditSh)}) {
    opener->setEnabled(editor);
    if (!editor) opener->setToolTip(TidQ(popt().Language().Strings(kTidstyrningNotAvailableText)));
  }

  connect(DygnsuppdelningCheck, &QCheckBox::stateChanged, this,
          [this] { RunReported([this] { DygnsuppdelningCheck_Click(); }); });
  connect(Vardag_Helg_UppdelningCheck, &QCheckBox::stateChanged, this,
          [this] { RunReported([this] { Vardag_Helg_UppdelningCheck_Click(); }); });
  connect(tid, &QPushButton::clicked, this, [this] { RunReported([this] { tid_Click(); }); });
  // Ändra opens the same editor as the icon button, through the same handler.
  connect(EditSh, &QPushButton::clicked, this, [this] { RunReported([this] { tid_Click(); }); });
  connect(DelSh, &QPushButton::clicked, this, [] { RunReported([] { TidstyrninsForm_DelSh_Change(); }); });
  connect(Ok, &QPushButton::clicked, this, [this] { RunReported([this] { Ok_Click(); }); });
  // Cancel goes straight to reject and so passes by Ok_Click, the step that stores.
  connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
  ShowCaptionsInEnglish(this, kTidstyrningEnglish);
  RegisterWindow(this);
}

// Defined here because the header only forward-declares PrimärEnergiUnits, and the unique_ptr
// needs the complete type to delete it.
TidstyrninsForm::~TidstyrninsForm() = default;

// The unit must outlive the call, since unit_ keeps its address while the form is open. The copy
// has to be filled before Form_Load, which reads MyEditData and not the unit.
bool TidstyrninsForm::Show(PrimärEnergiUnits& unit) {
  auto* window = new TidstyrninsForm(MainWindow());
  TidstyrningCopyUnit(*window->MyEditData, unit);
  window->unit_ = &unit;
  RunReported([window] { window->Form_Load(); });
  // exec() deletes the form itself before returning, because WA_DeleteOnClose is set. The window
  // pointer must not be used after this line, so the answer is taken from the return value.
  return window->exec() == QDialog::Accepted;
}

// The boxes' handlers run as the values are set, so the panel and the percentage boxes follow
// the two check boxes; the percentages are set last, as the split box's click puts "100" in both.
void TidstyrninsForm::Form_Load() {
  TranslateToolTips(this);
  const TidstyrningTexts t = TidstyrninsForm_Load(*MyEditData);
  Vardag_Helg_UppdelningCheck->setChecked(t.VardagHelg);
  DygnsuppdelningCheck->setChecked(t.Dygnsuppdelning);
  Vardagsdrift->setText(QString::fromStdString(t.Vardagsdrift));
  Helgdrift->setText(QString::fromStdString(t.Helgdrift));
  // These three lines are needed although the handlers do the same work: setChecked emits
  // stateChanged only when the state changes. A new check box is unticked, so a stored false runs
  // no handler, and without them the panel would stay visible and the percentages open for typing.
  Detalx->setVisible(t.Dygnsuppdelning);
  Vardagsdrift->setEnabled(t.VardagHelg);
  Helgdrift->setEnabled(t.VardagHelg);
}

// Changes only what is seen; what the panel holds is kept while it is hidden.
void TidstyrninsForm::DygnsuppdelningCheck_Click() { Detalx->setVisible(DygnsuppdelningCheck->isChecked()); }

// Runs on ticking and on unticking, and both replace the percentages. With 80 and 40 typed,
// unticking leaves 100 and 100 greyed; ticking again opens the boxes but does not bring 80 and 40
// back.
void TidstyrninsForm::Vardag_Helg_UppdelningCheck_Click() {
  using namespace tidstyrning_window;
  Vardagsdrift->setText(QString::fromLatin1(kTidstyrningFullUsage));
  Helgdrift->setText(QString::fromLatin1(kTidstyrningFullUsage));
  const bool split = Vardag_Helg_UppdelningCheck->isChecked();
  Vardagsdrift->setEnabled(split);
  Helgdrift->setEnabled(split);
}

// Gives the editor the pattern number and the working copy, not the unit being edited.
void TidstyrninsForm::tid_Click() {
  const auto& show = tidstyrningLinks().ShowPowerSche;
  // Tested again at the click, as an empty link cannot be called.
  if (!show) return;
  show(kTidstyrningScheduleId, MyEditData->DayTimeControlPatternNr, *MyEditData);
}

void TidstyrninsForm::Ok_Click() {
  // unit_ is null when the form was constructed without Show; OK then closes it and stores
  // nothing.
  if (unit_ != nullptr) {
    TidstyrningTexts shown;
    shown.Dygnsuppdelning = DygnsuppdelningCheck->isChecked();
    shown.VardagHelg = Vardag_Helg_UppdelningCheck->isChecked();
    // The percentages go on as typed text; nothing is converted or checked in this form.
    shown.Vardagsdrift = Vardagsdrift->text().toStdString();
    shown.Helgdrift = Helgdrift->text().toStdString();
    // MyPrimEnergy() is dereferenced, so it must not be null here. If the storing throws, accept()
    // is not reached and the form stays open.
    TidstyrninsForm_Ok(shown, *MyEditData, *unit_, *MyPrimEnergy());
  }
  accept();
}

}  // namespace qn7::gui

#include "moc_tidstyrnins_form.cpp"
