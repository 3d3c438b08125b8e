/*
 * Builds the cell texts of the heat-supply figures in two layers. Fstr and FstrKr pick a number
 * pattern from the size of the value, and the cell formatters add units, parentheses and the mark
 * for zero. Formatters that need a price or a fuel unit fetch the production unit from the current
 * heat supply on each call.
 */
#include "results/output/number_formatters.h"

#include <cmath>

#include "common/app_state.h"
#include "model/supply/fuel_names_shown.h"
#include "runtime/format.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"

namespace qn7 {

namespace {

constexpr const char* kFixed[] = {"0", "0.0", "0.00", "0.000", "0.0000", "0.00000", "0.000000"};
constexpr const char* kScientific[] = {"0.0E+00", "0.00E+00", "0.000E+00", "0.0000E+00"};

// Guards the pattern tables: with extra at most 3, the highest index used is 3 + 3 = 6 in kFixed
// and 3 in kScientific, the last entry of each.
bool ExtraInRange(Integer extra) { return extra >= 0 && extra <= 3; }

// A whole number with a space before each group of three digits from the right; a leading minus
// sign stays with the first group.
std::string GroupInThrees(std::string digits) {
  const std::size_t sign = (!digits.empty() && digits[0] == '-') ? 1 : 0;
  // The step is 4 because each inserted space lengthens the text: 1234567 becomes 1234 567 at n =
  // 3 and 1 234 567 at n = 7. Counting the sign keeps -123 from getting a space after the minus.
  for (std::size_t n = 3; digits.size() > sign + n; n += 4) digits.insert(digits.size() - n, " ");
  return digits;
}

const PrimärEnergiUnits& SupplyUnit(Integer unit) { return MyPrimEnergy()->Unit(unit); }

std::string CO2Text(double value, bool perM2) {
  const char* area = perM2 ? "/m²" : "";
  if (value > 1000) return Fstr(value / 1000, 1) + " ton co²" + area;
  return Fstr(value, 0) + " kg co²" + area;
}

}  // namespace

// Smaller values get more decimals. With extra 1, 50 has one decimal, 5 has two, 0.5 has three and
// 0.05 has four; below 0.001 it falls back to one. An extra outside 0..3 gives an empty text.
std::string Fstr(double value, Integer extra) {
  if (!ExtraInRange(extra)) return {};
  const double a = std::fabs(value);
  if (a < 0.001) return Format(value, kFixed[extra]);
  if (a < 0.1) return Format(value, kFixed[3 + extra]);
  if (a < 1) return Format(value, kFixed[2 + extra]);
  if (a < 10) return Format(value, kFixed[1 + extra]);
  if (a > 1000000) return Format(value, kScientific[extra]);
  return Format(value, kFixed[extra]);
}

std::string FstrKr(double value, Integer extra) {
  const double a = std::fabs(value);
  if (a < 0.01) return "0";
  if (a < 1000) return ExtraInRange(extra) ? Format(value, kFixed[extra]) : std::string();
  // Rounded to a whole number before grouping, so 1234.6 becomes 1 235; extra has no effect in
  // this range.
  if (a < 1e12) return GroupInThrees(Format(value, "0"));
  return ExtraInRange(extra) ? Format(value, kScientific[extra]) : std::string();
}

std::string AFstr(Integer, double value1, double value2) {
  if (value1 == 0) return kEmptyFigure;
  if (value2 == value1) return Fstr(value1, 0) + " kWh";
  return Fstr(value1, 0) + " (" + Fstr(value2, 0) + ") kWh";
}

std::string AFstrM2(Integer, double value1, double value2) {
  if (value1 == 0) return kEmptyFigure;
  if (value2 == value1) return Fstr(value1, 1) + " kWh/m²";
  return Fstr(value1, 1) + " (" + Fstr(value2, 1) + ") kWh/m²";
}

// The second value changes sign in the text: 100 and 40 give 100 (-40) kWh. Equal values are
// written once, without parentheses.
std::string DFstr(double value1, double value2) {
  if (value1 == 0 && value2 == 0) return kEmptyFigure;
  if (value1 == 0) return std::string(kEmptyFigure) + " (" + Fstr(-value2, 0) + ") kWh";
  if (value2 == value1) return Fstr(value1, 0) + " kWh";
  return Fstr(value1, 0) + " (" + Fstr(-value2, 0) + ") kWh";
}

std::string DFstrM2(double value1, double value2) {
  if (value1 == 0 && value2 == 0) return kEmptyFigure;
  if (value1 == 0) return std::string(kEmptyFigure) + " (" + Fstr(-value2, 1) + ") kWh/m²";
  if (value2 == value1) return Fstr(value1, 0) + " kWh/m²";
  return Fstr(value1, 0) + " (" + Fstr(-value2, 1) + ") kWh/m²";
}

std::string BFstr(Integer unit, double value) {
  // Returning here also means that the production unit is not looked up for a zero amount.
  if (value == 0) return kEmptyFigure;
  const PrimärEnergiUnits& u = SupplyUnit(unit);
  return Fstr(value, 0) + " " + ShownFuelUnit(u);
}

std::string BFstrM2(Integer unit, double value) {
  if (value == 0) return kEmptyFigure;
  const PrimärEnergiUnits& u = SupplyUnit(unit);
  return Fstr(value, 1) + " " + ShownFuelUnit(u) + "/m²";
}

std::string CFstr(Integer unit, double value) {
  if (value == 0) return kEmptyFigure;
  const Single cost = static_cast<Single>(value) * SupplyUnit(unit).Price.Value();
  return FstrKr(cost, 0) + " kr";
}

std::string CFstrM2(Integer unit, double value) {
  if (value == 0) return kEmptyFigure;
  const Single cost = static_cast<Single>(value) * SupplyUnit(unit).Price.Value();
  return FstrKr(cost, 1) + " kr/m²";
}

std::string CO2Fstr(Integer, double value) {
  if (value == 0) return kEmptyFigure;
  // The index only chooses the unit text; the value is not divided by an area here.
  return CO2Text(value, appState().Ps_PerM2Index == 1);
}

}  // namespace qn7
