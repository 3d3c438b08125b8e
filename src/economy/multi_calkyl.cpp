/*
 * Turns the yearly energies, prices and investments of the alternatives into yearly costs, present
 * values and differences. Callers write inputs through index-checked references, which recalculate
 * nothing, so the results are those of the last Calc. Calc first spreads alternative 0's values
 * where an equal-value option is 1, then prices each alternative, and only then compares them with
 * the reference. The free functions at the end reach the shared comparison, the central prices and
 * the window's callback.
 */
#include "economy/multi_calkyl.h"

#include <cmath>

#include "model/program_libraries.h"
#include "model/supply/heat_supply_cost.h"
#include "runtime/runtime_error.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace multi_calkyl_detail {

constexpr Integer kDefaultDescriptionText = 3663;

// The present value of a yearly cost C over the period n at the interest rate r % with the
// real price change p %, kept to the öre: a present value cut to whole kronor, or worked with a
// single-precision factor, is shown with decimals it does not have.
double AlternativePresentValue(Single C, Single p, Single r, Single n) {
  // A price change of -100 % makes this 0. Below that q can turn negative, and pow then gives NaN
  // for a period that is not whole; the finite test at the end reports that as an overflow.
  const double divisor = 1.0 + static_cast<double>(p) / 100.0;
  if (divisor == 0.0) Raise(Err::DivisionByZero);
  const double q = (1.0 + static_cast<double>(r) / 100.0) / divisor;
  // Interest equal to the price change gives q exactly 1, where the formula below would divide 0
  // by 0. Nothing is discounted then, so the value is n yearly costs.
  if (q == 1.0) return static_cast<double>(C) * n;
  // One year is one discounted cost, C / q: only no period at all is worth nothing.
  if (n <= 0.0f) return 0.0;
  // Tested after the period, so an interest rate of -100 % with no period gives 0 and not an
  // error.
  if (q == 0.0) Raise(Err::DivisionByZero);
  // With C 1000, p 0, r 5 and n 5, q is 1.05, q^-5 about 0.7835 and the value about 4329.48.
  const double value = C * (1.0 - std::pow(q, -static_cast<double>(n))) / (q - 1.0);
  if (!std::isfinite(value) || std::fabs(value) > 3.4e38) Raise(Err::Overflow);
  return value;
}

}  // namespace multi_calkyl_detail

using namespace multi_calkyl_detail;

// Fills alternatives 0 to 4; entry 5 and the rows not assigned here keep the zeros of their
// declarations. EnergyCostHPrim is one of those rows, so heat starts out priced per kWh. The
// results set to 1 are not calculated values: Calc overwrites them.
MultiCalkyl::MultiCalkyl() {
  std::string description;
  try {
    description = popt().Language().Strings(kDefaultDescriptionText);
  } catch (const RuntimeError&) {
    // No language yet: the description stays empty.
  }
  for (int i = 0; i < kAlternatives; ++i) {
    descript_[i] = description;
    energivh_[i] = 1, energyCostH_[i] = 1, kostnadh_[i] = 1;
    energyCostE_[i] = 1, energyCostC_[i] = 1;
    kalkylränta_[i] = 5, kalkylperiod_[i] = 5, investCost_[i] = 1;
    driftkostnadTotal_[i] = nuvärdeDrift_[i] = nuvärdeTotal_[i] = 1;
    diffDrift_[i] = diffNuvärdeDrift_[i] = diffInvest_[i] = diffNuvärdeTotal_[i] = återbetalningstid_[i] = 1;
  }
}

Single& MultiCalkyl::At(Row& row, int i) {
  // Tested while still an int: after the cast a negative index would be a huge one. Index 5
  // passes, as the arrays have six entries.
  if (i < 0 || i >= kEntries) Raise(Err::SubscriptOutOfRange);
  return row[static_cast<std::size_t>(i)];
}

double MultiCalkyl::Result(const ResultRow& row, int i) {
  if (i < 0 || i >= kEntries) Raise(Err::SubscriptOutOfRange);
  return row[static_cast<std::size_t>(i)];
}

