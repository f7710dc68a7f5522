// A schedule as a value: every setting of a schedule in one copyable, comparable object, made
// with std::chrono types and asked for its events as a lazy range.
//
//   using namespace std::chrono;
//   const orb::local_ms start = local_days{2024y / March / 4} + 0h;
//   orb::Schedule s = orb::Schedule::weekly(start, {Monday, Thursday}).at(8h + 30min).times(10);
//   std::optional<orb::local_ms> next = s.next_after(start);  // 2024-03-04 08:30
//   for (orb::local_ms e : s.events_from(start) | std::views::take(3)) ...
//   std::string words = s.describe();
//   std::optional<std::string> rule = s.to_rrule();  // "DTSTART:...\nRRULE:...\n"
//
// The value holds the settings the engine's schedule holds: the stored values of a schedule
// plus both bounds of random distances and the kinds' second intervals. Every maker and every
// setter checks the whole value against the engine's rules and refuses what the engine
// refuses, with the engine's message in a ScheduleError that names the setting; a Schedule is
// therefore always one that the engine accepts. It holds the settings of its own recurring
// kind only; the other kinds keep their defaults.
//
// The bridges reach the engine's interface for what this layer does not cover:
// to_engine() makes a fresh engine schedule with these settings (its run state at the start),
// and Schedule::from reads one back. Applying, then reading, gives an equal value.
//
// Times are local wall-clock times, as the engine's are.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>

#include <orbschedule/engine/OrbSchedule.h>
#include <orbschedule/engine/OrbScheduleError.h>

namespace orb {

using local_ms = std::chrono::local_time<std::chrono::milliseconds>;

// Which day of a month a monthly or yearly schedule takes: a fixed day, or the n-th day of a
// kind counted from the start of the month (n > 0) or from its end (n < 0, -1 the last).
//   MonthPosition::day(-1)          the last day of the month
//   MonthPosition::weekday(2)       the second Monday to Friday
//   MonthPosition::weekend_day(1)   the first Saturday or Sunday
//   std::chrono::Tuesday[2]         the second Tuesday
//   std::chrono::Friday[last]       the last Friday
struct MonthPosition {
  TScheduleIndexKind kind = TScheduleIndexKind::sikDay;
  std::int32_t n = 1;

  static constexpr MonthPosition day(std::int32_t n) { return {TScheduleIndexKind::sikDay, n}; }
  static constexpr MonthPosition weekday(std::int32_t n) {
    return {TScheduleIndexKind::sikWeekDay, n};
  }
  static constexpr MonthPosition weekend_day(std::int32_t n) {
    return {TScheduleIndexKind::sikWeekendDay, n};
  }
  constexpr MonthPosition() = default;
  constexpr MonthPosition(TScheduleIndexKind k, std::int32_t index) : kind(k), n(index) {}
  constexpr MonthPosition(std::chrono::weekday_indexed d)
      : kind(NamedDay(d.weekday())), n(static_cast<std::int32_t>(d.index())) {}
  constexpr MonthPosition(std::chrono::weekday_last d) : kind(NamedDay(d.weekday())), n(-1) {}

  friend constexpr bool operator==(const MonthPosition&, const MonthPosition&) = default;

 private:
  // sikMonday .. sikSunday follow each other from Monday on.
  static constexpr TScheduleIndexKind NamedDay(std::chrono::weekday d) {
    return static_cast<TScheduleIndexKind>(static_cast<unsigned>(TScheduleIndexKind::sikMonday) +
                                           d.iso_encoding() - 1);
  }
};

class Schedule {
 public:
  class Events;

  // The times of each day with events: from `from` every `step` up to `to`; once a day when
  // `to` equals `from`; at random distances between `step` and `step2` (both bounds
  // included, the larger one less a millisecond) when `step2` is not 0.
  struct DayTimes {
    std::chrono::milliseconds from{0};
    std::chrono::milliseconds to{86'399'999};
    std::chrono::milliseconds step{500};
    std::chrono::milliseconds step2{0};
    friend bool operator==(const DayTimes&, const DayTimes&) = default;
  };
  // The days of a daily schedule: Monday to Friday, or every `every` days from the start day.
  // `every` and `every2` read 0 for Monday to Friday.
  struct Daily {
    bool weekdays = true;
    std::uint32_t every = 0;
    std::uint32_t every2 = 0;
    friend bool operator==(const Daily&, const Daily&) = default;
  };
  // The chosen days in every `every`-th week from the start day.
  struct Weekly {
    TScheduleWeekDays days{TScheduleWeekDay::swdMonday};
    std::uint32_t every = 1;
    std::uint32_t every2 = 0;
    friend bool operator==(const Weekly&, const Weekly&) = default;
  };
  // One day in every `every`-th month (of yearly schedules: in `month` of every `every`-th
  // year): `day` when `index` is sikNone, else the `nth` day of that kind.
  struct Monthly {
    TScheduleIndexKind index = TScheduleIndexKind::sikNone;
    std::int32_t nth = 1;
    std::uint32_t day = 1;
    std::uint32_t month = 1;  // yearly schedules only
    std::uint32_t every = 1;
    std::uint32_t every2 = 0;
    friend bool operator==(const Monthly&, const Monthly&) = default;
  };
  struct End {
    TScheduleEndKind kind = TScheduleEndKind::sekNone;
    local_ms date{};          // the last moment an event may fall on (sekDate)
    std::uint32_t count = 0;  // events (sekTriggerCount) or days (sekDayCount)
    friend bool operator==(const End&, const End&) = default;
  };

