// The test run of a schedule printed as lines, as the editor's test log shows them.
#pragma once

#include <cstdint>
#include <optional>

#include "cli/LineOutput.h"
#include "cli/OutputFormat.h"
#include "engine/OrbSchedule.h"

namespace orb {

class TRunWatch;

struct TRunSettings {
  bool StartToday = true;
  bool CountMissed = true;
  std::optional<std::uint64_t> Max;  // no limit when empty
  TOutputFormat Format = TOutputFormat::Text;
};

struct TRunOutcome {
  std::uint64_t Lines = 0;  // lines handed to the output
  int WriteError = 0;       // errno of the first failed write; 0 when all went out
};

// Resets the schedule's run state, then prints one line per event until the schedule has no
// further event, Max lines were printed or a write fails, and writes what waits. The watch,
// when given, is told before each step what the engine is computing. Errors of the event
// computation pass on to the caller; the lines printed before stay printed.
TRunOutcome PrintScheduleRun(IOrbSchedule& schedule, const TRunSettings& settings, TLineOutput& out,
                             TRunWatch* watch = nullptr);

}  // namespace orb
