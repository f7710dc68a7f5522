// Next-event computations allocate nothing: each benchmark reports its heap allocations per
// call as the counter "allocs_per_call", and the program fails when any of them is not 0.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "bench/alloc/CountingAllocator.h"
#include "engine/OrbSchedule.h"

using namespace orb;

namespace {

bool gAllocationSeen = false;

// Runs `step` once per iteration and reports the allocations it made per call.
template <class Step>
void CountAllocations(benchmark::State& state, Step step) {
  const std::uint64_t before = AllocationCount();
  for (auto _ : state) benchmark::DoNotOptimize(step());
  const std::uint64_t allocations = AllocationCount() - before;
  state.counters["allocs_per_call"] =
      benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
  if (allocations != 0) {
    gAllocationSeen = true;
    state.SkipWithError("the next-event computation allocated");
  }
}

TIntfPtr<IOrbSchedule> DailyEvery500Milliseconds() {
  TIntfPtr<IOrbSchedule> schedule = CreateSchedule();
  schedule->SetStartDate(DateTimeToTimeStamp(EncodeDate(2024, 3, 4)));
  schedule->SetRecurringType(TScheduleRecurringKind::srkDaily);
  Query<IOrbDailySchedule>(schedule)->SetEveryWeekDay(false);
  Query<IOrbScheduleDayFrequency>(schedule)->SetInterval(500);
  return schedule;
}

void BM_DailyGridNextEvent(benchmark::State& state) {
  const TIntfPtr<IOrbSchedule> schedule = DailyEvery500Milliseconds();
  IOrbSchedule& s = *schedule;
  CountAllocations(state, [&s] { return s.NextEvent(false); });
}
BENCHMARK(BM_DailyGridNextEvent);

// One call walks an hour of the grid from the start, counting 7,201 missed events.
void BM_DailyGridCountMissedHour(benchmark::State& state) {
  const TIntfPtr<IOrbSchedule> schedule = DailyEvery500Milliseconds();
  IOrbSchedule& s = *schedule;
  TTimeStamp target = s.StartDate();
  target.Time += 3'600'000;
  CountAllocations(state, [&s, target] {
    s.Reset();
    return s.NextEventAfter(target, true);
  });
}
BENCHMARK(BM_DailyGridCountMissedHour);

void BM_OneShotNextEvent(benchmark::State& state) {
  const TIntfPtr<IOrbSchedule> schedule = CreateSchedule();
  IOrbSchedule& s = *schedule;
  CountAllocations(state, [&s] {
    s.Reset();
    return s.NextEvent(false);
  });
}
BENCHMARK(BM_OneShotNextEvent);

}  // namespace

int main(int argc, char** argv) {
  if (!AllocationsAreCounted()) {
    std::fprintf(stderr, "allocations are not counted\n");
    return 2;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (gAllocationSeen) std::fprintf(stderr, "a next-event computation allocated\n");
  return gAllocationSeen ? 1 : 0;
}
