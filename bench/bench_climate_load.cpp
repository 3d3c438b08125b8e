#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/program.h"
#include "model/climate/climate_class.h"
#include "model/climate/climate_loader.h"
#include "model/climate/climate_normals.h"
#include "model/climate/climate_year_generator.h"
#include "model/run/climate_tables.h"
#include "settings/adress.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/scratch_folder.h"

namespace {

// Loading a site's climate file with its month statistics: the header, the table part with all
// three coefficient sets, the ".sta" file, and the hand-over of the climate object and tables.
// Alternates between two sites, so every iteration is a real load.
void BM_LoadClimateFileWithStatistics(benchmark::State& state) {
  qn7::ResetAllState();
  qn7::test::ScratchFolder folder;
  for (const qn7::OlderClimateSite& site : qn7::OlderClimateSites()) {
    if (site.number != 37416 && site.number != 37405) continue;
    const qn7::SyntheticClimateYear year = qn7::GenerateClimateYear(
        qn7::BlendClimateNormals(site.latitude, site.longitude).normals, site.latitude, site.longitude, 7);
    const std::string stem = std::to_string(site.number) + " Site";
    std::ofstream(folder / (stem + ".clm"), std::ios::binary)
        << qn7::ClassicClimateFileBytes(year, {site.name, "", site.latitude, site.longitude, site.number});
    std::ofstream(folder / (stem + ".sta"), std::ios::binary) << qn7::DurationFileText(year);
  }
  qn7::popt().Adress().Climate().Dir = folder.path().string();
  qn7::Long site = 37416;
  for (auto _ : state) {
    qn7::LoadClimateFile(site);
    site = site == 37416 ? 37405 : 37416;
    benchmark::DoNotOptimize(qn7::climateTables().Kv_MonthShare.at(0, 1, 0));
  }
  if (qn7::MyClimate().SiteNr != 37416 && qn7::MyClimate().SiteNr != 37405) state.SkipWithError("no climate loaded");
  qn7::ResetAllState();
}
BENCHMARK(BM_LoadClimateFileWithStatistics)->Unit(benchmark::kMicrosecond);

}  // namespace
