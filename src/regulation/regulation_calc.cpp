// The regulation check of the last run: bought energy per heat use and fuel group weighted with
// the version's factors and the site's geographic factor, property and user electricity, cooling,
// the building's own solar-cell electricity by the units' priorities, then the version's limits
// and verdicts.
#include <array>
#include <cmath>
#include <string>

#include "calc/mean_u_value.h"
#include "common/numeric_helpers.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "model/climate/climate_class.h"
#include "model/climate/sveby16_data_class.h"
#include "model/input/bv_input.h"
#include "model/project_input.h"
#include "model/regulation/bbr_class.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "regulation/bought_heat.h"
#include "regulation/regulation_solar.h"

namespace qn7 {

namespace {

// 1.0001 in the geographic factor: take it from the project's place.
constexpr Single kFactorFromSite = 1.0001f;
// The judged factor of a project whose place is not known.
constexpr Single kFactorNotSet = 0.0f;
constexpr Single kNoFactor = 999.0f;
constexpr Single kNoCorrection = 9999.0f;
constexpr Integer kSolarCollector = 10;
constexpr Integer kSolarCells = 14;
constexpr Integer kElectricFuelNr = 3;
// The regulation's fuel group of electricity.
constexpr Integer kElectricGroup = 1;
// The first version judged by a primary-energy number, and the first by weighting factors.
constexpr Integer kFirstPrimaryEnergyVersion = 25;
constexpr Integer kFirstWeightedVersion = 29;
// The shown cooling factor of versions before 29 when all cooling is compressor cooling.
constexpr Single kCompressorCoolingFactor = 1.6f;

Single PerArea(Single value, Single area) {
  if (area == 0.0f) Raise(Err::DivisionByZero);
  return value / area;
}

// Bought energy of one unit per heat use 0..4 (all, radiators, ventilation, hot water, radiators
// and ventilation), kWh per m².
using UseRow = std::array<Single, 5>;

// The geographic factor divides the space heat, never the hot water. Given sums per use in which
// each carrier already has its own factor, that divides each carrier's own space heat. A factor
// too small to be a site's corrects nothing.
Single SiteCorrected(Single spaceHeat, Single hotWater, Single fgeo) {
  return fgeo > 0.05f ? spaceHeat / fgeo + hotWater : spaceHeat + hotWater;
}

// One carrier the building buys heat with: its bought energy per heat use, kWh per m², the
// factors it is weighed by, and the heat a solar collector gives beside it.
struct BoughtCarrier {
  UseRow use{};
  Integer group = 0;
  Single pef = 0.0f;
  Single weight = 0.0f;
  bool electric = false;
  Single sunHeat = 0.0f;
};

// Each carrier of the bought heat, in the one order every sum of it takes: the units but the solar
// cells in their order, then the direct electric backup, efficiency 1, for the heat the units did
// not deliver (a building whose production falls short is judged as its backup would run). Without
// a version the carriers come without their factors.
template <class Each>
void EachBoughtCarrier(const Primärenergi& supply, BBRVersionData* V, bool weighted, Single A, Each each) {
  const auto perUse = [](UseRow& row) {
    row[4] = row[1] + row[2];
    row[0] = row[1] + row[2] + row[3];
  };
  for (Integer n = 1; n <= supply.UnitNr; ++n) {
    const PrimärEnergiUnits& unit = supply.Unit(n);
    if (unit.Heater_Nr == kSolarCells) continue;
    BoughtCarrier c;
    c.group = unit.Fuel.BBR_I();
    // A collector's heat is the sun's; what it buys, its circulation pump's electricity, is
    // bought as any unit's.
    if (unit.Heater_Nr == kSolarCollector)
      c.sunHeat = PerArea(supply.Energy(0, 2, 2, n) + supply.Energy(0, 3, 2, n) + supply.Energy(0, 1, 2, n), A);
    if (V != nullptr) {
      const std::string carrier = BBR_Class::RegulationCarrier(unit.Fuel);
      c.pef = V->Primärenergifaktor(carrier);
      c.weight = weighted ? V->Viktningsfaktor(carrier) : 1.0f;
    }
    c.electric = unit.FuelNr == kElectricFuelNr;
    // The fuel bought by the kilogram or the litre counts in kWh.
    for (Integer k = 1; k <= 3; ++k) c.use[k] = unit.BoughtKWh(PerArea(supply.Energy(0, k, 3, n), A));
    perUse(c.use);
    each(c);
  }
  if (supply.UncoveredHeat() <= 0.0f) return;
  Integer electricGroup = kElectricGroup;
  BoughtCarrier c;
  c.group = electricGroup;
  if (V != nullptr) {
    const std::string electricity = BBR_Class::Get_FuelName(electricGroup);
    c.pef = V->Primärenergifaktor(electricity);
    c.weight = weighted ? V->Viktningsfaktor(electricity) : 1.0f;
  }
  c.electric = true;
  for (Integer k = 1; k <= 3; ++k) c.use[k] = PerArea(supply.UncoveredHeatEnergy.at(0, k), A);
  perUse(c.use);
  each(c);
}

}  // namespace

std::array<Single, 4> BoughtHeatByUse(const Primärenergi& supply, Single area) {
  std::array<Single, 4> sum{};
  EachBoughtCarrier(supply, nullptr, false, area, [&](const BoughtCarrier& c) {
    for (std::size_t k = 0; k < sum.size(); ++k) sum[k] += c.use[k];
  });
  return sum;
}

// What the bought heat of the run sums to: per heat use 0..4 (5 the solar collectors' heat) and
// weighted per heat use by the carriers' primary-energy and weighting factors, with the factors of
// the direct electric backup that covers the heat the units did not deliver.
struct BBR_Class::BoughtHeat {
  std::array<Single, 6> tot{};
  std::array<Single, 5> pe{};
  std::array<Single, 5> w{};
};

void BBR_Class::Calc() {
  // Judge by the object of the chosen version: a version set without choosing its object (a new
  // check reads 26 beside the 28 object) would otherwise be judged by another version's tables,
  // or fail on a member only the chosen version has.
  if (Version <= kLastRegulationVersion) SetVersion(Version);
  BBRVersionData* const V = VERSIONSDATA();
  // Without version classes there is nothing to judge against.
  if (V == nullptr) return;
  const Single area = Bv().Bv_Totalyta;
  const bool primaryEnergy = Version >= kFirstPrimaryEnergyVersion;
  const bool weighted = Version >= kFirstWeightedVersion;

  andelar_.Fill(0.0f);
  const Single fgeo = SettleGeographicFactor();
  SettleCategoryAndAirFlows(*V);

  const BoughtHeat bought = SumBoughtHeat(*V, weighted, area);
  WeighBoughtHeat(bought, weighted, fgeo);

  TakeRunElectricityAndCooling();
  TakeSolarCellElectricity(primaryEnergy);

  if (!primaryEnergy) {
    SumSpecificEnergyUse();
    if (Värmeel_Solceller_ÄrVärde > 0.0f) TakeCellsOffBoughtHeat(*V, weighted, fgeo, area, false);
  } else {
    SumPrimaryEnergyNumber(*V, weighted, fgeo, area);
  }
  SetShownCoolingFactor(*V, weighted);

  UM_Ärvärde = CalcMeanUValue();
  V->Calc();
}

Single BBR_Class::Fgeo() const {
  if (Primärenergifaktor_Ort != kFactorFromSite) return Primärenergifaktor_Ort;
  return PlaceGeographicFactor().value_or(kFactorNotSet);
}

Single BBR_Class::SettleGeographicFactor() {
  if (Primärenergifaktor_Ort != kFactorFromSite) {
    Primärenergifaktor_Ort = LimitValue(0.5f, Primärenergifaktor_Ort, 2.0f);
  } else if (projectInput().SVEBY16 > 0) {
    // A test-year site's factor becomes the project's, as choosing the site makes it; a climate
    // file's place is looked up by every check, so that the factor follows the climate in force.
    if (const std::optional<Single> place = PlaceGeographicFactor()) Primärenergifaktor_Ort = *place;
  }
  // Without a place the space heat is judged as it is, and the frame says the factor is not set.
  const Single f = Fgeo();
  return f == kFactorNotSet ? 1.0f : f;
}

void BBR_Class::SettleCategoryAndAirFlows(BBRVersionData& V) {
  // The version's automatic size class, electric heating, zone and cooling multipliers take
  // effect in this check, not the next one; the electric heating is judged by this run's power.
  Effekt_ÄrVärde = Effekt_MaxInstallerad_Auto == 1 ? MyPrimEnergy()->ElectricHeatingPower() : Effekt_MaxInstallerad_Eget;
  V.AutoRules();

  zon = ClampInteger(zon, V.MinZon, V.MaxZon);

  Värme_FrånSolceller_ÄrVärde = 0.0f;
  Luftflöde_DVUT_ÄrVärde = GetLuftflöde_DVUT();
  Luftflöde_ÄrVärde = GetLuftflöde(Luftflöde_Typ);

  const Integer buildNr = V.BuildNr();
  if (Byggnads_Index < 0) Byggnads_Index = 0;
  if (Byggnads_Index > buildNr - 1) Byggnads_Index = static_cast<Integer>(buildNr - 1);
  Byggnads_Kod = CInt(100.0 * (Byggnads_Index + 1) + 10.0 * NormalStorlek + ElUppvärmt);
}

BBR_Class::BoughtHeat BBR_Class::SumBoughtHeat(BBRVersionData& V, bool weighted, Single A) {
  BoughtHeat b;
  EachBoughtCarrier(*MyPrimEnergy(), &V, weighted, A, [&](const BoughtCarrier& c) {
    b.tot[5] += c.sunHeat;
    for (int k = 0; k <= 4; ++k) b.tot[k] += c.use[k];
    andelar_.at(0, c.group) += c.use[0];
    for (int k = 1; k <= 4; ++k) {
      andelar_.at(k, c.group) += c.use[k];
      b.pe[k] += c.pef * c.use[k];
      b.w[k] += c.weight * c.use[k];
    }
  });
  Solfångare_ÄrVärde = b.tot[5];
  b.pe[0] = b.pe[1] + b.pe[2] + b.pe[3];
  b.w[0] = b.w[1] + b.w[2] + b.w[3];
  return b;
}

void BBR_Class::WeighBoughtHeat(const BoughtHeat& b, bool weighted, Single fgeo) {
  const std::array<Single, 6>& tot = b.tot;
  const std::array<Single, 5>& judged = weighted ? b.w : b.pe;
  for (int s = 0; s <= 4; ++s) {
    if (tot[s] <= 1e-12f) {
      Primärenergifaktor_Värme_PE(s) = kNoFactor;
      Viktningsfaktor_Värme_PE(s) = kNoFactor;
      for (int g = 0; g <= 6; ++g) andelarPart_(s, g) = 0.0f;
    } else {
      Primärenergifaktor_Värme_PE(s) = b.pe[s] / tot[s];
      Viktningsfaktor_Värme_PE(s) = b.w[s] / tot[s];
      for (int g = 0; g <= 6; ++g) andelarPart_(s, g) = andelar_(s, g) / tot[s];
    }
    if (fgeo <= 1e-12f) {
      Primärenergifaktor_Värme_TOT(s) = kNoCorrection;
      Viktningsfaktor_Värme_TOT(s) = kNoCorrection;
    } else {
      // The quotient the carrier-by-carrier correction makes of the judged heat.
      Primärenergifaktor_OrtKvot = judged[0] > 0.0f ? SiteCorrected(judged[4], judged[3], fgeo) / judged[0] : fgeo;
      Primärenergifaktor_Värme_TOT(s) = Primärenergifaktor_OrtKvot * Primärenergifaktor_Värme_PE(s);
      Viktningsfaktor_Värme_TOT(s) = Viktningsfaktor_Värme_PE(s) * Primärenergifaktor_OrtKvot;
    }
  }
  Värme_Radiator_ÄrVärde = tot[1];
  Värme_Ventilation_ÄrVärde = tot[2];
  Värme_Varmvatten_ÄrVärde = tot[3];
  Värme_ÄrVärde = tot[0];
  Värme_Radiator_Köpt_ÄrVärde = tot[1];
  Värme_Ventilation_Köpt_ÄrVärde = tot[2];
  Värme_Varmvatten_Köpt_ÄrVärde = tot[3];

  Värme_ÄrVärde_Korr = SiteCorrected(judged[4], judged[3], fgeo);
}

void BBR_Class::TakeRunElectricityAndCooling() {
  ResultatClass& result = YearResult();
  for (FysikalClass* part : {&result.CoolDistrict(), &result.CoolMachWaterEl(), &result.CoolMachEl(),
                             &result.FanPart(), &result.LightPart(), &result.AuxPart(), &result.ExtraEl()})
    part->SetEne(0, static_cast<double>(part->Ene(1)) + part->Ene(2));

  const Single K = ElUppvärmt == 1 ? Kylmultiplikator_Eluppvärmd : Kylmultiplikator_EjEluppvärmd;
  Fjärrkyla_ÄrVärde = result.CoolDistrict().Ene(0) / 1000.0f;
  Kyla_Kylmask_Water_ÄrVärde = result.CoolMachWaterEl().Ene(0) / 1000.0f;
  Kyla_Kylmask_Air_ÄrVärde = result.CoolMachEl().Ene(0) / 1000.0f;
  Kyla_Kylmask_Water_ÄrVärde_Komp = Kyla_Kylmask_Water_ÄrVärde * K;
  Kyla_Kylmask_Air_ÄrVärde_Komp = Kyla_Kylmask_Air_ÄrVärde * K;
  KylUppräkning = K;

  Fastighetsel_Fläktar_ÄrVärde = result.FanPart().Ene(0) / 1000.0f;
  Solceller_ÄrVärde = result.SolCellPart().Ene(0) / 1000.0f;

  const Single light = result.LightPart().Ene(0) / 1000.0f;
  const Single aux = result.AuxPart().Ene(0) / 1000.0f;
  const Single extra = result.ExtraEl().Ene(0) / 1000.0f;
  if (Fastighetsel_Sort == 1) {
    Fastighetsel_Belysning_ÄrVärde = light * Fastighetsel_Belysning_Andel / 100.0f;
    Fastighetsel_Maskiner_ÄrVärde = aux * Fastighetsel_Maskiner_Andel / 100.0f;
    Fastighetsel_Extra_ÄrVärde = extra * Fastighetsel_Extra_Andel / 100.0f;
  } else {
    Fastighetsel_Belysning_ÄrVärde = Fastighetsel_Belysning;
    Fastighetsel_Maskiner_ÄrVärde = Fastighetsel_Maskiner;
    Fastighetsel_Extra_ÄrVärde = Fastighetsel_Extra;
  }
  Brukarel_Belysning_ÄrVärde = MaxValue(0.0f, light - Fastighetsel_Belysning_ÄrVärde);
  Brukarel_Maskiner_ÄrVärde = MaxValue(0.0f, aux - Fastighetsel_Maskiner_ÄrVärde);
  Brukarel_Extra_ÄrVärde = MaxValue(0.0f, extra - Fastighetsel_Extra_ÄrVärde);
  Brukarel_ÄrVärde = Brukarel_Belysning_ÄrVärde + Brukarel_Maskiner_ÄrVärde + Brukarel_Extra_ÄrVärde;
}

void BBR_Class::TakeSolarCellElectricity(bool primaryEnergy) {
  Kyla_Solceller_ÄrVärde = 0.0f;
  Värmeel_Solceller_ÄrVärde = 0.0f;
  Kyla_Kylmask_Air_Solceller_ÄrVärde = 0.0f;
  Kyla_Kylmask_Water_Solceller_ÄrVärde = 0.0f;
  Fastighetsel_Solceller_ÄrVärde_Bel = 0.0f;
  Fastighetsel_Solceller_ÄrVärde_Aux = 0.0f;
  Fastighetsel_Solceller_ÄrVärde_Ext = 0.0f;
  Fastighetsel_Solceller_ÄrVärde_Fan = 0.0f;
  Brukarel_Solceller_ÄrVärde_Bel = 0.0f;
  Brukarel_Solceller_ÄrVärde_Aux = 0.0f;
  Brukarel_Solceller_ÄrVärde_Ext = 0.0f;
  // Without production nothing below sets it, and a stale value would come off the cooling.
  Kyla_Solceller_ÄrVärde_Komp = 0.0f;

  Solceller_Produktion.Fill(0.0f);
  Solceller_Tillgång.Fill(0.0f);
  Solceller_Behov.Fill(0.0f);
  Solceller_Levererat.Fill(0.0f);
  Solceller_BehovSumma.Fill(0.0f);
  const Primärenergi& supply = *MyPrimEnergy();
  for (Integer n = 1; n <= supply.UnitNr; ++n) {
    const PrimärEnergiUnits& unit = supply.Unit(n);
    if (unit.Heater_Nr != kSolarCells) continue;
    for (Integer p = 1; p <= 2; ++p) {
      const Single e = unit.SolarCellEnergy.at(p) / 1000.0f;
      Solceller_Produktion(p, n) = e;
      Solceller_Produktion(p, 0) += e;
    }
  }
  for (Integer n = 0; n <= 25; ++n) Solceller_Produktion(0, n) = Solceller_Produktion(1, n) + Solceller_Produktion(2, n);
  const Single produced = Solceller_Produktion(1, 0) + Solceller_Produktion(2, 0);
  Solceller_Tot_ÄrVärde = produced;
  Solceller_ÄrVärde = produced;
  Solceller_Export_ÄrVärde = produced;
  if (produced > 0.0f) DistributeSolarCells();

  // Each kWh of the cells comes off once, from the use it covers, at that use's weight: the
  // chillers' share at the compressor cooling's multiplier, in the cooling where the number counts
  // compressor cooling as cooling, in the property electricity where it counts it there.
  const Single propertyCells = Fastighetsel_Solceller_ÄrVärde_Aux + Fastighetsel_Solceller_ÄrVärde_Bel +
                               Fastighetsel_Solceller_ÄrVärde_Ext + Fastighetsel_Solceller_ÄrVärde_Fan;
  const Single coolingCells = Kyla_Kylmask_Air_Solceller_ÄrVärde + Kyla_Kylmask_Water_Solceller_ÄrVärde;
  Fastighetsel_Solceller_ÄrVärde_Tot = primaryEnergy ? propertyCells : propertyCells + Kyla_Solceller_ÄrVärde_Komp;
  Brukarel_Solceller_ÄrVärde_Tot =
      Brukarel_Solceller_ÄrVärde_Aux + Brukarel_Solceller_ÄrVärde_Bel + Brukarel_Solceller_ÄrVärde_Ext;
  Solceller_Export_ÄrVärde = Solceller_Tot_ÄrVärde - propertyCells - coolingCells - Värmeel_Solceller_ÄrVärde -
                             Brukarel_Solceller_ÄrVärde_Tot;
  // Less than 1 % left over counts as nothing exported.
  if (Solceller_Tot_ÄrVärde > 0.0f && Solceller_Tot_ÄrVärde * 0.01f > Solceller_Export_ÄrVärde)
    Solceller_Export_ÄrVärde = 0.0f;
}

void BBR_Class::SumSpecificEnergyUse() {
  // Specific energy use, unweighted; compressor cooling counts as property electricity.
  Fastighetsel_ÄrVärde = Kyla_Kylmask_Water_ÄrVärde_Komp + Kyla_Kylmask_Air_ÄrVärde_Komp +
                         Fastighetsel_Belysning_ÄrVärde + Fastighetsel_Maskiner_ÄrVärde +
                         Fastighetsel_Fläktar_ÄrVärde + Fastighetsel_Extra_ÄrVärde -
                         Fastighetsel_Solceller_ÄrVärde_Tot;
  Kylenergi_ÄrVärde = Fjärrkyla_ÄrVärde - Frikyla_ÄrVärde;
  // The cells' electricity to the chillers comes off the property electricity, which holds them.
  Kylenergi_Köpt_ÄrVärde = Kylenergi_ÄrVärde;
  Brukarel_ÄrVärde = Brukarel_Belysning_ÄrVärde + Brukarel_Maskiner_ÄrVärde + Brukarel_Extra_ÄrVärde -
                     Brukarel_Solceller_ÄrVärde_Tot;
  SpecifikEnergi_ÄrVärde = Kylenergi_ÄrVärde + Värme_ÄrVärde + Fastighetsel_ÄrVärde - Värmeel_Solceller_ÄrVärde;
  // The last two keep what the last primary-energy check left in them.
  Byggnadens_primärenergital = Värme_ÄrVärde_Korr + Kylenergi_ÄrVärde_Korr + Fastighetsel_ÄrVärde_Korr;
  Värme_FrånSolceller_ÄrVärde = Värmeel_Solceller_ÄrVärde;
  Värme_ÄrVärde = Värme_ÄrVärde - Värmeel_Solceller_ÄrVärde;
  Värme_ÄrVärde_Korr = Värme_ÄrVärde;
}

void BBR_Class::SumPrimaryEnergyNumber(BBRVersionData& V, bool weighted, Single fgeo, Single A) {
  Fastighetsel_ÄrVärde = Fastighetsel_Maskiner_ÄrVärde + Fastighetsel_Belysning_ÄrVärde +
                         Fastighetsel_Fläktar_ÄrVärde + Fastighetsel_Extra_ÄrVärde -
                         Fastighetsel_Solceller_ÄrVärde_Tot;
  if (Fastighetsel_ÄrVärde < 0.0f) Fastighetsel_ÄrVärde = 0.0f;
  Fastighetsel_ÄrVärde_Korr = V.Primärenergifaktor("El") * Fastighetsel_ÄrVärde;
  // Compressor cooling counts as cooling.
  Kylenergi_ÄrVärde = Fjärrkyla_ÄrVärde - Frikyla_ÄrVärde + Kyla_Kylmask_Water_ÄrVärde + Kyla_Kylmask_Air_ÄrVärde;
  Kylenergi_Köpt_ÄrVärde = Kylenergi_ÄrVärde - Kyla_Solceller_ÄrVärde;
  const auto f = [&](const char* name) { return weighted ? V.Viktningsfaktor(name) : V.Primärenergifaktor(name); };
  const Single fCool = f("Fjärrkyla");
  const Single fEl = f("El");
  Kylenergi_ÄrVärde_Korr = fCool * Fjärrkyla_ÄrVärde + fCool * Frikyla_ÄrVärde + fEl * Kyla_Kylmask_Water_ÄrVärde_Komp +
                           fEl * Kyla_Kylmask_Air_ÄrVärde_Komp - fEl * Kyla_Solceller_ÄrVärde_Komp;
  const Single coolingFactor =
      Kylenergi_ÄrVärde > 1e-12f && Kylenergi_ÄrVärde_Korr > 0.0001f ? Kylenergi_ÄrVärde_Korr / Kylenergi_ÄrVärde : fEl;
  if (weighted) {
    Viktningsfaktor_Kyla = coolingFactor;
  } else {
    Primärenergifaktor_Kyla = coolingFactor;
  }
  Brukarel_ÄrVärde = Brukarel_Belysning_ÄrVärde + Brukarel_Maskiner_ÄrVärde + Brukarel_Extra_ÄrVärde -
                     Brukarel_Solceller_ÄrVärde_Tot;
  Värme_FrånSolceller_ÄrVärde = Värmeel_Solceller_ÄrVärde;
  if (Värmeel_Solceller_ÄrVärde > 0.0f) TakeCellsOffBoughtHeat(V, weighted, fgeo, A, true);
  Byggnadens_primärenergital = Värme_ÄrVärde_Korr + Kylenergi_ÄrVärde_Korr + Fastighetsel_ÄrVärde_Korr;
  // The number the version judges is the one the frame and the sheets show.
  SpecifikEnergi_ÄrVärde = Byggnadens_primärenergital;
}

void BBR_Class::TakeCellsOffBoughtHeat(BBRVersionData& V, bool weighted, Single fgeo, Single A, bool judged) {
  // The solar-cell electricity for heating comes off the electric carriers in their order, the
  // direct electric backup last; what is left of a carrier's heat keeps its split into space heat
  // and hot water, which the geographic factor treats apart, and is weighted as the bought heat.
  Single left = Värmeel_Solceller_ÄrVärde;
  Single heat = 0.0f;
  Single spaceWeighted = 0.0f;
  Single waterWeighted = 0.0f;
  UseRow net{};
  EachBoughtCarrier(*MyPrimEnergy(), &V, weighted, A, [&](const BoughtCarrier& c) {
    const Single space = c.use[4];
    const Single water = c.use[3];
    const Single total = space + water;
    Single e = total;
    if (c.electric) {
      const Single used = left > e ? e : left;
      e -= used;
      left -= used;
    }
    const Single kept = total > 0.0f ? e / total : 0.0f;
    const Single factor = weighted ? c.weight : c.pef;
    heat += e;
    spaceWeighted += factor * space * kept;
    waterWeighted += factor * water * kept;
    for (int k = 1; k <= 3; ++k) net[k] += c.use[k] * kept;
  });
  Värme_Radiator_Köpt_ÄrVärde = net[1];
  Värme_Ventilation_Köpt_ÄrVärde = net[2];
  Värme_Varmvatten_Köpt_ÄrVärde = net[3];
  if (!judged) return;
  Värme_ÄrVärde = heat;
  Värme_ÄrVärde_Korr = SiteCorrected(spaceWeighted, waterWeighted, fgeo);
}

void BBR_Class::SetShownCoolingFactor(BBRVersionData& V, bool weighted) {
  Kylenergi_ÄrVärde_SubKorr = Kylenergi_ÄrVärde_Korr;
  const Single allCompressor =
      std::abs(Kyla_Kylmask_Water_ÄrVärde + Kyla_Kylmask_Air_ÄrVärde - Kylenergi_ÄrVärde);
  if (weighted) {
    if (allCompressor < 0.01f) {
      Viktningsfaktor_Kyla_Disp = V.Viktningsfaktor("El");
      Kylenergi_ÄrVärde_SubKorr = Kylenergi_ÄrVärde_Korr / Viktningsfaktor_Kyla_Disp;
    } else {
      Viktningsfaktor_Kyla_Disp = V.Viktningsfaktor("Fjärrkyla");
    }
  } else if (allCompressor < 0.01f) {
    Primärenergifaktor_Kyla_Disp = kCompressorCoolingFactor;
    Kylenergi_ÄrVärde_SubKorr = Kylenergi_ÄrVärde_Korr / kCompressorCoolingFactor;
  } else {
    Primärenergifaktor_Kyla_Disp = V.Primärenergifaktor("Fjärrkyla");
  }
}

void BBR_Class::FillSolarDemand(Integer p) {
  const RunTables& rt = runTables();
  const BalanceTables& bt = balanceTables();
  const Primärenergi& supply = *MyPrimEnergy();
  ResultatClass& result = YearResult();
  Single hours = 0.0f;
  for (int t = kClassMin; t <= kClassMax; ++t) {
    const Single h = rt.Kv_EffectiveHours.at(p, t);
    if (h > 0.0f) hours += h;
  }
  if (hours <= 0.0f) return;
  // The result record holds the cooling and extra electricity of a day part only: each class
  // takes the part's energy by its share of the part's hours.
  const Single airCooling = result.CoolMachEl().Ene(p) / 1000.0f / hours;
  const Single waterCooling = result.CoolMachWaterEl().Ene(p) / 1000.0f / hours;
  const Single extra = result.ExtraEl().Ene(p) / 1000.0f / hours;
  const Single lightShare = Fastighetsel_Belysning_Andelskvot();
  const Single auxShare = Fastighetsel_Maskiner_Andelskvot();
  const Single extraShare = Fastighetsel_Extra_Andelskvot();
  for (int t = kClassMin; t <= kClassMax; ++t) {
    const Single h = rt.Kv_EffectiveHours.at(p, t);
    if (h <= 0.0f) continue;
    for (Integer c = kSolarRadiatorHeat; c <= kSolarHotWaterHeat; ++c) Solceller_Behov(c, p, t) = 0.0f;
    for (Integer n = 1; n <= supply.UnitNr; ++n) {
      const PrimärEnergiUnits& unit = supply.Unit(n);
      if (unit.FuelNr != kElectricFuelNr) continue;
      for (Integer k = 1; k <= 3; ++k)
        Solceller_Behov(kSolarRadiatorHeat + k - 1, p, t) += unit.DayPower.at(3, p, k, t) * h / 1000.0f;
    }
    Solceller_Behov(kSolarFans, p, t) = h * rt.Lv_FanPowerTable.at(1, p, t) / 1000.0f;
    Solceller_Behov(kSolarAirCooling, p, t) = airCooling * h;
    Solceller_Behov(kSolarWaterCooling, p, t) = waterCooling * h;
    const Single lightUse = bt.Lv_PowerSet.at(1, 1, p, t) / 1000.0f * h;
    const Single auxUse = bt.Lv_PowerSet.at(1, 3, p, t) / 1000.0f * h;
    const Single extraUse = extra * h;
    Solceller_Behov(kSolarPropertyLight, p, t) = lightUse * lightShare;
    Solceller_Behov(kSolarPropertyAux, p, t) = auxUse * auxShare;
    Solceller_Behov(kSolarPropertyExtra, p, t) = extraUse * extraShare;
    Solceller_Behov(kSolarUserLight, p, t) = lightUse * (1.0f - lightShare);
    Solceller_Behov(kSolarUserAux, p, t) = auxUse * (1.0f - auxShare);
    Solceller_Behov(kSolarUserExtra, p, t) = extraUse * (1.0f - extraShare);
    for (Integer c = 1; c <= kSolarConsumers; ++c) Solceller_BehovSumma(c, p) += Solceller_Behov(c, p, t);
  }
}

void BBR_Class::DistributeSolarCells() {
  const RunTables& rt = runTables();
  const Primärenergi& supply = *MyPrimEnergy();
  for (Integer p = 1; p <= 2; ++p) {
    FillSolarDemand(p);
    for (Integer n = 1; n <= supply.UnitNr; ++n) {
      const PrimärEnergiUnits& unit = supply.Unit(n);
      if (unit.Heater_Nr != kSolarCells) continue;
      for (int t = kClassMin; t <= kClassMax; ++t) {
        if (rt.Kv_EffectiveHours.at(p, t) <= 0.0f) continue;
        // What the building uses of the class's yield, month by month as the run booked it: an
        // exported surplus covers no use.
        Solceller_Tillgång(p, t) = unit.SolCellEnergysVärme.at(p, t) / 1000.0f;
        for (Integer priority = 1; priority <= kSolarConsumers; ++priority)
          CheckPrior(n, priority, 0, p, static_cast<Integer>(t));
      }
      for (Integer c = 1; c <= kSolarConsumers; ++c) Solceller_Levererat(c, p, 0) += Solceller_Levererat(c, p, n);
    }
  }
  for (Integer c = 1; c <= kSolarConsumers; ++c)
    Solceller_BehovSumma(c, 0) = Solceller_BehovSumma(c, 1) + Solceller_BehovSumma(c, 2);
  const auto L = [&](Integer c) { return Solceller_Levererat(c, 1, 0) + Solceller_Levererat(c, 2, 0); };
  Kyla_Kylmask_Air_Solceller_ÄrVärde = L(kSolarAirCooling);
  Kyla_Kylmask_Water_Solceller_ÄrVärde = L(kSolarWaterCooling);
  Kyla_Solceller_ÄrVärde = L(kSolarWaterCooling) + L(kSolarAirCooling);
  Kyla_Solceller_ÄrVärde_Komp = Kyla_Solceller_ÄrVärde * KylUppräkning;
  Fastighetsel_Solceller_ÄrVärde_Bel = L(kSolarPropertyLight);
  Fastighetsel_Solceller_ÄrVärde_Aux = L(kSolarPropertyAux);
  Fastighetsel_Solceller_ÄrVärde_Ext = L(kSolarPropertyExtra);
  Brukarel_Solceller_ÄrVärde_Bel = L(kSolarUserLight);
  Brukarel_Solceller_ÄrVärde_Aux = L(kSolarUserAux);
  Brukarel_Solceller_ÄrVärde_Ext = L(kSolarUserExtra);
  Fastighetsel_Solceller_ÄrVärde_Fan = L(kSolarFans);
  Värmeel_Solceller_ÄrVärde = L(kSolarRadiatorHeat) + L(kSolarVentilationHeat) + L(kSolarHotWaterHeat);
}

}  // namespace qn7
