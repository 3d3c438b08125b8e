#include "economy/measures/composed_building.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "calc/mean_u_value.h"
#include "calc/side_run_hook.h"
#include "economy/batch/co_run_setup.h"
#include "economy/measures/analysis_results.h"
#include "economy/measures/energy_results.h"
#include "model/economy/total_analys_atgard_class.h"
#include "model/results/run_results.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "runtime/convert.h"
#include "storage/batch_list_file.h"

namespace qn7 {

namespace {

Single PartYear(ResultPart p) { return YearResult().Part(p).Ene(0); }
Single PartPeak(ResultPart p) { return YearResult().Part(p).Eff(0); }

// What one part buys, in kWh and kW of the building at the part's area.
struct PartFigures {
  double heatFuel12 = 0, heatElectric = 0, heatFuel15 = 0, heatOther = 0;
  double heatFuel12P = 0, heatElectricP = 0, heatFuel15P = 0, heatOtherP = 0;
  double building = 0, buildingP = 0;  // lighting, auxiliary, extra and fan electricity
  double boughtElP = 0;                // all electricity bought, at its largest hour
  double coolMach = 0, coolMachP = 0;  // the cooling machines' electricity
  double cool = 0, coolP = 0;          // cooling bought
  double solar = 0, solarP = 0;
  bool electricCooling = true;
  double electricity = 0;  // bought electricity without the heating units'
  double meanU = 0;
  Integer otherFuel = 0;   // 0 none, -999 more than one
  CarrierMonths months{};  // the electricity and cooling by month
};

// The current context's part at `area` m² in the building. The record is per m² of the part;
// the heat supply counts the part's own floor area, scaled here to the part's area.
PartFigures ReadPart(Single area) {
  PartFigures f;
  const Single own = Bv().Bv_Totalyta;
  const double perM2 = static_cast<double>(area) / 1000.0;
  const double scale = own > 0.0f ? static_cast<double>(area) / own : 0.0;
  if (Primärenergi* supply = MyPrimEnergy()) {
    for (Integer u = 1; u <= supply->UnitNr; ++u) {
      const PrimärEnergiUnits* unit = supply->UnitPtr(u).get();
      // A unit without fuel buys nothing, as the run counts it.
      if (!unit || unit->FuelNr == -1) continue;
      const double e = static_cast<double>(GetEne(u, 3)) * scale;
      const double p = static_cast<double>(GetEff(u, 3)) * scale;
      switch (unit->FuelNr) {
        case 1:
        case 2:
          f.heatFuel12 += e;
          f.heatFuel12P += p;
          break;
        case 3:
          f.heatElectric += e;
          break;
        case 15:
          f.heatFuel15 += e;
          f.heatFuel15P += p;
          break;
        default:
          f.heatOther += e;
          f.heatOtherP += p;
          if (f.otherFuel == 0) {
            f.otherFuel = unit->FuelNr;
          } else if (f.otherFuel != unit->FuelNr) {
            f.otherFuel = -999;
          }
          break;
      }
    }
    // Heat no unit delivered is bought as direct electricity, as a single building buys it; its
    // power is in the part's billed electricity below.
    f.heatElectric += static_cast<double>(supply->UncoveredHeat()) * scale;
  }
  f.building = (static_cast<double>(PartYear(ResultPart::LightPart)) + PartYear(ResultPart::AuxPart) +
                PartYear(ResultPart::ExtraEl) + PartYear(ResultPart::FanPart)) * perM2;
  f.coolMach = (static_cast<double>(PartYear(ResultPart::CoolMachWaterEl)) + PartYear(ResultPart::CoolMachEl)) * perM2;
  f.solar = static_cast<double>(PartYear(ResultPart::SolCellPart)) * perM2;
  f.solarP = static_cast<double>(PartPeak(ResultPart::SolCellPart)) * perM2;
  f.electricCooling = ElectricCooling();
  // The powers billed, as a single building's: the largest hour of what the part buys together.
  const BilledElectricity billed = BilledElectricityPowers(f.electricCooling, own);
  f.buildingP = billed.building * perM2;
  f.coolMachP = billed.chillers * perM2;
  f.boughtElP = billed.bought * perM2;
  f.heatElectricP = static_cast<double>(billed.heatSide) * scale;
  if (!f.electricCooling) {
    f.cool = static_cast<double>(PartYear(ResultPart::CoolTotal)) * perM2;
    f.coolP = static_cast<double>(PartPeak(ResultPart::CoolTotal)) * perM2;
  }
  f.electricity = f.building + (f.electricCooling ? f.coolMach : 0.0);
  // The part's own solar cells lower what it buys, whichever measure the case has.
  f.electricity -= f.solar;
  f.meanU = CalcMeanUValue();
  f.months = RunCarrierMonths(area, scale);
  return f;
}

}  // namespace

ComposedLayout ComposedLayout::FromTable(Single areas, Single times, const decltype(BvInput::Bv_BatchFiler)& table) {
  ComposedLayout l;
  l.times = CInt(static_cast<double>(times));
  l.areas = CInt(static_cast<double>(areas));
  l.oneArea = areas == 1.0f;
  l.table = table;
  return l;
}

ComposedLayout ComposedLayout::FromCurrentProject() {
  const BvInput& bv = Bv();
  return FromTable(bv.Bv_ZonAntalArea, bv.Bv_ZonAntalTime, bv.Bv_BatchFiler);
}

std::optional<ComposedLayout> ComposedLayout::ForAnalysis(const TotalAnalysClass& analys) {
  const std::string& file = analys.BatchRunDescriptionFile;
  std::error_code ec;
  if (!file.empty() && std::filesystem::is_regular_file(std::filesystem::u8path(file), ec)) {
    const std::optional<BatchListLayout> read = ReadBatchListLayout(file);
    if (!read) return std::nullopt;
    return FromTable(read->areas, read->times, read->table);
  }
  if (BatchFormLoaded()) return FromCurrentProject();
  return ComposedLayout{};
}

bool ComposedLayout::Valid() const {
  if (times < 1 || times > 7 || areas < 1 || areas > TotalAnalysClass::kParts - 1) return false;
  for (Integer t = 1; t <= times; ++t) {
    for (Integer a = 1; a <= areas; ++a) {
      if (File(t, a).empty()) return false;
    }
  }
  return true;
}

Single ComposedLayout::PartArea(Integer a, Single ownArea) const {
  if (oneArea) return ownArea;
  const BvInput::BatchFileEntry& r = table.at(0, a);
  if (r.AreaSort != 0) return r.Area;
  if (r.Area != 100.0f) return r.Area * table.at(0, 0).TotArea / 100.0f;
  return ownArea;
}

Single ComposedLayout::TimeWeight(Integer t) const {
  if (times == 1) return 1.0f;
  Single w = 0.0f;
  for (Integer k = 1; k <= t; ++k) {
    const BvInput::BatchFileEntry& q = table.at(k, 0);
    if (q.TimeSort == 0) {
      w = q.Time / 7.0f;
    } else if (q.TimeSort == 1) {
      w = q.Time / 100.0f;
    }
  }
  return w;
}

void SetComposedEnergiResultat(TotalAnalysClass& a, const ComposedLayout& layout,
                               const std::vector<ComposedPartRun>& parts, Integer i, Integer m) {
  PartFigures total;
  double elP = 0, heatP = 0, coolP = 0, coolMachP = 0, buildingP = 0, solarP = 0;
  double fuel12P = 0, electricP = 0, fuel15P = 0, otherP = 0, coolElectricP = 0, coolElectric = 0;
  double areaSum = 0;
  Integer otherFuel = 0;
  a.BatchTabell1(0, 0) = a.BatchTabell2(0, 0) = a.BatchTabell3(0, 0) = 0.0f;
  for (Integer t = 1; t <= layout.times; ++t) {
    const double w = layout.TimeWeight(t);
    // Powers add over the area zones of a time zone; the year's is the largest time zone's.
    double zElP = 0, zHeatP = 0, zCoolP = 0, zCoolMachP = 0, zBuildingP = 0, zSolarP = 0;
    double zFuel12P = 0, zElectricP = 0, zFuel15P = 0, zOtherP = 0, zCoolElectricP = 0;
    for (const ComposedPartRun& part : parts) {
      if (part.t != t) continue;
      const ContextScope scope(part.copy->Context());
      const Single area = layout.PartArea(part.a, Bv().Bv_Totalyta);
      const PartFigures f = ReadPart(area);
      a.BatchTabell3(t, part.a) = static_cast<Single>(f.electricity);
      total.heatFuel12 += w * f.heatFuel12;
      total.heatElectric += w * f.heatElectric;
      total.heatFuel15 += w * f.heatFuel15;
      total.heatOther += w * f.heatOther;
      total.building += w * f.building;
      total.coolMach += w * f.coolMach;
      total.cool += w * f.cool;
      total.solar += w * f.solar;
      total.electricity += w * f.electricity;
      if (f.electricCooling) coolElectric += w * f.coolMach;
      total.meanU += w * area * f.meanU;
      for (std::size_t c = 0; c < f.months.size(); ++c)
        for (std::size_t m = 1; m <= 12; ++m) total.months[c][m] += w * f.months[c][m];
      if (t == 1) areaSum += area;
      zElP += f.boughtElP;
      zHeatP += f.heatFuel12P + f.heatOtherP + f.heatFuel15P;
      zCoolP += f.coolP;
      zCoolMachP += f.coolMachP;
      zCoolElectricP += f.electricCooling ? f.coolMachP : 0.0;
      zBuildingP += f.buildingP;
      zSolarP += f.solarP;
      zFuel12P += f.heatFuel12P;
      zElectricP += f.heatElectricP;
      zFuel15P += f.heatFuel15P;
      zOtherP += f.heatOtherP;
      if (f.otherFuel != 0) otherFuel = (otherFuel == 0 || otherFuel == f.otherFuel) ? f.otherFuel : -999;
    }
    elP = std::max(elP, zElP);
    heatP = std::max(heatP, zHeatP);
    coolP = std::max(coolP, zCoolP);
    coolMachP = std::max(coolMachP, zCoolMachP);
    coolElectricP = std::max(coolElectricP, zCoolElectricP);
    buildingP = std::max(buildingP, zBuildingP);
    solarP = std::max(solarP, zSolarP);
    fuel12P = std::max(fuel12P, zFuel12P);
    electricP = std::max(electricP, zElectricP);
    fuel15P = std::max(fuel15P, zFuel15P);
    otherP = std::max(otherP, zOtherP);
  }
  const auto S = [](double v) { return static_cast<Single>(v); };
  a.BatchTabell1(0, 0) = S(total.heatFuel12 + total.heatOther + total.heatFuel15);
  a.BatchTabell2(0, 0) = S(total.heatElectric);
  a.BatchTabell3(0, 0) = S(total.electricity);
  auto set = [&](int c, double energy, double power) {
    analysis::EnergiResult(a, c, i) = S(energy);
    a.EffektResult(c, i) = S(power);
  };
  // The electric units' heat is bought electricity, as a single building's is.
  analysis::EnergiResult(a, kCarrierEl, i) = a.BatchTabell3(0, 0) + a.BatchTabell2(0, 0);
  a.EffektResult(kCarrierEl, i) = S(elP);
  analysis::EnergiResult(a, kCarrierHeat, i) = a.BatchTabell1(0, 0);
  a.EffektResult(kCarrierHeat, i) = S(heatP);
  set(kCarrierCool, total.cool, coolP);
  set(kCarrierCoolMachEl, total.coolMach, coolMachP);
  set(kCarrierHeatFuel12, total.heatFuel12, fuel12P);
  set(kCarrierElFuel3, total.heatElectric, electricP);
  set(kCarrierCoolElectric, coolElectric, coolElectricP);
  set(kCarrierBuildingEl, total.building, buildingP);
  set(kCarrierOtherFuel, std::round(total.heatOther), otherP);
  const Single fuel = otherFuel == 0 ? -999.0f : static_cast<Single>(otherFuel);
  set(kCarrierOtherFuelNr, fuel, fuel);
  // The envelope's mean U-value over the building's floor area and the year.
  analysis::EnergiResult(a, kCarrierMeanU, i) = areaSum > 0.0 ? S(total.meanU / areaSum) : 0.0f;
  SetCarrierMonths(a, i, total.months);
  set(kCarrierSolarCells, total.solar, solarP);
  set(kCarrierFuel15, total.heatFuel15, fuel15P);
}

}  // namespace qn7
