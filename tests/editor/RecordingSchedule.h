// A schedule that records each setter call ("SetRecurringType 3", "Weekly.SetInterval 2") and
// hands every call on to a real schedule, whose checks and values it thus keeps.
#pragma once

#include <string>
#include <vector>

#include "engine/OrbSchedule.h"

namespace orb {

class TRecordingSchedule;

// The calls recorded so far, shared by the schedule and its parts.
using TCallLog = std::vector<std::string>;

TIntfPtr<IOrbSchedule> CreateRecordingSchedule(TCallLog& log);

}  // namespace orb
