// From a schedule to DTSTART and RRULE.
//
// Each part of the rule stands for one part of the schedule, and only where the rule's events
// are exactly the schedule's: the times of a day are a BYHOUR x BYMINUTE x BYSECOND product, a
// day of the month that falls back to the month's last (or first) day is the last (or first)
// of a BYMONTHDAY set picked with BYSETPOS, and DTSTART is the schedule's first event, so that
// intervals counted from the schedule's start count from DTSTART alike.
#include "engine/RRuleExport.h"

#include <algorithm>
#include <set>
#include <vector>

#include "engine/OrbScheduleDescription.h"
#include "engine/OrbScheduleError.h"
#include "engine/OrbTimeStamp.h"
#include "engine/RRuleVocabulary.h"
#include "toolkit/CivilCalendar.h"
#include "toolkit/SysUtils.h"

namespace orb {

namespace {

[[noreturn]] void Refuse(const std::string& why) {
  throw ScheduleError("rrule", why);
}

std::string NumberList(const std::vector<int>& values) {
  std::string text;
  for (const int v : values) {
    if (!text.empty()) text += ',';
    text += std::to_string(v);
  }
  return text;
}

std::string Range(int from, int to) {
  std::vector<int> values;
  for (int v = from; v <= to; ++v) values.push_back(v);
  return NumberList(values);
}

// The times of each day, in whole seconds after midnight.
struct TDayTimes {
  std::vector<int> Seconds;
};

TDayTimes DayTimes(IOrbSchedule& schedule) {
  const auto frequency = Query<IOrbScheduleDayFrequency>(&schedule);
  const std::int64_t start = frequency->StartTime(), end = frequency->EndTime();
  const std::int64_t a = frequency->Interval(), b = frequency->Interval2();
  const std::int64_t step = b == 0 ? a : std::min(a, b);
  const bool once = end <= start || step > end - start;
  // Random distances are measured from the event before, not from a grid, even with equal
  // bounds: on the start day they begin at the start's time.
  if (!once && b != 0)
    Refuse("random distances (Freq_Interval " + std::to_string(a) + ", Freq_Interval2 " +
           std::to_string(b) + ") have no RRULE form");
  if (start % 1000 != 0)
    Refuse("the time of day " + DescriptionTimeText(start) +
           " has milliseconds; RRULE times are whole seconds");
  if (!once && step % 1000 != 0)
    Refuse("a step of " + DescriptionDurationText(step) +
           " is not whole seconds, as RRULE times are");
  TDayTimes times;
  for (std::int64_t t = start; t <= end; t += step) {
    times.Seconds.push_back(static_cast<int>(t / 1000));
    if (once) break;
  }
  return times;
}

std::string TimeText(int seconds) {
  return DescriptionTimeText(std::int64_t{seconds} * 1000);
}

// BYHOUR, BYMINUTE and BYSECOND, when the times are exactly their product; "" for one time a
// day, which DTSTART carries.
std::string TimeParts(const TDayTimes& times) {
  if (times.Seconds.size() == 1) return {};
  std::set<int> hours, minutes, seconds;
  for (const int t : times.Seconds) {
    hours.insert(t / 3600);
    minutes.insert(t / 60 % 60);
    seconds.insert(t % 60);
  }
  const std::set<int> all(times.Seconds.begin(), times.Seconds.end());
  for (const int h : hours)
    for (const int m : minutes)
      for (const int s : seconds)
        if (!all.contains(h * 3600 + m * 60 + s))
          Refuse("the times " + TimeText(times.Seconds.front()) + ", " +
                 TimeText(times.Seconds[1]) + " .. " + TimeText(times.Seconds.back()) +
                 " are no product of BYHOUR, BYMINUTE and BYSECOND (the product holds " +
                 TimeText(h * 3600 + m * 60 + s) + ")");
  return ";BYHOUR=" + NumberList({hours.begin(), hours.end()}) +
         ";BYMINUTE=" + NumberList({minutes.begin(), minutes.end()}) +
         ";BYSECOND=" + NumberList({seconds.begin(), seconds.end()});
}

// The day of a month: a BYMONTHDAY or BYDAY part, and the position of the day among the days
// that part gives (0: every one of them); Alone, where there is one, says the same day without
// a position.
struct TMonthDay {
  std::string Part;
  int Position = 0;
  std::string Alone;
};

TMonthDay FixedDay(std::int64_t day) {
  if (day <= 28) return {"BYMONTHDAY=" + std::to_string(day), 0, {}};
  return {"BYMONTHDAY=" + Range(28, static_cast<int>(day)), -1,
          day == 31 ? "BYMONTHDAY=-1" : std::string()};
}

TMonthDay IndexedMonthDay(std::int64_t n) {
  if (n >= 31) return {"BYMONTHDAY=-1", 0, {}};
  if (n > 0) return FixedDay(n);
  if (n >= -28) return {"BYMONTHDAY=" + std::to_string(n), 0, {}};
  // BYMONTHDAY=1,-30;BYSETPOS=-1 would say it, but where both name the same day readers differ
  // (libical skips the month).
  if (n >= -30)
    Refuse("IndexValue " + std::to_string(n) +
           " of sikDay falls back to the first day in months with fewer, which RRULE readers do "
           "not read alike");
  return {"BYMONTHDAY=1", 0, {}};
}

// The N-th of a set of week days that a month holds at least `fewest` and at most `most` of.
TMonthDay IndexedDayOfSet(std::string_view days, std::int64_t n, int fewest, int most,
                          std::string_view kind, std::string_view what) {
  const std::int64_t count = n < 0 ? -n : n;
  if (count >= most) return {"BYDAY=" + std::string(days), n > 0 ? -1 : 1, {}};
  if (count > fewest)
    Refuse("IndexValue " + std::to_string(n) + " of " + std::string(kind) + " falls back to the " +
           (n > 0 ? "last " : "first ") + std::string(what) +
           " in months with fewer, which no BYSETPOS can say");
  return {"BYDAY=" + std::string(days), static_cast<int>(n), {}};
}

TMonthDay MonthDay(TScheduleIndexKind kind, std::int64_t index, std::uint32_t day) {
  switch (kind) {
    case TScheduleIndexKind::sikNone:
      return FixedDay(day);
    case TScheduleIndexKind::sikDay:
      return IndexedMonthDay(index);
    case TScheduleIndexKind::sikWeekDay:
      return IndexedDayOfSet(RRuleWeekDays, index, 20, 23, "sikWeekDay", "weekday");
    case TScheduleIndexKind::sikWeekendDay:
      return IndexedDayOfSet("SA,SU", index, 8, 10, "sikWeekendDay", "weekend day");
    default:
      break;
  }
  const auto dayOfWeek = static_cast<unsigned>(kind) - 4;
  if (dayOfWeek >= std::size(RRuleDayCodes))
    Refuse("the index kind " + std::to_string(static_cast<unsigned>(kind)) + " is unknown");
  const std::string code(RRuleDayCodes[dayOfWeek]);
  const std::int64_t nth = index >= 5 ? -1 : index <= -5 ? 1 : index;
  return {"BYDAY=" + std::to_string(nth) + code, 0, {}};
}

// The month-day part with its BYSETPOS. BYSETPOS counts every event of the month, its times
// included, and readers disagree there (libical picks other days), so with several times a
// day only a day that needs no position has a form.
std::string MonthDayParts(const TMonthDay& day, std::size_t timesPerDay) {
  if (day.Position == 0) return ";" + day.Part;
  if (timesPerDay == 1) return ";" + day.Part + ";BYSETPOS=" + std::to_string(day.Position);
  if (!day.Alone.empty()) return ";" + day.Alone;
  Refuse(day.Part + ";BYSETPOS=" + std::to_string(day.Position) + " with " +
         std::to_string(timesPerDay) +
         " times a day: BYSETPOS would count the times too, and readers differ on it");
}

std::string IntervalPart(std::uint32_t interval) {
  if (interval > static_cast<std::uint32_t>(RRuleMaxInterval))
    Refuse("an interval of " + std::to_string(interval) + " is beyond the INTERVAL of " +
           std::to_string(RRuleMaxInterval) + " that a rule is read with");
  return interval == 1 ? std::string() : ";INTERVAL=" + std::to_string(interval);
}

std::string DayParts(IOrbSchedule& schedule, std::size_t timesPerDay) {
  switch (schedule.RecurringType()) {
    case TScheduleRecurringKind::srkDaily: {
      const auto daily = Query<IOrbDailySchedule>(&schedule);
      if (daily->EveryWeekDay()) return "FREQ=WEEKLY;BYDAY=" + std::string(RRuleWeekDays);
      return "FREQ=DAILY" + IntervalPart(daily->Interval());
    }
    case TScheduleRecurringKind::srkWeekly: {
      const auto weekly = Query<IOrbWeeklySchedule>(&schedule);
      std::string days;
      for (unsigned d = 0; d < 7; ++d)
        if (weekly->DaysOfWeek().Contains(static_cast<TScheduleWeekDay>(d))) {
          if (!days.empty()) days += ',';
          days += RRuleDayCodes[d];
        }
      std::string rule = "FREQ=WEEKLY" + IntervalPart(weekly->Interval());
      // The weeks are seven-day windows from the start day.
      if (weekly->Interval() > 1)
        rule +=
            ";WKST=" +
            std::string(
                RRuleDayCodes[static_cast<unsigned>(TimeStampDayOfWeek(schedule.StartDate()) - 1)]);
      return rule + ";BYDAY=" + days;
    }
    case TScheduleRecurringKind::srkMonthly: {
      const auto monthly = Query<IOrbMonthlySchedule>(&schedule);
      const TScheduleIndexKind kind = monthly->IndexKind();
      const std::int64_t index = kind == TScheduleIndexKind::sikNone ? 0 : monthly->IndexValue();
      return "FREQ=MONTHLY" + IntervalPart(monthly->Interval()) +
             MonthDayParts(MonthDay(kind, index, monthly->Day()), timesPerDay);
    }
    case TScheduleRecurringKind::srkYearly: {
      const auto yearly = Query<IOrbYearlySchedule>(&schedule);
      const TScheduleIndexKind kind = yearly->IndexKind();
      const std::int64_t index = kind == TScheduleIndexKind::sikNone ? 0 : yearly->IndexValue();
      return "FREQ=YEARLY" + IntervalPart(yearly->Interval()) +
             ";BYMONTH=" + std::to_string(yearly->Month()) +
             MonthDayParts(MonthDay(kind, index, yearly->Day()), timesPerDay);
    }
    default:
      break;
  }
  Refuse("the recurring kind " + std::to_string(static_cast<int>(schedule.RecurringType())) +
         " is unknown");
}

std::string EndPart(IOrbSchedule& schedule, std::size_t timesPerDay) {
  const std::uint32_t count = schedule.EndCount();
  switch (schedule.EndType()) {
    case TScheduleEndKind::sekDate: {
      // The events lie on whole seconds, so the end's milliseconds decide nothing; whole days
      // held in its time (a stored 25:00) move into its date.
      const TTimeStamp stored = schedule.EndDate();
      const TDayMoment moment = CarryWholeDays(stored.Date, stored.Time);
      const TTimeStamp end{static_cast<std::int32_t>(moment.Milliseconds / 1000 * 1000),
                           static_cast<std::int32_t>(moment.DayNumber)};
      const TTimeZone zone = schedule.TimeZone();
      if (zone.IsLocal()) return ";UNTIL=" + RRuleStampText(end);
      return ";UNTIL=" + RRuleStampText(UtcWallTime(zone.InstantOf(end).Instant)) + "Z";
    }
    case TScheduleEndKind::sekTriggerCount:
      // A count the counter never reaches ends nothing.
      if (count > RRuleMaxCount) return {};
      return ";COUNT=" + std::to_string(count);
    case TScheduleEndKind::sekDayCount:
      if (count == 0)
        Refuse(
            "an end day count of 0 ends the schedule only where a search starts on a day "
            "without events; RRULE has no such end");
      if (count > RRuleMaxCount) return {};
      if (timesPerDay != 1)
        Refuse("an end after " + std::to_string(count) +
               " days with events has no RRULE form when a day has several events (COUNT counts "
               "events)");
      return ";COUNT=" + std::to_string(count);
    default:
      return {};
  }
}

}  // namespace

std::string RRuleStampText(const TTimeStamp& stamp) {
  if (stamp.Time < 0 || stamp.Time >= MSecsPerDay)
    Refuse("the moment " + std::to_string(stamp.Time) + " ms after midnight lies outside its day");
  if (stamp.Time % 1000 != 0)
    Refuse("the moment " + DescriptionStampText(stamp) +
           " has milliseconds; RRULE times are whole seconds");
  const TStampMoment moment = StampMoment(stamp);
  const TCivilDate& date = moment.Date;
  if (stamp.Date < 1 || date.Year > 9999)
    Refuse("the year " + std::to_string(DayNumberToCivil(stamp.Date).Year) +
           " has no four-digit RRULE form");
  const TClockParts& time = moment.Clock;
  return Format("%.4lld%.2d%.2dT%.2lld%.2d%.2d", static_cast<long long>(date.Year), date.Month,
                date.Day, static_cast<long long>(time.Hours), time.Minutes, time.Seconds);
}

TRRule ScheduleToRRule(IOrbSchedule& schedule) {
  if (const std::string never = DescribeSchedule(schedule).NeverFires; !never.empty())
    Refuse("a schedule without events has no RRULE form: " + never);
  std::string rule = "FREQ=DAILY;COUNT=1";
  if (schedule.RecurringType() != TScheduleRecurringKind::srkOneShot) {
    const TDayTimes times = DayTimes(schedule);
    const std::size_t perDay = times.Seconds.size();
    rule = DayParts(schedule, perDay) + TimeParts(times) + EndPart(schedule, perDay);
  }
  // The first event is searched after the rule's parts, each of which may refuse first.
  return {RRuleStampText(FirstEventFromStart(schedule)), std::move(rule),
          schedule.TimeZone().Name()};
}

std::string ScheduleToRRuleText(IOrbSchedule& schedule) {
  const TRRule rule = ScheduleToRRule(schedule);
  const std::string zone = rule.TimeZone.empty() ? "" : ";TZID=" + rule.TimeZone;
  return "DTSTART" + zone + ":" + rule.DtStart + "\nRRULE:" + rule.Rule + "\n";
}

}  // namespace orb
