/*
 * Builds the cooling and power-need windows from one class that differs only in name and caption.
 * InstallHvacEmptySubDialogLinks() stores a function for each in hvacWindowLinks(), and each call
 * ends in ShowModeless().
 */
#include "gui/dialogs/hvac/hvac_empty_sub_dialogs.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "gui/app/main_window_ref.h"
#include "gui/dialogs/hvac/hvac_dialog.h"
#include "gui/dialogs/hvac/hvac_window_links.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/window_registry.h"

namespace qn7::gui {

HvacEmptySubDialog::HvacEmptySubDialog(const char* name, const char* caption, QWidget* parent) : QDialog(parent) {
  setObjectName(QString::fromUtf8(name));
  setWindowTitle(QString::fromUtf8(caption));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  auto* buttons = new QHBoxLayout(this);
  ok = MakeButton(this, "ok", "Ok");
  Cancel = MakeButton(this, "Cancel", "Avbryt");
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(Cancel);
  connect(ok, &QPushButton::clicked, this, &QWidget::close);
  connect(Cancel, &QPushButton::clicked, this, &QWidget::close);
  // Comes after the title and both buttons are set, since it works on the captions the window
  // already has.
  ShowHvacCaptionsInEnglish(this);
  RegisterWindow(this);
}

// The name alone tells the two windows apart, so both can be open together. Closing deletes the
// window, so the returned pointer holds only until then.
HvacEmptySubDialog* HvacEmptySubDialog::ShowModeless(const char* name, const char* caption) {
  auto* window = OpenWindow<HvacEmptySubDialog>(name);
  if (window == nullptr) window = new HvacEmptySubDialog(name, caption, MainWindow());
  ShowInFront(window);
  return window;
}

void InstallHvacEmptySubDialogLinks() {
  hvacWindowLinks().ShowHVAC_NightCooling = [] { HvacEmptySubDialog::ShowModeless(kHvacNightCoolingName, "Aktiv nattkyla"); };
  hvacWindowLinks().ShowHVAC_SFP = [] { HvacEmptySubDialog::ShowModeless(kHvacSfpName, "Systemets elbehov"); };
}

}  // namespace qn7::gui

#include "moc_hvac_empty_sub_dialogs.cpp"
