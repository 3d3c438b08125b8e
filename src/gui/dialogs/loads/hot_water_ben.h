#pragma once
// The 2017 hot-water dialog HotWater_BEN, shown modally from the developer test window only. A
// near twin of HotWater over the same records: the power and flow chain is chosen through one
// input-type list, the energy through a second one, the cold water has a summer and a winter
// temperature, and the week is split as well as the day. Its chain is HotWater's with the 2017
// building types (model/loads/hot_water_chain.h, HotWaterBenOptions); the store is
// dialogs/loads/hot_water_ben_store.h.
#include <QDialog>

#include <array>
#include <vector>

#include "runtime/types.h"

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qn7::gui {

class CanvasWidget;

class HotWater_BEN : public QDialog {
  Q_OBJECT

 public:
  explicit HotWater_BEN(QWidget* parent = nullptr);
  ~HotWater_BEN() override;

  static HotWater_BEN* Loaded();
  static void ShowModal();

  std::array<QRadioButton*, 4> typval{};
  QGroupBox* typ = nullptr;
  QGroupBox* Energiframe = nullptr;
  QComboBox* Energy_DataType = nullptr;
  QLabel* Energy_DataType_Label = nullptr;
  QLineEdit* Volym = nullptr;
  QLineEdit* Energy_Building = nullptr;
  QLineEdit* Energy_Spec = nullptr;
  QLineEdit* BEN_Multiplikator = nullptr;
  QGroupBox* Effektframe = nullptr;
  QComboBox* Power_DataType = nullptr;
  QLabel* Power_DataType_Label = nullptr;
  QLineEdit* HotWater_BuildingArea = nullptr;
  QLineEdit* NrOfUnits = nullptr;
  QLineEdit* Flow_Norm_Per_Units = nullptr;
  QLineEdit* Flow_Norm = nullptr;
  QLineEdit* Flow_Expected = nullptr;
  QLineEdit* HotWaterAcumulator = nullptr;
  QLineEdit* Power_Building = nullptr;
  QLineEdit* Power_Spec = nullptr;
  std::array<QLabel*, 17> Cap{};
  std::array<QLabel*, 10> Allmäntext{};
  std::array<QPushButton*, 3> hlp{};
  QCheckBox* UseBen = nullptr;
  QLabel* HeatBalanceText = nullptr;
  QLineEdit* HeatBalance = nullptr;
  QLabel* HeatBalanceSort = nullptr;
  QLineEdit* VVSLossis = nullptr;
  QGroupBox* YearFrame = nullptr;
  std::array<QRadioButton*, 4> DistSTAR_Option{};
  QGroupBox* TempFrame = nullptr;
  QLineEdit* TempKallvatten_s = nullptr;
  QLineEdit* TempKallvatten_v = nullptr;
  QLineEdit* TempVarmvatten = nullptr;
  std::array<QLabel*, 3> Label2{};
  QGroupBox* DayFrame = nullptr;
  QGroupBox* WeekFrame = nullptr;
  std::array<QLineEdit*, 4> ford{};
  std::array<QLabel*, 4> Label6{};
  QCheckBox* Same_DayDistrub = nullptr;
  QCheckBox* Same_WeekDistrub = nullptr;
  QGroupBox* Frame2 = nullptr;
  QLineEdit* Minput_textbox = nullptr;
  QComboBox* Minput_Combo = nullptr;
  QLabel* resultat = nullptr;
  QPushButton* Command2 = nullptr;
  QPushButton* Wizard = nullptr;
  std::array<QPushButton*, 2> ok{};
  QPushButton* Cancel = nullptr;
  QPushButton* Menu = nullptr;
  QPushButton* Command1 = nullptr;

  // The detail panel.
  QFrame* Detalj = nullptr;
  QLabel* Label3 = nullptr;
  QComboBox* DimMetod = nullptr;
  QLineEdit* YtaPerlagenh = nullptr;
  QLineEdit* gm = nullptr;
  QLineEdit* Qm = nullptr;
  QLineEdit* Fi = nullptr;
  QLineEdit* a = nullptr;
  QLineEdit* racp = nullptr;
  std::array<QLabel*, 6> Label1{};
  std::array<QLabel*, 4> UnitLabel{};
  QPushButton* ok_p = nullptr;

  // The command panel of the right mouse button.
  QFrame* RithButton = nullptr;
  QPushButton* ok_2 = nullptr;
  QPushButton* Cancel_2 = nullptr;
  QPushButton* GoOn = nullptr;

  bool LoadDone() const { return LoadDone_; }
  bool WholeBuilding() const { return WholeBuilding_; }
  int DimMetodBostadValue() const { return DimMetodBostad; }
  Long WaterPerFlatValue() const { return WaterPerFlat; }
  Single HotWaterShareValue() const { return HotWaterShare; }

  // ---- Power chain, energy input, day and week split, year profiles, monthly input, wizard ----
  QCheckBox* AreaSameAsBuilding = nullptr;
  QFrame* sortp = nullptr;
  std::array<QRadioButton*, 2> sorv{};
  std::array<QLabel*, 17> Cae{};  // captions and units of the energy fields: 0, 8, 9, 14, 15, 16
  std::array<QLabel*, 9> Energi{};
  CanvasWidget* Visu = nullptr;
  CanvasWidget* Visw = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label9 = nullptr;
  QLabel* Label12 = nullptr;
  QLabel* Label14 = nullptr;
  QLabel* Label15 = nullptr;
  QLabel* Label16 = nullptr;
  QLabel* Label18 = nullptr;
  QLabel* Label19 = nullptr;
  std::array<CanvasWidget*, 5> DistSTAR_Pic{};
  QLabel* Label21 = nullptr;
  QFrame* WizardVV = nullptr;
  std::array<QLabel*, 7> HelpTTL{};
  std::array<QLineEdit*, 7> HelpTT{};
  std::array<QLabel*, 7> HelpTTS{};
  QPushButton* EHelpOk = nullptr;
  QPushButton* EHelpCancel = nullptr;

  Single PeakPowerEstimate() const { return PeakPowerEstimate_; }
  Single YearEnergyFromMonth() const { return YearEnergyFromMonth_; }
  // False while the chosen month's profile value is zero: the year is undefined (and 0).
  bool HasYearEnergyFromMonth() const { return hasYearEnergyFromMonth_; }
  const std::array<Single, 14>& MonthTempRiseFactorValues() const { return MonthTempRiseFactor; }
  // The peak estimate of the year and the year's energy from one month's value; both follow
  // the chosen year profile.
  void Calc();
  void Minput_Combo_Click();
  // Runs the power and flow chain from the building area on.
  void HotWater_BuildingArea_Change();
  void Timy(Integer value);
  void DrawVisu();
  void EHelpOk_Click();
  void EHelpCancel_Click();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void Build();
  void BuildDetail();
  void BuildCommandPanel();
  void Connect();
  void Form_Load();
  void SelectDimMetod(int entry);
  void DimMetod_Click();
  void typval_Click(int index);
  int SelectedType() const;
  void ok_Click();
  void Menu_Click();

  // ---- Power chain, energy input, day and week split, year profiles, monthly input, wizard ----
  void WireInputs();
  void WireEnergyAndProfiles();
  void BuildDayAndWeek(QBoxLayout* column);
  void BuildYearFrame(QBoxLayout* column);
  void TypeTextsBeforeMethod(int index);
  void TypeTextsAfterMethod(int index);
  void UseBen_Click();
  void sorv_MouseUp(int index);
  void Energy_DataType_Click();
  void SelectEnergyDataType(int entry);
  void Command2_Click();
  void AreaSameAsBuilding_Click();
  void ford_Change(int index);
  void ShowSplitEnergy();
  void Same_DayDistrub_MouseUp();
  void Same_WeekDistrub_MouseUp();
  void FitHeightToFrames();
  void DistSTAR_Option_Click(int index);
  void DrawYearProfiles();
  void PaintYearProfiles();
  void Wizard_Click();
  void HelpTT_Change(int index);
  int SelectedProfile() const;
  Single PeakPowerEstimate_ = 0;
  Single YearEnergyFromMonth_ = 0;
  bool hasYearEnergyFromMonth_ = false;
  bool chainRunning_ = false;
  // Zero in every month while the mean temperature rise is nil.
  std::array<Single, 14> MonthTempRiseFactor{};
  bool hasTemperatureRise_ = false;
  std::array<Single, 14> coldWaterTemps_{};  // as the pictures show them
  // What folds away under an even-split box: all of its frame but the box.
  std::vector<QWidget*> dayFold_, weekFold_;

  bool LoadDone_ = false;
  bool WholeBuilding_ = false;
  bool InChange = false;
  int DimMetodBostad = 0;
  int DimMetodCurrent = 0;
  std::string HelpTopicKey;
  Single gmValue = 0, QmValue = 0, aValue = 0, FiValue = 0;
  Single YtaPerlagenhValue = 0, racpValue = 0;
  Single TempDiff_sValue = 0, TempDiff_vValue = 0;
  Long WaterPerFlat = 0;
  Single HotWaterShare = 0;
  // What the load put into the energy and power fields: OK stores a field the user changed.
  QString loadedEnergySpec_, loadedEnergyBuilding_, loadedPowerSpec_, loadedPowerBuilding_;
};

}  // namespace qn7::gui
