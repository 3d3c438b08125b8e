#include "economy/simple/total_status.h"

#include "common/numeric_helpers.h"
#include "common/value_functions.h"
#include "economy/simple/total_analyse_simple.h"
#include "runtime/runtime_error.h"

namespace qn7 {

// ---- level 3 -----------------------------------------------------------------------------------

void Total_Status_3_Class::CopyOf(const Total_Status_3_Class& s) {
  Energy_m2 = s.Energy_m2;
  Energy_tot = s.Energy_tot;
  EnergyCost_m2 = s.EnergyCost_m2;
  EnergyCost_tot = s.EnergyCost_tot;
  Power_m2 = s.Power_m2;
  Power_tot = s.Power_tot;
  PowerCost_m2 = s.PowerCost_m2;
  PowerCost_tot = s.PowerCost_tot;
  Rouel = s.Rouel;
}

void Total_Status_3_Class::SetMother(TotalAnalyse_Simple_Measure_Class* measure, Total_Status_0_Class* level0,
                                     Total_Status_1_Class* level1, Total_Status_2_Class* level2) {
  Mother_0 = measure;
  Mother_1 = level0;
  Mother_2 = level1;
  Mother_3 = level2;
}

void Total_Status_3_Class::Zero() {
  Energy_m2 = Energy_tot = EnergyCost_m2 = EnergyCost_tot = 0.0f;
  Power_m2 = Power_tot = PowerCost_m2 = PowerCost_tot = 0.0f;
}

void Total_Status_3_Class::GetMaxPower(const Total_Status_3_Class& day, const Total_Status_3_Class& night) {
  Power_m2 = MaxSingle(day.Power_m2, night.Power_m2);
  Power_tot = MaxSingle(day.Power_tot, night.Power_tot);
  PowerCost_m2 = MaxSingle(day.PowerCost_m2, night.PowerCost_m2);
  PowerCost_tot = MaxSingle(day.PowerCost_tot, night.PowerCost_tot);
}

void Total_Status_3_Class::Add(const Total_Status_3_Class& o) {
  Energy_m2 += o.Energy_m2;
  Energy_tot += o.Energy_tot;
  EnergyCost_m2 += o.EnergyCost_m2;
  EnergyCost_tot += o.EnergyCost_tot;
  Power_m2 += o.Power_m2;
  Power_tot += o.Power_tot;
  PowerCost_m2 += o.PowerCost_m2;
  PowerCost_tot += o.PowerCost_tot;
}

void Total_Status_3_Class::CalcDiff(const Total_Status_3_Class& first, const Total_Status_3_Class* second) {
  const Total_Status_3_Class& s = second ? *second : *this;
  // Read both before writing: either may be this record.
  const Single d[8] = {first.Energy_m2 - s.Energy_m2,           first.Energy_tot - s.Energy_tot,
                       first.EnergyCost_m2 - s.EnergyCost_m2,   first.EnergyCost_tot - s.EnergyCost_tot,
                       first.Power_m2 - s.Power_m2,             first.Power_tot - s.Power_tot,
                       first.PowerCost_m2 - s.PowerCost_m2,     first.PowerCost_tot - s.PowerCost_tot};
  Energy_m2 = d[0];
  Energy_tot = d[1];
  EnergyCost_m2 = d[2];
  EnergyCost_tot = d[3];
  Power_m2 = d[4];
  Power_tot = d[5];
  PowerCost_m2 = d[6];
  PowerCost_tot = d[7];
  if (!Mother_0) Raise(Err::ObjectNotSet);
  const TotalAnalyse_Simple_Measure_Class& m = *Mother_0;
  // The difference is own minus reference: a measure that lowers the cost saves its negative.
  const Single saving = -EnergyCost_tot;
  Internal_Rent = SolveEqualPoint(m.Cost, saving, m.CalcylTime, m.LifeTime, m.ReinvestRent, m.UseReinvestRent,
                                  m.UseReinvest, m.UseRestvalue);
}

// ---- level 2 -----------------------------------------------------------------------------------

Total_Status_2_Class::Total_Status_2_Class() {
  Day.Rouel = 0;
  Night.Rouel = 1;
  Total.Rouel = 2;
}

void Total_Status_2_Class::SetMother(TotalAnalyse_Simple_Measure_Class* measure, Total_Status_0_Class* level0,
                                     Total_Status_1_Class* level1) {
  Mother_0 = measure;
  Mother_1 = level0;
  Mother_2 = level1;
  Day.SetMother(measure, level0, level1, this);
  Night.SetMother(measure, level0, level1, this);
  Total.SetMother(measure, level0, level1, this);
}

void Total_Status_2_Class::CopyOf(const Total_Status_2_Class& s) {
  Day.CopyOf(s.Day);
  Night.CopyOf(s.Night);
  Total.CopyOf(s.Total);
}

void Total_Status_2_Class::Sum() {
  Total.Zero();
  Total.Add(Day);
  Total.Add(Night);
  Total.GetMaxPower(Day, Night);
}

void Total_Status_2_Class::Zero() {
  Total.Zero();
  Day.Zero();
  Night.Zero();
}

void Total_Status_2_Class::Add(const Total_Status_2_Class& o) {
  Day.Add(o.Day);
  Night.Add(o.Night);
  Total.Add(o.Total);
}

void Total_Status_2_Class::CalcDiff(const Total_Status_2_Class& first, const Total_Status_2_Class& second) {
  Day.CalcDiff(first.Day, &second.Day);
  Night.CalcDiff(first.Night, &second.Night);
  Total.CalcDiff(first.Total, &second.Total);
}

// ---- level 1 -----------------------------------------------------------------------------------

void Total_Status_1_Class::CopyOf(const Total_Status_1_Class& s) {
  ActValue.CopyOf(s.ActValue);
  ActDifferans.CopyOf(s.ActDifferans);
}

void Total_Status_1_Class::SetMother(TotalAnalyse_Simple_Measure_Class* measure, Total_Status_0_Class* level0) {
  Mother_0 = measure;
  Mother_1 = level0;
  ActValue.SetMother(measure, level0, this);
  ActDifferans.SetMother(measure, level0, this);
}

void Total_Status_1_Class::Sum() {
  ActValue.Sum();
  ActDifferans.Sum();
}

void Total_Status_1_Class::Zero() {
  ActValue.Zero();
  ActDifferans.Zero();
}

void Total_Status_1_Class::Add(const Total_Status_1_Class& o) {
  ActValue.Add(o.ActValue);
  ActDifferans.Add(o.ActDifferans);
}

void Total_Status_1_Class::CalcDiff(const Total_Status_1_Class& reference) {
  ActDifferans.CalcDiff(ActValue, reference.ActValue);
}

// ---- level 0 -----------------------------------------------------------------------------------

Total_Status_1_Class& Total_Status_0_Class::Item(int k) {
  return const_cast<Total_Status_1_Class&>(static_cast<const Total_Status_0_Class&>(*this).Item(k));
}

const Total_Status_1_Class& Total_Status_0_Class::Item(int k) const {
  switch (k) {
    case 0: return Heating;
    case 1: return HotWater;
    case 2: return Electric;
    case 3: return Energy;
    case 4: return HeatingElectic;
    case 5: return HotwaterElectic;
    case 6: return CoolingElectic;
    case 7: return BuildingElectic;
    case 8: return UserElectic;
    case 9: return HeatingEnergy;
    case 10: return HotWaterEnergy;
    default: Raise(Err::SubscriptOutOfRange);
  }
}

void Total_Status_0_Class::CopyOf(const Total_Status_0_Class& s) {
  for (int k = 0; k < kItems; ++k) Item(k).CopyOf(s.Item(k));
}

void Total_Status_0_Class::SetMother(TotalAnalyse_Simple_Measure_Class* measure) {
  Mother_0 = measure;
  for (int k = 0; k < kItems; ++k) Item(k).SetMother(measure, this);
}

void Total_Status_0_Class::Sum() {
  for (int k = 0; k < kItems; ++k) Item(k).Sum();
}

void Total_Status_0_Class::SumEnergyTotals() {
  Electric.Zero();
  Electric.Add(HeatingElectic);
  Electric.Add(HotwaterElectic);
  Electric.Add(UserElectic);
  Electric.Add(BuildingElectic);
  HotWater.Zero();
  HotWater.Add(HotwaterElectic);
  HotWater.Add(HotWaterEnergy);
  Heating.Zero();
  Heating.Add(HeatingElectic);
  Heating.Add(HeatingEnergy);
  Energy.Zero();
  Energy.Add(Heating);
  Energy.Add(HotWater);
  Energy.Add(UserElectic);
  Energy.Add(BuildingElectic);
}

void Total_Status_0_Class::CalcDiff(const Total_Status_0_Class& reference) {
  for (int k = 0; k < kItems; ++k) Item(k).CalcDiff(reference.Item(k));
}

}  // namespace qn7
