/*
 * Fills the energy-supply panel with heat, fuel or CO2, and cost for each production unit,
 * followed by sums and a message on whether the supply covers the need. SetPrimenergySiff reads
 * the mode once into a Panel, adds up the sums over the units, has UnitRows write the single rows
 * and then writes the sums row itself. Per-area mode and CO2 mode change both the figures and
 * their texts, so rows and sums take them from the same Panel. The current heat supply must exist
 * before the call, because its pointer is followed unchecked.
 */
#include "results/output/supply_figures.h"

#include <array>
#include <string>

#include "common/app_state.h"
#include "model/economy/tariff_cost.h"
#include "model/input/bv_input.h"
#include "model/supply/fuel_names_shown.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "results/window/result_window_vars.h"
#include "platform/form_access.h"
#include "platform/form_layout.h"
#include "results/output/number_formatters.h"
#include "settings/form_translation.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {


// The four cells of a group row by use: radiators, ventilation, hot water, total.
constexpr std::array<Integer, 4> kUses = {1, 2, 3, 0};
// Runs parallel to kUses: position c in one belongs to position c in the other, so ValueSum goes
// with use 0. Reorder both or neither.
constexpr std::array<const char*, 4> kCell = {"ValueR", "ValueV", "ValueT", "ValueSum"};
// Marks that no unit has yet supplied an amount unit to compare the others with.
constexpr const char* kNoUnitYet = "XXX";
constexpr std::int32_t kWhite = 0x00FFFFFF;
constexpr std::int32_t kDeficitRed = 0x0000C0;  // RGB 192, 0, 0

std::string Name(const char* base, int group) { return base + std::to_string(group); }

// Bundles the window, the supply and the display mode for one refresh. It holds references, so it
// must not be kept beyond the call that made it.
struct Panel {
  FormAccess& Res;
  const Primärenergi& supply;
  bool perM2;
  bool co2;
  Single area;

  Single E(Integer use, Integer kind, Integer u) const { return supply.Energy(0, use, kind, u); }
  // Per m² of floor in per-m² mode; a building without floor area shows 0 there.
  Single PerArea(Single v) const {
    if (!perM2) return v;
    return area != 0 ? v / area : 0.0f;
  }
  // Rows count from 0. Group 2, position 0, row 4 is element 4 of ValueR2, while Sum writes to the
  // separate control ValueR2s.
  void Cell(int group, std::size_t c, int row, const std::string& text) const {
    Res.SetCaption({Name(kCell[c], group), row}, text);
  }
  void Sum(int group, std::size_t c, const std::string& text) const {
    Res.SetCaption(Name(kCell[c], group) + "s", text);
  }
};

// A cost of exactly zero shows the empty figure instead of 0 kr.
std::string TariffCost(Single cost, bool perM2) {
  if (cost == 0) return kEmptyFigure;
  return perM2 ? FstrKr(cost, 1) + " kr/m²" : FstrKr(cost, 0) + " kr";
}

void UnitRows(const Panel& p, Integer u) {
  const PrimärEnergiUnits& unit = p.supply.Unit(u);
  // Units count from 1 and panel rows from 0. Callers must keep u within kSupplyPanelRows.
  const int r = u - 1;
  p.Res.SetCaption({"DescriptLab1", r}, ShownUnitName(unit));
  p.Res.SetCaption({"DescriptLab2", r}, ShownUnitName(unit));
  p.Res.SetCaption({"DescriptLab3", r}, ShownUnitName(unit));
  const bool tariff = PricedByTariff(unit.Price);
  Single bought = p.E(0, 3, u);
  // Keeps the division below defined when nothing was bought: a use of 0 then gives 0 / 1e-10 = 0.
  if (bought < 1e-10f) bought = 1e-10f;
  const Single tariffTotal = TariffTotalCost(unit.Price);
  for (std::size_t c = 0; c < kUses.size(); ++c) {
    const Integer use = kUses[c];
    p.Cell(1, c, r,
           p.perM2 ? AFstrM2(u, p.PerArea(p.E(use, 2, u)), p.PerArea(p.E(use, 1, u)))
                   : AFstr(u, p.E(use, 2, u), p.E(use, 1, u)));
    if (p.co2) {
      p.Cell(2, c, r, CO2Fstr(u, p.PerArea(p.E(use, 5, u) * unit.Energy)));
    } else {
      p.Cell(2, c, r, p.perM2 ? BFstrM2(u, p.PerArea(p.E(use, 3, u))) : BFstr(u, p.E(use, 3, u)));
    }
    if (tariff) {
      // A tariff is one sum for the whole unit, so each use gets its share of what was bought: 500
      // of 2000 with a tariff of 3000 kr gives 750 kr, or 7.5 kr/m² on 100 m². The total takes the
      // tariff directly, without the share.
      const Single cost = use == 0 ? p.PerArea(tariffTotal) : p.PerArea(p.E(use, 3, u) / bought) * tariffTotal;
      p.Cell(3, c, r, TariffCost(cost, p.perM2));
    } else {
      p.Cell(3, c, r, p.perM2 ? CFstrM2(u, p.PerArea(p.E(use, 3, u))) : CFstr(u, p.E(use, 3, u)));
    }
  }
}

}  // namespace

