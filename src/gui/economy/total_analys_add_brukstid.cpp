/*
 * Takes a number of years and a colour from the user and hands them as one class to the analysis
 * the caller passed in. The constructor builds the controls and connects them; a press on the
 * colour field changes colour_ and repaints the field, and OK sends the typed years through
 * TypedLife and then AddServiceLife. Only the outcome Added accepts the dialog, so a refused entry
 * stays on the screen to be corrected. The dialog holds a reference, not a copy, so the analysis
 * must live at least as long as the dialog.
 */
#include "gui/economy/total_analys_add_brukstid.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>
#include <string>

#include "economy/measures/service_life.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/reported_handler.h"
#include "gui/platform/window_registry.h"
#include "model/economy/total_analys_class.h"
#include "model/input/field_ranges.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "runtime/convert.h"
#include "settings/language_texts.h"
#include "settings/number_input.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::gui {

namespace add_life {

// Number of the language text that ok_Click shows when AddServiceLife answers Full.
constexpr int kLivesFullText = 9005;
constexpr Long kFirstColour = 16711680;  // blue, the first class's

std::string LifeText(Integer n) { return popt().Language().Strings(n); }

// A box's years as a life: a number in the classes' range, else the message naming the box and
// the range, and nothing.
std::optional<Single> TypedLife(QLineEdit* box, const QLabel* label) {
  const FieldCheck check = CheckFieldText(RangedField::MeasureLifeClass, box->text().toStdString(), label->text().toStdString());
  if (!check.ok) {
    MsgBox(check.message, vbOKOnly);
    return std::nullopt;
  }
  return static_cast<Single>(check.value);
}

}  // namespace add_life

TotalAnalysAddBrukstid::TotalAnalysAddBrukstid(TotalAnalysClass& analysis, QWidget* parent)
    : QDialog(parent), analysis_(analysis), colour_(add_life::kFirstColour) {
  setObjectName(kTotalAnalysAddBrukstidName);
  setWindowTitle(TextByLanguage("Addera en brukstid", "Add a service life"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* layout = new QVBoxLayout(this);
  auto* row = new QHBoxLayout;
  layout->addLayout(row);
  BrukstidLabel = MakeLabel(this, "BrukstidLabel", ByLanguage("Brukstid [år]", "Service life [years]"));
  BrukstiderÅrText = NamedControl(new QLineEdit(QStringLiteral("0"), this), "BrukstiderÅrText");
  BrukstiderÅrText->setMaximumWidth(80);
  BrukstiderFärgText = NamedControl(new QLineEdit(this), "BrukstiderFärgText");
  BrukstiderFärgText->setReadOnly(true);
  BrukstiderFärgText->setMaximumWidth(40);
  // A line edit has no clicked signal, so the press on the colour field is caught in eventFilter.
  BrukstiderFärgText->installEventFilter(this);
  row->addWidget(BrukstidLabel);
  row->addWidget(BrukstiderÅrText);
  row->addWidget(BrukstiderFärgText);
  auto* buttons = new QHBoxLayout;
  layout->addLayout(buttons);
  ok = MakeButton(this, "ok", "OK", -1, 286);
  Cancel = MakeButton(this, "Cancel", "Avbryt", -1, 15);
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(Cancel);
  connect(ok, &QPushButton::clicked, this, [this] { RunReported([this] { ok_Click(); }); });
  connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
  Paint();
  RegisterWindow(this);
  TranslateForm(this, "en");
}

bool TotalAnalysAddBrukstid::ShowModal(TotalAnalysClass& analysis, QWidget* parent) {
  auto* dialog = new TotalAnalysAddBrukstid(analysis, parent);
  dialog->setWindowModality(Qt::ApplicationModal);
  // Because of WA_DeleteOnClose, exec() deletes the dialog before it returns its result; the
  // pointer must not be used after this call.
  return dialog->exec() == QDialog::Accepted;
}

bool TotalAnalysAddBrukstid::eventFilter(QObject* watched, QEvent* event) {
  if (watched == BrukstiderFärgText && event->type() == QEvent::MouseButtonPress) {
    RunReported([this] { BrukstiderFärgText_Click(); });
    // The press is used up here, so the line edit doesn't also react by placing its cursor.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// colour_ keeps red in its lowest byte, then green, then blue. The starting 16711680 is
// hexadecimal FF0000 and so becomes rgb(0,0,255). Text and background get the same colour, which
// leaves the field a plain swatch.
void TotalAnalysAddBrukstid::Paint() {
  const QString rgb =
      QStringLiteral("rgb(%1,%2,%3)").arg(colour_ & 0xFF).arg((colour_ >> 8) & 0xFF).arg((colour_ >> 16) & 0xFF);
  BrukstiderFärgText->setStyleSheet(QStringLiteral("background:%1;color:%1").arg(rgb));
}

void TotalAnalysAddBrukstid::BrukstiderFärgText_Click() {
  ColorDialogRequest request;
  // The colour dialog opens on the present colour; a cancel leaves colour_ and the swatch as they
  // were.
  request.color = static_cast<std::int32_t>(colour_);
  const ColorDialogResult chosen = ShowColor(request);
  if (chosen.cancelled) return;
  colour_ = chosen.color;
  Paint();
}

void TotalAnalysAddBrukstid::ok_Click() {
  const std::optional<Single> years = add_life::TypedLife(BrukstiderÅrText, BrukstidLabel);
  if (!years) return;
  // AddServiceLife decides whether the class fits and reports it; the two refusals return without
  // accept(), which keeps the typed years and the chosen colour.
  switch (AddServiceLife(analysis_, *years, static_cast<Long>(colour_))) {
    case LifeAdded::Exists:
      MsgBox("Brukstiden " + CStr(*years) + " finns redan!", vbOKOnly);
      return;
    case LifeAdded::Full:
      MsgBox(add_life::LifeText(add_life::kLivesFullText), vbOKOnly);
      return;
    case LifeAdded::Added:
      accept();
      return;
  }
}

}  // namespace qn7::gui

#include "moc_total_analys_add_brukstid.cpp"
