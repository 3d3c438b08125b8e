// The benchmarks run with the test programs' isolated user folders, so that a run never touches
// the real user's settings.
#include <benchmark/benchmark.h>

#include "support/isolated_user_folders.h"

int main(int argc, char** argv) {
  qn7::test::IsolatedUserFolders folders;
  folders.Create();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  folders.Remove();
  return 0;
}
