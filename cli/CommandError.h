// The one kind of error orbsched reports before a run: what was wrong (a key, a file, an
// option or an argument) and why, shown as "orbsched: <subject>: <message>". It is the
// schedule's own error, so that what the engine refuses (an RRULE text, say) reads the same.
#pragma once

#include "engine/OrbScheduleError.h"

namespace orb {

using ECommandError = ScheduleError;

}  // namespace orb