void SetPrimenergySiff(FormAccess& Res) {
  const Primärenergi& supply = *MyPrimEnergy();
  const Panel p{Res, supply, appState().Ps_PerM2Index == 1, Res.Value("CO2show") == 1, Bv().Bv_Totalyta};
  FormLayout& layout = LayoutOf(Res);

  Res.SetVisible("EnergySupplyInSiff", true);
  // Rows beyond the number of units are hidden, so nothing stays visible from a supply that had
  // more units.
  for (int i = 1; i <= kSupplyPanelRows; ++i) {
    const bool shown = i <= supply.UnitNr;
    for (int g = 1; g <= 3; ++g) {
      Res.SetVisible({Name("DescriptLab", g), i - 1}, shown);
      for (const char* cell : kCell) Res.SetVisible({Name(cell, g), i - 1}, shown);
    }
  }

  std::array<std::array<Single, 4>, 4> S{};  // [group 1..3][use 0..3]
  // The catalogue's amount unit that takes no part in the common-unit check.
  const std::string R = supply.UnitNr >= 1 ? HeatCatalogue().Sorts.Unit(-1).Name : std::string();
  std::string C = kNoUnitYet;
  Integer cu = -99;
  bool oneUnit = false;
  bool mixed = false;
  // Looks for one amount unit common to all units, skipping those measured in R. With R, m³, m³
  // the result is C = m³, cu = 2 and oneUnit true; a further unit in kg sets mixed. If all use R,
  // oneUnit is true but cu stays -99. Without units oneUnit stays false.
  for (Integer u = 1; u <= supply.UnitNr; ++u) {
    const std::string& s = supply.Unit(u).Sort;
    if (C == kNoUnitYet) {
      if (s != R) {
        C = s;
        cu = u;
      }
      oneUnit = true;
    } else if (s != R && s != C) {
      mixed = true;
    }
  }
  if (mixed) oneUnit = false;

  // S is indexed by the use number itself, 0 for the total, and not by the position in kUses. The
  // values are already per m² in that mode, so they must not be divided again when shown.
  for (Integer u = 1; u <= supply.UnitNr; ++u) {
    const PrimärEnergiUnits& unit = supply.Unit(u);
    const Single bought = p.E(0, 3, u);
    for (Integer use : kUses) {
      S[1][use] += p.PerArea(p.E(use, 2, u));
      S[2][use] += p.co2 ? p.PerArea(p.E(use, 5, u) * unit.Energy) : p.PerArea(p.E(use, 3, u));
      if (PricedByTariff(unit.Price)) {
        // A tariff unit that bought next to nothing adds nothing rather than a divided-by-zero share.
        if (bought > 0.01f) S[3][use] += p.PerArea(p.E(use, 3, u) / bought) * TariffTotalCost(unit.Price);
      } else {
        S[3][use] += p.PerArea(p.E(use, 3, u)) * unit.Price.Value();
      }
    }
  }
  // Heat no unit delivered is bought as direct electricity, as the regulation's figure counts it:
  // the cost sums pay for it at the price of electricity rather than leave it out.
  for (Integer use : kUses) S[3][use] += p.PerArea(supply.UncoveredHeatEnergy.at(0, use)) * popt().EnergyCostElectr;

  if (supply.UnitNr >= 1) Res.SetCaption({"HeadLable", 1}, p.co2 ? std::string("Producerad mängd CO2") : ResText(4341));
  // The panel has rows for nine units; further units count in the sums only.
  for (Integer u = 1; u <= supply.UnitNr && u <= kSupplyPanelRows; ++u) UnitRows(p, u);

  // Without a common amount unit Graf(2) is disabled. If it was the selected choice, the selection
  // moves to Graf(3) first, so that no disabled choice stays selected.
  if (!oneUnit) {
    if (Res.Value({"Graf", 2}) != 0) Res.SetValue({"Graf", 3}, -1);
    Res.SetEnabled({"Graf", 2}, false);
  } else {
    Res.SetEnabled({"Graf", 2}, true);
  }

  for (const char* cell : kCell) {
    Res.SetVisible(Name(cell, 1) + "s", true);
    Res.SetVisible(Name(cell, 3) + "s", true);
    // Amounts in different units cannot be added, so the sums of group 2 show only with a common
    // unit.
    Res.SetVisible(Name(cell, 2) + "s", oneUnit);
  }
  Res.SetVisible({"DescriptLab2Sum", 0}, oneUnit);

  // Per m² the sums rows carry per-m² texts, like the unit rows above them.
  const std::string area = p.perM2 ? "/m²" : "";
  const Integer sumExtra = p.perM2 ? 1 : 0;
  for (std::size_t c = 0; c < kUses.size(); ++c) {
    const Integer use = kUses[c];
    // The unit name comes from unit cu, the first one not measured in R. When cu is still -99 the
    // range check fails and the bare number is written.
    if (p.co2) p.Sum(2, c, CO2Fstr(0, S[2][use]));
    else if (cu >= 1 && cu <= supply.UnitNr)
      p.Sum(2, c, Fstr(S[2][use], sumExtra) + " " + ShownFuelSort(supply.Unit(cu)) + area);
    else p.Sum(2, c, Fstr(S[2][use], sumExtra));
    p.Sum(3, c, FstrKr(S[3][use], sumExtra) + " kr" + area);
    if (supply.OkCalc) {
      p.Sum(1, c, Fstr(S[1][use], sumExtra) + " kWh" + area);
    } else {
      // The need is read from unit 1 and not added up over the units, unlike the produced heat in
      // S[1].
      const Single need = p.E(use, 1, 1);
      p.Sum(1, c, p.perM2 ? DFstrM2(S[1][use], p.PerArea(need)) : DFstr(S[1][use], need));
    }
  }

  // Both branches set back style and text colour, because the label keeps its look from the
  // previous refresh.
  if (supply.OkCalc) {
    Res.SetCaption("PrimEnergyMessage", ResText(4331));
    layout.SetBackStyle("PrimEnergyMessage", kBackTransparent);
    layout.SetForeColor("PrimEnergyMessage", kSystemButtonText);
  } else {
    Res.SetCaption("PrimEnergyMessage", ResText(4335));
    layout.SetBackStyle("PrimEnergyMessage", kBackOpaque);
    Res.SetBackColor("PrimEnergyMessage", kWhite);
    layout.SetForeColor("PrimEnergyMessage", kDeficitRed);
  }
  Res.SetCaption({"DescriptLab1Sum", 0}, ResText(4332));
  Res.SetCaption({"DescriptLab2Sum", 0}, p.co2 ? std::string("Summa prod co2") : ResText(4333));
  Res.SetCaption({"DescriptLab3Sum", 1}, ResText(4334));
  // The regulation figures buy the deficit as direct electricity: the note says so where it shows,
  // and the produced heat's note says once how much it is.
  const std::string deficit = CaptionByLanguage("OBS Underskott i värmeproduktion! Täcks av direktverkande el.",
                                                "Note: heat production falls short! Covered by direct electricity.");
  const std::string left = Fstr(supply.UncoveredHeat(), 0);
  const std::string deficitAmount =
      CaptionByLanguage("OBS Tillförseln lämnar ", "Note: the supply leaves ") + left +
      CaptionByLanguage(" kWh otäckt (direktverkande el).", " kWh uncovered (direct electricity).");
  // Labels 1 and 2 get the general note and label 0 the amount. The captions are set even while
  // the labels are hidden.
  for (int i : {1, 2, 0}) {
    Res.SetVisible({"Underprod", i}, !supply.OkCalc);
    Res.SetCaption({"Underprod", i}, i == 0 ? deficitAmount : deficit);
  }
}

}  // namespace qn7
