// orbsched calendar, cron, --calendar and --cron: a schedule as a systemd calendar event and
// as a crontab line, both ways, from the command line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/OrbschedProcess.h"

namespace orb {

namespace {

// Runs the orbsched program once per row and checks its exit status and one of its output streams.
// The rows turn KEY=VALUE schedules into calendar events and crontab lines, feed such expressions
// back through --calendar and --cron, and provoke refusals. Rows that work out dates from an
// expression pin the clock with --now to Monday 4 March 2024 at noon, so the expected dates do not
// depend on the day of the test.
struct TRow {
  const char* Name;
  std::vector<std::string> Args;
  int ExitCode;
  std::string Out;  // stdout when it goes through, else the line on stderr
};

TEST(OrbschedCalendar, WritesReadsAndRefusesExpressionsAndLines) {
  const std::string now = "--now=2024-03-04T12:00";
  // No key here restricts the days, yet the rows expect Mon..Fri and 1-5, so they also pin down
  // that a daily schedule set up this way runs on weekdays.
  const std::vector<std::string> weekdays = {"RecurringType=srkDaily", "Freq_StartTime=09:00",
                                             "Freq_Interval=0"};
  auto with = [&](std::vector<std::string> head) {
    head.insert(head.end(), weekdays.begin(), weekdays.end());
    return head;
  };
  // At noon on Monday 09:00 has passed, so the weekday event first fires on Tuesday the 5th. The
  // number in brackets counts days, not triggers: 08:00 and 08:15 on Saturday the 9th both show
  // 0001. The 15 minute schedule up to 18:00 has no cron line because hours 8-18 crossed with
  // minutes 0, 15, 30 and 45 would add 18:15.
  const TRow rows[] = {
      {"calendar of a schedule", with({"calendar"}), 0, "Mon..Fri *-*-* 09:00:00\n"},
      {"cron of a schedule", with({"cron"}), 0, "0 9 * * 1-5\n"},
      {"run of a calendar event",
       {"run", now, "--max", "3", "--calendar", "Mon..Fri 09:00"},
       0,
       "00001 (0001): 05-03-2024@09:00:00.000\n00002 (0002): 06-03-2024@09:00:00.000\n"
       "00003 (0003): 07-03-2024@09:00:00.000\n"},
      {"run of a cron line on a later day",
       {"run", now, "--max", "2", "--cron=*/15 8-17 * * sat"},
       0,
       "00001 (0001): 09-03-2024@08:00:00.000\n00002 (0001): 09-03-2024@08:15:00.000\n"},
      {"describe of a cron line",
       {"describe", now, "--cron", "30 7 * * 1,4"},
       0,
       "Every week on Monday and Thursday, at 07:30, starting 2024-03-07 07:30.\n"},
      {"rrule of a calendar event",
       {"rrule", now, "--calendar", "*-*~01 18:00"},
       0,
       "DTSTART:20240331T180000\nRRULE:FREQ=MONTHLY;BYMONTHDAY=-1\n"},
      {"cron of a calendar event", {"cron", now, "--calendar", "*-*-15 12:00"}, 0, "0 12 15 * *\n"},
      {"calendar of a cron line",
       {"calendar", now, "--cron", "@weekly"},
       0,
       "Sun *-*-* 00:00:00\n"},
      {"a calendar event that is no schedule",
       {"run", now, "--calendar", "*-*-31"},
       2,
       "orbsched: --calendar: day 31 is not in every month; a schedule would take another day "
       "there\n"},
      {"a cron line of either day",
       {"run", now, "--cron", "0 9 1 * 1"},
       2,
       "orbsched: --cron: the day of the month (1) and the day of the week (1) are both "
       "restricted, so a day matches when either does: no one schedule\n"},
      {"a schedule that has no cron line",
       {"cron", "RecurringType=srkDaily", "Freq_StartTime=08:00", "Freq_EndTime=18:00",
        "Freq_Interval=15m"},
       2,
       "orbsched: cron: every 15 minutes from 08:00 to 18:00 is no product of hours, minutes "
       "and seconds\n"},
      {"two sources",
       {"run", "--calendar", "daily", "--cron", "@daily"},
       2,
       "orbsched: --cron: cannot be combined with --calendar\n"},
      {"keys beside an expression",
       {"run", "--cron", "@daily", "EndType=sekTriggerCount"},
       2,
       "orbsched: EndType: KEY=VALUE cannot be combined with --cron\n"},
      {"a mistyped option",
       {"run", "--calender", "daily"},
       2,
       "orbsched: --calender: unknown option; did you mean --calendar?\n"},
  };
  for (const TRow& row : rows) {
    const TProcessResult result = RunOrbsched(row.Args);
    EXPECT_EQ(result.ExitCode, row.ExitCode) << row.Name << ": " << result.Err;
    // The status the row expects, not the one returned, picks the stream to compare.
    EXPECT_EQ(row.ExitCode == 0 ? result.Out : result.Err, row.Out) << row.Name;
  }
}

}  // namespace

}  // namespace orb
