// A test that does not finish in time fails at once, naming the test and what it was working on
// (a schedule, a generated case), instead of hanging until the test runner gives up on it.
#pragma once

#include <chrono>
#include <string>

namespace orb {

// Names what the running test works on for the report of a hang, while it lives.
class TCaseNote {
 public:
  explicit TCaseNote(std::string text);
  TCaseNote(const TCaseNote&) = delete;
  TCaseNote& operator=(const TCaseNote&) = delete;
  ~TCaseNote();
};

// Every test of the program must end within `limit`; one that does not ends the program with
// exit status 1 after the report. ORB_HANG_SECONDS in the environment overrides the limit.
void InstallHangWatch(std::chrono::seconds limit);

}  // namespace orb
