/*
 * Turns the window model into box texts in two stages that write to separate boxes of the same
 * array. FillSolarRadiationAreas puts in the figures that do not depend on temperature, and
 * RecalculateSolarRadiation puts in those that do. The recalculation goes from solar factors per
 * direction to table cells per facade, then to sums read back from the finished cells. The two
 * Write functions change the model but leave the boxes alone, so a new ground reflection shows
 * after the next recalculation.
 */
#include "dialogs/climate/solar_radiation_view.h"

#include <cmath>
#include <exception>

#include "calc/solar_gains.h"
#include "settings/settings_state.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "model/envelope/solar_factor_for_direction.h"
#include "model/geometry/omgivning.h"
#include "model/input/bv_input.h"
#include "model/input/pv_input.h"
#include "model/project_input.h"
#include "model/run/run_tables.h"
#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "runtime/variant.h"
#include "settings/number_input.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {

constexpr Integer kSunTemperatureText = 1322;

double SunNumber(std::string_view text) { return NumValue(text).ToDouble(); }

// Narrowed to Single first, so the text carries a Single's digits rather than the longer tail of
// the double quotient.
std::string SunSingle(double v) { return CStr(static_cast<Single>(v)); }

// Box of the facade table for direction k (1..4) and facade d (0..3); kind 1 direct, 2 diffuse.
int SunFacadeCell(int k, int d, int kind) {
  // Direct boxes run in fours from a start number, but the diffuse row of direction 2 is split by
  // the area boxes 29..44 and needs a full table. Direction 2, facade 2 gives box 25 direct and
  // box 45 diffuse.
  constexpr int kDirect[4] = {15, 23, 47, 55};
  constexpr int kDiffuse[4][4] = {{19, 20, 21, 22}, {27, 28, 45, 46}, {51, 52, 53, 54}, {59, 60, 61, 62}};
  return kind == 1 ? kDirect[k - 1] + d : kDiffuse[k - 1][d];
}

}  // namespace

void FillSolarRadiationAreas(SolarRadiationView& view) {
  const BvInput& bv = Bv();
  auto& sol = view.sol;
  const double floor = bv.Bv_Totalyta;
  sol[0] = CStr(bv.Bv_Totalyta);
  double windows = 0, walls = 0;
  for (int d = 0; d < 4; ++d) {
    const double window = bv.Bv_Window(d, 0), wall = bv.Bv_Wall(d, 0);
    windows += window;
    walls += wall;
    sol[static_cast<size_t>(29 + d)] = CStr(bv.Bv_Window(d, 0));
    sol[static_cast<size_t>(33 + d)] = CStr(bv.Bv_Wall(d, 0));
    sol[static_cast<size_t>(37 + d)] = wall != 0 ? SunSingle(window / wall * 100) : std::string();
    sol[static_cast<size_t>(41 + d)] = floor != 0 ? SunSingle(window / floor * 100) : std::string();
  }
  // The overall shares come from the summed areas, not from averaging the facade percentages.
  // Windows of 12 against walls of 48 give 25.
  sol[13] = floor != 0 ? SunSingle(windows / floor * 100) : std::string();
  sol[14] = walls != 0 ? SunSingle(windows / walls * 100) : std::string();
  for (int i = 0; i < 4; ++i) sol[static_cast<size_t>(68 + i)] = CStr(Pv().Pv_SolLastFlyttning.at(1 + i));
}

