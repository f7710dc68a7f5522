// A schedule made from KEY=VALUE arguments.
#pragma once

#include <span>

#include "cli/CommandLine.h"
#include "engine/OrbSchedule.h"

namespace orb {

// A new schedule as CreateSchedule makes it, with each value applied in the order given,
// exactly as a schedule's values are read back from a component stream, but read in the forms
// people type (see TypedValues.h). A key or value that is refused raises ECommandError naming
// the key and the value.
TIntfPtr<IOrbSchedule> ScheduleFromValues(std::span<const TValueAssignment> values);

}  // namespace orb
