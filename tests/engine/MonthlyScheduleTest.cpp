/*
 * Checks which day of a month a monthly schedule picks, how it moves from one firing month to the
 * next, and which settings it refuses. The tests write settings through m.Intf and, where days
 * matter, ask m.Days for the outcome, so both sides have to act on the same schedule. The day
 * within a month is checked twice, by a table of worked cases and by an independent count with
 * std::chrono; the tests of moving and of valid days then add the interval and the start date. The
 * index kind has to be set before the day or the index, because it decides which of the two may be
 * written.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <vector>

#include "engine/OrbMonthlySchedule.h"
#include "tests/engine/ScheduleKindSupport.h"

namespace orb {

namespace {

using TMonthly = TKindUnderTest<TOrbMonthlySchedule, IOrbMonthlySchedule>;
using K = TScheduleIndexKind;

// Chooses the day of the month: a fixed Day under sikNone, an IndexValue otherwise.
void SetMonthDay(IOrbMonthlySchedule& m, K kind, std::int32_t dayOrIndex) {
  // The kind goes first: SetDay throws under an index kind, and SetIndexValue throws under
  // sikNone.
  m.SetIndexKind(kind);
  if (kind == K::sikNone) {
    // The value must lie in 1 .. 31 here, as SetDay refuses anything else; a negative number would
    // turn into a huge unsigned one.
    m.SetDay(static_cast<std::uint32_t>(dayOrIndex));
  } else {
    m.SetIndexValue(dayOrIndex);
  }
}

// One month and the day expected in it. DayOrIndex is a day under sikNone and a position
// otherwise, negative when counted from the end. Positions beyond the month fall back to the
// nearest extreme: March 2024 has 21 weekdays, so the 24th gives the last one, the 29th.
struct TMonthDayCase {
  const char* Name;
  K Kind;
  std::int32_t DayOrIndex;
  int Year, Month, Expected;
};

// January 2015 starts on a Thursday, March 2024 on a Friday, June 2024 on a Saturday.
const TMonthDayCase MonthDayCases[] = {
    {"day 31 in January", K::sikNone, 31, 2024, 1, 31},
    {"day 31 in a leap February", K::sikNone, 31, 2024, 2, 29},
    {"day 31 in February", K::sikNone, 31, 2023, 2, 28},
    {"day 31 in April", K::sikNone, 31, 2024, 4, 30},
    {"day 29 in February 1900", K::sikNone, 29, 1900, 2, 28},
    {"day 29 in February 2000", K::sikNone, 29, 2000, 2, 29},
    {"calendar day 1", K::sikDay, 1, 2024, 2, 1},
    {"last calendar day", K::sikDay, -1, 2024, 2, 29},
    {"second to last calendar day", K::sikDay, -2, 2024, 2, 28},
    {"calendar day beyond the month", K::sikDay, 40, 2024, 2, 29},
    {"calendar day 29 of 28", K::sikDay, 29, 2023, 2, 28},
    {"calendar day before the month", K::sikDay, -40, 2024, 2, 1},
    {"calendar day far before", K::sikDay, INT_MIN, 2024, 2, 1},
    {"first weekday", K::sikWeekDay, 1, 2024, 6, 3},
    {"second weekday", K::sikWeekDay, 2, 2015, 1, 2},
    {"last weekday", K::sikWeekDay, -1, 2024, 3, 29},
    {"24th weekday falls back to the last", K::sikWeekDay, 24, 2024, 3, 29},
    {"-24th weekday falls back to the first", K::sikWeekDay, -24, 2024, 6, 3},
    {"first weekend day", K::sikWeekendDay, 1, 2024, 6, 1},
    {"second to last weekend day", K::sikWeekendDay, -2, 2024, 6, 29},
    {"10th weekend day falls back to the last", K::sikWeekendDay, 10, 2024, 6, 30},
    {"fifth Friday of four", K::sikFriday, 5, 2024, 1, 26},
    {"fifth Friday of five", K::sikFriday, 5, 2024, 3, 29},
    {"fifth Friday from the end of four", K::sikFriday, -5, 2024, 1, 5},
    {"first Monday", K::sikMonday, 1, 2024, 6, 3},
    {"last Sunday of October 2024", K::sikSunday, -1, 2024, 10, 27},
    {"last Sunday of October 2025", K::sikSunday, -1, 2025, 10, 26},
    {"second Saturday", K::sikSaturday, 2, 2024, 6, 8},
    {"huge index falls back to the last", K::sikTuesday, INT_MAX, 2024, 6, 25},
    {"most negative index falls back to the first", K::sikWednesday, INT_MIN, 2024, 6, 5},
};

TEST(MonthlySchedule, ComputeMonthDay) {
  // One schedule serves all the cases, since each case sets both the kind and its value. February
  // 1900 lies long before the start date and still has an answer: the day within a month does not
  // depend on when the schedule begins.
  TMonthly m(TScheduleRecurringKind::srkMonthly, Day(2024, 1, 1));
  for (const auto& c : MonthDayCases) {
    SetMonthDay(*m.Intf, c.Kind, c.DayOrIndex);
    EXPECT_EQ(m.Days.ComputeMonthDay(c.Year, c.Month), c.Expected) << c.Name;
    EXPECT_TRUE(m.Days.IsMonthDay(c.Year, c.Month, c.Expected)) << c.Name;
    // The counterexample is day 1, or day 2 when 1 is the right answer; both exist in every month.
    EXPECT_FALSE(m.Days.IsMonthDay(c.Year, c.Month, c.Expected == 1 ? 2 : 1)) << c.Name;
  }
}

// The scheduled day of every index kind and index, for the months of 28 years (every
// calendar layout), against a walk over the month's days with std::chrono, with the fall-back
// to the extreme day in the direction counted.
int CountedMonthDay(int year, int month, K kind, std::int32_t n) {
  namespace chr = std::chrono;
  const chr::month m{static_cast<unsigned>(month)};
  std::vector<int> days;  // the days of the month of the kind asked for
  for (chr::sys_days d{chr::year{year} / m / 1}; chr::year_month_day{d}.month() == m;
       d += chr::days{1}) {
    // ISO encoding numbers Monday 1 to Sunday 7, so weekdays are 1 to 5 and the weekend is 6 and
    // 7.
    const unsigned w = chr::weekday{d}.iso_encoding();
    // The last branch needs the enumeration to number Monday 4 through Sunday 10, so that
    // subtracting 3 gives the ISO number. Renumbering it breaks this count.
    const bool matches = kind == K::sikDay          ? true
                         : kind == K::sikWeekDay    ? w <= 5
                         : kind == K::sikWeekendDay ? w >= 6
                                                    : w == static_cast<unsigned>(kind) - 3;
    if (matches)
      days.push_back(static_cast<int>(static_cast<unsigned>(chr::year_month_day{d}.day())));
  }
  // Signed 64-bit arithmetic lets the index be negated even when it is INT_MIN.
  const auto count = static_cast<std::int64_t>(days.size());
  // Clamps the index to the matches and turns it into an offset from 0. With 29 matching days, 40
  // becomes 29 - 1 = 28, the last; -2 becomes 29 - 2 = 27, the second to last; INT_MIN becomes 29
  // - 29 = 0, the first. An index of 0 would point past the end and must not be passed.
  const std::int64_t at = n > 0 ? std::min<std::int64_t>(n, count) - 1
                                : count - std::min<std::int64_t>(-std::int64_t{n}, count);
  // The list is never empty: even the shortest month has four of each day of the week.
  return days[static_cast<std::size_t>(at)];
}

TEST(MonthlySchedule, ComputeMonthDayAgainstACountOverTheMonth) {
  TMonthly m(TScheduleRecurringKind::srkMonthly, Day(2024, 1, 1));
  std::vector<std::int32_t> indexes;
  // Covers every position of a single day of the week, at most five, and some beyond it.
  for (std::int32_t n = -8; n <= 8; ++n) {
    if (n != 0) indexes.push_back(n);
  }
  // These surround the lengths of months, 28 to 31 days, where calendar day positions begin to
  // fall back.
  for (std::int32_t n : {27, 28, 29, 30, 31, 32, 40, INT_MAX}) {
    indexes.push_back(n);
    // Negating INT_MAX would give INT_MIN + 1 and leave out the lowest value, so INT_MIN is put in
    // its place.
    indexes.push_back(n == INT_MAX ? INT_MIN : -n);
  }
  // Kind 0 is left out because it takes a day and no index.
  for (int kind = 1; kind <= 10; ++kind) {
    m.Intf->SetIndexKind(static_cast<K>(kind));
    for (std::int32_t n : indexes) {
      m.Intf->SetIndexValue(n);
      for (int year = 2000; year < 2028; ++year) {
        for (int month = 1; month <= 12; ++month) {
          // A fatal assertion ends the test at the first mismatch among more than 100'000
          // combinations.
          ASSERT_EQ(m.Days.ComputeMonthDay(year, month),
                    CountedMonthDay(year, month, static_cast<K>(kind), n))
              << "kind " << kind << " index " << n << " in " << year << "-" << month;
        }
      }
    }
  }
}

struct TDate {
  int Y, M, D;
};

// Move changes a stamp in place, and its cases start on days that are not valid. Next returns a
// new stamp, and its cases start on valid days, which it must leave.
enum class TOp { Move, Next };

// Start fixes which months fire and From is where the search begins. With a start on 10 January
// and every 3 months, January, April, July and October fire, so a search from 1 February lands on
// 10 April.
struct TMonthlyCase {
  const char* Name;
  TDate Start;
  K Kind;
  std::int32_t DayOrIndex;
  std::uint32_t Interval;
  TOp Op;
  TDate From, Expected;
};

// Day 31 shrinks to 29 February and returns to 31 March, so the day must come from the setting and
// not from the previous result. If the start month's day has passed, the search skips a whole
// interval: from 20 January, day 15 every 2 months gives 15 March. An interval may exceed a year:
// 25 months after December 2023 is January 2026.
const TMonthlyCase MonthlyCases[] = {
    {"a new schedule fires on the 1st",
     {2024, 1, 1},
     K::sikNone,
     1,
     1,
     TOp::Next,
     {2024, 1, 1},
     {2024, 2, 1}},
    {"day 31 from the start",
     {2024, 1, 15},
     K::sikNone,
     31,
     1,
     TOp::Move,
     {2024, 1, 15},
     {2024, 1, 31}},
    {"day 31 into a leap February",
     {2024, 1, 15},
     K::sikNone,
     31,
     1,
     TOp::Next,
     {2024, 1, 31},
     {2024, 2, 29}},
    {"day 31 back to March 31",
     {2024, 1, 15},
     K::sikNone,
     31,
     1,
     TOp::Next,
     {2024, 2, 29},
     {2024, 3, 31}},
    {"day 31 after April 30",
     {2024, 1, 15},
     K::sikNone,
     31,
     1,
     TOp::Next,
     {2024, 4, 30},
     {2024, 5, 31}},
    {"day passed in the start month",
     {2024, 1, 20},
     K::sikNone,
     15,
     1,
     TOp::Move,
     {2024, 1, 20},
     {2024, 2, 15}},
    {"day passed, every 2 months",
     {2024, 1, 20},
     K::sikNone,
     15,
     2,
     TOp::Move,
     {2024, 1, 20},
     {2024, 3, 15}},
    {"every 3 months, quiet month",
     {2024, 1, 10},
     K::sikNone,
     10,
     3,
     TOp::Move,
     {2024, 2, 1},
     {2024, 4, 10}},
    {"every 3 months, next",
     {2024, 1, 10},
     K::sikNone,
     10,
     3,
     TOp::Next,
     {2024, 1, 10},
     {2024, 4, 10}},
    {"every 3 months, into October",
     {2024, 1, 10},
     K::sikNone,
     10,
     3,
     TOp::Next,
     {2024, 7, 10},
     {2024, 10, 10}},
    {"every 3 months, over the year end",
     {2024, 1, 10},
     K::sikNone,
     10,
     3,
     TOp::Next,
     {2024, 10, 10},
     {2025, 1, 10}},
    {"every 12 months, carry to December",
     {2023, 12, 15},
     K::sikNone,
     15,
     12,
     TOp::Next,
     {2023, 12, 15},
     {2024, 12, 15}},
    {"every 12 months, again",
     {2023, 12, 15},
     K::sikNone,
     15,
     12,
     TOp::Next,
     {2024, 12, 15},
     {2025, 12, 15}},
    {"every 25 months",
     {2023, 12, 15},
     K::sikNone,
     15,
     25,
     TOp::Next,
     {2023, 12, 15},
     {2026, 1, 15}},
    {"last weekday, next month",
     {2024, 1, 1},
     K::sikWeekDay,
     -1,
     1,
     TOp::Next,
     {2024, 3, 29},
     {2024, 4, 30}},
    {"last weekday, from the 30th",
     {2024, 1, 1},
     K::sikWeekDay,
     -1,
     1,
     TOp::Move,
     {2024, 3, 30},
     {2024, 4, 30}},
    {"second Tuesday, same month",
     {2024, 1, 1},
     K::sikTuesday,
     2,
     1,
     TOp::Move,
     {2024, 6, 2},
     {2024, 6, 11}},
    {"last Sunday, every 2 months",
     {2024, 1, 5},
     K::sikSunday,
     -1,
     2,
     TOp::Next,
     {2024, 1, 28},
     {2024, 3, 31}},
};

TEST(MonthlySchedule, DayOperations) {
  for (const auto& c : MonthlyCases) {
    // The start is set three hours into its day while From uses 55. The expected stamp is built
    // with 55, so the time belongs to the search and not to the start.
    TMonthly m(TScheduleRecurringKind::srkMonthly, Day(c.Start.Y, c.Start.M, c.Start.D, 3 * Hour));
    SetMonthDay(*m.Intf, c.Kind, c.DayOrIndex);
    m.Intf->SetInterval(c.Interval);
    const TTimeStamp from = Day(c.From.Y, c.From.M, c.From.D, 55);
    TTimeStamp result = from;
    if (c.Op == TOp::Move) {
      // Works on the copy, as the call overwrites its argument.
      m.Days.MoveToValidDay(result);
    } else {
      result = m.Days.NextValidDay(from);
    }
    EXPECT_EQ(DayText(result), DayText(Day(c.Expected.Y, c.Expected.M, c.Expected.D, 55)))
        << c.Name;
    // Ties the operations together: a day reached by either one must also pass IsValidDay.
    EXPECT_TRUE(m.Days.IsValidDay(result)) << c.Name;
  }
}

TEST(MonthlySchedule, IsValidDayNeedsFiringMonthAndDay) {
  TMonthly m(TScheduleRecurringKind::srkMonthly, Day(2024, 1, 10));
  m.Intf->SetDay(10);
  m.Intf->SetInterval(3);
  // Two rows break one condition each: 10 February has the right day in a month that does not
  // fire, 11 April the wrong day in a month that does. 10 January 2025 is four intervals after the
  // start, so the count of months has to carry over the year end.
  const struct {
    TDate Date;
    bool Valid;
  } rows[] = {{{2024, 1, 10}, true},
              {{2024, 4, 10}, true},
              {{2024, 2, 10}, false},
              {{2024, 4, 11}, false},
              {{2025, 1, 10}, true}};
  for (const auto& r : rows) {
    EXPECT_EQ(m.Days.IsValidDay(Day(r.Date.Y, r.Date.M, r.Date.D)), r.Valid)
        << DayText(Day(r.Date.Y, r.Date.M, r.Date.D));
  }
}

// A refused write must throw with its exact message and leave every setting as it was. Reading
// IndexValue under sikNone is refused as well, which is tested first.
TEST(MonthlySchedule, RefusedSettingsChangeNothing) {
  TMonthly m(TScheduleRecurringKind::srkMonthly, Day(2024, 1, 1));
  try {
    (void)m.Intf->IndexValue();
    ADD_FAILURE() << "IndexValue read under sikNone";
  } catch (const EOrbScheduleError& e) {
    EXPECT_STREQ(e.what(), "Property IndexValue not supported for current IndexKind");
  }
  // The messages also pin the order of the checks: index 0 under sikNone and day 0 under
  // sikWeekDay break two rules each, and the complaint must be about the kind.
  const struct {
    const char* Name;
    K Kind;
    // A plain function pointer is enough because the lambdas capture nothing.
    void (*Write)(IOrbMonthlySchedule&);
    const char* Message;
  } rows[] = {
      {"IndexValue under sikNone", K::sikNone, [](IOrbMonthlySchedule& i) { i.SetIndexValue(2); },
       "Property IndexValue not supported for current IndexKind"},
      {"kind tested before zero", K::sikNone, [](IOrbMonthlySchedule& i) { i.SetIndexValue(0); },
       "Property IndexValue not supported for current IndexKind"},
      {"IndexValue 0", K::sikDay, [](IOrbMonthlySchedule& i) { i.SetIndexValue(0); },
       "IndexValue can not be 0"},
      {"Day under sikWeekDay", K::sikWeekDay, [](IOrbMonthlySchedule& i) { i.SetDay(5); },
       "Property Day not supported for current IndexKind"},
      {"kind tested before range", K::sikWeekDay, [](IOrbMonthlySchedule& i) { i.SetDay(0); },
       "Property Day not supported for current IndexKind"},
      {"Day 0", K::sikNone, [](IOrbMonthlySchedule& i) { i.SetDay(0); },
       "Day values should fall in the range 1 .. 31"},
      {"Day 32", K::sikNone, [](IOrbMonthlySchedule& i) { i.SetDay(32); },
       "Day values should fall in the range 1 .. 31"},
      {"Interval 0", K::sikNone, [](IOrbMonthlySchedule& i) { i.SetInterval(0); },
       "Interval should be larger than 0"},
      {"Interval2 0", K::sikNone, [](IOrbMonthlySchedule& i) { i.SetInterval2(0); },
       "Interval should be larger than 0"},
  };
  for (const auto& r : rows) {
    // Every row starts from the same known values, so a write wrongly accepted in one row cannot
    // affect the next. The kind is switched between the writes because IndexValue needs an index
    // kind and Day needs sikNone. None of the values -3, 17, 4 and 6 is one that a row tries to
    // write, so any change shows.
    m.Intf->SetIndexKind(K::sikDay);
    m.Intf->SetIndexValue(-3);
    m.Intf->SetIndexKind(K::sikNone);
    m.Intf->SetDay(17);
    m.Intf->SetInterval(4);
    m.Intf->SetInterval2(6);
    // The row's own kind comes last, since the setup above needs other kinds.
    m.Intf->SetIndexKind(r.Kind);
    try {
      r.Write(*m.Intf);
      ADD_FAILURE() << r.Name << " accepted";
    } catch (const EOrbScheduleError& e) {
      EXPECT_STREQ(e.what(), r.Message) << r.Name;
    }
    // IndexValue can be read only under an index kind. Day is read under the same kind, so its
    // restriction applies to writing alone.
    m.Intf->SetIndexKind(K::sikDay);
    EXPECT_EQ(m.Intf->IndexValue(), -3) << r.Name;
    EXPECT_EQ(m.Intf->Day(), 17u) << r.Name;
    EXPECT_EQ(m.Intf->Interval(), 4u) << r.Name;
    EXPECT_EQ(m.Intf->Interval2(), 6u) << r.Name;
  }
}

// Day and IndexValue are stored apart, and changing the kind only selects between them. Day 20
// survives a spell under sikFriday, and the index -2 set there is still present under sikMonday,
// so the index kinds share one value.
TEST(MonthlySchedule, IndexKindKeepsDayAndIndexValue) {
  TMonthly m(TScheduleRecurringKind::srkMonthly, Day(2024, 1, 1));
  m.Intf->SetDay(20);
  m.Intf->SetIndexKind(K::sikFriday);
  m.Intf->SetIndexValue(-2);
  m.Intf->SetIndexKind(K::sikNone);
  EXPECT_EQ(m.Intf->Day(), 20u);
  m.Intf->SetIndexKind(K::sikMonday);
  EXPECT_EQ(m.Intf->IndexValue(), -2);
}

}  // namespace

}  // namespace orb
