#pragma once
// The per-run tables of the calculation: class tables (Kv_), class ranges and user-day tables.
// Flat, fixed-size arrays: the calculation allocates nothing per outdoor-temperature class.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "runtime/bounded_array.h"
#include "runtime/date.h"
#include "runtime/hot_inline.h"
#include "runtime/runtime_error.h"
#include "runtime/types.h"
#include "model/run/class_tables.h"
#include "model/run/run_state.h"
#include "model/run/solar_load_table.h"
#include "model/supply/fixed_table.h"

namespace qn7 {

class Worksheet;

// One step of the CAV day cycle of a class: the eleven values of its exponential course (mean
// switch, direction (99 = held constant), higher and lower temperature, limit, end temperature,
// time, mean, period, rate, integral), its start in hours of the 24-hour day, its duration, its
// state code (-1 when not positive) and the class's forced-night-cooling mark (1 = it runs; kept
// in the record of step 1). Fifteen four-byte slots, the last unused.
struct CavStepRecord {
  Single course[11] = {};
  Single start = 0.0f;
  Single duration = 0.0f;
  Integer state = 0;
  Integer nightCoolMark = 0;
  Single unused = 0.0f;
};

// The heat each unit delivered per user day 1..2, unit 1..26, consumer -2..6 (1 radiators,
// 2 ventilation, 3 hot water; 4..6 the energy the unit used for consumer 1..3; the others stay 0),
// day part 1..2 and class, kW: what the heat supply booked in the user day's last balance, kept
// apart from the other user day's. Cleared at every run start, so a user day the run does not
// calculate reads 0; a part of the RunState of its own (runHeatGenPower()), so that a side case's
// copy of a run leaves its 0.75 MB out.
//
// A writer marks the user day and class it writes (MarkWritten); the clearing then touches only
// what was written since, as the table is 0.75 MB and a run reaches about half of its classes.
struct HeatGenPowerTable
    : FixedTable<Single, Bounds<1, 2>, Bounds<1, 26>, Bounds<-2, 6>, Bounds<1, 2>, Bounds<kClassMin, kClassMax>> {
  // Every entry 0: the first run of a project makes the table.
  HeatGenPowerTable() = default;
  // Quantity s + 6(d - 1) of day part d: s 1..3 the heat delivered to consumer 1..3, 4..6 the
  // energy used for it (kW), as the heat supply's own table counts them.
  QN7_HOT Single KVI_HEATGENW(Long userDay, Long unit, Long quantity, Long classIndex) const {
    CheckSubscript(static_cast<int>(quantity), 1, 12);
    return at(userDay, unit, (quantity - 1) % 6 + 1, (quantity - 1) / 6 + 1, classIndex);
  }
  QN7_HOT void MarkWritten(Long userDay, Long classIndex) {
    written_[userDay - 1][classIndex - kClassMin] = true;
  }
  // Every entry of the user day and class to 0.
  // A class's entries lie together, the user day fastest.
  QN7_HOT void ClearDayClass(Long userDay, Long classIndex) {
    bool& written = written_[userDay - 1][classIndex - kClassMin];
    if (!written) return;
    Single* entry = ClassBlock(classIndex) + (userDay - 1);
#pragma GCC unroll 8
    for (std::size_t i = 0; i < kPerClass; i += 2) entry[i] = 0.0f;
    written = false;
  }
  // Every entry to 0.
  void Clear() {
    for (Long t = kClassMin; t <= kClassMax; ++t) {
      bool& first = written_[0][t - kClassMin];
      bool& second = written_[1][t - kClassMin];
      if (first && second) {
        std::fill_n(ClassBlock(t), kPerClass, 0.0f);
        first = second = false;
      }
      for (Long d = 1; d <= 2; ++d) ClearDayClass(d, t);
    }
  }
  bool operator==(const HeatGenPowerTable& other) const {
    return static_cast<const FixedTable&>(*this) == static_cast<const FixedTable&>(other);
  }

 private:
  static constexpr std::size_t kPerClass = kSize / kClassCount;
  static_assert(LBound(1) == 1 && UBound(1) == 2 && LBound(5) == kClassMin && UBound(5) == kClassMax);
  Single* ClassBlock(Long classIndex) { return data() + static_cast<std::size_t>(classIndex - kClassMin) * kPerClass; }
  bool written_[2][kClassCount] = {};
};

// Heat supply of the current user day per unit and class (model/supply/fixed_table.h). Written
// class by class in the balance and read after it over every class (the district-heating
// tariff, the heat production diagram): a run starts them, and Pv_UnitHeatSaved, at zero in the
// classes earlier runs wrote, so that no class of an earlier run stands beside its own. Apart
// from the other tables (1.2 MB of their 2 MB), so that a side case run in the storage of a
// worker's earlier case takes the others from the open run and keeps these with their marks:
// what they held is zeroed before anything reads it.
struct RunHeatUnitTables {
  // Every entry 0 and no class marked, as a run leaves the tables once it cleared them: what a
  // side case in fresh storage takes in place of the open run's figures.
  RunHeatUnitTables() = default;
  HeatGenTable KVI_HEATGEN{};
  UnitHeatDetailTable UnitHeatDetail{};
  // UnitHeatDetail as user day 1 left it, for user day 2's classes to start from.
  UnitHeatDetailTable Pv_UnitHeatSaved{};
  // The balance of classes low..high is about to write them (or has).
  void MarkHeatUnitClasses(Integer low, Integer high) {
    if (low > high) return;
    if (low < heatUnitLow_) heatUnitLow_ = low < kClassMin ? static_cast<Integer>(kClassMin) : low;
    if (high > heatUnitHigh_) heatUnitHigh_ = high > kClassMax ? static_cast<Integer>(kClassMax) : high;
  }
  // Every class marked since the last clearing to zero.
  void ClearHeatUnitClasses();
  // The classes marked (none when low > high).
  Integer heatUnitLow_ = kClassMax + 1;
  Integer heatUnitHigh_ = kClassMin - 1;
};

// A fixed table of Singles whose every access is checked (error 9), in release builds too, as
// the dynamic arrays these tables were once made with checked theirs; one flat block, first index
// fastest, copied without an allocation.
template <class... D>
struct CheckedSingleTable : FixedTable<Single, D...> {
  using FixedTable<Single, D...>::FixedTable;
  template <class... I>
    requires(sizeof...(I) == sizeof...(D))
  QN7_HOT Single& operator()(I... i) {
    return this->at(i...);
  }
  template <class... I>
    requires(sizeof...(I) == sizeof...(D))
  QN7_HOT const Single& operator()(I... i) const {
    return this->at(i...);
  }
};
using ClassClimateTable = CheckedSingleTable<Bounds<0, 2>, Bounds<1, 2>, Bounds<kClassMin, kClassMax>>;
using ClassDayPartTable = CheckedSingleTable<Bounds<1, 2>, Bounds<kClassMin, kClassMax>, Bounds<1, 2>>;
using HotWaterMonthTable = CheckedSingleTable<Bounds<0, 2>, Bounds<0, 12>, Bounds<kClassMin, kClassMax>>;

// The run tables a side case copies: every one but the work, window and heat-unit tables.
struct RunTablesBesideHeatUnits {
  // The user day being calculated, 1 or 2.
  Integer USERDAY_I = 1;
  // The run calculates two user days (two zones, or weekdays and holidays apart).
  bool Bl_TwoUserDays = false;
  // The run driver's power-setting factors 1/8.76, 1/3.65, 1/5.21.
  Single PowerSetFactors[3] = {static_cast<Single>(1.0 / 8.76), static_cast<Single>(1.0 / 3.65),
                               static_cast<Single>(1.0 / 5.21)};
  // Heat-storage values (the unit of Lv_MaxStoreEffekt) at which the interpolating size factor
  // changes between its light, medium and heavy factors; ascending, as the interpolation
  // compares from the top. The middle and top are the storage-class limits of the solar storage
  // (300000, 1250000), the bottom the lightest buildings.
  Single SizeReference[3] = {50000.0f, 300000.0f, 1250000.0f};
  // Outdoor temperatures below which 20 % and 80 % of the hours lie, per column 0..2; -999 unset.
  Single Kv_Temp20Percent[3] = {-999.0f, -999.0f, -999.0f};
  Single Kv_Temp80Percent[3] = {-999.0f, -999.0f, -999.0f};
  // Indoor (return-air) temperature per user day, slot and class.
  UserDaySlotClassTable Lv_ClassIndoorTemp;
  // Lowest permitted indoor temperature per user day, class and slot.
  UserDayClassSlotTable Lv_InDoorTemp_Min;
  // Between-day storage factors of solar heat (program state, not stored in the project).
  SolarStorageFactorTable Pv_SolStorageFac;
  // Row of Pv_SolStorageFac in use: the building's storage class 0..3 (1 light, 2 normal,
  // 3 heavy), set by the run's climate preparation from Lv_MaxStoreEffekt.
  Integer Kv_SizeGroup = 0;
  // Element 0: the outdoor temperature (degC) towards which the storage factors move solar
  // radiation; elements 1 and 2 the temperatures it is the mean of.
  FixedArray<Single, 0, 2> Kv_SolarTempRange{};
  // Per direction 0..5: the scale that keeps the year's sun of the storage's move what the
  // curves give without it, over the climate's hours (the move takes sun from the classes far
  // from the centre and gives it to those near it; it makes none). 0 until a run sets it: 1.
  FixedArray<Single, 0, 5> Kv_SolarStorageScale{};
  // Weight of the no-storage column of the solar-load table per direction 0..5: the windows'
  // internal-shade share, copied in at the start of every run.
  FixedArray<Single, 0, 5> Pv_SolarShadeWeight{};
  // Share of facade f's windows (1..4) that faces main direction d (1 south, 2 east, 3 west,
  // 4 north) at the building's angle: (d, f).
  FixedArray2<Single, 1, 4, 1, 4> Kv_FacadeDirWeight{};

