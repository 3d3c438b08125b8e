#include "regulation/older_sheet_energy.h"

#include "model/results/fysikal_class.h"
#include "model/results/resultat_class.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"

namespace qn7 {

namespace older_energy {

constexpr int kProperty = 1;
constexpr int kUser = 2;
constexpr int kHeating = 3;
constexpr int kCooling = 4;

// The order in which every term visits the parts of day: day, night, then the year.
constexpr int kPeriodOrder[3] = {1, 2, 0};

// Equal to a lower-case ASCII word, whatever the letter case of the text.
bool SameWord(std::string_view text, std::string_view lowerWord) {
  if (text.size() != lowerWord.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != lowerWord[i]) return false;
  }
  return true;
}

// A share typed outside 0..100 would turn one of its two terms negative.
Single ShareOf(Single percent) {
  if (percent < 0.0f) return 0.0f;
  if (percent > 100.0f) return 100.0f;
  return percent;
}

class Sums {
 public:
  explicit Sums(OlderEnergyFigures& out) : out_(out) {}

  void Show(int period, int k, Single value) {
    out_.item[period][k] = value;
    out_.written[period] |= 1U << k;
  }
  // One result part into a group: its figure in every column, the group sums take it too.
  void Term(int group, int k, const FysikalClass& part, Single factor, Single unitFactor) {
    for (int p : kPeriodOrder) {
      const Single term = part.Ene(p) / 1000.0f * factor * unitFactor;
      out_.EneDayPart[p][group] += term;
      Show(p, k, term);
    }
  }
  // The group sum in every column.
  void Sum(int group, int k) {
    for (int p : kPeriodOrder) Show(p, k, out_.EneDayPart[p][group]);
  }

 private:
  OlderEnergyFigures& out_;
};

// kWh/m² of heating bought by the production units for one consumer (1 radiators, 2 supply-air
// heating, 3 hot water).
Single UnitHeating(const Primärenergi& supply, Integer consumer, Single atemp) {
  Single sum = 0.0f;
  for (Integer u = 1; u <= supply.UnitNr; ++u) {
    const PrimärEnergiUnits& unit = supply.Unit(u);
    sum = static_cast<Single>(sum + OlderSheetUnitEnergyInKWh(supply.Energy(0, consumer, 3, u), unit.Sort, unit.Energy));
  }
  // Without a floor area there is nothing to share the energy over.
  if (!(atemp > 0.0f)) return 0.0f;
  return sum / atemp;
}

}  // namespace older_energy

double OlderSheetUnitEnergyInKWh(Single quantity, std::string_view unitText, Single kWhPerUnit) {
  using older_energy::SameWord;
  if (SameWord(unitText, "wh")) return static_cast<double>(quantity) / 1000.0;
  if (SameWord(unitText, "kwh")) return quantity;
  if (SameWord(unitText, "mwh")) return static_cast<double>(quantity) * 1000.0;
  if (SameWord(unitText, "gwh")) return static_cast<double>(quantity) * 1000000.0;
  return static_cast<double>(quantity) * kWhPerUnit;
}

