// orbsched ended by SIGINT, SIGTERM and SIGPIPE: every line written is whole, the exit status
// tells the signal, and a long computation is ended at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "tests/cli/OrbschedProcess.h"

namespace orb {

namespace {

// A run that prints events every millisecond for as long as it is let.
const std::vector<std::string> EndlessRun{"run", "--from-start", "RecurringType=srkDaily",
                                          "StartDate='2024/01/01 00:00:00.000'", "Freq_Interval=1"};

// A run whose first event after now lies behind billions of events at random distances,
// which are stepped through one by one.
const std::vector<std::string> LongCatchUp{"run",
                                           "--now",
                                           "2024/03/04 12:00:00.000",
                                           "RecurringType=srkDaily",
                                           "Freq_Interval=1",
                                           "Freq_Interval2=3",
                                           "StartDate='2000/01/01 00:00:00.000'"};

// The output is whole event lines numbered 1, 2, 3 ...: it ends with a line end, and its
// last line is whole and carries the number of lines.
void ExpectWholeNumberedLines(const std::string& out, const char* what) {
  ASSERT_FALSE(out.empty()) << what;
  EXPECT_EQ(out.substr(0, 6), "00001 ") << what;
  ASSERT_EQ(out.back(), '\n') << what << ": the last line is cut";
  const std::size_t lines = static_cast<std::size_t>(std::count(out.begin(), out.end(), '\n'));
  const std::size_t lastStart = out.rfind('\n', out.size() - 2) + 1;
  const std::string last = out.substr(lastStart, out.size() - 1 - lastStart);
  const std::regex line(R"((\d{5,}) \(0001\): \d\d-01-2024@\d\d:\d\d:\d\d\.\d\d\d)");
  std::smatch m;
  ASSERT_TRUE(std::regex_match(last, m, line)) << what << ": \"" << last << "\"";
  EXPECT_EQ(std::stoul(m[1]), lines) << what;
}

TEST(OrbschedSignals, EndTheOutputWithWholeLines) {
  const struct {
    const char* Name;
    int Signal;
    int ExitCode;
  } rows[] = {
      {"SIGINT", SIGINT, 130},
      {"SIGTERM", SIGTERM, 143},
      {"SIGPIPE", SIGPIPE, 0},
  };
  for (const auto& row : rows) {
    const TProcessResult result = RunOrbschedUntilSignal(EndlessRun, row.Signal, 300);
    EXPECT_EQ(result.ExitCode, row.ExitCode) << row.Name << ": " << result.Err;
    EXPECT_EQ(result.Err, "") << row.Name;
    ExpectWholeNumberedLines(result.Out, row.Name);
  }
}

// The engine is in the middle of one long call: the signal still ends the run at once
// (the child is killed after 20 seconds otherwise), and stderr has told what it was doing.
TEST(OrbschedSignals, EndALongComputationAtOnceAfterSayingWhatItDoes) {
  const TProcessResult result = RunOrbschedUntilSignal(LongCatchUp, SIGINT, 2500);
  EXPECT_EQ(result.ExitCode, 130) << result.Err;
  EXPECT_EQ(result.Out, "");
  // Not a terminal: the line is written once, after the first second.
  EXPECT_TRUE(std::regex_match(result.Err,
                               std::regex("orbsched: finding the first event after now, counting "
                                          "the events since the start \\([12] s so far\\)\n")))
      << result.Err;
}

// On a terminal the line is rewritten in place each second, and ended before the exit.
TEST(OrbschedSignals, OnATerminalTheProgressLineIsRewrittenInPlace) {
  const TProcessResult result = RunOrbschedUntilSignalWithTerminal(LongCatchUp, SIGINT, 2600);
  EXPECT_EQ(result.ExitCode, 130) << result.Err;
  EXPECT_EQ(result.Out, "");
  const std::string line =
      "orbsched: finding the first event after now, counting the events since the start ";
  // The terminal turns the final line end into CR LF.
  EXPECT_TRUE(std::regex_match(result.Err,
                               std::regex("(\\r" + line + "\\(\\d s so far\\)\x1b\\[K){1,3}\r?\n")))
      << result.Err;
}

// A reader that has stopped reading: the write is held up, and the signal still ends the run
// at once with its status and whole lines; after a second stderr says that the output waits.
TEST(OrbschedSignals, EndARunWhoseOutputIsNotRead) {
  const struct {
    const char* Name;
    int Signal;
    int ExitCode;
    int AfterMilliseconds;
    const char* Err;
  } rows[] = {
      {"SIGINT", SIGINT, 130, 300, ""},
      {"SIGTERM", SIGTERM, 143, 300, ""},
      {"SIGTERM after a while", SIGTERM, 143, 2500,
       "orbsched: waiting for the reader to take the output \\([12] s so far\\)\n"},
  };
  for (const auto& row : rows) {
    const TProcessResult result =
        RunOrbschedIntoStalledPipe(EndlessRun, row.Signal, row.AfterMilliseconds);
    EXPECT_EQ(result.ExitCode, row.ExitCode) << row.Name << ": " << result.Err;
    EXPECT_TRUE(std::regex_match(result.Err, std::regex(row.Err)))
        << row.Name << ": " << result.Err;
    ExpectWholeNumberedLines(result.Out, row.Name);
  }
}

// A signal that comes before the run begins (here: held back by the parent until orbsched
// starts) ends it with the same status, before any event.
TEST(OrbschedSignals, ASignalBeforeTheRunEndsItWithItsStatus) {
  for (const auto& [signal, exitCode] : {std::pair{SIGINT, 130}, std::pair{SIGTERM, 143}}) {
    const TProcessResult result = RunOrbschedIntoStalledPipe(EndlessRun, signal, 0, true);
    EXPECT_EQ(result.ExitCode, exitCode) << signal << ": " << result.Err;
    EXPECT_EQ(result.Out, "") << signal;
    EXPECT_EQ(result.Err, "") << signal;
  }
}

TEST(OrbschedSignals, AShortRunSaysNothingOfItsProgress) {
  const TProcessResult result =
      RunOrbsched({"run", "--from-start", "--max", "3", "RecurringType=srkDaily"});
  EXPECT_EQ(result.ExitCode, 0);
  EXPECT_EQ(result.Err, "");
  EXPECT_EQ(Lines(result.Out).size(), 3u);
}

}  // namespace

}  // namespace orb
