// The benchmarks' own main: the allocator is set as the program's main sets
// it, so a press measured here frees and reuses memory as it does for a user.
#include <benchmark/benchmark.h>

#include "platform/allocator_setup.h"

int main(int argc, char** argv) {
  ledgerdesk::SetUpAllocator();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
