#pragma once
// The detailed hot-water dialog: six tabs over a working copy of the program-wide hot-water
// record. Every input writes one field of the copy and has the copy recalculate itself into the
// dialog's named result controls; OK stores the copy and runs, Cancel discards it.
#include <QDialog>

#include <array>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "gui/common/ranged_boxes.h"
#include "model/input/field_ranges.h"
#include "model/loads/hot_water_class.h"
#include "runtime/types.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace qn7 {
class HotWaterEnergyTable;
}

namespace qn7::gui {

class CanvasWidget;
class QtFormAccess;

// Windows of other subsystems that the detailed dialog opens. While one is empty, the control
// that needs it is disabled: the simple hot-water dialog (the hand-over button and the
// dimensioning type that asks for it) and the table window of intermediate values, shown
// modally after the filling has written it.
struct HotWaterIIWindowLinks {
  std::function<void()> ShowHotWater;
  std::function<void(const std::function<void(HotWaterEnergyTable&)>& fill)> ShowHotwaterenergy;
};
HotWaterIIWindowLinks& hotWaterIIWindowLinks();

class HotWater_II_Form : public QDialog {
  Q_OBJECT

 public:
  explicit HotWater_II_Form(QWidget* parent = nullptr);
  ~HotWater_II_Form() override;

  // Opens the dialog modally on the program-wide record; returns when it is closed (after the
  // simple dialog it switched to, if any).
  static void ShowModal();
  // A new dialog loaded on the program-wide record, not yet shown (its load may already have
  // asked to hand over: SwitchRequested).
  static HotWater_II_Form* Open(QWidget* parent = nullptr);
  // The dialog while it is open; nullptr otherwise.
  static HotWater_II_Form* Loaded();

  void DoCommandWhithList(const std::string& Command);
  void SetBackground(Long color);
  void DoCommandWhithOne(const std::string& Command, QWidget* Unit, Integer Hide);
  void Draw_Temp();

  HotWater_Class& Work() { return MyHotWater_II; }
  bool IsReady() const { return Ready; }
  // Whether the dialog closed to hand over to the simple dialog.
  bool SwitchRequested() const { return switchRequested_; }

  // The mouse-up of `DetaledInputs`; the load passes y 9999.
  void DetaledInputs_MouseUp(int button, int shift, double x, double y);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  void BuildSummaryTab(QWidget* page);
  void BuildEnergyTab(QWidget* page);
  void BuildDimTab(QWidget* page);
  void BuildAccumulatorTab(QWidget* page);
  void BuildLossesTab(QWidget* page);
  void BuildTemperatureTab(QWidget* page);
  void BuildSizingTips();
  void Connect();
  void Form_Load();
  void Recalculate();
  // The recalculation whatever `Ready` says.
  void CalcNow();
  void ResetToStandard();
  void MenuAction();
  void RefreshPictures();

  // Handlers.
  void ColdWatertemp_Change();
  void HotWatertemp_Change();
  void Consume_Change();
  void ConsumeSort_Click();
  void HeatBalance_LossIncl_Click();
  void HeatBalance_Change(int index);
  void Dimensioneringstyp_Click(int index);
  void DimPowerCaption_Change();
  void MaxFlowCaption_Change();
  void DurationOfMaxflowCaption_Change();
  void DimPowerAuto_Click();
  void MaxFlowAuto_Click();
  void DistributionOverTimeAuto_Click(int index);
  void DistributionOverTime_Change(int index);
  void DistributionOverTimeCaption_Change(int index);
  void DistributionOverTime_Click();
  void Distrub_Sort_Click();
  void Define_Click();
  void SetYearParts_OkCancel_Click(int index);
  void TempDef_Change(int index);
  void UA_OfAcumulatorCaption_Change();
  void UA_OfAcumulatorToHeatedSpace_Click();
  void VolumeOfAcumulatorCaption_Change();
  void VolumeOfAcumulatorAuto_Click();
  void VVC_Click();
  void Help1Command_Click();
  void ShowCop_Click();
  void Help1_AntLäg_Change();
  void Ok_Click();
  // The boxes the user types into, with their quantities, named as captioned; box `box` alone
  // when given. A text that is no number in its range writes nothing to the working copy.
  std::vector<RangedBox> TypedBoxes() const;
  bool Typed(const QString& text, RangedField field, Single& value) const;
  void Cancel_Click();

  // A mirror label takes the text and, when it changed, runs its change handler.
  void SetMirror(QLabel* label, const QString& text, void (HotWater_II_Form::*changed)());
  void SetShareCaption(int index, const QString& text);

  bool Ready = false;
  HotWater_Class MyHotWater_II;
  Integer MY_WATERDAY = 0;
  bool MY_TWODAYCALC = false;
  Single OldSommerTemp = 0;
  Single OldWinterTemp = 0;
  bool switchRequested_ = false;
  bool closing_ = false;
  bool loading_ = false;
  std::exception_ptr loadFailure_;

