#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/program.h"
#include "runtime/file_io.h"
#include "model/input/lv_input.h"
#include "model/input/ps_input.h"
#include "model/loads/shema.h"
#include "model/loads/shema_grupp.h"
#include "settings/program_settings.h"
#include "settings/settings_part.h"
#include "storage/project_file_fields.h"
#include "storage/project_file_reader.h"
#include "storage/project_file_writer.h"
#include "support/scratch_folder.h"

namespace {

// A project of ten room types, each with its schedules, and the other records in their new-project
// state; the four records connected elsewhere stand in as one value each.
void SetUpProject() {
  qn7::ResetAllState();
  qn7::popt().SetGS(qn7::MakePart<qn7::ShemaGrupp>());
  auto stub = [](int fn, bool writing, qn7::Single) {
    qn7::Integer v = 0;
    if (writing)
      qn7::Put(fn, v);
    else
      qn7::Get(fn, v);
  };
  auto& r = qn7::project_file::projectFileRecords();
  r.MeasuresAnalysis = r.PassiveHouse = r.Regulation = r.PrimaryEnergyFactors = stub;
  qn7::Lv().Ll_Max_rumstyper = 10.0f;
  for (int a = 1; a <= 10; ++a) {
    qn7::Ps().Ps_Typename.at(a) = "Rum " + std::to_string(a);
    for (int u = 1; u <= 2; ++u)
      for (int b = 0; b <= 3; ++b)
        for (int c = 1; c <= 2; ++c) {
          qn7::popt().GS().ExistShema(u, b, c, a) = 1;
          qn7::popt().GS().SetLShema(u, b, c, a, std::make_shared<qn7::Shema>());
        }
  }
}

std::string Write(const qn7::test::ScratchFolder& folder) {
  const std::string path = (folder / "bench.qn7").string();
  const int fn = qn7::FreeFile();
  qn7::Open(path, qn7::OpenMode::Binary, fn);
  qn7::WriteProjectFields(fn);
  qn7::Close(fn);
  return path;
}

// Writing the whole project file (fields 1 to 601 with every record).
void BM_WriteProjectFile(benchmark::State& state) {
  SetUpProject();
  qn7::test::ScratchFolder folder;
  for (auto _ : state) benchmark::DoNotOptimize(Write(folder));
  qn7::project_file::projectFileRecords() = qn7::project_file::ConnectedProjectFileRecords();
}
BENCHMARK(BM_WriteProjectFile)->Unit(benchmark::kMillisecond);

// Reading it back into the current project.
void BM_ReadProjectFile(benchmark::State& state) {
  SetUpProject();
  qn7::test::ScratchFolder folder;
  const std::string path = Write(folder);
  for (auto _ : state) {
    const int fn = qn7::FreeFile();
    qn7::Open(path, qn7::OpenMode::Binary, fn, qn7::OpenAccess::Read);
    qn7::Single version = 0.0f;
    qn7::Get(fn, version);
    benchmark::DoNotOptimize(qn7::ReadProjectFields(fn, version));
    qn7::Close(fn);
  }
  qn7::project_file::projectFileRecords() = qn7::project_file::ConnectedProjectFileRecords();
}
BENCHMARK(BM_ReadProjectFile)->Unit(benchmark::kMillisecond);

// Reading a shipped type building (the office) as the start windows open it.
void BM_ReadTypeBuilding(benchmark::State& state) {
  qn7::ResetAllState();
  const std::string path = std::string(QN7_DATA_DIR) + "/Kontor.QN7";
  for (auto _ : state) {
    const int fn = qn7::FreeFile();
    qn7::Open(path, qn7::OpenMode::Binary, fn, qn7::OpenAccess::Read);
    qn7::Single version = 0.0f;
    qn7::Get(fn, version);
    if (qn7::ReadProjectFields(fn, version) != 0) state.SkipWithError("the office start file did not read");
    qn7::Close(fn);
  }
}
BENCHMARK(BM_ReadTypeBuilding)->Unit(benchmark::kMillisecond);

}  // namespace
