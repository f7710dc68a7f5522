// The schedule of an event item in the text form of a component stream.
#pragma once

#include <optional>
#include <string>

#include "engine/OrbSchedule.h"

namespace orb {

// Reads the file (standard input for the path "-") and returns the schedule of its first event
// item, or of the item whose Name is `item`. A file that cannot be read, does not parse, or has no
// such item raises ECommandError naming the file.
TIntfPtr<IOrbSchedule> ScheduleFromFile(const std::string& path,
                                        const std::optional<std::string>& item);

}  // namespace orb
