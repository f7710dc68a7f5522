// Recurring schedules far from the present: years before 1 and after 9999 follow the
// proleptic Gregorian calendar exactly, and the last day a stamp can hold ends every kind
// cleanly.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

#include "tests/engine/ScheduleKindSupport.h"

namespace orb {

namespace {

using R = TScheduleRecurringKind;
using K = TScheduleIndexKind;

struct TYmd {
  int Y, M, D;
};

// A recurring schedule with one event a day at 09:00 from `start`.
TIntfPtr<IOrbSchedule> OnceAtNine(R kind, const TTimeStamp& start) {
  auto schedule = CreateSchedule();
  schedule->SetRecurringType(kind);
  schedule->SetStartDate(start);
  auto freq = Query<IOrbScheduleDayFrequency>(schedule);
  freq->SetStartTime(9 * Hour);
  freq->SetInterval(0);
  return schedule;
}

struct TFarCase {
  const char* Name;
  R Kind;
  TYmd Start;
  std::function<void(IOrbSchedule&)> Setup;
  std::vector<TYmd> Events;
};

void MonthDay(IOrbMonthlySchedule& m, std::uint32_t day) {
  m.SetDay(day);
}

const TFarCase FarCases[] = {
    {"day 31 monthly into year 10000",
     R::srkMonthly,
     {9999, 11, 1},
     [](IOrbSchedule& s) { MonthDay(*Query<IOrbMonthlySchedule>(&s), 31); },
     {{9999, 11, 30}, {9999, 12, 31}, {10000, 1, 31}, {10000, 2, 29}, {10000, 3, 31}}},
    {"29 February, year 10000 is a leap year and 10100 is not",
     R::srkYearly,
     {9999, 1, 1},
     [](IOrbSchedule& s) {
       auto y = Query<IOrbYearlySchedule>(&s);
       y->SetDay(29);
       y->SetMonth(2);
     },
     {{9999, 2, 28}, {10000, 2, 29}, {10001, 2, 28}}},
    {"29 February every 100 years from 10000",
     R::srkYearly,
     {10000, 1, 1},
     [](IOrbSchedule& s) {
       auto y = Query<IOrbYearlySchedule>(&s);
       y->SetDay(29);
       y->SetMonth(2);
       y->SetInterval(100);
     },
     {{10000, 2, 29}, {10100, 2, 28}, {10200, 2, 28}, {10300, 2, 28}, {10400, 2, 29}}},
    {"last Sunday of October in far years",
     R::srkYearly,
     {65535, 1, 1},
     [](IOrbSchedule& s) {
       auto y = Query<IOrbYearlySchedule>(&s);
       y->SetIndexKind(K::sikSunday);
       y->SetIndexValue(-1);
       y->SetMonth(10);
     },
     // 400 years repeat the weekdays: as in 335, 336 and 337 (Sundays 27, 25 and 31 October).
     {{65535, 10, 27}, {65536, 10, 25}, {65537, 10, 31}}},
    {"leap years before year 1",
     R::srkYearly,
     {-8, 1, 1},
     [](IOrbSchedule& s) {
       auto y = Query<IOrbYearlySchedule>(&s);
       y->SetDay(29);
       y->SetMonth(2);
     },
     {{-8, 2, 29}, {-7, 2, 28}, {-6, 2, 28}, {-5, 2, 28}, {-4, 2, 29}}},
    {"first weekday of the month before year 1",
     R::srkMonthly,
     {-100, 1, 1},
     [](IOrbSchedule& s) {
       auto m = Query<IOrbMonthlySchedule>(&s);
       m->SetIndexKind(K::sikWeekDay);
       m->SetIndexValue(1);
     },
     // As 1900 (1 January a Monday, 1 February a Thursday, 1 March a Thursday).
     {{-100, 1, 1}, {-100, 2, 1}, {-100, 3, 1}}},
};

TEST(CalendarRange, YearsOutsideOneToNineThousandAreExactlyGregorian) {
  for (const auto& c : FarCases) {
    auto schedule = OnceAtNine(c.Kind, Day(c.Start.Y, c.Start.M, c.Start.D));
    c.Setup(*schedule);
    for (size_t i = 0; i < c.Events.size(); ++i) {
      const TYmd& e = c.Events[i];
      const TTimeStamp expected = Day(e.Y, e.M, e.D, 9 * Hour);
      EXPECT_EQ(schedule->NextEvent(false), expected)
          << c.Name << ", event " << i << " should be " << e.Y << "-" << e.M << "-" << e.D;
    }
  }
}

// Every kind, started shortly before the last day a stamp can hold: the events run up to that
// day and then end; nothing wraps around to early days.
TEST(CalendarRange, TheLastDayOfTheCalendarEndsEveryKind) {
  constexpr std::int32_t Last = std::numeric_limits<std::int32_t>::max();
  const struct {
    const char* Name;
    R Kind;
    std::function<void(IOrbSchedule&)> Setup;
  } kinds[] = {
      {"weekdays", R::srkDaily, [](IOrbSchedule&) {}},
      {"every day", R::srkDaily,
       [](IOrbSchedule& s) { Query<IOrbDailySchedule>(&s)->SetInterval(1); }},
      {"every 3 days", R::srkDaily,
       [](IOrbSchedule& s) { Query<IOrbDailySchedule>(&s)->SetInterval(3); }},
      {"Mondays", R::srkWeekly, [](IOrbSchedule&) {}},
      {"every day of the week", R::srkWeekly,
       [](IOrbSchedule& s) {
         Query<IOrbWeeklySchedule>(&s)->SetDaysOfWeek(TScheduleWeekDays::FromBits(0x7F));
       }},
      {"every other week", R::srkWeekly,
       [](IOrbSchedule& s) { Query<IOrbWeeklySchedule>(&s)->SetInterval(2); }},
      {"monthly, day 1", R::srkMonthly, [](IOrbSchedule&) {}},
      {"monthly, last day", R::srkMonthly,
       [](IOrbSchedule& s) {
         auto m = Query<IOrbMonthlySchedule>(&s);
         m->SetIndexKind(K::sikDay);
         m->SetIndexValue(-1);
       }},
      {"yearly, 31 December", R::srkYearly,
       [](IOrbSchedule& s) {
         auto y = Query<IOrbYearlySchedule>(&s);
         y->SetDay(31);
         y->SetMonth(12);
       }},
  };
  for (const auto& k : kinds) {
    for (std::int32_t daysBefore : {0, 1, 6, 40, 800}) {
      auto schedule = OnceAtNine(k.Kind, {0, Last - daysBefore});
      k.Setup(*schedule);
      TTimeStamp last = NullTimeStamp();
      int events = 0;
      for (; events <= daysBefore + 1; ++events) {
        const TTimeStamp next = schedule->NextEvent(false);
        if (IsNullTimeStamp(next)) break;
        ASSERT_GT(next, last) << k.Name << ", " << daysBefore << " days before the end";
        ASSERT_EQ(next.Time, 9 * Hour) << k.Name;
        last = next;
      }
      EXPECT_LE(events, daysBefore + 1) << k.Name << ", " << daysBefore << " days before the end";
      EXPECT_TRUE(IsNullTimeStamp(schedule->NextEvent(false)))
          << k.Name << ", " << daysBefore << " days before the end";
      EXPECT_EQ(schedule->TriggerCount(), events) << k.Name;
    }
  }
}

// Day 0 (31 December of year 0) is where a stamp's Date also means "no event yet": a
// recurring schedule ends before it instead of starting over from its start for ever, and one
// that steps over it goes on.
TEST(CalendarRange, RecurringSchedulesEndBeforeDayZero) {
  const struct {
    const char* Name;
    R Kind;
    std::vector<std::int32_t> Days;  // the event days; the schedule ends after them
    bool Ends;
  } cases[] = {
      {"every day", R::srkDaily, {-3, -2, -1}, true},
      {"weekdays (day 0 is a Sunday)", R::srkDaily, {-3, -2, 1, 2}, false},
      {"Mondays", R::srkWeekly, {1, 8}, false},
      {"monthly on day 31 (30 November, then day 0)", R::srkMonthly, {-31}, true},
  };
  for (const auto& c : cases) {
    TTimeStamp start{0, -3};
    if (c.Kind == R::srkMonthly) start.Date = -35;  // 26 November of year 0
    auto schedule = OnceAtNine(c.Kind, start);
    if (c.Kind == R::srkDaily && c.Ends) Query<IOrbDailySchedule>(schedule)->SetInterval(1);
    if (c.Kind == R::srkMonthly) Query<IOrbMonthlySchedule>(schedule)->SetDay(31);
    std::vector<std::int32_t> days;
    for (int i = 0; i < 5; ++i) {
      const TTimeStamp next = schedule->NextEvent(false);
      if (IsNullTimeStamp(next)) break;
      days.push_back(next.Date);
    }
    if (c.Ends) {
      EXPECT_EQ(days, c.Days) << c.Name;
    } else {
      ASSERT_GE(days.size(), c.Days.size()) << c.Name;
      EXPECT_EQ(std::vector<std::int32_t>(days.begin(), days.begin() + c.Days.size()), c.Days)
          << c.Name;
    }
    // Counting the missed events up to now returns, also when the schedule ends on the way.
    schedule->Reset();
    TFixedClock clock(EncodeDate(2024, 1, 1));
    const TTimeStamp now = schedule->NextEventAfterNow(true);
    EXPECT_EQ(IsNullTimeStamp(now), c.Ends) << c.Name;
  }
}

}  // namespace

}  // namespace orb
