/*
 * Offers one check box per test year and hands the download itself to DownloadClimateDialog, which
 * reads the boxes through form_. The constructor builds the controls, gives the logic its two
 * callbacks and then registers the window. OK runs the logic and closes, and the destructor takes
 * the window out of the registry again.
 */
#include "gui/dialogs/climate/download_climate_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/dialogs/climate/sel_ort_sveby.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/safe_application.h"
#include "gui/platform/window_registry.h"

namespace qn7::gui {

DownloadClimateForm::DownloadClimateForm(QWidget* parent) : QDialog(parent) {
  setObjectName(kDownloadClimateFormName);
  setWindowTitle(TextByLanguage("Ladda ner klimat", "Download climate"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  form_ = std::make_unique<QtFormAccess>(this);
  auto* layout = new QVBoxLayout(this);
  // Box i stands for DownloadYearOf(i), so the boxes must keep that function's order.
  for (int i = 0; i < kDownloadYears; ++i) {
    const QString caption = TextByLanguage("Sveby -  Testår %1 för 332 kommuner i Sverige",
                                           "Sveby -  Test year %1 for 332 municipalities in Sweden")
                                .arg(DownloadYearOf(i).year);
    Check1[i] = NamedControl(new QCheckBox(caption, this), "Check1", i);
    layout->addWidget(Check1[i]);
  }
  Label1 = MakeLabel(this, "Label1", "");
  Label1->setWordWrap(true);
  layout->addWidget(Label1);
  ok = MakeButton(this, "ok", "&OK");
  Cancel = MakeButton(this, "Cancel", ByLanguage("&Avbryt", "&Cancel"));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(Cancel);
  layout->addLayout(buttons);

  // ok_Click runs on the GUI thread, so pending paints and clicks wait until it calls this or
  // returns.
  logic_.DoEvents = [] { PumpEvents(); };
  // Loaded() gives null when the site window is not open, and the refresh is then skipped.
  logic_.RefreshSiteWindow = [] {
    if (sel_ort_sveby* site = sel_ort_sveby::Loaded()) site->Form_Load();
  };
  // An exception must not leave a Qt slot, so it is reported here; the window closes after a
  // failure too.
  connect(ok, &QPushButton::clicked, this, [this] {
    try {
      logic_.ok_Click(*form_);
    } catch (...) {
      ReportUnhandledError(std::current_exception());
    }
    close();
  });
  connect(Cancel, &QPushButton::clicked, this, &QDialog::close);
  RegisterWindow(this);
}

DownloadClimateForm::~DownloadClimateForm() { WindowRegistry::Instance().Unregister(this); }

DownloadClimateForm* DownloadClimateForm::Loaded() { return OpenWindow<DownloadClimateForm>(kDownloadClimateFormName); }

DownloadClimateForm* DownloadClimateForm::ShowModeless() {
  return ShowSingleWindow<DownloadClimateForm>(kDownloadClimateFormName, MainWindow());
}

// Stores a callable in the shared link, so that the code behind the button need not know this
// class.
void InstallClimateDownloadLink() { ShowClimateDownloadLink() = [] { DownloadClimateForm::ShowModeless(); }; }

}  // namespace qn7::gui

#include "moc_download_climate_form.cpp"
