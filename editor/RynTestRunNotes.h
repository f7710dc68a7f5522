// What the test run says beside its lines: the missed events counted so far, and why a run
// ended without a line.
#pragma once

#include <string>

#include "engine/OrbSchedule.h"

namespace orb {

// A moment as the log lines show it: "05-03-2024@09:30:15.250".
std::string LogMoment(const IOrbSchedule& schedule, const TTimeStamp& moment);

// "Counting missed events since <start>: <count so far>".
std::string CountingNote(const IOrbSchedule& schedule);

// How a run that logged no line came to its end; `now` is when it ended.
struct TEmptyRun {
  bool StartToday = false;
  bool CountMissed = false;
  bool Stopped = false;  // by Stop or the close box
  TTimeStamp Now;
};
// Why the run logged nothing; empty when a stopped run has nothing to say.
std::string EmptyRunNote(const IOrbSchedule& schedule, const TEmptyRun& run);

}  // namespace orb
