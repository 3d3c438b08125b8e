/*
 * Times HeatDistribution::GetValue on a densely filled supply, first for all units and consumers,
 * then for a narrower selection. FullSupply owns the tables and its source only points to them, so
 * it must outlive the calls. Each iteration refills the same distribution object.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "model/run/class_tables.h"
#include "model/run/climate_tables.h"
#include "model/run/run_tables.h"
#include "results/heatproduction/distribution_values.h"

namespace {

// Twenty-five units delivering to every consumer on both user days in every class, the climate's
// hours spread evenly over the months: the largest refill the distribution window makes (all
// units and all consumers, some 10^6 energy-member calls).
struct FullSupply {
  // Kept on the heap because of the size: the loops below write 2 x 25 x 6 x 2 x 201 = 120,600
  // power values.
  std::unique_ptr<qn7::HeatGenPowerTable> power = std::make_unique<qn7::HeatGenPowerTable>();
  std::unique_ptr<qn7::MonthShareTable> share = std::make_unique<qn7::MonthShareTable>();
  std::unique_ptr<qn7::EffectiveHoursTable> hours = std::make_unique<qn7::EffectiveHoursTable>();
  qn7::DistributionSource source;
  FullSupply() {
    for (int t = qn7::kClassMin; t <= qn7::kClassMax; ++t) {
      for (int m = 1; m <= 12; ++m) share->at(0, m, t) = 1.0f / 12.0f;
      hours->at(1, t) = 20.0f;
      hours->at(2, t) = 23.0f;
      // No entry is zero: values run from 0.3 for u, s and p all 1 to 3.3 for 25, 6 and 2, alike
      // in every class.
      for (int d = 1; d <= 2; ++d)
        for (int u = 1; u <= 25; ++u)
          for (int s = 1; s <= 6; ++s)
            for (int p = 1; p <= 2; ++p) (*power)(d, u, s, p, t) = 0.1f * static_cast<float>(u + s + p);
    }
    source.power = power.get();
    source.monthShare = share.get();
    source.hours = hours.get();
    source.hotWaterMonthFactor.fill(1.0f);
    source.separateWeekParts = true;
    source.twoUserDays = true;
    source.lowClass = qn7::kClassMin;
    source.highClass = qn7::kClassMax;
    // Matches the upper bound of the unit loop above; a larger count would take in units that got
    // no power here.
    source.units = 25;
  }
};

}  // namespace

static void BM_HeatDistributionGetValueAllUnits(benchmark::State& state) {
  FullSupply supply;
  auto distribution = std::make_unique<qn7::HeatDistribution>(qn7::DistributionRole::MainMenu);
  for (auto _ : state) {
    distribution->GetValue(supply.source, 0, 0, 0, true, true);
    benchmark::DoNotOptimize(distribution->values().at(0, 0, 0, 0, 1));
  }
}
BENCHMARK(BM_HeatDistributionGetValueAllUnits)->Unit(benchmark::kMillisecond);

static void BM_HeatDistributionGetValueOneUnit(benchmark::State& state) {
  FullSupply supply;
  auto distribution = std::make_unique<qn7::HeatDistribution>(qn7::DistributionRole::TestWindow);
  for (auto _ : state) {
    // Narrows the selection with 7 and 1 and two false flags, where the other benchmark passes
    // zeros and true.
    distribution->GetValue(supply.source, 7, 0, 1, false, false);
    benchmark::DoNotOptimize(distribution->values().at(0, 0, 0, 0, 1));
  }
}
BENCHMARK(BM_HeatDistributionGetValueOneUnit)->Unit(benchmark::kMillisecond);
