#include <benchmark/benchmark.h>

#include "model/climate/climate_normals.h"
#include "model/climate/climate_year_generator.h"

namespace {

// One synthetic climate year of an older site: its temperature and radiation, as the first run
// with solar cells or collectors on a site without an hourly year of its own makes them (second
// argument 1), or the whole year the climate files are written from (0). Göteborg (the office's
// site), and Kiruna, north of the polar circle, with its sunless and sunlit days. Under callgrind
// the first year of a process, Göteborg's year of temperature and radiation, takes 1.38 M
// instructions with clang (1.51 M with g++), Kiruna's 1.34 M (1.46 M), Göteborg's whole year
// 8.27 M (8.41 M): 1.99 / 1.95 / 9.10 M with clang and 2.18 / 2.10 / 9.21 M with g++ before the
// smoothing, the sun above the atmosphere, the split, the caps and the temperatures took four
// lanes at a time where the processor has them and the fields their zeros in a loop of their own
// (4.24 / 11.13 M with clang, 4.95 / 11.92 M with g++ before the sun's days, the instants' steps
// and the seed's first normal numbers were held in tables and the hours without sun skipped).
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
