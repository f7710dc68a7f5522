// Values as people type them on the command line (files keep their own rules):
//   stamps        'YYYY/MM/DD HH:MM:SS[.mmm]' or ISO 8601 YYYY-MM-DDTHH:MM[:SS[.mmm]]
//   times of day  09:00, 09:00:30, 09:00:30.250, or milliseconds after midnight
//   durations     500ms, 90s, 30m, 2h (or several, as 1h30m), or milliseconds
// Every field is range-checked: "25:00" is no time of day.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/OrbSchedule.h"

namespace orb {

// A local date and time, surrounding single quotes optional. Raises EConvertError saying what
// is wrong and which forms are expected.
TTimeStamp ParseTypedStamp(std::string_view text);

// Milliseconds after midnight. Raises EConvertError.
std::int64_t ParseTypedTimeOfDay(std::string_view text);

// Milliseconds. Raises EConvertError.
std::int64_t ParseTypedDuration(std::string_view text);

// Applies KEY=VALUE to the schedule, the value read in the typed forms above where the key
// takes a stamp, a time of day or a duration, and as a stored value otherwise. A refusal
// raises ECommandError with subject "KEY=VALUE" (or the key alone when it is unknown) and a
// reason that says what is expected, suggesting the nearest name for a mistyped one.
void ApplyTypedValue(IOrbSchedule& schedule, std::string_view key, std::string_view text);

}  // namespace orb
