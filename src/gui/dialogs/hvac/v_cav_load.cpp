/*
 * Creates the V_CAV dialog, loads it and closes it down. ShowFor removes a dialog that is already
 * open, constructs a new one and applies the opener's choices after the load. The constructor
 * wires the parts first and loads last, since LoadCav is given the handlers_ they filled. host_
 * ties the dialog to its opener: closing enables the opener again and clears the pointer, and the
 * destructor does the same job for a dialog that was never closed.
 */
#include <QCloseEvent>
#include <QFrame>
#include <QPushButton>
#include <QTimer>

#include <exception>

#include "dialogs/hvac/v_cav_host.h"
#include "dialogs/hvac/v_cav_load.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/common/window_placement.h"
#include "gui/dialogs/hvac/hvac_window_links.h"
#include "gui/dialogs/hvac/v_cav.h"
#include "gui/dialogs/hvac/v_cav_subdialogs.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"
#include "gui/platform/window_teardown.h"
#include "model/hvac/climate_control_transfers.h"
#include "printing/cav_loss_print.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "runtime/function_ref.h"

namespace qn7::gui {

namespace {



void CavGuarded(FunctionRef<void()> handler) {
  try {
    handler();
  } catch (...) {
    ReportUnhandledError(std::current_exception());
  }
}

}  // namespace

V_CAV::V_CAV(VCavHost& host, QWidget* parent) : QDialog(parent), host_(&host) {
  setObjectName(kCavFormName);
  setWindowTitle(QString::fromUtf8("Klimathållningssystem"));
  setProperty("Tag", QStringLiteral("3336"));  // the title in the program's language
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  Build();
  BuildNightAndSmallHandlers();
  WireFlows();
  setFixedSize(size());
  connect(Cancel[0], &QPushButton::clicked, this, [this] { CavGuarded([this] { Cancel_Click(0); }); });
  connect(ok, &QPushButton::clicked, this, [this] { CavGuarded([this] { ok_Click(); }); });
  WireFlowLimits();
  WireSupplyTemperature();
  WireAdvancedPanel();
  // Form_Load passes handlers_ to LoadCav, so these entries are set before it runs.
  handlers_.SizeAndCentre = [this] { CenterFormInMainWindow(this, kCavWidth, kCavHeight); };
  handlers_.TranslateForm = [this] { TranslateForm(this); };
  WireDiagrams();
  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(300);
  // Starting a running timer begins its 300 ms again. Several RedrawFanPicLater calls in quick
  // succession therefore end in one FanPic_Click, 300 ms after the last.
  Timer1->setSingleShot(true);
  connect(Timer1, &QTimer::timeout, this, [this] {
    if (handlers_.FanPic_Click) CavGuarded(handlers_.FanPic_Click);
  });
  handlers_.RedrawFanPicLater = [this] { Timer1->start(); };
  RegisterWindow(this);
  ConnectCavSubDialogs(*this);
  WireFanPower();
  // Last before the load: it adopts the controls the other parts made.
  WireSmallHandlers();
  Form_Load();
}

// Deleted without closing, the dialog still frees its opener.
V_CAV::~V_CAV() {
  DisconnectControls(this);
  // The hooks' callbacks capture this dialog and use its members. They go while those members
  // still exist, since the child widgets are destroyed later, in the QWidget destructor.
  for (QObject* hook : findChildren<QObject*>())
    if (hook->property(kCavHookProperty).toBool()) delete hook;
  if (host_ != nullptr) host_->SetOpenerEnabled(true);
  cavLossPrintLinks().DrawnElements = nullptr;
}

V_CAV* V_CAV::Loaded() { return OpenWindow<V_CAV>(kCavFormName); }

V_CAV* V_CAV::ShowFor(const SystemSettingsOpening& opening, VCavHost& host) {
  if (V_CAV* open = Loaded()) {
    open->close();
    // WA_DeleteOnClose only schedules the deletion. Deleting at once makes sure the old dialog is
    // gone before the new one is built.
    delete open;
  }
  auto* window = new V_CAV(host, MainWindow());
  window->ApplyOpening(opening);
  ShowInFront(window);
  return window;
}

void V_CAV::CloseFor(const VCavHost& host) {
  V_CAV* open = Loaded();
  // A dialog that belongs to another host is left open.
  if (open == nullptr || open->host_ != &host) return;
  // Cleared before the close, so that neither closeEvent nor the destructor calls back into this
  // host.
  open->host_ = nullptr;
  open->close();
}

void V_CAV::Form_Load() {
  QtFormAccess form(this);
  LoadCav(form, *host_, handlers_, State);
}

// The opener lays out what its own choice decides, after the load.
void V_CAV::ApplyOpening(const SystemSettingsOpening& opening) {
  if (opening.captionText != 0) setWindowTitle(QString::fromStdString(popt().Language().Strings(opening.captionText)));
  if (opening.hideExplain0 && Explain[0] != nullptr) Explain[0]->hide();
  // A negative explain2 leaves the text as the load set it; 1 shows it, and 0 or another positive
  // value hides it.
  if (opening.explain2 >= 0 && Explain[2] != nullptr) Explain[2]->setVisible(opening.explain2 == 1);
  if (opening.showHideSchema && HideSchema != nullptr) HideSchema->show();
}

void V_CAV::Cancel_Click(int /*index*/) { close(); }

void V_CAV::closeEvent(QCloseEvent* event) {
  CavCopies().Ps_VentDialogName.clear();
  if (host_ != nullptr) host_->SetOpenerEnabled(true);
  // With the pointer cleared, the destructor does not enable the opener a second time.
  host_ = nullptr;
  QDialog::closeEvent(event);
}

void InstallV_CAVLinks() {
  InstallCavSubDialogLinks();
  hvacWindowLinks().ShowV_CAV = [](const SystemSettingsOpening& opening, VCavHost& host) {
    V_CAV::ShowFor(opening, host);
  };
}

}  // namespace qn7::gui
