#pragma once
// The scenario window `Scenario`: counts of climates, type buildings and variant rows with a live
// estimate, the variant panels, the energy-generation and building-stock panels, the run with its
// progress cells, bars and result list, and the type-building split table. Every calculation runs
// on a copy of a type-building file; the open project stays as it was.
#include <QDialog>

#include <array>
#include <atomic>
#include <vector>

#include "economy/batch/scenario_run.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTimer;

namespace qn7::gui {

class CanvasWidget;

inline constexpr char kScenarioWindowName[] = "Scenario";

class Scenario : public QDialog {
  Q_OBJECT

 public:
  explicit Scenario(QWidget* parent = nullptr);
  ~Scenario() override;

  static Scenario* ShowModeless();
  static Scenario* Loaded();

  std::array<QLineEdit*, kScenarioCountRows> Paramv{};
  std::array<QLabel*, kScenarioCountRows> ParamvDesc{};
  std::array<QPushButton*, 9> PrimRoul{};
  QPushButton* one = nullptr;
  QPushButton* EDITClim = nullptr;
  QPushButton* EDITBulid = nullptr;
  std::array<QRadioButton*, 3> RealSimulation{};
  QPushButton* SetSize = nullptr;
  std::array<QLabel*, 3> ResText{};
  QPushButton* Calc = nullptr;
  QPushButton* Cancel = nullptr;

  // Variant panels 1..5 (index 0 unused) and their fields 0..14.
  std::array<QFrame*, 6> PrimTrimPanel{};
  std::array<QLabel*, 6> PrimTrimHead{};
  std::array<QLabel*, 6> PrimTrimId{};
  std::array<QLineEdit*, 15> Part{};
  std::array<QLineEdit*, 15> Trim{};
  std::array<QPushButton*, 7> StandardValue{};
  std::array<QPushButton*, 6> PrimTrim_Ok{};
  std::array<QPushButton*, 6> PrimTrim_Cancel{};

  QFrame* PrimTrimPanelEG = nullptr;
  std::array<QLineEdit*, kScenarioEgColumns> EGPart{};
  std::array<QComboBox*, kScenarioEgColumns> EGType{};
  std::array<QLineEdit*, kScenarioEgColumns> EGTrim1{};
  std::array<QLineEdit*, kScenarioEgColumns> EGTrim2{};
  // The row labels: share of the stock, system, power share, efficiency.
  std::array<QLabel*, 4> EGLabel{};
  QPushButton* PrimTrimEG_Ok = nullptr;
  QPushButton* PrimTrimEG_Cancel = nullptr;

  QFrame* Stock = nullptr;
  QTableWidget* StockTable = nullptr;
  QPushButton* Stock_Ok = nullptr;
  QPushButton* Stock_Cancel = nullptr;

  QFrame* ResultView = nullptr;
  QPushButton* CancelCalc = nullptr;
  CanvasWidget* Staple = nullptr;
  QListWidget* ResList = nullptr;
  std::array<QFrame*, 2> Picture1{};
  std::array<QFrame*, 2> MYl{};
  std::array<QFrame*, kScenarioMaxCells + 1> ClimateTypeShow{};
  std::array<QFrame*, kScenarioMaxCells + 1> BuildingTypeShow{};
  QFrame* besked = nullptr;

  QFrame* TypicalBuilding_Split = nullptr;
  QPushButton* ReDraw_1 = nullptr;
  QPushButton* Hide_1 = nullptr;
  QTableWidget* Grid = nullptr;
  QLineEdit* txtEdit = nullptr;
  QLabel* SplitCaption = nullptr;

  void Paramv_Change(int index);
  void one_Click();
  void PrimRoul_Click(int index);
  void PrimTrim_Ok_Click(int k);
  void PrimTrimEG_Ok_Click();
  void StandardValue_Click(int index);
  void SetSize_Click();
  void Calc_Click();
  void CancelCalc_Click();
  void Test_Timer();
  void ReDraw_1_Click();
  void Form_Click();
  void StartCellEdit(int key);
  // The test aid of the split table: its current column, row and text in a message.
  void ShowCellDebugText();

  const std::vector<ScenarioCalculation>& Calculations() const { return calculations_; }
  Single SecPerCalc() const { return secPerCalc_; }
  bool Running() const { return running_; }
  int PrimTrimRow() const { return primTrimRow_; }
  // Requests a stop at the first progress of the run under way (for a test of the stop).
  void StopAtNextProgress() { stopAtNext_ = true; }

 signals:
  void RunFinished(bool stopped);
  void TimingDone();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::array<double, kScenarioCountRows> Counts() const;
  void ShowProgress(const ScenarioProgress& p);
  void LockCounts(bool locked);
  void CommitEdit();

  Single secPerCalc_ = 0.15f;
  int primTrimRow_ = 2;
  int egColumns_ = 0;
  std::atomic<bool> stopCalc_{true};
  bool running_ = false;
  bool stopAtNext_ = false;
  bool rowMoveActive_ = false;
  bool clickOutsideCells_ = false;
  double total_ = 0;
  double pairTotal_ = 0;
  std::vector<ScenarioCalculation> calculations_;
  QTimer* test_ = nullptr;
};


}  // namespace qn7::gui
