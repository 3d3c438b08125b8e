#include <benchmark/benchmark.h>

#include "model/climate/climate_normals.h"
#include "model/climate/climate_year_generator.h"

namespace {

// One synthetic climate year of an older site: its temperature and radiation, as the first run
// with solar cells or collectors on a site without an hourly year of its own makes them (second
// argument 1), or the whole year the climate files are written from (0). Göteborg (the office's
// site), and Kiruna, north of the polar circle, with its sunless and sunlit days.
void BM_GenerateClimateYear(benchmark::State& state) {
  const long number = state.range(0);
  const qn7::ClimateYearFields fields =
      state.range(1) == 1 ? qn7::ClimateYearFields::kTemperatureAndRadiation : qn7::ClimateYearFields::kAll;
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
        qn7::GenerateClimateYear(normals, site->latitude, site->longitude, qn7::kSyntheticSiteSeed, fields);
    benchmark::DoNotOptimize(year.temperature.data());
  }
  state.SetLabel(site->name);
}
BENCHMARK(BM_GenerateClimateYear)
    ->Args({37405, 1})
    ->Args({37417, 1})
    ->Args({37405, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
