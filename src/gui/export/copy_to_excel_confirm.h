#pragma once
// The confirmation "Skriv resultat i excelblad" that adds the current run to the series
// workbook, or turns the series off. Modeless; one instance, brought forward when open again.
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qn7::gui {

class ConfirmCopyToExcelForm : public QDialog {
  Q_OBJECT

 public:
  explicit ConfirmCopyToExcelForm(QWidget* parent = nullptr);

  // Shows the open confirmation, or a fresh one over the main window.
  static ConfirmCopyToExcelForm* ShowConfirm();

  QLabel* FilnameNameLabel = nullptr;
  QLabel* FileTime_Label = nullptr;
  QLabel* FileNameSimId_Label = nullptr;
  QLineEdit* FileNameSimId_Text = nullptr;
  QCheckBox* ThisFunctionStop = nullptr;
  QPushButton* Ok = nullptr;
  QPushButton* Cancel = nullptr;

  void Ok_Click();

 private:
  void Form_Load();
};

}  // namespace qn7::gui