  // Climate hours of the run and the factors that turn them into an average year.
  AverageYearFactorTable Kv_AverageYearFactor;
  EffectiveHoursTable Kv_EffectiveHours;
  ClimateHoursTable Kv_ClimateHours;
  // Day part 1..2: 3650 day hours and 5110 night hours over the effective hours, and over the
  // climate's own hours, of the classes in use; the year results are scaled with them.
  FixedArray<Single, 1, 2> Kv_EffectiveHoursScale = [] {
    FixedArray<Single, 1, 2> a;
    a.Fill(1.0f);
    return a;
  }();
  FixedArray<Single, 1, 2> Kv_ClimateHoursScale = Kv_EffectiveHoursScale;

  // The climate's own class range (classes with hours of the climate) per day part 0..2; 0 the
  // whole day.
  FixedArray<Integer, 0, 2> Kv_LowestClass{};
  FixedArray<Integer, 0, 2> Kv_HighestClass{};

  // Per day part 0..2 and class (the shape of Kv_EffectiveHours): the class's mean outdoor
  // temperature in degC (the cumulative shares are among the work tables).
  EffectiveHoursTable Kv_DayPartTemp;
  // Monthly factors of the season definition (entry 0..10, month 0..12).
  MonthFactorTable MonthFactors;
  // Hot-water heat per user day, kind (0 use, 1 loss against the indoor temperature, 2 loss
  // against the outdoor temperature, 3 their sum, 4..5 further kinds), day part and class, W/m2.
  HotWaterHeatClassTable HotWaterHeatTable;