  // One event at `at`, as a new engine schedule starting then.
  Schedule() = default;

  // Makers. Each day with events has one at the start's time of day until a day pattern says
  // otherwise; the n-th interval counts from the start's day, week, month or year.
  static Schedule once(local_ms at);
  static Schedule daily(local_ms start, unsigned every_days = 1);
  static Schedule weekdays(local_ms start);  // Monday to Friday
  static Schedule weekly(local_ms start, std::initializer_list<std::chrono::weekday> days,
                         unsigned every_weeks = 1);
  // On `day` of the month; in shorter months on their last day.
  static Schedule monthly(local_ms start, unsigned day, unsigned every_months = 1);
  static Schedule monthly(local_ms start, MonthPosition position, unsigned every_months = 1);
  static Schedule yearly(local_ms start, std::chrono::month_day date, unsigned every_years = 1);
  static Schedule yearly(local_ms start, std::chrono::month month, MonthPosition position,
                         unsigned every_years = 1);

  // Day patterns.
  Schedule& at(std::chrono::milliseconds time_of_day);  // once a day
  Schedule& every(std::chrono::milliseconds step, std::chrono::milliseconds from,
                  std::chrono::milliseconds to);
  // The first event of a day at `from`, each further one a random distance of at least
  // `shortest` and less than `longest` after the one before, up to `to`.
  Schedule& random(std::chrono::milliseconds shortest, std::chrono::milliseconds longest,
                   std::chrono::milliseconds from, std::chrono::milliseconds to);

  // Ends.
  Schedule& until(local_ms last);  // no event after `last`
  Schedule& times(std::uint32_t events);
  Schedule& for_days(std::uint32_t days);  // events on this many days
  Schedule& forever();

  // The settings.
  local_ms start() const { return FStart; }
  TScheduleRecurringKind recurrence() const { return FRecurrence; }
  const End& end() const { return FEnd; }
  const DayTimes& day_times() const { return FDayTimes; }
  const Daily& daily_days() const { return FDaily; }
  const Weekly& weekly_days() const { return FWeekly; }
  const Monthly& monthly_day() const { return FMonthly; }
  const Monthly& yearly_day() const { return FYearly; }

  // The first event strictly after `t`, of the events the schedule produces from its start;
  // nullopt when there is none. An end after a count of events or days is counted from the
  // start (by arithmetic, except for random distances, which are drawn one by one).
  std::optional<local_ms> next_after(local_ms t) const;
  // The events strictly after `t`, one computed at each step.
  Events events_from(local_ms t) const;

  // One English sentence: what the schedule does, followed by why it never fires when it
  // does not.
  std::string describe() const;
  // "DTSTART:...\nRRULE:...\n", or nullopt when no recurrence rule gives exactly these events.
  std::optional<std::string> to_rrule() const;
  // The schedule of a DTSTART and an RRULE line; a part that does not map raises ScheduleError
  // naming it.
  static Schedule from_rrule(std::string_view text);

  // A fresh engine schedule with these settings.
  TIntfPtr<IOrbSchedule> to_engine() const;
  // The settings of an engine schedule (of its current kind); its run state is not read.
  static Schedule from(const IOrbSchedule& schedule);

  friend bool operator==(const Schedule&, const Schedule&) = default;

 private:
  // A recurring kind from `start`, once a day at the start's time of day (not yet checked).
  static Schedule Recurring(local_ms start, TScheduleRecurringKind kind);
  // Applies the settings to a fresh engine schedule in the order its setters need.
  void ApplyTo(IOrbSchedule& schedule) const;
  // The value the engine makes of these settings, or the engine's refusal raised.
  Schedule Checked() const;
  // Becomes `next` checked; a refusal leaves this value as it was.
  Schedule& Take(const Schedule& next);

  local_ms FStart{};
  TScheduleRecurringKind FRecurrence = TScheduleRecurringKind::srkOneShot;
  End FEnd;
  DayTimes FDayTimes;
  Daily FDaily;
  Weekly FWeekly;
  Monthly FMonthly;
  Monthly FYearly;
};

// The events of a schedule after a moment, computed one at a time by an engine schedule of
// their own as the range is read: an input range, endless unless the schedule ends.
class Schedule::Events : public std::ranges::view_base {
 public:
  class iterator {
   public:
    using value_type = local_ms;
    using difference_type = std::ptrdiff_t;

    iterator() = default;
    local_ms operator*() const { return FCurrent; }
    iterator& operator++();
    void operator++(int) { ++*this; }
    friend bool operator==(const iterator& i, std::default_sentinel_t) { return i.FDone; }

   private:
    friend class Events;
    explicit iterator(TIntfPtr<IOrbSchedule> engine, std::optional<local_ms> first);
    TIntfPtr<IOrbSchedule> FEngine;
    local_ms FCurrent{};
    bool FDone = true;
  };

  Events() = default;
  Events(Schedule schedule, local_ms after) : FSchedule(std::move(schedule)), FAfter(after) {}

  // Starts a new run of the events each time.
  iterator begin() const;
  std::default_sentinel_t end() const { return {}; }

 private:
  Schedule FSchedule;
  local_ms FAfter{};
};

}  // namespace orb
