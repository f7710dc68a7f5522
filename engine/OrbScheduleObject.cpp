// The schedule object and its next-event computation.
#include "engine/OrbScheduleObject.h"

namespace orb {

namespace {

// A count reached exactly; a count already past the end does not end the schedule.
bool CountReached(std::int32_t count, std::uint32_t endCount) {
  return static_cast<std::int64_t>(count) == static_cast<std::int64_t>(endCount);
}

}  // namespace

TOrbSchedule::TOrbSchedule() : TOrbSchedule(DateTimeToTimeStamp(Now())) {
  FStartDate.Time = FStartDate.Time / 1000 * 1000;
}

TOrbSchedule::TOrbSchedule(TTimeStamp start)
    : FDayFrequency(*this), FDaily(*this), FWeekly(*this), FMonthly(*this), FYearly(*this) {
  FStartDate = start;
  FEndType = TScheduleEndKind::sekNone;
  FRecurringType = TScheduleRecurringKind::srkOneShot;
}

TOrbSchedule::~TOrbSchedule() = default;

void* TOrbSchedule::GetInterface(const TGUID& iid) noexcept {
  if (iid == IUnknown::IID) return static_cast<IUnknown*>(static_cast<IOrbSchedule*>(this));
  if (iid == IOrbSchedule::IID) return static_cast<IOrbSchedule*>(this);
  if (iid == IOrbScheduleDayFrequency::IID)
    return static_cast<IOrbScheduleDayFrequency*>(&FDayFrequency);
  if (iid == IOrbDailySchedule::IID) return static_cast<IOrbDailySchedule*>(&FDaily);
  if (iid == IOrbWeeklySchedule::IID) return static_cast<IOrbWeeklySchedule*>(&FWeekly);
  if (iid == IOrbMonthlySchedule::IID) return static_cast<IOrbMonthlySchedule*>(&FMonthly);
  if (iid == IOrbYearlySchedule::IID) return static_cast<IOrbYearlySchedule*>(&FYearly);
  return nullptr;
}

void TOrbSchedule::RestoreState(TTimeStamp lastTriggered, std::int32_t triggerCount,
                                std::int32_t dayCount) {
  FLastTriggered = lastTriggered;
  FTriggerCount = triggerCount;
  FDayCount = dayCount;
}

void TOrbSchedule::Reset() {
  RestoreState(NullTimeStamp(), 0, 0);
}

// Always inline: the stamp then stays in registers from the search start to the accepted
// event. The day operations are named with the class, so that they are called (and inlined)
// directly.
template <class Kind>
[[gnu::always_inline]] inline TTimeStamp TOrbSchedule::NextOfKind(const Kind& kind,
                                                                  TTimeStamp cur) const {
  TTimeStamp result = FDayFrequency.NextValidTime(cur);
  if (!IsNullTimeStamp(result)) {
    kind.Kind::MoveToValidDay(result);
    return result;
  }
  return kind.Kind::NextValidDay({static_cast<std::int32_t>(FDayFrequency.StartTime()), cur.Date});
}

// Always inline: in the count of missed events, which makes it for every event, and in the
// single search, which is made out of line below.
[[gnu::always_inline]] inline TTimeStamp TOrbSchedule::ComputeNextEvent(TTimeStamp after) {
  // A search from before the start day begins just before the start.
  TTimeStamp cur = after;
  if (after.Date == 0 || after.Date < FStartDate.Date)
    cur = {WrappingAdd(FStartDate.Time, -1), FStartDate.Date};

  TTimeStamp result = NullTimeStamp();
  switch (FRecurringType) {
    case TScheduleRecurringKind::srkOneShot:
      if (FTriggerCount == 0) result = FStartDate;
      break;
    case TScheduleRecurringKind::srkDaily:
      result = NextOfKind(FDaily, cur);
      break;
    case TScheduleRecurringKind::srkWeekly:
      result = NextOfKind(FWeekly, cur);
      break;
    case TScheduleRecurringKind::srkMonthly:
      result = NextOfKind(FMonthly, cur);
      break;
    case TScheduleRecurringKind::srkYearly:
      result = NextOfKind(FYearly, cur);
      break;
    default:  // a kind outside the enumeration has no events
      break;
  }
  if (CompareTimeStamps(result, cur) < 0) result = NullTimeStamp();
  // A Date of 0 makes a search begin at the start, so an event on day 0 (31 December of year
  // 0) would send the next search back to the start, round and round: a recurring schedule
  // ends before that day.
  if (result.Date == 0 && FRecurringType != TScheduleRecurringKind::srkOneShot) {
    result = NullTimeStamp();
  }
  if (IsNullTimeStamp(result)) return result;

  const bool newDay = result.Date != cur.Date;
  switch (FEndType) {
    case TScheduleEndKind::sekDate:
      if (CompareTimeStamps(result, FEndDate) > 0) return NullTimeStamp();
      break;
    case TScheduleEndKind::sekTriggerCount:
      if (CountReached(FTriggerCount, FEndCount)) return NullTimeStamp();
      break;
    case TScheduleEndKind::sekDayCount:
      if (CountReached(FDayCount, FEndCount) && newDay) return NullTimeStamp();
      break;
    default:
      break;
  }

  FTriggerCount = WrappingAdd(FTriggerCount, 1);
  if (newDay || FDayCount == 0) FDayCount = WrappingAdd(FDayCount, 1);
  FLastTriggered = result;
  return result;
}

TTimeStamp TOrbSchedule::NextEventAfter(TTimeStamp stamp, bool countMissedEvents) {
  if (!countMissedEvents) return ComputeNextEvent(stamp);
  return NextEventCountingMissed(stamp);
}

// Every event from LastTriggered up to the first one at or after `stamp` is accepted in turn:
// in the grid pattern most of them at once, in the random pattern one at a time.
TTimeStamp TOrbSchedule::NextEventCountingMissed(TTimeStamp stamp) {
  TTimeStamp result;
  do {
    if (FDayFrequency.IsGrid()) SkipMissedEvents(stamp);
    result = ComputeNextEvent(FLastTriggered);
  } while (!IsNullTimeStamp(result) && CompareTimeStamps(stamp, result) > 0);
  return result;
}

TTimeStamp TOrbSchedule::NextEvent(bool countMissedEvents) {
  return NextEventAfter(FLastTriggered, countMissedEvents);
}

TTimeStamp TOrbSchedule::NextEventAfterNow(bool countMissedEvents) {
  return NextEventAfter(WallTimeNow(FTimeZone), countMissedEvents);
}

TIntfPtr<IOrbSchedule> CreateSchedule() {
  return TIntfPtr<IOrbSchedule>(new TOrbSchedule());
}

}  // namespace orb