  // Ventilation and CAV working tables of the run.
  // Supply-air temperature per user day, slot -2..2 (1 day, 2 night) and class, degC.
  UserDaySlotClassTable Lv_SupplyAirTemp;
  // Envelope conductances 0..12, W/K: 5 the base, 6 the opaque parts towards outdoors,
  // 7 the controlled area's side towards the building, 8 windows and doors.
  FixedArray<Single, 0, 12> Lv_EnvelopeUA{};
  // Mean heaviness factor of the envelope, as the construction summary and the facade dialog
  // last formed it.
  Single Rv_TotalTyngd = 0.0f;
  // Conductance of the base (ground-contact) part, W/K.
  Single Lv_BaseUA = 0.0f;
  // Hours of the first and second stage of a day part's course (day part, class, stage 1..2).
  ClassDayPartTable Lv_ClassPartHours{};
  // Step records of the day cycle per step 1..8 and class.
  FixedArray2<CavStepRecord, 1, 8, kClassMin, kClassMax> Lv_CavStepRecord{};
  // Heat-storing area of the building (walls and storey floors), m²: divisor of the CAV rates.
  Single Bv_StorageArea = 0.0f;
  // Decision trace per class and position 1..229 (1, 2 or 3 per decision).
  FixedArray2<Byte, kClassMin, kClassMax, 1, 229> CalcTrace{};
  // The variable list: per-class values by column 1..40 and the columns' captions, recorded by
  // the run's steps and written out by the variable-list export. The run clears columns 1..25 of
  // every class before each user day, so they hold the last user day's figures; of 26..40 the
  // run clears the balance's columns when it starts.
  FixedArray2<Single, kClassMin, kClassMax, 1, 40> ClassCurveTable{};
  FixedArray<std::string, 1, 40> ClassCurveCaptions{};
  // The heat each unit delivered per user day (runHeatGenPower()).
  using HeatGenPowerTable = qn7::HeatGenPowerTable;

  // ---- Hot water per class and month ----
  // Mean outdoor temperature of month 1..12 over the classes in use, degC (0 unused).
  FixedArray<Single, 0, 12> Lv_MonthOutdoorTemp{};
  // The cold-water line: water temperature = slope x outdoor temperature + intercept, fitted over
  // the monthly means, and the range of those means that a class temperature is held to.
  Single Lv_WaterTempSlope = 0.0f;
  Single Lv_WaterTempIntercept = 0.0f;
  Single Lv_MonthOutdoorTempMax = 0.0f;
  Single Lv_MonthOutdoorTempMin = 0.0f;

  // ---- Averages of a user day ----
  // First class whose cumulative share of the hours exceeds 80 % and 20 %, per day part 0..2;
  // -999 when none.
  FixedArray<Integer, 0, 2> Kv_Class80Percent = [] {
    FixedArray<Integer, 0, 2> a;
    a.Fill(-999);
    return a;
  }();
  FixedArray<Integer, 0, 2> Kv_Class20Percent = Kv_Class80Percent;
  // Mean flows the regulation check reads: 0 over the heating period, 3 while heat is supplied,
  // 6 over the year; 9 the user's own value.
  FixedArray<Single, 0, 9> BBRMeanFlows{};
  // The chillers' electricity of the weekday (1) and the holiday (2) part of the week, Wh/m2.
  FixedArray<Single, 1, 2> Lv_ChillerElUserDay{};

  // ---- Climate hours of the user day: heaviness row, class ranges, percentages ----
  // -1 once a calculation step showed its error box in this run: later errors stay silent. The
  // run driver clears it at the start of every run.
  Integer Ps_ErrorShown = 0;
  // Temperature row 0..40 the effective hours were mapped to (0 and 40 for the lightest and the
  // heaviest envelope, which take column 1 and 5 as they stand).
  Integer Kv_HeavinessRow = 0;
  // How the effective hours were mapped from the climate's (PrepareClassHours).
  ClassMapping Kv_ClassMapping;
  // Per day part 0..2 (0 both), degC: lowest and highest class temperature with climate
  // (column-1) hours, and with effective hours.
  FixedArray<Single, 0, 2> Kv_LowestTemp{};
  FixedArray<Single, 0, 2> Kv_HighestTemp{};
  FixedArray<Single, 0, 2> Kv_LowestUsedTemp{};
  FixedArray<Single, 0, 2> Kv_HighestUsedTemp{};
  // The run's temperature range: the lower of the two lowest, the higher of the two highest.
  FixedArray<Single, 0, 0> Kv_FirstTemp{};
  FixedArray<Single, 0, 0> Kv_LastTemp{};
  // Classes of that range (element 0) and of Kv_LowestTemp / Kv_HighestTemp (elements 1, 2).
  FixedArray<Integer, 0, 2> Kv_FirstClass{};
  FixedArray<Integer, 0, 2> Kv_LastClass{};
  // Total effective and climate hours of day part 1, 2 over the run's class range.
  FixedArray<Single, 0, 2> Kv_EffectiveHoursSum{};
  FixedArray<Single, 0, 2> Kv_ClimateHoursSum{};
  // Outdoor temperatures below which 20 % and 80 % of the climate (column-1) hours lie; -999 unset.
  FixedArray<Single, 0, 2> Kv_ClimateTemp20Percent = [] {
    FixedArray<Single, 0, 2> a;
    a.Fill(-999.0f);
    return a;
  }();
  FixedArray<Single, 0, 2> Kv_ClimateTemp80Percent = Kv_ClimateTemp20Percent;

  // ---- Internal loads of the user day ----
  // Missing-schedule messages due in this run (internal loads, design flow, energy balance): a
  // message shows only while the count is below 2. The run driver clears it at every run start.
  Integer Ps_FanScheduleMsgCount = 0;
  static constexpr Integer kShownScheduleMessages = 2;
  // Share of the internal gains the building's heat storage keeps in their own part of the day
  // (0.72, 0.7 or 0.67 by storage size, set by the run driver), and the share it moves to the
  // other part.
  Single Lv_StorageFactor = 0.7f;
  Single Lv_StorageFactorRest = 0.3f;

