#include <benchmark/benchmark.h>

#include "model/climate/climate_normals.h"
#include "model/climate/climate_year_generator.h"

namespace {

// One synthetic climate year of an older site, as the first run with solar cells or collectors on
// a site without an hourly year of its own makes it: Göteborg (the office's site), and Kiruna,
// north of the polar circle, with its sunless and sunlit days.
void BM_GenerateClimateYear(benchmark::State& state) {
  const long number = state.range(0);
  const qn7::OlderClimateSite* site = nullptr;
  for (const qn7::OlderClimateSite& s : qn7::OlderClimateSites())
    if (s.number == number) site = &s;
  if (site == nullptr) {
    state.SkipWithError("no such older site");
    return;
  }
  const qn7::MonthlyNormals normals = qn7::BlendClimateNormals(site->latitude, site->longitude).normals;
  for (auto _ : state) {
    const qn7::SyntheticClimateYear year =
        qn7::GenerateClimateYear(normals, site->latitude, site->longitude, qn7::kSyntheticSiteSeed);
    benchmark::DoNotOptimize(year.temperature.data());
  }
  state.SetLabel(site->name);
}
BENCHMARK(BM_GenerateClimateYear)->Arg(37405)->Arg(37417)->Unit(benchmark::kMicrosecond);

}  // namespace
