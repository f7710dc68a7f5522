// Entry point of orbsched.
#include <csignal>
#include <cstdio>
#include <exception>
#include <string_view>
#include <vector>

#include "cli/Orbsched.h"
#include "cli/RunWatch.h"

using namespace orb;

int main(int argc, char** argv) {
  // A closed pipe then shows as a failed write (EPIPE), which ends the run quietly.
  std::signal(SIGPIPE, SIG_IGN);
  CatchEndSignals();
  try {
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    const int status = RunOrbsched(args, stdout, stderr);
    // A signal that came while there was no run to end (a description, a rule) still says so.
    if (const int signal = EndSignal()) return ExitStatusOf(signal);
    return status;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "orbsched: %s\n", e.what());
    return ExitFailed;
  }
}
