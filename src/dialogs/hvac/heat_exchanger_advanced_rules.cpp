/*
 * Carries the advanced heat-recovery settings between the single-precision tables and the window's
 * texts, and works out the duct test's temperature drops from those texts. Load and store address
 * the same table places, so a place moved in one must be moved in the other. The covers change
 * only the entries and are left to the caller, who applies them after loading.
 */
#include "dialogs/hvac/heat_exchanger_advanced_rules.h"

#include <cmath>

#include "model/input/bv_input.h"
#include "model/input/hvac_view_input.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/number_input.h"

namespace qn7 {

namespace {

constexpr double kDuctAirHeatCapacity = 1215.6;  // J/(m3 K)

Integer AdvancedDayIndex(Integer ud) { return ud == 2 ? 2 : 1; }
// Rounds to the nearest whole number before testing: a stored 0.4 is off, 0.5 is on.
bool AdvancedFlagOn(Single value) { return std::lround(static_cast<double>(value)) != 0; }
Single AdvancedFlagValue(bool on) { return on ? 1.0f : 0.0f; }
Single AdvancedSingle(const std::string& text) { return CSng(NumValue(std::string_view(text))); }
double AdvancedDouble(const std::string& text) { return CDbl(NumValue(std::string_view(text))); }

// The duct air and the surroundings of row i as the test sets them.
double AdvancedRowDuctTemp(const HeatExchangerAdvancedEntries& e, int row) {
  // Rows 0..2 lie in the supply duct and 3..5 in the exhaust duct, hence entries 1 and 3.
  return AdvancedDouble(e.testTemp[row < 3 ? 1 : 3]);
}
double AdvancedRowSurroundingTemp(const HeatExchangerAdvancedEntries& e, int row) {
  // Both ducts repeat the same three surroundings: outdoor, ground, fixed. Row 4 gives 4 % 3 = 1,
  // the ground; row 5 gives 2 and, not being below 3, the exhaust duct's fixed temperature.
  switch (row % 3) {
    case 0: return AdvancedDouble(e.testTemp[0]);
    case 1: return AdvancedDouble(e.testTemp[2]);
    default: return AdvancedDouble(row < 3 ? e.supplyFixedTemp : e.exhaustFixedTemp);
  }
}

}  // namespace

HeatExchangerAdvancedEntries LoadHeatExchangerAdvanced(Integer ud) {
  const HvacViewInput& v = HvacView();
  const Integer u = AdvancedDayIndex(ud);
  const auto data = [&](Long h, Long k) { return CStr(v.Bv_VVXData(u, h, k)); };
  HeatExchangerAdvancedEntries e;
  e.fiLimit = AdvancedFlagOn(v.Bv_VVXLimitOn.at(u));
  e.fiVari = AdvancedFlagOn(v.Bv_VVXVari.at(u));
  // The texts' order is not the table's: item 2, the efficiencies, comes before item 1, the
  // temperatures.
  e.vgrad = {data(1, 2), data(2, 2), data(1, 1), data(2, 1), data(1, 3), data(2, 3), data(1, 4), data(2, 4)};
  e.fullUse = v.Bv_VVXFullUse.at(u) != 0;
  e.noHeat = AdvancedFlagOn(v.Bv_VVXFlags.at(u, 4));
  e.variVerk = AdvancedFlagOn(v.Bv_VVXFlags.at(u, 2));
  e.desi = AdvancedFlagOn(v.Bv_VVXFlags.at(u, 3));
  e.testFlow = CStr(v.Bv_DuctTestFlow);
  for (int i = 0; i <= 3; ++i) e.testTemp[i] = CStr(v.Bv_DuctTestTemp.at(i));
  for (int i = 0; i <= 5; ++i) {
    e.transIf[i] = AdvancedFlagOn(v.Bv_VVXFlags.at(u, i + 5));
    e.transVal[i] = data(1, i + 5);
  }
  e.supplyFixedTemp = data(2, 7);
  e.exhaustFixedTemp = data(2, 10);
  e.heatLossings = AdvancedFlagOn(v.Bv_VVXData(u, 2, 5));
  return e;
}

void CoverVariableEfficiency(HeatExchangerAdvancedEntries& e) {
  // The points take the text of the fixed efficiency, so that entry must be filled before this
  // runs.
  if (e.variVerk) return;
  e.vgrad[0] = e.vgrad[7];
  e.vgrad[1] = e.vgrad[7];
  e.vgrad[2] = "0";
  e.vgrad[3] = "20";
}

void CoverReduction(HeatExchangerAdvancedEntries& e) {
  if (e.desi) return;
  e.vgrad[5] = "0";
  e.vgrad[4] = "-99";
}

double DuctRowDrop(const HeatExchangerAdvancedEntries& e, int row, Single floorArea) {
  const double ua = AdvancedDouble(e.transVal[row]);
  // With 100 m² and a flow of 0.5 l/s per m² this is 100 x 0.5 x 1215.6 / 1000 = 60.78 W/K. A UA
  // of 6 and a difference of 10 degrees then give 60 / 60.78, shown as 0.99.
  const double c = static_cast<double>(floorArea) * AdvancedDouble(e.testFlow) * kDuctAirHeatCapacity / 1000.0;
  // Written as a negated comparison so that a NaN also ends in 0.
  if (!(c > 1e-10)) return 0.0;
  return ua * (AdvancedRowDuctTemp(e, row) - AdvancedRowSurroundingTemp(e, row)) / c;
}

std::string DuctRowDropText(const HeatExchangerAdvancedEntries& e, int row, Single floorArea) {
  if (!e.transIf[row]) return "0";
  return Format(DuctRowDrop(e, row, floorArea), "0.00");
}

std::string DuctDropSumText(const HeatExchangerAdvancedEntries& e, bool exhaust, Single floorArea) {
  double sum = 0.0;
  // Adds the rounded texts, so the sum agrees with the rows on show: two drops of 0.014 count as
  // 0.01 each and give 0.02, not 0.03. Rows not counted add 0.
  for (int row = exhaust ? 3 : 0, end = row + 3; row < end; ++row)
    sum += AdvancedDouble(DuctRowDropText(e, row, floorArea));
  return Format(sum, "0.00");
}

void StoreHeatExchangerAdvanced(const HeatExchangerAdvancedEntries& e, Integer ud) {
  HvacViewInput& v = HvacView();
  const Integer u = AdvancedDayIndex(ud);
  const auto data = [&](Long h, Long k) -> Single& { return v.Bv_VVXData(u, h, k); };
  v.Bv_VVXLimitOn.at(u) = AdvancedFlagValue(e.fiLimit);
  v.Bv_VVXVari.at(u) = AdvancedFlagValue(e.fiVari);
  data(1, 1) = AdvancedSingle(e.vgrad[2]);
  data(2, 1) = AdvancedSingle(e.vgrad[3]);
  data(1, 2) = AdvancedSingle(e.vgrad[0]);
  data(2, 2) = AdvancedSingle(e.vgrad[1]);
  data(1, 3) = AdvancedSingle(e.vgrad[4]);
  data(2, 3) = AdvancedSingle(e.vgrad[5]);
  data(1, 4) = AdvancedSingle(e.vgrad[6]);
  const Single fixedEfficiency = AdvancedSingle(e.vgrad[7]);
  // Must follow the assignments above, because it replaces both points just written. The table
  // then gets -10 and 10 as temperatures, whatever the two temperature texts hold.
  if (!e.variVerk) {
    data(1, 2) = fixedEfficiency;
    data(2, 2) = fixedEfficiency;
    data(1, 1) = -10.0f;
    data(2, 1) = 10.0f;
  }
  data(2, 4) = fixedEfficiency;
  v.Bv_VVXFullUse.at(u) = e.fullUse ? 1 : 0;
  v.Bv_VVXFlags.at(u, 2) = AdvancedFlagValue(e.variVerk);
  v.Bv_VVXFlags.at(u, 3) = AdvancedFlagValue(e.desi);
  v.Bv_VVXFlags.at(u, 4) = AdvancedFlagValue(e.noHeat);
  for (int i = 0; i <= 5; ++i) {
    v.Bv_VVXFlags.at(u, i + 5) = AdvancedFlagValue(e.transIf[i]);
    data(1, i + 5) = AdvancedSingle(e.transVal[i]);
  }
  data(2, 5) = AdvancedFlagValue(e.heatLossings);
  data(2, 7) = AdvancedSingle(e.supplyFixedTemp);
  data(2, 10) = AdvancedSingle(e.exhaustFixedTemp);
  v.Bv_DuctTestFlow = AdvancedSingle(e.testFlow);
  for (int i = 0; i <= 3; ++i) v.Bv_DuctTestTemp.at(i) = AdvancedSingle(e.testTemp[i]);
}

}  // namespace qn7
