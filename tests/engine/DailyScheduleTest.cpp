/*
 * Checks which days a daily schedule accepts, where it moves other days, and which valid day comes
 * next. The cases are tables of January 2024 day numbers, and CheckDays runs one table against a
 * schedule that the test has set up. The other tests write through the interface between calls and
 * read the result back, which covers the stored interval, the weekday mode and a changed start
 * date.
 */
#include <gtest/gtest.h>

#include "engine/OrbDailySchedule.h"
#include "tests/engine/ScheduleKindSupport.h"

namespace orb {

namespace {

using TDaily = TKindUnderTest<TOrbDailySchedule, IOrbDailySchedule>;

struct TDayCase {
  int Day;  // of January 2024; the 1st is a Monday
  bool Valid;
  // Both count on past the end of the month, because CheckDays adds them to the date of 1 January:
  // 34 is 3 February.
  int MovedTo, Next;
};

// Every weekday: Saturday and Sunday move to Monday, Friday is followed by Monday.
const TDayCase WeekDayCases[] = {
    {1, true, 1, 2}, {2, true, 2, 3},  {3, true, 3, 4},  {4, true, 4, 5},
    {5, true, 5, 8}, {6, false, 8, 8}, {7, false, 8, 8}, {8, true, 8, 9},
};

// Every third day from Monday 2024-01-01, weekends included.
const TDayCase ThreeDayCases[] = {
    {1, true, 1, 4},  {2, false, 4, 4}, {3, false, 4, 4}, {4, true, 4, 7},
    {5, false, 7, 7}, {6, false, 7, 7}, {7, true, 7, 10}, {31, true, 31, 34},
};

// Every day: the weekend fires too.
const TDayCase EveryDayCases[] = {
    {5, true, 5, 6},
    {6, true, 6, 7},
    {7, true, 7, 8},
};

template <size_t N>
void CheckDays(const TDaily& d, const TDayCase (&cases)[N], const char* mode) {
  const std::int32_t time = 9 * Hour + 123;
  for (const auto& c : cases) {
    const TTimeStamp stamp = Day(2024, 1, 1, time);
    // The time of day is the same in the input and in the expected stamps, since a move changes
    // the date alone.
    const TTimeStamp at{time, stamp.Date + c.Day - 1};
    const TTimeStamp moved{time, stamp.Date + c.MovedTo - 1};
    const TTimeStamp next{time, stamp.Date + c.Next - 1};
    EXPECT_EQ(d.Days.IsValidDay(at), c.Valid) << mode << ", day " << c.Day;
    TTimeStamp m = at;
    d.Days.MoveToValidDay(m);
    EXPECT_EQ(DayText(m), DayText(moved)) << mode << ", move from day " << c.Day;
    EXPECT_EQ(DayText(d.Days.NextValidDay(at)), DayText(next))
        << mode << ", next after day " << c.Day;
  }
}

TEST(DailySchedule, EveryWeekDay) {
  // No mode is written here, so this also pins weekday mode as the default. The start is Wednesday
  // the 3rd, yet the table begins on the 1st: the start day plays no part in this mode.
  TDaily d(TScheduleRecurringKind::srkDaily, Day(2024, 1, 3));
  EXPECT_TRUE(d.Intf->EveryWeekDay());
  EXPECT_EQ(d.Intf->Interval(), 0u);  // the stored 1 is not shown
  CheckDays(d, WeekDayCases, "every weekday");
}

TEST(DailySchedule, EveryThirdDayFromTheStartDay) {
  // The start is at 17:00 and the checks are at 09:00, so day 1 is valid only if the time of the
  // start is ignored.
  TDaily d(TScheduleRecurringKind::srkDaily, Day(2024, 1, 1, 17 * Hour));
  d.Intf->SetInterval(3);
  CheckDays(d, ThreeDayCases, "every 3 days");
}

TEST(DailySchedule, EveryDay) {
  TDaily d(TScheduleRecurringKind::srkDaily, Day(2023, 6, 1));
  d.Intf->SetInterval(1);
  CheckDays(d, EveryDayCases, "every day");
}

TEST(DailySchedule, StartDateIsReadAtEveryCall) {
  TDaily d(TScheduleRecurringKind::srkDaily, Day(2024, 1, 1));
  d.Intf->SetInterval(3);
  TTimeStamp s = Day(2024, 1, 3);
  d.Days.MoveToValidDay(s);
  EXPECT_EQ(DayText(s), DayText(Day(2024, 1, 4)));
  // Counting by threes from the 2nd gives 2, 5, 8, so the 3rd now moves to the 5th and no longer
  // to the 4th.
  d.Schedule->SetStartDate(Day(2024, 1, 2));
  s = Day(2024, 1, 3);
  d.Days.MoveToValidDay(s);
  EXPECT_EQ(DayText(s), DayText(Day(2024, 1, 5)));
}

TEST(DailySchedule, IntervalWritesSwitchModes) {
  TDaily d(TScheduleRecurringKind::srkDaily, Day(2024, 1, 1));
  d.Intf->SetInterval(5);
  EXPECT_FALSE(d.Intf->EveryWeekDay());
  EXPECT_EQ(d.Intf->Interval(), 5u);
  d.Intf->SetEveryWeekDay(true);
  EXPECT_EQ(d.Intf->Interval(), 0u);
  EXPECT_EQ(d.Intf->Interval2(), 0u);
  d.Intf->SetEveryWeekDay(false);
  EXPECT_EQ(d.Intf->Interval(), 5u);

  d.Intf->SetEveryWeekDay(true);
  try {
    d.Intf->SetInterval(0);
    ADD_FAILURE() << "interval 0 accepted";
  } catch (const EOrbScheduleError& e) {
    EXPECT_STREQ(e.what(), "Interval should be larger than 0");
  }
  // The refused write must leave both the mode and the hidden 5 as they were.
  EXPECT_TRUE(d.Intf->EveryWeekDay());
  d.Intf->SetEveryWeekDay(false);
  EXPECT_EQ(d.Intf->Interval(), 5u);

  d.Intf->SetEveryWeekDay(true);
  d.Intf->SetInterval2(0);  // accepted, and leaves the weekday mode
  EXPECT_FALSE(d.Intf->EveryWeekDay());
  d.Intf->SetInterval2(7);
  EXPECT_EQ(d.Intf->Interval2(), 7u);
  EXPECT_EQ(DayText(d.Days.NextValidDay(Day(2024, 1, 1))), DayText(Day(2024, 1, 6)))
      << "Interval2 takes no part in the days";
}

}  // namespace

}  // namespace orb
