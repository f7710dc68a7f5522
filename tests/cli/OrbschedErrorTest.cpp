// What orbsched refuses: one line on stderr naming the culprit, nothing on stdout, status 2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/RynScheduleValues.h"
#include "tests/cli/OrbschedProcess.h"

namespace orb {

namespace {

// Pins down the refusals of orbsched and its help text by running the program and comparing what
// it prints. A table pairs argument lists with the exact report, and one loop runs them; a
// separate test puts a bad value behind good ones, and the last one checks the help. A value can
// fail at two stages, when its text is read or when the engine's setter judges it, and the table
// has rows for both as well as for the command line's own rules. Key arguments take effect from
// left to right, so a kind must come before the keys that belong to it.
struct TErrorRow {
  // The list starts with the command, not with a program name: the empty list is a row too and
  // must give the report of a missing command.
  std::vector<std::string> Args;
  std::string Message;  // the whole stderr line, without its line end
};

const TErrorRow kErrorRows[] = {
    // Values the engine's setters reject, with the engine's own messages.
    {{"run", "RecurringType=srkDaily", "Daily_Interval=0"},
     "orbsched: Daily_Interval=0: Interval should be larger than 0"},
    {{"run", "RecurringType=srkWeekly", "Weekly_DaysOfWeek=[]"},
     "orbsched: Weekly_DaysOfWeek=[]: At least one day of the week should be specified"},
    {{"run", "RecurringType=srkWeekly", "Weekly_Interval=0"},
     "orbsched: Weekly_Interval=0: Interval should be larger than 0"},
    {{"run", "RecurringType=srkMonthly", "Monthly_Day=32"},
     "orbsched: Monthly_Day=32: Day values should fall in the range 1 .. 31"},
    {{"run", "RecurringType=srkMonthly", "Monthly_IndexValue=2"},
     "orbsched: Monthly_IndexValue=2: Property IndexValue not supported for current IndexKind"},
    {{"run", "RecurringType=srkMonthly", "Monthly_IndexKind=sikDay", "Monthly_IndexValue=0"},
     "orbsched: Monthly_IndexValue=0: IndexValue can not be 0"},
    {{"run", "RecurringType=srkYearly", "Yearly_IndexKind=sikWeekDay", "Yearly_Day=3"},
     "orbsched: Yearly_Day=3: Property Day not supported for current IndexKind"},
    {{"run", "RecurringType=srkYearly", "Yearly_Month=13"},
     "orbsched: Yearly_Month=13: Month values should fall in the range 1 .. 12"},
    {{"run", "Freq_StartTime=36000000", "Freq_EndTime=1000"},
     "orbsched: Freq_EndTime=1000: End time can not be before start time"},
    {{"run", "Freq_Interval=86400000"},
     "orbsched: Freq_Interval=86400000: Invalid time specification"},
    // A key of a kind before the schedule is of that kind: the active-kind check, with the
    // kind the key needs.
    {{"run", "Weekly_Interval=2"},
     "orbsched: Weekly_Interval=2: Unknown Run-Time error : 023 (Weekly_Interval needs "
     "RecurringType=srkWeekly before it)"},
    {{"run", "monthly_day=2"},
     "orbsched: monthly_day=2: Unknown Run-Time error : 023 (Monthly_Day needs "
     "RecurringType=srkMonthly before it)"},
    // Keys and value texts that do not read: the nearest name where one is near.
    {{"run", "Foo=1"}, "orbsched: Foo: unknown schedule key"},
    {{"run", "RecuringType=srkDaily"},
     "orbsched: RecuringType: unknown schedule key; did you mean RecurringType?"},
    {{"run", "RecurringType=srkHourly"},
     "orbsched: RecurringType=srkHourly: unknown value; expected srkOneShot | srkDaily | "
     "srkWeekly | srkMonthly | srkYearly"},
    {{"run", "RecurringType=srkWekly"},
     "orbsched: RecurringType=srkWekly: unknown value; expected srkOneShot | srkDaily | "
     "srkWeekly | srkMonthly | srkYearly; did you mean srkWeekly?"},
    {{"run", "EndType=sekTrigerCount"},
     "orbsched: EndType=sekTrigerCount: unknown value; expected sekNone | sekDate | "
     "sekTriggerCount | sekDayCount; did you mean sekTriggerCount?"},
    {{"run", "StartDate=2023/02/29 10:00:00.000"},
     "orbsched: StartDate=2023/02/29 10:00:00.000: \"2023/02/29 10:00:00.000\" has the day 29, "
     "which is not 1 .. 28 of that month"},
    {{"run", "StartDate='2024/03/05 09:00:00.5'"},
     "orbsched: StartDate='2024/03/05 09:00:00.5': \"'2024/03/05 09:00:00.5'\" is not a stamp; "
     "expected 'YYYY/MM/DD HH:MM:SS[.mmm]' or YYYY-MM-DDTHH:MM[:SS[.mmm]]"},
    {{"run", "StartDate=2024-01-01"},
     "orbsched: StartDate=2024-01-01: \"2024-01-01\" is not a stamp; expected "
     "'YYYY/MM/DD HH:MM:SS[.mmm]' or YYYY-MM-DDTHH:MM[:SS[.mmm]]"},
    {{"run", "StartDate='2024/03/04 25:00:00.000'"},
     "orbsched: StartDate='2024/03/04 25:00:00.000': \"'2024/03/04 25:00:00.000'\" has the hour "
     "25, which is not 0 .. 23"},
    {{"run", "EndDate=2024-03-04T12:99"},
     "orbsched: EndDate=2024-03-04T12:99: \"2024-03-04T12:99\" has the minute 99, which is not "
     "0 .. 59"},
    {{"run", "Freq_StartTime=25:00"},
     "orbsched: Freq_StartTime=25:00: \"25:00\" has the hour 25, which is not 0 .. 23"},
    {{"run", "Freq_EndTime=12:00:60"},
     "orbsched: Freq_EndTime=12:00:60: \"12:00:60\" has the second 60, which is not 0 .. 59"},
    {{"run", "Freq_StartTime=9h"},
     "orbsched: Freq_StartTime=9h: \"9h\" is no time of day; expected a time of day "
     "HH:MM[:SS[.mmm]] or milliseconds after midnight"},
    {{"run", "Freq_Interval=abc"},
     "orbsched: Freq_Interval=abc: \"abc\" is no duration; expected a duration such as 500ms, "
     "90s, 30m, 2h or 1h30m, or milliseconds"},
    {{"run", "Freq_Interval=-1"},
     "orbsched: Freq_Interval=-1: \"-1\" is no duration; expected a duration such as 500ms, "
     "90s, 30m, 2h or 1h30m, or milliseconds"},
    {{"run", "Freq_Interval2=24h"},
     "orbsched: Freq_Interval2=24h: \"24h\" is a day or longer; expected less than 24h"},
    {{"run", "EndCount=-1"},
     "orbsched: EndCount=-1: Value -1 out of range for EndCount; expected a whole number"},
    {{"run", "Daily_EveryWeekDay=yes"},
     "orbsched: Daily_EveryWeekDay=yes: unknown value; expected True | False"},
    {{"run", "RecurringType=srkWeekly", "Weekly_DaysOfWeek=[swdMonday,swdFunday]"},
     "orbsched: Weekly_DaysOfWeek=[swdMonday,swdFunday]: unknown day swdFunday; expected "
     "swdMonday .. swdSunday; did you mean swdSunday?"},
    {{"run", "RecurringType=srkWeekly", "Weekly_DaysOfWeek=[swdMonday"},
     "orbsched: Weekly_DaysOfWeek=[swdMonday: \"[swdMonday\" is not a valid set; expected a set "
     "such as [swdMonday, swdFriday] or an integer of day bits"},
    {{"run", "Monthly_IndexKind=sikFirstDay"},
     "orbsched: Monthly_IndexKind=sikFirstDay: unknown value; expected sikNone | sikDay | "
     "sikWeekDay | sikWeekendDay | sikMonday | sikTuesday | sikWednesday | sikThursday | "
     "sikFriday | sikSaturday | sikSunday"},
    // A report stays on one line.
    {{"run", "Fo\no=1"}, "orbsched: Fo\\x0ao: unknown schedule key"},
    {{"run", "--file", "a\r\tb"}, "orbsched: a\\x0d\\x09b: No such file or directory"},
    // Whatever a terminal could act on is shown escaped: C0, ESC, DEL, C1 (the CSI U+009B
    // too), bytes that are no UTF-8; other characters stay.
    {{"run", "K\x1b[2J\x7f=1"}, "orbsched: K\\x1b[2J\\x7f: unknown schedule key"},
    {{"run",
      "K\xc2\x9b"
      "31m\xc2\x85=1"},
     "orbsched: K\\u009b31m\\u0085: unknown schedule key"},
    {{"run", "K\x9b\xff\xc3=1"}, "orbsched: K\\x9b\\xff\\xc3: unknown schedule key"},
    {{"run", "--file", "caf\xc3\xa9 \xe2\x82\xac\xed\xa0\x80"},
     "orbsched: caf\xc3\xa9 \xe2\x82\xac\\xed\\xa0\\x80: No such file or directory"},
    // The command line itself.
    {{}, "orbsched: command: missing; try orbsched --help"},
    {{"walk"}, "orbsched: walk: unknown command; try orbsched --help"},
    {{"rnu"}, "orbsched: rnu: unknown command; did you mean run?"},
    {{"describ"}, "orbsched: describ: unknown command; did you mean describe?"},
    {{"--help", "extra"}, "orbsched: extra: --help takes no arguments"},
    {{"run", "--max", "abc"}, "orbsched: --max: \"abc\" is not a whole number of 1 or more"},
    {{"run", "--max", "0"}, "orbsched: --max: \"0\" is not a whole number of 1 or more"},
    {{"run", "--max=-3"}, "orbsched: --max: \"-3\" is not a whole number of 1 or more"},
    {{"run", "--max", "18446744073709551616"},
     "orbsched: --max: \"18446744073709551616\" is not a whole number of 1 or more"},
    {{"run", "--max"}, "orbsched: --max: needs a value"},
    {{"run", "--max", "5", "--max", "6"}, "orbsched: --max: given more than once"},
    {{"run", "--bogus"}, "orbsched: --bogus: unknown option"},
    {{"run", "--fromstart"}, "orbsched: --fromstart: unknown option; did you mean --from-start?"},
    {{"run", "--format", "jsno"},
     "orbsched: --format: \"jsno\" is no output form; expected text, iso or json; did you mean "
     "json?"},
    {{"run", "--format", "text", "--format=iso"}, "orbsched: --format: given more than once"},
    {{"describe", "--max", "3"}, "orbsched: --max: is an option of run only"},
    {{"rrule", "--format", "json"}, "orbsched: --format: is an option of run only"},
    {{"describe", "--from-start"}, "orbsched: --from-start: is an option of run only"},
    {{"run", "-x"}, "orbsched: -x: unknown option"},
    {{"run", "--from-start=yes"}, "orbsched: --from-start: takes no value"},
    {{"run", "--now", "garbage"},
     "orbsched: --now: \"garbage\" is not a stamp; expected 'YYYY/MM/DD HH:MM:SS[.mmm]' or "
     "YYYY-MM-DDTHH:MM[:SS[.mmm]]"},
    {{"run", "--now", "2024/02/30 10:00:00.000"},
     "orbsched: --now: \"2024/02/30 10:00:00.000\" has the day 30, which is not 1 .. 29 of "
     "that month"},
    {{"run", "--now", "2024/02/03 24:00:00.000"},
     "orbsched: --now: \"2024/02/03 24:00:00.000\" has the hour 24, which is not 0 .. 23"},
    {{"run", "--now", "2024/13/03 10:00:00.000"},
     "orbsched: --now: \"2024/13/03 10:00:00.000\" has the month 13, which is not 1 .. 12"},
    {{"run", "--now", "0000/01/01 10:00:00.000"},
     "orbsched: --now: \"0000/01/01 10:00:00.000\" lies before the year 1"},
    {{"run", "--now"}, "orbsched: --now: needs a value"},
    {{"run", "foo"}, "orbsched: foo: expected KEY=VALUE or an option"},
    {{"run", "=5"}, "orbsched: =5: the key is missing before '='"},
    {{"run", "--file", "form.txt", "Freq_Interval=5"},
     "orbsched: Freq_Interval: KEY=VALUE cannot be combined with --file"},
    {{"run", "--item", "hello"}, "orbsched: --item: needs --file"},
    {{"run", "--rrule", "DTSTART:20240101T090000 RRULE:FREQ=DAILY", "Freq_Interval=5"},
     "orbsched: Freq_Interval: KEY=VALUE cannot be combined with --rrule"},
    {{"run", "--rrule", "x", "--file", "form.txt"},
     "orbsched: --rrule: cannot be combined with --file"},
    {{"run", "--rrule="}, "orbsched: --rrule: needs a value"},
    {{"run", "--file"}, "orbsched: --file: needs a value"},
    {{"run", "--file="}, "orbsched: --file: needs a value"},
};

// The checks are EXPECT and not ASSERT, so a failing row does not hide those after it. Status,
// stdout and stderr are checked together: a report with the right text still fails if it comes
// with status 0 or with output on stdout. A new refusal is covered by adding a row, whose message
// must match to the character, including any hint after "did you mean".
TEST(OrbschedErrors, EachRefusalNamesItsCauseAndPrintsNothing) {
  for (const TErrorRow& row : kErrorRows) {
    std::string args;
    // Brackets mark where an argument starts and ends, so blanks inside one can be told from the
    // gap between two: {"run", "--max"} prints as " [run] [--max]".
    for (const std::string& arg : row.Args) args += " [" + arg + "]";
    const TProcessResult result = RunOrbsched(row.Args);
    EXPECT_EQ(result.ExitCode, 2) << "args:" << args;
    EXPECT_EQ(result.Out, "") << "args:" << args;
    // Equality with one added line end also proves that the report is a single line: for the key
    // "Fo\no" the line feed must come out as the four characters \x0a, since a raw one would split
    // the report and fail here.
    EXPECT_EQ(result.Err, row.Message + "\n") << "args:" << args;
  }
}

// Checks that the arguments are read to the end before a trigger is printed. The bad value stands
// last, behind a complete daily schedule, and --max 1 would keep a run that did start to one line
// of output. The empty stdout shows that not even that line was written.
TEST(OrbschedErrors, AValueBeforeTheRefusedOneDoesNotLeadToARun) {
  // The first values are fine; the run must not start with them when a later one fails.
  const TProcessResult result =
      RunOrbsched({"run", "--max", "1", "RecurringType=srkDaily", "Freq_Interval=0",
                   "EndType=sekTriggerCount", "EndCount=x"});
  EXPECT_EQ(result.ExitCode, 2);
  EXPECT_EQ(result.Out, "");
  // The text x is no number at all, so it gets the invalid integer report; EndCount=-1 in the
  // table above does read as a number and gets the out of range report instead.
  EXPECT_EQ(result.Err,
            "orbsched: EndCount=x: \"x\" is an invalid integer; expected a whole number\n");
}

// Takes the keys from ScheduleKeys instead of a list of its own, so a key added there without a
// help line fails this test. Help is an answer and not a refusal: it goes to stdout, leaves stderr
// empty and ends with status 0.
TEST(OrbschedHelp, ShowsEveryKeyAndTheUsage) {
  for (const char* option : {"--help", "-h"}) {
    const TProcessResult result = RunOrbsched({option});
    EXPECT_EQ(result.ExitCode, 0) << option;
    EXPECT_EQ(result.Err, "") << option;
    // These fragments are searched for anywhere in the text, so the wording around them is free to
    // change, but a fragment must stay on one line with the blanks as written here.
    for (const char* usage : {"orbsched run [--now STAMP]", "orbsched describe [--now STAMP]",
                              "orbsched rrule [--now STAMP]", "--rrule TEXT", "--format FORM",
                              "--file - reads standard input"})
      EXPECT_NE(result.Out.find(usage), std::string::npos) << option << ": " << usage;
    // The line feed and two blanks tie the name to the start of a help line, and the blank after
    // it ends the name: without that last blank, the line of Freq_Interval2 would hide a missing
    // Freq_Interval.
    for (const TScheduleKey& key : ScheduleKeys)
      EXPECT_NE(result.Out.find("\n  " + std::string(key.Name) + " "), std::string::npos)
          << option << ": key " << key.Name << " is missing";
  }
  // Behind a command and a key, --help still wins and ends with status 0. The other way round it
  // is strict: {"--help", "extra"} is a refusal in the table above.
  EXPECT_EQ(RunOrbsched({"run", "RecurringType=srkDaily", "--help"}).ExitCode, 0);
}

}  // namespace

}  // namespace orb