  // ---- Envelope conductances, moving factor and run-start presets ----
  // Highest and set-point indoor temperature per user day, class and slot (1 day, 2 night),
  // degC, beside Lv_InDoorTemp_Min; a highest value of 900 or more means none.
  UserDayClassSlotTable Lv_InDoorTemp_Max;
  UserDayClassSlotTable Lv_InDoorTemp_Set;
  // Lowest outdoor temperature at which forced night cooling ran in the current user day, degC;
  // 9999 until it runs.
  Single Lv_NightCoolLowestTemp = 9999.0f;
  // Air-leakage conductance of a class at its day indoor temperature, W/K.
  FixedArray<Single, kClassMin, kClassMax> Lv_ClassLeakConductance{};
  // Guessed day (0) and night (1) indoor temperature of the class iteration, degC.
  FixedArray<Single, 0, 1> Lv_IndoorTempGuess{};
  // First regime marks of the pre-temperature: the highest outdoor temperatures in use of day
  // (0) and night (1), degC.
  FixedArray<Single, 0, 1> Lv_RegimeFirst{};
  // The envelope's moving factor: per-area value of its parts, raised by the leakage share.
  Single Lv_MovingFactor = 0.0f;
  // Slots 1, 2: hours of the day part at indoor level x; slots -1, -2: the indoor temperature
  // assigned to outdoor class x (user day, slot, x).
  UserDaySlotClassTable Lv_LowIndoorTemp;
  // Flow (l/(s m2)) and supply-air temperature (degC) of the water-borne cooling system at the
  // design point.
  Single Bv_CoolSysFlow = 0.0f;
  Single Bv_CoolSysSupplyTemp = 0.0f;
  // Ratio of the fan schedule's average flow to the full flow per day part 1..2 of the current
  // user day.
  FixedArray<Single, 1, 2> Lv_FanScheduleFactor{};
  // Temperature of the air that the air-handling unit takes in per user day 0..2, day part 1..2
  // and class, degC.
  ClassClimateTable Kv_IntakeTemp{};

  // ---- Pre-temperature ----
  // Regime record of the class states: 0..3 are cleared when some class heats by night (1), heats
  // by day (2), floats by day (3) or floats by night (0); 4..7 hold a class, 101 for none.
  FixedArray<Single, 0, 8> Lv_RegimeMarks{};

  // ---- Design heat surplus, class air flow and dimensioning flow ----
  // Temperature beyond the base part at the highest class in use, per mix 0..2 and day part
  // 1..2, degC (the companion of Kv_BaseZoneTemp).
  FixedArray2<Single, 0, 2, 1, 2> Kv_BaseZoneTempAtTop{};
  // Low flow of the current user day's ventilation, l/(s m2), fixed with the dimensioning flow.
  Single LowSupplyAirFlow = 0.0f;

  // ---- Supply air ----
  // The final day (1) and night (2) supply-air temperatures per user day and class once more,
  // degC: the main energy balance reads them from here.
  FixedTable<Single, Bounds<1, 2>, Bounds<1, 2>, Bounds<kClassMin, kClassMax>> Lv_SupplyAirTempCopy{};
  // True during the repeated outer pass of a user day.
  bool Ps_SecondOuterPass = false;
  // The cooling-demand figure (0 or more) of the class the main energy balance evaluated last,
  // and its largest value so far in the user day.
  Single Lv_CoolNeed = 0.0f;
  Single Lv_CoolNeedMax = 0.0f;
  // The main energy balance's per-class store of the first inner pass: user day, entry 0..6
  // (2 the supply-air temperature), day part 1..2, class.
  FixedTable<Single, Bounds<1, 2>, Bounds<0, 6>, Bounds<1, 2>, Bounds<kClassMin, kClassMax>> Lv_FirstPassStore{};

  // ---- Run control ----
  // The phase of the run reached last; the run's error message names it (0 before the first).
  double Ps_RunStep = 0.0;
  // Runs since the result window last refreshed; its refresh clears it.
  Integer Ps_RunCount = 0;
  // End of the last completed run; runs that follow within 3 seconds write no backup.
  Date Ps_LastRunTime{};
  // "Passed" after a run of the automatic calculation; cleared at every run start.
  std::string Ps_StatusText;
  // The user days of the run: 1..1, or 1..2 with two zones or the weekday/holiday split.
  Integer Ps_FirstUserDay = 1;
  Integer Ps_LastUserDay = 1;
  // Share of the fans' heat that reaches the supply air, by the user day's system choice.
  Single Bv_FanHeatShare = 0.0f;
  // Which horizon shadings the heat-production units use: 0 none, 1 the facades', 2 their own.
  Integer Ps_HorizonState = 0;
  // 2 when a scenario asks for one pass per class in the system calculation, else 0.
  Integer Ps_CalcQuality = 0;

  // ---- Run driver ----
  // True while a run is under way: a second run asked for in one of its pauses is refused.
  bool Ps_RunActive = false;
  // A step met an error in this run (its own handler showed it, or the run stopped): the run
  // then never reports "Passed". Cleared at every run start.
  bool Ps_RunErrorMet = false;
  // The previous run's curves that the result diagrams draw beside the new ones, per user day,
  // day part and class: balance temperature and load, indoor temperature, cumulative share of
  // the hours, and the total internal power.
  FixedTable<Single, Bounds<1, 2>, Bounds<1, 2>, Bounds<kClassMin, kClassMax>> Lv_BalansTempMemory{};
  FixedTable<Single, Bounds<1, 2>, Bounds<1, 2>, Bounds<kClassMin, kClassMax>> Lv_ClassBalanceLoadMemory{};
  FixedTable<Single, Bounds<1, 2>, Bounds<1, 2>, Bounds<kClassMin, kClassMax>> Lv_ClassIndoorTempMemory{};
  FixedTable<Single, Bounds<1, 2>, Bounds<1, 2>, Bounds<kClassMin, kClassMax>> Kv_FikPartOfYearMemory{};
  FixedTable<Single, Bounds<1, 2>, Bounds<1, 2>, Bounds<kClassMin, kClassMax>> Lv_PowerSetMemory{};
  // The total (0) and persons' (1) internal gains of the user day's day parts and classes as
  // the power settings gave them: the system step lowers them in place by the persons' latent
  // share, and a second inner pass starts again from these.
  FixedTable<Single, Bounds<0, 1>, Bounds<1, 2>, Bounds<kClassMin, kClassMax>> Lv_PowerSetBeforeSystem{};

