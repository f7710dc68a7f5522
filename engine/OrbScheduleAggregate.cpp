// The shared part of the recurring kinds.
#include "engine/OrbScheduleAggregate.h"

TTimeStamp TOrbScheduleAggregate::NextValidDay(const TTimeStamp& stamp) const {
  TTimeStamp next = stamp;
  MoveToValidDay(next);
  if (next == stamp) {
    ++next.Date;
    MoveToValidDay(next);
  }
  return next;
}

void TOrbScheduleAggregate::CheckActiveKind() const {
  if (!IsActiveKind()) RunError(23);
}
