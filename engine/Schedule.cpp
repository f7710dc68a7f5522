/*
 * Turns schedule settings held as plain values into an engine schedule and back, and asks that
 * engine for events. The makers and setters fill in a value and pass it through Checked, which
 * applies it to a fresh engine schedule and reads it back, so the engine's own setters judge what
 * is valid. Event queries start from a fresh engine too: FirstAfter places it at the first event
 * past a moment, and the iterator then steps the same engine with NextEvent. That run state lives
 * in the engine, not in the value, so a query leaves the schedule unchanged.
 */
#include "engine/Schedule.h"

#include <algorithm>
#include <limits>
#include <type_traits>
#include <utility>

#include "engine/OrbScheduleDescription.h"
#include "engine/OrbScheduleObject.h"
#include "engine/RRuleExport.h"
#include "engine/RRuleImport.h"

namespace orb {

namespace {

using namespace std::chrono;
using enum TScheduleRecurringKind;
using enum TScheduleEndKind;

// The stamp Date of 1 January 1970, the first day of local_days.
constexpr std::int64_t EpochDate = 719'163;
// 1 January of year 1 and 31 December 9999, the days the calendar works with.
constexpr std::int64_t FirstDate = 1;
constexpr std::int64_t LastDate = 3'652'059;

// Splits a moment into day number and milliseconds of the day. Because floor rounds towards the
// past, the time stays between 0 and 86,399,999 before 1970 too: 31 December 1969 23:00 gives Date
// 719,162 and Time 82,800,000, not a negative time.
TTimeStamp ToStamp(local_ms t) {
  const local_days day = floor<days>(t);
  const std::int64_t date = day.time_since_epoch().count() + EpochDate;
  return {static_cast<std::int32_t>((t - day).count()), static_cast<std::int32_t>(date)};
}

// The inverse of ToStamp. The date is widened to 64 bits before the subtraction, so no 32-bit
// stamp can overflow here.
local_ms FromStamp(const TTimeStamp& s) {
  return local_ms{} + days{std::int64_t{s.Date} - EpochDate} + milliseconds{s.Time};
}

// A moment that a person gives the schedule: within the calendar's years.
local_ms InCalendar(std::string_view subject, local_ms t) {
  // The test is on the day number, so each time of day on 31 December 9999 still passes.
  const std::int64_t date = floor<days>(t).time_since_epoch().count() + EpochDate;
  if (date < FirstDate || date > LastDate)
    throw ScheduleError(std::string(subject), "lies outside the years 1 to 9999");
  return t;
}

// A count or a time that the engine holds as 32 bits.
std::uint32_t Unsigned32(std::string_view subject, std::int64_t value) {
  // Tested before the cast, which would otherwise wrap silently: -1 would become 4,294,967,295.
  if (value < 0 || value > std::numeric_limits<std::uint32_t>::max())
    throw ScheduleError(std::string(subject), "is out of range");
  return static_cast<std::uint32_t>(value);
}
std::uint32_t Msecs(std::string_view subject, milliseconds value) {
  return Unsigned32(subject, value.count());
}

// Calls a setter; a refusal names the setting.
template <class F>
void Set(std::string_view subject, F&& set) {
  try {
    set();
  } catch (const ScheduleError&) {
    // Passed on unchanged, since it already names its subject, as when Msecs refuses a value
    // inside the lambda.
    throw;
  } catch (const Exception& e) {
    throw ScheduleError(std::string(subject), e.Message());
  }
}

// The schedule aggregates its parts, so a part lives as long as the schedule. Asking for
// another interface changes no setting, only the reference count.
template <class I>
I& Part(const IOrbSchedule& s) {
  // The pointer from Query is a temporary that ends with this statement. The returned reference
  // holds no count of its own, so the caller must keep the schedule alive while using it.
  return *Query<I>(const_cast<IOrbSchedule*>(&s)).get();
}

std::optional<local_ms> Found(const TTimeStamp& event) {
  if (IsNullTimeStamp(event)) return std::nullopt;
  return FromStamp(event);
}

// Tells the ends that depend on how many events or days came before from an end date, which can be
// judged from a single event alone.
bool CountsFromStart(TScheduleEndKind kind) {
  return kind == sekTriggerCount || kind == sekDayCount;
}

// The first event strictly after `t` of a fresh engine schedule `s` with the settings of
// `value`; `s` then stands at that event, so NextEvent gives the ones after it. The events are
// those the schedule produces from its start, counted up to `t` (by arithmetic); random
// distances, which would have to be drawn one by one, are drawn from `t` on unless an end
// counts them.
std::optional<local_ms> FirstAfter(IOrbSchedule& s, const Schedule& value, local_ms t) {
  // The last millisecond of 31 December 9999: the midnight after it, less 1 ms. Returning there
  // also keeps the t + 1 ms below inside the calendar.
  const local_ms last = local_days{} + days{LastDate - EpochDate + 1} - 1ms;
  if (t >= last) return std::nullopt;
  // Before the start nothing is to be counted: the first event is the fresh schedule's next.
  if (t < value.start()) return Found(s.NextEvent(false));
  // A one-shot schedule has no distances to draw, whatever its day times hold.
  const bool drawn = value.recurrence() != srkOneShot && value.day_times().step2 != 0ms;
  // Stamps hold whole milliseconds, so strictly after t means from t + 1 ms on: for 08:30:00.000
  // the counted call gets 08:30:00.001, which leaves out an event at t itself.
  return Found(drawn && !CountsFromStart(value.end().kind)
                   ? s.NextEventAfter(ToStamp(t), false)
                   : s.NextEventAfter(ToStamp(t + 1ms), true));
}

template <class M>
Schedule::Monthly ReadMonthDay(const M& m) {
  Schedule::Monthly d;
  d.index = m.IndexKind();
  // Without an index kind nth keeps its default of 1, so two schedules that take a fixed day don't
  // compare unequal over a number neither uses.
  if (d.index != TScheduleIndexKind::sikNone) d.nth = m.IndexValue();
  d.day = m.Day();
  // Decided at compile time, as the monthly interface is not asked for a month; its values keep
  // month 1.
  if constexpr (std::is_same_v<M, IOrbYearlySchedule>) d.month = m.Month();
  d.every = m.Interval();
  d.every2 = m.Interval2();
  return d;
}

// The names of the monthly or the yearly values, for the refusals.
struct TMonthDayKeys {
  std::string_view Day, Month, IndexKind, IndexValue, Interval, Interval2;
};
constexpr TMonthDayKeys MonthlyKeys{"Monthly_Day",       "",
                                    "Monthly_IndexKind", "Monthly_IndexValue",
                                    "Monthly_Interval",  "Monthly_Interval2"};
constexpr TMonthDayKeys YearlyKeys{"Yearly_Day",        "Yearly_Month",    "Yearly_IndexKind",
                                   "Yearly_IndexValue", "Yearly_Interval", "Yearly_Interval2"};

template <class M>
void ApplyMonthDay(M& m, const Schedule::Monthly& d, const TMonthDayKeys& keys) {
  // The day first, while the fresh kind takes a day (sikNone).
  if (d.day != m.Day()) Set(keys.Day, [&] { m.SetDay(d.day); });
  if constexpr (std::is_same_v<M, IOrbYearlySchedule>)
    Set(keys.Month, [&] { m.SetMonth(d.month); });
  // The kind goes before the value, because the value counts days of that kind and is not sent at
  // all for sikNone.
  Set(keys.IndexKind, [&] { m.SetIndexKind(d.index); });
  if (d.index != TScheduleIndexKind::sikNone) Set(keys.IndexValue, [&] { m.SetIndexValue(d.nth); });
  Set(keys.Interval, [&] { m.SetInterval(d.every); });
  if (d.every2 != m.Interval2()) Set(keys.Interval2, [&] { m.SetInterval2(d.every2); });
}

}  // namespace

// A recurring kind from `start`, once a day at the start's time of day.
Schedule Schedule::Recurring(local_ms start, TScheduleRecurringKind kind) {
  Schedule s;
  s.FStart = InCalendar("start", start);
  s.FRecurrence = kind;
  const milliseconds time = start - floor<days>(start);
  // Equal bounds mean once a day: a start at 08:30 gives 30,600,000 ms for both. The 1 ms step is
  // then just a valid non-zero filler.
  s.FDayTimes = {time, time, 1ms, 0ms};
  return s;
}

Schedule Schedule::once(local_ms at) {
  Schedule s;
  s.FStart = InCalendar("start", at);
  return s.Checked();
}

Schedule Schedule::daily(local_ms start, unsigned every_days) {
  Schedule s = Recurring(start, srkDaily);
  s.FDaily = {false, every_days, 0};
  return s.Checked();
}

Schedule Schedule::weekdays(local_ms start) {
  Schedule s = Recurring(start, srkDaily);
  // Both intervals are 0 in this mode, and ApplyTo does not send them.
  s.FDaily = {true, 0, 0};
  return s.Checked();
}

Schedule Schedule::weekly(local_ms start, std::initializer_list<weekday> days,
                          unsigned every_weeks) {
  Schedule s = Recurring(start, srkWeekly);
  // A default value already contains Monday; without this, asking for Thursday would give Monday
  // and Thursday.
  s.FWeekly.days = {};
  for (const weekday d : days) {
    if (!d.ok()) throw ScheduleError("Weekly_DaysOfWeek", "names no day of the week");
    // ISO numbers run from 1 for Monday to 7 for Sunday, the engine's days from 0, so Thursday
    // goes from 4 to 3. A day listed twice has no further effect.
    s.FWeekly.days.Include(static_cast<TScheduleWeekDay>(d.iso_encoding() - 1));
  }
  s.FWeekly.every = every_weeks;
  return s.Checked();
}

Schedule Schedule::monthly(local_ms start, unsigned day, unsigned every_months) {
  Schedule s = Recurring(start, srkMonthly);
  s.FMonthly.day = day;
  s.FMonthly.every = every_months;
  return s.Checked();
}

Schedule Schedule::monthly(local_ms start, MonthPosition position, unsigned every_months) {
  Schedule s = Recurring(start, srkMonthly);
  s.FMonthly.index = position.kind;
  s.FMonthly.nth = position.n;
  s.FMonthly.every = every_months;
  return s.Checked();
}

Schedule Schedule::yearly(local_ms start, month_day date, unsigned every_years) {
  Schedule s = Recurring(start, srkYearly);
  // An impossible date is not tested here; its numbers reach the engine's setters through Checked.
  s.FYearly.day = static_cast<unsigned>(date.day());
  s.FYearly.month = static_cast<unsigned>(date.month());
  s.FYearly.every = every_years;
  return s.Checked();
}

Schedule Schedule::yearly(local_ms start, month in, MonthPosition position, unsigned every_years) {
  Schedule s = Recurring(start, srkYearly);
  s.FYearly.index = position.kind;
  s.FYearly.nth = position.n;
  s.FYearly.month = static_cast<unsigned>(in);
  s.FYearly.every = every_years;
  return s.Checked();
}

Schedule& Schedule::at(milliseconds time_of_day) {
  // Changes go into a copy, so this value is replaced only once the engine has accepted the whole
  // result.
  Schedule next = *this;
  next.FDayTimes = {time_of_day, time_of_day, 1ms, 0ms};
  return Take(next);
}

Schedule& Schedule::every(milliseconds step, milliseconds from, milliseconds to) {
  // A step of 0 would be once a day to the engine; here it is no step.
  if (step <= 0ms) throw ScheduleError("Freq_Interval", orbresources::rsscheduleintervalzero);
  Schedule next = *this;
  next.FDayTimes = {from, to, step, 0ms};
  return Take(next);
}

Schedule& Schedule::random(milliseconds shortest, milliseconds longest, milliseconds from,
                           milliseconds to) {
  if (shortest <= 0ms) throw ScheduleError("Freq_Interval", orbresources::rsscheduleintervalzero);
  // A second bound of 0 marks fixed steps, so random(5min, 0ms, ...) would otherwise quietly
  // become every 5 minutes.
  if (longest <= 0ms) throw ScheduleError("Freq_Interval2", orbresources::rsscheduleintervalzero);
  Schedule next = *this;
  next.FDayTimes = {from, to, shortest, longest};
  return Take(next);
}

Schedule& Schedule::until(local_ms last) {
  Schedule next = *this;
  // The end is replaced as a whole, so a count set earlier by times or for_days does not linger.
  next.FEnd = {sekDate, InCalendar("EndDate", last), 0};
  return Take(next);
}

Schedule& Schedule::times(std::uint32_t events) {
  Schedule next = *this;
  next.FEnd = {sekTriggerCount, local_ms{}, events};
  return Take(next);
}

Schedule& Schedule::for_days(std::uint32_t days) {
  Schedule next = *this;
  next.FEnd = {sekDayCount, local_ms{}, days};
  return Take(next);
}

Schedule& Schedule::forever() {
  Schedule next = *this;
  next.FEnd = {};
  return Take(next);
}

std::optional<local_ms> Schedule::next_after(local_ms t) const {
  TIntfPtr<IOrbSchedule> engine = to_engine();
  return FirstAfter(*engine, *this, t);
}

Schedule::Events Schedule::events_from(local_ms t) const {
  // Computes nothing yet. The range keeps its own copy of the settings, so it may outlive this
  // schedule.
  return Events(*this, t);
}

std::string Schedule::describe() const {
  const TScheduleDescription d = DescribeSchedule(*to_engine());
  return d.NeverFires.empty() ? d.Sentence : d.Sentence + " " + d.NeverFires;
}

std::optional<std::string> Schedule::to_rrule() const {
  try {
    // A ScheduleError here is the export's way of saying that no rule fits, so it becomes an empty
    // result; other exceptions pass through.
    return ScheduleToRRuleText(*to_engine());
  } catch (const ScheduleError&) {
    return std::nullopt;
  }
}

Schedule Schedule::from_rrule(std::string_view text) {
  // The temporary engine schedule lives until the end of the statement, long enough for its
  // settings to be copied out.
  return from(*ScheduleFromRRule(text));
}

TIntfPtr<IOrbSchedule> Schedule::to_engine() const {
  TIntfPtr<IOrbSchedule> engine(new TOrbSchedule(ToStamp(FStart)));
  ApplyTo(*engine);
  return engine;
}

void Schedule::ApplyTo(IOrbSchedule& s) const {
  s.SetStartDate(ToStamp(FStart));
  s.SetRecurringType(FRecurrence);
  s.SetEndType(FEnd.kind);
  // Date and count are sent for each end kind. The one not in use holds a fixed filler, 1 January
  // 1970 or 0, which keeps equal ends equal after reading back.
  s.SetEndDate(ToStamp(FEnd.date));
  s.SetEndCount(FEnd.count);

  auto& f = Part<IOrbScheduleDayFrequency>(s);
  // The start before the end moves the window to any valid place.
  Set("Freq_StartTime", [&] { f.SetStartTime(Msecs("Freq_StartTime", FDayTimes.from)); });
  Set("Freq_EndTime", [&] { f.SetEndTime(Msecs("Freq_EndTime", FDayTimes.to)); });
  Set("Freq_Interval", [&] { f.SetInterval(Msecs("Freq_Interval", FDayTimes.step)); });
  Set("Freq_Interval2", [&] { f.SetInterval2(Msecs("Freq_Interval2", FDayTimes.step2)); });

  // Only the part of the current kind is written, which matches what from reads.
  switch (FRecurrence) {
    case srkDaily: {
      auto& d = Part<IOrbDailySchedule>(s);
      if (!FDaily.weekdays) {
        Set("Daily_Interval", [&] { d.SetInterval(FDaily.every); });
        Set("Daily_Interval2", [&] { d.SetInterval2(FDaily.every2); });
      }
      // Called in both cases, since it must also switch the Monday to Friday mode off.
      d.SetEveryWeekDay(FDaily.weekdays);
      break;
    }
    case srkWeekly: {
      auto& w = Part<IOrbWeeklySchedule>(s);
      // A set the part already holds is not sent again; the second interval below is treated
      // likewise.
      if (FWeekly.days != w.DaysOfWeek())
        Set("Weekly_DaysOfWeek", [&] { w.SetDaysOfWeek(FWeekly.days); });
      Set("Weekly_Interval", [&] { w.SetInterval(FWeekly.every); });
      if (FWeekly.every2 != w.Interval2())
        Set("Weekly_Interval2", [&] { w.SetInterval2(FWeekly.every2); });
      break;
    }
    case srkMonthly:
      ApplyMonthDay(Part<IOrbMonthlySchedule>(s), FMonthly, MonthlyKeys);
      break;
    case srkYearly:
      ApplyMonthDay(Part<IOrbYearlySchedule>(s), FYearly, YearlyKeys);
      break;
    default:
      break;
  }
}

// Settings of the other kinds are not read and stay at their defaults, so engine schedules that
// differ only there give equal values.
Schedule Schedule::from(const IOrbSchedule& s) {
  Schedule v;
  v.FStart = FromStamp(s.StartDate());
  v.FRecurrence = s.RecurringType();
  v.FEnd = {s.EndType(), FromStamp(s.EndDate()), s.EndCount()};
  const auto& f = Part<IOrbScheduleDayFrequency>(s);
  v.FDayTimes = {milliseconds{f.StartTime()}, milliseconds{f.EndTime()}, milliseconds{f.Interval()},
                 milliseconds{f.Interval2()}};
  switch (v.FRecurrence) {
    case srkDaily: {
      const auto& d = Part<IOrbDailySchedule>(s);
      v.FDaily = {d.EveryWeekDay(), d.Interval(), d.Interval2()};
      break;
    }
    case srkWeekly: {
      const auto& w = Part<IOrbWeeklySchedule>(s);
      v.FWeekly = {w.DaysOfWeek(), w.Interval(), w.Interval2()};
      break;
    }
    case srkMonthly:
      v.FMonthly = ReadMonthDay(Part<IOrbMonthlySchedule>(s));
      break;
    case srkYearly:
      v.FYearly = ReadMonthDay(Part<IOrbYearlySchedule>(s));
      break;
    default:
      break;
  }
  return v;
}

// The trip through the engine also tidies the value: a MonthPosition of kind sikNone with n = 5
// comes back with nth 1.
Schedule Schedule::Checked() const {
  return from(*to_engine());
}

Schedule& Schedule::Take(const Schedule& next) {
  *this = next.Checked();
  return *this;
}

// With no first event the iterator is at its end from the outset, and the current moment is a mere
// filler.
Schedule::Events::iterator::iterator(TIntfPtr<IOrbSchedule> engine, std::optional<local_ms> first)
    : FEngine(std::move(engine)), FCurrent(first.value_or(local_ms{})), FDone(!first) {}

// The engine must stand at the current event. Copies of an iterator share that engine, so
// advancing one moves the run for the others too; a default-made iterator has none and must not be
// advanced. At the end the last event stays in FCurrent.
Schedule::Events::iterator& Schedule::Events::iterator::operator++() {
  const TTimeStamp next = FEngine->NextEvent(false);
  FDone = IsNullTimeStamp(next);
  if (!FDone) FCurrent = FromStamp(next);
  return *this;
}

Schedule::Events::iterator Schedule::Events::begin() const {
  TIntfPtr<IOrbSchedule> engine = FSchedule.to_engine();
  // Must come before the move below: it uses the engine and leaves it standing at the first event,
  // where operator++ goes on.
  std::optional<local_ms> first = FirstAfter(*engine, FSchedule, FAfter);
  return iterator(std::move(engine), first);
}

}  // namespace orb
