#pragma once
// The status record of a measure of the simple analysis: for eleven energy items the actual
// values and the differences against a reference measure, each split into day part, night part
// and total, each of those holding energy, energy cost, power and power cost per m² and in total.
// Four levels: Total_Status_0_Class (the items) > _1 (actual, difference) > _2 (day, night,
// total) > _3 (the numbers). A record owns its children; the Mother_ links point up the tree and
// to the owning measure, so records are neither copied nor moved (CopyOf copies values).
#include "runtime/types.h"

namespace qn7 {

class TotalAnalyse_Simple_Measure_Class;
class Total_Status_0_Class;
class Total_Status_1_Class;
class Total_Status_2_Class;

class Total_Status_3_Class {
 public:
  Total_Status_3_Class() = default;
  Total_Status_3_Class(const Total_Status_3_Class&) = delete;
  Total_Status_3_Class& operator=(const Total_Status_3_Class&) = delete;

  Single Internal_Rent = 0.0f;  // % a year, formed by CalcDiff
  Single Energy_m2 = 0.0f;
  Single Energy_tot = 0.0f;
  Single EnergyCost_m2 = 0.0f;
  Single EnergyCost_tot = 0.0f;
  Single Power_m2 = 0.0f;
  Single Power_tot = 0.0f;
  Single PowerCost_m2 = 0.0f;
  Single PowerCost_tot = 0.0f;
  Integer Rouel = 0;  // 0 Day, 1 Night, 2 Total
  TotalAnalyse_Simple_Measure_Class* Mother_0 = nullptr;
  Total_Status_0_Class* Mother_1 = nullptr;
  Total_Status_1_Class* Mother_2 = nullptr;
  Total_Status_2_Class* Mother_3 = nullptr;

  // The eight values and Rouel; the links and Internal_Rent stay this record's own.
  void CopyOf(const Total_Status_3_Class& source);
  void SetMother(TotalAnalyse_Simple_Measure_Class* measure, Total_Status_0_Class* level0,
                 Total_Status_1_Class* level1, Total_Status_2_Class* level2);
  // The eight values to 0; Internal_Rent stays.
  void Zero();
  // Each power field the larger of day's and night's; night's on a tie.
  void GetMaxPower(const Total_Status_3_Class& day, const Total_Status_3_Class& night);
  void Add(const Total_Status_3_Class& other);
  // The eight values become first − second (second absent: this record). Internal_Rent is then
  // the rate at which the measure's cost pays for the saving, reference minus own, of the energy
  // cost in total. Error 91 after the differences when no measure is linked.
  void CalcDiff(const Total_Status_3_Class& first, const Total_Status_3_Class* second);
};

class Total_Status_2_Class {
 public:
  Total_Status_2_Class();
  Total_Status_2_Class(const Total_Status_2_Class&) = delete;
  Total_Status_2_Class& operator=(const Total_Status_2_Class&) = delete;

  Total_Status_3_Class Day;
  Total_Status_3_Class Night;
  Total_Status_3_Class Total;
  TotalAnalyse_Simple_Measure_Class* Mother_0 = nullptr;
  Total_Status_0_Class* Mother_1 = nullptr;
  Total_Status_1_Class* Mother_2 = nullptr;

  void SetMother(TotalAnalyse_Simple_Measure_Class* measure, Total_Status_0_Class* level0,
                 Total_Status_1_Class* level1);
  void CopyOf(const Total_Status_2_Class& source);
  // Total = Day + Night, its powers the larger of the two.
  void Sum();
  void Zero();
  void Add(const Total_Status_2_Class& other);
  void CalcDiff(const Total_Status_2_Class& first, const Total_Status_2_Class& second);
};

class Total_Status_1_Class {
 public:
  Total_Status_2_Class ActValue;
  Total_Status_2_Class ActDifferans;  // own actual values minus the reference's
  TotalAnalyse_Simple_Measure_Class* Mother_0 = nullptr;
  Total_Status_0_Class* Mother_1 = nullptr;

  Total_Status_1_Class() = default;
  Total_Status_1_Class(const Total_Status_1_Class&) = delete;
  Total_Status_1_Class& operator=(const Total_Status_1_Class&) = delete;

  void CopyOf(const Total_Status_1_Class& source);
  void SetMother(TotalAnalyse_Simple_Measure_Class* measure, Total_Status_0_Class* level0);
  void Sum();
  void Zero();
  void Add(const Total_Status_1_Class& other);
  void CalcDiff(const Total_Status_1_Class& reference);
};

class Total_Status_0_Class {
 public:
  Total_Status_0_Class() = default;
  Total_Status_0_Class(const Total_Status_0_Class&) = delete;
  Total_Status_0_Class& operator=(const Total_Status_0_Class&) = delete;

  Total_Status_1_Class Heating;          // HeatingElectic + HeatingEnergy
  Total_Status_1_Class HotWater;         // HotwaterElectic + HotWaterEnergy
  Total_Status_1_Class Electric;         // HeatingElectic + HotwaterElectic + UserElectic + BuildingElectic
  Total_Status_1_Class Energy;           // Heating + HotWater + UserElectic + BuildingElectic
  Total_Status_1_Class HeatingElectic;
  Total_Status_1_Class HotwaterElectic;
  Total_Status_1_Class CoolingElectic;   // part of no total
  Total_Status_1_Class BuildingElectic;  // property electricity
  Total_Status_1_Class UserElectic;      // tenant electricity
  Total_Status_1_Class HeatingEnergy;    // bought energy other than electricity
  Total_Status_1_Class HotWaterEnergy;
  Single Calcylrent = 0.0f;
  Single Saving = 0.0f;
  TotalAnalyse_Simple_Measure_Class* Mother_0 = nullptr;

  static constexpr int kItems = 11;
  // The items in declaration order.
  Total_Status_1_Class& Item(int k);
  const Total_Status_1_Class& Item(int k) const;

  void CopyOf(const Total_Status_0_Class& source);
  void SetMother(TotalAnalyse_Simple_Measure_Class* measure);
  void Sum();
  // Forms Electric, HotWater, Heating and Energy from the leaf items, in this order.
  void SumEnergyTotals();
  void CalcDiff(const Total_Status_0_Class& reference);
};

}  // namespace qn7
