#pragma once
// The working values of one building for the indoor-temperature calculation of the constant-air-
// volume system: scalar values per day part, tables per day part and outdoor-temperature class,
// limit temperatures, the leakage conductance table (the one thing it computes itself), the
// forced-night-cooling object and a table of internal loads. Everything else is written and read
// by the CAV_system members that hold the building.
//
// Day part 1 is the day (10 h), 2 the night (14 h); classes run -100..100 (class / 2 = outdoor
// temperature in degC). Each indexed value has a read and a write of the same name, the indexes
// first and the value last; a write converts the value to a Single (error 6 beyond its range).
// An index outside its bounds is error 9 and writes nothing. No load or save: a new building
// holds zeros and no forced-night-cooling object.
#include <memory>

#include "runtime/bounded_array.h"
#include "runtime/types.h"

namespace qn7 {

class ForcedNightCool;

class Building {
 public:
  Building() = default;
  ~Building();
  Building(const Building&) = delete;
  Building& operator=(const Building&) = delete;

  // Day values (the night values below mean the same for the night).
  Single LowestTempDay = 0.0f;             // lowest accepted indoor temperature, degC
  Single FullFlowDay = 0.0f;               // full supply-air flow, l/(s m²)
  Single MinFlowDay = 0.0f;                // minimum supply-air flow, l/(s m²)
  Single InAirTempDay = 0.0f;              // supply-air temperature, degC
  Single IndoorTempWithMaxCoolDay = 0.0f;  // indoor temperature with the full flow, degC
  Single IndoorTempWithMinCoolDay = 0.0f;  // indoor temperature with the minimum flow, degC
  Single StaticTempDay = 0.0f;             // static (balance) indoor temperature, degC
  Single AverageTempDay = 0.0f;            // average indoor temperature, degC
  Single MaxLoweringTempDay = 0.0f;        // largest lowering of the indoor temperature, K
  Single FlowCorrectionDay = 0.0f;
  Single CurvFactorForMinFlowDay = 0.0f;
  Single CurvFactorForMaxFlowDay = 0.0f;
  // Night values.
  Single LowestTempNight = 0.0f;
  Single FullFlowNight = 0.0f;
  Single MinFlowNight = 0.0f;
  Single InAirTempNight = 0.0f;
  Single IndoorTempWithMaxCoolNight = 0.0f;
  Single IndoorTempWithMinCoolNight = 0.0f;
  Single StaticTempNight = 0.0f;
  Single AverageTempNight = 0.0f;
  Single MaxLoweringTempNight = 0.0f;
  Single FlowCorrectionNight = 0.0f;
  Single CurvFactorForMinFlowNight = 0.0f;
  Single CurvFactorForMaxFlowNight = 0.0f;

  Single Renting = 0.0f;               // no operation reads or writes it
  Single TotalArea = 0.0f;             // floor area, m²
  Single SumUvalueSheild = 0.0f;       // U·A of the envelope towards outdoor air, W/K
  Single SumUvalueGround = 0.0f;       // U·A towards the ground, W/K
  Single GroundTemp = 0.0f;            // ground temperature, degC
  Single MaxStoreHeat = 0.0f;          // heat-storage capacity of the building mass
  Integer SelectedSystem = 0;          // chosen system; 1 is the CAV system
  Single AirLeakageConst_Fix = 0.0f;   // air changes by leakage, 1/h
  Single AirLeakageConst_Variab = 0.0f;  // increase of the leakage, % per √K of indoor-outdoor difference

  // Average indoor temperature per day part and class.
  Single IndoorTempAverage(Integer DayPeriod, Integer FtempI) const { return indoorTempAverage_.at(DayPeriod, FtempI); }
  void IndoorTempAverage(Integer DayPeriod, Integer FtempI, double value);
  // Highest and lowest indoor temperature per class. The class may be any number: it is rounded
  // to a whole number, halves to even (error 6 beyond a Long).
  Single IndoorTempMax(double FtempI) const;
  void IndoorTempMax(double FtempI, double value);
  Single IndoorTempMin(double FtempI) const;
  void IndoorTempMin(double FtempI, double value);

  // Set-point, highest and lowest accepted temperature per day part.
  Single LimitTemp_Set(Integer DayPeriod) const { return limitTempSet_.at(DayPeriod); }
  void LimitTemp_Set(Integer DayPeriod, double value);
  Single LimitTemp_Max(Integer DayPeriod) const { return limitTempMax_.at(DayPeriod); }
  void LimitTemp_Max(Integer DayPeriod, double value);
  Single LimitTemp_Min(Integer DayPeriod) const { return limitTempMin_.at(DayPeriod); }
  void LimitTemp_Min(Integer DayPeriod, double value);

  // Leakage heat conductance per day part and class -500..500, W/K. The leakage members fill and
  // clear classes -100..100 only.
  Single AirLeakage(Integer DayPeriod, Integer FtempI) const { return airLeakage_.at(DayPeriod, FtempI); }
  void AirLeakage(Integer DayPeriod, Integer FtempI, double value);

