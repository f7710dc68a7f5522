// The arguments of orbsched, checked and sorted:
//
//   orbsched run [--now STAMP] [--from-start] [--no-missed] [--max N] [KEY=VALUE ...]
//   orbsched run --file FORM.txt [--item NAME] [--now STAMP] [--from-start] [--no-missed]
//                [--max N]
//   orbsched --help
//   orbsched --version
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/DateUtils.h"

namespace orb {

struct TValueAssignment {
  std::string Key;
  std::string Value;
};

struct TRunOptions {
  std::optional<TDateTime> Now;          // --now: the clock stands still at this local time
  bool StartToday = true;                // cleared by --from-start
  bool CountMissed = true;               // cleared by --no-missed
  std::optional<std::uint64_t> Max;      // --max: at most this many lines (1 or more)
  std::optional<std::string> File;       // --file: a component stream in text form
  std::optional<std::string> Item;       // --item: the collection item of that name
  std::vector<TValueAssignment> Values;  // KEY=VALUE in the order given
};

enum class TCommandAction { Help, Version, Run };

struct TCommandLine {
  TCommandAction Action = TCommandAction::Help;
  TRunOptions Run;
};

// The arguments after the program name. Raises ECommandError naming the offending option or
// argument.
TCommandLine ParseCommandLine(std::span<const std::string_view> args);

}  // namespace orb
