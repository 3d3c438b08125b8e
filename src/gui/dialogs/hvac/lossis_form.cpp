/*
 * Wraps a loss panel in a modeless dialog and adds day buttons, OK and Cancel beside the panel's
 * grid. The panel holds the values of both user days; this code chooses which day it shows. The
 * panel's week setting calls back into the dialog, which shows or hides the day buttons and then
 * shows the right day. OK checks the boxes, fetches the values from the panel and stores them, and
 * the dialog closes if nothing is refused.
 */
#include "gui/dialogs/hvac/lossis_form.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <exception>

#include "app/menu_commands.h"
#include "dialogs/hvac/extra_losses_store.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/hvac/extra_losses_panel.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/hvac/extra_losses.h"
#include "platform/message_box.h"

namespace qn7::gui {

// Named apart from the other windows of this folder, which build as one unit.
namespace lossis_form_layout {

constexpr char kLossisFormName[] = "LossisForm";
constexpr double kRightLeft = 7080, kButtonWidth = 1320, kButtonHeight = 375;

// Runs a click handler and reports what it throws, since an exception must not pass through Qt's
// signal delivery into the event loop.
template <class F>
void Guarded(F&& handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

}  // namespace lossis_form_layout

LossisForm::LossisForm(QWidget* parent) : QDialog(parent) {
  using namespace lossis_form_layout;
  setObjectName(kLossisFormName);
  setWindowTitle(TextByLanguage("Extra energiåtgång", "Extra energy use"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  // The size in twips must be set first, as the next line freezes whatever size the dialog has
  // then.
  PlaceTwips(this, 0, 0, ExtraLossesPanel::kWidth, ExtraLossesPanel::kHeight);
  setFixedSize(size());

  ExtraEnergy_Picture = new ExtraLossesPanel(this, true);
  // The day choice and the buttons stand in the free room right of the grid.
  HelgVarL = MakeLabel(this, "HelgVarL", "VARDAG");
  QFont bold = HelgVarL->font();
  bold.setBold(true);
  HelgVarL->setFont(bold);
  PlaceTwips(HelgVarL, kRightLeft, 1200, 2640, 255);
  Week[0] = MakeButton(this, "Week", "", 0);
  Week[0]->setText(TextByLanguage("Vardag", "Workday"));
  PlaceTwips(Week[0], kRightLeft, 1560, kButtonWidth, kButtonHeight);
  Week[1] = MakeButton(this, "Week", "", 1);
  Week[1]->setText(TextByLanguage("Helgdag", "Holiday"));
  PlaceTwips(Week[1], kRightLeft + kButtonWidth + 60, 1560, kButtonWidth, kButtonHeight);
  ok = MakeButton(this, "ok", "&OK");
  PlaceTwips(ok, kRightLeft, 4080, kButtonWidth, 435);
  Cancel = MakeButton(this, "Cancel", "");
  Cancel->setText(TextByLanguage("&Avbryt", "&Cancel"));
  PlaceTwips(Cancel, kRightLeft + kButtonWidth + 60, 4080, kButtonWidth, 435);
  // The dialog has the panel's measures, so these controls lie in the panel's area and must stand
  // above it to be seen and clicked.
  for (QWidget* w : {static_cast<QWidget*>(HelgVarL), static_cast<QWidget*>(Week[0]),
                     static_cast<QWidget*>(Week[1]), static_cast<QWidget*>(ok), static_cast<QWidget*>(Cancel)})
    w->raise();

  for (int i = 0; i < 2; ++i)
    connect(Week[i], &QPushButton::clicked, this, [this, i] { Guarded([&] { Week_Click(i); }); });
  connect(ok, &QPushButton::clicked, this, [this] { Guarded([&] { ok_Click(); }); });
  connect(Cancel, &QPushButton::clicked, this, &QWidget::close);
  // Set before Form_Load, so the panel can report a change of the week setting from the first load
  // on.
  ExtraEnergy_Picture->WeekSetChanged = [this] { Lossis_WeekSet_Click(); };
  RegisterWindow(this);
  Form_Load();
}

LossisForm* LossisForm::Loaded() { return OpenWindow<LossisForm>(lossis_form_layout::kLossisFormName); }

LossisForm* LossisForm::ShowModeless() {
  LossisForm* window = Loaded();
  // Without a parent no other widget owns the dialog; WA_DeleteOnClose frees it when it closes.
  if (window == nullptr) window = new LossisForm(nullptr);
  ShowInFront(window);
  return window;
}

void LossisForm::Form_Load() {
  ExtraEnergy_Picture->Load(LoadExtraLosses(), 1);
  // Run by hand once, so that the buttons and the day agree with the loaded setting even if
  // loading raised no change.
  Lossis_WeekSet_Click();
}

// Apart, the boxes show the day chosen (the weekday first); together, the weekday's values serve
// both days and only they are shown.
void LossisForm::Lossis_WeekSet_Click() {
  const bool apart = ExtraEnergy_Picture->Lossis_WeekSet->isChecked();
  HelgVarL->setVisible(apart);
  Week[0]->setVisible(apart);
  Week[1]->setVisible(apart);
  // If the holiday is shown and the days are then put together, the boxes go back to day 1.
  ShowDay(apart ? ExtraEnergy_Picture->ShownDay() : 1);
}

// Buttons count from 0 and days from 1: Week[1], the holiday, gives day 2.
void LossisForm::Week_Click(int index) { ShowDay(index + 1); }

void LossisForm::ShowDay(int day) {
  ExtraEnergy_Picture->ShowDay(day);
  const bool apart = ExtraEnergy_Picture->Lossis_WeekSet->isChecked();
  HelgVarL->setText(day == 1 ? TextByLanguage("VARDAG", "WORKDAY") : TextByLanguage("HELGDAG", "HOLIDAY"));
  QtFormAccess form(this);
  // The day's own colour is used only while the days are apart; together, the neutral colour shows
  // that the values belong to neither day alone.
  const std::int32_t colour = apart ? UserDayColour(day) : NeutralColour();
  form.SetBackColor(ControlId("ExtraEnergy_Picture"), colour);
}

void LossisForm::ok_Click() {
  // A box out of range ends OK here, before anything is fetched or stored.
  if (!BoxesInRange(this, ExtraEnergy_Picture->RangedBoxes(), {}, PassedText::AsTyped)) return;
  // The other user day's values, read when its day was left.
  const std::string refusal = StoreExtraLossesAndRun(ExtraEnergy_Picture->Fetch());
  // An empty text means the values were accepted. Otherwise the reason is shown and the dialog
  // stays open with its values.
  if (!refusal.empty()) {
    MsgBox(refusal, vbOKOnly + vbExclamation, windowTitle().toStdString());
    return;
  }
  close();
}

void RegisterLossisFormMenuCommand() {
  RegisterMenuCommand("MNU_EnergyLossis", [] { LossisForm::ShowModeless(); });
}

}  // namespace qn7::gui

#include "moc_lossis_form.cpp"
