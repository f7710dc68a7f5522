// The engine's error classes and its messages, kept as named resource strings
// (orbresources.<key>). An error takes its message from the string when it is raised.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <orbschedule/toolkit/Exceptions.h>

namespace orb {

class EOrbError : public Exception {
  using Exception::Exception;
};

class EOrbScheduleError : public EOrbError {
  using EOrbError::EOrbError;
};

namespace orbresources {
extern std::string rsscheduleinvalidtime;     // "Invalid time specification"
extern std::string rsscheduleendbeforestart;  // "End time can not be before start time"
extern std::string rsscheduleintervalzero;    // "Interval should be larger than 0"
extern std::string rsschedulenodayspecified;  // "At least one day of the week should be specified"
extern std::string
    rsscheduleindexvaluesup;  // "Property IndexValue not supported for current IndexKind"
extern std::string rsscheduleindexvaluezero;   // "IndexValue can not be 0"
extern std::string rsscheduledaynotsupported;  // "Property Day not supported for current IndexKind"
extern std::string rsscheduledayinrange;       // "Day values should fall in the range 1 .. 31"
extern std::string rsschedulemonthinrange;     // "Month values should fall in the range 1 .. 12"
extern std::string rsscheduleunknowntimezone;  // "Unknown time zone", followed by the name
}  // namespace orbresources

// The resource string stored under `key` ("orbresources.rsscheduleinvalidtime", matched without
// regard to letter case), to read or to translate; nullptr for an unknown key.
std::string* FindOrbResourceString(std::string_view key);

// Each of the strings above with its key without the prefix ("rsscheduleinvalidtime"), to
// read or to translate them all.
void ForEachOrbResourceString(
    const std::function<void(std::string_view key, std::string& text)>& visit);

// Raises EOrbScheduleError with the current text of one of the strings above.
[[noreturn]] void RaiseScheduleError(const std::string& resourceString);

}  // namespace orb
