// The schedule value: its makers, day patterns and ends checked against the engine's rules,
// its events as a range, and the refusals with the engine's messages.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <ranges>
#include <string>
#include <vector>

#include <orbschedule/schedule.h>

#include "engine/OrbScheduleDescription.h"
#include "engine/RRuleExport.h"

namespace orb {

namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

// The result is a local time without a time zone, counted from midnight of the date, so the
// expected texts do not depend on where the tests run.
constexpr local_ms At(year_month_day date, milliseconds time = 0ms) {
  return local_days{date} + time;
}

std::string Text(local_ms t) {
  // floor rounds down even before 1970, where a plain cast would round toward zero. The rest, t -
  // day, is therefore never negative and always less than a day.
  const local_days day = floor<days>(t);
  const year_month_day date{day};
  const hh_mm_ss<milliseconds> clock{t - day};
  char text[40];
  // The casts give the arguments the exact types the format asks for, since the number type behind
  // a chrono duration is left to the library.
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02lld:%02lld:%02lld.%03lld",
                static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), static_cast<long long>(clock.hours().count()),
                static_cast<long long>(clock.minutes().count()),
                static_cast<long long>(clock.seconds().count()),
                static_cast<long long>(clock.subseconds().count()));
  return text;
}

// The first `n` events after `after`, read through the range's own iterator.
std::vector<std::string> First(const Schedule& s, local_ms after, std::size_t n) {
  std::vector<std::string> texts;
  const Schedule::Events events = s.events_from(after);
  // The limit n is what ends the loop for a schedule without an end. A result shorter than n means
  // that the range itself ran out.
  for (auto i = events.begin(); i != events.end() && texts.size() < n; ++i)
    texts.push_back(Text(*i));
  return texts;
}

// clang before 16 cannot instantiate libstdc++'s views.
#if !defined(__clang__) || __clang_major__ >= 16
#define ORB_STD_VIEWS 1
#endif

// These two are checked at compile time, so they also hold for builds that leave out the test with
// the standard views. Being a view is what lets the range be piped into filter and take as a
// temporary.
static_assert(std::ranges::input_range<Schedule::Events>);
static_assert(std::ranges::view<Schedule::Events>);

struct MakerCase {
  const char* Name;
  Schedule Made;
  // This moment is exclusive: an event exactly at it is not among the expected ones. Cases that
  // want the start itself as their first event therefore ask from 1 ms before it.
  local_ms After;
  std::vector<std::string> Events;  // the first events, or all of them
  bool Ends = false;                // there are no more
};