std::string& MultiCalkyl::Descript(int i) {
  if (i < 0 || i >= kEntries) Raise(Err::SubscriptOutOfRange);
  return descript_[static_cast<std::size_t>(i)];
}
Single& MultiCalkyl::energivh(int i) { return At(energivh_, i); }
Single& MultiCalkyl::EnergyCostH(int i) { return At(energyCostH_, i); }
Single& MultiCalkyl::EnergyCostHPrim(int i) { return At(energyCostHPrim_, i); }
Single& MultiCalkyl::EnergiprisökningH(int i) { return At(energiprisökningH_, i); }
Single& MultiCalkyl::kostnadh(int i) { return At(kostnadh_, i); }
Single& MultiCalkyl::energivE(int i) { return At(energivE_, i); }
Single& MultiCalkyl::EnergyCostE(int i) { return At(energyCostE_, i); }
Single& MultiCalkyl::EnergiprisökningE(int i) { return At(energiprisökningE_, i); }
Single& MultiCalkyl::kostnadE(int i) { return At(kostnadE_, i); }
Single& MultiCalkyl::energivC(int i) { return At(energivC_, i); }
Single& MultiCalkyl::EnergyCostC(int i) { return At(energyCostC_, i); }
Single& MultiCalkyl::EnergiprisökningC(int i) { return At(energiprisökningC_, i); }
Single& MultiCalkyl::kostnadC(int i) { return At(kostnadC_, i); }
Single& MultiCalkyl::kostnadt(int i) { return At(kostnadt_, i); }
Single& MultiCalkyl::EnergiprisökningF(int i) { return At(energiprisökningF_, i); }
Single& MultiCalkyl::Kalkylränta(int i) { return At(kalkylränta_, i); }
Single& MultiCalkyl::Kalkylperiod(int i) { return At(kalkylperiod_, i); }
Single& MultiCalkyl::InvestCost(int i) { return At(investCost_, i); }

void MultiCalkyl::SetSameEnergyCost(int i) {
  // Read through the checked accessors before the loop, so a bad index raises before any
  // alternative has changed.
  const Single h = EnergyCostH(i), e = EnergyCostE(i), c = EnergyCostC(i);
  for (int k = 0; k < kAlternatives; ++k) {
    if (k == i) continue;
    energyCostH_[k] = h, energyCostE_[k] = e, energyCostC_[k] = c;
  }
}

void MultiCalkyl::SetSameEqualRealPriceAlternation(int i) {
  const Single h = EnergiprisökningH(i), e = EnergiprisökningE(i), c = EnergiprisökningC(i), f = EnergiprisökningF(i);
  for (int k = 0; k < kAlternatives; ++k) {
    if (k == i) continue;
    energiprisökningH_[k] = h, energiprisökningE_[k] = e, energiprisökningC_[k] = c, energiprisökningF_[k] = f;
  }
}

void MultiCalkyl::SetSameEqualPeriod(int i) {
  const Single n = Kalkylperiod(i);
  for (int k = 0; k < kAlternatives; ++k)
    if (k != i) kalkylperiod_[k] = n;
}

void MultiCalkyl::SetSameEqualRänta(int i) {
  const Single r = Kalkylränta(i);
  for (int k = 0; k < kAlternatives; ++k)
    if (k != i) kalkylränta_[k] = r;
}

