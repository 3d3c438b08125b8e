#pragma once
// The workbook export dialog "Kopiera resultat till Excel": which result groups and items are
// written and in which order, the layout of the cells, named templates, a preview of the cells,
// and the series workbook a project collects run by run. It works on its own copy of the
// program's export settings (EE) and hands it back only through the commands that keep changes.
// Modeless; one instance.
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>

#include <array>
#include <memory>
#include <vector>

#include "export/result_runs_export.h"
#include "gui/platform/form_window.h"
#include "gui/platform/picture_box.h"
#include "results/export/excel_results_class.h"

namespace qn7::gui {

inline constexpr char kCopyToExcelFormName[] = "CopyToExcelForm";

class CopyToExcelForm : public FormWindow<CopyToExcelForm> {
  Q_OBJECT
  friend FormWindow;

 public:
  explicit CopyToExcelForm(QWidget* parent = nullptr);
  ~CopyToExcelForm() override;

  // The working copy; nullptr once it has been handed back or discarded.
  ExcelResults_Class* EE() const { return EE_.get(); }

  // Every control from the settings: shows the stored state, numbers nothing.
  void PrintDataToForm(ExcelResults_Class& S);
  // The tabs, the main order boxes and the explanation line.
  void Explain();

  // Group g: 0 the six main groups, 1..6 the item list of main group g - 1.
  int GetMaxNr(int g);
  QLineEdit* GetOrder(int g, int i) const;
  QCheckBox* GetGroup(int g, int i) const;

  void Group_Click(int i);
  void ItemCheckClicked(int g, int i);
  void ItemOrderClicked(int g, int i);
  void SettAllInTab_Click(int index);
  void MNUClosePreVeiw_Click();
  void MnuNew_Click();
  void MnuLoad_Click();
  void MnuSave_Click();
  void MnuSaveAs_Click();
  void Ok_Click();
  void Save_Click();
  void DoExport_Click();
  void Cancel_Click();
  void GetFile_Command_Click(int i);
  void StartExcelDoc_Command_Click();
  void AddExcelDoc_Command_Click();

  // The preview's grid as the last opening sized it.
  int MaxNrOfPreViewRows = 0;
  int MaxNrOfPreViewCols = 0;

  QMenuBar* Menus = nullptr;
  QMenu* MnuFile = nullptr;
  QAction* MnuNew = nullptr;
  QAction* MnuLoad = nullptr;
  QAction* MnuSave = nullptr;
  QAction* MnuSaveAs = nullptr;
  QAction* MnuOk = nullptr;
  QAction* MnuCancel = nullptr;
  QAction* MnuLatest = nullptr;
  QAction* MNUClosePreVeiw = nullptr;

  QLabel* Mall = nullptr;
  QLineEdit* TemplateName = nullptr;
  QLabel* Label2 = nullptr;
  std::array<QCheckBox*, 6> Group{};
  std::array<QLineEdit*, 6> Order{};
  QLabel* MainOrderLabel = nullptr;  // Label3(5)
  std::array<QCheckBox*, 7> OrdAuto{};
  QTabWidget* Selection_Tabs = nullptr;
  // Item boxes of tables 1..6 (index 0 unused).
  std::array<std::vector<QCheckBox*>, 7> Items{};
  std::array<std::vector<QLineEdit*>, 7> ItemOrders{};
  QGroupBox* SortFrame = nullptr;
  std::array<QRadioButton*, 2> Option_4{};
  std::array<QPushButton*, 2> SettAllInTab{};
  QLabel* Label1 = nullptr;
  QCheckBox* DayAndNightValue = nullptr;
  QCheckBox* AddHeader = nullptr;
  QCheckBox* AddDescription = nullptr;
  QCheckBox* AddSort = nullptr;
  std::array<QRadioButton*, 2> SortOption{};
  QCheckBox* AddMultiInfo = nullptr;
  QGroupBox* OrientationFrame = nullptr;
  std::array<QRadioButton*, 2> Orientation{};
  QCheckBox* KeepExcelOpen = nullptr;
  QPushButton* DoExport = nullptr;
  QCheckBox* FastCommand = nullptr;
  QPushButton* Ok = nullptr;
  QPushButton* Cancel = nullptr;
  QPushButton* Save = nullptr;
  PictureBox* Test_PB = nullptr;
  QScrollBar* VScroll = nullptr;
  QScrollBar* HScroll = nullptr;
  QLineEdit* B_Graf_1 = nullptr;
  QLineEdit* B_Graf_2 = nullptr;

  // The series section.
  QCheckBox* MakeExcelSheet = nullptr;
  QLabel* MakeExcelSheet_Label = nullptr;
  PictureBox* HideProjekt = nullptr;
  QWidget* ProjektControls = nullptr;
  QPushButton* StartExcelDoc_Command = nullptr;
  QPushButton* AddExcelDoc_Command = nullptr;
  QLabel* KörningsID_Label = nullptr;
  QLineEdit* KörningsID_Text = nullptr;
  QLabel* Kommentar_Label = nullptr;
  QLineEdit* Kommentar_Text = nullptr;
  QLabel* QN7Fil_Label = nullptr;
  std::array<QPushButton*, 2> GetFile_Command{};
  QLineEdit* QN7Fil_Text = nullptr;
  QLabel* Label4 = nullptr;
  QLineEdit* Exceldok_namn = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void Build();
  void Connect();
  void Form_Load();
  void Form_Unload();

  QWidget* BuildOptions();
  QWidget* BuildProjekt();
  QWidget* BuildMainGroups();
  QWidget* BuildTabs();
  void BuildMenus();

  // The boxes of group g as the window shows them, and back after a numbering step.
  ExportOrderBoxes BoxesOf(int g);
  void ShowBoxes(const ExportOrderBoxes& boxes);
  void ShowHideProjekt(bool on);
  void SetMenuCheck();
  void OpenPreview();
  void ClosePreview();
  void ScrollPreview(bool vertical);
  void LeaveWithHandedBack();

  std::unique_ptr<ExcelResults_Class> EE_;
  int ActualTab = 0;
  bool explaining_ = false;
};

// The current run's table as the export settings lay it out: on the clipboard as text (false and a
// message when it could not be made), or as a new workbook opened in the spreadsheet program (on
// the clipboard when the settings send exports there).
bool CopyRunTableToClipboard();
void OpenRunTableInSpreadsheet();

// The File menu's spreadsheet result entry: the quick export, the series confirmation or this
// dialog, as the export version setting, the entry's check mark and the series state decide.
void MNUExportExcel_Click();
void RegisterCopyToExcelMenuCommand();

}  // namespace qn7::gui
