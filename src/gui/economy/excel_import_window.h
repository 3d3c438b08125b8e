#pragma once
// The spreadsheet import window ImportExcelData ("Importera Exceldata"): the panel "50 + projekt"
// with the four input-data variants chooses the value column of the sheet "BYGGNAD"; "Importera
// data" asks for the workbook, takes the building's main data into the project, loads the site's
// climate, calculates and closes the window shortly after. Beneath the panel lies the data grid
// (twenty rows of data kind, variable name, indices, file, sheet and cell), whose name lists come
// from the input-variable catalogue, and the menu "Arkiv".
#include <QDialog>

#include <array>
#include <memory>
#include <vector>

#include "dialogs/economy/excel_import.h"
#include "economy/batch/batch_ranges.h"

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QTimer;

namespace qn7 {
class ImportVariableCatalogue;
}

namespace qn7::gui {

inline constexpr char kImportExcelDataName[] = "ImportExcelData";

class ImportExcelData : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kRows = 20;

  explicit ImportExcelData(QWidget* parent = nullptr);
  ~ImportExcelData() override;

  // The one window, shown without waiting.
  static ImportExcelData* ShowModeless();

  QFrame* Picture1 = nullptr;
  QLabel* Label1 = nullptr;
  std::array<QRadioButton*, 4> Option_50plus{};
  QLabel* BokLabel = nullptr;
  QListWidget* BokLista = nullptr;
  QPushButton* Import_Command = nullptr;
  QPushButton* Cancel = nullptr;
  QTimer* Timer = nullptr;

  std::array<QLabel*, kRows> DataNr_Label{};
  std::array<QComboBox*, kRows> Dataval{};
  std::array<QComboBox*, kRows> Datanamn{};
  std::array<std::array<QLineEdit*, 6>, kRows> Index{};  // Index_1 .. Index_6
  std::array<QLineEdit*, kRows> Excelfil{};
  std::array<QLineEdit*, kRows> ExcelFlik{};
  std::array<QLineEdit*, kRows> ExcelCell{};
  std::array<QComboBox*, kRows> InDataType_Combo{};
  std::array<QLineEdit*, kRows> NrOfRow{};
  std::array<QLineEdit*, kRows> NrOfCol{};
  QLineEdit* NrOfData = nullptr;
  QLabel* NrOfDataLabel = nullptr;
  QScrollBar* VScroll = nullptr;
  std::array<QPushButton*, 3> EqualAll_Command{};
  QAction* MNU_Load = nullptr;
  QAction* MNU_Save = nullptr;
  QAction* MNU_Save_As = nullptr;
  QAction* MNU_Store = nullptr;
  QAction* MNU_Exit = nullptr;

  const ImportVariableCatalogue& Catalogue() const { return *catalogue_; }
  // The chosen variant, 0..3.
  int ChosenVariant() const;

  void Import_Command_Click();
  void dataval_Click(int row);
  void Datanamn_Click(int row);
  void VScroll_Change();
  void NrOfData_Change();
  // Leaving the count box with a text that is no count in range tells why.
  void NrOfData_LostFocus();
  void mnu_load_Click();

 private:
  FieldCheck CheckNrOfData() const;
  // The grid's rows from the template's row `first` on; rows past its end as the window starts.
  void ShowTemplateRows(int first);
  std::vector<ImportTemplateRow> template_;
  QWidget* BuildGrid();
  std::unique_ptr<ImportVariableCatalogue> catalogue_;
};

// Registers "Import från EXCEL" and the copy items of "Hämta del av byggnad" → "Konstruktion".
void RegisterImportMenuCommands();

}  // namespace qn7::gui
