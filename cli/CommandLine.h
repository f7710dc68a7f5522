// The arguments of orbsched, checked and sorted:
//
//   orbsched run [--now STAMP] [--zone NAME] [--from-start] [--no-missed] [--max N]
//                [--format FORM] SOURCE
//   orbsched describe [--now STAMP] [--zone NAME] SOURCE
//   orbsched rrule [--now STAMP] [--zone NAME] SOURCE
//   orbsched calendar [--now STAMP] [--zone NAME] SOURCE
//   orbsched cron [--now STAMP] [--zone NAME] SOURCE
//   orbsched --help
//   orbsched --version
//
// where SOURCE is KEY=VALUE ..., --file FORM.txt [--item NAME] (- reads standard input),
// --rrule TEXT, --calendar EXPRESSION or --cron LINE.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/OutputFormat.h"
#include "toolkit/DateUtils.h"

namespace orb {

struct TValueAssignment {
  std::string Key;
  std::string Value;
};

struct TRunOptions {
  std::optional<TDateTime> Now;                // --now: the clock stands still at this local time
  std::optional<TTimeZone> Zone;               // --zone: the schedule's zone, over its own
  bool StartToday = true;                      // cleared by --from-start
  bool CountMissed = true;                     // cleared by --no-missed
  std::optional<std::uint64_t> Max;            // --max: at most this many lines (1 or more)
  std::optional<std::string> File;             // --file: a component stream in text form
  std::optional<std::string> Item;             // --item: the collection item of that name
  std::optional<std::string> RRule;            // --rrule: a DTSTART line and an RRULE line
  std::optional<std::string> Calendar;         // --calendar: a systemd calendar event
  std::optional<std::string> Cron;             // --cron: the time fields of a crontab line
  TOutputFormat Format = TOutputFormat::Text;  // --format
  std::vector<TValueAssignment> Values;        // KEY=VALUE in the order given
};

enum class TCommandAction { Help, Version, Run, Describe, RRule, Calendar, Cron };

struct TCommandLine {
  TCommandAction Action = TCommandAction::Help;
  TRunOptions Run;
};

// The arguments after the program name. Raises ECommandError naming the offending option or
// argument.
TCommandLine ParseCommandLine(std::span<const std::string_view> args);

}  // namespace orb