// Each case is read in two ways, through the range and through next_after, and both must agree on
// the first event. The counted ends run from the start of the schedule and not from the moment
// asked: with times(3) from 4 March, asking at noon on 5 March leaves only the event of 6 March.
TEST(ScheduleValueTest, MakersGiveTheirEvents) {
  const local_ms monday = At(2024y / March / 4, 9h);  // a Monday
  // Several cases turn on where the start lies. The second week after Friday 8 March is skipped,
  // so the next is 22 March. The 29 February of 2024 is already past on 4 March, so the yearly
  // case begins with 28 February 2025. With 12-hour steps from midnight, the 00:00 of 4 March lies
  // before the 09:00 start and is no event.
  const MakerCase cases[] = {
      {"once", Schedule::once(monday), monday - 1ms, {"2024-03-04 09:00:00.000"}, true},
      {"once, asked at its event", Schedule::once(monday), monday, {}, true},
      {"daily every 2 days",
       Schedule::daily(monday, 2),
       monday - 1ms,
       {"2024-03-04 09:00:00.000", "2024-03-06 09:00:00.000", "2024-03-08 09:00:00.000"}},
      {"weekdays from a Friday",
       Schedule::weekdays(At(2024y / March / 8, 7h)),
       At(2024y / March / 8, 7h),
       {"2024-03-11 07:00:00.000", "2024-03-12 07:00:00.000", "2024-03-13 07:00:00.000"}},
      {"weekly Monday and Thursday at 08:30",
       Schedule::weekly(monday, {Monday, Thursday}).at(8h + 30min),
       monday,
       {"2024-03-07 08:30:00.000", "2024-03-11 08:30:00.000", "2024-03-14 08:30:00.000"}},
      {"every other week on Friday",
       Schedule::weekly(monday, {Friday}, 2),
       monday,
       {"2024-03-08 09:00:00.000", "2024-03-22 09:00:00.000", "2024-04-05 09:00:00.000"}},
      {"monthly on the 31st, in shorter months their last day",
       Schedule::monthly(At(2024y / January / 31), 31),
       At(2024y / January / 31),
       {"2024-02-29 00:00:00.000", "2024-03-31 00:00:00.000", "2024-04-30 00:00:00.000"}},
      {"monthly on the second Tuesday",
       Schedule::monthly(monday, Tuesday[2]),
       monday,
       {"2024-03-12 09:00:00.000", "2024-04-09 09:00:00.000", "2024-05-14 09:00:00.000"}},
      {"monthly on the last Friday",
       Schedule::monthly(monday, Friday[last]),
       monday,
       {"2024-03-29 09:00:00.000", "2024-04-26 09:00:00.000", "2024-05-31 09:00:00.000"}},
      {"monthly on the last weekday",
       Schedule::monthly(monday, MonthPosition::weekday(-1)),
       monday,
       {"2024-03-29 09:00:00.000", "2024-04-30 09:00:00.000", "2024-05-31 09:00:00.000"}},
      {"monthly on the first weekend day",
       Schedule::monthly(monday, MonthPosition::weekend_day(1)),
       monday,
       {"2024-04-06 09:00:00.000", "2024-05-04 09:00:00.000", "2024-06-01 09:00:00.000"}},
      {"yearly on 29 February",
       Schedule::yearly(monday, February / 29),
       monday,
       {"2025-02-28 09:00:00.000", "2026-02-28 09:00:00.000", "2027-02-28 09:00:00.000"}},
      {"yearly on the last Sunday of October",
       Schedule::yearly(monday, October, Sunday[last]),
       monday,
       {"2024-10-27 09:00:00.000", "2025-10-26 09:00:00.000", "2026-10-25 09:00:00.000"}},
      {"every 30 minutes from 09:00 to 10:00",
       Schedule::daily(monday).every(30min, 9h, 10h),
       monday - 1ms,
       {"2024-03-04 09:00:00.000", "2024-03-04 09:30:00.000", "2024-03-04 10:00:00.000",
        "2024-03-05 09:00:00.000"}},
      {"three times",
       Schedule::daily(monday).times(3),
       monday - 1ms,
       {"2024-03-04 09:00:00.000", "2024-03-05 09:00:00.000", "2024-03-06 09:00:00.000"},
       true},
      {"three times, asked after the second",
       Schedule::daily(monday).times(3),
       At(2024y / March / 5, 12h),
       {"2024-03-06 09:00:00.000"},
       true},
      {"on two days, every 12 hours",
       Schedule::daily(monday).every(12h, 0h, 23h).for_days(2),
       monday,
       {"2024-03-04 12:00:00.000", "2024-03-05 00:00:00.000", "2024-03-05 12:00:00.000"},
       true},
      {"until an event exactly",
       Schedule::daily(monday).until(At(2024y / March / 5, 9h)),
       monday - 1ms,
       {"2024-03-04 09:00:00.000", "2024-03-05 09:00:00.000"},
       true},
      {"the start's day before its time has none of its events",
       Schedule::daily(At(2024y / March / 4, 10h + 30min)).every(1h, 0h, 23h),
       At(2024y / March / 4),
       {"2024-03-04 11:00:00.000", "2024-03-04 12:00:00.000"}},
  };
  for (const MakerCase& c : cases) {
    // For a case that ends, one event more than listed is asked for, so a surplus event would show
    // up in the comparison. With times(3) four are asked for and three must come back. Without
    // Ends only the listed events are compared.
    EXPECT_EQ(First(c.Made, c.After, c.Events.size() + (c.Ends ? 1 : 0)), c.Events) << c.Name;
    const std::optional<local_ms> next = c.Made.next_after(c.After);
    // An empty list has to go with no next event. The assertion leaves the test on a mismatch, so
    // front() below is not reached with an empty list.
    ASSERT_EQ(next.has_value(), !c.Events.empty()) << c.Name;
    if (next) {
      EXPECT_EQ(Text(*next), c.Events.front()) << c.Name;
    }
  }
}

struct RefusalCase {
  const char* Name;
  // A plain function pointer accepts only lambdas that capture nothing, so whatever a case needs
  // has to be a constant or stand at namespace scope, as Start does.
  Schedule (*Make)();
  const char* Subject;
  // Null means that the wording is not compared; the subject still is.
  const char* Message;
};

const local_ms Start = At(2024y / March / 4, 9h);

