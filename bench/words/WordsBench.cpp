// DescribeSchedule, ScheduleToRRule and ScheduleFromRRule on a monthly schedule with a grid
// inside a window and an end date: the description computes the first event twice (with the
// end and without), so it costs a few next-event steps beside the text.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/OrbScheduleDescription.h"
#include "engine/OrbScheduleError.h"
#include "engine/RRuleExport.h"
#include "engine/RRuleImport.h"
#include "engine/SystemdCalendar.h"

namespace orb {

namespace {

TIntfPtr<IOrbSchedule> MonthlyGrid() {
  TIntfPtr<IOrbSchedule> s = CreateSchedule();
  TTimeStamp start = DateTimeToTimeStamp(EncodeDate(2024, 1, 1));
  s->SetStartDate(start);
  s->SetRecurringType(TScheduleRecurringKind::srkMonthly);
  const auto monthly = Query<IOrbMonthlySchedule>(s);
  monthly->SetIndexKind(TScheduleIndexKind::sikFriday);
  monthly->SetIndexValue(-1);
  const auto frequency = Query<IOrbScheduleDayFrequency>(s);
  frequency->SetStartTime(9 * 3'600'000);
  frequency->SetEndTime(17 * 3'600'000);
  frequency->SetInterval(3'600'000);
  start.Date += 700;
  s->SetEndType(TScheduleEndKind::sekDate);
  s->SetEndDate(start);
  return s;
}

void Describe(benchmark::State& state) {
  const auto schedule = MonthlyGrid();
  for (auto _ : state) benchmark::DoNotOptimize(DescribeSchedule(*schedule));
}
BENCHMARK(Describe);

void Export(benchmark::State& state) {
  const auto schedule = MonthlyGrid();
  for (auto _ : state) benchmark::DoNotOptimize(ScheduleToRRule(*schedule));
}
BENCHMARK(Export);

void Import(benchmark::State& state) {
  const std::string text = ScheduleToRRuleText(*MonthlyGrid());
  for (auto _ : state) benchmark::DoNotOptimize(ScheduleFromRRule(text));
}
BENCHMARK(Import);

// A rule whose BYHOUR, BYMINUTE and BYSECOND repeat their values n times each: its cost must
// grow with the text, not with the product of the lists (n = 3,000 once took minutes).
void ImportRepeatedTimes(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  std::string hours, minutes, seconds;
  for (int i = 0; i < n; ++i) {
    const std::string comma = i == 0 ? "" : ",";
    hours += comma + std::to_string(i % 24);
    minutes += comma + std::to_string(i % 60);
    seconds += comma + std::to_string(i % 60);
  }
  const std::string text = "DTSTART:20240305T000000\nRRULE:FREQ=DAILY;BYHOUR=" + hours +
                           ";BYMINUTE=" + minutes + ";BYSECOND=" + seconds;
  for (auto _ : state) benchmark::DoNotOptimize(ScheduleFromRRule(text));
  state.SetComplexityN(n);
}
BENCHMARK(ImportRepeatedTimes)->RangeMultiplier(4)->Range(64, 4096)->Complexity();

// A calendar expression whose second field names its values over and over: refused once the
// field has named its values four times over, so its cost stays within its domain's.
void CalendarRepeatedSeconds(benchmark::State& state) {
  const auto n = static_cast<int>(state.range(0));
  std::string text = "*-*-* *:*:";
  for (int i = 0; i < n; ++i) text += (i == 0 ? "" : ",") + std::to_string(i % 60);
  const TTimeStamp start = DateTimeToTimeStamp(EncodeDate(2024, 3, 5));
  for (auto _ : state) {
    try {
      benchmark::DoNotOptimize(ScheduleFromCalendar(text, start));
    } catch (const ScheduleError&) {
    }
  }
  state.SetComplexityN(n);
}
BENCHMARK(CalendarRepeatedSeconds)->RangeMultiplier(4)->Range(64, 65536)->Complexity();

}  // namespace

}  // namespace orb
