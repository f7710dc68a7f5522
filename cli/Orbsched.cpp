// The orbsched command: from the arguments to a schedule, and from the schedule to its lines.
#include "cli/Orbsched.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "cli/CommandError.h"
#include "cli/CommandLine.h"
#include "cli/Help.h"
#include "cli/RRuleExport.h"
#include "cli/RRuleImport.h"
#include "cli/ScheduleFromFile.h"
#include "cli/ScheduleFromValues.h"
#include "cli/ScheduleRun.h"
#include "engine/OrbScheduleDescription.h"
#include "toolkit/OrbVersion.h"

namespace orb {

namespace {

// A report is one line, also when a key, a path or a file's text holds control characters:
// those are shown as \xHH.
std::string OneLine(std::string_view text) {
  std::string line;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7f) {
      line += c;
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
      line += escaped;
    }
  }
  return line;
}

void Report(std::FILE* err, std::string_view text) {
  std::fprintf(err, "orbsched: %s\n", OneLine(text).c_str());
  std::fflush(err);
}

TIntfPtr<IOrbSchedule> MakeSchedule(const TRunOptions& run) {
  if (run.File) return ScheduleFromFile(*run.File, run.Item);
  if (run.RRule) return ScheduleFromRRule(*run.RRule);
  return ScheduleFromValues(run.Values);
}

int ReportOutput(const TRunOutcome& outcome, std::FILE* err) {
  // A reader that has seen enough and closed the pipe ends the run quietly.
  if (outcome.WriteError == 0 || outcome.WriteError == EPIPE) return ExitRun;
  Report(err, std::string("standard output: ") + std::strerror(outcome.WriteError));
  return ExitFailed;
}

// The whole text at once; a failed write is reported as for a run.
int Print(std::string_view text, std::FILE* out, std::FILE* err) {
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0)
    return ExitRun;
  return ReportOutput({0, errno != 0 ? errno : EIO}, err);
}

// The sentence, and on a second line why the schedule never fires when it does not.
std::string DescriptionLines(IOrbSchedule& schedule) {
  const TScheduleDescription description = DescribeSchedule(schedule);
  std::string text = description.Sentence + "\n";
  if (!description.NeverFires.empty()) text += description.NeverFires + "\n";
  return text;
}

int PrintSchedule(TCommandAction action, IOrbSchedule& schedule, std::FILE* out, std::FILE* err) {
  std::string text;
  try {
    text = action == TCommandAction::Describe ? DescriptionLines(schedule)
                                              : ScheduleToRRuleText(schedule);
  } catch (const ECommandError& e) {
    Report(err, e.Message());
    return ExitRefused;
  }
  return Print(text, out, err);
}

int Run(TCommandAction action, const TRunOptions& run, std::FILE* out, std::FILE* err) {
  std::optional<TFixedClock> clock;
  if (run.Now) clock.emplace(*run.Now);
  TIntfPtr<IOrbSchedule> schedule;
  try {
    schedule = MakeSchedule(run);
  } catch (const ECommandError& e) {
    Report(err, e.Message());
    return ExitRefused;
  }
  if (action != TCommandAction::Run) return PrintSchedule(action, *schedule, out, err);
  try {
    return ReportOutput(
        PrintScheduleRun(*schedule, {run.StartToday, run.CountMissed, run.Max, run.Format}, out),
        err);
  } catch (const Exception& e) {
    std::fflush(out);
    Report(err, "run stopped: " + e.Message());
    return ExitFailed;
  }
}

}  // namespace

int RunOrbsched(std::span<const std::string_view> args, std::FILE* out, std::FILE* err) {
  TCommandLine line;
  try {
    line = ParseCommandLine(args);
  } catch (const ECommandError& e) {
    Report(err, e.Message());
    return ExitRefused;
  }
  if (line.Action == TCommandAction::Help) return Print(HelpText(), out, err);
  if (line.Action == TCommandAction::Version)
    return Print("orbsched " ORB_VERSION_STRING "\n", out, err);
  return Run(line.Action, line.Run, out, err);
}

}  // namespace orb
