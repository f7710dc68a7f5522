// Where a scheduled event stands, and when it is next due.
#pragma once

#include <array>
#include <cstdint>

#include <orbschedule/engine/OrbTimeStamp.h>

namespace orb {

enum class TEventRunState : std::uint8_t {
  ersUnscheduled,
  ersScheduled,
  ersDue,
  ersRunning,
  ersFinished,
};

// A snooze interval kept for the caller; the event never interprets its bytes.
using TEventSnoozeSpan = std::array<std::uint8_t, 16>;

// A pending snooze wins when it is at or before the planned event; a null snooze is
// ignored, and a null planned stamp (no further event) hides any snooze.
constexpr TTimeStamp NextDue(const TTimeStamp& plannedStamp, const TTimeStamp& snoozeStamp) {
  if (!IsNullTimeStamp(snoozeStamp) && CompareTimeStamps(snoozeStamp, plannedStamp) <= 0)
    return snoozeStamp;
  return plannedStamp;
}

}  // namespace orb
