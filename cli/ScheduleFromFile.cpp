// Placeholder until the event collection can be read.
#include "cli/ScheduleFromFile.h"

#include "cli/CommandError.h"

TIntfPtr<IOrbSchedule> ScheduleFromFile(const std::string& path,
                                        const std::optional<std::string>&) {
  throw ECommandError(path, "reading files is not available yet");
}
