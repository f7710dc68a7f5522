/*
 * Registers the benchmarks of each side, runs them through one reporter and prints its tables, but
 * stops with exit code 2 before measuring if allocations are not counted.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <iostream>

#include "bench/alloc/CountingAllocator.h"
#include "bench/engine/BenchScenarios.h"
#include "bench/engine/SideBySideReporter.h"

using namespace orb;

int main(int argc, char** argv) {
  if (!AllocationsAreCounted()) {
    std::fprintf(stderr, "allocations are not counted\n");
    return 2;
  }
  RegisterEngineBenchmarks();
  RegisterCatchUpBenchmarks();
  RegisterValueBenchmarks();
#ifdef ORB_BENCH_LIBICAL
  RegisterLibicalBenchmarks();
#endif
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TSideBySideReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // The tables draw on figures the reporter collected during the run, so they come last.
  reporter.PrintTable(std::cout);
  benchmark::Shutdown();
  return 0;
}