SolarRadiationRecalc RecalculateSolarRadiation(SolarRadiationView& view, std::string_view temperatureText) {
  SolarRadiationRecalc result;
  std::string t(temperatureText);
  if (t.empty()) return result;
  result.ran = true;
  if (t == ".") {
    t = "0.";
    result.boxText = t;
  }
  auto& sol = view.sol;
  try {
    double td = 0;
    if (t != "-") {
      const double v = SunNumber(t);
      // Rounds down to half degrees: 3.7 becomes 3.5 and -3.2 becomes -3.5. A value outside
      // -50..50, or a lone "-" while a negative number is being typed, counts as 0.
      if (v >= -50 && v <= 50) td = std::floor(2 * CDbl(std::string_view(t))) / 2;
    }
    const auto T = static_cast<Single>(td);
    view.temperatureLabel = popt().Language().Strings(kSunTemperatureText) + CStr(T) + " °C";
    SetFacadeDirectionWeights();
    const BvInput& bv = Bv();
    for (int d = 0; d < 4; ++d) sol[static_cast<size_t>(1 + d)] = CStr(CutDecimals(bv.Bv_Window(d, 1), 2));
    const Single reflection = projectInput().Kv_MarkReflektion;
    std::array<Single, 5> direct{}, diffuse{};
    for (int k = 1; k <= 4; ++k) {
      const Single g1 = GetSolarFactorForDirection(k, 1, T);
      const Single g2 = GetSolarFactorForDirection(k, 2, T);
      direct[static_cast<size_t>(k)] = g1;
      // The ground reflects both direct and diffuse radiation, and its share is added to the
      // diffuse part. With g1 0.4, g2 0.2 and reflection 0.25 this gives 0.2 + 0.6 * 0.25 = 0.35.
      diffuse[static_cast<size_t>(k)] = g2 + (g1 + g2) * reflection;
      sol[static_cast<size_t>(4 + k)] = CStr(CutDecimals(g1, 3));
    }
    // The cut is for display; the table below goes on with the uncut factors.
    for (int k = 1; k <= 4; ++k) sol[static_cast<size_t>(8 + k)] = CStr(CutDecimals(diffuse[static_cast<size_t>(k)], 3));
    const Single floor = bv.Bv_Totalyta;
    for (int k = 1; k <= 4; ++k) {
      for (int kind = 1; kind <= 2; ++kind) {
        const Single r = kind == 1 ? direct[static_cast<size_t>(k)] : diffuse[static_cast<size_t>(k)];
        for (int d = 0; d < 4; ++d) {
          // Floating-point division by zero would give infinity or NaN without throwing, so the
          // error is raised by hand. By then the label and boxes 1..12 are already new.
          if (floor == 0) Raise(Err::DivisionByZero);
          // In Single throughout, as the other cuts of the table: the tenfold over the per cent
          // of glass and the thousandths together make the cut to three decimals.
          const Single aperture = bv.Bv_Window(d, 1) * bv.Bv_Window(d, 0) * bv.Bv_Window(d, 3);
          // A product of 1234.5 over a floor of 100 gives 123.45, cut to 123 and shown as 0.123.
          // Adding 0.0f turns a negative zero into a plain one before it becomes text.
          const Single cell =
              std::floor(r * runTables().Kv_FacadeDirWeight(k, d + 1) * aperture * 10.0f / floor) / 1000.0f + 0.0f;
          sol[static_cast<size_t>(SunFacadeCell(k, d, kind))] = CStr(cell);
        }
      }
    }
    // The sums are built from the box texts, so they agree with the cut figures on screen rather
    // than with the uncut products.
    double total = 0;
    for (int d = 0; d < 4; ++d) {
      double row = 0;
      for (int k = 1; k <= 4; ++k)
        for (int kind = 1; kind <= 2; ++kind) row += SunNumber(sol[static_cast<size_t>(SunFacadeCell(k, d, kind))]);
      sol[static_cast<size_t>(63 + d)] = CStr(row);
    }
    for (int d = 0; d < 4; ++d) total += SunNumber(sol[static_cast<size_t>(63 + d)]);
    sol[67] = CStr(total);
  } catch (const RuntimeError& e) {
    result.error = e.Description();
  } catch (const std::exception& e) {
    result.error = e.what();
  }
  return result;
}

namespace {

// The comparison is made in Single, the type stored, so retyping the same value does not mark the
// project changed. A text that throws does so before the assignment, and the model keeps its old
// value.
bool SunWriteModel(std::string_view text, Single& target) {
  try {
    const auto v = static_cast<Single>(SunNumber(text));
    if (v != target) {
      target = v;
      MarkProjectChanged();
    }
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

bool WriteSolarRotation(std::string_view text) { return SunWriteModel(text, Omgivning().ByggnadsVinkel); }

bool WriteSolarGroundReflection(std::string_view text) { return SunWriteModel(text, projectInput().Kv_MarkReflektion); }

}  // namespace qn7
