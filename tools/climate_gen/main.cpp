// Writes the synthetic climate data set the program ships: the hourly test year and duration
// file of every standard site and reference station into <climate folder>/Sveby16/ (with the
// reference stations' climate files), the older sites' climate and statistics files into the
// climate folder, the old sites' ".klm" files into <climate folder>/klm/, and the climate-file
// list <climate folder>/ClimateFiles.qni. Run by the build; takes a few seconds.
//
//   qn7_climate_gen <climate folder> [--threads N]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <thread>

#include "model/climate/climate_year_generator.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <climate folder> [--threads N]\n", argv[0]);
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  for (int i = 2; i + 1 < argc; ++i)
    if (std::string(argv[i]) == "--threads") threads = std::max(1, std::atoi(argv[i + 1]));
  try {
    const auto start = std::chrono::steady_clock::now();
    // The list, written last by the data set, stands for the whole set.
    const int older = qn7::WriteOlderClimateFiles(folder, threads);
    const int files = qn7::WriteSyntheticClimateData(folder, qn7::kSyntheticDataSetFolder,
                                                     qn7::StandardSiteClimateFiles(), threads);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("qn7_climate_gen: %d synthetic climate years written to %s and %d to %s in %.1f s\n", files,
                (folder / std::string(qn7::kSyntheticDataSetFolder)).string().c_str(), older,
                folder.string().c_str(), seconds);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "qn7_climate_gen: %s\n", e.what());
    return 1;
  }
  return 0;
}
