/*
 * Builds a modal dialog in code and leaves the reading and storing of the settings to two free
 * functions, ExportSettingsForm_Load and ExportSettingsForm_ok_Click. Both reach the controls
 * through a QtFormAccess wrapped around the dialog. The constructor creates, lays out and connects
 * the controls and then loads them, so a new instance is filled before it is shown. The menu
 * commands registered at the end either open such a dialog or run the single export directly.
 */
#include "gui/export/export_settings_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

#include "app/menu_commands.h"
#include "export/export_settings.h"
#include "gui/app/main_window_ref.h"
#include "gui/common/translate_form.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/qt_form_access.h"
#include "gui/platform/window_registry.h"
#include "gui/results/res.h"
#include "results/output/result_sheet_export.h"

namespace qn7::gui {

namespace {

// The two check boxes come back through the reference parameters, so the caller's member pointers
// are set here. Both are children of the frame, which deletes them with itself. The fast box has
// the same caption and text number in every frame; only its object name differs.
QGroupBox* ExportSettingsFrame(QWidget* parent, const char* name, const char* title, int textNumber,
                               QCheckBox*& show, const char* showName, const char* showCaption, int showText,
                               QCheckBox*& fast, const char* fastName) {
  auto* frame = NamedControl(new QGroupBox(QString::fromUtf8(title), parent), name, -1, textNumber);
  show = NamedControl(new QCheckBox(QString::fromUtf8(showCaption), frame), showName, -1, showText);
  fast = NamedControl(new QCheckBox(QString::fromUtf8("Snabbläge"), frame), fastName, -1, 9638);
  auto* rows = new QVBoxLayout(frame);
  rows->addWidget(show);
  rows->addWidget(fast);
  return frame;
}

// The single entry's export: the result window's table to a new workbook.
void ExportSettingsSingleExport() {
  ShowResultWindow();
  CopyToExcel_Click();
}

}  // namespace

ExportSettingsForm::ExportSettingsForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ExportSettingsForm"));
  setWindowTitle(QString::fromUtf8("Inställningar för export av data"));
  setProperty("Tag", QStringLiteral("9631"));
  setModal(true);

  OneExport_Label = MakeLabel(this, "OneExport_Label",
                              "Använd endast en export, gör den snabb och placera den i huvudmeny", 9632);
  OneExport_Combo = NamedControl(new QComboBox(this), "OneExport_Combo");
  OneExport_Combo->setEditable(true);
  IndataFrame = ExportSettingsFrame(this, "IndataFrame", "Indata", 4104, ShowIndata, "ShowIndata", "Visa Indata", 9635,
                                    FastIndata, "FastIndata");
  CurvesFrame = ExportSettingsFrame(this, "CurvesFrame", "Kurvor", 9634, ShowCurves, "ShowCurves", "Visa Kurvor", 9636,
                                    FastCurves, "FastCurves");
  ResultFrame = ExportSettingsFrame(this, "ResultFrame", "Resultat", 89, ShowResult, "ShowResult", "Visa Resultat",
                                    9637, FastResult, "FastResult");
  ok = MakeButton(this, "ok", "Ok", -1, 16);
  Cancel = MakeButton(this, "Cancel", "Avbryt", -1, 15);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(OneExport_Label);
  layout->addWidget(OneExport_Combo);
  auto* frames = new QHBoxLayout;
  frames->addWidget(IndataFrame);
  frames->addWidget(CurvesFrame);
  frames->addWidget(ResultFrame);
  layout->addLayout(frames);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(Cancel);
  layout->addLayout(buttons);

  connect(ok, &QPushButton::clicked, this, &ExportSettingsForm::ok_Click);
  connect(Cancel, &QPushButton::clicked, this, &QDialog::reject);
  RegisterWindow(this);
  // Comes last because loading works on the finished controls; a control created after this call
  // would be neither translated nor filled.
  Form_Load();
}

// The size is adjusted last, since translated captions and loaded values can change the room the
// controls need.
void ExportSettingsForm::Form_Load() {
  TranslateForm(this);
  QtFormAccess form(this);
  ExportSettingsForm_Load(form);
  adjustSize();
}

// The main window's access object is created only if that window exists; otherwise the store
// function gets nullptr. The optional lives until the function returns, so the pointer stays valid
// during the call. A false result leaves the dialog open with its entries intact.
void ExportSettingsForm::ok_Click() {
  QtFormAccess form(this);
  std::optional<QtFormAccess> main;
  if (QWidget* window = MainWindow()) main.emplace(window);
  if (ExportSettingsForm_ok_Click(form, main ? &*main : nullptr)) accept();
}

// The dialog lives on the stack and exec blocks until it closes, so nothing typed before a cancel
// is carried into the next opening.
void ExportSettingsForm::ShowModal() {
  ExportSettingsForm window(MainWindow());
  window.exec();
}

void RegisterExportSettingsMenuCommands() {
  RegisterMenuCommand("MNUExportSetting", [] { ExportSettingsForm::ShowModal(); });
  RegisterMenuCommand("MNUExportSetting_M", [] { ExportSettingsForm::ShowModal(); });
  RegisterMenuCommand("MNUFileExport_M", [] { ExportSettingsSingleExport(); });
}

}  // namespace qn7::gui

#include "moc_export_settings_form.cpp"
