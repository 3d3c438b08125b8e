/*
 * Fills the project's two economy cases and prices them. SetPrecent takes its figures from the
 * last calculation and the economy inputs, and SetRef takes them from the stored reference,
 * borrowing from the present case whatever is not locked, so the present case must be filled
 * before it is passed in. Both turn energies into yearly costs and end in Calc, which discounts
 * those costs into present values. PayBackTime then compares two filled cases without discounting.
 */
#include "economy/economi_class.h"

#include <cmath>
#include <optional>

#include "economy/present_value.h"
#include "model/input/bv_input.h"
#include "model/project.h"
#include "model/results/run_results.h"

namespace qn7 {

Single EconomiClass::PayBackTime(const EconomiClass& other) const {
  // Years: the extra investment over the yearly running-cost saving (the report labels it [år]);
  // a ratio of present values per invested krona would read as years and mislead.
  const Single extra = Investment - other.Investment;
  // Subtracted the other way round from the investment, since the case worth paying back costs
  // more to build and less to run. With 100000 kr extra and 8000 kr saved a year the result is
  // 12.5 years. Both tests below are negated so that a NaN takes the early return instead of
  // reaching the division.
  const Single saving = other.OpCost - OpCost;
  if (!(extra > 0.01f)) return 0.0f;
  // Never, told apart from the 0 of no extra investment.
  if (!(saving > 0.01f)) return kNeverPaysBack;
  return extra / saving;
}

EconomiClass& PresentCase() { return CurrentProject().presentCase.get(); }
EconomiClass& ReferenceCase() { return CurrentProject().referenceCase.get(); }

namespace {

constexpr PresentValueRule kCaseRule{.singleQ = true, .shortBelow = 1.0, .shortIsAtMost = false,
                                     .shortGivesCost = false};

Single CaseCost(Single energy, Single price) { return std::floor(energy * 1000.0f * price); }

// Both energy parts are per m², so 60000 and 40000 over 150 m² make 15000000, which is 15 MWh.
Single YearMWh(FysikalClass& part, Single area) {
  return static_cast<Single>((part.Ene(1) + part.Ene(2)) * area / 1000000.0);
}

}  // namespace

void EconomiClass::Calc() {
  const auto line = [this](Single cost, Single alteration) {
    const double divisor = alteration / 100.0f + 1.0f;
    // With 6 % interest and a 2 % yearly price change the factor is 1.06 / 1.02, about 1.039. A
    // change of -100 % makes the divisor 0, and Rent then keeps its earlier value. Each line
    // overwrites Rent, so the order of the calls below decides which one remains.
    if (divisor != 0.0) Rent = static_cast<Single>((InterestRate / 100.0f + 1.0f) / divisor);
    const std::optional<double> value = PresentValue(cost, InterestRate, alteration, LifeTime, kCaseRule);
    return value ? static_cast<Single>(*value) : 0.0f;
  };
  HeatNuValue = line(HeatCost, HeatAlteration);
  ElectricalNuValue = line(ElectricalCost, ElectricalAlteration);
  CoolingNuValue = line(CoolingCost, CoolingAlteration);
  MantinenceNuValue = line(MantinenceCost, MantinenceAlteration);
  OpNuvalue = HeatNuValue + ElectricalNuValue + CoolingNuValue + MantinenceNuValue;
  // The investment is added as it stands, being paid at the start and not discounted.
  TotalNuvalue = OpNuvalue + Investment;
}

void EconomiClass::SetPrecent() {
  ResultatClass& r = YearResult();
  const Single area = Bv().Bv_Totalyta;
  const KalkylInstRecord& k = Bv().KalkylInst;
  HeatEnergy = YearMWh(r.TotalHeat(), area);
  ElectricalEnergy = YearMWh(r.ElTotal(), area);
  // Cooling is the sum of two results, so the conversion done by YearMWh is written out here.
  CoolingEnergy = static_cast<Single>(
      (r.CoolMachDi().Ene(1) + r.CoolMachDi().Ene(2) + r.CoolMachWaterDi().Ene(1) + r.CoolMachWaterDi().Ene(2)) *
      area / 1000000.0);
  HeatPrice = k.EnergyCost.at(0), ElectricalPrice = k.EnergyCost.at(1), CoolingPrice = k.EnergyCost.at(2);
  HeatAlteration = k.Energiprisökning.at(0), ElectricalAlteration = k.Energiprisökning.at(1);
  CoolingAlteration = k.Energiprisökning.at(2), MantinenceAlteration = k.Energiprisökning.at(3);
  HeatCost = CaseCost(HeatEnergy, HeatPrice);
  ElectricalCost = CaseCost(ElectricalEnergy, ElectricalPrice);
  CoolingCost = CaseCost(CoolingEnergy, CoolingPrice);
  Mantinence = MantinenceCost = k.kostnadt;
  MantinencePrice = 0.0f;
  OpCost = HeatCost + ElectricalCost + CoolingCost + MantinenceCost;
  Investment = k.InvestCost, InterestRate = k.Kalkylränta, LifeTime = k.Kalkylperiod;
  TotalCost = OpCost + Investment;
  // Must come last: it reads the costs, changes, interest rate, period and investment set above.
  Calc();
}

void EconomiClass::SetRef(const EconomiClass& present) {
  const RefKalkylRecord& ref = Bv().RefKalkyl;
  // Each lock is tested on its own, so a reference can, for instance, keep its own prices and
  // still follow the present case's interest rate.
  if (ref.Ökningsfix != 0) {
    HeatAlteration = ref.ökning.at(0), ElectricalAlteration = ref.ökning.at(1);
    CoolingAlteration = ref.ökning.at(2), MantinenceAlteration = ref.ökning.at(3);
  } else {
    HeatAlteration = present.HeatAlteration, ElectricalAlteration = present.ElectricalAlteration;
    CoolingAlteration = present.CoolingAlteration, MantinenceAlteration = present.MantinenceAlteration;
  }
  if (ref.prisfix != 0) {
    HeatPrice = ref.pris.at(0), ElectricalPrice = ref.pris.at(1), CoolingPrice = ref.pris.at(2);
    MantinencePrice = ref.Kost.at(3);
  } else {
    HeatPrice = present.HeatPrice, ElectricalPrice = present.ElectricalPrice;
    CoolingPrice = present.CoolingPrice, MantinencePrice = present.MantinencePrice;
  }
  InterestRate = ref.rentfix != 0 ? ref.Ränta : present.InterestRate;
  LifeTime = ref.periodfix != 0 ? ref.Period : present.LifeTime;
  // The energies have no lock: they come from the stored reference even when the prices follow the
  // present case.
  HeatEnergy = ref.värmemängd, ElectricalEnergy = ref.elmängd, CoolingEnergy = ref.kylmängd;
  HeatCost = CaseCost(HeatEnergy, HeatPrice);
  ElectricalCost = CaseCost(ElectricalEnergy, ElectricalPrice);
  CoolingCost = CaseCost(CoolingEnergy, CoolingPrice);
  Mantinence = MantinenceCost = ref.Underhåll;
  Investment = ref.Investering;
  OpCost = HeatCost + ElectricalCost + CoolingCost + MantinenceCost;
  TotalCost = OpCost + Investment;
  Calc();
}

}  // namespace qn7
