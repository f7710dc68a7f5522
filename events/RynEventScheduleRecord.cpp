/*
 * Copies settings between a schedule and a plain record by walking one table of keys in both
 * directions.
 */
#include "events/RynEventScheduleRecord.h"

#include "events/RynScheduleValues.h"

namespace orb {

void StoreScheduleRecord(IOrbSchedule& schedule, TEventScheduleRecord& record) {
  const TScheduleShape shape = ScheduleShapeOf(schedule);
  for (const TScheduleKey& key : ScheduleKeys)
    if (InScope(key.Stored, shape)) key.ToRecord(record, key.Get(schedule));
  record.LastTriggered = schedule.LastTriggered();
}

void ApplyScheduleRecord(IOrbSchedule& schedule, const TEventScheduleRecord& record) {
  // The shape comes from the record, since the schedule may still be of another kind.
  const TScheduleShape shape = ScheduleShapeOf(record);
  for (const TScheduleKey& key : ScheduleKeys)
    if (InScope(key.Applied, shape)) key.Set(schedule, key.FromRecord(record));
}

}  // namespace orb
