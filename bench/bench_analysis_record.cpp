#include <benchmark/benchmark.h>

#include <string>

#include "app/program.h"
#include "runtime/file_io.h"
#include "model/economy/total_analys_class.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"
#include "support/scratch_folder.h"

namespace {

// An analysis of 20 measures: the largest record a project file carries.
void Prepare(qn7::TotalAnalysClass& a) {
  a.Namn = "Paket";
  a.AntalÅtgärder = 20;
  for (int m = 1; m <= 20; ++m) {
    a.Åtgärd(m).Namn = "Åtgärd " + std::to_string(m);
    a.Åtgärd(m).Data(3, "1,5");
  }
}

void WriteRecord(qn7::TotalAnalysClass& a, const std::string& path) {
  const int fn = qn7::FreeFile();
  qn7::Open(path, qn7::OpenMode::Binary, fn);
  a.FileHandler(0, fn);
  qn7::Close(fn);
}

// Writing the analysis record of a project file.
void BM_WriteAnalysisRecord(benchmark::State& state) {
  qn7::ResetAllState();
  qn7::popt().FileVersion = 201705;
  qn7::test::ScratchFolder folder;
  const std::string path = (folder / "a.bin").string();
  qn7::TotalAnalysClass a;
  Prepare(a);
  for (auto _ : state) WriteRecord(a, path);
  qn7::ResetAllState();
}
BENCHMARK(BM_WriteAnalysisRecord)->Unit(benchmark::kMicrosecond);

// Reading it back into the project's analysis, which works on a copy and swaps it in.
void BM_ReadAnalysisRecord(benchmark::State& state) {
  qn7::ResetAllState();
  qn7::popt().FileVersion = 201705;
  qn7::test::ScratchFolder folder;
  const std::string path = (folder / "a.bin").string();
  {
    qn7::TotalAnalysClass a;
    Prepare(a);
    WriteRecord(a, path);
  }
  qn7::TotalAnalysClass r;
  for (auto _ : state) {
    const int fn = qn7::FreeFile();
    qn7::Open(path, qn7::OpenMode::Binary, fn);
    r.FileHandler(1, fn);
    qn7::Close(fn);
  }
  if (r.Åtgärd(20).Data(3) != "1,5") state.SkipWithError("record not read");
  qn7::ResetAllState();
}
BENCHMARK(BM_ReadAnalysisRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
