// The text of `orbsched --help`: usage, options, the schedule keys and examples.
#include "cli/Help.h"

#include <string>

#include "events/RynScheduleValues.h"

namespace orb {

namespace {

// Builds the help text from two fixed blocks with a generated list of schedule keys between them.
// HelpText joins the three on its first call and hands out a view of the stored result. The key
// list is read from ScheduleKeys and so follows that table, while the options and forms in the
// fixed blocks are plain text that has to be kept in step with ParseCommandLine by hand. Usage
// ends with the heading of the key list and a line end, so the keys must come straight after it.
constexpr std::string_view Usage =
    R"(orbsched - the events of a schedule, the schedule in words, and as an iCalendar rule

Usage:
  orbsched run [--now STAMP] [--zone NAME] [--from-start] [--no-missed] [--max N]
               [--format FORM] SOURCE
  orbsched describe [--now STAMP] [--zone NAME] SOURCE
  orbsched rrule [--now STAMP] [--zone NAME] SOURCE
  orbsched calendar [--now STAMP] [--zone NAME] SOURCE
  orbsched cron [--now STAMP] [--zone NAME] SOURCE
  orbsched --help
  orbsched --version

run prints one line per event, by default as the editor's test log shows it:
  TriggerCount (DayCount): DD-MM-YYYY@HH:MM:SS.mmm
describe prints one sentence saying what the schedule does, and a second line saying why
when the schedule can produce no event at all.
rrule prints the schedule as RFC 5545 lines, DTSTART on its first event:
  DTSTART:YYYYMMDDTHHMMSS
  RRULE:FREQ=...
A schedule that RRULE cannot express exactly (random distances, times with milliseconds,
a time grid that is no BYHOUR x BYMINUTE x BYSECOND product, an end after a number of days
with several events a day, a month day that no BYSETPOS picks alike ...) is refused with
one line saying what and why, never approximated.
calendar prints the schedule as a systemd calendar event (systemd.time(7)), cron as the
five time fields of a crontab line, whose events from the schedule's first on are exactly
the schedule's; a schedule they cannot say (every N days, weeks or months beyond 1, an end,
random distances, a window that is no hours x minutes x seconds product ...) is refused.

SOURCE is one of:
  KEY=VALUE ...     a new schedule (a one-shot schedule at the current time, whole seconds,
                    that never ends) with each value applied in the order given, as a
                    schedule is read back from a component stream: the kind's keys come
                    after RecurringType, Freq_StartTime before Freq_EndTime
  --file FORM.txt   the schedule of the first event item in the text form of a component
                    stream (as the test application writes it); --file - reads standard input
  --item NAME       with --file: the item whose Name is NAME
  --rrule TEXT      a DTSTART line and an RRULE line (line end or blanks between them), as
                    rrule prints them, for the rules that map exactly onto one schedule;
                    any other rule is refused with the part that does not map
  --calendar EXPR   a systemd calendar event, its events from now on: days of the
                    week, a date and a time such as 'Mon..Fri 09:00', '*-*-15 12:00',
                    '*-*~01 18:00' (the month's last day), '*-*-* 08..17:00/15:00',
                    'Fri *-*~01..07 18:00' (the last Friday), hourly, daily, weekly ...;
                    what is no one schedule (several months, day 31, a time zone ...) is
                    refused naming the part
  --cron LINE       the five time fields of a crontab line (minute hour day month weekday)
                    such as '30 7 * * 1,4' or '*/15 8-17 * * mon-fri', or @daily, @hourly
                    ...; a line restricting both the day of the month and the day of the
                    week is refused (cron takes a day when either matches)

Options:
  --now STAMP     the clock stands still at this local time; default: the machine's clock
  --zone NAME     the schedule's wall times are those of this zone of the tz database
                  (Europe/Berlin), over a TimeZone the source gives; empty: local time.
                  A wall time the zone skips is the instant after the gap that has the
                  offset before it (02:30 becomes 03:30 summer time); a repeated one is
                  its first pass, and the hour that repeats does not fire again
  --from-start    begin with the schedule's first event, not with the first one after now
  --no-missed     do not count the events before now; they are counted by default (at
                  once for times on a grid; one step per event for random distances)
  --max N         stop after N lines (N >= 1); default: until the schedule ends
  --format FORM   text (the lines above, the default), iso (the instant in the schedule's
                  zone with its UTC offset, 2024-03-05T09:30:15.250+01:00, one a line) or
                  json (one object a line: {"TriggerCount":1,"DayCount":1,
                  "Moment":"2024-03-05T09:30:15.250+01:00"}); iso and json show each
                  instant once: an event whose instant a gap made equal to or earlier
                  than the one before is counted but not shown
  --help          this text
  --version       the package version: "orbsched MAJOR.MINOR.PATCH"

Values as typed here (a form file keeps the stored forms):
  STAMP           'YYYY/MM/DD HH:MM:SS[.mmm]' (quotes optional) or ISO 8601
                  YYYY-MM-DDTHH:MM[:SS[.mmm]], such as 2024-03-05T09:30
  TIME            HH:MM[:SS[.mmm]] such as 09:00 or 17:30:15.250, or milliseconds after
                  midnight such as 32400000
  DURATION        500ms, 90s, 30m, 2h or several such as 1h30m, or milliseconds
Every field is range-checked: 25:00 is no time of day. Names of values are matched in any
letter case; a mistyped key or name is answered with the nearest one.

Keys and their values (names of values in any letter case; integers in decimal, or '$'
and hexadecimal digits as the stream's integer conversion reads them: Weekly_Interval=$10
is 16):
)";

// Where the help of a key starts, counted from 0: two blanks of indent, the name, then filling
// blanks. A name can have at most 21 characters, and 20 if a blank is to stay between it and its
// help, so a longer key needs a larger value here.
constexpr std::size_t KeyColumn = 23;

// One line per key from the table of schedule keys; a help text's further lines are
// indented to the same column.
std::string KeyLines() {
  std::string lines;
  // The keys appear in the order of the table; a key added there shows up here without a change to
  // this function.
  for (const TScheduleKey& key : ScheduleKeys) {
    lines += "  ";
    lines += key.Name;
    // Freq_StartTime has 14 characters and gets 23 - 2 - 14 = 7 blanks, so its help starts at
    // column 23. The subtraction is unsigned: a name of more than 21 characters would wrap to a
    // huge count, and append would throw std::length_error.
    lines.append(KeyColumn - 2 - key.Name.size(), ' ');
    // Copied character by character so that a line end inside the help is noticed and the next
    // line can be indented.
    for (const char c : key.Help) {
      lines += c;
      // The indent is the full 23 blanks, since a further line has no name in front of it. A help
      // text should not end with a line end itself: that would add a line of blanks only.
      if (c == '\n') lines.append(KeyColumn, ' ');
    }
    lines += '\n';
  }
  return lines;
}

// The statuses repeat in words what the code returns: 0, 1 and 2 are ExitRun, ExitFailed and
// ExitRefused, and a signal gives 128 plus its number, so SIGINT (2) is 130 and SIGTERM (15) is
// 143. A change to those constants or to ExitStatusOf has to be made here too. In a raw string the
// quotes and the backslashes at the line ends of the examples are printed as they stand; only a
// closing parenthesis directly followed by a double quote would end the text early.
constexpr std::string_view Closing =
    R"(Exit status: 0 after a run, a description or a rule (also when the reader closed the
pipe); 2 when an argument, a key, a value, the file or the rule is refused, or the schedule
has no RRULE form (one line on stderr, nothing on stdout); 1 when the run failed after it
began or the output could not be written; 130 and 143 when SIGINT or SIGTERM ended the run
(every line written is whole; SIGPIPE ends it with 0).

