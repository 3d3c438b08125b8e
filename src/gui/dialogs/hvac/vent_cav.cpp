/*
 * Edits the name of one air-handling unit in a modeless window that is reused from unit to unit.
 * ShowFor finds or makes the window and sets the list and the unit's three index numbers before
 * Form_Load reads them to copy the unit into myAggregat_. OK looks the unit up again by the same
 * numbers instead of keeping a pointer to it. Source is a QPointer, so a destroyed list reads as
 * null, which both Form_Load and Ok_Click test.
 */
#include "gui/dialogs/hvac/vent_cav.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

#include "dialogs/hvac/vent_2017_dialog.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/hvac/vent_2017.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "model/hvac/aggregate_all_class.h"

namespace qn7::gui {

VENT_CAV::VENT_CAV(QWidget* parent) : QDialog(parent) {
  setObjectName(kVentCavFormName);
  SetCaptionByLanguage(this, "CAV Inställningar", "CAV settings");
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);

  auto* outer = new QVBoxLayout(this);
  ValAvPeriod_Text = MakeLabel(this, "ValAvPeriod_Text", VentPeriodBase().c_str());
  QFont bold = ValAvPeriod_Text->font();
  bold.setBold(true);
  ValAvPeriod_Text->setFont(bold);
  outer->addWidget(ValAvPeriod_Text);
  AgregatType_Text = NamedControl(new QLineEdit(QStringLiteral("AgregatType_Text"), this), "AgregatType_Text");
  AgregatType_Text->setMinimumWidth(240);
  outer->addWidget(AgregatType_Text);
  AgregatType_Info_1 = MakeLabel(this, "AgregatType_Info_1", "Tryck på enter för att föra in texten");
  SetCaptionByLanguage(AgregatType_Info_1, "Tryck på enter för att föra in texten", "Press Enter to enter the text");
  AgregatType_Info_1->setVisible(false);
  outer->addWidget(AgregatType_Info_1);
  outer->addStretch(1);
  auto* buttons = new QHBoxLayout;
  Ok = MakeButton(this, "Ok", "Ok");
  SetCaptionByLanguage(Ok, "Ok", "OK");
  Cancel = MakeButton(this, "Cancel", "Avbryt");
  SetCaptionByLanguage(Cancel, "Avbryt", "Cancel");
  buttons->addStretch(1);
  buttons->addWidget(Ok);
  buttons->addWidget(Cancel);
  outer->addLayout(buttons);

  // textEdited fires for the user's typing and not for setText, so loading a name in Form_Load
  // does not mark the box as being typed in.
  connect(AgregatType_Text, &QLineEdit::textEdited, this,
          [this] { SetNameBoxTyping(AgregatType_Text, AgregatType_Info_1, true); });
  connect(AgregatType_Text, &QLineEdit::returnPressed, this, [this] { AgregatType_Text_Enter(); });
  connect(Ok, &QPushButton::clicked, this, [this] {
    try {
      Ok_Click();
    } catch (...) {
      ReportUnhandledError(std::current_exception());
    }
  });
  connect(Cancel, &QPushButton::clicked, this, &QWidget::close);
  RegisterWindow(this);
}

VENT_CAV::~VENT_CAV() { WindowRegistry::Instance().Unregister(this); }

VENT_CAV* VENT_CAV::ShowFor(VENT_2017* source, Integer year, Integer week, Integer index) {
  VENT_CAV* window = OpenWindow<VENT_CAV>(kVentCavFormName);
  // The list becomes the parent, so Qt destroys the dialog along with it. A window found open
  // keeps the parent it was made with.
  if (window == nullptr) window = new VENT_CAV(source);
  window->Source = source;
  window->Year = year;
  window->Week = week;
  window->ActIndex = index;
  // Loaded for every unit asked for, so that OK names the unit the dialog shows.
  try {
    window->Form_Load();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
  ShowInFront(window);
  return window;
}

void VENT_CAV::Form_Load() {
  // Made before the test of Source, because AgregatType_Text_Enter uses the copy without a test of
  // its own.
  if (!myAggregat_) myAggregat_ = std::make_unique<Aggregate_One_Class>();
  if (Source.isNull()) return;
  const auto unit = Source->MyAggregat().Aggregat(Year, Week, ActIndex);
  // The copy is overwritten on each load, so a name taken with Enter for the previous unit but not
  // confirmed with OK is dropped.
  myAggregat_->CopyOf(*unit);
  ValAvPeriod_Text->setText(
      QString::fromStdString(VentCavCaption(Source->ValAvPeriod_Text->text().toStdString(), unit->AggregatTyp)));
  AgregatType_Text->setText(QString::fromStdString(myAggregat_->Name));
  SetNameBoxTyping(AgregatType_Text, AgregatType_Info_1, false);
}

void VENT_CAV::AgregatType_Text_Enter() {
  myAggregat_->Name = AgregatType_Text->text().toStdString();
  SetNameBoxTyping(AgregatType_Text, AgregatType_Info_1, false);
}

void VENT_CAV::Ok_Click() {
  // Only the name: the list may have changed the unit's type or use meanwhile. A list closed in
  // the meantime took its copy of the units with it.
  if (!Source.isNull()) {
    // The copy's name is written, not the box's text: with "A" loaded and "B" typed but not taken
    // with Enter, this writes "A".
    Source->MyAggregat().Aggregat(Year, Week, ActIndex)->Name = myAggregat_->Name;
    Source->activateWindow();
  }
  close();
}

}  // namespace qn7::gui

#include "moc_vent_cav.cpp"
