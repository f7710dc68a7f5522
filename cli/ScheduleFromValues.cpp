// Applying KEY=VALUE arguments to a new schedule.
#include "cli/ScheduleFromValues.h"

#include "cli/TypedValues.h"

namespace orb {

TIntfPtr<IOrbSchedule> ScheduleFromValues(std::span<const TValueAssignment> values) {
  TIntfPtr<IOrbSchedule> schedule = CreateSchedule();
  for (const TValueAssignment& value : values) ApplyTypedValue(*schedule, value.Key, value.Value);
  return schedule;
}

}  // namespace orb
