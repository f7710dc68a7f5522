/*
 * Defines the six recurrences to be measured, each as a setup function for the engine's schedule
 * and as an iCalendar rule, plus the helpers the benchmarks share. MakeBenchSchedule sets the
 * common start, applies a scenario's setup and resets the schedule, ready for the first event.
 * After the timed loop, the two report functions turn totals over all passes into named counters,
 * which the reporter later looks up by those names.
 */
#include "bench/engine/BenchScenarios.h"

namespace orb {

namespace {
constexpr std::int32_t Hour = 3'600'000;

void OnceAt(IOrbSchedule& s, std::int32_t time) {
  auto freq = Query<IOrbScheduleDayFrequency>(&s);
  freq->SetStartTime(static_cast<std::uint32_t>(time));
  // An interval of 0 leaves a single event on the day, at the start time.
  freq->SetInterval(0);
}

void DailyAtNine(IOrbSchedule& s) {
  s.SetRecurringType(TScheduleRecurringKind::srkDaily);
  Query<IOrbDailySchedule>(&s)->SetInterval(1);
  OnceAt(s, 9 * Hour);
}

void HalfSecondGrid(IOrbSchedule& s) {
  s.SetRecurringType(TScheduleRecurringKind::srkDaily);
  Query<IOrbDailySchedule>(&s)->SetInterval(1);
  // Two events fall in each second while FREQ=SECONDLY gives one, hence the 2 that ends this
  // scenario's table row.
  Query<IOrbScheduleDayFrequency>(&s)->SetInterval(500);
}

void HourlyOnWeekDays(IOrbSchedule& s) {
  s.SetRecurringType(TScheduleRecurringKind::srkDaily);
  Query<IOrbDailySchedule>(&s)->SetEveryWeekDay(true);
  auto freq = Query<IOrbScheduleDayFrequency>(&s);
  freq->SetStartTime(8 * Hour);
  // The end time is itself an event: hourly from 8:00 to 18:00 makes 11 a day, matching the eleven
  // BYHOUR values.
  freq->SetEndTime(18 * Hour);
  freq->SetInterval(Hour);
}

void MondayFridayEveryOtherWeek(IOrbSchedule& s) {
  s.SetRecurringType(TScheduleRecurringKind::srkWeekly);
  auto weekly = Query<IOrbWeeklySchedule>(&s);
  weekly->SetDaysOfWeek({TScheduleWeekDay::swdMonday, TScheduleWeekDay::swdFriday});
  weekly->SetInterval(2);
  OnceAt(s, 9 * Hour);
}

void LastWeekDayOfTheMonth(IOrbSchedule& s) {
  s.SetRecurringType(TScheduleRecurringKind::srkMonthly);
  auto monthly = Query<IOrbMonthlySchedule>(&s);
  monthly->SetIndexKind(TScheduleIndexKind::sikWeekDay);
  monthly->SetIndexValue(-1);
  OnceAt(s, 9 * Hour);
}

void LastSundayOfOctober(IOrbSchedule& s) {
  s.SetRecurringType(TScheduleRecurringKind::srkYearly);
  auto yearly = Query<IOrbYearlySchedule>(&s);
  yearly->SetIndexKind(TScheduleIndexKind::sikSunday);
  yearly->SetIndexValue(-1);
  yearly->SetMonth(10);
  OnceAt(s, 9 * Hour);
}
}  // namespace

// The order matters: CatchUpScenario and the catch-up cases pick rows by index.
const TBenchScenario BenchScenarios[6] = {
    {"S1_daily_0900", DailyAtNine, "FREQ=DAILY", 9, 1000, 1},
    {"S2_grid_500ms", HalfSecondGrid, "FREQ=SECONDLY", 0, 100'000, 2},
    {"S3_hourly_weekdays", HourlyOnWeekDays,
     "FREQ=HOURLY;BYDAY=MO,TU,WE,TH,FR;BYHOUR=8,9,10,11,12,13,14,15,16,17,18", 8, 1000, 1},
    {"S4_weekly_mon_fri_2w", MondayFridayEveryOtherWeek, "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,FR", 9,
     500, 1},
    {"S5_monthly_last_weekday", LastWeekDayOfTheMonth,
     "FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1", 9, 240, 1},
    {"S6_yearly_last_sun_oct", LastSundayOfOctober, "FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU", 9, 40, 1},
};

TTimeStamp BenchStart() {
  return DateTimeToTimeStamp(EncodeDate(2024, 1, 1));
}

TIntfPtr<IOrbSchedule> MakeBenchSchedule(const TBenchScenario& scenario) {
  auto schedule = CreateSchedule();
  schedule->SetStartDate(BenchStart());
  scenario.Setup(*schedule);
  schedule->Reset();
  return schedule;
}

void ReportPerEvent(benchmark::State& state, std::uint64_t events) {
  state.SetItemsProcessed(static_cast<std::int64_t>(events));
  // A rate is events per second, and kInvert turns it into seconds per event: 1,000,000 events in
  // 0.005 s give 5e-9, shown as 5n.
  state.counters["per_event"] = benchmark::Counter(
      static_cast<double>(events), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void ReportAllocations(benchmark::State& state, std::uint64_t events, std::uint64_t allocations) {
  state.counters["allocs_per_event"] =
      events ? static_cast<double>(allocations) / static_cast<double>(events) : 0.0;
}

}  // namespace orb
