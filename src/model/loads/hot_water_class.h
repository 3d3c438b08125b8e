#pragma once
// The project's detailed domestic hot-water input and the values derived from it.
//
// Index conventions of the tables:
//   part of year  0 whole year, 1 winter, 2 summer
//   part of week  0 whole week, 1 weekdays (user day 1), 2 weekend (user day 2), each weighted by
//                 its share of the week's days (Lv_DaysPerWeek / 7)
//   part of day   0 whole day, 1 day part 08-18 (10 h), 2 night part (14 h)
//   class         outdoor-temperature class -100..100 (class / 2 = degC)
// Every indexed member checks its indexes (RuntimeError 9) and changes nothing then.
//
// One program-wide instance (hotWater()); the detailed hot-water dialog edits a working copy
// (CopyOf) and copies it back with CopyOfCheck. The project file stores the record (store/load).
// The calculation members that serve the dialog and the run live in hot_water_calc.cpp and
// hot_water_preset.cpp; the flow, power-text and loss members and the three diagrams live in
// files of their own beside this one.
#include <array>
#include <memory>
#include <string>

#include "runtime/types.h"

namespace qn7 {

class Canvas;
class FormAccess;

// The detailed hot-water dialog as the record's members see it: its controls by name, and the
// drawing surfaces of its three pictures (nullptr: that picture is not drawn).
struct HotWaterDialog {
  FormAccess& form;
  Canvas* Watertempgraph = nullptr;
  Canvas* Lossisgraph = nullptr;
  Canvas* Distrub_graph = nullptr;
};

// The dialog values that the calculation reads and sets, one per control and property.
// CalcAndUpdate takes them from the dialog before the calculation and gives them back after it,
// in this order.
struct HotWaterDisplay {
  std::string ShowDimPw_Caption;
  std::string MaxFlow_Text;
  std::string HeatBalanceRes_Caption;
  std::string ShowAverageFlow_Caption;
  std::string LowestPowerCaption_Caption;
  std::string ShowAckTime_Caption;
  std::string DurationOfMaxflowConsequence_Caption;
  std::string DimPower_Text;
  bool HeatBalance_LossIncl_Visible = true;
  bool DimPowerAuto_Visible = true;
  bool DimPower_Visible = true;
  Long DurationOfMaxflow_BackColor = 0xFFFFFF;
  Long DurationOfMaxflow_ForeColor = 0;
  Integer DimPowerAuto_Value = 0;
  bool DurationOfMaxflowConsequence_Visible = true;
  bool VolumeOfAcumulator_Visible = true;
  std::string VolumeOfAcumulator_Text;
  std::string MaxFlowConsequence_Caption;
  std::string ShowResult_Caption;
  bool ShowAckTime_Visible = true;
  bool ShowDimPw_Visible = true;
  bool ShowResult_Visible = true;
  bool DurationOfMaxflowDescription_Visible = true;
  bool DurationOfMaxflow_Visible = true;
  bool DurationOfMaxflowSort_Visible = true;
};

// Working values of the dialog calculation (Calc) and of the run preparation (PreSet). They are
// rewritten by every call; readable for the views and for tests.
struct HotWaterWorking {
  // Calc
  Single MeanColdTemp = 0, HeatPerFlow = 0, FlowPerHeat = 0, HeatToBuilding = 0;
  Single YearEnergy = 0, YearVolume = 0, PeakPower = 0;
  Single MaxFlowPerSecond = 0, MaxFlowPower = 0, MaxFlowSeconds = 0;
  Single MeanFlowHour = 0, MeanFlowSecond = 0, DayVolume = 0, MaxFlowVolume = 0, MinFlow = 0;
  Single PeakRatio = 0;
  Single TankSecondsMean = 0, TankSecondsMax = 0, TankSecondsMin = 0;
  Single AccumulatorPower = 0, RunMinutes = 0;
  Single LossValue = 0;  // the loss value GetConsume takes from the previous Calc
  // The accumulator's temperature, conductance and two further loss conductances around 20 degC:
  // no input sets them, so they stay 0.
  Single StorageTemp = 0, StorageUA = 0, StorageLossA = 0, StorageLossB = 0;
  // PreSet
  Single MeanTempDiff = 0, LossVolume = 0, UseVolume = 0, UseEnergy = 0;
  Single WinterEnergy = 0, SummerEnergy = 0, WinterPower = 0, SummerPower = 0;
  Single DayUseFactor = 0, NightUseFactor = 0;  // no input sets them
  Single DayUse = 0, NightUse = 0, UseEnergySum = 0, MeanEnergy = 0;
  Single MonthMaxDay = 0, MonthMaxNight = 0;
};

class HotWater_Class {
 public:
  HotWater_Class();