  // ---- Preparation of the energy balance ----
  // Hour-weighted monthly operating weight of a class per day part 1..2 (0 unused), load group
  // 0..8 and class, and the sum of the class's month shares it was divided by.
  FixedTable<Single, Bounds<0, 2>, Bounds<0, 8>, Bounds<kClassMin, kClassMax>> Pv_ClassMonthWeight{};
  FixedTable<Single, Bounds<0, 2>, Bounds<0, 8>, Bounds<kClassMin, kClassMax>> Pv_ClassMonthWeightSum{};
  // Class hours of a load group per month weighted by the extra electricity's operating share;
  // month 0 their year sum (group 0..12, month 0..12).
  FixedArray2<Single, 0, 12, 0, 12> Pv_GroupMonthHours{};
  // Conductance of the base (ground-contact) part split into its two shares, W/K, and the share
  // of its first part.
  Single Bv_BaseUA = 0.0f;
  Single Bv_BaseSplitShare = 0.0f;
  // Two side conductances of the base as products (0) x (1) and (2) x (3); no input fills them
  // yet, so the base is one part.
  FixedArray<Single, 0, 3> Bv_BaseSides{};

  // ---- Design-point air flow ----
  // Fan level of the day (1) and night (2) part per user day, l/(s m2).
  FixedArray2<Single, 1, 2, 1, 2> Lv_FanLevel{};

  // ---- System calculation per class ----
  // Fan heat that reaches the room air per day part 0..1 (0 day, 1 night) and class, W/m2.
  FixedArray2<Single, 0, 1, kClassMin, kClassMax> Lv_FanHeatGain{};
  // How far the cooling coil lowers the supply air during forced night cooling, K.
  Single Lv_NightCoolCoilDrop = 0.0f;

  // ---- Backups and closing of a run ----
  // User day 1's year energies times its days per week, kept until user day 2 is weighed
  // against them, in row 0, per period 0..2 and entry -2..24: -2 air leakage, -1 ventilation,
  // 1..24 the transmission parts (0 unused). Rows 1..12 stay unused: the months of each user
  // day are weighed by its week share instead.
  FixedTable<Single, Bounds<0, 12>, Bounds<0, 2>, Bounds<-2, 24>> VentTransmissionSnapshot{};
  // Summary of the main results per quantity 0..40 and column 0..5, for the result window's
  // comparison with a reference run: columns 2 and 4 the current run's total maximum power and
  // energy, 3 and 5 the reference's; quantity 0 holds the present marks and quantity 1 the cooling
  // factors in columns 0 (current) and 1 (reference).
  FixedArray2<Single, 0, 40, 0, 5> Ps_RunSummary{};
  // The reference moves up to the previous run at every full ending; false keeps it fixed.
  bool Ps_KeepPreviousRun = true;
  // True while the automatic measures analysis runs: its runs leave the air-flow window alone.
  bool Pl_AutoAnalysis = false;

  // ---- Extra electricity over the classes ----
  // Electricity of lighting, appliances and the extra users per user day 1..2, day part 0..2 and
  // class over the class's hours, Wh/m2; day parts 1 and 2 are written.
  FixedTable<Single, Bounds<1, 2>, Bounds<0, 2>, Bounds<kClassMin, kClassMax>> Lv_UserElEnergy{};

  // ---- Supply-air and secondary-heater temperatures of a class ----
  // True while the inner pass of a user day runs a second time; false from the start of each
  // outer pass.
  bool Pl_RepeatPass = false;
  // True while an inner pass runs that another pass of the same user day follows: the next pass's
  // start resets the result sets' transmission records, so this pass leaves them unbooked.
  bool Pl_ProvisionalPass = false;
  // Per day part 1..2 and class: the supply air was set to the outdoor air + 1 K because the
  // class needs no heat; the air path then leaves the supply temperature alone.
  FixedArray2<bool, 1, 2, kClassMin, kClassMax> Lv_NoHeatFlag{};
  // Temperature the secondary heater brings the supply air to, per user day, day part 1..2 and
  // class, degC.
  FixedTable<Single, Bounds<1, 2>, Bounds<1, 2>, Bounds<kClassMin, kClassMax>> Lv_SecHeatTemp{};

  // ---- Free gains of the run ----
  // Per user day 1..2, entry 0..9 and day part 1..2: 4 the persons' energy, 5 their peak power,
  // 8 the solar energy, 9 its peak power (Wh/m2, W/m2); the energies scaled to 3650 / 5110 hours.
  FixedTable<Single, Bounds<1, 2>, Bounds<0, 9>, Bounds<1, 2>> Lv_FreeGainTotals{};
  // The class hours the free gains were booked over, per day part 0..1 (0 day, 1 night).
  FixedArray<Single, 0, 1> Lv_FreeGainHours{};
  // Month energy (month 1..12, 0 the year) of load group g (1 lighting, 2 persons, 3 appliances)
  // in day part p at column 3g + p, 3g their sum; 33..35 the same for the hot water's heat.
  FixedArray2<Single, 0, 38, 0, 12> Lv_GroupMonthEnergy{};
  // 1: person and solar heat are booked per class as stored, without moving solar heat between
  // the day parts.
  Integer Pl_ViewStoredHeat = 1;
  // Solar radiation counts as a gain in this run; the run sets it from its solar-gains switch.
  bool Bv_SolarLoadOn = true;

