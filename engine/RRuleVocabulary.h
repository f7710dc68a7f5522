// The words of RFC 5545 recurrence rules that both directions of the conversion use.
#pragma once

#include <string_view>

namespace orb {

// The BYDAY and WKST codes by day ordinal, Monday first.
inline constexpr std::string_view RRuleDayCodes[] = {"MO", "TU", "WE", "TH", "FR", "SA", "SU"};

// Every weekday, as BYDAY lists it.
inline constexpr std::string_view RRuleWeekDays = "MO,TU,WE,TH,FR";

}  // namespace orb
