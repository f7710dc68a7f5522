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
#include "engine/CronLine.h"
#include "engine/OrbScheduleDescription.h"
#include "engine/RRuleExport.h"
#include "engine/RRuleImport.h"
#include "engine/SystemdCalendar.h"
#include "toolkit/OrbVersion.h"
#include "toolkit/SysUtils.h"

namespace orb {

namespace {

// A report is one line, and safe to show: whatever a terminal could act on in a key, a path
// or a file's text is shown escaped. Bytes of C0 controls, DEL and bytes that are no UTF-8 as
// \xHH; C1 controls (U+0080 .. U+009F, U+009B among them) as \uHHHH. Other UTF-8 stays.
std::string OneLine(std::string_view text) {
  std::string line;
  while (!text.empty()) {
    const TUtf8Char c = DecodeUtf8(text);
    char escaped[8];
    if (c.Length == 0 || c.CodePoint < 0x20 || c.CodePoint == 0x7f) {
      std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(text[0]));
      line += escaped;
      text.remove_prefix(1);
      continue;
    }
    if (c.CodePoint >= 0x80 && c.CodePoint <= 0x9f) {
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c.CodePoint));
      line += escaped;
    } else {
      line += text.substr(0, c.Length);
    }
    text.remove_prefix(c.Length);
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
  // An expression's schedule starts at its first event from now (the clock of --now) on.
  if (run.Calendar) return ScheduleFromCalendar(*run.Calendar, DateTimeToTimeStamp(Now()));
  if (run.Cron) return ScheduleFromCron(*run.Cron, DateTimeToTimeStamp(Now()));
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

std::string ScheduleText(TCommandAction action, IOrbSchedule& schedule) {
  switch (action) {
    case TCommandAction::Describe:
      return DescriptionLines(schedule);
    case TCommandAction::Calendar:
      return ScheduleToCalendar(schedule) + "\n";
    case TCommandAction::Cron:
      return ScheduleToCron(schedule) + "\n";
    default:
      return ScheduleToRRuleText(schedule);
  }
}

int PrintSchedule(TCommandAction action, IOrbSchedule& schedule, std::FILE* out, std::FILE* err) {
  std::string text;
  try {
    text = ScheduleText(action, schedule);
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
    if (run.Zone) schedule->SetTimeZone(*run.Zone);
  } catch (const ECommandError& e) {
    Report(err, e.Message());
    return ExitRefused;
  }
  if (action != TCommandAction::Run) return PrintSchedule(action, *schedule, out, err);
  std::fflush(out);
  TLineOutput lines(fileno(out));
  try {
    TRunWatch watch(lines, fileno(err));
    return ReportOutput(
        PrintScheduleRun(*schedule, {run.StartToday, run.CountMissed, run.Max, run.Format}, lines,
                         &watch),
        err);
  } catch (const Exception& e) {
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
