#include <benchmark/benchmark.h>

#include "model/run/class_tables.h"
#include "model/shading/class_shading_factors.h"
#include "model/shading/sun_position.h"

namespace {

using qn7::Integer;
using qn7::Single;
using qn7::SunPosition;

// The sun's altitude for every hour of a year at Stockholm's latitude: the inner loop of a
// shading-factor calculation.
void BM_SunPositionYearOfHours(benchmark::State& state) {
  const Single latitude = static_cast<Single>(59.3 / 180 * 3.14);
  for (auto _ : state) {
    double sum = 0;
    for (Integer day = 1; day <= 365; ++day) {
      const Single declination = static_cast<Single>(SunPosition::Declination(day));
      for (int hour = 0; hour < 24; ++hour) {
        const Single w = static_cast<Single>((hour + 0.5 - 12) * 15 * 3.14 / 180);
        sum += SunPosition::Altitude(declination, latitude, w);
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * 365 * 24);
}
BENCHMARK(BM_SunPositionYearOfHours);

// Shading factors of one orientation spread over the outdoor-temperature classes; it runs for
// every orientation of a run.
struct PeriodTable {
  Single cells[3][6][3] = {};
  Single operator()(int r, int d, int p) const { return cells[r][d][p]; }
};

void BM_ClassShadingFactorsOneOrientation(benchmark::State& state) {
  PeriodTable sf;
  for (int r = 0; r < 3; ++r)
    for (int d = 0; d < 6; ++d)
      for (int p = 0; p < 3; ++p) sf.cells[r][d][p] = static_cast<Single>(0.5 + 0.1 * p + 0.01 * d);
  qn7::EffectiveHoursTable shares;
  for (int t = qn7::kClassMin; t <= qn7::kClassMax; ++t) {
    const double share = t < -60 ? 0 : (t > 60 ? 100 : (t + 61) / 121.0 * 100);
    shares.at(1, t) = static_cast<Single>(share);
    shares.at(2, t) = static_cast<Single>(share);
  }
  qn7::ClassShadingFactors sft;
  for (auto _ : state) {
    qn7::TempDistrube_SFT(sf, shares, sft);
    benchmark::DoNotOptimize(sft.cells[0][0]);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ClassShadingFactorsOneOrientation);

}  // namespace
