// The scenarios on the schedule engine: events one after another from the start, and the
// count of one week's missed events of a 500 ms grid.
#include <string>

#include "bench/alloc/CountingAllocator.h"
#include "bench/engine/BenchScenarios.h"
#include "engine/OrbScheduleTestRun.h"

namespace orb {

namespace {

// The events of a scenario one after another from the start, each handed to `use`.
template <class Use>
void EachEvent(benchmark::State& state, const TBenchScenario& scenario, Use use) {
  auto schedule = MakeBenchSchedule(scenario);
  IOrbSchedule& s = *schedule;
  std::uint64_t events = 0;
  const std::uint64_t allocationsBefore = AllocationCount();
  for (auto _ : state) {
    s.Reset();
    for (int i = 0; i < scenario.Events; ++i) use(s, s.NextEvent(false));
    events += static_cast<std::uint64_t>(scenario.Events);
  }
  const std::uint64_t allocations = AllocationCount() - allocationsBefore;
  ReportPerEvent(state, events);
  ReportAllocations(state, events, allocations);
}

void Events(benchmark::State& state, const TBenchScenario* scenario) {
  bool ended = false;
  EachEvent(state, *scenario, [&](IOrbSchedule&, const TTimeStamp& event) {
    benchmark::DoNotOptimize(event);
    ended = ended || IsNullTimeStamp(event);
  });
  if (ended) state.SkipWithError("the schedule ended early");
}

// The test run's log lines of a scenario: each event computed and written as its line.
void LogLines(benchmark::State& state, const TBenchScenario* scenario) {
  EachEvent(state, *scenario, [](IOrbSchedule& s, const TTimeStamp& event) {
    const TTestLogLine line = FormatTestLogLine(s, event);
    benchmark::DoNotOptimize(line.Text);
  });
}

// NextEventAfterNow counting the missed events of a 500 ms grid from a week ago, about 1.2
// million of them.
void CatchUpOneWeek(benchmark::State& state) {
  auto schedule = MakeBenchSchedule(BenchScenarios[CatchUpScenario]);
  IOrbSchedule& s = *schedule;
  TFixedClock clock(EncodeDate(2024, 1, 8));
  std::uint64_t events = 0;
  const std::uint64_t allocationsBefore = AllocationCount();
  for (auto _ : state) {
    s.Reset();
    benchmark::DoNotOptimize(s.NextEventAfterNow(true));
    events += static_cast<std::uint64_t>(s.TriggerCount());
  }
  const std::uint64_t allocations = AllocationCount() - allocationsBefore;
  ReportPerEvent(state, events);
  ReportAllocations(state, events, allocations);
  state.counters["steps"] = static_cast<double>(s.TriggerCount());
}

}  // namespace

void RegisterEngineBenchmarks() {
  for (const TBenchScenario& s : BenchScenarios) {
    benchmark::RegisterBenchmark((std::string("Engine/") + s.Name).c_str(), Events, &s);
  }
  benchmark::RegisterBenchmark((std::string("Engine/") + CatchUpName).c_str(), CatchUpOneWeek)
      ->Unit(benchmark::kMicrosecond);
  for (const TBenchScenario& s : BenchScenarios) {
    benchmark::RegisterBenchmark((std::string("LogLines/Engine/") + s.Name).c_str(), LogLines, &s);
  }
}

}  // namespace orb
