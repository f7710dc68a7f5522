// The lines orbsched prints for schedules of each kind, with the clock standing still.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tests/cli/OrbschedProcess.h"

namespace orb {

namespace {

// Runs orbsched with fixed settings and compares its lines, exit code and stderr with exact
// expectations. The table rows share one test that puts "run" before the row's arguments, while
// the tests after it cover random distances, --max, a closed pipe and a failed write. In the
// printed lines the first number counts events, and the one in brackets stays the same for events
// of one day, as in 00002 (0001).
struct TRunRow {
  const char* Name;
  std::vector<std::string> Args;  // after "run"
  std::vector<std::string> Expected;
};

// 2024-03-04 is a Monday.
const std::string kMondayNoon = "--now=2024/03/04 12:00:00.000";
// 9 hours of 3,600,000 ms each make 32,400,000 ms after midnight; by the same sum 30600000 is
// 08:30 and 61200000 is 17:00.
const std::string kOnceAt9 = "Freq_StartTime=32400000";

// Numbers count from the start date: daily at 09:00 since 1 March has four events before noon on 4
// March, so the first line shown is 00005. Steps of 2h30m from 09:00:30 reach 11:30:30, 14:00:30
// and 16:30:30; 19:00:30 lies past the end time, so the next event is the following morning. An
// event that falls exactly on the end date is still printed, as 09:00 on 5 March shows.
const TRunRow kRunRows[] = {
    {"integers in $ hexadecimal: every 16th day ($10) at 09:00 ($1EE6280)",
     {"--from-start", "--max", "2", "StartDate=2024/03/01 00:00:00.000", "RecurringType=srkDaily",
      "Daily_EveryWeekDay=False", "Daily_Interval=$10", "Freq_StartTime=$1EE6280",
      "Freq_Interval=0"},
     {"00001 (0001): 01-03-2024@09:00:00.000", "00002 (0002): 17-03-2024@09:00:00.000"}},
    {"every weekday at 09:00, from now",
     {kMondayNoon, "--max", "5", "RecurringType=srkDaily", kOnceAt9, "Freq_Interval=0"},
     {"00001 (0001): 05-03-2024@09:00:00.000", "00002 (0002): 06-03-2024@09:00:00.000",
      "00003 (0003): 07-03-2024@09:00:00.000", "00004 (0004): 08-03-2024@09:00:00.000",
      "00005 (0005): 11-03-2024@09:00:00.000"}},
    {"every day at 09:00 since Friday, the missed events counted",
     {kMondayNoon, "--max", "2", "StartDate='2024/03/01 00:00:00.000'", "RecurringType=srkDaily",
      "Daily_EveryWeekDay=False", "Daily_Interval=1", kOnceAt9, "Freq_Interval=0"},
     {"00005 (0005): 05-03-2024@09:00:00.000", "00006 (0006): 06-03-2024@09:00:00.000"}},
    {"every day at 09:00 since Friday, --no-missed",
     {kMondayNoon, "--no-missed", "--max", "2", "StartDate=2024/03/01 00:00:00.000",
      "RecurringType=srkdaily", "Daily_Interval=1", kOnceAt9, "Freq_Interval=0"},
     {"00001 (0001): 05-03-2024@09:00:00.000", "00002 (0002): 06-03-2024@09:00:00.000"}},
    {"every day at 09:00 since Friday, --from-start",
     {kMondayNoon, "--from-start", "--max", "2", "StartDate=2024/03/01 00:00:00.000",
      "RecurringType=srkDaily", "Daily_Interval=1", kOnceAt9, "Freq_Interval=0"},
     {"00001 (0001): 01-03-2024@09:00:00.000", "00002 (0002): 02-03-2024@09:00:00.000"}},
    {"hourly 08:00 to 10:00 on weekdays, ending at an end date",
     {kMondayNoon, "RecurringType=srkDaily", "Freq_StartTime=28800000", "Freq_EndTime=36000000",
      "Freq_Interval=3600000", "EndType=sekDate", "EndDate='2024/03/05 09:00:00.000'"},
     {"00001 (0001): 05-03-2024@08:00:00.000", "00002 (0001): 05-03-2024@09:00:00.000"}},
    {"second Monday and Friday at 08:30, four events",
     {kMondayNoon, "--from-start", "StartDate='2024/01/01 00:00:00.000'", "RecurringType=srkWeekly",
      "Weekly_DaysOfWeek=[ swdMonday , SWDFRIDAY ]", "Weekly_Interval=2", "Freq_StartTime=30600000",
      "Freq_Interval=0", "EndType=sekTriggerCount", "EndCount=4"},
     {"00001 (0001): 01-01-2024@08:30:00.000", "00002 (0002): 05-01-2024@08:30:00.000",
      "00003 (0003): 15-01-2024@08:30:00.000", "00004 (0004): 19-01-2024@08:30:00.000"}},
    {"weekly days as an integer (17 = Monday and Friday)",
     {kMondayNoon, "--from-start", "--max", "2", "StartDate='2024/01/01 00:00:00.000'",
      "RecurringType=srkWeekly", "Weekly_DaysOfWeek=17", "Freq_StartTime=30600000",
      "Freq_Interval=0"},
     {"00001 (0001): 01-01-2024@08:30:00.000", "00002 (0002): 05-01-2024@08:30:00.000"}},
    {"last weekday of the month at 17:00",
     {"--now", "2024/03/15 10:00:00.000", "--max", "3", "RecurringType=srkMonthly",
      "Monthly_IndexKind=sikWeekDay", "Monthly_IndexValue=-1", "Freq_StartTime=61200000",
      "Freq_Interval=0"},
     {"00001 (0001): 29-03-2024@17:00:00.000", "00002 (0002): 30-04-2024@17:00:00.000",
      "00003 (0003): 31-05-2024@17:00:00.000"}},
    {"last Sunday of October at noon, from the start",
     {kMondayNoon, "--from-start", "--max", "3", "StartDate='2024/01/01 00:00:00.000'",
      "RecurringType=srkYearly", "Yearly_IndexKind=sikSunday", "Yearly_IndexValue=-1",
      "Yearly_Month=10", "Freq_StartTime=43200000", "Freq_Interval=0"},
     {"00001 (0001): 27-10-2024@12:00:00.000", "00002 (0002): 26-10-2025@12:00:00.000",
      "00003 (0003): 25-10-2026@12:00:00.000"}},
    {"last Sunday of October since 2020, the missed years counted",
     {kMondayNoon, "--max", "1", "StartDate='2020/01/01 00:00:00.000'", "RecurringType=srkYearly",
      "Yearly_IndexKind=sikSunday", "Yearly_IndexValue=-1", "Yearly_Month=10",
      "Freq_StartTime=43200000", "Freq_Interval=0"},
     {"00005 (0005): 27-10-2024@12:00:00.000"}},
    {"a one-shot schedule: the fresh schedule's start is now, to the second",
     {"--now", "'2024/03/04 12:34:56.789'", "--from-start"},
     {"00001 (0001): 04-03-2024@12:34:56.000"}},
    {"an ISO 8601 stamp, a comma before the milliseconds",
     {kMondayNoon, "--from-start", "StartDate=2024-03-05T09:00:00,250"},
     {"00001 (0001): 05-03-2024@09:00:00.250"}},
    {"an ISO 8601 stamp to the minute",
     {kMondayNoon, "--from-start", "StartDate=2024-03-05T09:00"},
     {"00001 (0001): 05-03-2024@09:00:00.000"}},
    {"times of day and durations as people type them",
     {kMondayNoon, "--max", "3", "RecurringType=srkDaily", "Freq_StartTime=09:00:30",
      "Freq_EndTime=17:00:00.500", "Freq_Interval=2h30m"},
     {"00001 (0001): 04-03-2024@14:00:30.000", "00002 (0001): 04-03-2024@16:30:30.000",
      "00003 (0002): 05-03-2024@09:00:30.000"}},
    {"durations in milliseconds and seconds",
     {kMondayNoon, "--max", "2", "RecurringType=srkDaily", "Freq_Interval=1500ms"},
     {"00001 (0001): 04-03-2024@12:00:00.000", "00002 (0001): 04-03-2024@12:00:01.500"}},
    {"integers may carry a sign",
     {kMondayNoon, "--max", "2", "RecurringType=srkDaily", "Freq_Interval=+1000"},
     {"00001 (0001): 04-03-2024@12:00:00.000", "00002 (0001): 04-03-2024@12:00:01.000"}},
    {"a one-shot schedule in the past shows nothing from now",
     {kMondayNoon, "StartDate=2024/03/01 10:00:00.000"},
     {}},
};

TEST(OrbschedRun, PrintsTheEventsOfEachKind) {
  for (const TRunRow& row : kRunRows) {
    // No shell stands between the test and orbsched, so the quotes in StartDate='...' and the $ of
    // $10 reach it unchanged and are its own to read.
    std::vector<std::string> args{"run"};
    args.insert(args.end(), row.Args.begin(), row.Args.end());
    const TProcessResult result = RunOrbsched(args);
    EXPECT_EQ(result.ExitCode, 0) << row.Name << "\nstderr: " << result.Err;
    EXPECT_EQ(result.Err, "") << row.Name;
    EXPECT_EQ(Lines(result.Out), row.Expected) << row.Name << "\nstdout:\n" << result.Out;
  }
}

// Milliseconds since midnight of a log line's clock time "HH:MM:SS.mmm" at its end.
long ClockTime(const std::string& line) {
  const std::string t = line.substr(line.size() - 12);
  // For 12:00:01.500 this gives ((12 * 60 + 0) * 60 + 1) * 1000 + 500 = 43201500.
  return ((std::stol(t.substr(0, 2)) * 60 + std::stol(t.substr(3, 2))) * 60 +
          std::stol(t.substr(6, 2))) *
             1000 +
         std::stol(t.substr(9, 3));
}

TEST(OrbschedRun, RandomDistancesRepeatInAFreshProcess) {
  const std::vector<std::string> args{"run",
                                      kMondayNoon,
                                      "--max",
                                      "40",
                                      "RecurringType=srkDaily",
                                      "Freq_Interval=1000",
                                      "Freq_Interval2=60000"};
  // The same arguments go to two separate processes, so equal output means that the random
  // distances did not change from one run to the next.
  const TProcessResult first = RunOrbsched(args);
  const TProcessResult second = RunOrbsched(args);
  ASSERT_EQ(first.ExitCode, 0) << first.Err;
  ASSERT_EQ(second.ExitCode, 0) << second.Err;
  const std::vector<std::string> lines = Lines(first.Out);
  ASSERT_EQ(lines.size(), 40u) << first.Out;
  EXPECT_EQ(first.Out, second.Out);
  // The search begins one millisecond before the start, Monday 12:00:00; each event lies 1 to
  // 59.999 seconds after the one before.
  long previous = ClockTime("11:59:59.999");
  // Forty distances below 60 seconds add up to less than 40 minutes, so all events stay before
  // 12:40 on the same Monday. That is why the date and the (0001) can be fixed in the prefix and
  // the clock time does not wrap at midnight.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    char prefix[64];
    std::snprintf(prefix, sizeof prefix, "%.5zu (0001): 04-03-2024@", i + 1);
    EXPECT_EQ(lines[i].substr(0, std::strlen(prefix)), prefix) << "line " << i;
    const long distance = ClockTime(lines[i]) - previous;
    // The upper bound is left out of the range: counted from 11:59:59.999, the first event can lie
    // between 12:00:00.999 and 12:00:59.998.
    EXPECT_TRUE(distance >= 1000 && distance < 60000) << "line " << i << ": " << lines[i];
    previous = ClockTime(lines[i]);
  }
}

TEST(OrbschedRun, MaxStopsANeverEndingSchedule) {
  // The settings name no end, so --max alone stops the run. Here it is joined to its value by an
  // equals sign, elsewhere in these tests it is two arguments.
  const TProcessResult result =
      RunOrbsched({"run", kMondayNoon, "--max=3", "RecurringType=srkDaily"});
  EXPECT_EQ(result.ExitCode, 0) << result.Err;
  // An event that falls exactly on now is printed, and without a Freq_Interval setting the events
  // lie 500 ms apart.
  EXPECT_EQ(Lines(result.Out), (std::vector<std::string>{"00001 (0001): 04-03-2024@12:00:00.000",
                                                         "00002 (0001): 04-03-2024@12:00:00.500",
                                                         "00003 (0001): 04-03-2024@12:00:01.000"}));
}

TEST(OrbschedRun, AClosedPipeEndsTheRunQuietly) {
  // The line is 38 bytes long with its line end, and the helper closes the pipe after reading just
  // that many. Five million such lines would be 190 MB, far more than a pipe holds, so the run
  // must meet the closed end.
  const std::string firstLine = "00001 (0001): 04-03-2024@12:00:00.000\n";
  const TProcessResult result = RunOrbschedIntoClosedPipe(
      {"run", kMondayNoon, "--max", "5000000", "RecurringType=srkDaily"}, firstLine.size());
  EXPECT_EQ(result.Out, firstLine);
  // A child killed by SIGPIPE would give -1, so 0 requires orbsched to end by itself when its
  // reader has gone.
  EXPECT_EQ(result.ExitCode, 0);
  EXPECT_EQ(result.Err, "");
}

TEST(OrbschedRun, AFailedWriteIsReported) {
  const TProcessResult result =
      RunOrbschedInto({"run", kMondayNoon, "--max", "2000", "RecurringType=srkDaily"}, "/dev/full");
  EXPECT_EQ(result.ExitCode, 1);
  // The text after the last colon is the C library's wording of ENOSPC, the error that writes to
  // /dev/full give. The exact match also means that the failure may be reported only once.
  EXPECT_EQ(result.Err, "orbsched: standard output: No space left on device\n");
}

}  // namespace

}  // namespace orb
