// The text of `orbsched --help`: usage, options, the schedule keys and examples.
#include "cli/Help.h"

#include <string>

#include "events/RynScheduleValues.h"

namespace orb {

namespace {

constexpr std::string_view Usage = R"(orbsched - print the events of a schedule, one line each:
  TriggerCount (DayCount): DD-MM-YYYY@HH:MM:SS.mmm

Usage:
  orbsched run [--now STAMP] [--from-start] [--no-missed] [--max N] [KEY=VALUE ...]
  orbsched run --file FORM.txt [--item NAME] [--now STAMP] [--from-start] [--no-missed]
               [--max N]
  orbsched --help

A new schedule starts as a one-shot schedule at the current time (whole seconds) that never
ends; each KEY=VALUE is then applied in the order given, exactly as a schedule is read back
from a component stream, so the kind's keys come after RecurringType and Freq_StartTime
before Freq_EndTime.

Options:
  --now STAMP     the clock stands still at this local time 'YYYY/MM/DD HH:MM:SS.mmm'
                  (the .mmm may be left out); default: the machine's clock
  --from-start    begin with the schedule's first event, not with the first one after now
  --no-missed     do not count the events before now; they are counted by default, one
                  step per event since the start, which takes long for a schedule with
                  events every few milliseconds that started long ago
  --max N         stop after N lines (N >= 1); default: until the schedule ends
  --file FORM.txt run the schedule of the first event item in the text form of a
                  component stream (as the test application writes it)
  --item NAME     with --file: the item whose Name is NAME
  --help          this text

Keys and their values (names of values in any letter case; integers in decimal, or '$'
and hexadecimal digits as the stream's integer conversion reads them: Weekly_Interval=$10
is 16):
)";

constexpr std::size_t KeyColumn = 23;

// One line per key from the table of schedule keys; a help text's further lines are
// indented to the same column.
std::string KeyLines() {
  std::string lines;
  for (const TScheduleKey& key : ScheduleKeys) {
    lines += "  ";
    lines += key.Name;
    lines.append(KeyColumn - 2 - key.Name.size(), ' ');
    for (const char c : key.Help) {
      lines += c;
      if (c == '\n') lines.append(KeyColumn, ' ');
    }
    lines += '\n';
  }
  return lines;
}

constexpr std::string_view Closing =
    R"(Exit status: 0 after a run (also when the reader closed the pipe); 2 when an argument, a
key, a value or the file is refused (one line on stderr, nothing on stdout); 1 when the run
failed after it began or the output could not be written; 130 and 143 when SIGINT or
SIGTERM ended the run (every line written is whole; SIGPIPE ends it with 0).

Examples:
  Every weekday at 09:00, the next five:
    orbsched run --now '2024/03/04 12:00:00.000' --max 5 RecurringType=srkDaily \
        Freq_StartTime=32400000 Freq_Interval=0
  Every second Monday and Friday at 08:30, four events from the start:
    orbsched run --from-start RecurringType=srkWeekly \
        StartDate='2024/01/01 00:00:00.000' Weekly_DaysOfWeek=[swdMonday,swdFriday] \
        Weekly_Interval=2 Freq_StartTime=30600000 Freq_Interval=0 \
        EndType=sekTriggerCount EndCount=4
  The last Sunday of October at noon, three years:
    orbsched run --from-start --max 3 StartDate='2024/01/01 00:00:00.000' \
        RecurringType=srkYearly Yearly_IndexKind=sikSunday Yearly_IndexValue=-1 \
        Yearly_Month=10 Freq_StartTime=43200000 Freq_Interval=0
)";

}  // namespace

std::string_view HelpText() {
  static const std::string text = std::string(Usage) + KeyLines() + "\n" + std::string(Closing);
  return text;
}

}  // namespace orb
