// The orbsched command as a whole: the arguments in, the event lines, the description or the
// rule on `out`, a one-line report on `err` when something is refused or fails, and the exit
// status back.
#pragma once

#include <cstdio>
#include <span>
#include <string_view>

namespace orb {

inline constexpr int ExitRun = 0;      // the run, description, rule or help went out
inline constexpr int ExitFailed = 1;   // the run failed after it began, or output failed
inline constexpr int ExitRefused = 2;  // an argument, key, value, file or rule was refused

// `args` are the arguments after the program name.
int RunOrbsched(std::span<const std::string_view> args, std::FILE* out, std::FILE* err);

}  // namespace orb
