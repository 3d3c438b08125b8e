/*
 * Builds totals at three levels: a component's total from its two day parts, a month's
 * electricity, heat and cooling from their components, and a year from its months.
 * StoreCaseEnergiesStep copies the run's energies into the user day's year set and rebuilds the
 * month totals. AddMonthsToSummaryStep replaces the run's set with a weighted sum of the months.
 * Both work on the set YearResult returns, so what the first copies depends on whether the second
 * has already run.
 */
#include "calc/month_summaries.h"

#include "common/numeric_helpers.h"
#include "model/input/pv_input.h"
#include "model/results/run_results.h"
#include "model/run/run_tables.h"

namespace qn7 {

// Slot 0 takes the larger power but the sum of the energies, since the day parts' peaks do not
// occur together: powers 30 and 20 with energies 100 and 50 give 30 and 150.
void SetResultBothCases(FysikalClass& component, double power1, double power2, double energy1,
                        double energy2) {
  const double peak = Maximum(power1, power2);
  component.SetEff(1, power1);
  component.SetEff(2, power2);
  component.SetEff(0, peak);
  component.SetMaxEff(1, power1);
  component.SetMaxEff(2, power2);
  component.SetMaxEff(0, peak);
  component.SetEne(1, energy1);
  component.SetEne(2, energy2);
  component.SetEne(0, energy1 + energy2);
}

// Works from the values already stored in slots 1 and 2, so both must be final before the call; a
// later change to either leaves slot 0 stale.
void SetTotalFromParts(FysikalClass& component) {
  component.SetEff(0, Maximum(component.Eff(1), component.Eff(2)));
  component.SetMaxEff(0, Maximum(component.MaxEff(1), component.MaxEff(2)));
  component.SetEne(0, static_cast<double>(component.Ene(1)) + component.Ene(2));
}

namespace {

// Energies copied unchanged from the run's set to the year set. The hot water is not among them,
// though the heat total counts it: that total is summed from the months, not from these copies.
constexpr ResultPart kCaseEnergyParts[] = {
    ResultPart::HeatBatt,    ResultPart::HeatRad,        ResultPart::CoolBatt,  ResultPart::CoolMachWater,
    ResultPart::CoolMachEl,  ResultPart::CoolMachWaterEl, ResultPart::ExtraEl,  ResultPart::LightPart,
    ResultPart::FanPart,     ResultPart::PersonPart,     ResultPart::AuxPart,   ResultPart::SolarPart,
    ResultPart::SecHeat,     ResultPart::HeatWaterWaist};
// The cells' yield is no part here; StoreCaseEnergiesStep subtracts it after the sum.
constexpr ResultPart kElectricityParts[] = {ResultPart::LightPart, ResultPart::CoolMachEl,
                                            ResultPart::CoolMachWaterEl, ResultPart::FanPart,
                                            ResultPart::ExtraEl, ResultPart::AuxPart};
constexpr ResultPart kHeatParts[] = {ResultPart::HeatBatt, ResultPart::HeatRad, ResultPart::HotWater};
constexpr ResultPart kCoolParts[] = {ResultPart::CoolBatt, ResultPart::CoolMachWater};

// Sets the month's total to the sum of its parts, in their order, and adds it to the year's.
template <std::size_t N>
void RebuildMonthTotal(ResultatClass& month, ResultatClass& year, ResultPart total,
                       const ResultPart (&parts)[N], int k) {
  Single sum = 0.0f;
  // Rounded to Single after each addition, so reordering a parts list can change the last digits.
  for (ResultPart part : parts) sum = static_cast<Single>(static_cast<double>(sum) + month.Part(part).Ene(k));
  month.Part(total).SetEne(k, sum);
  FysikalClass& yearTotal = year.Part(total);
  // The month's total is overwritten but the year's grows, so the caller must zero the year's
  // total before the first month.
  yearTotal.SetEne(k, static_cast<double>(yearTotal.Ene(k)) + sum);
}

// The same list drives both the clearing and the summing, so a part added here is also emptied
// before the months are added.
constexpr ResultPart kSummaryParts[] = {
    ResultPart::AuxPart,         ResultPart::BuildingCool,  ResultPart::BuildingHeat,
    ResultPart::CoolBatt,        ResultPart::CoolCh,        ResultPart::CoolHX,
    ResultPart::CoolMach,        ResultPart::CoolMachDi,    ResultPart::CoolMachEl,
    ResultPart::CoolMachWater,   ResultPart::CoolMachWaterDi, ResultPart::CoolMachWaterEl,
    ResultPart::CoolMachWaterFree, ResultPart::CoolNeed,    ResultPart::CoolTotal,
    ResultPart::ElTotal,         ResultPart::ExtraEl,       ResultPart::FanPart,
    ResultPart::HeatBatt,        ResultPart::HeatHX,        ResultPart::HeatRad,
    ResultPart::HotWater,        ResultPart::LightPart,     ResultPart::PersonPart,
    ResultPart::SecHeat,         ResultPart::SolarPart,     ResultPart::TotalHeat};

// The reset of a set leaves some parts alone (the radiators, the totals, the users, Vent 2..5);
// the summary must start every part it sums from nothing, or the run's own values count twice.
void ClearPowerAndEnergy(FysikalClass& c) {
  for (int p = 0; p <= 2; ++p) {
    c.SetEff(p, 0.0);
    c.SetEne(p, 0.0);
  }
}

// Visits the summed parts of two sets side by side, in the summary's order.
template <class Visit>
void ForEachSummedPart(ResultatClass& sum, ResultatClass& month, Visit&& visit) {
  for (ResultPart part : kSummaryParts) visit(sum.Part(part), month.Part(part));
  for (int j = 0; j < ResultatClass::kVentSlots; ++j) {
    visit(sum.Vent(j), month.Vent(j));
    for (int k = 0; k <= 2; ++k) {
      visit(*sum.Exch(j, k), *month.Exch(j, k));
      visit(*sum.User(j, k), *month.User(j, k));
    }
  }
  for (int a = 0; a < ResultatClass::kTransmissionSets; ++a) {
    visit(sum.OfriVent(a), month.OfriVent(a));
    for (int h = 0; h < ResultatClass::kTransmissionParts; ++h)
      visit(sum.Transmission(a, h), month.Transmission(a, h));
  }
}

}  // namespace

void StoreCaseEnergiesStep() {
  const Integer u = runTables().USERDAY_I;
  ResultatClass& run = YearResult();
  ResultatClass& year = MonthResults(u, 0);
  // With two user days this year set is the week's (it holds the run's parts): its totals take
  // the months of both user days.
  const Integer last = runTables().Bl_TwoUserDays ? Integer{2} : u;
  // Slot 0 is built from the parts' own slot 0, not from slots 1 and 2, so the parts' totals must
  // be set before this step.
  for (int k = 0; k <= 2; ++k) {
    for (ResultPart part : kCaseEnergyParts) year.Part(part).SetEne(k, run.Part(part).Ene(k));
    for (ResultPart total : {ResultPart::ElTotal, ResultPart::TotalHeat, ResultPart::CoolTotal})
      year.Part(total).SetEne(k, 0.0);
    // With two user days, user day 1 sums 24 months into its year set, while user day 2 sums only
    // its own 12.
    for (Integer d = u; d <= last; ++d) {
      for (int m = 1; m <= 12; ++m) {
        ResultatClass& month = MonthResults(d, m);
        RebuildMonthTotal(month, year, ResultPart::ElTotal, kElectricityParts, k);
        // Less the cells' yield of the month, as the year's total is less the year's.
        if (const Single cells = month.SolCellPart().Ene(k); cells != 0.0f) {
          // Must follow the rebuild, which overwrites the month's total. Parts of 50 and a yield
          // of 8 leave 42 in the month, and the year gains 50 and loses 8, so it still matches its
          // months.
          month.ElTotal().SetEne(k, static_cast<double>(month.ElTotal().Ene(k)) - cells);
          year.ElTotal().SetEne(k, static_cast<double>(year.ElTotal().Ene(k)) - cells);
        }
        RebuildMonthTotal(month, year, ResultPart::TotalHeat, kHeatParts, k);
        RebuildMonthTotal(month, year, ResultPart::CoolTotal, kCoolParts, k);
      }
    }
  }
}

void AddMonthsToSummaryStep() {
  const PvInput& pv = Pv();
  // Below 1 the run's set stays exactly as it was.
  if (pv.Pv_TimeDefUse < 1) return;
  const Integer u = runTables().USERDAY_I;
  ResultatClass& sum = YearResult();
  sum.SetNew();
  // The set is passed as both arguments because the clearing needs only one. It must finish before
  // the first month is added, since the loop accumulates.
  ForEachSummedPart(sum, sum, [](FysikalClass& c, FysikalClass&) { ClearPowerAndEnergy(c); });
  for (Integer m = 1; m <= 12; ++m) {
    // The month's own weight, applied to every summed part of that month.
    const Single p = pv.Pv_TimeDefPart.at(m);
    ForEachSummedPart(sum, MonthResults(u, m),
                      [p, m](FysikalClass& total, FysikalClass& source) { total.AddSimpMonth(source, p, m); });
  }
}

}  // namespace qn7
