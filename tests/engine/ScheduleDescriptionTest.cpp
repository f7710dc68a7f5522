// A schedule in words: one sentence per kind, index kind, day pattern and end, and the
// statement of why a schedule produces no event.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/OrbDescriptionStrings.h"
#include "engine/OrbRandom.h"
#include "engine/OrbScheduleDescription.h"
#include "tests/engine/ScheduleCoreSupport.h"

namespace orb {

namespace {

using namespace core_test;
using K = TScheduleIndexKind;
using W = TScheduleWeekDay;

using TSetup = std::function<void(IOrbSchedule&)>;

// Replaces the default start, which comes from the clock, by midnight of Tuesday 5 March 2024, so
// the expected texts do not depend on when the test runs. Setup comes last and may override that
// start.
TIntfPtr<IOrbSchedule> Made(const TSetup& setup) {
  TIntfPtr<IOrbSchedule> s = CreateSchedule();
  s->SetStartDate(Day(2024, 3, 5));
  setup(*s);
  return s;
}

// The pointer refers to the schedule itself, so a setting made through a temporary from here
// remains after the pointer is gone.
auto Frequency(IOrbSchedule& s) {
  return Query<IOrbScheduleDayFrequency>(&s);
}

// Interval 0 means one event a day at the start time. The end time is left as it is, since it
// plays no part then.
void OnceAt(IOrbSchedule& s, std::int32_t time) {
  Frequency(s)->SetStartTime(static_cast<std::uint32_t>(time));
  Frequency(s)->SetInterval(0);
}

// Sets a window with events at from, from + every and so on up to and including `to` if the step
// lands on it. Interval2 is not touched; rows that want random distances set it after this call.
void Grid(IOrbSchedule& s, std::int32_t from, std::int32_t to, std::int32_t every) {
  Frequency(s)->SetStartTime(static_cast<std::uint32_t>(from));
  Frequency(s)->SetEndTime(static_cast<std::uint32_t>(to));
  Frequency(s)->SetInterval(static_cast<std::uint32_t>(every));
}

// An interval of 0 stands for the Monday to Friday pattern that a new daily schedule has. Any
// other value switches that pattern off first, then sets the number of days.
void Daily(IOrbSchedule& s, std::uint32_t interval) {
  s.SetRecurringType(TScheduleRecurringKind::srkDaily);
  if (interval == 0) return;
  Query<IOrbDailySchedule>(&s)->SetEveryWeekDay(false);
  Query<IOrbDailySchedule>(&s)->SetInterval(interval);
}

// Both settings are always written, so a row never relies on the default days or interval of a new
// schedule.
void Weekly(IOrbSchedule& s, TScheduleWeekDays days, std::uint32_t interval) {
  s.SetRecurringType(TScheduleRecurringKind::srkWeekly);
  Query<IOrbWeeklySchedule>(&s)->SetDaysOfWeek(days);
  Query<IOrbWeeklySchedule>(&s)->SetInterval(interval);
}

// `indexOrDay` has two meanings. With sikNone it is a day of the month; with another kind it is an
// index among the matching days, where a negative value counts from the month's end, so -1 is the
// last.
void Monthly(IOrbSchedule& s, K kind, std::int32_t indexOrDay, std::uint32_t interval = 1) {
  s.SetRecurringType(TScheduleRecurringKind::srkMonthly);
  const auto m = Query<IOrbMonthlySchedule>(&s);
  m->SetIndexKind(kind);
  if (kind == K::sikNone)
    m->SetDay(static_cast<std::uint32_t>(indexOrDay));
  else
    m->SetIndexValue(indexOrDay);
  m->SetInterval(interval);
}

// Follows the same rule for `indexOrDay` as Monthly, applied within the one given month.
void Yearly(IOrbSchedule& s, K kind, std::int32_t indexOrDay, std::uint32_t month,
            std::uint32_t interval = 1) {
  s.SetRecurringType(TScheduleRecurringKind::srkYearly);
  const auto y = Query<IOrbYearlySchedule>(&s);
  y->SetIndexKind(kind);
  if (kind == K::sikNone)
    y->SetDay(static_cast<std::uint32_t>(indexOrDay));
  else
    y->SetIndexValue(indexOrDay);
  y->SetMonth(month);
  y->SetInterval(interval);
}

// Writes the kind, count and date together, though a kind reads only one of the two values. Rows
// about an end date that was never set call SetEndType directly, so SetEndDate is not called at
// all.
void Ends(IOrbSchedule& s, TScheduleEndKind kind, std::uint32_t count,
          TTimeStamp date = NullTimeStamp()) {
  s.SetEndType(kind);
  s.SetEndCount(count);
  s.SetEndDate(date);
}

// Sentence is compared as a whole, so a row also fixes the order of the parts, the commas and the
// final full stop.
struct TSentenceCase {
  const char* Name;
  TSetup Setup;
  const char* Sentence;
};

// Times are written as short as their value allows: 09:00 has no seconds, 12:00:30 shows them, and
// 09:00:00.250 needs milliseconds as well. Counts of one take the singular, as in "1 event" and
// "every hour".
const TSentenceCase kSentences[] = {
    {"one shot", [](IOrbSchedule& s) { s.SetStartDate(Day(2024, 3, 5, 9 * kHour + 250)); },
     "Once, at 2024-03-05 09:00:00.250."},
    {"every weekday",
     [](IOrbSchedule& s) {
       Daily(s, 0);
       OnceAt(s, 9 * kHour);
     },
     "Every weekday (Monday to Friday), at 09:00, starting 2024-03-05 00:00."},
    {"every day, every 500 ms all day", [](IOrbSchedule& s) { Daily(s, 1); },
     "Every day, every 500 milliseconds from 00:00 to 23:59:59.999, starting 2024-03-05 00:00."},
    {"every 3 days, hourly, 5 events",
     [](IOrbSchedule& s) {
       Daily(s, 3);
       Grid(s, 8 * kHour, 18 * kHour, kHour);
       Ends(s, TScheduleEndKind::sekTriggerCount, 5);
     },
     "Every 3 days, every hour from 08:00 to 18:00, starting 2024-03-05 00:00, for 5 events."},
    {"every 2 weeks, half-hourly",
     [](IOrbSchedule& s) {
       Weekly(s, {W::swdTuesday, W::swdThursday}, 2);
       Grid(s, 9 * kHour, 17 * kHour, 30 * kMinute);
     },
     "Every 2 weeks on Tuesday and Thursday, every 30 minutes from 09:00 to 17:00, starting "
     "2024-03-05 00:00."},
    {"weekly, three days, one event",
     [](IOrbSchedule& s) {
       Weekly(s, {W::swdMonday, W::swdWednesday, W::swdSunday}, 1);
       OnceAt(s, 8 * kHour + 30 * kMinute);
       Ends(s, TScheduleEndKind::sekTriggerCount, 1);
     },
     "Every week on Monday, Wednesday and Sunday, at 08:30, starting 2024-03-05 00:00, for 1 "
     "event."},
    {"odd grid step",
     [](IOrbSchedule& s) {
       Daily(s, 1);
       // The step is 5,400,000 + 15,000 + 5 = 5,415,005 ms. It has a part in each unit from hours
       // to milliseconds, so the text has to name all four.
       Grid(s, 0, 2 * kHour, kHour + 30 * kMinute + 15 * kSecond + 5);
     },
     "Every day, every 1 hour 30 minutes 15 seconds 5 milliseconds from 00:00 to 02:00, "
     "starting 2024-03-05 00:00."},
    {"random distances",
     [](IOrbSchedule& s) {
       Daily(s, 1);
       // The larger bound goes into Interval and the smaller into Interval2. The sentence must
       // still name 1 second as the lower bound and 3 seconds as the upper one.
       Grid(s, 9 * kHour, 17 * kHour, 3 * kSecond);
       Frequency(s)->SetInterval2(kSecond);
     },
     "Every day, at random distances of at least 1 second and less than 3 seconds, from 09:00 "
     "to 17:00, starting 2024-03-05 00:00."},
    {"random distances, equal bounds",
     [](IOrbSchedule& s) {
       Daily(s, 1);
       // With equal bounds nothing is left to chance, but the distance runs from the event before
       // and not from the window's start. The words "after the event before" mark that difference
       // from a plain grid.
       Grid(s, 9 * kHour, 17 * kHour, 2 * kMinute);
       Frequency(s)->SetInterval2(2 * kMinute);
     },
     "Every day, every 2 minutes after the event before, from 09:00 to 17:00, starting "
     "2024-03-05 00:00."},
    {"equal random bounds from a start inside the window",
     [](IOrbSchedule& s) {
       // The search begins one millisecond before the start and adds the distance to that point:
       // 09:59:59.999 plus one hour is 10:59:59.999. That is no round hour, so the sentence has to
       // state it.
       s.SetStartDate(Day(2024, 3, 5, 10 * kHour));
       Daily(s, 1);
       Grid(s, 8 * kHour, 18 * kHour, kHour);
       Frequency(s)->SetInterval2(kHour);
     },
     "Every day, every hour after the event before, from 08:00 to 18:00, starting 2024-03-05 "
     "10:00, with the first event at 2024-03-05 10:59:59.999."},
    {"random distances from a start inside the window",
     [](IOrbSchedule& s) {
       // The distances are 1,000 to 2,999 ms, counted from 11:59:59.999. The first event therefore
       // lies between 12:00:00.999 and 12:00:02.998, both included.
       s.SetStartDate(Day(2024, 3, 5, 12 * kHour));
       Daily(s, 1);
       Grid(s, 9 * kHour, 17 * kHour, kSecond);
       Frequency(s)->SetInterval2(3 * kSecond);
     },
     "Every day, at random distances of at least 1 second and less than 3 seconds, from 09:00 "
     "to 17:00, starting 2024-03-05 12:00, with the first event at random from 2024-03-05 "
     "12:00:00.999 to 2024-03-05 12:00:02.998."},
    {"random distances that may leave the first day",
     [](IOrbSchedule& s) {
       // From 15:59:59.999 the shortest distance of 1 hour gives 16:59:59.999, just inside the
       // window, while the longer ones pass its end at 17:00. The range is cut there, and a draw
       // beyond it leads to 09:00 on the next weekday, Monday the 11th.
       s.SetStartDate(Day(2024, 3, 8, 16 * kHour));  // a Friday
       Daily(s, 0);
       Grid(s, 9 * kHour, 17 * kHour, kHour);
       Frequency(s)->SetInterval2(3 * kHour);
     },
     "Every weekday (Monday to Friday), at random distances of at least 1 hour and less than 3 "
     "hours, from 09:00 to 17:00, starting 2024-03-08 16:00, with the first event at random "
     "from 2024-03-08 16:59:59.999 to 2024-03-08 17:00, or else at 2024-03-11 09:00."},
    {"random distances that always leave the first day",
     [](IOrbSchedule& s) {
       // Even the shortest distance, 2 hours from 15:59:59.999, ends at 17:59:59.999, past the
       // window. The first event is then certain to be the next day's window start, and no clause
       // about it is needed.
       s.SetStartDate(Day(2024, 3, 5, 16 * kHour));
       Daily(s, 1);
       Grid(s, 9 * kHour, 17 * kHour, 2 * kHour);
       Frequency(s)->SetInterval2(3 * kHour);
     },
     "Every day, at random distances of at least 2 hours and less than 3 hours, from 09:00 to "
     "17:00, starting 2024-03-05 16:00."},
    {"a weekend start inside the window",
     [](IOrbSchedule& s) {
       // The time of day survives the move from Saturday to Monday, so the grid points 08:00,
       // 09:00 and 10:00 are passed over and 11:00 comes first.
       s.SetStartDate(Day(2024, 3, 9, 10 * kHour + 30 * kMinute));  // a Saturday
       Daily(s, 0);
       Grid(s, 8 * kHour, 18 * kHour, kHour);
     },
     "Every weekday (Monday to Friday), every hour from 08:00 to 18:00, starting 2024-03-09 "
     "10:30, with the first event at 2024-03-11 11:00."},
    {"a start after the window",
     [](IOrbSchedule& s) {
       // The window has closed by 19:00, so the first event is at 08:00 of the next day. As that
       // is the window's normal start, the sentence names no first event.
       s.SetStartDate(Day(2024, 3, 5, 19 * kHour));
       Daily(s, 1);
       Grid(s, 8 * kHour, 18 * kHour, kHour);
     },
     "Every day, every hour from 08:00 to 18:00, starting 2024-03-05 19:00."},
    {"grid step beyond the window is once",
     [](IOrbSchedule& s) {
       Daily(s, 1);
       // A step of 2 hours does not fit into a window of 1 hour, so only its start yields an event
       // and the sentence reads as for a single time.
       Grid(s, 9 * kHour, 10 * kHour, 2 * kHour);
     },
     "Every day, at 09:00, starting 2024-03-05 00:00."},
    {"monthly day 15", [](IOrbSchedule& s) { Monthly(s, K::sikNone, 15); },
     "Every month on day 15, every 500 milliseconds from 00:00 to 23:59:59.999, starting "
     "2024-03-05 00:00."},
    {"monthly day 30, every 2 months",
     [](IOrbSchedule& s) {
       // A day that a month lacks falls on that month's last day, as 30 does in February. The
       // remark in brackets is needed because longer months do reach day 30 without it being their
       // last.
       Monthly(s, K::sikNone, 30, 2);
       OnceAt(s, 12 * kHour);
     },
     "Every 2 months on day 30 (the last day in shorter months), at 12:00, starting 2024-03-05 "
     "00:00."},
    {"monthly day 31",
     [](IOrbSchedule& s) {
       // 31 is the last day in a month of any length once shorter months are cut, so the text can
       // say so plainly without a remark.
       Monthly(s, K::sikNone, 31);
       OnceAt(s, 0);
     },
     "Every month on the last day, at 00:00, starting 2024-03-05 00:00."},
    {"monthly first day",
     [](IOrbSchedule& s) {
       Monthly(s, K::sikDay, 1);
       OnceAt(s, 0);
     },
     "Every month on the first day, at 00:00, starting 2024-03-05 00:00."},
    {"monthly 3rd day from the end",
     [](IOrbSchedule& s) {
       Monthly(s, K::sikDay, -3);
       OnceAt(s, 0);
     },
     "Every month on the third to last day, at 00:00, starting 2024-03-05 00:00."},
    {"monthly day index 30",
     [](IOrbSchedule& s) {
       // February never has a 30th day, so the index needs its fallback spelled out, here the last
       // day.
       Monthly(s, K::sikDay, 30);
       OnceAt(s, 0);
     },
     "Every month on the 30th day, or the last day where the month has fewer, at 00:00, "
     "starting 2024-03-05 00:00."},
    {"monthly day index -30",
     [](IOrbSchedule& s) {
       // Counting from the end, the fallback lies at the other side: a month with fewer than 30
       // days yields its first day.
       Monthly(s, K::sikDay, -30);
       OnceAt(s, 0);
     },
     "Every month on the 30th to last day, or the first day where the month has fewer, at "
     "00:00, starting 2024-03-05 00:00."},
    {"monthly day index 40",
     [](IOrbSchedule& s) {
       // No month has 40 days, so the fallback is the only outcome and the number disappears from
       // the text.
       Monthly(s, K::sikDay, 40);
       OnceAt(s, 0);
     },
     "Every month on the last day, at 00:00, starting 2024-03-05 00:00."},
    {"monthly last weekday",
     [](IOrbSchedule& s) {
       Monthly(s, K::sikWeekDay, -1);
       OnceAt(s, 0);
     },
     "Every month on the last weekday, at 00:00, starting 2024-03-05 00:00."},
    {"monthly 22nd weekday",
     [](IOrbSchedule& s) {
       // A month has 20 to 23 weekdays depending on its length and first day, so a 22nd exists in
       // some months only and the fallback must be named.
       Monthly(s, K::sikWeekDay, 22);
       OnceAt(s, 0);
     },
     "Every month on the 22nd weekday, or the last weekday where the month has fewer, at 00:00, "
     "starting 2024-03-05 00:00."},
    {"monthly 2nd weekend day",
     [](IOrbSchedule& s) {
       Monthly(s, K::sikWeekendDay, 2);
       OnceAt(s, 0);
     },
     "Every month on the second weekend day, at 00:00, starting 2024-03-05 00:00."},
    {"monthly 5th Friday",
     [](IOrbSchedule& s) {
       // A month has four or five Fridays. The fifth is the last where it exists, and the last is
       // the fallback where it does not, so both cases read the same.
       Monthly(s, K::sikFriday, 5);
       OnceAt(s, 0);
     },
     "Every month on the last Friday, at 00:00, starting 2024-03-05 00:00."},
    {"monthly 2nd Monday, every 3 months",
     [](IOrbSchedule& s) {
       Monthly(s, K::sikMonday, 2, 3);
       OnceAt(s, 0);
     },
     "Every 3 months on the second Monday, at 00:00, starting 2024-03-05 00:00."},
    {"monthly second to last Sunday",
     [](IOrbSchedule& s) {
       Monthly(s, K::sikSunday, -2);
       OnceAt(s, 0);
     },
     "Every month on the second to last Sunday, at 00:00, starting 2024-03-05 00:00."},
    {"yearly 15 March",
     [](IOrbSchedule& s) {
       Yearly(s, K::sikNone, 15, 3);
       OnceAt(s, 0);
     },
     "Every year on day 15 of March, at 00:00, starting 2024-03-05 00:00."},
    {"yearly 29 February",
     [](IOrbSchedule& s) {
       // In leap years day 29 is February's last day, in other years the cut to 28 gives the last
       // day too. One wording covers both.
       Yearly(s, K::sikNone, 29, 2);
       OnceAt(s, 0);
     },
     "Every year on the last day of February, at 00:00, starting 2024-03-05 00:00."},
    {"yearly 31 April",
     [](IOrbSchedule& s) {
       // April has 30 days, so day 31 is cut to the last one each year.
       Yearly(s, K::sikNone, 31, 4);
       OnceAt(s, 0);
     },
     "Every year on the last day of April, at 00:00, starting 2024-03-05 00:00."},
    {"every 2 years, last Sunday of October",
     [](IOrbSchedule& s) {
       Yearly(s, K::sikSunday, -1, 10, 2);
       OnceAt(s, 12 * kHour);
     },
     "Every 2 years on the last Sunday of October, at 12:00, starting 2024-03-05 00:00."},
    {"yearly first weekday of January, until a date",
     [](IOrbSchedule& s) {
       Yearly(s, K::sikWeekDay, 1, 1);
       OnceAt(s, 0);
       // The count of 0 has no effect with an end date. The 30 seconds make the end time show its
       // seconds, while the start keeps the short form.
       Ends(s, TScheduleEndKind::sekDate, 0, Day(2030, 1, 1, 12 * kHour + 30 * kSecond));
     },
     "Every year on the first weekday of January, at 00:00, starting 2024-03-05 00:00, until "
     "2030-01-01 12:00:30."},
    {"yearly 11th Saturday",
     [](IOrbSchedule& s) {
       // No month has eleven Saturdays, so this again comes down to the last one.
       Yearly(s, K::sikSaturday, 11, 6);
       OnceAt(s, 0);
     },
     "Every year on the last Saturday of June, at 00:00, starting 2024-03-05 00:00."},
    {"daily, 3 days with events",
     [](IOrbSchedule& s) {
       Daily(s, 1);
       Grid(s, 9 * kHour, 17 * kHour, 2 * kHour);
       // The limit counts days that have events, not events: the window gives five a day, at
       // 09:00, 11:00, 13:00, 15:00 and 17:00.
       Ends(s, TScheduleEndKind::sekDayCount, 3);
     },
     "Every day, every 2 hours from 09:00 to 17:00, starting 2024-03-05 00:00, ending after 3 "
     "days with events."},
    {"daily, 1 day with events",
     [](IOrbSchedule& s) {
       Daily(s, 1);
       Ends(s, TScheduleEndKind::sekDayCount, 1);
     },
     "Every day, every 500 milliseconds from 00:00 to 23:59:59.999, starting 2024-03-05 00:00, "
     "ending after 1 day with events."},
    {"day count 0 with an event on the start day",
     [](IOrbSchedule& s) {
       Daily(s, 1);
       OnceAt(s, 9 * kHour);
       // The start day's event is not held back by the day count and raises it from 0 to 1. The
       // counter is then past the limit of 0, which it will not meet again, so the schedule goes
       // on without end.
       Ends(s, TScheduleEndKind::sekDayCount, 0);
     },
     "Every day, at 09:00, starting 2024-03-05 00:00, never ending, as its first day has an "
     "event and so passes its end day count of 0."},
    {"day count 0 with the first event after the start day",
     [](IOrbSchedule& s) {
       Weekly(s, {W::swdMonday}, 1);  // 2024-03-05 is a Tuesday
       OnceAt(s, 9 * kHour);
       // Here the first Monday is 11 March, so the day has to change while the day count is still
       // 0, and that ends the run. A run that starts on a Monday would take the other branch,
       // hence the conditional wording.
       Ends(s, TScheduleEndKind::sekDayCount, 0);
     },
     "Every week on Monday, at 09:00, starting 2024-03-05 00:00, with an end day count of 0, "
     "which ends it at the first change of day unless the day a run starts on has an event; "
     "then it never ends."},
    {"an event count the counter never reaches",
     [](IOrbSchedule& s) {
       Daily(s, 1);
       OnceAt(s, 9 * kHour);
       // The counter is a signed 32-bit number with a maximum of 2,147,483,647. A limit of
       // 3,000,000,000 lies above it and can never be met.
       Ends(s, TScheduleEndKind::sekTriggerCount, 3'000'000'000u);
     },
     "Every day, at 09:00, starting 2024-03-05 00:00, never ending, as its counter never "
     "reaches the event count 3000000000."},
    {"the largest event count the counter reaches",
     [](IOrbSchedule& s) {
       Daily(s, 1);
       OnceAt(s, 9 * kHour);
       // The highest limit that can still be met, so the sentence promises an end as usual.
       Ends(s, TScheduleEndKind::sekTriggerCount, 2'147'483'647u);
     },
     "Every day, at 09:00, starting 2024-03-05 00:00, for 2147483647 events."},
    {"a day count the counter never reaches",
     [](IOrbSchedule& s) {
       Daily(s, 1);
       OnceAt(s, 9 * kHour);
       // One more than the counter's maximum, the smallest limit that is out of reach.
       Ends(s, TScheduleEndKind::sekDayCount, 2'147'483'648u);
     },
     "Every day, at 09:00, starting 2024-03-05 00:00, never ending, as its counter never "
     "reaches the day count 2147483648."},
    {"an end date never set",
     [](IOrbSchedule& s) {
       Daily(s, 1);
       OnceAt(s, 9 * kHour);
       // Only the kind is set, so the end date still has the null stamp of a new schedule. The
       // text must say that and not print the stamp as a date.
       s.SetEndType(TScheduleEndKind::sekDate);
     },
     "Every day, at 09:00, starting 2024-03-05 00:00, until an end date that is not set."},
    {"unknown index kind",
     [](IOrbSchedule& s) {
       // The 2 is the index, not the interval, which stays at 1. An index has no meaning without a
       // known kind, so the sentence leaves it out and gives just the number of the kind.
       Monthly(s, K{40}, 2);
       OnceAt(s, 0);
     },
     "Every month on a day of the unknown index kind 40, at 00:00, starting 2024-03-05 00:00."},
    {"unknown kind", [](IOrbSchedule& s) { s.SetRecurringType(TScheduleRecurringKind{9}); },
     "A schedule of an unknown recurring kind (9)."},
};

TEST(ScheduleDescription, SentenceOfEachKindIndexPatternAndEnd) {
  for (const TSentenceCase& c : kSentences) {
    const auto schedule = Made(c.Setup);
    EXPECT_EQ(DescribeSchedule(*schedule).Sentence, c.Sentence) << c.Name;
  }
}

// The reason is compared as a full text too, with the dates in it.
struct TNeverCase {
  const char* Name;
  TSetup Setup;
  const char* NeverFires;  // "" when the schedule has events
};

// Rows with a reason stand beside near neighbours that do fire, such as an end date before the
// first event and one exactly at it. That guards against calling a live schedule dead as well as
// the reverse.
const TNeverCase kNeverFires[] = {
    {"a fresh one-shot schedule", [](IOrbSchedule&) {}, ""},
    {"event count 0",
     [](IOrbSchedule& s) {
       Daily(s, 1);
       Ends(s, TScheduleEndKind::sekTriggerCount, 0);
     },
     "It never fires: its event count is 0."},
    {"one shot with event count 0",
     [](IOrbSchedule& s) { Ends(s, TScheduleEndKind::sekTriggerCount, 0); },
     "It never fires: its event count is 0."},
    {"end date before the first event",
     [](IOrbSchedule& s) {
       Daily(s, 1);
       OnceAt(s, 9 * kHour);
       Ends(s, TScheduleEndKind::sekDate, 0, Day(2024, 3, 5, 8 * kHour));
     },
     "It never fires: it ends at 2024-03-05 08:00, before its first event at 2024-03-05 09:00."},
    {"end date at the first event",
     [](IOrbSchedule& s) {
       Daily(s, 1);
       OnceAt(s, 9 * kHour);
       // An end date equal to the first event still admits it, so there is no reason to report.
       Ends(s, TScheduleEndKind::sekDate, 0, Day(2024, 3, 5, 9 * kHour));
     },
     ""},
    {"one shot ending before it",
     [](IOrbSchedule& s) { Ends(s, TScheduleEndKind::sekDate, 0, Day(2024, 3, 4)); },
     "It never fires: it ends at 2024-03-04 00:00, before its single event at 2024-03-05 "
     "00:00."},
    {"day count 0, first event after the start day",
     [](IOrbSchedule& s) {
       Weekly(s, {W::swdMonday}, 1);  // 2024-03-05 is a Tuesday
       OnceAt(s, 9 * kHour);
       // The first Monday after the start is 11 March. The change of day before it meets the limit
       // of 0, so a run from the start ends without an event.
       Ends(s, TScheduleEndKind::sekDayCount, 0);
     },
     "It never fires from its start: its end day count of 0 ends it before 2024-03-11, its "
     "first day with an event."},
    {"day count 0, random distances that may leave the start day",
     [](IOrbSchedule& s) {
       s.SetStartDate(Day(2024, 3, 5, 16 * kHour));
       Daily(s, 1);
       Grid(s, 9 * kHour, 17 * kHour, kHour);
       Frequency(s)->SetInterval2(3 * kHour);
       // From 15:59:59.999 the shortest distance leads to 16:59:59.999, still on the start day and
       // inside the window. An event there would carry the day count past 0, so the schedule may
       // fire and must not be called dead.
       Ends(s, TScheduleEndKind::sekDayCount, 0);
     },
     ""},
    {"an end date never set",
     [](IOrbSchedule& s) {
       Daily(s, 1);
       s.SetEndType(TScheduleEndKind::sekDate);
     },
     "It never fires: its end date is not set."},
    {"day count 0, first event on the start day",
     [](IOrbSchedule& s) {
       Daily(s, 1);
       // A new schedule's window opens at 00:00, which is also the start, so the first event falls
       // on the start day and gets past the limit of 0.
       Ends(s, TScheduleEndKind::sekDayCount, 0);
     },
     ""},
    {"unknown kind", [](IOrbSchedule& s) { s.SetRecurringType(TScheduleRecurringKind{7}); },
     "It never fires: its recurring kind (7) is none of srkOneShot to srkYearly."},
};

TEST(ScheduleDescription, NeverFiresNamesTheReason) {
  for (const TNeverCase& c : kNeverFires) {
    const auto schedule = Made(c.Setup);
    EXPECT_EQ(DescribeSchedule(*schedule).NeverFires, c.NeverFires) << c.Name;
  }
}

// The end date lies before the start, so the description has to name a first event that the end
// date itself rules out. Working that out must not leave traces in the counters, the last stamp or
// the end kind.
TEST(ScheduleDescription, LeavesRunStateAndEndAsTheyWere) {
  const auto schedule = Made([](IOrbSchedule& s) {
    Daily(s, 1);
    OnceAt(s, 9 * kHour);
    Ends(s, TScheduleEndKind::sekDate, 0, Day(2024, 3, 1));
  });
  // Restored values differ from those of a new or reset schedule, so a Reset inside the
  // description would be noticed.
  schedule->RestoreState(Day(2024, 3, 7, 9 * kHour), 3, 2);
  DescribeSchedule(*schedule);
  EXPECT_EQ(schedule->LastTriggered(), Day(2024, 3, 7, 9 * kHour));
  EXPECT_EQ(schedule->TriggerCount(), 3);
  EXPECT_EQ(schedule->DayCount(), 2);
  EXPECT_EQ(schedule->EndType(), TScheduleEndKind::sekDate);
}

TEST(ScheduleDescription, AScheduleOfRandomDistancesIsDescribedWithoutADraw) {
  const auto schedule = Made([](IOrbSchedule& s) {
    s.SetStartDate(Day(2024, 3, 5, 12 * kHour));  // after StartTime: its first event draws
    Daily(s, 1);
    Grid(s, 9 * kHour, 17 * kHour, kSecond);
    Frequency(s)->SetInterval2(3 * kSecond);
  });
  // A copy of the generator's state, taken before the description runs.
  TRandomDraws before = ProcessRandom();
  EXPECT_EQ(DescribeSchedule(*schedule).NeverFires, "");
  // If the description had drawn a number, the shared generator would be ahead of the copy and
  // their next outputs would differ. A bound of 2^31 keeps the upper 31 bits of an output, so
  // nearly any difference shows.
  EXPECT_EQ(ProcessRandom().Below(1u << 31), before.Below(1u << 31));
}

// The table is shared by the whole process. Only three entries are changed, and those are the ones
// this schedule's sentence uses; the rest stay English.
TEST(ScheduleDescription, ATranslationReplacesTheTable) {
  const TDescriptionStrings english = DescriptionStrings();
  TDescriptionStrings other = english;
  other.EveryDay = "Jeden Tag";
  other.AtTime = "um %1";
  other.Starting = "ab %1";
  SetDescriptionStrings(other);
  const auto schedule = Made([](IOrbSchedule& s) {
    Daily(s, 1);
    OnceAt(s, 9 * kHour);
  });
  const std::string sentence = DescribeSchedule(*schedule).Sentence;
  // Put back before the check, so that the tests after this one find the English table whatever
  // the result here.
  SetDescriptionStrings(english);
  EXPECT_EQ(sentence, "Jeden Tag, um 09:00, ab 2024-03-05 00:00.");
}

// Placeholders go by number, not by position, which lets a translation change the word order. A
// doubled percent sign gives a single one, and a number without an argument gives empty text.
TEST(ScheduleDescription, FillPutsArgumentsInAnyOrder) {
  EXPECT_EQ(FillDescription("%2 before %1, 100%%", {"a", "b"}), "b before a, 100%");
  EXPECT_EQ(FillDescription("%3 is missing", {"a"}), " is missing");
}

// A schedule with random settings; every setter's refusal is simply skipped.
TIntfPtr<IOrbSchedule> RandomSchedule(std::mt19937& rng) {
  // Both bounds are included, so pick(0, 4) can return each of five values.
  const auto pick = [&rng](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(rng);
  };
  TIntfPtr<IOrbSchedule> s = CreateSchedule();
  s->SetStartDate(Day(2024, pick(1, 12), pick(1, 28), pick(0, 23) * kHour));
  s->SetRecurringType(static_cast<TScheduleRecurringKind>(pick(0, 4)));
  s->SetEndType(static_cast<TScheduleEndKind>(pick(0, 3)));
  // Small counts make the limit of 0 common, which is one of the ways to get a dead schedule.
  s->SetEndCount(static_cast<std::uint32_t>(pick(0, 2)));
  // Drawn independently of the start date, so it falls before the start in many rounds and after
  // it in others.
  s->SetEndDate(Day(2024, pick(1, 12), pick(1, 28), pick(0, 23) * kHour));
  const auto frequency = Query<IOrbScheduleDayFrequency>(s);
  frequency->SetStartTime(static_cast<std::uint32_t>(pick(0, 23) * kHour));
  // A start at 23:00 plus 3 hours would run past midnight, so the end is held to the day's last
  // millisecond, 86,399,999.
  frequency->SetEndTime(std::min<std::uint32_t>(
      frequency->StartTime() + static_cast<std::uint32_t>(pick(0, 3) * kHour), MSecsPerDay - 1));
  frequency->SetInterval(static_cast<std::uint32_t>(pick(0, 2) * kHour));
  switch (s->RecurringType()) {
    case TScheduleRecurringKind::srkWeekly:
      // The seven low bits stand for the days of the week. Starting at 1 leaves out the empty set,
      // so at least one day is chosen.
      Query<IOrbWeeklySchedule>(s)->SetDaysOfWeek(
          TScheduleWeekDays::FromBits(static_cast<std::uint8_t>(pick(1, 127))));
      break;
    case TScheduleRecurringKind::srkMonthly:
      Query<IOrbMonthlySchedule>(s)->SetDay(static_cast<std::uint32_t>(pick(1, 31)));
      break;
    case TScheduleRecurringKind::srkYearly:
      Query<IOrbYearlySchedule>(s)->SetMonth(static_cast<std::uint32_t>(pick(1, 12)));
      break;
    // One-shot and daily schedules keep their defaults here.
    default:
      break;
  }
  return s;
}

// The property the dialog relies on: a schedule called dead yields no event from its start
// nor from any later point, and one not called dead yields one from its start. A day count of
// 0 is dead only from its start: a search that starts on a later day with an event goes on.
TEST(ScheduleDescription, DeadMeansNoEventAndAliveMeansOne) {
  // A fixed seed repeats the same schedules on each run with the same standard library, so the
  // round number in a message is enough to find a failure again.
  std::mt19937 rng(20240305);
  int dead = 0;
  for (int round = 0; round < 2000; ++round) {
    const auto schedule = RandomSchedule(rng);
    const TScheduleDescription description = DescribeSchedule(*schedule);
    // The run must begin from an empty state, since `first` stands for the first event from the
    // start.
    schedule->Reset();
    const TTimeStamp first = schedule->NextEvent(false);
    // 400 days is more than a year, so this search begins beyond the first occurrence of even a
    // yearly schedule. For a dead schedule the call before it recorded nothing, so the state is
    // still empty.
    const TTimeStamp later =
        schedule->NextEventAfter(Plus(schedule->StartDate(), 400), /*countMissedEvents=*/false);
    // A day count of 0 is left out of the second rule and of the later search in the first,
    // because its outcome depends on whether the search's first day has an event.
    const bool dayCountZero =
        schedule->EndType() == TScheduleEndKind::sekDayCount && schedule->EndCount() == 0;
    if (description.NeverFires.empty() && !dayCountZero) {
      EXPECT_FALSE(IsNullTimeStamp(first)) << round << ": " << description.Sentence;
    } else if (!description.NeverFires.empty()) {
      ++dead;
      EXPECT_TRUE(IsNullTimeStamp(first)) << round << ": " << description.NeverFires;
      EXPECT_TRUE(IsNullTimeStamp(later) || dayCountZero)
          << round << ": " << description.NeverFires;
    }
  }
  // Without a minimum, the checks on dead schedules could pass simply because none came up.
  EXPECT_GT(dead, 100);  // the generator does reach dead schedules
}

// ---- The sentence's claims against the engine ----------------------------------------------

// "2024-03-05 09:30[:15[.250]]" back to a stamp, as the sentence writes them.
TTimeStamp StampOfText(const std::string& text) {
  // The zeros matter: sscanf stops where the text ends, and fields it did not reach keep their
  // value. "2024-03-05 09:30" fills five of them and gives (9 * 60 + 30) * 60 * 1000 = 34,200,000
  // ms.
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ms = 0;
  std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d.%d", &year, &month, &day, &hour, &minute, &second,
              &ms);
  return Day(year, month, day, ((hour * 60 + minute) * 60 + second) * 1000 + ms);
}

// The text after `marker` up to the next ", " or the sentence's end, or "" without it.
std::string After(const std::string& sentence, const std::string& marker) {
  // Takes the first occurrence, so a marker must be specific enough not to match an earlier part
  // of the sentence.
  const std::size_t at = sentence.find(marker);
  if (at == std::string::npos) return {};
  const std::size_t from = at + marker.size();
  std::size_t to = sentence.find(", ", from);
  // Only the last character is dropped and not the text from the first full stop on, because a
  // time such as 10:59:59.999 contains one itself.
  if (to == std::string::npos) to = sentence.size() - 1;  // the final '.'
  return sentence.substr(from, to - from);
}

bool Has(const std::string& sentence, const std::string& part) {
  return sentence.find(part) != std::string::npos;
}

// A schedule of every kind, pattern and end, with few enough events a day to run to its end.
TIntfPtr<IOrbSchedule> GeneratedSchedule(std::mt19937& rng) {
  const auto pick = [&rng](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(rng);
  };
  TIntfPtr<IOrbSchedule> s = CreateSchedule();
  // Starts lie on quarter hours from 00:00 to 23:45, so they fall before, inside and after the
  // window and often between two grid points.
  s->SetStartDate(Day(2024, pick(1, 12), pick(1, 28), pick(0, 24 * 4 - 1) * 15 * kMinute));
  // Begins at 1 to leave out the one-shot kind, which has no pattern within the day.
  s->SetRecurringType(static_cast<TScheduleRecurringKind>(pick(1, 4)));
  const auto frequency = Query<IOrbScheduleDayFrequency>(s);
  frequency->SetStartTime(static_cast<std::uint32_t>(pick(0, 20) * kHour));
  // The latest start is 20:00 and the longest window 3 hours, so the end is at most 23:00 and
  // needs no limit.
  frequency->SetEndTime(frequency->StartTime() + static_cast<std::uint32_t>(pick(0, 3) * kHour));
  // Steps run from 30 minutes to 2 hours and windows up to 3 hours, so a plain grid has at most 7
  // events a day. That keeps 400 events enough to cover the small limits below.
  frequency->SetInterval(static_cast<std::uint32_t>(pick(1, 4) * 30 * kMinute));
  if (pick(0, 2) == 0)
    frequency->SetInterval2(static_cast<std::uint32_t>(pick(1, 4) * 30 * kMinute));
  switch (s->RecurringType()) {
    case TScheduleRecurringKind::srkDaily:
      Query<IOrbDailySchedule>(s)->SetEveryWeekDay(pick(0, 1) == 1);
      break;
    case TScheduleRecurringKind::srkWeekly:
      Query<IOrbWeeklySchedule>(s)->SetDaysOfWeek(
          TScheduleWeekDays::FromBits(static_cast<std::uint8_t>(pick(1, 127))));
      Query<IOrbWeeklySchedule>(s)->SetInterval(static_cast<std::uint32_t>(pick(1, 3)));
      break;
    case TScheduleRecurringKind::srkMonthly:
      Query<IOrbMonthlySchedule>(s)->SetDay(static_cast<std::uint32_t>(pick(1, 31)));
      break;
    // Only the yearly kind is left for this branch, as the kind was drawn from 1 to 4.
    default:
      Query<IOrbYearlySchedule>(s)->SetMonth(static_cast<std::uint32_t>(pick(1, 12)));
      break;
  }
  // Limits on both sides of what a signed 32-bit counter can hold: 0 and small ones that a run
  // reaches, and two above 2,147,483,647 that it cannot.
  static const std::uint32_t counts[] = {0, 1, 2, 3, 7, 2'147'483'648u, 3'000'000'000u};
  s->SetEndType(static_cast<TScheduleEndKind>(pick(0, 3)));
  s->SetEndCount(counts[pick(0, 6)]);
  // One round in six on average leaves the end date unset, so the sentence for a missing date is
  // generated as well.
  if (pick(0, 5) > 0) s->SetEndDate(Plus(s->StartDate(), pick(0, 400), pick(0, 23) * kHour));
  return s;
}

// Up to `limit` events from the start.
std::vector<TTimeStamp> EventsFromStart(IOrbSchedule& schedule, int limit) {
  // The run state may hold anything when this is called; the list has to begin with the first
  // event.
  schedule.Reset();
  std::vector<TTimeStamp> events;
  for (int i = 0; i < limit; ++i) {
    const TTimeStamp event = schedule.NextEvent(false);
    // Null marks the end of the run, so a list shorter than `limit` is complete, while a full one
    // may have been cut off.
    if (IsNullTimeStamp(event)) break;
    events.push_back(event);
  }
  return events;
}

// The first event against "with the first event ...", or against the window's start when the
// sentence names no first event.
void ExpectFirstEventAsSaid(IOrbSchedule& schedule, const std::string& sentence,
                            const TTimeStamp& first) {
  const std::string exact = After(sentence, "with the first event at ");
  const std::string from = After(sentence, "with the first event at random from ");
  // Has to be tested before `exact`: the marker "with the first event at " also matches a sentence
  // that goes on with "random from", so `exact` is filled in that case too.
  if (!from.empty()) {
    const std::size_t to = from.find(" to ");
    const std::string orElse = After(sentence, "or else at ");
    // Both ends of the stated range are included. The 4 skips the characters of " to " between the
    // two stamps.
    const bool inRange =
        StampOfText(from.substr(0, to)) <= first && first <= StampOfText(from.substr(to + 4));
    // A first event outside the range is right only if the sentence offers an "or else" stamp and
    // the event is exactly that one.
    EXPECT_TRUE(inRange || (!orElse.empty() && first == StampOfText(orElse))) << sentence;
  } else if (!exact.empty()) {
    EXPECT_EQ(DescriptionStampText(first), exact) << sentence;
  } else {
    // Silence about the first event is a claim as well: it then comes at the window's start time,
    // on whichever day that is.
    EXPECT_EQ(first.Time, static_cast<std::int32_t>(Frequency(schedule)->StartTime())) << sentence;
  }
}

// After the counter has passed 2^31 - 1, the events go on.
void ExpectNoEndPastTheCounter(IOrbSchedule& schedule, const TTimeStamp& first,
                               const std::string& sentence) {
  // Both counters are set to 2,147,483,646, so the first of the four events below brings them to
  // the maximum and the next ones go past it. Counting there from zero would take far too long.
  schedule.RestoreState(first, 0x7FFF'FFFF - 1, 0x7FFF'FFFF - 1);
  for (int i = 0; i < 4; ++i)
    ASSERT_FALSE(IsNullTimeStamp(schedule.NextEvent(false))) << i << ": " << sentence;
}

// Needs a non-empty list, which the caller ensures. The order of the branches matters: the
// sentences for limits that never take effect are recognised first, before the search for a stated
// number of events or days.
void ExpectEndAsSaid(IOrbSchedule& schedule, const std::string& sentence,
                     const std::vector<TTimeStamp>& events, bool complete) {
  const std::string count = After(sentence, "for ");
  const std::string days = After(sentence, "ending after ");
  if (Has(sentence, "counter never reaches")) {
    ExpectNoEndPastTheCounter(schedule, events.front(), sentence);
  } else if (Has(sentence, "passes its end day count of 0")) {
    // The run must have been cut off at the limit of events and not have ended, and it must reach
    // beyond its first day, because a day count of 0 would act at a change of day.
    EXPECT_FALSE(complete) << sentence;
    EXPECT_NE(events.front().Date, events.back().Date) << sentence;
  } else if (!count.empty()) {
    // Fatal, because the length of a list that was cut off says nothing about the stated number.
    ASSERT_TRUE(complete) << sentence;
    EXPECT_EQ(std::to_string(events.size()), count.substr(0, count.find(' '))) << sentence;
  } else if (!days.empty()) {
    ASSERT_TRUE(complete) << sentence;
    // Events come in time order, so comparing each with the last date kept is enough to count the
    // different days.
    std::vector<std::int32_t> dates;
    for (const TTimeStamp& e : events)
      if (dates.empty() || dates.back() != e.Date) dates.push_back(e.Date);
    EXPECT_EQ(std::to_string(dates.size()), days.substr(0, days.find(' '))) << sentence;
  } else if (const std::string until = After(sentence, "until "); !until.empty()) {
    // The end date is inclusive, so the last event may be equal to it. It is only an upper bound,
    // as the next event would usually have come some time later.
    EXPECT_LE(events.back(), StampOfText(until)) << sentence;
  }
}

// Equal random bounds: each event of a day after the first lies that distance after the one
// before.
void ExpectDistancesFromTheEventBefore(IOrbSchedule& schedule, const std::string& sentence,
                                       const std::vector<TTimeStamp>& events) {
  if (!Has(sentence, "after the event before")) return;
  // Reading Interval alone is enough, as this wording is used when both bounds are equal.
  const std::int32_t step = static_cast<std::int32_t>(Frequency(schedule)->Interval());
  for (std::size_t i = 1; i < events.size(); ++i) {
    // A new day begins at the window's start and not at a distance from the last event, so pairs
    // on different days are passed over.
    if (events[i].Date == events[i - 1].Date) {
      EXPECT_EQ(events[i].Time - events[i - 1].Time, step) << sentence;
    }
  }
}

// Describes each generated schedule first and runs it afterwards, then holds each claim in the
// sentence against the events. Statements that depend on a draw or on the day a run starts are
// accepted either way.
TEST(ScheduleDescription, TheSentenceSaysWhatTheEngineDoes) {
  std::mt19937 rng(20261221);
  for (int round = 0; round < 3000; ++round) {
    const auto schedule = GeneratedSchedule(rng);
    const TScheduleDescription d = DescribeSchedule(*schedule);
    const std::vector<TTimeStamp> events = EventsFromStart(*schedule, 400);
    // A run of exactly 400 events counts as cut off, since it cannot be told whether a further one
    // would follow.
    const bool complete = events.size() < 400;
    const std::string where = std::to_string(round) + ": " + d.Sentence + " " + d.NeverFires;
    // Whether an end date stops random distances before their first event depends on a draw.
    const bool drawn =
        Frequency(*schedule)->Interval2() != 0 && schedule->EndType() == TScheduleEndKind::sekDate;
    if (!d.NeverFires.empty()) {
      // A schedule called dead must give no events, except where a draw decides whether the first
      // one falls before the end date.
      EXPECT_TRUE(events.empty() || drawn) << where;
      continue;
    }
    // These are the cases in which a sentence without a reason may still be followed by an empty
    // run.
    const bool undecided = Has(d.Sentence, "unless the day a run starts on") || drawn;
    if (events.empty()) {
      EXPECT_TRUE(undecided) << where;
      continue;
    }
    // An unset end date is the null stamp and rules out any event, so a schedule that produced
    // some cannot carry that text.
    EXPECT_FALSE(Has(d.Sentence, "not set")) << where;
    ExpectFirstEventAsSaid(*schedule, d.Sentence, events.front());
    // May overwrite the run state while testing the counter's limit. That does no harm to the
    // check after it, which uses the collected events and the settings only.
    ExpectEndAsSaid(*schedule, d.Sentence, events, complete);
    ExpectDistancesFromTheEventBefore(*schedule, d.Sentence, events);
  }
}

}  // namespace

}  // namespace orb
