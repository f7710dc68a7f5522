// The text of `orbsched --help`: usage, options, the schedule keys and examples.
#include "cli/Help.h"

namespace orb {

std::string_view HelpText() {
  return R"(orbsched - the events of a schedule, the schedule in words, and as an iCalendar rule

Usage:
  orbsched run [--now STAMP] [--from-start] [--no-missed] [--max N] [--format FORM] SOURCE
  orbsched describe [--now STAMP] SOURCE
  orbsched rrule [--now STAMP] SOURCE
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

Options:
  --now STAMP     the clock stands still at this local time; default: the machine's clock
  --from-start    begin with the schedule's first event, not with the first one after now
  --no-missed     do not count the events before now; they are counted by default, one
                  step per event since the start, which takes long for a schedule with
                  events every few milliseconds that started long ago
  --max N         stop after N lines (N >= 1); default: until the schedule ends
  --format FORM   text (the lines above, the default), iso (2024-03-05T09:30:15.250, one
                  a line) or json (one object a line:
                  {"TriggerCount":1,"DayCount":1,"Moment":"2024-03-05T09:30:15.250"})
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

Keys and their values:
  StartDate            STAMP
  RecurringType        srkOneShot | srkDaily | srkWeekly | srkMonthly | srkYearly
  EndType              sekNone | sekDate | sekTriggerCount | sekDayCount
  EndDate              STAMP, the last moment an event may fall on (with sekDate)
  EndCount             integer: events (sekTriggerCount) or days (sekDayCount)
  Freq_StartTime       TIME: first event of a day
  Freq_EndTime         TIME: last possible event of a day
  Freq_Interval        DURATION between events; 0 = once a day
  Freq_Interval2       DURATION: 0 = every Freq_Interval; otherwise random distances
                       between Freq_Interval and Freq_Interval2
  Daily_EveryWeekDay   True | False: every Monday to Friday
  Daily_Interval       integer: every N days (with Daily_EveryWeekDay=False)
  Weekly_DaysOfWeek    set such as [swdMonday, swdFriday] (swdMonday .. swdSunday), or an
                       integer of day bits: 1 Monday, 2 Tuesday .. 64 Sunday
  Weekly_Interval      integer: every N-th week from the start day
  Monthly_IndexKind    sikNone | sikDay | sikWeekDay | sikWeekendDay | sikMonday .. sikSunday
  Monthly_IndexValue   integer: the N-th such day; negative counts from the month's end
  Monthly_Day          integer 1 .. 31 (with sikNone)
  Monthly_Interval     integer: every N-th month from the start month
  Yearly_IndexKind     as Monthly_IndexKind
  Yearly_IndexValue    as Monthly_IndexValue
  Yearly_Day           as Monthly_Day
  Yearly_Month         integer 1 .. 12
  Yearly_Interval      integer: every N-th year from the start year

Exit status: 0 after a run, a description or a rule (also when the reader closed the
pipe); 2 when an argument, a key, a value, the file or the rule is refused, or the schedule
has no RRULE form (one line on stderr, nothing on stdout); 1 when the run failed after it
began or the output could not be written.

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
)";
}

}  // namespace orb
