// The orbsched command: from the arguments to a schedule, and from the schedule to its lines.
#include "cli/Orbsched.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <string>

#include "cli/CommandError.h"
#include "cli/CommandLine.h"
#include "cli/Help.h"
#include "cli/LineOutput.h"
#include "cli/RunWatch.h"
#include "cli/ScheduleFromFile.h"
#include "cli/ScheduleFromValues.h"
#include "cli/ScheduleRun.h"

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
  return ScheduleFromValues(run.Values);
}

int ReportOutput(const TRunOutcome& outcome, std::FILE* err) {
  // A reader that has seen enough and closed the pipe ends the run quietly.
  if (outcome.WriteError == 0 || outcome.WriteError == EPIPE) return ExitRun;
  Report(err, std::string("standard output: ") + std::strerror(outcome.WriteError));
  return ExitFailed;
}

int Run(const TRunOptions& run, std::FILE* out, std::FILE* err) {
  std::optional<TFixedClock> clock;
  if (run.Now) clock.emplace(*run.Now);
  TIntfPtr<IOrbSchedule> schedule;
  try {
    schedule = MakeSchedule(run);
  } catch (const ECommandError& e) {
    Report(err, e.Message());
    return ExitRefused;
  }
  std::fflush(out);
  TLineOutput lines(fileno(out));
  try {
    TRunWatch watch(lines, fileno(err));
    return ReportOutput(
        PrintScheduleRun(*schedule, {run.StartToday, run.CountMissed, run.Max}, lines, &watch),
        err);
  } catch (const Exception& e) {
    Report(err, "run stopped: " + e.Message());
    return ExitFailed;
  }
}

int Help(std::FILE* out, std::FILE* err) {
  const std::string_view text = HelpText();
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0)
    return ExitRun;
  return ReportOutput({0, errno != 0 ? errno : EIO}, err);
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
  if (line.Action == TCommandAction::Help) return Help(out, err);
  return Run(line.Run, out, err);
}

}  // namespace orb