  // ---- Air path and powers of the energy balance ----
  // Supply-air path: intake air entering the unit (1), after the heat exchanger (2), leaving the
  // coils (3); exhaust-air path: entering the exchanger (1), after it (2), discharged (3). The
  // room ends are Lv_SupplyAirTemp and Lv_ClassIndoorTemp. (user day, slot -2..2, class), degC.
  UserDaySlotClassTable InAirTemp_1;
  UserDaySlotClassTable InAirTemp_2;
  UserDaySlotClassTable InAirTemp_3;
  UserDaySlotClassTable ReturnTemp_1;
  UserDaySlotClassTable ReturnTemp_2;
  UserDaySlotClassTable ReturnTemp_3;
  // Air entering the cooling coil, moisture included (user day, day part 1..2, class), degC.
  FixedTable<Single, Bounds<1, 2>, Bounds<1, 2>, Bounds<kClassMin, kClassMax>> Lv_CoolCoilInTemp{};
  // Heat and cold recovery: slot +d the supply air's temperature change (K), slot -d the power
  // (W/m2), per class.
  FixedTable<Single, Bounds<-2, 2>, Bounds<kClassMin, kClassMax>> Lv_HxHeat{};
  FixedTable<Single, Bounds<-2, 2>, Bounds<kClassMin, kClassMax>> Lv_HxCool{};
  // Exchanger efficiency used, fraction (day part 1..2, class).
  FixedTable<Single, Bounds<1, 2>, Bounds<kClassMin, kClassMax>> Lv_HxEffUsed{};
  // The fans' temperature rise (K) and the motor terms split off (day part 1..2, class).
  FixedTable<Single, Bounds<1, 2>, Bounds<kClassMin, kClassMax>> Lv_FanTempRiseClass{};
  FixedTable<Single, Bounds<1, 2>, Bounds<kClassMin, kClassMax>> Lv_FanMotorHeat{};
  // CAV flow of a class (day part 1..2, class), l/(s m2).
  FixedTable<Single, Bounds<1, 2>, Bounds<kClassMin, kClassMax>> Lv_CavClassFlow{};
  // The air-handling unit of the day part being balanced: the fans' part-load power as a
  // fan-power equivalent flow (l/(s m2), times Bv_Fantal the fans' W/m2), and the K the cooling
  // coil still has to remove.
  struct AirUnitState {
    FixedArray<Single, 1, 2> FanPower{};
    Single CoilDiff = 0.0f;
  } Kv_AirUnitState;
  // Fans' electric power per class (user day, day part 1..2, class), W/m2.
  FixedTable<Single, Bounds<1, 2>, Bounds<1, 2>, Bounds<kClassMin, kClassMax>> Lv_FanPowerTable{};
  // Flow-hour sums of the user day: (0, k) flow x hours, (1, k) hours, for condition k 0..2;
  // row 2 is kept across user days.
  FixedArray2<Single, 0, 2, 0, 2> Lv_SupplyAirWork{};
  // Month sums, then means, of the run sums (column 0..11, month 0..12).
  FixedArray2<Single, 0, 11, 0, 12> Lv_MonthMeans{};
  // Solar-cell electricity used in a class, kW.
  FixedArray<Single, kClassMin, kClassMax> Lv_SolarCellClass{};
  // The heat supply's energy table as the balance of the previous user day left it.
  FixedTable<Single, Bounds<0, 2>, Bounds<0, 3>, Bounds<0, 4>, Bounds<0, 25>> Pv_HeatSupplyEnergySnapshot{};
  // Each solar-cell unit's week share of electricity (part 0..2, unit 0..25) as user day 1 left
  // it, which user day 2 adds its own share to.
  FixedTable<Single, Bounds<0, 2>, Bounds<0, 25>> Pv_SolarCellEnergySnapshot{};
  // The same of each unit's months (part 0..2, month 0..12, unit 0..25).
  FixedTable<Single, Bounds<0, 2>, Bounds<0, 12>, Bounds<0, 25>> Pv_SolarCellMonthSnapshot{};
  // Solar-cell production handed to the heat supply at the end of every class.
  Single Pv_SolarProdSum = 0.0f;
  // Balances run since the program started; outdoor temperatures the climate diagram marks.
  Integer Pl_MainFlowRunCount = 0;
  FixedArray<Single, 1, 2> Pv_ClimateDiagramMark{};

  // ---- Supply-air flows of a class ----
  // Hours of the day part (1 day, 2 night) that a VAV system runs at its design flow (k 0) and at
  // its lower flow level (k 1), per class; 10 and 14 hours in all. All hours lie at the design
  // flow until a two-level operation is recorded here.
  using FlowLevelHoursTable = FixedTable<Single, Bounds<1, 2>, Bounds<kClassMin, kClassMax>, Bounds<0, 1>>;
  FlowLevelHoursTable Lv_FlowLevelHours = [] {
    FlowLevelHoursTable hours{};
    for (int c = kClassMin; c <= kClassMax; ++c) {
      hours(1, c, 0) = 10.0f;
      hours(2, c, 0) = 14.0f;
    }
    return hours;
  }();
  // ---- Powers and run sums of a day part ----
  // Per user day 0..2, day part 0..2 and class, W/m2 (user days 1..2 and day parts 1..2 are
  // written): the heat the exchanger gives the supply air (negative when it cools it), the
  // secondary heater's heat, the cold regained by the exchanger, the cooling coil's power and
  // what the water-borne room cooling takes (the last three never negative).
  FixedTable<Single, Bounds<0, 2>, Bounds<0, 2>, Bounds<kClassMin, kClassMax>> Lv_HeatHXPower{};
  FixedTable<Single, Bounds<0, 2>, Bounds<0, 2>, Bounds<kClassMin, kClassMax>> Lv_SecHeatPower{};
  FixedTable<Single, Bounds<0, 2>, Bounds<0, 2>, Bounds<kClassMin, kClassMax>> Lv_CoolHXPower{};
  FixedTable<Single, Bounds<0, 2>, Bounds<0, 2>, Bounds<kClassMin, kClassMax>> Lv_CoolBattPower{};
  FixedTable<Single, Bounds<0, 2>, Bounds<0, 2>, Bounds<kClassMin, kClassMax>> Lv_CoolWaterPower{};
  // ---- Air-handling unit ----
  // Cooling-coil power of the class (day part 1..2, class), W/m2; 0 when the coil did not run.
  FixedTable<Single, Bounds<1, 2>, Bounds<kClassMin, kClassMax>> Lv_CoolCoilPowerClass{};
  // ---- Set-up of the energy balance ----
  // The heat supply's month energies (part 0..2, consumer 0..3, kind 0..3, unit 0..25, month
  // 0..12) as the balance of user day 1 left them, beside Pv_HeatSupplyEnergySnapshot: user day 2
  // starts from both, so a repeated pass of user day 2 does not count its months twice.
  FixedTable<Single, Bounds<0, 2>, Bounds<0, 3>, Bounds<0, 3>, Bounds<0, 25>, Bounds<0, 12>>
      Pv_HeatSupplyEnergyMonthSnapshot{};

