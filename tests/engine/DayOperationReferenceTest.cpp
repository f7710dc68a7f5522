// The day operations of the recurring kinds and the day frequency's grid against plain
// step-by-step versions of their rules, over many settings, start days and search days.
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <vector>

#include "engine/OrbDailySchedule.h"
#include "engine/OrbDayFrequency.h"
#include "engine/OrbMonthlySchedule.h"
#include "engine/OrbWeeklySchedule.h"
#include "engine/OrbYearlySchedule.h"
#include "tests/engine/ScheduleKindSupport.h"
#include "toolkit/DateUtils.h"

namespace orb {

namespace {

// ---- The rules, one step at a time, on the toolkit's calendar ----

struct TYmd {
  std::int64_t Y;
  // May exceed 12 for a moment while months are being added; Carry must run before the value goes
  // to DateOf or ComputeMonthDay.
  std::int64_t M;
  std::int64_t D;
};

TYmd Decoded(std::int32_t date) {
  const TCivilDate c = DayNumberToCivil(date);
  return {c.Year, c.Month, c.Day};
}

std::int32_t DateOf(std::int64_t year, std::int64_t month, std::int64_t day) {
  return static_cast<std::int32_t>(
      CivilToDayNumber(year, static_cast<int>(month), static_cast<int>(day)));
}

// The generic next valid day: move; when the day was valid already, move on from the next day.
template <class Move>
TTimeStamp GenericNext(TTimeStamp stamp, Move move) {
  // The moves change the date alone, so an equal stamp means that the day was valid already. A day
  // that was not valid has its next valid day after the first move, and a second step would skip
  // it.
  TTimeStamp next = stamp;
  move(next);
  if (EqualTimeStamps(next, stamp)) {
    ++next.Date;
    move(next);
  }
  return next;
}

// Bit 0 is Monday. At least one of the seven bits must be set, or the search for a selected
// weekday does not end.
void WeeklyMove(TTimeStamp& s, unsigned bits, std::uint32_t interval, std::int32_t start) {
  while (!((bits >> (TimeStampDayOfWeek(s) - 1)) & 1u)) ++s.Date;
  // Weeks are blocks of seven days from the start day, not calendar weeks.
  const std::int32_t k = (s.Date - start) / 7;
  const std::uint32_t r = static_cast<std::uint32_t>(k) % interval;
  // The jump is in whole weeks, so it keeps the weekday found above. With a Monday start, Monday
  // and Friday selected and interval 2, a search from day 10 finds Friday, day 11, in week 1, and
  // goes on to Friday, day 18, not to Monday, day 14.
  if (r != 0) s.Date += static_cast<std::int32_t>((interval - r) * 7);
}

void DailyMove(TTimeStamp& s, bool everyWeekDay, std::uint32_t interval, std::int32_t start) {
  if (everyWeekDay) {
    const int w = TimeStampDayOfWeek(s);
    // Saturday is 6 and moves by 2, Sunday is 7 and moves by 1; both reach Monday.
    if (w >= 6) s.Date += 8 - w;
    return;
  }
  const std::uint32_t r =
      (static_cast<std::uint32_t>(s.Date) - static_cast<std::uint32_t>(start)) % interval;
  // Four days after the start with interval 3, the remainder is 1 and the move is 2 days, to day
  // 6.
  if (r != 0) s.Date += static_cast<std::int32_t>(interval - r);
}

// From a valid day in interval mode this adds the interval directly, where GenericNext would step
// one day and move on from there. Both give the same day: with interval 3, day 3 leads to day 6.
// In weekday mode the two work alike.
TTimeStamp DailyNext(TTimeStamp s, bool everyWeekDay, std::uint32_t interval, std::int32_t start) {
  TTimeStamp next = s;
  DailyMove(next, everyWeekDay, interval, start);
  if (!EqualTimeStamps(next, s)) return next;
  if (!everyWeekDay) {
    next.Date += static_cast<std::int32_t>(interval);
    return next;
  }
  ++next.Date;
  DailyMove(next, everyWeekDay, interval, start);
  return next;
}

void Carry(TYmd& d) {
  // One pass is not always enough: December plus an interval of 13 is month 25, which becomes
  // January two years later.
  while (d.M > 12) {
    d.M -= 12;
    ++d.Y;
  }
}

// The day within the month comes from the engine's own ComputeMonthDay. What is checked
// independently is the choice of month, so an error in ComputeMonthDay itself would show up on
// both sides and go unnoticed here.
void MonthlyMove(TTimeStamp& s, const TOrbMonthlySchedule& kind, std::uint32_t interval,
                 std::int32_t start) {
  TYmd d = Decoded(s.Date);
  const TYmd st = Decoded(start);
  const std::int64_t m = (d.Y * 12 + d.M) - (st.Y * 12 + st.M);
  // The remainder keeps the sign of the month distance, and a start date later than the search day
  // makes it negative. From November 2023 with a start in February 2024 the distance is -3; with
  // interval 2 the remainder is -1, so 3 months are added and February is reached. After a
  // November 2023 start with interval 5, January 2024 has remainder 2 and moves 3 months to April.
  const std::int64_t r = m % interval;
  if (r != 0) d.M += interval - r;
  Carry(d);
  d.D = kind.ComputeMonthDay(static_cast<std::int32_t>(d.Y), static_cast<int>(d.M));
  // The month may be right while its day has already passed. From 20 November with fixed day 15,
  // the result lies one full interval later.
  while (DateOf(d.Y, d.M, d.D) < s.Date) {
    d.M += interval;
    Carry(d);
    d.D = kind.ComputeMonthDay(static_cast<std::int32_t>(d.Y), static_cast<int>(d.M));
  }
  s.Date = DateOf(d.Y, d.M, d.D);
}

// Works like MonthlyMove with years as the steps. The month is fixed, so there is nothing to
// carry. With a start in 2022 and interval 3, a search in 2024 has remainder 2 and goes to 2025;
// if the day found lies before the search day, another 3 years are added. The day again comes from
// the engine's ComputeMonthDay.
void YearlyMove(TTimeStamp& s, const TOrbYearlySchedule& kind, std::uint32_t month,
                std::uint32_t interval, std::int32_t start) {
  TYmd d = Decoded(s.Date);
  const std::int64_t r = (d.Y - Decoded(start).Y) % interval;
  if (r != 0) d.Y += interval - r;
  d.M = month;
  d.D = kind.ComputeMonthDay(static_cast<std::int32_t>(d.Y), static_cast<int>(d.M));
  while (DateOf(d.Y, d.M, d.D) < s.Date) {
    d.Y += interval;
    d.D = kind.ComputeMonthDay(static_cast<std::int32_t>(d.Y), static_cast<int>(d.M));
  }
  s.Date = DateOf(d.Y, d.M, d.D);
}

// ---- The comparisons ----

const std::int32_t Base = Day(2024, 1, 1).Date;
// Whole stamps are compared, so a day operation that altered the time of day would fail as well.
constexpr std::int32_t AnyTime = 12'345;

TEST(DayOperationReference, WeeklyForEveryDaySetIntervalAndStartWeekday) {
  using TWeekly = TKindUnderTest<TOrbWeeklySchedule, IOrbWeeklySchedule>;
  for (int startOffset = 0; startOffset < 7; ++startOffset) {
    const std::int32_t start = Base + startOffset;
    TWeekly w(TScheduleRecurringKind::srkWeekly, {5 * Hour, start});
    // From 1 to 127 are all the sets with at least one weekday; the empty set would keep
    // WeeklyMove searching for ever.
    for (unsigned bits = 1; bits < 128; ++bits) {
      w.Intf->SetDaysOfWeek(TScheduleWeekDays::FromBits(static_cast<std::uint8_t>(bits)));
      for (std::uint32_t interval : {1u, 2u, 3u, 5u, 52u}) {
        w.Intf->SetInterval(interval);
        // Ten weeks cover two full cycles of interval 5. For interval 52 they cover the first
        // active week and the long jump out of the weeks after it.
        for (std::int32_t date = start; date < start + 70; ++date) {
          const TTimeStamp from{AnyTime, date};
          TTimeStamp expected = from, moved = from;
          WeeklyMove(expected, bits, interval, start);
          w.Days.MoveToValidDay(moved);
          const auto refMove = [&](TTimeStamp& s) { WeeklyMove(s, bits, interval, start); };
          ASSERT_EQ(moved, expected) << "move, days " << bits << " /" << interval << " start +"
                                     << startOffset << " from " << DayText(from);
          ASSERT_EQ(w.Days.NextValidDay(from), GenericNext(from, refMove))
              << "next, days " << bits << " /" << interval << " start +" << startOffset << " from "
              << DayText(from);
        }
      }
    }
  }
}

TEST(DayOperationReference, DailyInBothModes) {
  using TDaily = TKindUnderTest<TOrbDailySchedule, IOrbDailySchedule>;
  const std::int32_t start = Base + 3;
  TDaily d(TScheduleRecurringKind::srkDaily, {0, start});
  for (std::uint32_t interval : {0u, 1u, 2u, 3u, 7u, 30u}) {
    const bool everyWeekDay = interval == 0;
    // Interval 0 stands for weekday mode in this loop and is not written, since SetInterval
    // refuses it. For the other values SetInterval leaves weekday mode again.
    d.Intf->SetEveryWeekDay(true);
    if (!everyWeekDay) d.Intf->SetInterval(interval);
    const std::uint32_t stored = everyWeekDay ? 1 : interval;
    for (std::int32_t date = start; date < start + 100; ++date) {
      const TTimeStamp from{AnyTime, date};
      TTimeStamp expected = from, moved = from;
      DailyMove(expected, everyWeekDay, stored, start);
      d.Days.MoveToValidDay(moved);
      ASSERT_EQ(moved, expected) << "interval " << interval << " from " << DayText(from);
      ASSERT_EQ(d.Days.NextValidDay(from), DailyNext(from, everyWeekDay, stored, start))
          << "interval " << interval << " from " << DayText(from);
    }
  }
}

// Every index kind with indexes from both ends, fixed days, several intervals.
struct TMonthRule {
  TScheduleIndexKind Kind;
  // A day of the month for sikNone, otherwise an index, where negative values count from the end.
  std::int32_t DayOrIndex;
};

// Gives 6 fixed-day rules and 10 indexes for each of 10 kinds, 106 in all. Days 29 to 31 are
// missing from some months, and indexes 40 and -40 go beyond the days of any month, so the edges
// of the rules are reached too. The order is fixed, which keeps the seeded picks from this list
// repeatable.
std::vector<TMonthRule> MonthRules() {
  std::vector<TMonthRule> rules;
  for (std::int32_t day : {1, 15, 28, 29, 30, 31})
    rules.push_back({TScheduleIndexKind::sikNone, day});
  for (int kind = 1; kind <= 10; ++kind) {
    for (std::int32_t index : {1, 2, 4, 5, 6, 40, -1, -2, -5, -40}) {
      rules.push_back({static_cast<TScheduleIndexKind>(kind), index});
    }
  }
  return rules;
}

// Serves the monthly and the yearly interface, which share these setters. Only the value that
// belongs to the rule's kind is written; the other keeps what an earlier rule left in it.
template <class Intf>
void ApplyRule(Intf& i, const TMonthRule& rule) {
  i.SetIndexKind(rule.Kind);
  if (rule.Kind == TScheduleIndexKind::sikNone) {
    i.SetDay(static_cast<std::uint32_t>(rule.DayOrIndex));
  } else {
    i.SetIndexValue(rule.DayOrIndex);
  }
}

// The start day changes between the calls too: it is read afresh at every call.
TEST(DayOperationReference, MonthlyForEveryIndexKind) {
  using TMonthly = TKindUnderTest<TOrbMonthlySchedule, IOrbMonthlySchedule>;
  const std::int32_t starts[] = {Day(2023, 11, 20).Date, Day(2023, 11, 1).Date,
                                 Day(2024, 2, 29).Date};
  TMonthly m(TScheduleRecurringKind::srkMonthly, {7 * Hour, starts[0]});
  // A fixed seed gives the same days on every run, so a failure can be repeated. Adding or
  // reordering picks changes all the later ones.
  std::mt19937 pick(7);
  for (const TMonthRule& rule : MonthRules()) {
    ApplyRule(*m.Intf, rule);
    for (std::uint32_t interval : {1u, 2u, 5u, 12u, 13u}) {
      m.Intf->SetInterval(interval);
      const auto engineMove = [&](TTimeStamp& s) { m.Days.MoveToValidDay(s); };
      // Every day of the first months, then days picked from the following centuries.
      for (int i = 0; i < 400; ++i) {
        // Every seventh round may use another start, and the round after it returns to the first
        // one. A result kept from the previous start would then be wrong. The start may also be
        // later than the search day, which brings in the negative month distances of MonthlyMove.
        const std::int32_t start = starts[i % 7 == 6 ? pick() % 3 : 0];
        m.Schedule->SetStartDate({7 * Hour, start});
        const auto refMove = [&](TTimeStamp& s) { MonthlyMove(s, m.Days, interval, start); };
        const std::int32_t date =
            starts[0] + (i < 200 ? i : static_cast<std::int32_t>(pick() % 150'000));
        const TTimeStamp from{AnyTime, date};
        TTimeStamp expected = from, moved = from;
        refMove(expected);
        engineMove(moved);
        ASSERT_EQ(moved, expected)
            << "move, kind " << static_cast<int>(rule.Kind) << " " << rule.DayOrIndex << " /"
            << interval << " from " << DayText(from) << " start " << start;
        ASSERT_EQ(m.Days.NextValidDay(from), GenericNext(from, refMove))
            << "next, kind " << static_cast<int>(rule.Kind) << " " << rule.DayOrIndex << " /"
            << interval << " from " << DayText(from) << " start " << start;
      }
      // Before the start day the next valid day is still the generic one.
      m.Schedule->SetStartDate({7 * Hour, starts[0]});
      for (std::int32_t date = starts[0] - 100; date < starts[0]; date += 7) {
        const TTimeStamp from{AnyTime, date};
        // The engine's own move is used here in place of the reference, so this checks that
        // NextValidDay agrees with MoveToValidDay, not where the move itself leads.
        ASSERT_EQ(m.Days.NextValidDay(from), GenericNext(from, engineMove))
            << "before the start, from " << DayText(from);
      }
    }
  }
}

TEST(DayOperationReference, YearlyForEveryIndexKindAndMonth) {
  using TYearly = TKindUnderTest<TOrbYearlySchedule, IOrbYearlySchedule>;
  const std::int32_t start = Day(2022, 7, 9).Date;
  TYearly y(TScheduleRecurringKind::srkYearly, {7 * Hour, start});
  std::mt19937 pick(11);
  for (const TMonthRule& rule : MonthRules()) {
    ApplyRule(*y.Intf, rule);
    // July is the month of the start day; the others lie before and after it in the year, so the
    // first date can fall in the start year or in a later one.
    for (std::uint32_t month : {1u, 2u, 7u, 12u}) {
      y.Intf->SetMonth(month);
      for (std::uint32_t interval : {1u, 3u}) {
        y.Intf->SetInterval(interval);
        const auto refMove = [&](TTimeStamp& s) { YearlyMove(s, y.Days, month, interval, start); };
        for (int i = 0; i < 60; ++i) {
          const std::int32_t date = start + static_cast<std::int32_t>(pick() % 20'000);
          const TTimeStamp from{AnyTime, date};
          TTimeStamp expected = from, moved = from;
          refMove(expected);
          y.Days.MoveToValidDay(moved);
          ASSERT_EQ(moved, expected)
              << "move, month " << month << " /" << interval << " from " << DayText(from);
          ASSERT_EQ(y.Days.NextValidDay(from), GenericNext(from, refMove))
              << "next, month " << month << " /" << interval << " from " << DayText(from);
        }
      }
    }
  }
}

// Whole schedules, event after event, against the rules one step at a time; the rule and the
// start change in the middle of a run.
TEST(DayOperationReference, MonthlyAndYearlyEventRuns) {
  const std::vector<TMonthRule> rules = MonthRules();
  std::mt19937 pick(5);
  for (const TScheduleRecurringKind kind :
       {TScheduleRecurringKind::srkMonthly, TScheduleRecurringKind::srkYearly}) {
    const bool yearly = kind == TScheduleRecurringKind::srkYearly;
    for (int run = 0; run < 60; ++run) {
      auto schedule = CreateSchedule();
      schedule->SetRecurringType(kind);
      auto freq = Query<IOrbScheduleDayFrequency>(schedule);
      freq->SetStartTime(9 * Hour);
      // Once a day leaves one event at 09:00 on each valid day, so the sequence of events is the
      // sequence of valid days.
      freq->SetInterval(0);
      auto monthly = Query<IOrbMonthlySchedule>(schedule);
      auto yearlyIntf = Query<IOrbYearlySchedule>(schedule);
      // The reference moves ask this same object for the day of the month, so a rule written by
      // setRule applies to the engine and to the reference at once.
      const auto& days = dynamic_cast<const TOrbMonthlySchedule&>(*monthly);
      const auto& yearDays = dynamic_cast<const TOrbYearlySchedule&>(*yearlyIntf);
      const std::uint32_t interval = 1 + pick() % 3;
      const std::uint32_t month = 1 + pick() % 12;
      std::int32_t start = Base + static_cast<std::int32_t>(pick() % 800);
      schedule->SetStartDate({0, start});
      const auto setRule = [&](const TMonthRule& rule) {
        if (yearly) {
          ApplyRule(*yearlyIntf, rule);
          yearlyIntf->SetMonth(month);
          yearlyIntf->SetInterval(interval);
        } else {
          ApplyRule(*monthly, rule);
          monthly->SetInterval(interval);
        }
      };
      setRule(rules[pick() % rules.size()]);
      // The start is captured by reference, so the change made in the middle of the run reaches
      // the reference as well.
      const auto refMove = [&](TTimeStamp& s) {
        if (yearly) {
          YearlyMove(s, yearDays, month, interval, start);
        } else {
          MonthlyMove(s, days, interval, start);
        }
      };
      TTimeStamp expected{9 * Hour, start};
      // A start day that is valid is itself the first event, so this is a move and not a
      // GenericNext.
      refMove(expected);
      for (int i = 0; i < 40; ++i) {
        if (i == 20) {
          setRule(rules[pick() % rules.size()]);
        } else if (i == 30) {
          // The start only moves back, by 0 to 99 days, so it stays before the last event. What
          // shifts is the month or year from which the intervals are counted.
          start -= static_cast<std::int32_t>(pick() % 100);
          schedule->SetStartDate({0, start});
        }
        // The value worked out at the end of the previous round used the old rule or start. From
        // round 20 on it is derived again from the last event, after any change has been written.
        if (i >= 20) expected = GenericNext(schedule->LastTriggered(), refMove);
        ASSERT_EQ(schedule->NextEvent(false), expected) << "run " << run << ", event " << i;
        expected = GenericNext(expected, refMove);
      }
    }
  }
}

// The grid's first point after a time, by plain division, for times inside and outside a day.
TEST(DayOperationReference, GridPointsForManyIntervals) {
  auto schedule = CreateSchedule();
  auto intf = Query<IOrbScheduleDayFrequency>(schedule);
  const auto& freq = dynamic_cast<const TOrbDayFrequency&>(*intf);
  std::mt19937 pick(3);
  std::vector<std::uint32_t> intervals = {1,   2,    3,         7,          500,
                                          999, 1000, 3'600'000, 86'399'998, 86'399'999};
  // Adding 1 keeps 0 out: as an interval it would mean once a day and close the window at the
  // start.
  for (int i = 0; i < 40; ++i) intervals.push_back(1 + pick() % 86'399'999);
  for (std::uint32_t start : {0u, 1u, 250u, 8u * Hour, 86'399'999u}) {
    // The end follows the start and is the last millisecond of the day, so it is not refused for
    // any of these starts.
    intf->SetStartTime(start);
    intf->SetEndTime(86'399'999);
    for (std::uint32_t interval : intervals) {
      intf->SetInterval(interval);
      std::vector<std::int32_t> times = {-1, 0, 1, 86'399'998, 86'399'999, 90'000'000, INT32_MAX};
      for (int k = 0; k < 200; ++k) times.push_back(static_cast<std::int32_t>(pick() % 86'400'000));
      for (std::int32_t time : times) {
        // A time before the start leads to the start itself, whatever the interval.
        std::int64_t expected = start;
        if (std::int64_t{time} >= start) {
          const std::uint32_t r = static_cast<std::uint32_t>(time - std::int64_t{start}) % interval;
          // On a grid point the remainder is 0 and a full interval is added, since the result must
          // be later. With start 250 and interval 1000, time 5000 has remainder 750 and gives
          // 5250. The sum is kept in 64 bits because INT32_MAX plus an interval does not fit in
          // 32.
          expected = std::int64_t{time} + (r != 0 ? interval - r : interval);
        }
        const TTimeStamp next = freq.NextValidTime({time, Base});
        // Beyond the last millisecond there is no time left in the day, and the engine must return
        // a null stamp. This also covers search times that are themselves past the end of the day.
        if (expected > 86'399'999) {
          ASSERT_TRUE(IsNullTimeStamp(next))
              << "start " << start << " interval " << interval << " from " << time;
        } else {
          ASSERT_EQ(next, (TTimeStamp{static_cast<std::int32_t>(expected), Base}))
              << "start " << start << " interval " << interval << " from " << time;
        }
      }
    }
  }
}

}  // namespace

}  // namespace orb
