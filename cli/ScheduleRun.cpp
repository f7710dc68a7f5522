// Printing the test run of a schedule.
#include "cli/ScheduleRun.h"

#include <utility>

#include "cli/RunWatch.h"
#include "engine/OrbForwardInstants.h"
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
  bool nextSteps = false;  // past the first event: each further one is the same kind of step
  // The forms that show instants show each instant once; the log line shows every wall time.
  TForwardInstants instants;
  const auto shown = [&](const TTimeStamp& event) {
    return settings.Format == TOutputFormat::Text ||
           instants.Accept(schedule.TimeZone().InstantOf(event).Instant);
  };
  TScheduleTestHooks hooks{
      [&](std::string_view line) {
        // The event just logged is the schedule's last one.
        const TTimeStamp event = schedule.LastTriggered();
        if (shown(event)) {
          const bool added = settings.Format == TOutputFormat::Text
                                 ? out.Add(line)
                                 : out.Add(FormatEventLine(settings.Format, schedule, event));
          if (added)
            ++outcome.Lines;
          else
            outcome.WriteError = out.Error();
        }
        if (!std::exchange(nextSteps, true))
          computing(NextStep);
        else if (watch)
          watch->Stepped();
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
