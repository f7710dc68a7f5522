// Entry point of orbsched.
#include <csignal>
#include <cstdio>
#include <exception>
#include <string_view>
#include <vector>

#include "cli/Orbsched.h"

using namespace orb;

int main(int argc, char** argv) {
  // A closed pipe then shows as a failed write (EPIPE), which ends the run quietly.
  std::signal(SIGPIPE, SIG_IGN);
  try {
    const std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    return RunOrbsched(args, stdout, stderr);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "orbsched: %s\n", e.what());
    return ExitFailed;
  }
}
