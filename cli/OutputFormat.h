// The forms in which `orbsched run` prints an event:
//   text  00003 (0002): 05-03-2024@09:30:15.250   (the editor's test log line, the default)
//   iso   2024-03-05T09:30:15.250
//   json  {"TriggerCount":3,"DayCount":2,"Moment":"2024-03-05T09:30:15.250"}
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

// The line of `event`, just produced by `schedule` (whose counters count it), without its
// line end.
std::string FormatEventLine(TOutputFormat format, const IOrbSchedule& schedule,
                            const TTimeStamp& event);

}  // namespace orb