  QtFormAccess* form_ = nullptr;
  HotWaterDialog* dialog_ = nullptr;

  // Outside the tabs.
  QFrame* InputMenu = nullptr;
  QPushButton* Menu = nullptr;
  QCheckBox* DetaledInputs = nullptr;
  QPushButton* Ok = nullptr;
  QPushButton* Cancel = nullptr;
  QPushButton* Help1Command = nullptr;
  QFrame* Help1_Frame = nullptr;
  QLineEdit* Help1_AntLäg = nullptr;
  QLabel* Help1_Tips = nullptr;
  QPushButton* Help1_Klar = nullptr;
  QTabWidget* Flikar = nullptr;

  // Pages.
  QFrame* Tab_First = nullptr;
  std::array<QFrame*, 2> Tab_Energy{};
  std::array<QFrame*, 2> Tab_Dim{};
  QFrame* Tab_Ack = nullptr;
  QFrame* Tab_Lossis = nullptr;
  QFrame* Tab_Temp = nullptr;

  // Summary.
  QLabel* HeatBalanceRes = nullptr;
  QLabel* ShowResult = nullptr;
  QPushButton* ShowCop = nullptr;

  // Consumption and distribution.
  QLabel* ConsumeLabel = nullptr;
  QLineEdit* Consume = nullptr;
  QComboBox* ConsumeSort = nullptr;
  QLabel* DescriptionOfConsume = nullptr;
  QCheckBox* HeatBalance_LossIncl = nullptr;
  std::array<QCheckBox*, 3> DistributionOverTimeAuto{};
  std::array<QRadioButton*, 2> Distrub_Sort{};
  std::array<QFrame*, 3> TypeDay_Frame{};
  std::array<QLineEdit*, 3> DistributionOverTime{};
  std::array<QLabel*, 6> DistributionOverTimeCaption{};
  std::array<QLabel*, 6> SummerWinterCaption{};
  std::array<QLabel*, 3> DistributionOverTimeConsequence{};
  std::array<QLabel*, 3> DistributionOverTimeDiscription{};
  std::array<QLabel*, 3> Help{};
  QPushButton* Define = nullptr;
  CanvasWidget* Distrub_graph = nullptr;
  QFrame* SetYearParts = nullptr;
  std::array<QLineEdit*, 2> TempDef{};
  std::array<QLabel*, 3> TempDefConseq{};
  std::array<QPushButton*, 2> SetYearParts_OkCancel{};
  CanvasWidget* OutDoorTemp = nullptr;
  QFrame* ErrorPic = nullptr;

  // Dimensioning.
  std::array<QComboBox*, 2> Dimensioneringstyp{};
  QLineEdit* DimPower = nullptr;
  QLabel* DimPowerCaption = nullptr;
  QCheckBox* DimPowerAuto = nullptr;
  QLabel* MaxFlowDescription = nullptr;
  QLineEdit* MaxFlow = nullptr;
  QLabel* MaxFlowCaption = nullptr;
  QCheckBox* MaxFlowAuto = nullptr;
  QLabel* MaxFlowSort = nullptr;
  QLabel* DurationOfMaxflowDescription = nullptr;
  QLineEdit* DurationOfMaxflow = nullptr;
  QLabel* DurationOfMaxflowCaption = nullptr;
  QLabel* DurationOfMaxflowSort = nullptr;

  // Accumulator.
  QFrame* AckUAFrame = nullptr;
  QLineEdit* UA_OfAcumulator = nullptr;
  QCheckBox* UA_OfAcumulatorToHeatedSpace = nullptr;
  QLabel* UA_OfAcumulatorSort = nullptr;
  QLabel* UA_OfAcumulatorCaption = nullptr;
  std::array<QLabel*, 2> UA_OfAcumulatorDescription{};
  QCheckBox* VolumeOfAcumulatorAuto = nullptr;
  QFrame* VolumeFrame = nullptr;
  QLineEdit* VolumeOfAcumulator = nullptr;
  QLabel* VolumeOfAcumulatorSort = nullptr;
  QLabel* VolumeOfAcumulatorCaption = nullptr;
  std::array<QLabel*, 2> VolumeOfAcumulatorDescription{};

  // Losses.
  std::array<QLineEdit*, 5> HeatBalance{};
  std::array<QLabel*, 5> HeatBalanceText{};
  std::array<QLabel*, 5> HeatBalanceSort{};
  QCheckBox* VVC = nullptr;
  CanvasWidget* Lossisgraph = nullptr;
  QLabel* NoLossis = nullptr;

  // Water temperatures.
  CanvasWidget* Watertempgraph = nullptr;
  std::array<QLineEdit*, 2> ColdWatertemp{};
  QLineEdit* HotWatertemp = nullptr;
  QCheckBox* ColdWatertempAuto = nullptr;
  std::array<QLabel*, 6> ColdWatertempLabel{};
  QLabel* HotWatertempLabel = nullptr;
};

}  // namespace qn7::gui
