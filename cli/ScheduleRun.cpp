// Printing the test run of a schedule.
#include "cli/ScheduleRun.h"

#include <cerrno>
#include <string>

#include "engine/OrbScheduleTestRun.h"

namespace orb {

namespace {

// Writes one line; false (with errno kept in `error`) when the stream refused it.
bool WriteLine(std::FILE* out, std::string_view line, int& error) {
  errno = 0;
  if (std::fwrite(line.data(), 1, line.size(), out) == line.size() && std::fputc('\n', out) != EOF)
    return true;
  error = errno != 0 ? errno : EIO;
  return false;
}

}  // namespace

TRunOutcome PrintScheduleRun(IOrbSchedule& schedule, const TRunSettings& settings, std::FILE* out) {
  TRunOutcome outcome;
  const auto keepRunning = [&] {
    return outcome.WriteError == 0 && (!settings.Max || outcome.Lines < *settings.Max);
  };
  TScheduleTestHooks hooks{
      [&](std::string_view line) {
        // The event just logged is the schedule's last one.
        const std::string formatted =
            settings.Format == TOutputFormat::Text
                ? std::string(line)
                : FormatEventLine(settings.Format, schedule, schedule.LastTriggered());
        if (WriteLine(out, formatted, outcome.WriteError)) ++outcome.Lines;
      },
      keepRunning,
      [] {},
  };
  schedule.Reset();
  RunScheduleTest(schedule, settings.StartToday, settings.CountMissed, hooks);
  errno = 0;
  if (std::fflush(out) != 0 && outcome.WriteError == 0)
    outcome.WriteError = errno != 0 ? errno : EIO;
  return outcome;
}

}  // namespace orb
