#include "results/figures/heat_production_figures.h"

#include <array>
#include <cmath>

#include "model/supply/fuel_names_shown.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"
#include "platform/chart_control.h"
#include "platform/form_access.h"
#include "platform/form_layout.h"
#include "results/output/bar_charts.h"
#include "runtime/format.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7::result_co_energy {

namespace {

constexpr char kNothing[] = "- - -";
// Columns radiators, ventilation, hot water, all uses.
constexpr std::array<Integer, 4> kUses = {1, 2, 3, 0};
constexpr std::array<const char*, 4> kCell = {"ValueR", "ValueV", "ValueT", "ValueSum"};
constexpr std::int32_t kDarkRed = 0x0000C0;  // RGB 192, 0, 0
constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kButtonText = static_cast<std::int32_t>(0x80000012);  // the system colour

std::string T(int n) { return popt().Language().Strings(n); }
std::string Cell(const char* base, int block) { return base + std::to_string(block); }

}  // namespace

std::string Fstr(double v) {
  const double a = std::fabs(v);
  if (a < 0.1) return Format(v, "0");
  if (a < 1) return Format(v, "0.00");
  if (a < 10) return Format(v, "0.0");
  if (a <= 1000000) return Format(v, "0");
  return Format(v, "0.0E+00");
}

std::string FstrX(double v) {
  const double a = std::fabs(v);
  if (a < 0.1) return Format(v, "0.0");
  if (a < 1) return Format(v, "0.000");
  if (a < 10) return Format(v, "0.00");
  if (a <= 1000000) return Format(v, "0.0");
  return Format(v, "0.00E+00");
}

std::string FstrKr(double v) {
  const double a = std::fabs(v);
  if (a < 0.01) return "0";
  if (a < 10) return Format(v, "0.00");
  if (a < 1000) return Format(v, "0.0");
  if (a >= 1e12) return Format(v, "0.0E+00");
  // The group is chosen by the unrounded value; above a million the lower digits read as zeros.
  const std::string whole = Format(v, "0");
  const auto cut = [&whole](std::size_t tail) { return whole.size() > tail ? whole.substr(0, whole.size() - tail) : ""; };
  if (a < 1e6) return cut(3) + " " + whole.substr(whole.size() >= 3 ? whole.size() - 3 : 0);
  if (a < 1e9) return cut(6) + " " + whole.substr(cut(6).size(), 3) + " 000";
  return cut(9) + " " + whole.substr(cut(9).size(), 3) + " 000 000";
}

std::string AFstr(Single produced, Single demand) {
  if (produced == 0) return kNothing;
  if (demand == produced) return Fstr(produced) + " Wh/m²";
  return Fstr(produced) + " (" + Fstr(demand) + ") Wh/m²";
}

std::string BFstr(const Primärenergi& supply, Integer unit, Single fuel) {
  if (fuel == 0) return kNothing;
  const PrimärEnergiUnits& u = supply.Unit(unit);
  return FstrX(fuel) + " " + ShownFuelSort(u) + "/m² " + ShownFuelShortName(u);
}

std::string CFstr(const Primärenergi& supply, Integer unit, Single fuel) {
  if (fuel == 0) return kNothing;
  return FstrKr(static_cast<Single>(fuel * supply.Unit(unit).Price.Value())) + " kr/m²";
}

std::string DFstr(Single produced, Single demandOfFirstUnit) {
  if (produced == 0 && demandOfFirstUnit == 0) return kNothing;
  if (produced == 0) return std::string(kNothing) + " (" + Fstr(-demandOfFirstUnit) + ") Wh/m²";
  if (demandOfFirstUnit == produced) return Fstr(produced) + " Wh/m²";
  return Fstr(produced) + " (" + Fstr(-demandOfFirstUnit) + ") Wh/m²";
}

CommonSort FindCommonSort(const Primärenergi& supply, const std::string& neutralSort) {
  CommonSort result;
  if (supply.UnitNr < 1) return result;
  result.oneSort = true;
  const std::string* common = nullptr;
  for (Integer u = 1; u <= supply.UnitNr; ++u) {
    const std::string& sort = supply.Unit(u).Sort;
    if (sort == neutralSort) continue;
    if (common == nullptr) {
      common = &sort;
      result.sortUnit = u;
    } else if (sort != *common) {
      result.oneSort = false;
    }
  }
  return result;
}

