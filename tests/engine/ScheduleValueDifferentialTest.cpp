// The schedule value against the engine's interface, over generated schedules of every kind,
// index kind, day pattern and end: a value read from a schedule and applied to a fresh one
// leaves every value the interface reads equal, and its first event after a moment is the
// one the engine reaches walking its events from the start.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <ranges>
#include <sstream>
#include <string>
#include <vector>

#include <orbschedule/schedule.h>

namespace orb {

namespace {

using R = TScheduleRecurringKind;
using E = TScheduleEndKind;
using I = TScheduleIndexKind;
using namespace std::chrono_literals;

class TGenerator {
 public:
  explicit TGenerator(unsigned seed) : FDraw(seed) {}
  std::int64_t Between(std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(low, high)(FDraw);
  }
  std::uint32_t U(std::int64_t low, std::int64_t high) {
    return static_cast<std::uint32_t>(Between(low, high));
  }
  bool OneIn(int n) { return Between(1, n) == 1; }

 private:
  std::mt19937 FDraw;
};

constexpr std::int64_t Hour = 3'600'000;

template <class M>
void SetMonthDay(TGenerator& g, M& m) {
  // A day set before an index kind stays behind it, unread.
  if (g.OneIn(3)) m.SetDay(g.U(1, 31));
  const auto kind = static_cast<I>(g.Between(0, 10));
  m.SetIndexKind(kind);
  if (kind == I::sikNone) {
    m.SetDay(g.U(1, 31));
  } else {
    const auto n = static_cast<std::int32_t>(g.Between(1, 5));
    m.SetIndexValue(g.OneIn(2) ? n : -n);
  }
  m.SetInterval(g.U(1, 3));
  if (g.OneIn(4)) m.SetInterval2(g.U(1, 9));
}

// A schedule set through the interface, as a program or a stream would set it: a kind that
// was used before the current one keeps its settings.
TIntfPtr<IOrbSchedule> Generate(TGenerator& g) {
  TIntfPtr<IOrbSchedule> s = CreateSchedule();
  s->SetStartDate(
      {static_cast<std::int32_t>(g.Between(0, 23) * Hour + g.Between(0, 3) * 15 * 60'000),
       static_cast<std::int32_t>(g.Between(738'000, 740'000))});
  if (g.OneIn(4)) s->SetRecurringType(static_cast<R>(g.Between(1, 4)));
  const auto kind = static_cast<R>(g.Between(0, 4));
  s->SetRecurringType(kind);
  auto f = Query<IOrbScheduleDayFrequency>(s);
  f->SetStartTime(g.U(0, 12) * Hour);
  if (g.OneIn(3)) {
    f->SetInterval(0);
  } else {
    f->SetEndTime(f->StartTime() + g.U(0, 11) * Hour);
    f->SetInterval(g.U(1, 4) * 30 * 60'000);
    if (g.OneIn(6)) f->SetInterval2(g.U(1, 4) * 30 * 60'000);
  }
  switch (kind) {
    case R::srkDaily: {
      auto d = Query<IOrbDailySchedule>(s);
      d->SetInterval(g.U(1, 4));
      if (g.OneIn(3)) d->SetInterval2(g.U(0, 9));
      if (g.OneIn(2)) d->SetEveryWeekDay(true);
      break;
    }
    case R::srkWeekly: {
      auto w = Query<IOrbWeeklySchedule>(s);
      w->SetDaysOfWeek(TScheduleWeekDays::FromBits(static_cast<std::uint8_t>(g.Between(1, 127))));
      w->SetInterval(g.U(1, 3));
      if (g.OneIn(4)) w->SetInterval2(g.U(1, 9));
      break;
    }
    case R::srkMonthly:
      SetMonthDay(g, *Query<IOrbMonthlySchedule>(s));
      break;
    case R::srkYearly: {
      auto y = Query<IOrbYearlySchedule>(s);
      y->SetMonth(g.U(1, 12));
      SetMonthDay(g, *y);
      break;
    }
    default:
      break;
  }
  s->SetEndType(static_cast<E>(g.Between(0, 3)));
  s->SetEndCount(g.U(0, 12));
  TTimeStamp end = s->StartDate();
  end.Date += static_cast<std::int32_t>(g.Between(0, 400));
  s->SetEndDate(end);
  return s;
}

// Every value the interface reads, as text: the kind's values only for the current kind.
template <class M>
void Month(std::ostringstream& t, M& m) {
  t << " index " << static_cast<int>(m.IndexKind());
  if (m.IndexKind() != I::sikNone) t << " nth " << m.IndexValue();
  t << " day " << m.Day() << " every " << m.Interval() << "/" << m.Interval2();
}

std::string Values(IOrbSchedule& s) {
  std::ostringstream t;
  t << "start " << s.StartDate().Date << "+" << s.StartDate().Time << " kind "
    << static_cast<int>(s.RecurringType()) << " end " << static_cast<int>(s.EndType()) << " "
    << s.EndDate().Date << "+" << s.EndDate().Time << " count " << s.EndCount();
  auto f = Query<IOrbScheduleDayFrequency>(&s);
  t << " times " << f->StartTime() << ".." << f->EndTime() << " step " << f->Interval() << "/"
    << f->Interval2();
  switch (s.RecurringType()) {
    case R::srkDaily: {
      auto d = Query<IOrbDailySchedule>(&s);
      t << " weekdays " << d->EveryWeekDay() << " every " << d->Interval() << "/" << d->Interval2();
      break;
    }
    case R::srkWeekly: {
      auto w = Query<IOrbWeeklySchedule>(&s);
      t << " days " << int{w->DaysOfWeek().Bits()} << " every " << w->Interval() << "/"
        << w->Interval2();
      break;
    }
    case R::srkMonthly:
      Month(t, *Query<IOrbMonthlySchedule>(&s));
      break;
    case R::srkYearly: {
      auto y = Query<IOrbYearlySchedule>(&s);
      t << " month " << y->Month();
      Month(t, *y);
      break;
    }
    default:
      break;
  }
  return t.str();
}

local_ms Local(const TTimeStamp& s) {
  return local_ms{} + std::chrono::days{s.Date - 719'163} + std::chrono::milliseconds{s.Time};
}

// The engine's own answer: its events one after another from the start, the first `n`
// strictly after `t`.
std::vector<std::int64_t> WalkedAfter(IOrbSchedule& s, local_ms t, std::size_t n) {
  std::vector<std::int64_t> events;
  s.Reset();
  for (int steps = 0; steps < 5'000 && events.size() < n; ++steps) {
    const TTimeStamp e = s.NextEvent(false);
    if (IsNullTimeStamp(e)) return events;
    if (Local(e) > t) events.push_back(Local(e).time_since_epoch().count());
  }
  if (events.size() < n) ADD_FAILURE() << "the walk did not reach the moment";
  return events;
}

TEST(ScheduleValueDifferentialTest, ReadAndAppliedAgainLeavesEveryValue) {
  TGenerator g(19);
  for (int i = 0; i < 3'000; ++i) {
    TIntfPtr<IOrbSchedule> source = Generate(g);
    const Schedule value = Schedule::from(*source);
    TIntfPtr<IOrbSchedule> applied = value.to_engine();
    ASSERT_EQ(Values(*applied), Values(*source)) << "case " << i;
    EXPECT_EQ(Schedule::from(*applied), value) << "case " << i << ": " << Values(*source);
  }
}

TEST(ScheduleValueDifferentialTest, NextEventIsTheEnginesNextEvent) {
  TGenerator g(20);
  for (int i = 0; i < 2'000; ++i) {
    TIntfPtr<IOrbSchedule> source = Generate(g);
    // Random distances differ from run to run.
    if (Query<IOrbScheduleDayFrequency>(source)->Interval2() != 0) continue;
    const Schedule value = Schedule::from(*source);
    const local_ms t = Local(source->StartDate()) + std::chrono::minutes{g.Between(-3'000, 40'000)};
    const std::vector<std::int64_t> expected = WalkedAfter(*source, t, 5);
    const std::optional<local_ms> next = value.next_after(t);
    ASSERT_EQ(next.has_value(), !expected.empty()) << "case " << i << ": " << Values(*source);
    if (next) {
      EXPECT_EQ(next->time_since_epoch().count(), expected.front())
          << "case " << i << ": " << Values(*source);
    }
    std::vector<std::int64_t> ranged;
    const Schedule::Events events = value.events_from(t);
    for (auto e = events.begin(); e != events.end() && ranged.size() < 5; ++e)
      ranged.push_back((*e).time_since_epoch().count());
    EXPECT_EQ(ranged, expected) << "case " << i << ": " << Values(*source);
  }
}

}  // namespace

}  // namespace orb
