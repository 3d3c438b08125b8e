#include "economy/life_cycle_cost.h"

#include <cmath>
#include <optional>

#include "economy/present_value.h"
#include "model/results/run_results.h"
#include "runtime/convert.h"
#include "runtime/format.h"

namespace qn7 {

namespace {

using Value = std::optional<double>;

Value Finite(double v) { return std::isfinite(v) ? Value(v) : std::nullopt; }
Value Plus(Value a, Value b) { return a && b ? Finite(*a + *b) : std::nullopt; }
Value Minus(Value a, Value b) { return a && b ? Finite(*a - *b) : std::nullopt; }
// The reference's figures are Singles wherever they are stored or summed.
Value AsSingle(Value v) {
  if (!v) return v;
  return Finite(static_cast<double>(static_cast<Single>(*v)));
}
Value SinglePlus(Value a, Value b) { return AsSingle(Plus(a, b)); }

std::string Shown(Value v) { return v ? CStr(*v) : std::string("-"); }
std::string ShownSingle(Value v) { return v ? CStr(static_cast<Single>(*v)) : std::string("-"); }

constexpr PresentValueRule kRule{.singleQ = false, .shortBelow = 1.0, .shortIsAtMost = false,
                                 .shortGivesCost = kShortPeriodCountsOneYear};

Single YearEnergy(FysikalClass& part, Single area) { return (part.Ene(1) + part.Ene(2)) * area; }

}  // namespace

LifeCycleEnergies CurrentLifeCycleEnergies() {
  ResultatClass& r = YearResult();
  const Single area = Bv().Bv_Totalyta;
  LifeCycleEnergies e;
  e.heat = YearEnergy(r.TotalHeat(), area);
  e.electricity = YearEnergy(r.ElTotal(), area);
  e.cooling = YearEnergy(r.CoolMachWaterDi(), area) + YearEnergy(r.CoolMachDi(), area);
  e.coolTotal = YearEnergy(r.CoolTotal(), area);
  return e;
}

std::string LifeCycleCells::Text(std::string_view name, int index) const {
  for (const LifeCycleCell& c : cells)
    if (c.name == name && c.index == index) return c.text;
  return {};
}

LifeCycleCells LifeCycleCalc(const LifeCycleInputs& in) {
  LifeCycleCells out;
  const auto put = [&out](std::string name, int index, std::string text) {
    out.cells.push_back({std::move(name), index, std::move(text)});
  };
  const RefKalkylRecord& ref = in.reference;
  out.referenceCoolingShown = ref.Cool == 1;

  // The reference's yearly costs: its stored energies (MWh) at its own or the present prices.
  const Single energy[3] = {ref.värmemängd, ref.elmängd, ref.kylmängd};
  // A yearly cost is the nearest whole krona: cut down, 4 476.9 kr would stand as 4 476, and a
  // product a hair under a whole number a krona short.
  Value C[4];
  for (int i = 0; i <= 2; ++i) {
    if (in.prisfix) {
      C[i] = Finite(std::round(energy[i] * ref.pris.at(i) * 1000.0f));
      put("energiv", 6 + i, CStr(ref.pris.at(i)));
    } else {
      C[i] = Finite(std::round(static_cast<double>(energy[i]) * in.price[i] * 1000.0));
      put("energiv", 6 + i, Format(in.price[i], "0.00"));
    }
    C[i] = AsSingle(C[i]);
  }
  C[3] = Value(static_cast<double>(ref.Underhåll));
  for (int i = 0; i <= 3; ++i) put("Refkostnad", i, ShownSingle(C[i]));
  const Value refRunning = SinglePlus(SinglePlus(SinglePlus(C[0], C[1]), C[2]), C[3]);
  put("Refkostnad", 4, ShownSingle(refRunning));

  const double refRate = in.rentfix ? ref.Ränta : in.rate;
  const double refPeriod = in.periodfix ? ref.Period : in.period;
  put("Refränta", -1, in.rentfix ? CStr(ref.Ränta) : CStr(refRate));
  put("Refkalkylperiod", -1, in.periodfix ? CStr(ref.Period) : CStr(refPeriod));
  double refChange[4];
  for (int i = 0; i <= 3; ++i) {
    refChange[i] = in.Ökningsfix ? ref.ökning.at(i) : in.change[i];
    put("energiv", 9 + i, in.Ökningsfix ? CStr(ref.ökning.at(i)) : CStr(refChange[i]));
  }

  Value refPresent = 0.0;
  for (int i = 0; i <= 3; ++i) {
    const Value pv = C[i] ? PresentValue(*C[i], refRate, refChange[i], refPeriod, kRule) : std::nullopt;
    refPresent = SinglePlus(refPresent, pv);
  }
  const Value refInvestment = static_cast<double>(ref.Investering);
  const Value refTotal = SinglePlus(refPresent, refInvestment);
  put("Refkostnad", 5, ShownSingle(refPresent));
  put("Refkostnad", 6, ShownSingle(refInvestment));
  put("RefNuvärdeTotalt", -1, ShownSingle(refTotal));

  // The present object.
  const Single W[3] = {in.energies.heat, in.energies.electricity, in.energies.cooling};
  Value K[4];
  for (int i = 0; i <= 2; ++i) {
    put("energiv", i, Shown(Finite(std::floor(W[i] / 10000.0) / 100.0)));
    K[i] = Finite(std::round(in.price[i] * W[i] / 1000.0));
    put("kostnad", i, Shown(K[i]));
  }
  K[3] = Finite(in.maintenance);
  const Value running = Plus(Plus(Plus(K[0], K[1]), K[2]), K[3]);
  put("summakostnad", -1, Shown(running));
  Value present = 0.0;
  for (int i = 0; i <= 3; ++i) {
    const Value pv = K[i] ? PresentValue(*K[i], in.rate, in.change[i], in.period, kRule) : std::nullopt;
    present = Plus(present, pv);
  }
  const Value total = Plus(present, Finite(in.investment));
  put("nuvärde", -1, Shown(present));
  put("NuvärdeTotalt", -1, Shown(total));

  // Reference minus present, of the values as the cells show them.
  const Value diffPresent = Minus(refPresent, present);
  const Value diffInvestment = Minus(refInvestment, Finite(in.investment));
  const Value diffTotal = Minus(refTotal, total);
  const Value saving = Minus(refRunning, running);
  put("Refkostnad", 8, Shown(diffPresent));
  put("Refkostnad", 9, Shown(diffInvestment));
  put("Refkostnad", 7, Shown(diffTotal));
  put("Refkostnad", 10, Shown(saving));
  Value payback;
  if (saving && diffInvestment && *saving > 0.01)
    payback = Finite(std::floor(10.0 * -*diffInvestment / *saving) / 10.0);
  put("PayOff", -1, Shown(payback));
  return out;
}

}  // namespace qn7
