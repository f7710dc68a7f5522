// The instants of a zoned schedule only move forward. Where a gap makes a wall time's instant
// equal to or earlier than the event before it (a grid across the clocks going forward: 02:00
// to 02:45 are the instants 03:00 to 03:45, which 03:00 to 03:45 are again), that instant has
// fired once already and is passed over, as RFC 5545 keeps one of duplicate instances. The
// engine counts such an event all the same, as it counts a missed one.
#pragma once

#include <optional>

#include "engine/OrbTimeZone.h"

namespace orb {

class TForwardInstants {
 public:
  // Whether `instant` fires: it is later than every instant accepted before.
  bool Accept(TInstant instant) {
    if (FLast && instant <= *FLast) return false;
    FLast = instant;
    return true;
  }

 private:
  std::optional<TInstant> FLast;
};

}  // namespace orb