  // ---- Public fields, in declared order (defaults as on creation) -----------------------------
  Integer Ready = 0;
  Integer VVC_Exist = 0;
  Single VVC_Power = 0;
  Single VVC_PowerToWater = 0;
  Single SommerTemp = -999;  // outdoor temperature above which it is summer; -999 not set
  Single WinterTemp = -999;  // below which it is winter; -999 not set
  Single SommerTempAndel = 0;
  Single WinterTempAndel = 0;
  Single BetweenTempAndel = 0;
  Single SommerPart = 0;
  Single WinterPart = 0;
  Single SommerPartInv = 1000;
  Single WinterPartInv = 1000;
  Integer MenuTab = 0;
  Integer DurationOfMaxflow = 0;  // minutes
  Integer DetaledInputs = 0;
  Integer Menu = 0;  // 1: the detailed input is in use
  Single Consume = 0;
  Integer ConsumeSort = 0;  // 0..4
  Single ColdWaterTempSummer = 0;
  Single ColdWaterTempWinter = 0;
  Integer ColdWatertempAuto = 0;
  Single HotWatertemp = 0;
  Single PartSummerTime = 0;
  Integer PartSummerTimeAuto = 0;
  Single PartWeekendTime = 0;
  Integer PartWeekendTimeAuto = 0;
  Single PartNightTime = 0;
  Integer PartNightTimeAuto = 0;
  Single VolumeAuto = 0;
  Single Volume = 0;
  Single PartDaytime = 0;
  Integer PartDaytimeAuto = 0;
  Single UA = 0;
  Integer UA_Int = 0;  // 1: the accumulator stands in the heated zone
  Single MaxFlow = 0;  // l/min
  Integer MaxFlowAuto = 0;
  Single MaxFlowDuration = 0;
  Single HeatBalance = 0;
  // Loss conductances, W/K: HeatBalance_i towards the heated zone (reckoned against the indoor
  // temperature; the accumulator's UA joins it when UA_Int is 1), HeatBalance_o towards the
  // unheated side (reckoned against the outdoor temperature; UA joins it otherwise).
  Single HeatBalance_i = 0;
  Single HeatBalance_o = 0;
  Single HeatBalance_re = 0;
  Integer HeatBalance_inc = 0;  // 1: the consumption figure includes the losses
  Single VVSLossis = 0;
  Single VVSLossis_i = 0;
  Single VVSLossis_o = 0;
  Single VVSLossis_re = 0;
  Integer VVSLossis_inc = 0;
  Single DimEffekt = 0;  // kW
  Integer DimEffektAuto = 0;
  Integer Ackumlatorberäkning = 0;
  Single ToIndoor = 0;
  Integer Distrub_Sort = 0;
  Single SommerCorr = 0;
  Single WinterCorr = 0;
  Single Annly_AveragePower = 0;  // W/m2
  Single Annly_Power = 0;
  Single HelpFactor = 0;
  Single PartWinterTime = 0;

