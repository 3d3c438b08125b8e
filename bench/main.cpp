// The benchmarks run on a program of their own, as the program and the tests do.
#include <benchmark/benchmark.h>

#include "app/program.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  qn7::StartMainProgram();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  qn7::EndMainProgram();
  return 0;
}
