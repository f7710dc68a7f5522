// The first event after now with the missed events counted: counted by arithmetic in the
// grid pattern, beside the search one event at a time over the same span.
#include <string>

#include "bench/engine/BenchScenarios.h"

namespace orb {

namespace {

constexpr std::int32_t Hour = 3'600'000;

// "Now" of every catch-up: 5 March 2024 09:30:15.250.
TDateTime CatchUpNow() {
  return EncodeDate(2024, 3, 5) + (9.5 * Hour + 15'250) / MSecsPerDay;
}

// The days of a scenario, with a grid all day long instead of its times.
struct TCatchUp {
  const char* Name;
  int Scenario;                 // of BenchScenarios: S2 every day, S4 weekly, S5 monthly, S6 yearly
  std::uint32_t Interval;       // of the grid, all day long
  std::int32_t DaysBefore;      // the start, this many days before now's day at midnight
  std::uint32_t Interval2 = 0;  // random distances from Interval to Interval2 instead
};

const TCatchUp CountedCases[] = {
    {"daily_1ms_100_years", 1, 1, 36'525},
    {"weekly_1ms_100_years", 3, 1, 36'525},
    {"monthly_1ms_100_years", 4, 1, 36'525},
    {"yearly_1ms_100_years", 5, 1, 36'525},
    {"daily_500ms_100_years", 1, 500, 36'525},
    // The random pattern counts one event at a time: a day of 1 to 3 ms distances.
    {"daily_random_1_3ms_1_day", 1, 1, 1, 3},
};

// Spans over which both are measured: the walk's time grows with the events it visits.
const TCatchUp SideBySideCases[] = {
    {"daily_500ms_1_day", 1, 500, 1},
    {"daily_500ms_1_month", 1, 500, 31},
    {"daily_500ms_1_year", 1, 500, 366},
};

TIntfPtr<IOrbSchedule> MakeCatchUpSchedule(const TCatchUp& c) {
  auto schedule = CreateSchedule();
  BenchScenarios[c.Scenario].Setup(*schedule);
  auto freq = Query<IOrbScheduleDayFrequency>(schedule);
  freq->SetStartTime(0);
  freq->SetEndTime(MSecsPerDay - 1);
  freq->SetInterval(c.Interval);
  freq->SetInterval2(c.Interval2);
  TTimeStamp start = DateTimeToTimeStamp(CatchUpNow());
  start = {0, start.Date - c.DaysBefore};
  schedule->SetStartDate(start);
  schedule->Reset();
  return schedule;
}

// NextEventAfterNow(true) from a reset schedule.
void Counted(benchmark::State& state, const TCatchUp* c) {
  auto schedule = MakeCatchUpSchedule(*c);
  TFixedClock clock(CatchUpNow());
  for (auto _ : state) {
    schedule->Reset();
    benchmark::DoNotOptimize(schedule->NextEventAfterNow(true));
  }
  state.counters["events"] =
      static_cast<double>(static_cast<std::uint32_t>(schedule->TriggerCount()));
}

// The same by the search for the next event after the last one, one event at a time.
void Walked(benchmark::State& state, const TCatchUp* c) {
  auto schedule = MakeCatchUpSchedule(*c);
  const TTimeStamp now = DateTimeToTimeStamp(CatchUpNow());
  for (auto _ : state) {
    schedule->Reset();
    TTimeStamp event = schedule->LastTriggered();
    do {
      event = schedule->NextEventAfter(event, false);
    } while (!IsNullTimeStamp(event) && CompareTimeStamps(now, event) > 0);
    benchmark::DoNotOptimize(event);
  }
  state.counters["events"] =
      static_cast<double>(static_cast<std::uint32_t>(schedule->TriggerCount()));
}

}  // namespace

void RegisterCatchUpBenchmarks() {
  for (const TCatchUp& c : CountedCases) {
    benchmark::RegisterBenchmark((std::string(CatchUpCountedPrefix) + c.Name).c_str(), Counted, &c)
        ->Unit(c.Interval2 != 0 ? benchmark::kMillisecond : benchmark::kNanosecond);
  }
  for (const TCatchUp& c : SideBySideCases) {
    benchmark::RegisterBenchmark((std::string(CatchUpCountedPrefix) + c.Name).c_str(), Counted, &c);
    benchmark::RegisterBenchmark((std::string(CatchUpWalkedPrefix) + c.Name).c_str(), Walked, &c)
        ->Unit(benchmark::kMillisecond);
  }
}

}  // namespace orb
