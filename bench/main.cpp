// The benchmarks run on a program of their own, as the program and the tests do, with the test
// programs' isolated user folders, so that a run never touches the real user's settings.
#include <benchmark/benchmark.h>

#include "app/program.h"
#include "support/isolated_user_folders.h"

int main(int argc, char** argv) {
  qn7::test::IsolatedUserFolders folders;
  folders.Create();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  qn7::StartMainProgram();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  qn7::EndMainProgram();
  folders.Remove();
  return 0;
}