  // ---- Indexed members ------------------------------------------------------------------------
  Single GetDistrubFactors(int year, int week, int day) const;
  Single GetDistrubFactorsC(int year, int week, int day) const;
  Single GetDistrubFactorsShow(int year, int week, int day) const;
  Single GetPartOfFactors(int year, int week, int day) const;
  Single GetDistrubEnergyShow(int year, int week, int day) const;
  Single AveragePower(int week, int day, int outdoorClass) const;
  Single RunTime(int week, int day, int outdoorClass) const;
  Single VarmWaterRecy(int i, int j) const;
  void SetVarmWaterRecy(int i, int j, Single value);
  Single q(int Energy) const;
  void Setq(int Energy, Single value);
  Single Qm(int Month, int Energy) const;
  void SetQm(int Month, int Energy, Single value);
  Single HotWaterEnergy(int i, int j) const;
  Single PartOfTime(int i, int j) const;
  Single LoadShare(int i, int j) const;
  // Group maxima 1..4.
  Single DistrubShowMax(int g) const;
  Single DistrubEnergyShowMax(int g) const;
  void SetOldValues() {}

  // ---- Stored record and copies ---------------------------------------------------------------
  static constexpr Integer kRecordVersion = 2;
  static constexpr int kRecordBytes = 424;
  // Appends the record at the open binary file's position.
  void store(int fileNumber) const;
  // Reads the record of a project file of the given version (older versions: the derived
  // defaults; below 201201 built from the program-wide QVV record) and ends with Calc on the
  // season shares read, so that a project opened and saved again keeps them whatever ran before.
  // A record cut short raises 62 and leaves this record as it was.
  void load(int fileNumber, Single version);
  // The stored fields except the two inverses, read from the source.
  void CopyOf(const HotWater_Class& source);
  // The same fields, each taken only when it differs; true when any did.
  bool CopyOfCheck(const HotWater_Class& source);

  // ---- Calculation for the dialog --------------------------------------------------------------
  // The season shares from the climate's hours per class the last run worked out.
  void GetSommerPart();
  void GetConsume();
  // Distribution factors from the summer, weekend and night shares (per cent); with a dialog, an
  // equal-use share is also stored and written into its box DistributionOverTime(0..2).
  void GetDistrub(FormAccess* dialog = nullptr);
  static bool SelectPartCombination(int group, int year, int week, int day);
  Single PartOfFactorForTemp(Single outdoorTemp, Single Tw, Single Ts, int week, int day) const;
  // The whole calculation; writes the record and the display state, and of a dialog given only
  // its three share boxes.
  void Calc(FormAccess* dialog = nullptr);
  // Takes the display state from the dialog, calculates, gives it back, writes the consumption
  // description and draws the three pictures.
  void CalcAndUpdate(HotWaterDialog& dialog);

  HotWaterDisplay& Display() { return display_; }
  const HotWaterDisplay& Display() const { return display_; }
  const HotWaterWorking& Working() const { return work_; }
  Single TempDiff() const { return tempDiff_; }
  const std::string& DescriptionOfConsume() const { return description_; }
  const std::string& BasisText() const { return basisText_; }
  const std::string& ConsequenceText() const { return consequenceText_; }

  // ---- Run preparation -------------------------------------------------------------------------
  // Fills the hot-water table of the current user day and q, Qm; only when Menu is not 0.
  void PreSet();

  // ---- Design flow, power texts, loss terms (defined beside this file) ------------------------
  static std::string ShowPower(double power);
  static std::string PowerC(double power);
  static std::string Waterflow(double flow);
  static std::string FlowC(double flow);
  static std::string MyFormat(double value, Integer digits);
  static double Flow(Single count);
  void SelTappStällen();
  Single GetLoss_1(Single waterTemp, Single outdoorTemp, Single conductance) const;
  Single GetLoss_2(Single waterTemp, Integer outdoorClass, Single conductance) const;
  static void MinskaUA(Single value = 0);
  Single TapPoints() const { return tapPoints_; }
  Single DesignFlats() const { return designFlats_; }
  Single AreaPerFlat() const { return areaPerFlat_; }
  Single DesignFlow() const { return designFlow_; }
  const std::string& DesignFlowBasisText() const { return designFlowBasisText_; }

