// orbsched describe, rrule, --rrule, --format and --file -: the schedule in words, as an
// iCalendar rule both ways, and its events in ISO and JSON lines.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "tests/cli/OrbschedProcess.h"

namespace orb {

namespace {

// A command and what it prints: on stdout when it goes through, as the one line on stderr
// when it is refused.
struct TCommandRow {
  // Labels the row in a failure message; it takes no part in the comparison.
  const char* Name;
  // One element is one argument, so a rule with blanks or a line break in it stays a single
  // element.
  std::vector<std::string> Args;
  // Compared whole. A row that goes through carries its own final line break; a refused row leaves
  // it out, because ExpectRows adds it.
  std::string Text;
};

// Runs each row and checks the exit code and both streams. Success means exit code 0 and an empty
// stderr, refusal means exit code 2 and an empty stdout, so half a result printed before a refusal
// fails too. The checks are EXPECT, not ASSERT: a failed row does not stop the rows after it.
void ExpectRows(std::span<const TCommandRow> rows, bool refused) {
  for (const TCommandRow& row : rows) {
    const TProcessResult result = RunOrbsched(row.Args);
    // stderr goes into the message so that a row refused by surprise shows the reason next to the
    // wrong exit code.
    EXPECT_EQ(result.ExitCode, refused ? 2 : 0) << row.Name << ": " << result.Err;
    EXPECT_EQ(result.Out, refused ? "" : row.Text) << row.Name;
    EXPECT_EQ(result.Err, refused ? row.Text + "\n" : "") << row.Name;
  }
}

// The outcome is fixed for the whole table, so rows that go through and rows that are refused need
// separate tables.
void ExpectOutputs(std::span<const TCommandRow> rows) {
  ExpectRows(rows, false);
}

void ExpectRefusals(std::span<const TCommandRow> rows) {
  ExpectRows(rows, true);
}

// A Tuesday, at midnight. The weekday decides expected values below, such as WKST=TU and a first
// event on 5 March for Tuesday rules, and midnight leaves the whole first day ahead, so a 09:00
// event still falls on it. Changing the date means working out the DTSTART values again.
const std::string kStart = "StartDate=2024-03-05T00:00";

// A schedule without events is still described with exit code 0; the reason follows as a second
// line on stdout, not as an error.
TEST(OrbschedDescribe, PrintsTheSentenceAndWhyASchedulesNeverFires) {
  // The rows lean on defaults: srkDaily alone means Monday to Friday, and without Freq settings
  // the day is a 500 millisecond grid from 00:00 to 23:59:59.999. Freq_Interval=0 turns the grid
  // into one event a day, at Freq_StartTime. In the last row the sentence shows 09:30:15 for a
  // --now of 09:30:15.250.
  const TCommandRow rows[] = {
      {"weekly grid",
       {"describe", kStart, "RecurringType=srkWeekly", "Weekly_DaysOfWeek=[swdTuesday,swdThursday]",
        "Weekly_Interval=2", "Freq_StartTime=09:00", "Freq_EndTime=17:00", "Freq_Interval=30m"},
       "Every 2 weeks on Tuesday and Thursday, every 30 minutes from 09:00 to 17:00, starting "
       "2024-03-05 00:00.\n"},
      {"event count 0",
       {"describe", kStart, "RecurringType=srkDaily", "EndType=sekTriggerCount", "EndCount=0"},
       "Every weekday (Monday to Friday), every 500 milliseconds from 00:00 to 23:59:59.999, "
       "starting 2024-03-05 00:00, for 0 events.\nIt never fires: its event count is 0.\n"},
      {"end before the start",
       {"describe", kStart, "RecurringType=srkDaily", "Freq_StartTime=09:00", "Freq_Interval=0",
        "EndType=sekDate", "EndDate=2024-03-01T00:00"},
       "Every weekday (Monday to Friday), at 09:00, starting 2024-03-05 00:00, until 2024-03-01 "
       "00:00.\nIt never fires: it ends at 2024-03-01 00:00, before its first event at "
       "2024-03-05 09:00.\n"},
      {"a default schedule at --now",
       {"describe", "--now", "2024-03-05T09:30:15.250"},
       "Once, at 2024-03-05 09:30:15.\n"},
  };
  ExpectOutputs(rows);
}

// DTSTART is the first event, not StartDate. With a start on 5 March 2024, day 31 gives 31 March.
// The 2nd weekend day of March was Sunday the 3rd, already past, so the rule starts on 7 April. 29
// February of 2024 is past as well, and an interval of 2 years leads to 2026, which has no such
// day, hence 28 February.
TEST(OrbschedRRule, PrintsDtstartAndTheRule) {
  // A day's grid is written as hours times minutes times seconds: 09:00 to 17:30 by 30 minutes is
  // 18 times, exactly the 9 hours 9 to 17 with minutes 0 and 30. BYSETPOS=-1 over the days 28 to
  // 31 takes the last one a month has, 30 in April. An end after 5 days becomes COUNT=5 only
  // because each of those days has one event. UNTIL drops the .999 of the end date, which loses no
  // event since the events fall on whole seconds.
  const TCommandRow rows[] = {
      {"weekly days with INTERVAL, a grid inside a window",
       {"rrule", kStart, "RecurringType=srkWeekly", "Weekly_DaysOfWeek=[swdTuesday,swdThursday]",
        "Weekly_Interval=2", "Freq_StartTime=09:00", "Freq_EndTime=17:30", "Freq_Interval=30m",
        "EndType=sekTriggerCount", "EndCount=10"},
       "DTSTART:20240305T090000\nRRULE:FREQ=WEEKLY;INTERVAL=2;WKST=TU;BYDAY=TU,TH;BYHOUR=9,10,11,"
       "12,13,14,15,16,17;BYMINUTE=0,30;BYSECOND=0;COUNT=10\n"},
      {"every weekday until a date",
       {"rrule", kStart, "RecurringType=srkDaily", "Freq_StartTime=08:15", "Freq_Interval=0",
        "EndType=sekDate", "EndDate=2024-12-31T23:59:59.999"},
       "DTSTART:20240305T081500\nRRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR;UNTIL=20241231T235959\n"},
      {"every 3 days, 5 days with one event each",
       {"rrule", kStart, "RecurringType=srkDaily", "Daily_EveryWeekDay=False", "Daily_Interval=3",
        "Freq_StartTime=12:00", "Freq_Interval=0", "EndType=sekDayCount", "EndCount=5"},
       "DTSTART:20240305T120000\nRRULE:FREQ=DAILY;INTERVAL=3;COUNT=5\n"},
      {"day 31 of the month: the last of 28..31",
       {"rrule", kStart, "RecurringType=srkMonthly", "Monthly_Day=31", "Freq_Interval=0"},
       "DTSTART:20240331T000000\nRRULE:FREQ=MONTHLY;BYMONTHDAY=28,29,30,31;BYSETPOS=-1\n"},
      {"the last weekday of every 2nd month",
       {"rrule", kStart, "RecurringType=srkMonthly", "Monthly_IndexKind=sikWeekDay",
        "Monthly_IndexValue=-1", "Monthly_Interval=2", "Freq_StartTime=17:00", "Freq_Interval=0"},
       "DTSTART:20240329T170000\nRRULE:FREQ=MONTHLY;INTERVAL=2;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1\n"},
      {"the 2nd weekend day",
       {"rrule", kStart, "RecurringType=srkMonthly", "Monthly_IndexKind=sikWeekendDay",
        "Monthly_IndexValue=2", "Freq_Interval=0"},
       "DTSTART:20240407T000000\nRRULE:FREQ=MONTHLY;BYDAY=SA,SU;BYSETPOS=2\n"},
      {"the 3rd day from the end, hourly",
       {"rrule", kStart, "RecurringType=srkMonthly", "Monthly_IndexKind=sikDay",
        "Monthly_IndexValue=-3", "Freq_StartTime=10:00", "Freq_EndTime=12:00", "Freq_Interval=1h"},
       "DTSTART:20240329T100000\nRRULE:FREQ=MONTHLY;BYMONTHDAY=-3;BYHOUR=10,11,12;BYMINUTE=0;"
       "BYSECOND=0\n"},
      {"the 5th Friday is the last Friday",
       {"rrule", kStart, "RecurringType=srkMonthly", "Monthly_IndexKind=sikFriday",
        "Monthly_IndexValue=5", "Freq_Interval=0"},
       "DTSTART:20240329T000000\nRRULE:FREQ=MONTHLY;BYDAY=-1FR\n"},
      {"the last Sunday of October",
       {"rrule", kStart, "RecurringType=srkYearly", "Yearly_IndexKind=sikSunday",
        "Yearly_IndexValue=-1", "Yearly_Month=10", "Freq_StartTime=03:00", "Freq_Interval=0"},
       "DTSTART:20241027T030000\nRRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\n"},
      {"29 February, clamped",
       {"rrule", kStart, "RecurringType=srkYearly", "Yearly_Day=29", "Yearly_Month=2",
        "Yearly_Interval=2", "Freq_Interval=0"},
       "DTSTART:20260228T000000\nRRULE:FREQ=YEARLY;INTERVAL=2;BYMONTH=2;BYMONTHDAY=28,29;"
       "BYSETPOS=-1\n"},
      {"a one-shot schedule",
       {"rrule", "StartDate=2024-03-05T09:30:15"},
       "DTSTART:20240305T093015\nRRULE:FREQ=DAILY;COUNT=1\n"},
  };
  ExpectOutputs(rows);
}

// The export is exact or refused: a schedule that a rule could only approximate ends with exit
// code 2 and a reason, and no part of a rule reaches stdout.
TEST(OrbschedRRule, RefusesWhatRRuleCannotSayExactly) {
  // The grid from 09:00 to 17:00 by 30 minutes has 17 times, while hours 9 to 17 with minutes 0
  // and 30 make 18, so 17:30 would be an extra event; ending at 17:30, as in the export test
  // above, makes it fit. Equal random bounds are refused like unequal ones. Index 21 fails because
  // a 28-day February has only 20 weekdays: the schedule then takes the last one, whereas
  // BYSETPOS=21 would find nothing in that month.
  const TCommandRow rows[] = {
      {"random distances",
       {"rrule", kStart, "RecurringType=srkDaily", "Freq_Interval=1s", "Freq_Interval2=3s"},
       "orbsched: rrule: random distances (Freq_Interval 1000, Freq_Interval2 3000) have no "
       "RRULE form"},
      {"random distances with equal bounds, measured from the start's time",
       {"rrule", "StartDate=2024-03-05T10:03:17.001", "RecurringType=srkDaily",
        "Freq_StartTime=09:00", "Freq_EndTime=17:00", "Freq_Interval=1h", "Freq_Interval2=1h"},
       "orbsched: rrule: random distances (Freq_Interval 3600000, Freq_Interval2 3600000) have "
       "no RRULE form"},
      {"a millisecond grid",
       {"rrule", kStart, "RecurringType=srkDaily"},
       "orbsched: rrule: a step of 500 milliseconds is not whole seconds, as RRULE times are"},
      {"a time with milliseconds",
       {"rrule", kStart, "RecurringType=srkDaily", "Freq_StartTime=09:00:00.250",
        "Freq_Interval=0"},
       "orbsched: rrule: the time of day 09:00:00.250 has milliseconds; RRULE times are whole "
       "seconds"},
      {"a grid that is no product",
       {"rrule", kStart, "RecurringType=srkDaily", "Freq_StartTime=09:00", "Freq_EndTime=17:00",
        "Freq_Interval=30m"},
       "orbsched: rrule: the times 09:00, 09:30 .. 17:00 are no product of BYHOUR, BYMINUTE and "
       "BYSECOND (the product holds 17:30)"},
      {"days with events, several a day",
       {"rrule", kStart, "RecurringType=srkDaily", "Freq_Interval=1h", "EndType=sekDayCount",
        "EndCount=2"},
       "orbsched: rrule: an end after 2 days with events has no RRULE form when a day has "
       "several events (COUNT counts events)"},
      {"an index beyond the fewest weekdays",
       {"rrule", kStart, "RecurringType=srkMonthly", "Monthly_IndexKind=sikWeekDay",
        "Monthly_IndexValue=21", "Freq_Interval=0"},
       "orbsched: rrule: IndexValue 21 of sikWeekDay falls back to the last weekday in months "
       "with fewer, which no BYSETPOS can say"},
      {"a schedule without events",
       {"rrule", kStart, "RecurringType=srkDaily", "EndType=sekTriggerCount", "EndCount=0"},
       "orbsched: rrule: a schedule without events has no RRULE form: It never fires: its event "
       "count is 0."},
  };
  ExpectRefusals(rows);
}

TEST(OrbschedRRule, RefusesAnIndexKindThatAFileNamesByAnUnknownNumber) {
  // Freq_Interval = 0 keeps the times of day expressible, one event at a whole second, so the
  // index kind is what the export stumbles over.
  const TTempFile form(
      "object Form1: TForm1\n  coll = <\n    item\n      StartDate = '2024/03/05 09:00:00.000'\n"
      "      RecurringType = srkMonthly\n      Freq_Interval = 0\n      Monthly_IndexKind = 40\n"
      "      Monthly_IndexValue = 2\n    end>\nend\n");
  const TProcessResult result = RunOrbsched({"rrule", "--file", form.Path()});
  EXPECT_EQ(result.ExitCode, 2);
  EXPECT_EQ(result.Err, "orbsched: rrule: the index kind 40 is unknown\n");
  // The same form goes through describe, which shows that loading accepts the number and that the
  // refusal comes from the export alone.
  EXPECT_EQ(RunOrbsched({"describe", "--file", form.Path()}).ExitCode, 0);
}

// A rule given by --rrule stands in for the settings, so run, describe and rrule take it alike, as
// "--rrule rule" or "--rrule=rule".
TEST(OrbschedRRule, ARuleIsAScheduleSourceForEveryCommand) {
  // There is no line break at the end: rrule prints one, and the round trip row adds it to the
  // expected text. The month-end form is used because it crosses months of 31, 29 and 30 days, so
  // the four events fall on 31 January, 29 February, 31 March and 30 April.
  const std::string rule =
      "DTSTART:20240131T090000\nRRULE:FREQ=MONTHLY;BYMONTHDAY=28,29,30,31;"
      "BYSETPOS=-1;COUNT=4";
  // What rrule prints is the normal form, not an echo: lower case comes back in capitals, a blank
  // between the lines as a line break, and BYSECOND=0 is added once the rule has a grid. In the
  // weekly row DTSTART is a Wednesday and the week starts on Monday. Neither WE nor FR lies
  // between the two, so the rule maps: 3 and 5 January, then, one week skipped, the 17th.
  const TCommandRow rows[] = {
      {"run",
       {"run", "--from-start", "--rrule", rule},
       "00001 (0001): 31-01-2024@09:00:00.000\n00002 (0002): 29-02-2024@09:00:00.000\n"
       "00003 (0003): 31-03-2024@09:00:00.000\n00004 (0004): 30-04-2024@09:00:00.000\n"},
      {"describe",
       {"describe", "--rrule", rule},
       "Every month on the last day, at 09:00, starting 2024-01-31 09:00, for 4 events.\n"},
      {"rrule gives the rule back", {"rrule", "--rrule=" + rule}, rule + "\n"},
      {"blanks between the lines, lower case, a grid and an end date",
       {"rrule", "--rrule",
        "dtstart:20240305T093000 rrule:freq=daily;interval=2;byhour=9,10;byminute=0,30;"
        "until=20240310T000000"},
       "DTSTART:20240305T093000\nRRULE:FREQ=DAILY;INTERVAL=2;BYHOUR=9,10;BYMINUTE=0,30;"
       "BYSECOND=0;UNTIL=20240310T000000\n"},
      {"weekly with a week start on DTSTART's day",
       {"run", "--from-start", "--format", "iso", "--rrule",
        "DTSTART:20240103T080000\nRRULE:FREQ=WEEKLY;INTERVAL=2;WKST=MO;BYDAY=WE,FR;COUNT=3"},
       "2024-01-03T08:00:00.000+00:00\n2024-01-05T08:00:00.000+00:00\n"
       "2024-01-17T08:00:00.000+00:00\n"},
  };
  ExpectOutputs(rows);
}

// DTSTART's TZID is the schedule's zone, and a zoned rule's UNTIL is in UTC (RFC 5545); a
// DTSTART in UTC is a schedule in the zone UTC.
TEST(OrbschedRRule, TheZoneTravelsAsTzid) {
  // The rule crosses the change to summer time on 31 March. It starts at 09:00 with offset +01:00
  // and ends on 2 April with +02:00, so the end of 09:00 wall time is 07:00 in UTC. Taking the
  // offset of the start for the end would give 080000Z.
  const std::string berlin =
      "DTSTART;TZID=Europe/Berlin:20240330T090000\nRRULE:FREQ=DAILY;UNTIL=20240402T070000Z";
  // One string serves as the expected export, as the input of run and as both ends of the round
  // trip, so the two directions cannot drift apart. The end is inclusive: the event on 2 April at
  // 09:00, exactly at UNTIL, is listed. The wall time stays 09:00 throughout while the offset
  // changes.
  const TCommandRow rows[] = {
      {"export",
       {"rrule", "StartDate=2024-03-30T09:00", "RecurringType=srkDaily", "Daily_EveryWeekDay=False",
        "Freq_StartTime=09:00", "Freq_Interval=0", "EndType=sekDate", "EndDate=2024-04-02T09:00",
        "TimeZone=Europe/Berlin"},
       berlin + "\n"},
      {"import, the UTC end as the zone's wall time",
       {"run", "--from-start", "--format=iso", "--rrule", berlin},
       "2024-03-30T09:00:00.000+01:00\n2024-03-31T09:00:00.000+02:00\n"
       "2024-04-01T09:00:00.000+02:00\n2024-04-02T09:00:00.000+02:00\n"},
      {"and back", {"rrule", "--rrule", berlin}, berlin + "\n"},
      {"a UTC start",
       {"run", "--from-start", "--format=iso", "--rrule",
        "DTSTART:20240101T090000Z RRULE:FREQ=DAILY;COUNT=2"},
       "2024-01-01T09:00:00.000+00:00\n2024-01-02T09:00:00.000+00:00\n"},
  };
  ExpectOutputs(rows);
}

// An import that would change the meaning of a rule is refused, also where the rule itself is
// valid. Where a form that maps exists, the message gives it, as for FREQ=HOURLY and
// BYMONTHDAY=31.
TEST(OrbschedRRule, RefusesTheRulesThatDoNotMap) {
  // describe stands for the other commands here; the messages start with the option's name,
  // --rrule, not with the command's.
  const auto rrule = [](const std::string& text) {
    return std::vector<std::string>{"describe", "--rrule", text};
  };
  // With WKST=SU the first week holds Monday 1 January, before DTSTART on Wednesday the 3rd, and
  // the next Monday of the rule is the 15th. The hours 9, 10 and 12 are steps of one hour and then
  // two, which is no even grid. 2 January 2024 is a Tuesday, so the first event of BYDAY=MO is the
  // 8th and DTSTART is none. 20230229 has the right shape but 2023 is no leap year, so the
  // calendar is checked besides the digits.
  const TCommandRow rows[] = {
      {"hourly", rrule("DTSTART:20240101T090000 RRULE:FREQ=HOURLY;INTERVAL=2"),
       "orbsched: --rrule: FREQ=HOURLY does not map: a schedule's times are a grid within each "
       "day; write FREQ=DAILY with BYHOUR, BYMINUTE and BYSECOND"},
      {"a part with no setting", rrule("DTSTART:20240101T090000 RRULE:FREQ=YEARLY;BYWEEKNO=20"),
       "orbsched: --rrule: BYWEEKNO=20 does not map: no schedule setting says it"},
      {"a month day that RFC 5545 skips",
       rrule("DTSTART:20240131T090000 RRULE:FREQ=MONTHLY;BYMONTHDAY=31"),
       "orbsched: --rrule: BYMONTHDAY=31 does not map: RFC 5545 skips months without that day, "
       "where the schedule falls back to the month's last day; write "
       "BYMONTHDAY=28,29,30,31;BYSETPOS=-1"},
      {"a fifth weekday", rrule("DTSTART:20240129T090000 RRULE:FREQ=MONTHLY;BYDAY=5MO"),
       "orbsched: --rrule: BYDAY=5MO does not map: RFC 5545 skips months without that day, "
       "where the schedule falls back to the month's last such day"},
      {"times not evenly spaced", rrule("DTSTART:20240101T090000 RRULE:FREQ=DAILY;BYHOUR=9,10,12"),
       "orbsched: --rrule: BYHOUR, BYMINUTE and BYSECOND give times that are not evenly spaced "
       "(10:00 to 12:00), as the times of a schedule's day are"},
      {"a chosen day between the week's start and DTSTART's day",
       rrule("DTSTART:20240103T090000 RRULE:FREQ=WEEKLY;INTERVAL=2;WKST=SU;BYDAY=MO,WE"),
       "orbsched: --rrule: with INTERVAL=2 and WKST=SU, BYDAY=MO,WE has MO between the week's "
       "start and DTSTART's day (WE), which no schedule has: its events there would come "
       "before DTSTART"},
      {"DTSTART that is no event", rrule("DTSTART:20240102T090000 RRULE:FREQ=WEEKLY;BYDAY=MO"),
       "orbsched: --rrule: DTSTART 20240102T090000 is not an event of the rule (its first is "
       "20240108T090000); RFC 5545 leaves such a recurrence set undefined"},
      {"a UTC end with a floating start",
       rrule("DTSTART:20240101T090000 RRULE:FREQ=DAILY;UNTIL=20240105T090000Z"),
       "orbsched: --rrule: UNTIL 20240105T090000Z is a UTC time; the schedule's times are "
       "local (write it without Z)"},
      {"a zone the tz database lacks",
       rrule("DTSTART;TZID=Europe/Atlantis:20240101T090000 RRULE:FREQ=DAILY"),
       "orbsched: --rrule: DTSTART: TZID=Europe/Atlantis is no time zone of the tz database"},
      {"a zone and a UTC time",
       rrule("DTSTART;TZID=Europe/Berlin:20240101T090000Z RRULE:FREQ=DAILY"),
       "orbsched: --rrule: DTSTART;TZID=Europe/Berlin:20240101T090000Z is a UTC time with a zone; "
       "write it without Z"},
      {"another parameter", rrule("DTSTART;VALUE=DATE:20240101 RRULE:FREQ=DAILY"),
       "orbsched: --rrule: DTSTART with parameters (DTSTART;VALUE=DATE) does not map; only TZID "
       "does"},
      {"a parameter beside the zone",
       rrule("DTSTART;TZID=Europe/Berlin;X-A=1:20240101T090000 RRULE:FREQ=DAILY"),
       "orbsched: --rrule: DTSTART with parameters (DTSTART;TZID=Europe/Berlin;X-A=1) does not "
       "map; only TZID does"},
      {"an impossible date", rrule("DTSTART:20230229T090000 RRULE:FREQ=DAILY"),
       "orbsched: --rrule: DTSTART 20230229T090000 is no date of the calendar"},
      {"no RRULE", rrule("DTSTART:20240101T090000"),
       "orbsched: --rrule: the RRULE line is missing"},
      {"another line", rrule("DTSTART:20240101T090000 RRULE:FREQ=DAILY EXDATE:20240102T090000"),
       "orbsched: --rrule: EXDATE does not map: only a DTSTART and an RRULE line do"},
      {"COUNT and UNTIL",
       rrule("DTSTART:20240101T090000 RRULE:FREQ=DAILY;COUNT=2;UNTIL=20240110T000000"),
       "orbsched: --rrule: COUNT and UNTIL are given both, which RFC 5545 forbids"},
      {"a bad number", rrule("DTSTART:20240101T090000 RRULE:FREQ=DAILY;INTERVAL=0"),
       "orbsched: --rrule: INTERVAL: \"0\" is no whole number from 1 to 1000000"},
  };
  ExpectRefusals(rows);
}

TEST(OrbschedFormat, PrintsIsoAndJsonLines) {
  // At --now, noon on 4 March, that day's 09:00:15.250 has passed, so the first event is on the
  // 5th. --max 2 bounds a schedule that has no end of its own. The milliseconds are there to show
  // that each form keeps them.
  const std::vector<std::string> schedule{"--now",
                                          "2024-03-04T12:00",
                                          "--max",
                                          "2",
                                          "RecurringType=srkDaily",
                                          "Freq_StartTime=09:00:15.250",
                                          "Freq_Interval=0"};
  // head is taken by value, so the shared tail is appended to the row's own copy and the rows do
  // not affect each other.
  const auto with = [&](std::vector<std::string> head) {
    head.insert(head.end(), schedule.begin(), schedule.end());
    return head;
  };
  // All three rows show the same two events. Only the text form pads its counters, to five and
  // four digits; JSON has them as plain numbers. A schedule without a zone is shown with the
  // offset +00:00.
  const TCommandRow rows[] = {
      {"text", with({"run", "--format", "text"}),
       "00001 (0001): 05-03-2024@09:00:15.250\n00002 (0002): 06-03-2024@09:00:15.250\n"},
      {"iso", with({"run", "--format=iso"}),
       "2024-03-05T09:00:15.250+00:00\n2024-03-06T09:00:15.250+00:00\n"},
      {"json", with({"run", "--format", "json"}),
       "{\"TriggerCount\":1,\"DayCount\":1,\"Moment\":\"2024-03-05T09:00:15.250+00:00\"}\n"
       "{\"TriggerCount\":2,\"DayCount\":2,\"Moment\":\"2024-03-06T09:00:15.250+00:00\"}\n"},
  };
  ExpectOutputs(rows);
}

// A zoned schedule, from --zone or its own TimeZone value, lists the instants of its wall
// times: once a day at a time the spring change skips, and a quarter-hour grid across both
// changes, where the wall times 03:00 .. 03:45 of the spring day are the instants 02:00 ..
// 02:45 already showed (counted, not shown), and the repeated hour of autumn shows once.
TEST(OrbschedFormat, ZonedSchedulesShowTheirInstants) {
  // No zone is set here; each row adds its own with --zone. In Berlin 02:30 is missing on 31 March
  // 2024, while New York had changed on 10 March, so there the same three days show 02:30 at
  // -04:00 throughout.
  const std::vector<std::string> daily{"--from-start",
                                       "--max",
                                       "3",
                                       "StartDate=2024-03-30T00:00",
                                       "RecurringType=srkDaily",
                                       "Daily_EveryWeekDay=False",
                                       "Freq_StartTime=02:30",
                                       "Freq_Interval=0"};
  // Command and format go first, then the schedule; the tail is a parameter because daily and grid
  // share this helper.
  const auto with = [](std::vector<std::string> head, const std::vector<std::string>& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  };
  // One day of 9 wall times, 01:30 to 03:30 by 15 minutes. EndCount=1 with sekDayCount ends the
  // schedule after that day, so no --max is needed, and the zone comes from the settings instead
  // of --zone.
  const auto grid = [](const char* day) {
    return std::vector<std::string>{"--from-start",
                                    "--format=json",
                                    std::string("StartDate=") + day + "T00:00",
                                    "RecurringType=srkDaily",
                                    "Daily_EveryWeekDay=False",
                                    "Freq_StartTime=01:30",
                                    "Freq_EndTime=03:30",
                                    "Freq_Interval=15m",
                                    "TimeZone=Europe/Berlin",
                                    "EndType=sekDayCount",
                                    "EndCount=1"};
  };
  // DayCount is fixed at 1 since a grid covers a single day; only the trigger count and the moment
  // differ between lines.
  const auto json = [](int triggers, const char* moment) {
    return "{\"TriggerCount\":" + std::to_string(triggers) + ",\"DayCount\":1,\"Moment\":\"" +
           moment + "\"}\n";
  };
  // In spring the four missing times 02:00 to 02:45 move to 03:00 to 03:45 at +02:00. The grid's
  // own 03:00, 03:15 and 03:30 are then instants already printed, so 9 wall times give 6 lines. In
  // autumn all 9 are printed: 02:00 to 02:45 take the first pass of the repeated hour, at +02:00,
  // and 03:00 follows at +01:00, an hour and a quarter of real time after 02:45.
  const TCommandRow rows[] = {
      {"daily at a missing time",
       with({"run", "--zone", "Europe/Berlin", "--format", "iso"}, daily),
       "2024-03-30T02:30:00.000+01:00\n2024-03-31T03:30:00.000+02:00\n"
       "2024-04-01T02:30:00.000+02:00\n"},
      {"the text form keeps the wall times", with({"run", "--zone=Europe/Berlin"}, daily),
       "00001 (0001): 30-03-2024@02:30:00.000\n00002 (0002): 31-03-2024@02:30:00.000\n"
       "00003 (0003): 01-04-2024@02:30:00.000\n"},
      {"the same in New York", with({"run", "--zone", "America/New_York", "--format=iso"}, daily),
       "2024-03-30T02:30:00.000-04:00\n2024-03-31T02:30:00.000-04:00\n"
       "2024-04-01T02:30:00.000-04:00\n"},
      {"a grid across spring forward", with({"run"}, grid("2024-03-31")),
       json(1, "2024-03-31T01:30:00.000+01:00") + json(2, "2024-03-31T01:45:00.000+01:00") +
           json(3, "2024-03-31T03:00:00.000+02:00") + json(4, "2024-03-31T03:15:00.000+02:00") +
           json(5, "2024-03-31T03:30:00.000+02:00") + json(6, "2024-03-31T03:45:00.000+02:00")},
      {"a grid across fall back", with({"run"}, grid("2024-10-27")),
       json(1, "2024-10-27T01:30:00.000+02:00") + json(2, "2024-10-27T01:45:00.000+02:00") +
           json(3, "2024-10-27T02:00:00.000+02:00") + json(4, "2024-10-27T02:15:00.000+02:00") +
           json(5, "2024-10-27T02:30:00.000+02:00") + json(6, "2024-10-27T02:45:00.000+02:00") +
           json(7, "2024-10-27T03:00:00.000+01:00") + json(8, "2024-10-27T03:15:00.000+01:00") +
           json(9, "2024-10-27T03:30:00.000+01:00")},
  };
  ExpectOutputs(rows);
}

TEST(OrbschedFile, ReadsTheFormFromStandardInput) {
  const TTempFile form(
      "object Form1: TForm1\n  coll = <\n    item\n      StartDate = '2024/03/05 09:00:00.000'\n"
      "    end>\nend\n");
  // The second argument is the path of the file that orbsched gets as its standard input; "-"
  // makes --file read from there.
  TProcessResult result = RunOrbsched({"run", "--from-start", "--file", "-"}, form.Path());
  EXPECT_EQ(result.ExitCode, 0) << result.Err;
  EXPECT_EQ(result.Out, "00001 (0001): 05-03-2024@09:00:00.000\n");
  // This item sets a monthly value without a RecurringType, and loading it fails. The message
  // calls the source "standard input", not "-", followed by the property at fault.
  const TTempFile bad(
      "object Form1: TForm1\n  coll = <\n    item\n      Monthly_Day = 3\n"
      "    end>\nend\n");
  result = RunOrbsched({"describe", "--file", "-"}, bad.Path());
  EXPECT_EQ(result.ExitCode, 2);
  EXPECT_EQ(result.Err, "orbsched: standard input: Monthly_Day: Unknown Run-Time error : 023\n");
}

}  // namespace

}  // namespace orb
