// The schedule thread at work on the real clock: how late its events fire (from the planned
// moment to the handler's call) with 1,000 registered items on grids of 1 ms to 1 s and at
// random distances, with a latency histogram and the thread's CPU use; the thread's CPU use
// with 100,000 items whose events are minutes apart; and the cost of moving one item in the
// order of due moments as the number of items grows.
//
// One item on a 1 ms grid among 1, 1,000 and 100,000 items: the share of its events fired, its
// lateness and the thread's CPU per firing, beside the machine's floor measured in the same
// run (a thread that sleeps to each millisecond with an absolute clock_nanosleep, and one
// that reads a 1 ms timerfd), and the thread's wakes with nothing due.
#include <benchmark/benchmark.h>
#include <pthread.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <thread>
#include <unordered_map>
#include <vector>

#include "events/RynEventCollection.h"
#include "events/RynScheduleThread.h"
#include "toolkit/DateUtils.h"

namespace orb {

namespace {

using enum TScheduleRecurringKind;

class TBenchOwner : public TComponent, public IRynEventOwner {
 public:
  TBenchOwner() : TComponent(nullptr) {}
  TRynEventCollection* Events() const override { return FEvents.get(); }

 private:
  std::unique_ptr<TRynEventCollection> FEvents = std::make_unique<TRynEventCollection>(this);
};

// Milliseconds since 30 December 1899 in local wall time, to the microsecond.
double LocalNowMs() {
  static const double offsetMs = [] {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<double>(local.tm_gmtoff) * 1000.0 + 25'569.0 * MSecsPerDay;
  }();
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration<double, std::milli>(sinceEpoch).count() + offsetMs;
}

double StampMs(const TTimeStamp& stamp) {
  return (static_cast<double>(stamp.Date) - DateDelta) * MSecsPerDay + stamp.Time;
}

// What the handlers see, written on the schedule thread only and read after it ended.
struct TLatencies {
  std::unordered_map<const TRynEventCollectionItem*, TTimeStamp> Due;
  std::vector<double> LateMs;
  double CountFromMs = 0;  // due moments before the thread started are not counted
  clockid_t ThreadClock{};
  std::atomic<bool> HaveClock{false};

