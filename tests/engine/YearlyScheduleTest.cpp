/*
 * Checks how the yearly kind finds its days, given either as a day of a month or as an index such
 * as the last Sunday. Each table row moves a first day to a valid one and then steps on from
 * result to result, comparing every day with the expected list. Further tests cover IsValidDay,
 * the range of the month, and the separation of yearly from monthly settings on one schedule.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/OrbYearlySchedule.h"
#include "tests/engine/ScheduleKindSupport.h"

namespace orb {

namespace {

using TYearly = TKindUnderTest<TOrbYearlySchedule, IOrbYearlySchedule>;
using K = TScheduleIndexKind;

struct TDate {
  int Y, M, D;
};

struct TYearlyCase {
  const char* Name;
  TDate Start;
  std::uint32_t Month;
  K Kind;
  // A day of the month when Kind is sikNone, otherwise the position among the days of that kind,
  // where -1 means the last one.
  std::int32_t DayOrIndex;
  // Counted in calendar years from the year of Start. From June 2024 with interval 2 and 1 March,
  // the first hit is March 2026, only 21 months later, because 2025 is a quiet year.
  std::uint32_t Interval;
  TDate From;
  std::vector<TDate> Days;  // MoveToValidDay of From, then NextValidDay after NextValidDay
};

// A day the month lacks falls back to its last day for that year only: 29 February gives the 28th
// in 2025 to 2027 and the 29th again in 2028.
const TYearlyCase YearlyCases[] = {
    {"a new schedule fires on 1 January",
     {2024, 1, 1},
     1,
     K::sikNone,
     1,
     1,
     {2024, 1, 1},
     {{2024, 1, 1}, {2025, 1, 1}, {2026, 1, 1}}},
    {"15 March", {2010, 1, 1}, 3, K::sikNone, 15, 1, {2010, 1, 1}, {{2010, 3, 15}, {2011, 3, 15}}},
    {"15 March, passed this year",
     {2010, 1, 1},
     3,
     K::sikNone,
     15,
     1,
     {2010, 5, 1},
     {{2011, 3, 15}}},
    {"31 March never moves into April",
     {2010, 1, 1},
     3,
     K::sikNone,
     31,
     1,
     {2010, 3, 31},
     {{2010, 3, 31}, {2011, 3, 31}}},
    {"29 February",
     {2024, 1, 1},
     2,
     K::sikNone,
     29,
     1,
     {2024, 1, 1},
     {{2024, 2, 29}, {2025, 2, 28}, {2026, 2, 28}, {2027, 2, 28}, {2028, 2, 29}}},
    {"every 2 years from June",
     {2024, 6, 1},
     3,
     K::sikNone,
     1,
     2,
     {2024, 6, 1},
     {{2026, 3, 1}, {2028, 3, 1}}},
    {"every 2 years, quiet year", {2024, 6, 1}, 3, K::sikNone, 1, 2, {2025, 1, 1}, {{2026, 3, 1}}},
    {"last Sunday of October",
     {2024, 1, 1},
     10,
     K::sikSunday,
     -1,
     1,
     {2024, 1, 1},
     {{2024, 10, 27}, {2025, 10, 26}, {2026, 10, 25}}},
    {"first weekday of the year",
     {2022, 1, 1},
     1,
     K::sikWeekDay,
     1,
     1,
     {2022, 1, 1},
     {{2022, 1, 3}, {2023, 1, 2}, {2024, 1, 1}}},
    {"last day of February",
     {2023, 1, 1},
     2,
     K::sikDay,
     -1,
     1,
     {2023, 3, 1},
     {{2024, 2, 29}, {2025, 2, 28}}},
};

TEST(YearlySchedule, DaySequences) {
  for (const auto& c : YearlyCases) {
    TYearly y(TScheduleRecurringKind::srkYearly, Day(c.Start.Y, c.Start.M, c.Start.D));
    y.Intf->SetIndexKind(c.Kind);
    // The kind decides which setter takes DayOrIndex. The cast loses nothing, since the sikNone
    // rows hold positive days and -1 occurs only with an index kind.
    if (c.Kind == K::sikNone) {
      y.Intf->SetDay(static_cast<std::uint32_t>(c.DayOrIndex));
    } else {
      y.Intf->SetIndexValue(c.DayOrIndex);
    }
    y.Intf->SetMonth(c.Month);
    y.Intf->SetInterval(c.Interval);
    TTimeStamp day = Day(c.From.Y, c.From.M, c.From.D, 4321);
    y.Days.MoveToValidDay(day);
    for (size_t i = 0; i < c.Days.size(); ++i) {
      // Each step starts from the previous result, not from the expected day, so one wrong day can
      // also upset the later checks of its row.
      if (i > 0) day = y.Days.NextValidDay(day);
      const TDate& e = c.Days[i];
      EXPECT_EQ(DayText(day), DayText(Day(e.Y, e.M, e.D, 4321))) << c.Name << ", day " << i;
      EXPECT_TRUE(y.Days.IsValidDay(day)) << c.Name << ", day " << i;
    }
  }
}

TEST(YearlySchedule, IsValidDayNeedsYearMonthAndDay) {
  TYearly y(TScheduleRecurringKind::srkYearly, Day(2024, 1, 1));
  y.Intf->SetDay(15);
  y.Intf->SetMonth(3);
  y.Intf->SetInterval(2);
  // Each refused row differs from a valid date in one part only: 2025 in the year, 15 April in the
  // month, 16 March in the day.
  const struct {
    TDate Date;
    bool Valid;
  } rows[] = {{{2024, 3, 15}, true},
              {{2026, 3, 15}, true},
              {{2025, 3, 15}, false},
              {{2024, 4, 15}, false},
              {{2024, 3, 16}, false}};
  for (const auto& r : rows) {
    EXPECT_EQ(y.Days.IsValidDay(Day(r.Date.Y, r.Date.M, r.Date.D)), r.Valid)
        << DayText(Day(r.Date.Y, r.Date.M, r.Date.D));
  }
}

TEST(YearlySchedule, MonthOutOfRangeIsRefused) {
  TYearly y(TScheduleRecurringKind::srkYearly, Day(2024, 1, 1));
  // A value set beforehand shows that the refused months, just outside both ends of the range and
  // the largest unsigned value, do not replace it.
  y.Intf->SetMonth(7);
  for (std::uint32_t month : {0u, 13u, 0xFFFFFFFFu}) {
    try {
      y.Intf->SetMonth(month);
      ADD_FAILURE() << "month " << month << " accepted";
    } catch (const EOrbScheduleError& e) {
      EXPECT_STREQ(e.what(), "Month values should fall in the range 1 .. 12") << month;
    }
    EXPECT_EQ(y.Intf->Month(), 7u) << month;
  }
  // The upper limit itself is accepted, and the earlier refusals do not stop a later valid write.
  y.Intf->SetMonth(12);
  EXPECT_EQ(y.Intf->Month(), 12u);
}

// Both interfaces come from the same schedule. The yearly day 20 and Friday must not reach the
// monthly settings, which still read 10 and sikNone after switching back.
TEST(YearlySchedule, SettingsAreSeparateFromTheMonthlyKind) {
  auto schedule = CreateSchedule();
  auto monthly = Query<IOrbMonthlySchedule>(schedule);
  auto yearly = Query<IOrbYearlySchedule>(schedule);
  schedule->SetRecurringType(TScheduleRecurringKind::srkMonthly);
  monthly->SetDay(10);
  schedule->SetRecurringType(TScheduleRecurringKind::srkYearly);
  yearly->SetDay(20);
  yearly->SetIndexKind(K::sikFriday);
  EXPECT_EQ(yearly->Day(), 20u);
  schedule->SetRecurringType(TScheduleRecurringKind::srkMonthly);
  EXPECT_EQ(monthly->Day(), 10u);
  EXPECT_EQ(monthly->IndexKind(), K::sikNone);
}

}  // namespace

}  // namespace orb