// The subject names the setting that was refused, and the message is that name, a colon and the
// reason. One setting can be refused for different reasons: a step of 0 must be larger than 0,
// while a step of 24 hours is an invalid time. Dates are held to the years 1 to 9999, so 31
// December of year 0 and 1 January 10000 both fall just outside.
TEST(ScheduleValueTest, RefusesWhatTheEngineRefusesWithItsMessage) {
  const RefusalCase cases[] = {
      {"no day of the week", [] { return Schedule::weekly(Start, {}); }, "Weekly_DaysOfWeek",
       "Weekly_DaysOfWeek: At least one day of the week should be specified"},
      {"every 0 days", [] { return Schedule::daily(Start, 0); }, "Daily_Interval",
       "Daily_Interval: Interval should be larger than 0"},
      {"every 0 weeks", [] { return Schedule::weekly(Start, {Monday}, 0); }, "Weekly_Interval",
       "Weekly_Interval: Interval should be larger than 0"},
      {"day 32", [] { return Schedule::monthly(Start, 32); }, "Monthly_Day",
       "Monthly_Day: Day values should fall in the range 1 .. 31"},
      {"day 0", [] { return Schedule::monthly(Start, 0); }, "Monthly_Day",
       "Monthly_Day: Day values should fall in the range 1 .. 31"},
      {"the 0th weekday", [] { return Schedule::monthly(Start, MonthPosition::weekday(0)); },
       "Monthly_IndexValue", "Monthly_IndexValue: IndexValue can not be 0"},
      {"month 13", [] { return Schedule::yearly(Start, month{13} / 1); }, "Yearly_Month",
       "Yearly_Month: Month values should fall in the range 1 .. 12"},
      {"a time of day of 24 hours", [] { return Schedule::daily(Start).at(24h); }, "Freq_StartTime",
       "Freq_StartTime: Invalid time specification"},
      {"a window that ends before it begins",
       [] { return Schedule::daily(Start).every(1h, 10h, 9h); }, "Freq_EndTime",
       "Freq_EndTime: End time can not be before start time"},
      {"a step of 0", [] { return Schedule::daily(Start).every(0ms, 9h, 10h); }, "Freq_Interval",
       "Freq_Interval: Interval should be larger than 0"},
      {"a step of a day", [] { return Schedule::daily(Start).every(24h, 0h, 1h); }, "Freq_Interval",
       "Freq_Interval: Invalid time specification"},
      {"a negative time of day", [] { return Schedule::daily(Start).at(-1ms); }, "Freq_StartTime",
       "Freq_StartTime: is out of range"},
      {"random distances of 0", [] { return Schedule::daily(Start).random(1s, 0ms, 0h, 1h); },
       "Freq_Interval2", "Freq_Interval2: Interval should be larger than 0"},
      {"a start before year 1", [] { return Schedule::once(At(0y / December / 31)); }, "start",
       "start: lies outside the years 1 to 9999"},
      {"an end after year 9999",
       [] { return Schedule::daily(Start).until(At(10000y / January / 1)); }, "EndDate",
       "EndDate: lies outside the years 1 to 9999"},
      {"an RRULE part that does not map",
       [] { return Schedule::from_rrule("DTSTART:20240304T090000\nRRULE:FREQ=DAILY;BYWEEKNO=3"); },
       "--rrule", nullptr},
  };
  for (const RefusalCase& c : cases) {
    try {
      // The returned schedule is dropped, because the refusal has to come from the maker or setter
      // itself and not from a later use of the value.
      c.Make();
      ADD_FAILURE() << c.Name << ": accepted";
    } catch (const ScheduleError& e) {
      EXPECT_EQ(e.Subject(), c.Subject) << c.Name;
      if (c.Message) {
        EXPECT_STREQ(e.what(), c.Message) << c.Name;
      }
      // Code that catches only std::exception must still find the reason in the text.
      const std::exception& standard = e;
      EXPECT_NE(std::string(standard.what()).find(e.Reason()), std::string::npos) << c.Name;
    }
  }
}

// A setter that throws must not leave half of its change behind. The window of 8 to 18 hours
// survives the refused one, so the events after 09:00 are still 10:00 and 11:00.
TEST(ScheduleValueTest, ARefusedSettingLeavesTheValueAsItWas) {
  Schedule s = Schedule::daily(Start).every(1h, 8h, 18h);
  const Schedule before = s;
  EXPECT_THROW(s.every(1h, 18h, 8h), ScheduleError);
  EXPECT_EQ(s, before);
  EXPECT_EQ(First(s, Start, 2),
            (std::vector<std::string>{"2024-03-04 10:00:00.000", "2024-03-04 11:00:00.000"}));
}