  // ---- Diagrams (defined beside this file) -------------------------------------------------------
  void Draw_WaterTemp(HotWaterDialog& dialog);
  void Draw_Lossis(HotWaterDialog& dialog);
  void Draw_Distrub(HotWaterDialog& dialog);
  void DrawMyText(Canvas& surface, const std::string& text, Long colour, Single x, Single y, Single value1,
                  Single value2);
  void DrawMyText_2(Canvas& surface, const std::string& text, Long colour, Single x, Single y, Single value1,
                    Single value2);

 private:
  // The unset limits (half summer, half winter) and the limits brought into range; false when a
  // limit is unset, which leaves the shares at that.
  bool SeasonLimits();
  // Calc after the season shares: a load takes this on the shares it read, since the class hours
  // at hand are whatever ran last in the program, perhaps another project on another climate.
  void CalcOnShares(FormAccess* dialog);
  // Calc's steps, in the order it takes them.
  // The temperature lift of the water and the heat its losses give the building.
  void SetHeatToBuilding();
  // A tank without volume is no tank; the tank's standing loss, kW.
  Single SetStorageLoss();
  // The year's energy over the distribution factors, and the year's mean power.
  void SetDistributedEnergy();
  // Mean power and running hours per part of the week and day and outdoor class.
  void SetPowerPerClass();
  void SetPeakPower(Single storageLoss);
  // The maximum, mean and least flows and how long the tank lasts at each.
  void SetFlowsAndTankTimes(Single storageLoss);
  void SetAccumulatorPower();
  // The design power and the captions and boxes that show it.
  void ShowDesignPower(Single storageLoss);
  void ShowDetailedDesign(Single storageLoss, bool& result, bool& duration);
  // The design power with the tank; whether the duration of the maximum flow is shown.
  bool ShowTankDesign(Single storageLoss);
  void ShowRunTime();

  static double AccumulatorPowerSteps(double& value, Integer direction, Integer steps);

  // (a, b, c) with every index 0..2, first index fastest.
  struct Parts3 {
    std::array<Single, 27> cells{};
    Single& at(int a, int b, int c);
    Single at(int a, int b, int c) const;
  };
  // (week 0..2, day 0..2, class -100..100).
  struct ClassTable {
    std::array<Single, 3 * 3 * 201> cells{};
    Single& at(int week, int day, int outdoorClass);
    Single at(int week, int day, int outdoorClass) const;
  };

  std::array<Single, 9> varmWaterRecy_{};  // (i, j) at i + 3 j
  std::array<Single, 4> q_{};               // 1..4
  std::array<Single, 13 * 4> qm_{};         // (month 0..12, kind 1..4) at month * 4 + kind - 1
  ClassTable averagePower_;
  ClassTable runTime_;
  std::array<Single, 6> partOfTime_{};  // (1..3, 1..2)
  Parts3 distrubFactors_, distrubFactorsC_, distrubFactorsShow_, partOfFactors_, distrubEnergyShow_;
  std::array<Single, 4> distrubShowMax_{}, distrubMaxC_{}, distrubEnergyShowMax_{};
  std::array<Single, 6> loadShare_{};       // (1..3, 1..2); no input fills it
  std::array<Single, 9> hotWaterEnergy_{};  // (i, j) at i + 3 j

  Single tempDiff_ = 0;
  HotWaterWorking work_;
  HotWaterDisplay display_;
  std::string description_;      // caption of DescriptionOfConsume
  std::string basisText_;        // caption of MaxFlowConsequence
  std::string consequenceText_;  // caption of DurationOfMaxflowConsequence

  // Written by SelTappStällen.
  Single tapPoints_ = 0;
  Single designFlats_ = 0;
  Single areaPerFlat_ = 0;
  Single designFlow_ = 0;
  std::string designFlowBasisText_;

  template <class Copy>
  void CopyStored(const HotWater_Class& source, Copy&& copy);
  void ReadRecord(int fileNumber);
  void ReadRecord201201(int fileNumber);
  void BuildFromOldRecord();
};

// The program-wide hot-water record, created on first use.
HotWater_Class& hotWater();
void resetHotWater();

}  // namespace qn7
