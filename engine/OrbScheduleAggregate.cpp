// The shared part of the recurring kinds.
#include "engine/OrbScheduleAggregate.h"

#include "engine/OrbDayNumbers.h"

namespace orb {

TTimeStamp TOrbScheduleAggregate::NextValidDay(const TTimeStamp& stamp) const {
  TTimeStamp next = stamp;
  MoveToValidDay(next);
  // A valid day: on from the day after it, unless that lies beyond the calendar.
  if (next == stamp && StoreDayNumber(next, std::int64_t{next.Date} + 1)) MoveToValidDay(next);
  return next;
}

void TOrbScheduleAggregate::CheckActiveKind() const {
  if (!IsActiveKind()) RunError(23);
}

}  // namespace orb