void OlderSheetEnergy(OlderEnergyRules rules, ResultatClass& result, const Primärenergi& supply,
                      const OlderEnergyInputs& in, OlderEnergyFigures& out) {
  using namespace older_energy;
  out = OlderEnergyFigures{};
  out.loopI = 3;  // the counters as the clearing loops leave them
  out.loopJ = 5;
  Sums sums(out);
  const bool estonian = rules == OlderEnergyRules::Estonian;
  Single (&E)[3][5] = out.EneDayPart;

  // Bought cooling; the Estonian rules count the whole cooling, and only at a cooling factor of 1.
  const bool coolingCounted = !estonian || in.coolFactor == 1.0f;
  if (coolingCounted) {
    for (int p : kPeriodOrder) {
      const Single wh = estonian ? result.CoolTotal().Ene(p) : result.CoolMachDi().Ene(p) + result.CoolMachWaterDi().Ene(p);
      E[p][kCooling] = wh / 1000.0f;
    }
    sums.Show(0, 16, E[0][kCooling]);
  } else {
    out.coolingLeftOut = true;
    out.written[0] |= 1U << 16;
  }
  const Single own = in.ownCooling;
  if (coolingCounted && own != 0.0f) {
    // Cooling produced on site beyond what was bought saves nothing further.
    E[0][kCooling] = E[0][kCooling] - own;
    if (E[0][kCooling] < 0.0f) E[0][kCooling] = 0.0f;
    out.ownCoolingShown = true;
  }

  // Property electricity. The cooling machines' electricity counts three times unless the
  // building is electrically heated (the Estonian rules count it once).
  const Single machines = estonian || in.electricHeat ? 1.0f : 3.0f;
  const Single light = ShareOf(in.lightShare);
  const Single aux = ShareOf(in.auxShare);
  // The share applied to a term; the sheet keeps the last one.
  auto share = [&out](Single f) { return out.unitFactor = f; };
  sums.Term(kProperty, 0, result.CoolMachWaterEl(), machines, share(1.0f));
  sums.Term(kProperty, 1, result.CoolMachEl(), machines, share(1.0f));
  sums.Term(kProperty, 2, result.LightPart(), 1.0f, share(estonian ? 1.0f : light / 100.0f));
  sums.Term(kProperty, 3, result.AuxPart(), 1.0f, share(estonian ? 1.0f : aux / 100.0f));
  sums.Term(kProperty, 4, result.FanPart(), 1.0f, share(1.0f));
  sums.Term(kProperty, 5, result.ExtraEl(), 1.0f, share(1.0f));
  // Solar cells lower the year's figure only.
  const Single solar = result.SolCellPart().Ene(0) / 1000.0f * out.unitFactor;
  E[0][kProperty] = E[0][kProperty] - solar;
  sums.Show(0, 19, solar);
  sums.Show(1, 6, E[1][kProperty]);
  sums.Show(2, 6, E[2][kProperty]);
  if (estonian) {
    sums.Show(0, 18, E[0][kProperty]);
    out.weightedProperty = static_cast<double>(E[0][kProperty]) * 1.5;
    out.item[0][6] = static_cast<Single>(out.weightedProperty);
    out.written[0] |= 1U << 6;
  } else {
    sums.Show(0, 6, E[0][kProperty]);
  }

  // Business and household electricity: the shares that are not property electricity.
  sums.Term(kUser, 7, result.AuxPart(), 1.0f, share((100.0f - aux) / 100.0f));
  sums.Term(kUser, 8, result.LightPart(), 1.0f, share((100.0f - light) / 100.0f));
  sums.Sum(kUser, 9);

  if (!in.fromProductionUnits) {
    sums.Term(kHeating, 10, result.HeatRad(), 1.0f, 1.0f);
    sums.Term(kHeating, 11, result.HeatBatt(), 1.0f, 1.0f);
    sums.Term(kHeating, 12, result.HotWater(), 1.0f, 1.0f);
    sums.Sum(kHeating, 14);
  } else {
    for (Integer consumer = 1; consumer <= 3; ++consumer) {
      const Single s = UnitHeating(supply, consumer, in.atemp);
      E[0][kHeating] += s;
      sums.Show(0, 9 + consumer, s);
    }
    out.loopI = static_cast<Integer>((supply.UnitNr > 0 ? supply.UnitNr : 0) + 1);
    // The units report the year only; the day and night parts take 10 and 14 hours of it.
    E[1][kHeating] = E[0][kHeating] * 10.0f / 24.0f;
    E[2][kHeating] = E[0][kHeating] * 14.0f / 24.0f;
    sums.Show(0, 14, E[0][kHeating]);
  }

  sums.Show(0, 17, E[0][kCooling]);
  sums.Show(0, 20, own);
  for (int p : {1, 2}) sums.Show(p, 13, E[p][kHeating] + E[p][kProperty] + E[p][kCooling]);
  if (estonian) {
    out.weightedSpecific = static_cast<double>(E[0][kProperty]) * 1.5 + E[0][kHeating] + E[0][kCooling];
    out.item[0][13] = static_cast<Single>(out.weightedSpecific);
    out.written[0] |= 1U << 13;
  } else {
    sums.Show(0, 13, E[0][kHeating] + E[0][kProperty] + E[0][kCooling]);
  }
}

}  // namespace qn7
