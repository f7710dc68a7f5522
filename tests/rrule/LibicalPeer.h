// libical as an independent reader of DTSTART and RRULE: the events it enumerates.
#pragma once

#include <string>
#include <vector>

#include "engine/OrbTimeStamp.h"

namespace orb {

// The first `count` events (fewer when the rule ends) of the rule from `dtStart`
// ("20240305T090000"), as local stamps; empty when libical does not take the rule.
std::vector<TTimeStamp> LibicalEvents(const std::string& dtStart, const std::string& rule,
                                      std::size_t count);

}  // namespace orb
