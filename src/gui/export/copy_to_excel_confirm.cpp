/*
 * Asks for confirmation before the current run goes into the series workbook. The constructor
 * builds the controls and then lets Form_Load fill them from the shared ExcelResults settings. Ok
 * passes the comment and the turn-off tick to ConfirmCopyToExcelOk, whose outcome decides whether
 * the window closes. ShowConfirm reuses the open window through a guarded pointer and creates a
 * new one after the old one has been deleted.
 */
#include "gui/export/copy_to_excel_confirm.h"

#include <QCheckBox>
#include <QDateTime>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

#include "export/result_runs_export.h"
#include "gui/common/translate_form.h"
#include "gui/export/copy_to_excel_form.h"
#include "gui/app/main_window_ref.h"
#include "gui/platform/control_kind.h"
#include "gui/platform/window_registry.h"
#include "results/export/excel_results_class.h"

namespace qn7::gui {

ConfirmCopyToExcelForm::ConfirmCopyToExcelForm(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("ConfirmCopyToExcelForm"));
  setWindowTitle(TextByLanguage("Skriv resultat i excelblad", "Write the results to an Excel sheet"));
  // Closing deletes the dialog, which sets the QPointer in ShowConfirm to null. Without this
  // attribute a closed window would be shown again with its old texts, as Form_Load runs only from
  // the constructor.
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);

  FilnameNameLabel = MakeLabel(this, "FilnameNameLabel", ByLanguage("Aktuellt sparad QN7 fil", "QN7 file saved now"));
  FileTime_Label = MakeLabel(this, "FileTime_Label", "");
  FileNameSimId_Label = MakeLabel(this, "FileNameSimId_Label", ByLanguage("Kommentar", "Comment"));
  FileNameSimId_Text = NamedControl(new QLineEdit(this), "FileNameSimId_Text");
  ThisFunctionStop = NamedControl(
      new QCheckBox(TextByLanguage("Stäng av denna funktion", "Turn this function off"), this), "ThisFunctionStop");
  Ok = MakeButton(this, "Ok", ByLanguage("Ok", "OK"));
  Cancel = MakeButton(this, "Cancel", ByLanguage("Avbryt", "Cancel"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FilnameNameLabel);
  layout->addWidget(FileTime_Label);
  layout->addWidget(FileNameSimId_Label);
  layout->addWidget(FileNameSimId_Text);
  layout->addWidget(ThisFunctionStop);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(Ok);
  buttons->addWidget(Cancel);
  layout->addLayout(buttons);

  connect(Ok, &QPushButton::clicked, this, &ConfirmCopyToExcelForm::Ok_Click);
  connect(Cancel, &QPushButton::clicked, this, &QDialog::close);
  RegisterWindow(this);
  // Runs last because it writes to labels and a text box that must exist by then.
  Form_Load();
}

void ConfirmCopyToExcelForm::Form_Load() {
  const ExcelResults_Class& e = ExcelResults();
  FilnameNameLabel->setText(QString::fromStdString(ConfirmRunName(e)));
  // The date of the project file the runs are saved beside, when it is there.
  const QFileInfo project(QString::fromStdString(e.QN7Fil));
  // A project file that is not on disk leaves the time label empty.
  FileTime_Label->setText(project.exists() ? project.lastModified().toString(QStringLiteral("yyyy-MM-dd hh:mm")) : QString());
  FileNameSimId_Text->setText(QString::fromStdString(e.Kommentar));
  adjustSize();
}

void ConfirmCopyToExcelForm::Ok_Click() {
  // The writer draws its progress bar on the export dialog; without one open it gets one that
  // is never shown.
  std::unique_ptr<CopyToExcelForm> hidden;
  if (CopyToExcelForm::Loaded() == nullptr) hidden = std::make_unique<CopyToExcelForm>(MainWindow());
  // NoWorkbook leaves the window open with the typed comment and tick intact, so the user can try
  // again. The other outcomes close it, and the close also deletes it.
  if (ConfirmCopyToExcelOk(ExcelResults(), ThisFunctionStop->isChecked(), FileNameSimId_Text->text().toStdString()) !=
      ConfirmOutcome::NoWorkbook)
    close();
}

ConfirmCopyToExcelForm* ConfirmCopyToExcelForm::ShowConfirm() {
  static QPointer<ConfirmCopyToExcelForm> open;
  if (!open) open = new ConfirmCopyToExcelForm(MainWindow());
  open->show();
  open->raise();
  open->activateWindow();
  return open;
}

}  // namespace qn7::gui

#include "moc_copy_to_excel_confirm.cpp"
