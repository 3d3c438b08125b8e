/*
 * Turns the working copy of the daytime-share table and storage factors into texts for the
 * selected direction and storage class, and typed texts back into numbers. Open fills the copy and
 * the window shares, the setters and the two fill methods change nothing but the copy, and Ok
 * writes it to the program-wide arrays and recalculates. Refresh mixes both sources: grid and
 * storage factor come from the copy, while the highlighted class and the fifth sums come from the
 * last stored run data.
 */
#include "dialogs/climate/solar_load_dialog.h"

#include <cmath>

#include "calc/run_driver.h"
#include "calc/solar_factors.h"
#include "common/app_state.h"
#include "model/climate/climate_class.h"
#include "model/envelope/solar_factor_for_direction.h"
#include "model/input/bv_input.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "model/run/run_tables.h"
#include "model/run/solar_load_rules.h"
#include "model/supply/heat_supply.h"
#include "runtime/convert.h"
#include "runtime/format.h"
#include "runtime/variant.h"
#include "settings/form_translation.h"
#include "settings/number_input.h"
#include "storage/change_stamp.h"

namespace qn7 {

namespace {

// Keeps ShareText from dividing zero by zero when the building has no glazed area; the result is
// then 0 %.
constexpr double kSolarLoadShareGuard = 0.00001;
constexpr double kSolarLoadSumShare = 0.2;

double SolarLoadNumber(std::string_view text) { return NumValue(text).ToDouble(); }

}  // namespace

void SolarLoadDistributionWork::Open() {
  table = Pv().Pv_SolLastFlyttningFacLat;
  factors = runTables().Pv_SolStorageFac;
  direction = 1;
  storageClass = 2;
  const BvInput& bv = Bv();
  // Slot 0 is summed with += below, so a second Open would add to the old total without this
  // reset.
  shares.fill(0.0f);
  for (int f = 0; f < 4; ++f)
    shares[static_cast<size_t>(f + 1)] = bv.Bv_Window(f, 0) * bv.Bv_Window(f, 1) * bv.Bv_Window(f, 3) / 100.0f;
  // The roof takes place 5, the horizontal direction, after the four facades in places 1 to 4.
  shares[5] = bv.Bv_Roof[3] * bv.Bv_Roof[5] * bv.Bv_Roof[4] / 100.0f;
  // Slot 0 becomes the total that ShareText divides by: shares 2, 1, 1, 4 and 0 give 8, and
  // direction 1 then shows 25%.
  for (int k = 1; k <= 5; ++k) shares[0] += shares[static_cast<size_t>(k)];
}

Integer SolarLoadDistributionWork::PreselectedClass() { return BuildingStorageClass(Lv().Lv_MaxStoreEffekt); }

std::string SolarLoadDistributionWork::ShareText(int k) const {
  const double share = shares[static_cast<size_t>(k)] / (shares[0] + kSolarLoadShareGuard);
  return CaptionByLanguage("Andel av sol = ", "Share of the sun = ") + Format(share, "0%");
}

double SolarLoadDistributionWork::LatitudeScalePosition() { return SunPlaceOfTheClimate().latitude / 90.0; }

SolarLoadView SolarLoadDistributionWork::Refresh() const {
  SolarLoadView v;
  for (int band = 0; band < 10; ++band) {
    const size_t b = static_cast<size_t>(band);
    // The column order here must stay the inverse of the one SetGridText uses, or an edit would
    // land in another cell than the one shown.
    v.grid[0][b] = CStr(table.at(1, direction, 1, storageClass, band));
    v.grid[1][b] = CStr(table.at(2, direction, 1, storageClass, band));
    v.grid[2][b] = CStr(table.at(1, direction, 2, storageClass, band));
    v.grid[3][b] = CStr(table.at(2, direction, 2, storageClass, band));
  }
  // The share table keeps horizontal at 5 but the factor table keeps it at 0, so the factor
  // lookups need the converted direction.
  const int sd = StorageDirection(direction);
  v.storage = CStr(factors.at(storageClass, sd));
  v.info = CaptionByLanguage("Original, solens del dagtid = ", "Original, the sun's daytime share = ") + CStr(OlderDaytimeShare(storageClass, direction)) + " %";
  v.highlightedClass = DominantStorageClass(Lv().Lv_MaxStoreEffekt, runTables().Pv_SolarShadeWeight.at(direction));

  const RunTables& run = runTables();
  double hoursTotal = 0;
  for (int t = kClassMin; t <= kClassMax; ++t) hoursTotal += run.Kv_EffectiveHours.at(1, t) + run.Kv_EffectiveHours.at(2, t);
  // A climate without hours has no warmest or coldest fifth: the sums stay empty.
  if (hoursTotal <= 0) return v;
  // Adds factor times hours from one end of the temperature classes until more than a fifth of the
  // hours is covered. The class that crosses the limit counts in full: with 1000 hours in total
  // and 90 in each class, the sums stop after the third class, at 270 hours.
  const auto sumFifth = [&](int from, int step, Single& direct, Single& diffuse) {
    direct = diffuse = 0.0f;
    double hours = 0;
    for (int t = from; t >= kClassMin && t <= kClassMax; t += step) {
      for (int p = 1; p <= 2; ++p) {
        Single temp = run.Kv_DayPartTemp.at(p, t);
        const Single h = run.Kv_EffectiveHours.at(p, t);
        direct += GetSolarFactorForDirection(sd, 1, temp) * h;
        diffuse += GetSolarFactorForDirection(sd, 2, temp) * h;
      }
      hours += run.Kv_EffectiveHours.at(1, t) + run.Kv_EffectiveHours.at(2, t);
      if (hours / hoursTotal > kSolarLoadSumShare) break;
    }
  };
  Single s1, s2, s3, s4;
  // The warm end gives the first two sums and the cold end the last two, direct before diffuse in
  // each pair.
  sumFifth(kClassMax, -1, s1, s2);
  sumFifth(kClassMin, 1, s3, s4);
  v.sums = {Format(s1 / 1000.0f, "0.0"), Format(s2 / 1000.0f, "0.0"), Format(s3 / 1000.0f, "0.0"),
            Format(s4 / 1000.0f, "0.0")};
  return v;
}

bool SolarLoadDistributionWork::SetGridText(int column, int band, std::string_view text) {
  // Rounding comes before the range test, so 32767.4 is stored as 32767 while 32767.5 becomes
  // 32768 and is refused.
  const double v = std::nearbyint(SolarLoadNumber(text));
  // The negated form also refuses a value that is not a number, since each comparison with it is
  // false.
  if (!(v >= -32768.0 && v <= 32767.0)) return false;
  // Even columns are direct and the first two are summer, so column 3 gives kind 2 and season 2.
  const int kind = column % 2 == 0 ? 1 : 2;
  const int season = column < 2 ? 1 : 2;
  table.at(kind, direction, season, storageClass, band) = static_cast<Integer>(v);
  return true;
}

void SolarLoadDistributionWork::SetStorageText(std::string_view text) {
  factors.at(storageClass, StorageDirection(direction)) = static_cast<Single>(SolarLoadNumber(text));
}

void SolarLoadDistributionWork::SetStorageForAllDirections(std::string_view text) {
  const auto v = static_cast<Single>(SolarLoadNumber(text));
  // Runs over the factor table's own directions from 0, so horizontal is included and no
  // conversion is needed.
  for (int d = 0; d < SolarStorageFactorTable::kDirections; ++d) factors.at(storageClass, d) = v;
}

// Replaces the share table in the copy and leaves the storage factors as they are, unlike
// ResetDefaults, which hands over both.
void SolarLoadDistributionWork::LoadOlder() { FillFromOlderAlgorithm(table); }

void SolarLoadDistributionWork::ResetDefaults() { FillWithDefaults(table, factors); }

// Both arrays are stored before the solar factors are set, because that call takes no arguments
// and cannot see the copy. The operation name is set just ahead of the run.
void SolarLoadDistributionWork::Ok(const std::function<void()>& beforeRun) {
  Pv().Pv_SolLastFlyttningFacLat = table;
  runTables().Pv_SolStorageFac = factors;
  SetSolarFactorsForLatitude();
  MarkProjectChanged();
  // Calling an empty std::function throws, so a caller may leave out the callback.
  if (beforeRun) beforeRun();
  appState().CurrentOperation = kOperation;
  D____M_A_I_N(Variant(), Variant(), true, MyPrimEnergy(), 1, 0);
}

}  // namespace qn7
