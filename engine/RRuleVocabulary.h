// The words of RFC 5545 recurrence rules that both directions of the conversion use.
#pragma once

#include <string_view>

namespace orb {

// The BYDAY and WKST codes by day ordinal, Monday first.
inline constexpr std::string_view RRuleDayCodes[] = {"MO", "TU", "WE", "TH", "FR", "SA", "SU"};

// The largest INTERVAL read, and so the largest written.
inline constexpr int RRuleMaxInterval = 1'000'000;

// The largest COUNT a schedule keeps: its event counter is a signed 32-bit number, so a
// larger end count is never reached and the schedule never ends.
inline constexpr long long RRuleMaxCount = 2'147'483'647;

// Every weekday, as BYDAY lists it.
inline constexpr std::string_view RRuleWeekDays = "MO,TU,WE,TH,FR";

}  // namespace orb
