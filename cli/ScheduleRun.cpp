// Printing the test run of a schedule.
#include "cli/ScheduleRun.h"

#include "cli/RunWatch.h"
#include "engine/OrbScheduleTestRun.h"

namespace orb {

namespace {

// What the engine computes at each step, for the watch's message.
const char* FirstStep(const TRunSettings& settings) {
  if (!settings.StartToday) return "computing the first event";
  if (!settings.CountMissed) return "finding the first event after now";
  return "finding the first event after now, counting the events since the start";
}
constexpr const char* NextStep = "computing the next event";

}  // namespace

TRunOutcome PrintScheduleRun(IOrbSchedule& schedule, const TRunSettings& settings, TLineOutput& out,
                             TRunWatch* watch) {
  TRunOutcome outcome;
  const auto keepRunning = [&] {
    return outcome.WriteError == 0 && (!settings.Max || outcome.Lines < *settings.Max);
  };
  const auto computing = [watch](const char* doing) {
    if (watch) watch->Computing(doing);
  };
  TScheduleTestHooks hooks{
      [&](std::string_view line) {
        // The event just logged is the schedule's last one.
        const std::string formatted =
            settings.Format == TOutputFormat::Text
                ? std::string(line)
                : FormatEventLine(settings.Format, schedule, schedule.LastTriggered());
        if (out.Add(formatted))
          ++outcome.Lines;
        else
          outcome.WriteError = out.Error();
        computing(NextStep);
      },
      keepRunning,
      [] {},
  };
  schedule.Reset();
  computing(FirstStep(settings));
  try {
    RunScheduleTest(schedule, settings.StartToday, settings.CountMissed, hooks);
  } catch (...) {
    computing(nullptr);
    out.Flush();
    throw;
  }
  computing(nullptr);
  if (!out.Flush() && outcome.WriteError == 0) outcome.WriteError = out.Error();
  return outcome;
}

}  // namespace orb
