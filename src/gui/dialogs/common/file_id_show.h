#pragma once
// The data-file identity window FileIDShow ("Användare"): the name and date of the project's
// file, its simulation id (the change stamp) and its format version. It only shows: nothing typed
// into its boxes is stored. The main window's "Användare" opens a fresh one modally.
#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qn7::gui {

class FileIDShow : public QDialog {
  Q_OBJECT

 public:
  explicit FileIDShow(QWidget* parent = nullptr);

  // Grunden.MNUFile_ide_Click: loads the window afresh and shows it modally.
  static void ShowModal();

  QLabel* SimuleringsidLabel = nullptr;
  QLineEdit* SimuleringsidText = nullptr;
  QGroupBox* Frame1 = nullptr;
  QLabel* FilNameLabel = nullptr;
  QLineEdit* FilNameText = nullptr;
  QLabel* FilDatumLabel = nullptr;
  QLineEdit* FilDatumText = nullptr;
  QLabel* ProgVersionLabel = nullptr;
  QLineEdit* ProgVersionText = nullptr;
  QPushButton* Cancel = nullptr;

 private:
  void Form_Load();
};

}  // namespace qn7::gui
