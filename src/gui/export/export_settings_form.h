#pragma once
// The export settings dialog "Inställningar för export av data": the File menu's single quick
// export, or the export submenu's entries shown and marked for quick mode. Modal; Ok stores in
// the program-wide export settings, Avbryt leaves them.
#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace qn7::gui {

class ExportSettingsForm : public QDialog {
  Q_OBJECT

 public:
  explicit ExportSettingsForm(QWidget* parent = nullptr);

  // Loads a fresh dialog over the main window and shows it modally.
  static void ShowModal();

  QLabel* OneExport_Label = nullptr;
  QComboBox* OneExport_Combo = nullptr;
  QGroupBox* IndataFrame = nullptr;
  QCheckBox* ShowIndata = nullptr;
  QCheckBox* FastIndata = nullptr;
  QGroupBox* CurvesFrame = nullptr;
  QCheckBox* ShowCurves = nullptr;
  QCheckBox* FastCurves = nullptr;
  QGroupBox* ResultFrame = nullptr;
  QCheckBox* ShowResult = nullptr;
  QCheckBox* FastResult = nullptr;
  QPushButton* ok = nullptr;
  QPushButton* Cancel = nullptr;

  void ok_Click();

 private:
  void Form_Load();
};

// The commands of the two settings entries and of the single export entry.
void RegisterExportSettingsMenuCommands();

}  // namespace qn7::gui
