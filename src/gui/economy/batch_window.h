#pragma once
// The two co-run dialogs, both captioned "Samkörning av filer": Batch (from the co-run menu and
// the result window) hands the whole run to ResultCoOp at OK; Batch_New (from the developer test
// window) calculates each cell when its file is chosen and combines the kept results at RUN.
// Both show the grid of area and time zones, edit the zones and check the shares; every change
// goes straight into the co-run table of the open project, and only Cancel puts it back.
#include <QWidget>

#include <array>
#include <memory>
#include <string>

#include "economy/batch/co_run_grid.h"
#include "economy/batch/co_run_setup.h"
#include "gui/platform/form_window.h"

class QAction;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;
class QRadioButton;

namespace qn7::gui {

// The stacked bar of the area shares (Yta).
class CoRunShareBar : public QWidget {
 public:
  explicit CoRunShareBar(QWidget* parent);
  void SetBoxes(std::vector<CoRunBarBox> boxes);
  const std::vector<CoRunBarBox>& Boxes() const { return boxes_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<CoRunBarBox> boxes_;
};

// The controls and handlers both dialogs share; `host` is the dialog.
class CoRunDialogCore {
 public:
  CoRunDialogCore(QDialog* host, CoRunDialogKind kind);

  CoRunDialogKind kind() const { return kind_; }
  void Load();
  void Unload();

  void UpdateData();
  void SetData();
  void RedrawGrid();
  void DrawTimeBar();

  void aran_Click(int index);
  void tran_Click(int index);
  void AddAreaZones_Click();
  void AddTimeZones_Click();
  void a1_Click(int index);
  void a1_OtherButton(int index);
  void a2_Click(int index);
  void a3_Click(int index);
  void Ytsort_Click(int index);
  void Simplef_Click();
  void OK_EditArea_Click();
  void oks_Click();
  void CheckTid_Click();
  void Korråtgärd_Click(int index);
  void SelectFilename_Click();
  void OK_SFN_Click();
  void ok_Click();
  void RUN_Click();
  void Cancel_Click();
  void ask_Click(int index);
  void MNU_Save_Click();
  void MNU_Load_Click();

  // Controls, named as the dialogs name them.
  QLabel* Label6 = nullptr;
  std::array<QPushButton*, 70> a1{};
  std::array<QPushButton*, 10> a2{};
  std::array<QPushButton*, 7> a3{};
  std::array<QFrame*, 10> Shape1{};
  std::array<QLabel*, 10> AreaLabel{};
  CoRunShareBar* Yta = nullptr;
  QFrame* NotAllFile = nullptr;
  QFrame* Timeno = nullptr;
  QGroupBox* AreaFordFrame = nullptr;
  QGroupBox* TidsFordFrame = nullptr;
  QPushButton *AddAreaZones = nullptr, *AddTimeZones = nullptr;
  QGroupBox* NrOZ = nullptr;
  QGroupBox* NrOT = nullptr;
  std::array<QRadioButton*, 10> aran{};
  std::array<QRadioButton*, 7> tran{};
  QPushButton* CheckTid = nullptr;
  QLineEdit* SumArea = nullptr;
  std::array<QLabel*, 2> totytaV{};
  std::array<QPushButton*, 7> ask{};
  std::array<QPushButton*, 2> ok{};  // "&OK" in Batch, "RUN" in Batch_New
  QPushButton* Cancel = nullptr;
  QPushButton* Status = nullptr;
  // Status panel.
  QFrame* StatusW = nullptr;
  QLabel* Tidszoner = nullptr;
  std::array<QLabel*, 7> TidszonDef{};
  QLabel* Areazoner = nullptr;
  std::array<QLabel*, 10> AreaZonDef{};
  QLabel* Files = nullptr;
  QListWidget* FilesList = nullptr;
  QPushButton* Hide = nullptr;
  // Area edit frame.
  QFrame* EditArea = nullptr;
  QGroupBox* fff = nullptr;
  std::array<QRadioButton*, 3> Ytsort{};
  QLineEdit* Ytas = nullptr;
  QPushButton* Simplef = nullptr;
  QLabel* Sort = nullptr;
  QPushButton *OK_EditArea = nullptr, *Cancel_EditArea = nullptr;
  // Time edit frame.
  QFrame* EditTime = nullptr;
  QGroupBox* Frame3 = nullptr;
  std::array<QRadioButton*, 2> TidSort{};
  QLineEdit* Tids = nullptr;
  QFrame* TSg = nullptr;
  std::array<QFrame*, 3> TS{};
  QPushButton *oks = nullptr, *cancels = nullptr;
  // Correction panel.
  QFrame* Korrigera = nullptr;
  std::array<QPushButton*, 13> Korråtgärd{};
  QLabel* KorrigeraMode = nullptr;
  QLabel* Korrtext = nullptr;
  // Warning panel (Batch).
  QFrame* Warning = nullptr;
  QPushButton* WarningHide = nullptr;
  // File choice frame.
  QFrame* Select_File_Box = nullptr;
  QLabel* FilnamnBeskrivning = nullptr;
  QLineEdit* FileName = nullptr;
  QPushButton *SelectFilename = nullptr, *OK_SFN = nullptr, *Cancel_SFN = nullptr;
  // Batch list commands (Batch).
  QMenuBar* menus = nullptr;
  QAction *MNU_Save = nullptr, *MNU_Load = nullptr;
  std::array<QPushButton*, 2> Menuk{};

  // Dialog state.
  CoRunSetupCopy Saved;
  double TimeSum = 0;
  Integer TimeSumWrong = 0;
  Integer EditAreaZone = 1;
  Integer EditTimeZone = 1;
  CoRunCell Cell;
  std::array<Single, 12> ZoneArea{};
  CoRunGrid LastGrid;

 private:
  void Build();
  void BuildGrid(Integer G);
  void BuildCounts(Integer G);
  void BuildPanels();
  void ShowWarnings(bool notAllFile);
  QDialog* host_;
  CoRunDialogKind kind_;
  bool selecting_ = false;  // a count option set by code runs its step only once
};

// The older dialog (Batch) and the newer one (Batch_New): one window each, on one core.
template <CoRunDialogKind Kind>
class CoRunDialogWindow : public FormWindow<CoRunDialogWindow<Kind>> {
  friend FormWindow<CoRunDialogWindow<Kind>>;

 public:
  explicit CoRunDialogWindow(QWidget* parent = nullptr);
  ~CoRunDialogWindow() override;
  CoRunDialogCore& core() { return *core_; }
  void UpdateData() { core_->UpdateData(); }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Form_Load();
  void Form_Unload();
  std::unique_ptr<CoRunDialogCore> core_;
};
using Batch = CoRunDialogWindow<CoRunDialogKind::Older>;
using Batch_New = CoRunDialogWindow<CoRunDialogKind::Newer>;
extern template class CoRunDialogWindow<CoRunDialogKind::Older>;
extern template class CoRunDialogWindow<CoRunDialogKind::Newer>;

// The co-run menu's "Ändra", "hämta samkörnings-layout" and "spara samkörnings-layout", and the
// result window's co-run button.
void RegisterBatchMenuCommands();
// "Ändra": the save question, then Batch.
void OpenBatchAfterSaveQuestion();

}  // namespace qn7::gui