  // ---- Heat supply of the energy balance ----
  // Each class's heat demand (kW) and the day part's heat (kWh) as the balance hands them to the
  // heat supply: (user day - 1, day part 1..2, kind 0..2 radiators, coils, hot water, class).
  using ClassSupplyDemandTable = FixedTable<Single, Bounds<0, 1>, Bounds<0, 2>, Bounds<0, 2>, Bounds<kClassMin, kClassMax>>;
  ClassSupplyDemandTable Lv_HeatDemandTable{};
  ClassSupplyDemandTable Lv_HeatEnergyTable{};
  // 1 once a solar-cell unit was met in the user day's balance.
  Integer Pl_SolarCellsInRun = 0;
  // True (-1) while the measures analysis simulates its cases: an uncovered heat demand is then
  // shown on its window, not in a message box.
  Integer Pl_AnalysisRunning = 0;
  // True (-1) once the uncovered-heat message was shown: it comes once while the program runs.
  Integer Pl_NoHeatMessageShown = 0;
  // Developer setting: 0 no heat-production diagram, 1 over the duration, 2 over the outdoor
  // temperature.
  Integer Pl_ShowPrimHeatTemp = 0;
  // True (-1) once the year results of a run have been summed.
  Integer ResultsAggregated = 0;

  // ---- Month results ----
  // The cooling factor that turns the months' chiller electricity back into chiller cooling:
  // the user days' factors weighted by their chiller electricity when they differ.
  Single Bv_CoolFactorCombined = 0.0f;

  // ---- The energy balance before the closing evens it out ----
  // Whole-day gains, losses (negative) and their sum, for the year (0) and months 1..12 of the
  // week, in the unit of the result sets (Wh/m2). A bin method leaves a small difference; a large
  // one is a fault of the balance that the closing would otherwise hide.
  struct BalanceResidual {
    Single gains = 0.0f;
    Single losses = 0.0f;
    Single difference() const { return gains + losses; }
  };
  FixedArray<BalanceResidual, 0, 12> BalanceBeforeClosing{};

