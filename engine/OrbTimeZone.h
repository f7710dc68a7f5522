// The zone in which a schedule's wall times are instants: a zone of the system's tz database
// ("Europe/Berlin"), or the machine's local time (the empty name), which follows TZ and
// /etc/localtime as the local clock does.
//
// The engine computes in wall time; a zone only says which instant a wall time is, as RFC 5545
// says it: a wall time that does not exist (the clocks go forward over it) is taken with the
// UTC offset in force before the gap, so 02:30 on a day that skips from 02:00 to 03:00 is the
// instant shown as 03:30 after the change; a wall time that occurs twice (the clocks go back
// over it) is the first of the two.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <orbschedule/engine/OrbTimeStamp.h>

// The tz database's zones; std::chrono::time_zone mirrors the class, so the zone moves to the
// standard library once the compilers ship it.
namespace date {
class time_zone;
}

namespace orb {

using TInstant = std::chrono::sys_time<std::chrono::milliseconds>;

// An instant with the UTC offset in force there, as zoned_time pairs them.
struct TZonedInstant {
  TInstant Instant;
  std::chrono::seconds Offset{0};

  friend bool operator==(const TZonedInstant&, const TZonedInstant&) = default;
};

class TTimeZone {
 public:
  // The machine's local time.
  TTimeZone() = default;

  // The zone of an IANA name ("America/New_York"), matched exactly; the empty name is local
  // time. nullopt for a name the tz database does not hold (or when there is none).
  static std::optional<TTimeZone> Find(std::string_view name);
  // As Find, raising EOrbScheduleError ("Unknown time zone "Mars/Base"") for an unknown name.
  static TTimeZone Named(std::string_view name);

  bool IsLocal() const { return FZone == nullptr; }
  // The IANA name; empty for local time.
  std::string Name() const;

  // The instant of a wall time of this zone, by the rules above.
  TZonedInstant InstantOf(const TTimeStamp& wall) const;
  // The wall time of an instant in this zone.
  TTimeStamp WallTimeAt(TInstant instant) const;
  // The UTC offset in force at an instant.
  std::chrono::seconds OffsetAt(TInstant instant) const;
  // The latest wall time whose instant is at or before `instant`: the wall time of the
  // instant, except while a repeated hour is shown the second time, where it is the end of
  // that hour (its wall times were the instants of the first time).
  TTimeStamp SearchWallTimeAt(TInstant instant) const;

  friend bool operator==(const TTimeZone&, const TTimeZone&) = default;

 private:
  explicit TTimeZone(const date::time_zone* zone) : FZone(zone) {}

  const date::time_zone* FZone = nullptr;  // the tz database's; null for local time
};

// The names of the tz database's zones, sorted ("Africa/Abidjan" .. "Zulu"); empty when there
// is no database.
std::vector<std::string> TimeZoneNames();

// The machine's local wall time of the instant that `wall` is in `zone` (`wall` itself for
// local time, and for the null stamp): where the local clock is compared with a zoned event.
TTimeStamp MachineWallTime(const TTimeZone& zone, const TTimeStamp& wall);

// The wall time of an instant in UTC, and the instant of a UTC wall time: plain arithmetic,
// without the tz database.
TTimeStamp UtcWallTime(TInstant instant);
TInstant UtcInstantOf(const TTimeStamp& wall);

// The current instant, read from the clock source as Now() is (a pinned clock pins it too).
TInstant NowInstant();
// The wall time of the current instant in `zone`, as the engine searches from it: Now()'s
// stamp for local time, the zone's SearchWallTimeAt for a named zone.
TTimeStamp WallTimeNow(const TTimeZone& zone);

}  // namespace orb
