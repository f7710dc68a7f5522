/*
 * Runs recurring schedules through the search methods and compares the stamps and counters with
 * dates worked out by hand. TRecurring builds a schedule with its pattern within the day, the
 * tests add the settings of the kind through Kind, and the tables supply searches and event
 * sequences. Counters and the last stamp belong to the schedule object, so table rows build a
 * fresh one. The cases cover missed events, day limits, intervals too large for the calendar and
 * random distances.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/engine/ScheduleKindSupport.h"

namespace orb {

namespace {

using R = TScheduleRecurringKind;
using W = TScheduleWeekDay;

// A recurring schedule whose day frequency is set to `start`..`end` every `interval`
// (interval 0: once a day at `start`).
struct TRecurring {
  // The member initialisers have run before this body, so Schedule and Freq are ready to use. With
  // interval 0 the `end` argument is ignored and the end time keeps its default.
  TRecurring(R kind, const TTimeStamp& startDate, std::uint32_t start, std::uint32_t end,
             std::uint32_t interval) {
    Schedule->SetRecurringType(kind);
    Schedule->SetStartDate(startDate);
    Freq->SetStartTime(start);
    if (interval == 0) {
      Freq->SetInterval(0);
    } else {
      Freq->SetEndTime(end);
      Freq->SetInterval(interval);
    }
  }
  // Returns another interface of the same schedule, so what is set through it takes effect on
  // Schedule.
  template <class I>
  TIntfPtr<I> Kind() {
    return Query<I>(Schedule);
  }
  // Must stay declared above Freq: members are initialised in declaration order, and Freq is
  // queried from this pointer.
  TIntfPtr<IOrbSchedule> Schedule = CreateSchedule();
  TIntfPtr<IOrbScheduleDayFrequency> Freq = Query<IOrbScheduleDayFrequency>(Schedule);
};

// Now is 10 January 12:00. The events at 09:00 on 7, 8, 9 and 10 January have passed; with the
// returned one on the 11th that makes 5 events on 5 days. Without counting, only the returned
// event is recorded.
TEST(RecurringEvents, MissedEventsAreCountedUpToNow) {
  for (bool count : {true, false}) {
    TRecurring s(R::srkDaily, Day(2024, 1, 7), 9 * Hour, 0, 0);
    // The expected 5 includes 7 January 2024, a Sunday, so after this call the schedule must run
    // on every day and not just on weekdays.
    s.Kind<IOrbDailySchedule>()->SetInterval(1);
    TFixedClock clock(EncodeDate(2024, 1, 10) + 0.5);
    const TTimeStamp next = s.Schedule->NextEventAfterNow(count);
    EXPECT_EQ(DayText(next), DayText(Day(2024, 1, 11, 9 * Hour))) << count;
    EXPECT_EQ(s.Schedule->TriggerCount(), count ? 5 : 1);
    EXPECT_EQ(s.Schedule->DayCount(), count ? 5 : 1);
    EXPECT_EQ(s.Schedule->LastTriggered(), next);
  }
}

// Hours 8 to 18 give 11 events a day, so 30 steps cover two full days and 8 events of a third. The
// flag must make no difference across those day changes, in results or counters.
TEST(RecurringEvents, NextEventIsTheSameWithAndWithoutCounting) {
  TRecurring a(R::srkDaily, Day(2024, 1, 1), 8 * Hour, 18 * Hour, Hour);
  TRecurring b(R::srkDaily, Day(2024, 1, 1), 8 * Hour, 18 * Hour, Hour);
  for (int i = 0; i < 30; ++i) {
    ASSERT_EQ(DayText(a.Schedule->NextEvent(true)), DayText(b.Schedule->NextEvent(false))) << i;
    ASSERT_EQ(a.Schedule->TriggerCount(), b.Schedule->TriggerCount()) << i;
    ASSERT_EQ(a.Schedule->DayCount(), b.Schedule->DayCount()) << i;
  }
}

// A day limit does not cut the day short: all 11 events of the first day come, and the search ends
// only when the next one would need a second day.
TEST(RecurringEvents, DayCountEndsAfterTheLastEventOfTheDay) {
  TRecurring s(R::srkDaily, Day(2024, 1, 1), 8 * Hour, 18 * Hour, Hour);
  s.Schedule->SetEndType(TScheduleEndKind::sekDayCount);
  s.Schedule->SetEndCount(1);
  for (int hour = 8; hour <= 18; ++hour) {
    EXPECT_EQ(DayText(s.Schedule->NextEvent(false)), DayText(Day(2024, 1, 1, hour * Hour)));
  }
  EXPECT_TRUE(IsNullTimeStamp(s.Schedule->NextEvent(false)));
  EXPECT_EQ(s.Schedule->TriggerCount(), 11);
  EXPECT_EQ(s.Schedule->DayCount(), 1);
}

struct TSearchCase {
  const char* Name;
  TTimeStamp After, Expected;
};

// Monday to Friday, every hour from 08:00 to 18:00, from Monday 2024-01-01.
const TSearchCase WeekDaySearches[] = {
    {"Saturday morning keeps its time", Day(2024, 1, 6, 10 * Hour + 30 * Minute),
     Day(2024, 1, 8, 11 * Hour)},
    {"Sunday before the window", Day(2024, 1, 7, 6 * Hour), Day(2024, 1, 8, 8 * Hour)},
    {"Friday evening", Day(2024, 1, 5, 18 * Hour), Day(2024, 1, 8, 8 * Hour)},
    {"Wednesday evening", Day(2024, 1, 3, 18 * Hour), Day(2024, 1, 4, 8 * Hour)},
    {"Wednesday noon", Day(2024, 1, 3, 12 * Hour), Day(2024, 1, 3, 13 * Hour)},
    {"before the start day", Day(2023, 12, 1, 12 * Hour), Day(2024, 1, 1, 8 * Hour)},
};

// The searches look strictly after the given stamp: Wednesday 12:00, itself an event, gives 13:00.
// A skipped day keeps the time of day, so Saturday 10:30 moves to Monday 10:30 and then to the
// grid point 11:00, not to Monday 08:00.
TEST(RecurringEvents, SearchesOnAWeekdaySchedule) {
  for (const auto& c : WeekDaySearches) {
    TRecurring s(R::srkDaily, Day(2024, 1, 1), 8 * Hour, 18 * Hour, Hour);
    EXPECT_EQ(DayText(s.Schedule->NextEventAfter(c.After, false)), DayText(c.Expected)) << c.Name;
  }
}

// Setup runs after the constructor has fixed one event a day, so it only adds what is special to
// the kind.
struct TSequenceCase {
  const char* Name;
  R Kind;
  TTimeStamp Start;
  std::function<void(TRecurring&)> Setup;
  std::vector<TTimeStamp> Events;
};

const std::int32_t Nine = 9 * Hour;

const TSequenceCase Sequences[] = {
    {"weekly Monday and Friday every 2 weeks",
     R::srkWeekly,
     Day(2024, 1, 3),
     [](TRecurring& s) {
       // Weeks are blocks of seven days from the start day, not calendar weeks. From Wednesday 3
       // January the first block runs to the 9th and holds Friday 5 and Monday 8; the next one
       // used starts on the 17th and holds the 19th and 22nd.
       auto w = s.Kind<IOrbWeeklySchedule>();
       w->SetDaysOfWeek({W::swdMonday, W::swdFriday});
       w->SetInterval(2);
     },
     {Day(2024, 1, 5, Nine), Day(2024, 1, 8, Nine), Day(2024, 1, 19, Nine), Day(2024, 1, 22, Nine),
      Day(2024, 2, 2, Nine)}},
    {"monthly on the last weekday",
     R::srkMonthly,
     Day(2024, 1, 1),
     [](TRecurring& s) {
       auto m = s.Kind<IOrbMonthlySchedule>();
       m->SetIndexKind(TScheduleIndexKind::sikWeekDay);
       // A negative index counts from the end of the month. March 2024 ends on a Sunday, so its
       // last weekday is Friday the 29th.
       m->SetIndexValue(-1);
     },
     {Day(2024, 1, 31, Nine), Day(2024, 2, 29, Nine), Day(2024, 3, 29, Nine),
      Day(2024, 4, 30, Nine), Day(2024, 5, 31, Nine), Day(2024, 6, 28, Nine)}},
    {"yearly on the last Sunday of October",
     R::srkYearly,
     Day(2024, 1, 1),
     [](TRecurring& s) {
       auto y = s.Kind<IOrbYearlySchedule>();
       y->SetIndexKind(TScheduleIndexKind::sikSunday);
       y->SetIndexValue(-1);
       y->SetMonth(10);
     },
     {Day(2024, 10, 27, Nine), Day(2025, 10, 26, Nine), Day(2026, 10, 25, Nine)}},
    {"daily, every 4,000,000,000 days",
     R::srkDaily,
     Day(2024, 1, 1),
     [](TRecurring& s) { s.Kind<IOrbDailySchedule>()->SetInterval(4'000'000'000u); },
     {Day(2024, 1, 1, Nine)}},
    {"weekly, every 4,000,000,000 weeks",
     R::srkWeekly,
     Day(2024, 1, 1),
     [](TRecurring& s) { s.Kind<IOrbWeeklySchedule>()->SetInterval(4'000'000'000u); },
     {Day(2024, 1, 1, Nine)}},
    {"monthly, every 4,000,000,000 months",
     R::srkMonthly,
     Day(2024, 1, 1),
     [](TRecurring& s) { s.Kind<IOrbMonthlySchedule>()->SetInterval(4'000'000'000u); },
     {Day(2024, 1, 1, Nine)}},
    {"yearly, every 4,000,000,000 years",
     R::srkYearly,
     Day(2024, 1, 1),
     [](TRecurring& s) { s.Kind<IOrbYearlySchedule>()->SetInterval(4'000'000'000u); },
     {Day(2024, 1, 1, Nine)}},
};

// The listed events one after another; a sequence that lists few events ends after them
// (for the huge intervals: the next day would lie beyond the calendar).
TEST(RecurringEvents, EventSequencesOfTheKinds) {
  for (const auto& c : Sequences) {
    TRecurring s(c.Kind, c.Start, Nine, 0, 0);
    c.Setup(s);
    for (size_t i = 0; i < c.Events.size(); ++i) {
      EXPECT_EQ(DayText(s.Schedule->NextEvent(false)), DayText(c.Events[i])) << c.Name << ", " << i;
    }
    // Longer lists show just the beginning of a sequence that goes on, so an end is only expected
    // of single-event rows.
    if (c.Events.size() > 1) continue;
    EXPECT_TRUE(IsNullTimeStamp(s.Schedule->NextEvent(false))) << c.Name;
    // The failed search for a second event must not move the counter or the last stamp.
    EXPECT_EQ(s.Schedule->TriggerCount(), 1) << c.Name;
    EXPECT_EQ(s.Schedule->LastTriggered(), c.Events[0]) << c.Name;
  }
}

TEST(RecurringEvents, RandomDistancesWithinEachDay) {
  // The window is 20 seconds long. Steps of 1,000 to 2,999 ms average about 2 seconds, so a day
  // holds around 11 events and 100 steps start about 9 new days.
  TRecurring s(R::srkDaily, Day(2024, 1, 1), 8 * Hour, 8 * Hour + 20'000, 1000);
  s.Freq->SetInterval2(3000);
  TTimeStamp last = s.Schedule->NextEvent(false);
  EXPECT_EQ(DayText(last), DayText(Day(2024, 1, 1, 8 * Hour)));
  int dayStarts = 0;
  for (int i = 0; i < 100; ++i) {
    const TTimeStamp next = s.Schedule->NextEvent(false);
    ASSERT_GT(next, last) << i;
    if (next.Date == last.Date) {
      EXPECT_GE(next.Time - last.Time, 1000) << i;
      // The upper bound is exclusive: 2,999 ms is the longest distance allowed.
      EXPECT_LT(next.Time - last.Time, 3000) << i;
    } else {
      EXPECT_EQ(next.Time, 8 * Hour) << "a new day starts at the start time, " << i;
      ++dayStarts;
    }
    EXPECT_LE(next.Time, 8 * Hour + 20'000) << i;
    last = next;
  }
  EXPECT_GT(dayStarts, 5);
}

}  // namespace

}  // namespace orb