  // ---- Week combination of the user days ----
  // Rows 1..19 of user day 1's class balance (period 0..2, row 0..19, class) times its days per
  // week, kept beside VentTransmissionSnapshot until user day 2 is weighed against them.
  FixedTable<Single, Bounds<0, 2>, Bounds<0, 19>, Bounds<kClassMin, kClassMax>> ClassBalanceSnapshot{};
};

// The run's work tables: each run writes every entry before it reads it, or clears it at its
// start, so what they held before a run never reaches its figures. Apart from the other tables,
// so that a side case does not copy them: a case in fresh storage starts them at their defaults,
// one in the storage of a worker's earlier case keeps what that case left.
struct RunWorkTables {
  RunWorkTables() = default;
  // Solar values per row and class, 18 rows per day part (offset 0 the day, 18 the night): +0..4
  // the heat through the windows of direction 0..4 and +5 their sum (W); +6..10 the direct and
  // +12..16 the diffuse radiation on direction 0..4 after shading, +11 and +17 their sums.
  // Every row of every class is written by the solar gains, which every side run works out.
  FixedTable<Single, Bounds<0, 35>, Bounds<kClassMin, kClassMax>> Kv_SolarClass{};
  // The sun each effective class's hours bring by month, written with the effective hours (valid
  // with the climate's month statistics and sun); and each class's solar heat where the solar
  // gains level a heavy envelope's classes to it.
  EffectiveSunTable Kv_EffectiveSun;
  ClassSolarTable Lv_ClassSolar;
  // Mean hot-water power per part 0..2 (0 whole day, 1 day, 2 night), month 0..12 (0 the year)
  // and class, W/m2; and the part of it that stays in the building as heat. Every entry is
  // written by the hot water per class of each user day.
  HotWaterMonthTable Lv_HotWaterPower{};
  HotWaterMonthTable Lv_HotWaterHeat{};
  // Heat demand per day part 1..2 and class (kW) of the radiators, the ventilation heating coil
  // and the hot water, as the main energy balance of the last run handed it to the heat supply:
  // every class, the unused ones from their neighbour.
  FixedTable<Single, Bounds<1, 2>, Bounds<kClassMin, kClassMax>> Lv_RadiatorPowerClass{};
  FixedTable<Single, Bounds<1, 2>, Bounds<kClassMin, kClassMax>> Lv_VentHeatPowerClass{};
  FixedTable<Single, Bounds<1, 2>, Bounds<kClassMin, kClassMax>> Lv_HotWaterPowerClass{};
  // Per day part 0..2 and class (the shape of Kv_EffectiveHours): the cumulative share in per
  // cent of the day part's hours at or below the class, and by the real outdoor temperature the
  // per cent of the hours in the class and in the class and all colder ones; and the class's
  // effective hours in per cent (part 0 of 8760 hours, parts 1 and 2 of the part's total). The
  // class range of each run writes them all.
  EffectiveHoursTable Kv_FikPartOfYear;
  EffectiveHoursTable Kv_ClimatePercent;
  EffectiveHoursTable Kv_ClimatePartOfYear;
  EffectiveHoursTable Kv_EffectivePercent;
  // Hours of each class in the day part (1) and the night part (2) as the user day counts them:
  // the effective hours times the season definition's class factor; 0 their sum. Written for
  // every class at each user day's start.
  EffectiveHoursTable Kv_UserDayHours;
  // Temperature beyond the base part per mix 0..2, day part 1..2 and class, degC: every class at
  // each user day's balance preparation.
  ClassClimateTable Kv_BaseZoneTemp{};
  // Heat pump: the brine temperature per class and the heating-circuit temperature per demand
  // kind 1..3 (radiators, ventilation, hot water; 0, 4 and 5 unused) and class, degC, as the COP
  // model last found them; read by the result view of heat balances per outdoor temperature.
  // The run zeroes both at its start.
  FixedArray<Single, kClassMin, kClassMax> ClassBrineTemp{};
  FixedTable<Single, Bounds<0, 5>, Bounds<kClassMin, kClassMax>> ClassHeatCircTemp{};
  // Set for every user day and class by the run's start presets: the start indoor temperature
  // (user day, class, day part 1..2, degC), the hours of a day part until its course reached the
  // limit temperature (day part 1..2, class), the flow fixed for a class per day part 1..2
  // (l/(s m²)), its fraction of the dimensioning flow and the rule 0..6 that fixed it, and the
  // heat-recovery efficiency (user day, class, whole per cent).
  ClassDayPartTable Lv_ClassStartTemp{};
  FixedTable<Single, Bounds<1, 2>, Bounds<kClassMin, kClassMax>> Lv_ClassLimitHours{};
  FixedTable<Single, Bounds<1, 2>, Bounds<kClassMin, kClassMax>> Lv_ClassFlow{};
  FixedTable<Single, Bounds<1, 2>, Bounds<kClassMin, kClassMax>> Lv_ClassFlowFraction{};
  FixedTable<Integer, Bounds<kClassMin, kClassMax>> Lv_FlowCase{};
  FixedTable<Integer, Bounds<1, 2>, Bounds<kClassMin, kClassMax>> Lv_HxEfficiency{};
  // Power of the air handling, heating and cooling (day part 1..2, class, 101 the hour-weighted
  // sum over the classes), W/m2; zeroed in every class when a user day's balance is set up.
  FixedTable<Single, Bounds<1, 2>, Bounds<kClassMin, kClassMax + 1>> Lv_AirHeatingPower{};
  FixedTable<Single, Bounds<1, 2>, Bounds<kClassMin, kClassMax + 1>> Lv_AirCoolingPower{};
  // Mean indoor temperature per day part 0..2, period 0..14 (0 the year, 1..12 the months,
  // 13 the summer and 14 the winter half-year) and user day 0..2 (0 the week), degC.
  CheckedSingleTable<Bounds<0, 2>, Bounds<0, 14>, Bounds<0, 2>> Lv_MeanIndoorTemp{};
  // Mean supply-air flow per user day 0..2, day part 0..2 and kind 0..5, l/(s m2), weighted by
  // the class hours: 0 the year, 1 the heating period (the day part's outdoor air below 10 degC),
  // 2 while heat is supplied (balance temperature above the class's outdoor temperature), 3 at a
  // heating need (heating set point above it); 4, 5 unused. While a user day's balance runs its
  // row holds flow x hours and row 0 the hours. The user-day averaging writes both whole.
  CheckedSingleTable<Bounds<0, 2>, Bounds<0, 2>, Bounds<0, 5>> Bv_MeanFlow{};
  // The hours each mean flow stands on, indexed as Bv_MeanFlow (row 0 the week's hours, each user
  // day's weighted by its share of the week): a mean over no hours is no mean at all.
  CheckedSingleTable<Bounds<0, 2>, Bounds<0, 2>, Bounds<0, 5>> Bv_MeanFlowHours{};
};

// What windows of the open project keep beside its run tables for their own work outside a run:
// a side case starts them at their defaults, so that no case reaches a window's sheet.
struct RunWindowTables {
  RunWindowTables() = default;
  // ---- Spreadsheet export of the class rows ----
  // True (-1) while the energy-distribution window's export reruns the calculation: every class
  // then writes its row into Pl_ExportSheet, the worksheet that window opened and owns.
  Integer Ps_SheetExportActive = 0;
  Worksheet* Pl_ExportSheet = nullptr;
  // User day 1's rows as its last pass wrote them, kept while user day 2 adds its own: by class
  // from the lowest in use, 50 columns a class; empty until user day 2 writes.
  std::vector<double> Pl_ExportFirstUserDay;
  // ---- Step table of the measures-analysis printout ----
  // Entries 0..100 of Ps_StepValues hold the increasing step values and Ps_StepIndex(s) the
  // position of step value s; the measures analysis's diagrams and its printout fill them before
  // they draw, and also use both as work arrays, which is why they are this long. No run reads
  // them.
  FixedTable<Single, Bounds<0, 5120>> Ps_StepValues{};
  FixedTable<Single, Bounds<0, 5120>> Ps_StepIndex{};
};

struct RunTables : RunTablesBesideHeatUnits, RunWorkTables, RunWindowTables, RunHeatUnitTables {
  RunTables() = default;
  // The tables of `other`, the work and window tables at their defaults and the heat-unit tables
  // 0: a side case in fresh storage.
  RunTables(const RunTablesBesideHeatUnits& other, UnfilledTable) : RunTablesBesideHeatUnits(other) {}
};

namespace run_tables_detail {
RunTables& Make();
}  // namespace run_tables_detail
// In line: the calculation reaches the run's tables in every class step.
QN7_HOT inline RunTables& runTables() {
  if (RunTables* t = CurrentRun().tables.made()) [[likely]]
    return *t;
  return run_tables_detail::Make();
}
void resetRunTables();
// The heat each unit delivered per user day, of the current run.
inline HeatGenPowerTable& runHeatGenPower() { return CurrentRun().heatGenPower.get(); }

// A step of this run met an error (its own box or the run's error count): the run's figures
// must not count as passed.
inline bool RunMetAnError(const RunTables& rt) { return rt.Ps_RunErrorMet || rt.Ps_ErrorShown != 0; }

}  // namespace qn7
