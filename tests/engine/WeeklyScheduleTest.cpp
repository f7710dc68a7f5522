/*
 * Checks how the weekly kind finds its days: a table of January 2024 cases is run through
 * MoveToValidDay or NextValidDay, and each result must also pass IsValidDay. Settings go in
 * through the schedule's interface (Intf), while the day calculations are called on Days of the
 * same object. The last test makes sure a refused setting throws and leaves the earlier values in
 * place.
 */
#include <gtest/gtest.h>

#include "engine/OrbWeeklySchedule.h"
#include "tests/engine/ScheduleKindSupport.h"

namespace orb {

namespace {

using TWeekly = TKindUnderTest<TOrbWeeklySchedule, IOrbWeeklySchedule>;
using W = TScheduleWeekDay;

// Move keeps a day that is already valid (the 15th stays the 15th), while Next looks strictly
// after it (from Monday the 1st to the 8th).
enum class TOp { Move, Next };

struct TWeeklyCase {
  const char* Name;
  int StartDay;  // of January 2024; the 1st is a Monday, the 3rd a Wednesday
  TScheduleWeekDays Days;
  // Weeks are seven-day windows counted from StartDay, not calendar weeks. With StartDay 3 and
  // interval 2, the 3rd to the 9th fire, the 10th to the 16th are quiet and the 17th to the 23rd
  // fire again.
  std::uint32_t Interval;
  TOp Op;
  int From, Expected;  // days of January 2024 (32 is 1 February)
};

const TWeeklyCase WeeklyCases[] = {
    {"Mondays, from a Tuesday", 1, {W::swdMonday}, 1, TOp::Move, 2, 8},
    {"Mondays, after a Monday", 1, {W::swdMonday}, 1, TOp::Next, 1, 8},
    {"Mondays, a Monday stays", 1, {W::swdMonday}, 1, TOp::Move, 15, 15},
    {"Mon+Fri /2, start day", 3, {W::swdMonday, W::swdFriday}, 2, TOp::Move, 3, 5},
    {"Mon+Fri /2, after Friday", 3, {W::swdMonday, W::swdFriday}, 2, TOp::Next, 5, 8},
    {"Mon+Fri /2, after Monday", 3, {W::swdMonday, W::swdFriday}, 2, TOp::Next, 8, 19},
    {"Mon+Fri /2, from the window's last day",
     3,
     {W::swdMonday, W::swdFriday},
     2,
     TOp::Move,
     9,
     19},
    {"Mon+Fri /2, inside a quiet window", 3, {W::swdMonday, W::swdFriday}, 2, TOp::Move, 12, 19},
    {"Mon+Wed /2, after Monday", 3, {W::swdMonday, W::swdWednesday}, 2, TOp::Next, 8, 17},
    // Wednesday the 17th is valid and earlier, but the jump keeps Monday's weekday.
    {"Mon+Wed /2, jump passes a valid day",
     3,
     {W::swdMonday, W::swdWednesday},
     2,
     TOp::Move,
     11,
     22},
    {"Sundays, six steps", 1, {W::swdSunday}, 1, TOp::Move, 1, 7},
    {"Sundays /3, next window", 1, {W::swdSunday}, 3, TOp::Next, 7, 28},
    {"every day /2, quiet window",
     1,
     {W::swdMonday, W::swdTuesday, W::swdWednesday, W::swdThursday, W::swdFriday, W::swdSaturday,
      W::swdSunday},
     2,
     TOp::Move,
     10,
     17},
};

TEST(WeeklySchedule, DayOperations) {
  for (const auto& c : WeeklyCases) {
    // The start is at 8 hours but the tested days carry 777 ms, so windows must be counted by
    // date. The 17th is 14 days after the 3rd by date, yet less than 14 full days by elapsed time,
    // which would put it in the quiet window.
    TWeekly w(TScheduleRecurringKind::srkWeekly, Day(2024, 1, c.StartDay, 8 * Hour));
    w.Intf->SetDaysOfWeek(c.Days);
    w.Intf->SetInterval(c.Interval);
    const TTimeStamp jan1 = Day(2024, 1, 1, 777);
    const TTimeStamp from{777, jan1.Date + c.From - 1};
    const TTimeStamp expected{777, jan1.Date + c.Expected - 1};
    TTimeStamp result = from;
    if (c.Op == TOp::Move) {
      w.Days.MoveToValidDay(result);
    } else {
      result = w.Days.NextValidDay(from);
    }
    EXPECT_EQ(DayText(result), DayText(expected)) << c.Name;
    EXPECT_TRUE(w.Days.IsValidDay(result)) << c.Name;
  }
}

TEST(WeeklySchedule, IsValidDayNeedsWeekdayAndFiringWindow) {
  TWeekly w(TScheduleRecurringKind::srkWeekly, Day(2024, 1, 3));
  w.Intf->SetDaysOfWeek({W::swdMonday, W::swdFriday});
  w.Intf->SetInterval(2);
  // The 12th and 15th have a chosen weekday but lie in the quiet window; the 3rd lies in a firing
  // window but is a Wednesday; the 10th fails on both counts.
  const struct {
    int Day;
    bool Valid;
  } rows[] = {{5, true}, {8, true}, {12, false}, {15, false}, {19, true}, {10, false}, {3, false}};
  for (const auto& r : rows) {
    EXPECT_EQ(w.Days.IsValidDay(Day(2024, 1, r.Day)), r.Valid) << "2024-01-" << r.Day;
  }
}

TEST(WeeklySchedule, RefusedSettingsChangeNothing) {
  TWeekly w(TScheduleRecurringKind::srkWeekly, Day(2024, 1, 1));
  w.Intf->SetDaysOfWeek({W::swdTuesday});
  w.Intf->SetInterval(3);
  // Interval and Interval2 get different values, so a setter that writes to the wrong one shows up
  // below.
  w.Intf->SetInterval2(4);
  const struct {
    const char* Name;
    void (*Write)(IOrbWeeklySchedule&);
    const char* Message;
  } rows[] = {
      {"empty set", [](IOrbWeeklySchedule& i) { i.SetDaysOfWeek({}); },
       "At least one day of the week should be specified"},
      {"only the no-day bit",
       [](IOrbWeeklySchedule& i) { i.SetDaysOfWeek(TScheduleWeekDays::FromBits(0x80)); },
       "At least one day of the week should be specified"},
      {"interval 0", [](IOrbWeeklySchedule& i) { i.SetInterval(0); },
       "Interval should be larger than 0"},
      {"interval2 0", [](IOrbWeeklySchedule& i) { i.SetInterval2(0); },
       "Interval should be larger than 0"},
  };
  for (const auto& r : rows) {
    try {
      r.Write(*w.Intf);
      ADD_FAILURE() << r.Name << " accepted";
    } catch (const EOrbScheduleError& e) {
      EXPECT_STREQ(e.what(), r.Message) << r.Name;
    }
    // Checked after every row on the same object, so a setter that stores its value before it
    // throws is caught here.
    EXPECT_EQ(w.Intf->DaysOfWeek(), TScheduleWeekDays{W::swdTuesday}) << r.Name;
    EXPECT_EQ(w.Intf->Interval(), 3u) << r.Name;
    EXPECT_EQ(w.Intf->Interval2(), 4u) << r.Name;
  }
}

}  // namespace

}  // namespace orb
