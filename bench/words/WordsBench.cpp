// DescribeSchedule, ScheduleToRRule and ScheduleFromRRule on a monthly schedule with a grid
// inside a window and an end date: the description computes the first event twice (with the
// end and without), so it costs a few next-event steps beside the text.
#include <benchmark/benchmark.h>

#include "engine/OrbScheduleDescription.h"
#include "engine/RRuleExport.h"
#include "engine/RRuleImport.h"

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

}  // namespace

}  // namespace orb
