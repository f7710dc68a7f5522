// Counting missed events by arithmetic: the grid events between the last event and a later
// moment are counted, not visited, and the run state is left as the search one event at a
// time would leave it.
#include <algorithm>
#include <limits>

#include "engine/OrbScheduleObject.h"

namespace orb {

namespace {

// How often a count can still grow before it equals the end count: never, when the end count
// lies above every value of a signed count.
constexpr std::int64_t Unlimited = std::numeric_limits<std::int64_t>::max();
std::int64_t StepsBeforeEnd(std::int32_t count, std::uint32_t endCount) {
  if (endCount > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max())) {
    return Unlimited;
  }
  return endCount - static_cast<std::uint32_t>(count);  // 0 .. 2^32 - 1, wrapping
}

}  // namespace

const TOrbScheduleAggregate* TOrbSchedule::RecurringKind() const {
  switch (FRecurringType) {
    case TScheduleRecurringKind::srkDaily:
      return &FDaily;
    case TScheduleRecurringKind::srkWeekly:
      return &FWeekly;
    case TScheduleRecurringKind::srkMonthly:
      return &FMonthly;
    case TScheduleRecurringKind::srkYearly:
      return &FYearly;
    default:
      return nullptr;
  }
}

// Called in the grid pattern only.
void TOrbSchedule::SkipMissedEvents(TTimeStamp stamp) {
  const TTimeStamp last = FLastTriggered;
  const TOrbDayFrequency& times = FDayFrequency;
  if (CompareTimeStamps(stamp, last) <= 0) return;
  const TOrbScheduleAggregate* kind = RecurringKind();
  // Only from an event that the search itself would have reached: on a valid day on or after
  // the start day (not day 0, from which a search begins at the start) at a time of the grid.
  if (kind == nullptr || last.Date == 0 || last.Date < FStartDate.Date ||
      !times.IsGridTime(last.Time) || !kind->IsValidDay(last)) {
    return;
  }

  // The latest moment to skip to: before the stamp, at the end date at the latest, and before
  // day 0, on which a recurring schedule ends.
  std::int64_t untilDate = stamp.Date;
  std::int64_t untilTime = std::int64_t{stamp.Time} - 1;
  if (FEndType == TScheduleEndKind::sekDate && CompareTimeStamps(FEndDate, stamp) < 0) {
    untilDate = FEndDate.Date;
    untilTime = FEndDate.Time;
  }
  if (last.Date < 0 && untilDate >= 0 && kind->CountValidDays(0, 0) != 0) {
    untilDate = -1;
    untilTime = MSecsPerDay;
  }
  if (untilDate < last.Date) return;

  // What makes this exact: in the grid pattern every valid day carries the same grid of times
  // (StartTime, StartTime + Interval, ... up to EndTime), whatever the day, and the day rule
  // alone decides which days are valid. So whole days can be skipped by counting them, the
  // events of a day are its count of valid days times the grid's size, and the N-th event is
  // found from N's quotient (the day) and remainder (the grid time). The random pattern draws
  // each distance from the one before, so it has no such grid and is walked instead.
  //
  // The events up to that moment: the rest of the last event's day, every event of the valid
  // days in between, and those of the last day up to its time.
  const std::int64_t perDay = times.GridEventsPerDay();
  const std::int64_t upToLast = times.GridEventsUpTo(last.Time);
  const std::int64_t restOfDay = perDay - upToLast;
  const std::int64_t upToUntil = times.GridEventsUpTo(untilTime);
  std::int64_t events = upToUntil - upToLast;
  if (untilDate > last.Date) {
    const auto until = static_cast<std::int32_t>(untilDate);
    events = restOfDay + kind->CountValidDays(last.Date + 1, until - 1) * perDay +
             kind->CountValidDays(until, until) * upToUntil;
  }
  events = SkippableEvents(events, restOfDay, perDay);
  if (events <= 0) return;

  // Where the last skipped event falls.
  TTimeStamp to{times.GridTime(upToLast - 1 + events), last.Date};
  std::int64_t newDays = 0;
  if (events > restOfDay) {
    const std::int64_t later = events - restOfDay;
    newDays = (later - 1) / perDay + 1;
    to = {times.GridTime((later - 1) % perDay), kind->ValidDayAfter(last.Date, newDays)};
  }
  FTriggerCount = WrappingAdd(FTriggerCount, events);
  FDayCount = WrappingAdd(FDayCount, newDays);
  FLastTriggered = to;
}

std::int64_t TOrbSchedule::SkippableEvents(std::int64_t events, std::int64_t restOfDay,
                                           std::int64_t perDay) const {
  // Each event is refused once TriggerCount equals a trigger-count end.
  if (FEndType == TScheduleEndKind::sekTriggerCount) {
    events = std::min(events, StepsBeforeEnd(FTriggerCount, FEndCount));
  }
  // The first event of a new day is refused once DayCount equals a day-count end: all events
  // of the days before are skipped.
  if (FEndType == TScheduleEndKind::sekDayCount) {
    const std::int64_t days = StepsBeforeEnd(FDayCount, FEndCount);
    if (days != Unlimited) events = std::min(events, restOfDay + days * perDay);
  }
  // A DayCount of 0 counts the next event's day whatever its day: skipping stops at the event
  // that brings DayCount to 0 (and skips nothing while it is 0).
  if (FDayCount == 0) return 0;
  const std::int64_t daysToZero = std::uint32_t{0} - static_cast<std::uint32_t>(FDayCount);
  return std::min(events, restOfDay + (daysToZero - 1) * perDay + 1);
}

}  // namespace orb