void MultiCalkyl::Calc(int /*x*/) {
  // The equal values are spread before anything is priced, so alternatives 1 to 4 are calculated
  // with alternative 0's values and their own earlier ones are lost.
  if (EqualRänta == 1) SetSameEqualRänta(0);
  if (EqualPeriod == 1) SetSameEqualPeriod(0);
  if (EqualEnergyprice == 1) SetSameEnergyCost(0);
  if (EqualRealPriceAlternation == 1) SetSameEqualRealPriceAlternation(0);
  for (int i = 0; i < kAlternatives; ++i) {
    const Single r = kalkylränta_[i], n = kalkylperiod_[i];
    const Single prim = energyCostHPrim_[i];
    // Energies are in MWh and prices in kr/kWh, hence the factor 1000: 0.5 kr/kWh and 10 MWh give
    // 5000 kr. A positive prim multiplies energivh as it stands, and a negative one gives the
    // factor 1, so energivh passes through as the cost.
    const Single heatPrice = prim == 0.0f ? energyCostH_[i] * 1000.0f : prim < 0.0f ? 1.0f : prim;
    if (energivh_[i] != kCostTypedDirectly) kostnadh_[i] = heatPrice * energivh_[i];
    const double heat = AlternativePresentValue(kostnadh_[i], energiprisökningH_[i], r, n);
    if (energivE_[i] != kCostTypedDirectly) kostnadE_[i] = energyCostE_[i] * energivE_[i] * 1000.0f;
    const double electricity = AlternativePresentValue(kostnadE_[i], energiprisökningE_[i], r, n);
    if (energivC_[i] != kCostTypedDirectly) kostnadC_[i] = energyCostC_[i] * energivC_[i] * 1000.0f;
    const double cooling = AlternativePresentValue(kostnadC_[i], energiprisökningC_[i], r, n);
    const double maintenance = AlternativePresentValue(kostnadt_[i], energiprisökningF_[i], r, n);
    // Stored together once all four are known: an error in one of them leaves this alternative's
    // present values as they were, though its yearly costs may already be new.
    nuvärdeh_[i] = heat, nuvärdeE_[i] = electricity, nuvärdeC_[i] = cooling, nuvärdet_[i] = maintenance;
    // The cast makes the whole sum run in double; added as Singles, large costs would lose their
    // decimals.
    driftkostnadTotal_[i] = static_cast<double>(kostnadE_[i]) + kostnadh_[i] + kostnadC_[i] + kostnadt_[i];
    nuvärdeDrift_[i] = electricity + heat + cooling + maintenance;
    nuvärdeTotal_[i] = static_cast<double>(investCost_[i]) + nuvärdeDrift_[i];
  }
  // A reference outside 0 to 4 counts as alternative 0, which keeps the indexing below within the
  // arrays.
  const int R = Reference >= 0 && Reference < kAlternatives ? Reference : 0;
  // A pass of its own, because the reference may come after the alternative compared with it and
  // its totals must be ready first.
  for (int i = 0; i < kAlternatives; ++i) {
    diffDrift_[i] = driftkostnadTotal_[i] - driftkostnadTotal_[R];
    diffNuvärdeDrift_[i] = nuvärdeDrift_[i] - nuvärdeDrift_[R];
    diffInvest_[i] = static_cast<double>(investCost_[i]) - investCost_[R];
    diffNuvärdeTotal_[i] = nuvärdeTotal_[i] - nuvärdeTotal_[R];
    // Extra investment divided by the yearly saving: 10000 kr more invested and 2000 kr less a
    // year give 5 years. It is negative when both investment and yearly cost are higher. Yearly
    // costs within 0.001 kr of each other give 0 in place of a huge quotient.
    återbetalningstid_[i] =
        diffDrift_[i] > 0.001 || diffDrift_[i] < -0.001 ? -diffInvest_[i] / diffDrift_[i] : 0.0;
  }
}

// A new input or option must be added here as well, or the copy silently keeps its own. As no
// results are copied, they match the copied inputs only after a Calc.
void MultiCalkyl::SetEqual(const MultiCalkyl& other) {
  IndataEnabled = false;
  NrCol = other.NrCol, ShowGraph = other.ShowGraph, Reference = other.Reference;
  EqualEnergyprice = other.EqualEnergyprice, EqualRealPriceAlternation = other.EqualRealPriceAlternation;
  EqualRänta = other.EqualRänta, EqualPeriod = other.EqualPeriod;
  descript_ = other.descript_;
  energivh_ = other.energivh_, energyCostH_ = other.energyCostH_, energyCostHPrim_ = other.energyCostHPrim_;
  energiprisökningH_ = other.energiprisökningH_, kostnadh_ = other.kostnadh_;
  energivE_ = other.energivE_, energyCostE_ = other.energyCostE_, energiprisökningE_ = other.energiprisökningE_;
  kostnadE_ = other.kostnadE_;
  energivC_ = other.energivC_, energyCostC_ = other.energyCostC_, energiprisökningC_ = other.energiprisökningC_;
  kostnadC_ = other.kostnadC_;
  kostnadt_ = other.kostnadt_, energiprisökningF_ = other.energiprisökningF_;
  kalkylränta_ = other.kalkylränta_, kalkylperiod_ = other.kalkylperiod_, investCost_ = other.investCost_;
  FetchOption = other.FetchOption;
}

MultiCalkyl& ProgramMultiCalkyl() { return CurrentLibraries().comparison.get(); }

Single CentralHeatPrice() { return CostViewHeatPrice().price; }

// Changes prices only: the caller has to run Calc for new results, and an alternative whose
// EnergyCostHPrim is not 0 is still priced by that.
void TakeCentralEnergyPrices(MultiCalkyl& calk) {
  const ProgramSettings& s = popt();
  const Single heat = CentralHeatPrice();
  for (int i = 0; i < MultiCalkyl::kAlternatives; ++i) {
    calk.EnergyCostH(i) = heat;
    calk.EnergyCostE(i) = s.EnergyCostElectr;
    calk.EnergyCostC(i) = s.EnergyCostCool;
  }
}

ComparisonWindowLinks& comparisonWindowLinks() {
  // Created at the first call and shared by all callers. CentralPricesChanged is empty until
  // assigned, and calling an empty std::function throws, so test it first.
  static ComparisonWindowLinks links;
  return links;
}

}  // namespace qn7