// A copy is independent, so changing b leaves a alone. The weekdays are held as a set, which makes
// Monday, Friday equal to Friday, Monday. A trip through an engine schedule and back gives an
// equal value.
TEST(ScheduleValueTest, IsAValueThatComparesItsSettings) {
  const Schedule a = Schedule::weekly(Start, {Monday, Friday}).at(8h + 30min).times(4);
  Schedule b = a;
  EXPECT_EQ(a, b);
  b.times(5);
  EXPECT_NE(a, b);
  EXPECT_EQ(Schedule::weekly(Start, {Friday, Monday}).at(8h + 30min).times(4), a);
  EXPECT_NE(Schedule::weekly(Start, {Monday}).at(8h + 30min).times(4), a);
  // Once a day is the engine's own form of it: from and to at the time, a step of 1 ms.
  EXPECT_EQ(a.day_times(), (Schedule::DayTimes{8h + 30min, 8h + 30min, 1ms, 0ms}));
  EXPECT_EQ(a.weekly_days().days,
            (TScheduleWeekDays{TScheduleWeekDay::swdMonday, TScheduleWeekDay::swdFriday}));
  EXPECT_EQ(Schedule::from(*a.to_engine()), a);
}

// Every call of begin() starts again at the first event after the moment, here 12:00 and then
// 18:00, whatever an earlier iterator has already read.
TEST(ScheduleValueTest, RangeStartsAfreshEachTime) {
  const Schedule s = Schedule::daily(Start).every(6h, 0h, 18h);
  const Schedule::Events events = s.events_from(Start);
  std::vector<std::string> twice;
  for (int run = 0; run < 2; ++run) {
    auto i = events.begin();
    twice.push_back(Text(*i));
    i++;
    twice.push_back(Text(*i));
  }
  EXPECT_EQ(twice,
            (std::vector<std::string>{"2024-03-04 12:00:00.000", "2024-03-04 18:00:00.000",
                                      "2024-03-04 12:00:00.000", "2024-03-04 18:00:00.000"}));
  // The value the range was made from may go; the range keeps its own copy.
  const Schedule::Events ended = Schedule::once(Start).events_from(Start - 1h);
  auto i = ended.begin();
  ASSERT_NE(i, ended.end());
  // A one-shot has a single event, so one step brings the iterator to the end.
  ++i;
  EXPECT_EQ(i, ended.end());
}

#ifdef ORB_STD_VIEWS
// The schedule has no end, so take(2) is what finishes the loop. The 12:00 and 18:00 of 4 March
// are filtered out, and the first two events before noon are 00:00 and 06:00 on 5 March.
TEST(ScheduleValueTest, RangeComposesWithViews) {
  const Schedule s = Schedule::daily(Start).every(6h, 0h, 18h);
  auto mornings = s.events_from(Start) |
                  std::views::filter([](local_ms e) { return e - floor<days>(e) < 12h; }) |
                  std::views::take(2);
  std::vector<std::string> texts;
  for (local_ms e : mornings) texts.push_back(Text(e));
  EXPECT_EQ(texts,
            (std::vector<std::string>{"2024-03-05 00:00:00.000", "2024-03-05 06:00:00.000"}));
  // distance walks the range to its end, so it may only be used on a schedule that has one. Asking
  // from an hour before the start includes the first event, which makes three.
  EXPECT_EQ(std::ranges::distance(Schedule::daily(Start).times(3).events_from(Start - 1h)), 3);
}
#endif

// The words and the rule of a value are compared with what the engine functions give for the same
// schedule, so the two can not drift apart.
TEST(ScheduleValueTest, WordsAndRRuleComeFromTheEngine) {
  const Schedule s =
      Schedule::weekly(Start + days{1}, {Tuesday, Thursday}, 2).every(30min, 9h, 17h + 30min);
  EXPECT_EQ(s.describe(), DescribeSchedule(*s.to_engine()).Sentence);
  const std::optional<std::string> rule = s.to_rrule();
  ASSERT_TRUE(rule.has_value());
  EXPECT_EQ(*rule, ScheduleToRRuleText(*s.to_engine()));
  // The rule read back is judged by its next event after Start, not by equality of the settings.
  EXPECT_EQ(Schedule::from_rrule(*rule).next_after(Start), s.next_after(Start));
  // Random distances have no rule.
  EXPECT_EQ(Schedule::daily(Start).random(1min, 2min, 0h, 1h).to_rrule(), std::nullopt);
  // A schedule that never fires says so after its sentence.
  const std::string never = Schedule::daily(Start).times(0).describe();
  EXPECT_NE(never.find(DescribeSchedule(*Schedule::daily(Start).times(0).to_engine()).NeverFires),
            std::string::npos);
  // With a count of 0 there is no event at all, not even when asked from before the start.
  EXPECT_EQ(Schedule::daily(Start).times(0).next_after(Start - 1h), std::nullopt);
}

}  // namespace

}  // namespace orb