  TScheduledEventExecute Handler() {
    return [this](TRynEventCollectionItem* item, bool) {
      const double now = LocalNowMs();
      if (!HaveClock.load(std::memory_order_relaxed)) {
        pthread_getcpuclockid(pthread_self(), &ThreadClock);
        HaveClock.store(true);
      }
      TTimeStamp& due = Due[item];
      if (StampMs(due) >= CountFromMs) LateMs.push_back(now - StampMs(due));
      due = item->PlannedStamp();  // already the next one while the handler runs
    };
  }
};

double CpuSeconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A daily event of `item` from now on: every `interval` ms, or at random distances of
// `interval` to `interval2` ms; planned at its first event after now.
void Schedule(TRynEventCollectionItem& item, std::uint32_t interval, std::uint32_t interval2,
              std::uint32_t phase = 0) {
  IOrbSchedule& schedule = *item.Schedule();
  schedule.SetStartDate(DateTimeToTimeStamp(Now()));
  schedule.SetRecurringType(srkDaily);
  auto frequency = Query<IOrbScheduleDayFrequency>(&schedule);
  frequency->SetStartTime(phase);
  frequency->SetInterval(interval);
  frequency->SetInterval2(interval2);
  item.Plan(NullTimeStamp());
}

double Quantile(std::vector<double>& sorted, double q) {
  if (sorted.empty()) return 0;
  const auto at = static_cast<std::size_t>(q * static_cast<double>(sorted.size() - 1));
  return sorted[at];
}

void PrintHistogram(const std::vector<double>& lateMs) {
  constexpr std::array<double, 9> bounds{0, 0.1, 0.25, 0.5, 1, 2, 5, 10, 50};
  std::array<std::size_t, bounds.size() + 1> counts{};
  for (double late : lateMs)
    ++counts[static_cast<std::size_t>(std::upper_bound(bounds.begin(), bounds.end(), late) -
                                      bounds.begin())];
  std::printf("lateness of %zu firings:\n", lateMs.size());
  for (std::size_t i = 0; i < counts.size(); ++i) {
    const double share =
        100.0 * static_cast<double>(counts[i]) / double(std::max<std::size_t>(1, lateMs.size()));
    if (i == 0)
      std::printf("  %14s ms %9zu %6.2f %%\n", "early (< 0)", counts[i], share);
    else if (i == counts.size() - 1)
      std::printf("  %8s ... ms %9zu %6.2f %%\n", "50", counts[i], share);
    else
      std::printf("  %5.2f .. %5.2f ms %9zu %6.2f %%\n", bounds[i - 1], bounds[i], counts[i],
                  share);
  }
}

// Runs the thread for the benchmark's iterations (`seconds` each) and reports lateness and CPU.
void RunAndMeasure(benchmark::State& state, TLatencies& latencies, TBenchOwner& owner,
                   double seconds, bool histogram) {
  latencies.LateMs.reserve(1'000'000);
  RegisterEventOwner(owner);
  latencies.CountFromMs = LocalNowMs();
  StartScheduleThread();
  while (!latencies.HaveClock.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  double cpu = 0;
  double wall = 0;
  for (auto _ : state) {
    const double cpu0 = CpuSeconds(latencies.ThreadClock);
    const auto wall0 = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    cpu += CpuSeconds(latencies.ThreadClock) - cpu0;
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
  }
  FinishScheduleThread();
  std::vector<double> sorted = latencies.LateMs;
  std::sort(sorted.begin(), sorted.end());
  state.counters["median_ms"] = Quantile(sorted, 0.5);
  state.counters["p99_ms"] = Quantile(sorted, 0.99);
  state.counters["max_ms"] = sorted.empty() ? 0 : sorted.back();
  state.counters["early"] = static_cast<double>(
      std::count_if(sorted.begin(), sorted.end(), [](double late) { return late < 0; }));
  state.counters["firings_per_s"] = static_cast<double>(sorted.size()) / std::max(wall, 1e-9);
  state.counters["thread_cpu_pct"] = 100.0 * cpu / std::max(wall, 1e-9);
  if (histogram) PrintHistogram(latencies.LateMs);
}

// 1,000 items: half on grids from 1 ms to 1 s (evenly on a logarithmic scale), half at random
// distances between half and twice such a step.
void BM_FiringLateness(benchmark::State& state) {
  FinishScheduleThread();
  TLatencies latencies;
  TBenchOwner owner;
  constexpr int kItems = 1'000;
  for (int i = 0; i < kItems; ++i) {
    TRynEventCollectionItem* item = owner.Events()->Add();
    const auto step =
        static_cast<std::uint32_t>(std::lround(std::pow(1000.0, (i / 2) / (kItems / 2.0 - 1))));
    if (i % 2 == 0)
      Schedule(*item, step, 0);
    else
      Schedule(*item, std::max(1u, step / 2), step * 2);
    item->SetOnExecute(latencies.Handler());
    latencies.Due[item] = item->PlannedStamp();
  }
  RunAndMeasure(state, latencies, owner, 3.0, true);
}
BENCHMARK(BM_FiringLateness)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

// 100,000 items on grids of 1 to 10 minutes, each at its own phase: a whole second (as the
// dialog's time pickers set them) or any millisecond. Each wake of the thread has a cost of its
// own (tens of microseconds of CPU in a virtual machine), so events spread over every
// millisecond cost more than the same number of events gathered on whole seconds.
void BM_ManyItemsMinutesApart(benchmark::State& state) {
  const auto phaseUnit = static_cast<std::uint32_t>(state.range(0));
  FinishScheduleThread();
  TLatencies latencies;
  TBenchOwner owner;
  std::mt19937 random(7);
  constexpr int kItems = 100'000;
  for (int i = 0; i < kItems; ++i) {
    TRynEventCollectionItem* item = owner.Events()->Add();
    const std::uint32_t interval = 60'000u * (1 + static_cast<std::uint32_t>(i % 10));
    const std::uint32_t phase = static_cast<std::uint32_t>(random() % interval) / phaseUnit;
    Schedule(*item, interval, 0, phase * phaseUnit);
    item->SetOnExecute(latencies.Handler());
    latencies.Due[item] = item->PlannedStamp();
  }
  const auto start = std::chrono::steady_clock::now();
  RegisterEventOwner(owner);
  state.counters["register_all_ms"] =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  RunAndMeasure(state, latencies, owner, 10.0, false);
}
BENCHMARK(BM_ManyItemsMinutesApart)
    ->ArgName("phase_ms")
    ->Arg(1000)
    ->Arg(1)
    ->Unit(benchmark::kSecond)
    ->Iterations(3)
    ->UseRealTime();

// Moving one item in the order of due moments among n registered items (thread not started).
void BM_ReplanOneItem(benchmark::State& state) {
  FinishScheduleThread();
  TBenchOwner owner;
  std::mt19937 random(11);
  for (int i = 0; i < state.range(0); ++i)
    Schedule(*owner.Events()->Add(), 60'000, 0, static_cast<std::uint32_t>(random() % 60'000));
  RegisterEventOwner(owner);
  TRynEventCollectionItem& item = *owner.Events()->Items(0);
  const TTimeStamp first = item.PlannedStamp();
  std::int32_t shift = 0;
  for (auto _ : state) {
    shift = (shift + 7'919) % 50'000;
    const TTimeStamp moved{(first.Time + shift) % MSecsPerDay, first.Date + 1};
    item.Plan(moved);
  }
  state.SetComplexityN(state.range(0));
  FinishScheduleThread();
}
BENCHMARK(BM_ReplanOneItem)->RangeMultiplier(10)->Range(100, 100'000)->Complexity();

// The machine's clock, counting the thread's waits.
class TCountingClock final : public IRynScheduleClock {
 public:
  TWallTime Now() override { return FLocal->Now(); }
  void WaitUntil(std::unique_lock<TCriticalSection>& lock, std::condition_variable_any& wake,
                 std::stop_token stop, TWallTime until,
                 const std::function<bool()>& woken) override {
    Waits.fetch_add(1, std::memory_order_relaxed);
    FLocal->WaitUntil(lock, wake, std::move(stop), until, woken);
  }
  std::atomic<std::int64_t> Waits{0};

 private:
  std::shared_ptr<IRynScheduleClock> FLocal = LocalScheduleClock();
};

// One item on a 1 ms grid, and `range(0)` - 1 more items whose events are an hour or more away.
void BM_OneMillisecondGrid(benchmark::State& state) {
  FinishScheduleThread();
  TLatencies latencies;
  TBenchOwner owner;
  const auto counting = std::make_shared<TCountingClock>();
  ScheduleThread().SetClock(counting);
  TRynEventCollectionItem* grid = owner.Events()->Add();
  Schedule(*grid, 1, 0);
  grid->SetOnExecute(latencies.Handler());
  latencies.Due[grid] = grid->PlannedStamp();
  std::mt19937 random(3);
  for (std::int64_t i = 1; i < state.range(0); ++i) {
    TRynEventCollectionItem* idle = owner.Events()->Add();
    Schedule(*idle, 3'600'000, 0, static_cast<std::uint32_t>(random() % 3'600'000));
  }
  const std::int64_t waits0 = counting->Waits.load();
  RunAndMeasure(state, latencies, owner, 2.0, false);
  const double firings = static_cast<double>(latencies.LateMs.size());
  state.counters["fired_pct"] = state.counters["firings_per_s"].value / 10.0;  // of 1,000 a second
  state.counters["cpu_us_per_firing"] = state.counters["thread_cpu_pct"].value * 1e4 /
                                        std::max(state.counters["firings_per_s"].value, 1.0);
  state.counters["wakes_per_firing"] =
      static_cast<double>(counting->Waits.load() - waits0) / std::max(firings, 1.0);
}
BENCHMARK(BM_OneMillisecondGrid)
    ->ArgName("items")
    ->Arg(1)
    ->Arg(1'000)
    ->Arg(100'000)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->UseRealTime();

// Nothing due: how often the thread wakes, and what a wake costs.
void BM_IdleWakes(benchmark::State& state) {
  FinishScheduleThread();
  TBenchOwner owner;
  const auto counting = std::make_shared<TCountingClock>();
  ScheduleThread().SetClock(counting);
  RegisterEventOwner(owner);
  StartScheduleThread();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  const std::int64_t waits0 = counting->Waits.load();
  const auto wall0 = std::chrono::steady_clock::now();
  for (auto _ : state) std::this_thread::sleep_for(std::chrono::seconds(3));
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
  state.counters["wakes_per_s"] = static_cast<double>(counting->Waits.load() - waits0) / wall;
  FinishScheduleThread();
}
BENCHMARK(BM_IdleWakes)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

// The floor: lateness of the wakes of a thread that waits for each millisecond in turn, and
// the thread's CPU per wake.
struct TFloor {
  std::vector<double> LateMs;
  double CpuSeconds = 0;
};

double RealtimeMs() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

template <class WaitForMs>
TFloor MeasureFloor(int wakes, WaitForMs waitFor) {
  TFloor floor;
  floor.LateMs.reserve(static_cast<std::size_t>(wakes));
  std::thread([&] {
    const double cpu0 = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    double due = std::ceil(RealtimeMs()) + 1;
    for (int i = 0; i < wakes; ++i, due += 1) {
      waitFor(due);
      floor.LateMs.push_back(RealtimeMs() - due);
    }
    floor.CpuSeconds = CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - cpu0;
  }).join();
  return floor;
}

void ReportFloor(benchmark::State& state, TFloor floor) {
  std::sort(floor.LateMs.begin(), floor.LateMs.end());
  state.counters["median_ms"] = Quantile(floor.LateMs, 0.5);
  state.counters["p99_ms"] = Quantile(floor.LateMs, 0.99);
  const double wakes = static_cast<double>(std::max<std::size_t>(1, floor.LateMs.size()));
  state.counters["cpu_us_per_wake"] = floor.CpuSeconds * 1e6 / wakes;
  // A wake later than a millisecond would have passed over the next event of a 1 ms grid.
  state.counters["within_1ms_pct"] =
      100.0 *
      static_cast<double>(std::count_if(floor.LateMs.begin(), floor.LateMs.end(),
                                        [](double late) { return late < 1.0; })) /
      wakes;
}

void BM_FloorAbsoluteNanosleep(benchmark::State& state) {
  TFloor floor;
  for (auto _ : state)
    floor = MeasureFloor(2'000, [](double dueMs) {
      timespec at{};
      at.tv_sec = static_cast<time_t>(dueMs / 1e3);
      at.tv_nsec = static_cast<long>((dueMs - static_cast<double>(at.tv_sec) * 1e3) * 1e6);
      while (clock_nanosleep(CLOCK_REALTIME, TIMER_ABSTIME, &at, nullptr) != 0) {
      }
    });
  ReportFloor(state, std::move(floor));
}
BENCHMARK(BM_FloorAbsoluteNanosleep)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

void BM_FloorTimerfd(benchmark::State& state) {
  TFloor floor;
  for (auto _ : state) {
    const int fd = timerfd_create(CLOCK_REALTIME, 0);
    floor = MeasureFloor(2'000, [fd](double dueMs) {
      itimerspec at{};
      at.it_value.tv_sec = static_cast<time_t>(dueMs / 1e3);
      at.it_value.tv_nsec =
          static_cast<long>((dueMs - static_cast<double>(at.it_value.tv_sec) * 1e3) * 1e6);
      timerfd_settime(fd, TFD_TIMER_ABSTIME, &at, nullptr);
      std::uint64_t expiries = 0;
      while (read(fd, &expiries, sizeof expiries) < 0) {
      }
    });
    close(fd);
  }
  ReportFloor(state, std::move(floor));
}
BENCHMARK(BM_FloorTimerfd)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

}  // namespace orb