void SetPrimenergySiff(FormAccess& window, const Primärenergi& supply, Single floorArea,
                       const std::string& neutralSort) {
  for (int i = 1; i <= kUnitRows; ++i) {
    const bool shown = i <= supply.UnitNr;
    for (int b = 1; b <= 3; ++b) {
      window.SetVisible({Cell("DescriptLab", b), i - 1}, shown);
      for (const char* cell : kCell) window.SetVisible({Cell(cell, b), i - 1}, shown);
    }
  }
  // Per m² of floor; without a floor area nothing is shown per m².
  const auto perArea = [floorArea](Single v) -> Single { return floorArea != 0 ? v / floorArea : 0.0f; };
  std::array<std::array<Single, 4>, 4> sum{};  // [block 1..3][use 0..3]
  const CommonSort sorts = FindCommonSort(supply, neutralSort);
  for (Integer i = 1; i <= supply.UnitNr; ++i) {
    const PrimärEnergiUnits& unit = supply.Unit(i);
    const int r = i - 1;
    const bool row = i <= kUnitRows;
    if (row)
      for (int b = 1; b <= 3; ++b) window.SetCaption({Cell("DescriptLab", b), r}, ShownUnitName(unit));
    for (std::size_t c = 0; c < kUses.size(); ++c) {
      const Integer use = kUses[c];
      const Single produced = perArea(supply.Energy(0, use, 2, i) * 1000);
      const Single demand = perArea(supply.Energy(0, use, 1, i) * 1000);
      const Single fuel = perArea(supply.Energy(0, use, 3, i));
      if (row) {
        window.SetCaption({Cell(kCell[c], 1), r}, AFstr(produced, demand));
        window.SetCaption({Cell(kCell[c], 2), r}, BFstr(supply, i, fuel));
        window.SetCaption({Cell(kCell[c], 3), r}, CFstr(supply, i, fuel));
      }
      sum[1][use] += produced;
      sum[2][use] += fuel;
      sum[3][use] += fuel * unit.Price.Value();
    }
  }
  // Heat no unit delivered is bought as direct electricity, as the regulation's figure counts it:
  // the cost sums pay for it at the price of electricity rather than leave it out.
  for (Integer use : kUses) sum[3][use] += perArea(supply.UncoveredHeatEnergy.at(0, use)) * popt().EnergyCostElectr;
  if (!sorts.oneSort) {
    if (window.Value({"Graf", 2}) != 0) {
      window.SetValue({"Graf", 2}, 0);
      window.SetValue({"Graf", 3}, -1);
    }
    window.SetEnabled({"Graf", 2}, false);
  } else {
    window.SetEnabled({"Graf", 2}, true);
  }
  for (std::size_t c = 0; c < kUses.size(); ++c) {
    window.SetVisible(Cell(kCell[c], 1) + "s", true);
    window.SetVisible(Cell(kCell[c], 3) + "s", true);
    window.SetVisible(Cell(kCell[c], 2) + "s", sorts.oneSort);
  }
  window.SetVisible({"DescriptLab2Sum", 0}, sorts.oneSort);
  for (std::size_t c = 0; c < kUses.size(); ++c) {
    const Integer use = kUses[c];
    std::string fuelSum = Fstr(sum[2][use]);
    if (sorts.sortUnit != 0) fuelSum += " " + ShownFuelSort(supply.Unit(sorts.sortUnit)) + "/m²";
    window.SetCaption(Cell(kCell[c], 2) + "s", fuelSum);
    window.SetCaption(Cell(kCell[c], 3) + "s", FstrKr(sum[3][use]) + " kr/m²");
    if (supply.OkCalc) {
      window.SetCaption(Cell(kCell[c], 1) + "s", Fstr(sum[1][use]) + " Wh/m²");
    } else {
      const Single firstDemand = supply.UnitNr >= 1 ? perArea(supply.Energy(0, use, 1, 1) * 1000) : 0.0f;
      window.SetCaption(Cell(kCell[c], 1) + "s", DFstr(sum[1][use], firstDemand));
    }
  }
  FormLayout* layout = dynamic_cast<FormLayout*>(&window);
  if (supply.OkCalc) {
    window.SetCaption("PrimEnergyMessage", T(4331));
    if (layout != nullptr) {
      layout->SetBackStyle("PrimEnergyMessage", 0);
      layout->SetForeColor("PrimEnergyMessage", kButtonText);
    }
  } else {
    window.SetCaption("PrimEnergyMessage", T(4335));
    if (layout != nullptr) {
      layout->SetBackStyle("PrimEnergyMessage", 1);
      layout->SetForeColor("PrimEnergyMessage", kDarkRed);
    }
    window.SetBackColor("PrimEnergyMessage", kWhite);
  }
  window.SetCaption({"DescriptLab1Sum", 0}, T(4332));
  window.SetCaption({"DescriptLab2Sum", 0}, T(4333));
  window.SetCaption({"DescriptLab3Sum", 1}, T(4334));
  for (int k = 0; k < 3; ++k) window.SetVisible({"Underprod", k}, !supply.OkCalc);
}

bool PrimEnergyChartTable(const Primärenergi& supply, Long choice, ChartGrid& table, std::string& axisTitle) {
  if (choice < 1 || choice > 3) return false;
  // Produced heat, bought fuel, and the bought amount at the unit's price.
  static constexpr Integer kKind[4] = {0, 2, 3, 4};
  // The bars are building totals, so the axis takes the option's caption, which names kWh and kr,
  // rather than the per-m² titles.
  static constexpr int kTitle[4] = {0, 4343, 4344, 4345};
  int n = 0;
  for (Integer u = 1; u <= supply.UnitNr; ++u) n += supply.Unit(u).Use == 1 ? 1 : 0;
  table.Resize(n + 1, 4);
  for (int c = 1; c <= 3; ++c) table.At(0, c) = Variant(T(4345 + c));
  axisTitle = T(kTitle[choice]);
  int k = 0;
  for (Integer u = 1; u <= supply.UnitNr; ++u) {
    const PrimärEnergiUnits& unit = supply.Unit(u);
    if (unit.Use != 1) continue;
    ++k;
    table.At(k, 0) = Variant(ShownUnitName(unit));
    for (Integer use = 1; use <= 3; ++use) {
      const double v = supply.Energy(0, use, kKind[choice], u);
      table.At(k, static_cast<int>(use)) = Variant(std::floor(v * 10000000.0) / 10000000.0);
    }
  }
  return true;
}

void DrawPrimEnergy(ChartControl& chart, const Primärenergi& supply, Long choice) {
  ChartGrid table;
  std::string title;
  if (!PrimEnergyChartTable(supply, choice, table, title)) return;
  const ProgramSettings& s = popt();
  DrawPrimDiagram(chart, table, static_cast<Integer>(s.StaplesPropEAuto), s.StaplesPropCool ? -1 : 0, title);
}

}  // namespace qn7::result_co_energy