Examples:
  Every weekday at 09:00, the next five:
    orbsched run --now 2024-03-04T12:00 --max 5 RecurringType=srkDaily \
        Freq_StartTime=09:00 Freq_Interval=0
  Every second Monday and Friday at 08:30, four events from the start, in words:
    orbsched describe RecurringType=srkWeekly StartDate=2024-01-01T00:00 \
        Weekly_DaysOfWeek=[swdMonday,swdFriday] Weekly_Interval=2 Freq_StartTime=08:30 \
        Freq_Interval=0 EndType=sekTriggerCount EndCount=4
  The last Sunday of October at noon as an RRULE, and back as JSON lines:
    orbsched rrule StartDate=2024-01-01T00:00 RecurringType=srkYearly \
        Yearly_IndexKind=sikSunday Yearly_IndexValue=-1 Yearly_Month=10 \
        Freq_StartTime=12:00 Freq_Interval=0
    orbsched run --from-start --max 3 --format json \
        --rrule "DTSTART:20241027T120000 RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU"
  Every weekday at 09:00, as systemd and cron write it, and the next three:
    orbsched calendar --calendar 'Mon..Fri 09:00'
    orbsched cron --calendar 'Mon..Fri 09:00'
    orbsched run --now 2024-03-04T12:00 --max 3 --cron '0 9 * * 1-5'
)";

}  // namespace

// The view points into a string that lives until the program's static objects are destroyed, so a
// caller need not copy it. The text ends with a line end of its own.
std::string_view HelpText() {
  // Built once, on the first call; the language makes this initialization safe when several
  // threads call at the same time. The last key line brings its own line end, so the single one
  // added here makes the blank line before the exit statuses.
  static const std::string text = std::string(Usage) + KeyLines() + "\n" + std::string(Closing);
  return text;
}

}  // namespace orb
