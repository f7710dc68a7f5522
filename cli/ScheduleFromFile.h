// The schedule of an event item in the text form of a component stream.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/OrbSchedule.h"

namespace orb {

// Reads the file (standard input for the path "-") and returns the schedule of its first event
// item, or of the item whose Name is `item`. A file that cannot be read, does not parse, or has no
// such item raises ECommandError naming the file.
// The first event item is the first of the first collection that holds one, in stream
// order, in any object of the form.
TIntfPtr<IOrbSchedule> ScheduleFromFile(const std::string& path,
                                        const std::optional<std::string>& item);

// The same for the text of a form in memory; errors name `subject`.
TIntfPtr<IOrbSchedule> ScheduleFromFormText(std::string_view text, const std::string& subject,
                                            const std::optional<std::string>& item);

}  // namespace orb
