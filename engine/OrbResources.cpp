// The engine's messages as named resource strings.
#include "engine/OrbResources.h"

#include <array>
#include <utility>

#include "toolkit/SysUtils.h"

namespace orb {

namespace orbresources {
// These strings are deliberately not const: a translation assigned to one of them replaces the
// text in place, and every later reader of that variable gets the new text.
std::string rsscheduleinvalidtime = "Invalid time specification";
std::string rsscheduleendbeforestart = "End time can not be before start time";
std::string rsscheduleintervalzero = "Interval should be larger than 0";
std::string rsschedulenodayspecified = "At least one day of the week should be specified";
std::string rsscheduleindexvaluesup = "Property IndexValue not supported for current IndexKind";
std::string rsscheduleindexvaluezero = "IndexValue can not be 0";
std::string rsscheduledaynotsupported = "Property Day not supported for current IndexKind";
std::string rsscheduledayinrange = "Day values should fall in the range 1 .. 31";
std::string rsschedulemonthinrange = "Month values should fall in the range 1 .. 12";
std::string rsscheduleunknowntimezone = "Unknown time zone";
}  // namespace orbresources

namespace {

using namespace orbresources;

constexpr std::string_view kKeyPrefix = "orbresources.";

// Holds addresses rather than copies, so a lookup reaches the same variable that the engine raises
// errors from. A new string needs an entry here and a larger count; a larger count without an
// entry leaves a null pointer, which ForEachOrbResourceString would dereference.
const std::array<std::pair<std::string_view, std::string*>, 10> kResourceStrings = {{
    {"rsscheduleinvalidtime", &rsscheduleinvalidtime},
    {"rsscheduleendbeforestart", &rsscheduleendbeforestart},
    {"rsscheduleintervalzero", &rsscheduleintervalzero},
    {"rsschedulenodayspecified", &rsschedulenodayspecified},
    {"rsscheduleindexvaluesup", &rsscheduleindexvaluesup},
    {"rsscheduleindexvaluezero", &rsscheduleindexvaluezero},
    {"rsscheduledaynotsupported", &rsscheduledaynotsupported},
    {"rsscheduledayinrange", &rsscheduledayinrange},
    {"rsschedulemonthinrange", &rsschedulemonthinrange},
    {"rsscheduleunknowntimezone", &rsscheduleunknowntimezone},
}};

}  // namespace

std::string* FindOrbResourceString(std::string_view key) {
  // "OrbResources.RSScheduleDayInRange" passes and leaves "RSScheduleDayInRange" for the table
  // search, while a bare "rsscheduledayinrange" ends here. Past this test the key has at least the
  // prefix's length, which remove_prefix requires.
  if (key.size() < kKeyPrefix.size() || !SameText(key.substr(0, kKeyPrefix.size()), kKeyPrefix))
    return nullptr;
  key.remove_prefix(kKeyPrefix.size());
  for (const auto& [name, text] : kResourceStrings) {
    if (SameText(name, key)) return text;
  }
  return nullptr;
}

// Visits in table order. The visitor must not be empty, since calling an empty std::function
// throws, and it must put the prefix back before passing a key to FindOrbResourceString.
void ForEachOrbResourceString(
    const std::function<void(std::string_view key, std::string& text)>& visit) {
  for (const auto& [name, text] : kResourceStrings) visit(name, *text);
}

void RaiseScheduleError(const std::string& resourceString) {
  throw EOrbScheduleError(resourceString);
}

}  // namespace orb
