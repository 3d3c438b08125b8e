#pragma once
// The heat-production export dialog ExportProduction_Form ("Export av värmeproduktion"), opened
// by the result window's export command, not modal: the quantity, total or per m2, spreadsheet
// or text file, the part of the day and the unit; OK exports and closes, Cancel closes. The
// choices are kept for the next opening. Its texts are fixed Swedish texts, never translated.
#include <array>

#include "gui/platform/form_window.h"

class QComboBox;
class QPushButton;
class QRadioButton;

namespace qn7::gui {

class ExportProduction_Form : public FormWindow<ExportProduction_Form> {
  Q_OBJECT
  friend FormWindow;

 public:
  explicit ExportProduction_Form(QWidget* parent = nullptr);
  ~ExportProduction_Form() override;

  std::array<QRadioButton*, 4> ExportType{};
  std::array<QRadioButton*, 2> Sort_Option{};
  std::array<QRadioButton*, 2> Filetype_Option{};
  std::array<QRadioButton*, 3> Dygndel_Option{};
  QComboBox* Unit_Combo = nullptr;
  QPushButton* OK = nullptr;
  QPushButton* Cancel = nullptr;

 private:
  void Build();
  void Form_Load();
  void ReadOptions();
  void OK_Click();
  void Cancel_Click();
};

// The result window's export command opens the dialog.
void InstallExportProductionLink();

}  // namespace qn7::gui