  // Hours with full, minimum, half and variable flow, and the level of the variable flow, per day
  // part and class.
  Single TimeFlowIsMax(Integer DayPeriod, Integer FtempI) const { return timeFlowIsMax_.at(DayPeriod, FtempI); }
  void TimeFlowIsMax(Integer DayPeriod, Integer FtempI, double value);
  Single TimeFlowIsMin(Integer DayPeriod, Integer FtempI) const { return timeFlowIsMin_.at(DayPeriod, FtempI); }
  void TimeFlowIsMin(Integer DayPeriod, Integer FtempI, double value);
  Single TimeFlowIsHalf(Integer DayPeriod, Integer FtempI) const { return timeFlowIsHalf_.at(DayPeriod, FtempI); }
  void TimeFlowIsHalf(Integer DayPeriod, Integer FtempI, double value);
  Single TimeFlowIsVariable(Integer DayPeriod, Integer FtempI) const {
    return timeFlowIsVariable_.at(DayPeriod, FtempI);
  }
  void TimeFlowIsVariable(Integer DayPeriod, Integer FtempI, double value);
  Single TimeFlowIsVariableLevel(Integer DayPeriod, Integer FtempI) const {
    return timeFlowIsVariableLevel_.at(DayPeriod, FtempI);
  }
  void TimeFlowIsVariableLevel(Integer DayPeriod, Integer FtempI, double value);

  // Limit temperature, full and minimum supply-air flow (l/(s m²)) per day part.
  Single LimitTemp(Integer DayPeriod) const { return limitTemp_.at(DayPeriod); }
  void LimitTemp(Integer DayPeriod, double value);
  Single FullFlow(Integer DayPeriod) const { return fullFlow_.at(DayPeriod); }
  void FullFlow(Integer DayPeriod, double value);
  Single MinFlow(Integer DayPeriod) const { return minFlow_.at(DayPeriod); }
  void MinFlow(Integer DayPeriod, double value);

  // Supply-air temperature per day part and class, degC.
  Single InairTemp(Integer DayPeriod, Integer FtempI) const { return inairTemp_.at(DayPeriod, FtempI); }
  void InairTemp(Integer DayPeriod, Integer FtempI, double value);

  // Internal load per load type 1..6, day part and class, W/m² of floor.
  Single LoadCurv(Integer LoadType, Integer DayPeriod, Integer FtempI) const;
  void LoadCurv(Integer LoadType, Integer DayPeriod, Integer FtempI, double value);

  // The forced-night-cooling object (empty when none is held). Storing one makes this building
  // the one its start rules 3 and 4 read.
  const std::shared_ptr<ForcedNightCool>& FNC() const { return fnc_; }
  void FNC(std::shared_ptr<ForcedNightCool> value);

  // Computes, stores and returns AirLeakage(DayPeriod, FtempI), W/K:
  // AirLeakageConst_Fix × (1 + AirLeakageConst_Variab × √|indoortemp − OutDoorTemp| / 100)
  // × Bv_VOLYM / 3600 × 1215.6. Without OutDoorTemp the class temperature FtempI / 2 is used.
  Single AirLeakage_Calc(Integer DayPeriod, Integer FtempI, Single indoortemp);
  Single AirLeakage_Calc(Integer DayPeriod, Integer FtempI, Single indoortemp, Single OutDoorTemp);
  // Fills both day parts of classes -100..100 with one value per class, computed at the outdoor
  // temperature class / 2 and the day's set point LimitTemp_Set(1) as the indoor temperature.
  // On a failure the classes done keep their new values.
  void AirLeakage_CalcAll();
  // Zero for both day parts of classes -100..100.
  void AirLeakage_Clear();

 private:
  static Single LeakageOf(double fix, double variab, double indoor, double outdoor);

  FixedArray2<Single, 1, 2, -100, 100> indoorTempAverage_{};
  FixedArray<Single, -100, 100> indoorTempMax_{};
  FixedArray<Single, -100, 100> indoorTempMin_{};
  FixedArray<Single, 1, 2> limitTempSet_{};
  FixedArray<Single, 1, 2> limitTempMax_{};
  FixedArray<Single, 1, 2> limitTempMin_{};
  FixedArray2<Single, 1, 2, -500, 500> airLeakage_{};
  FixedArray2<Single, 1, 2, -100, 100> timeFlowIsMax_{};
  FixedArray2<Single, 1, 2, -100, 100> timeFlowIsMin_{};
  FixedArray2<Single, 1, 2, -100, 100> timeFlowIsHalf_{};
  FixedArray2<Single, 1, 2, -100, 100> timeFlowIsVariable_{};
  FixedArray2<Single, 1, 2, -100, 100> timeFlowIsVariableLevel_{};
  FixedArray<Single, 1, 2> limitTemp_{};
  FixedArray<Single, 1, 2> fullFlow_{};
  FixedArray<Single, 1, 2> minFlow_{};
  FixedArray2<Single, 1, 2, -100, 100> inairTemp_{};
  // (load type 1..6, day part 1..2) by class.
  FixedArray2<Single, 0, 11, -100, 100> loadCurv_{};
  std::shared_ptr<ForcedNightCool> fnc_;
};

}  // namespace qn7
