#include "calc/solar_factors.h"

#include "common/numeric_helpers.h"
#include "common/value_functions.h"
#include "model/climate/climate_class.h"
#include "model/input/lv_input.h"
#include "model/input/pv_input.h"
#include "model/run/run_tables.h"

namespace qn7 {

namespace {

// Older single-figure rule: base value and shade weight per direction 0..5, for the three
// bands of the internal mass that differ.
struct OlderRuleRow {
  Single base[6];
  Single shade[6];
};
constexpr OlderRuleRow kLightRule{{0.73f, 0.75f, 0.68f, 0.60f, 0.65f, 0.73f}, {0.07f, 0.08f, 0.11f, 0.21f, 0.07f, 0.07f}};
constexpr OlderRuleRow kNormalRule{{0.67f, 0.68f, 0.64f, 0.55f, 0.60f, 0.67f}, {0.13f, 0.15f, 0.07f, 0.26f, 0.12f, 0.15f}};
constexpr OlderRuleRow kHeavyRule{{0.65f, 0.66f, 0.60f, 0.56f, 0.59f, 0.65f}, {0.15f, 0.17f, 0.03f, 0.25f, 0.13f, 0.15f}};

// The pair of latitude bands (10 degrees each) around L; band 0 alone at the equator and south
// of it, where the table has nothing below.
void BandsOf(Single L, int& upper, int& lower) {
  for (int b = 9; b >= 1; --b) {
    if (L > static_cast<Single>((b - 1) * 10)) {
      upper = b;
      lower = b - 1;
      return;
    }
  }
  upper = lower = 0;
}

void FactorsForLatitude() {
  PvInput& pv = Pv();
  // The bands of the latitude the year's sun stood at.
  const Single L = SunPlaceOfTheClimate().latitude;
  const Single S = Lv().Lv_MaxStoreEffekt;
  const auto& w = runTables().Pv_SolarShadeWeight;
  const SolarLoadDistributionTable& lat = pv.Pv_SolLastFlyttningFacLat;
  SolarDayShareTable& fac = pv.Pv_SolLastFlyttningFac;
  SolarDayFractionTable& n = pv.Pv_SolLastFlyttningFacN;

  int upper = 0, lower = 0;
  BandsOf(L, upper, lower);
  int storageClass = 0;  // 0: the internal mass is beyond the table
  if (S < 300000.0f) storageClass = 1;
  else if (S <= 1250000.0f) storageClass = 2;
  else if (S <= 4000000.0f) storageClass = 3;

  for (int i = 1; i <= 5; ++i) {
    for (int j = 1; j <= 2; ++j) {
      for (int k = 0; k <= 3; ++k) {
        for (int kind = 1; kind <= 2; ++kind) {
          fac.at(kind, i, j, k) =
              upper == lower
                  ? static_cast<Single>(lat.at(kind, i, j, k, lower))
                  : static_cast<Single>(InterpolateInRange(L, static_cast<Single>(upper * 10),
                                                           static_cast<Single>(lower * 10),
                                                           static_cast<Single>(lat.at(kind, i, j, k, upper)),
                                                           static_cast<Single>(lat.at(kind, i, j, k, lower))));
        }
      }
      const double wi = w.at(i);
      for (int kind = 1; kind <= 2; ++kind) {
        const double y = storageClass == 0 ? 0.5 : fac.at(kind, i, j, storageClass) / 100.0;
        n.at(kind, i, j) = static_cast<Single>((1.0 - wi) * y + wi * fac.at(kind, i, j, 0) / 100.0);
      }
    }
    for (int kind = 1; kind <= 2; ++kind) n.at(kind, i, 0) = n.at(kind, i, 2) - n.at(kind, i, 1);
  }

  // The roof follows the horizontal surface; its season-0 difference is left as it was.
  for (int kind = 1; kind <= 2; ++kind) {
    for (int j = 1; j <= 2; ++j) {
      for (int k = 0; k <= 3; ++k) fac.at(kind, 0, j, k) = fac.at(kind, 5, j, k);
      n.at(kind, 0, j) = n.at(kind, 5, j);
    }
  }

  for (int d = 0; d <= 5; ++d) {
    const Single wd = w.at(d);
    Single share;
    if (S < 99000.0f) {
      const Single s = 0.1f - MinSingle(0.1f, S / 100000.0f * 0.1f);
      share = MinSingle(0.9f, kLightRule.base[d] + s + kLightRule.shade[d] * wd);
    } else if (S < 300000.0f) {
      share = kLightRule.base[d] + kLightRule.shade[d] * wd;
    } else if (S <= 1250000.0f) {
      share = kNormalRule.base[d] + kNormalRule.shade[d] * wd;
    } else if (S <= 2020000.0f) {
      share = kHeavyRule.base[d] + kHeavyRule.shade[d] * wd;
    } else {
      share = MaxSingle(0.5f, kHeavyRule.base[d] - S / 2000000.0f * 0.03f + kHeavyRule.shade[d] * wd);
    }
    pv.Pv_SolLastFlyttning.at(d) = share;
  }
}

}  // namespace

std::function<void()>& solarFactorsHook() {
  static std::function<void()> hook;
  return hook;
}

void SetSolarFactorsForLatitude() {
  if (const auto& hook = solarFactorsHook()) {
    hook();
    return;
  }
  FactorsForLatitude();
}

}  // namespace qn7
