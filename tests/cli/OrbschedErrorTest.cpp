// What orbsched refuses: one line on stderr naming the culprit, nothing on stdout, status 2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/RynScheduleValues.h"
#include "tests/cli/OrbschedProcess.h"

namespace orb {

namespace {

struct TErrorRow {
  std::vector<std::string> Args;
  std::string Message;  // the whole stderr line, without its line end
};

const TErrorRow kErrorRows[] = {
    // Values the engine's setters reject, with the engine's own messages.
    {{"run", "RecurringType=srkDaily", "Daily_Interval=0"},
     "orbsched: Daily_Interval: Interval should be larger than 0"},
    {{"run", "RecurringType=srkWeekly", "Weekly_DaysOfWeek=[]"},
     "orbsched: Weekly_DaysOfWeek: At least one day of the week should be specified"},
    {{"run", "RecurringType=srkWeekly", "Weekly_Interval=0"},
     "orbsched: Weekly_Interval: Interval should be larger than 0"},
    {{"run", "RecurringType=srkMonthly", "Monthly_Day=32"},
     "orbsched: Monthly_Day: Day values should fall in the range 1 .. 31"},
    {{"run", "RecurringType=srkMonthly", "Monthly_IndexValue=2"},
     "orbsched: Monthly_IndexValue: Property IndexValue not supported for current IndexKind"},
    {{"run", "RecurringType=srkMonthly", "Monthly_IndexKind=sikDay", "Monthly_IndexValue=0"},
     "orbsched: Monthly_IndexValue: IndexValue can not be 0"},
    {{"run", "RecurringType=srkYearly", "Yearly_IndexKind=sikWeekDay", "Yearly_Day=3"},
     "orbsched: Yearly_Day: Property Day not supported for current IndexKind"},
    {{"run", "RecurringType=srkYearly", "Yearly_Month=13"},
     "orbsched: Yearly_Month: Month values should fall in the range 1 .. 12"},
    {{"run", "Freq_StartTime=36000000", "Freq_EndTime=1000"},
     "orbsched: Freq_EndTime: End time can not be before start time"},
    {{"run", "Freq_Interval=86400000"}, "orbsched: Freq_Interval: Invalid time specification"},
    // A key of a kind before the schedule is of that kind: the active-kind check.
    {{"run", "Weekly_Interval=2"}, "orbsched: Weekly_Interval: Unknown Run-Time error : 023"},
    // Keys and value texts that do not read.
    {{"run", "Foo=1"}, "orbsched: Foo: Unknown schedule value Foo"},
    {{"run", "RecurringType=srkHourly"},
     "orbsched: RecurringType: Unknown value srkHourly for RecurringType"},
    {{"run", "StartDate=2023/02/29 10:00:00.000"},
     "orbsched: StartDate: 2023-2-29 is not a valid date specification"},
    {{"run", "StartDate='2013/05/07 14:03:09'"}, "orbsched: StartDate: \"\" is an invalid integer"},
    {{"run", "Freq_Interval=abc"}, "orbsched: Freq_Interval: \"abc\" is an invalid integer"},
    {{"run", "Freq_Interval=-1"},
     "orbsched: Freq_Interval: Value -1 out of range for Freq_Interval"},
    {{"run", "Daily_EveryWeekDay=yes"},
     "orbsched: Daily_EveryWeekDay: \"yes\" is not a valid boolean"},
    {{"run", "RecurringType=srkWeekly", "Weekly_DaysOfWeek=[swdMonday,swdFunday]"},
     "orbsched: Weekly_DaysOfWeek: Unknown set member swdFunday for Weekly_DaysOfWeek"},
    {{"run", "RecurringType=srkWeekly", "Weekly_DaysOfWeek=[swdMonday"},
     "orbsched: Weekly_DaysOfWeek: \"[swdMonday\" is not a valid set"},
    // A report stays on one line.
    {{"run", "Fo\no=1"}, "orbsched: Fo\\x0ao: Unknown schedule value Fo\\x0ao"},
    {{"run", "--file", "a\r\tb"}, "orbsched: a\\x0d\\x09b: No such file or directory"},
    // Whatever a terminal could act on is shown escaped: C0, ESC, DEL, C1 (the CSI U+009B
    // too), bytes that are no UTF-8; other characters stay.
    {{"run", "K\x1b[2J\x7f=1"}, "orbsched: K\\x1b[2J\\x7f: Unknown schedule value K\\x1b[2J\\x7f"},
    {{"run",
      "K\xc2\x9b"
      "31m\xc2\x85=1"},
     "orbsched: K\\u009b31m\\u0085: Unknown schedule value K\\u009b31m\\u0085"},
    {{"run", "K\x9b\xff\xc3=1"},
     "orbsched: K\\x9b\\xff\\xc3: Unknown schedule value K\\x9b\\xff\\xc3"},
    {{"run", "--file", "caf\xc3\xa9 \xe2\x82\xac\xed\xa0\x80"},
     "orbsched: caf\xc3\xa9 \xe2\x82\xac\\xed\\xa0\\x80: No such file or directory"},
    // The command line itself.
    {{}, "orbsched: command: missing; try orbsched --help"},
    {{"walk"}, "orbsched: walk: unknown command; try orbsched --help"},
    {{"--help", "extra"}, "orbsched: extra: --help takes no arguments"},
    {{"run", "--max", "abc"}, "orbsched: --max: \"abc\" is not a whole number of 1 or more"},
    {{"run", "--max", "0"}, "orbsched: --max: \"0\" is not a whole number of 1 or more"},
    {{"run", "--max=-3"}, "orbsched: --max: \"-3\" is not a whole number of 1 or more"},
    {{"run", "--max", "18446744073709551616"},
     "orbsched: --max: \"18446744073709551616\" is not a whole number of 1 or more"},
    {{"run", "--max"}, "orbsched: --max: needs a value"},
    {{"run", "--max", "5", "--max", "6"}, "orbsched: --max: given more than once"},
    {{"run", "--bogus"}, "orbsched: --bogus: unknown option"},
    {{"run", "-x"}, "orbsched: -x: unknown option"},
    {{"run", "--from-start=yes"}, "orbsched: --from-start: takes no value"},
    {{"run", "--now", "garbage"},
     "orbsched: --now: \"garbage\" is not of the form 'YYYY/MM/DD HH:MM:SS.mmm'"},
    {{"run", "--now", "2024/02/30 10:00:00.000"},
     "orbsched: --now: 2024-2-30 is not a valid date specification"},
    {{"run", "--now", "2024/02/03 24:00:00.000"},
     "orbsched: --now: \"2024/02/03 24:00:00.000\" is no time of day"},
    {{"run", "--now", "0000/01/01 10:00:00.000"},
     "orbsched: --now: \"0000/01/01 10:00:00.000\" lies before the year 1"},
    {{"run", "--now"}, "orbsched: --now: needs a value"},
    {{"run", "foo"}, "orbsched: foo: expected KEY=VALUE or an option"},
    {{"run", "=5"}, "orbsched: =5: the key is missing before '='"},
    {{"run", "--file", "form.txt", "Freq_Interval=5"},
     "orbsched: Freq_Interval: KEY=VALUE cannot be combined with --file"},
    {{"run", "--item", "hello"}, "orbsched: --item: needs --file"},
    {{"run", "--file"}, "orbsched: --file: needs a value"},
    {{"run", "--file="}, "orbsched: --file: needs a value"},
};

TEST(OrbschedErrors, EachRefusalNamesItsCauseAndPrintsNothing) {
  for (const TErrorRow& row : kErrorRows) {
    std::string args;
    for (const std::string& arg : row.Args) args += " [" + arg + "]";
    const TProcessResult result = RunOrbsched(row.Args);
    EXPECT_EQ(result.ExitCode, 2) << "args:" << args;
    EXPECT_EQ(result.Out, "") << "args:" << args;
    EXPECT_EQ(result.Err, row.Message + "\n") << "args:" << args;
  }
}

TEST(OrbschedErrors, AValueBeforeTheRefusedOneDoesNotLeadToARun) {
  // The first values are fine; the run must not start with them when a later one fails.
  const TProcessResult result =
      RunOrbsched({"run", "--max", "1", "RecurringType=srkDaily", "Freq_Interval=0",
                   "EndType=sekTriggerCount", "EndCount=x"});
  EXPECT_EQ(result.ExitCode, 2);
  EXPECT_EQ(result.Out, "");
  EXPECT_EQ(result.Err, "orbsched: EndCount: \"x\" is an invalid integer\n");
}

TEST(OrbschedHelp, ShowsEveryKeyAndTheUsage) {
  for (const char* option : {"--help", "-h"}) {
    const TProcessResult result = RunOrbsched({option});
    EXPECT_EQ(result.ExitCode, 0) << option;
    EXPECT_EQ(result.Err, "") << option;
    EXPECT_NE(result.Out.find("orbsched run [--now STAMP]"), std::string::npos) << option;
    for (const TScheduleKey& key : ScheduleKeys)
      EXPECT_NE(result.Out.find("\n  " + std::string(key.Name) + " "), std::string::npos)
          << option << ": key " << key.Name << " is missing";
  }
  EXPECT_EQ(RunOrbsched({"run", "RecurringType=srkDaily", "--help"}).ExitCode, 0);
}

}  // namespace

}  // namespace orb
