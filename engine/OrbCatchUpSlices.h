// Counting missed events in slices, for callers that must stay responsive while a long count
// runs (the random pattern counts its events one at a time): the same event and run state as
// NextEventAfter(stamp, true), with a call back between slices that may stop the count.
#pragma once

#include <functional>

#include "engine/OrbSchedule.h"

namespace orb {

// The work of one slice that the slices are sized to, at most about twice that.
inline constexpr int CatchUpSliceMilliseconds = 10;

// Called between slices; returns false to stop the count.
using TCatchUpProgress = std::function<bool()>;

// NextEventAfter(stamp, true), made as a series of such calls on ever later stamps of the
// schedule's time, each sized to about CatchUpSliceMilliseconds of work. When `progress`
// stops it, it returns the null stamp and the run state holds the events counted so far.
TTimeStamp NextEventAfterInSlices(IOrbSchedule& schedule, TTimeStamp stamp,
                                  const TCatchUpProgress& progress);

}  // namespace orb
