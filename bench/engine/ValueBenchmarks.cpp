// The scenarios through the schedule value: the same events from the same start, read from the
// range of orb::Schedule, each pass starting a new range (and with it a new engine schedule).
#include <string>

#include <orbschedule/schedule.h>
#include "bench/alloc/CountingAllocator.h"
#include "bench/engine/BenchScenarios.h"

namespace orb {

namespace {

void ValueEvents(benchmark::State& state, const TBenchScenario* scenario) {
  const Schedule schedule = Schedule::from(*MakeBenchSchedule(*scenario));
  const local_ms before = schedule.start() - std::chrono::milliseconds{1};
  std::uint64_t events = 0;
  bool ended = false;
  const std::uint64_t allocationsBefore = AllocationCount();
  for (auto _ : state) {
    const Schedule::Events range = schedule.events_from(before);
    auto e = range.begin();
    for (int i = 0; i < scenario->Events; ++i, ++e) {
      ended = ended || e == range.end();
      benchmark::DoNotOptimize(*e);
    }
    events += static_cast<std::uint64_t>(scenario->Events);
  }
  const std::uint64_t allocations = AllocationCount() - allocationsBefore;
  ReportPerEvent(state, events);
  ReportAllocations(state, events, allocations);
  if (ended) state.SkipWithError("the schedule ended early");
}

}  // namespace

void RegisterValueBenchmarks() {
  for (const TBenchScenario& s : BenchScenarios) {
    benchmark::RegisterBenchmark((std::string(ValuePrefix) + s.Name).c_str(), ValueEvents, &s);
  }
}

}  // namespace orb
