// Counting missed events gives what the search one event at a time gives: the same event and
// the same TriggerCount, DayCount and LastTriggered, over many generated schedules of every
// kind, index kind and end kind, with counters near their end and near their wrap.
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <sstream>
#include <string>

#include "tests/engine/ScheduleKindSupport.h"
#include "tests/support/HangWatch.h"

namespace orb {

namespace {

using R = TScheduleRecurringKind;
using E = TScheduleEndKind;

// The reference: one event at a time from LastTriggered until the first one at or after
// `stamp`, each step the search for the next event after the last one.
TTimeStamp WalkTo(IOrbSchedule& schedule, TTimeStamp stamp) {
  TTimeStamp result = schedule.LastTriggered();
  for (int steps = 0;; ++steps) {
    if (steps > 200'000) {
      ADD_FAILURE() << "the reference walk did not end";
      return result;
    }
    result = schedule.NextEventAfter(result, false);
    if (IsNullTimeStamp(result) || CompareTimeStamps(stamp, result) <= 0) return result;
  }
}

class TGenerator {
 public:
  explicit TGenerator(unsigned seed) : FDraw(seed) {}
  std::int64_t Between(std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(low, high)(FDraw);
  }
  bool OneIn(int n) { return Between(1, n) == 1; }

 private:
  std::mt19937 FDraw;
};

// One generated case: the settings applied to a schedule, described for failure messages.
struct TCase {
  std::ostringstream Text;
  R Kind = R::srkDaily;
  std::int64_t SpanDays = 0;  // how far the targets reach, in days
};

void SetDayRule(TGenerator& g, IOrbMonthlySchedule* monthly, IOrbYearlySchedule* yearly, TCase& c) {
  const auto indexKind = static_cast<TScheduleIndexKind>(g.Between(0, 10));
  const auto day = static_cast<std::uint32_t>(g.Between(1, 31));
  std::int32_t index = static_cast<std::int32_t>(g.Between(1, 6));
  if (g.OneIn(2)) index = -index;
  if (g.OneIn(8)) index = index > 0 ? 40 : -40;
  c.Text << " index kind " << static_cast<int>(indexKind);
  if (monthly != nullptr) {
    monthly->SetIndexKind(indexKind);
    indexKind == TScheduleIndexKind::sikNone ? monthly->SetDay(day) : monthly->SetIndexValue(index);
  } else {
    yearly->SetIndexKind(indexKind);
    indexKind == TScheduleIndexKind::sikNone ? yearly->SetDay(day) : yearly->SetIndexValue(index);
  }
  c.Text << (indexKind == TScheduleIndexKind::sikNone ? " day " : " index ")
         << (indexKind == TScheduleIndexKind::sikNone ? static_cast<std::int64_t>(day) : index);
}

// The recurring kind and its days, and the day frequency's times: few events a day, so that
// the reference walk stays short.
void SetKind(TGenerator& g, IOrbSchedule& s, TCase& c) {
  c.Kind = static_cast<R>(g.Between(1, 4));
  s.SetRecurringType(c.Kind);
  c.Text << "kind " << static_cast<int>(c.Kind);
  switch (c.Kind) {
    case R::srkDaily: {
      auto daily = Query<IOrbDailySchedule>(&s);
      if (g.OneIn(2)) {
        daily->SetInterval(static_cast<std::uint32_t>(g.Between(1, 9)));
      }
      c.Text << " every " << daily->Interval() << " days (0: weekdays)";
      c.SpanDays = 120;
      break;
    }
    case R::srkWeekly: {
      auto weekly = Query<IOrbWeeklySchedule>(&s);
      weekly->SetDaysOfWeek(
          TScheduleWeekDays::FromBits(static_cast<std::uint8_t>(g.Between(1, 127))));
      weekly->SetInterval(static_cast<std::uint32_t>(g.Between(1, 5)));
      c.Text << " days " << int{weekly->DaysOfWeek().Bits()} << " every " << weekly->Interval()
             << " weeks";
      c.SpanDays = 200;
      break;
    }
    case R::srkMonthly: {
      auto monthly = Query<IOrbMonthlySchedule>(&s);
      SetDayRule(g, monthly.get(), nullptr, c);
      monthly->SetInterval(static_cast<std::uint32_t>(g.Between(1, 14)));
      c.Text << " every " << monthly->Interval() << " months";
      c.SpanDays = 2500;
      break;
    }
    default: {
      auto yearly = Query<IOrbYearlySchedule>(&s);
      SetDayRule(g, nullptr, yearly.get(), c);
      yearly->SetMonth(static_cast<std::uint32_t>(g.Between(1, 12)));
      yearly->SetInterval(static_cast<std::uint32_t>(g.Between(1, 3)));
      c.Text << " month " << yearly->Month() << " every " << yearly->Interval() << " years";
      c.SpanDays = 15000;
      break;
    }
  }
  auto freq = Query<IOrbScheduleDayFrequency>(&s);
  const std::int64_t day = MSecsPerDay;
  freq->SetStartTime(static_cast<std::uint32_t>(g.OneIn(3) ? 0 : g.Between(0, day - 1)));
  if (g.OneIn(4)) {
    freq->SetInterval(0);  // once a day
  } else {
    const std::int64_t interval = g.OneIn(3) ? g.Between(1, 7) : g.Between(1, day - 1);
    const std::int64_t room = day - 1 - freq->StartTime();
    freq->SetEndTime(static_cast<std::uint32_t>(
        freq->StartTime() + std::min(room, g.Between(0, interval * g.Between(0, 9)))));
    freq->SetInterval(static_cast<std::uint32_t>(interval));
  }
  c.Text << " times " << freq->StartTime() << ".." << freq->EndTime() << " every "
         << freq->Interval();
}

// A start near today, just before day 0, or near the calendar's end.
TTimeStamp StartDate(TGenerator& g, const TCase& c) {
  const std::int32_t time =
      g.OneIn(2) ? 0 : static_cast<std::int32_t>(g.Between(0, MSecsPerDay - 1));
  std::int64_t date = Day(2024, 1, 1).Date + g.Between(-400, 400);
  if (g.OneIn(6)) date = -g.Between(1, c.SpanDays);
  if (g.OneIn(8)) date = std::numeric_limits<std::int32_t>::max() - g.Between(0, c.SpanDays / 2);
  return {time, static_cast<std::int32_t>(date)};
}

// A stamp `days` days from `from`, at a random time or one of the grid, kept within a Date.
TTimeStamp Target(TGenerator& g, TTimeStamp from, std::int64_t days, IOrbSchedule& s) {
  auto freq = Query<IOrbScheduleDayFrequency>(&s);
  std::int64_t time = g.Between(0, MSecsPerDay - 1);
  if (g.OneIn(3)) time = freq->StartTime() + g.Between(0, 3) * std::int64_t{freq->Interval()};
  if (time >= MSecsPerDay) time = MSecsPerDay - 1;
  const std::int64_t date = std::clamp<std::int64_t>(std::int64_t{from.Date} + days,
                                                     std::numeric_limits<std::int32_t>::min() + 1,
                                                     std::numeric_limits<std::int32_t>::max());
  return {static_cast<std::int32_t>(time), static_cast<std::int32_t>(date)};
}

// Counters near their wrap and near 0.
std::int32_t Count(TGenerator& g) {
  switch (g.Between(0, 5)) {
    case 0:
      return static_cast<std::int32_t>(g.Between(1, 50));
    case 1:
      return std::numeric_limits<std::int32_t>::max() - static_cast<std::int32_t>(g.Between(0, 30));
    case 2:
      return static_cast<std::int32_t>(-g.Between(1, 30));
    case 3:
      return 0;
    default:
      return static_cast<std::int32_t>(g.Between(std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()));
  }
}

void SetEnd(TGenerator& g, IOrbSchedule& s, TCase& c) {
  const auto kind = static_cast<E>(g.Between(0, 4));  // 4 lies outside the enumeration
  s.SetEndType(kind);
  const auto near = [&](std::int32_t count) {
    if (g.OneIn(6)) return static_cast<std::uint32_t>(g.Between(0x80000000LL, 0xFFFFFFFFLL));
    return static_cast<std::uint32_t>(count) + static_cast<std::uint32_t>(g.Between(0, 40));
  };
  if (kind == E::sekDate) {
    s.SetEndDate(Target(g, s.StartDate(), g.Between(-2, c.SpanDays), s));
  }
  if (kind == E::sekTriggerCount) s.SetEndCount(near(s.TriggerCount()));
  if (kind == E::sekDayCount) s.SetEndCount(near(s.DayCount()));
  c.Text << " end " << static_cast<int>(kind) << " date " << s.EndDate().Date << "@"
         << s.EndDate().Time << " count " << s.EndCount();
}

struct TState {
  TTimeStamp Event, Last;
  std::int32_t Triggers, Days;
  bool operator==(const TState&) const = default;
};

TState StateAfter(IOrbSchedule& s, TTimeStamp event) {
  return {event, s.LastTriggered(), s.TriggerCount(), s.DayCount()};
}

std::string Text(const TState& st) {
  std::ostringstream out;
  out << "event " << st.Event.Date << "@" << st.Event.Time << ", last " << st.Last.Date << "@"
      << st.Last.Time << ", triggers " << st.Triggers << ", days " << st.Days;
  return out.str();
}

// A schedule of generated settings and run state; the same seed gives the same schedule.
TIntfPtr<IOrbSchedule> Generated(unsigned seed, TCase& c) {
  TGenerator g(seed);
  auto s = CreateSchedule();
  SetKind(g, *s, c);
  const TTimeStamp start = StartDate(g, c);
  s->SetStartDate(start);
  c.Text << " start " << start.Date << "@" << start.Time;
  // Fresh, some events in, and counters moved near their wrap.
  for (auto k = g.Between(0, 3); k > 0; --k) s->NextEvent(false);
  if (g.OneIn(2)) {
    TTimeStamp last = s->LastTriggered();
    if (g.OneIn(5)) last = Target(g, start, g.Between(0, 5), *s);  // not an event
    const std::int32_t triggers = Count(g);
    s->RestoreState(last, triggers, Count(g));
  }
  SetEnd(g, *s, c);
  c.Text << " state " << s->LastTriggered().Date << "@" << s->LastTriggered().Time << " "
         << s->TriggerCount() << "/" << s->DayCount();
  return s;
}

// Two schedules with the same settings and run state: one counts its missed events, the
// other walks them one at a time.
TEST(MissedEventsDifferentialTest, CountingGivesWhatTheWalkGives) {
  TGenerator g(20240101);
  for (int i = 0; i < 8000; ++i) {
    const auto seed = static_cast<unsigned>(g.Between(0, 0xFFFFFFFF));
    TCase c, same;
    auto counted = Generated(seed, c);
    auto walked = Generated(seed, same);
    const TCaseNote note("case " + std::to_string(i) + " seed " + std::to_string(seed) + ": " +
                         c.Text.str());
    TTimeStamp target =
        Target(g, counted->StartDate(), g.Between(-c.SpanDays / 4, c.SpanDays), *counted);
    for (int round = 0; round < 3; ++round) {
      SCOPED_TRACE(c.Text.str() + " target " + std::to_string(target.Date) + "@" +
                   std::to_string(target.Time) + " round " + std::to_string(round));
      const TState expected = StateAfter(*walked, WalkTo(*walked, target));
      const TState actual = StateAfter(*counted, counted->NextEventAfter(target, true));
      ASSERT_EQ(Text(actual), Text(expected)) << "case " << i << " seed " << seed;
      target = Target(g, target, g.Between(0, c.SpanDays / 3), *counted);
    }
  }
}

}  // namespace

}  // namespace orb
