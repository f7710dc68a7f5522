// Applying KEY=VALUE arguments to a new schedule.
#include "cli/ScheduleFromValues.h"

#include "cli/CommandError.h"
#include "events/RynScheduleValues.h"

namespace orb {

TIntfPtr<IOrbSchedule> ScheduleFromValues(std::span<const TValueAssignment> values) {
  TIntfPtr<IOrbSchedule> schedule = CreateSchedule();
  for (const TValueAssignment& value : values) {
    try {
      ApplyScheduleValueText(*schedule, value.Key, value.Value);
    } catch (const Exception& e) {
      throw ECommandError(value.Key, e.Message());
    }
  }
  return schedule;
}

}  // namespace orb
