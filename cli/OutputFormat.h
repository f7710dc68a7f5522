// The forms in which `orbsched run` prints an event:
//   text  00003 (0002): 05-03-2024@09:30:15.250   (the editor's test log line, the default)
//   iso   2024-03-05T09:30:15.250+01:00
//   json  {"TriggerCount":3,"DayCount":2,"Moment":"2024-03-05T09:30:15.250+01:00"}
// iso and json show the event's instant in the schedule's zone with its UTC offset: a wall
// time that the zone skips shows as the instant it becomes (02:30 as 03:30+02:00).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/OrbSchedule.h"

namespace orb {

enum class TOutputFormat { Text, Iso, Json };

// The names of the forms, by ordinal.
inline constexpr std::string_view OutputFormatNames[] = {"text", "iso", "json"};

// "text", "iso" or "json"; nullopt for any other name.
std::optional<TOutputFormat> OutputFormatFromName(std::string_view name);

// ISO 8601 local date and time with milliseconds: "2024-03-05T09:30:15.250"; a year past 9999
// in the expanded form with its sign: "+12345-01-02T01:00:00.000".
std::string IsoStampText(const TTimeStamp& stamp);

// The instant of wall time `event` in `zone`, as its own wall time there and the UTC offset:
// "2024-03-31T03:30:00.000+02:00" (seconds too where an offset has them, as local mean time
// does: "-04:56:02").
std::string IsoInstantText(const TTimeZone& zone, const TTimeStamp& event);

// The line of `event`, just produced by `schedule` (whose counters count it), without its
// line end.
std::string FormatEventLine(TOutputFormat format, const IOrbSchedule& schedule,
                            const TTimeStamp& event);

}  // namespace orb
