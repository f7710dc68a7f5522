// The test run of a schedule and its log lines.
#include "engine/OrbScheduleTestRun.h"

#include "engine/OrbCatchUpSlices.h"
#include "toolkit/PaddedDecimal.h"

namespace orb {

// Steps a schedule through its events and reports each as text. RunScheduleTest finds the first
// event, then alternates between logging it through FormatTestLogLine and asking the schedule for
// the next, with the hooks able to pump and to stop between steps. SplitStampTime stands apart
// from that path: it leaves the date alone and puts whole days into Days, so a Time of 90,000,000
// becomes 1 day and 1 hour.
TStampTimeParts SplitStampTime(const TTimeStamp& stamp) {
  const TClockParts clock = SplitMilliseconds(stamp.Time);
  TStampTimeParts parts;
  parts.Days = static_cast<std::uint16_t>(clock.Hours / 24);
  parts.Hours = static_cast<std::uint16_t>(clock.Hours % 24);
  parts.Minutes = static_cast<std::uint16_t>(clock.Minutes);
  parts.Seconds = static_cast<std::uint16_t>(clock.Seconds);
  parts.Milliseconds = static_cast<std::uint16_t>(clock.Milliseconds);
  return parts;
}

TTestLogLine FormatTestLogLine(const IOrbSchedule& schedule, const TTimeStamp& event) {
  const TStampMoment moment = StampMoment(event);
  const auto fixed = [](auto value) { return static_cast<std::uint32_t>(value); };
  TTestLogLine line;
  // The widths must fit MaxLength: 25 for the counts and their punctuation, 14 for the date with
  // its '@' and 12 for the clock make exactly 51, so a longer layout needs a larger buffer.
  char* out = line.Text;
  out = PutPadded(out, static_cast<std::uint32_t>(schedule.TriggerCount()), 5);
  out = PutChar(PutChar(out, ' '), '(');
  out = PutPadded(out, static_cast<std::uint32_t>(schedule.DayCount()), 4);
  out = PutChar(PutChar(PutChar(out, ')'), ':'), ' ');
  out = PutChar(PutFixed(out, fixed(moment.Date.Day), 2), '-');
  out = PutChar(PutFixed(out, fixed(moment.Date.Month), 2), '-');
  out = PutChar(PutPadded(out, static_cast<std::uint64_t>(moment.Date.Year), 4), '@');
  out = PutChar(PutFixed(out, fixed(moment.Clock.Hours), 2), ':');
  out = PutChar(PutFixed(out, fixed(moment.Clock.Minutes), 2), ':');
  out = PutChar(PutFixed(out, fixed(moment.Clock.Seconds), 2), '.');
  out = PutFixed(out, fixed(moment.Clock.Milliseconds), 3);
  // The text has no terminating zero; Length alone marks its end.
  line.Length = static_cast<std::size_t>(out - line.Text);
  return line;
}

void RunScheduleTest(IOrbSchedule& schedule, bool startToday, bool countMissed,
                     const TScheduleTestHooks& hooks) {
  const auto keepRunning = [&hooks] { return !hooks.KeepRunning || hooks.KeepRunning(); };
  const auto pump = [&hooks] {
    if (hooks.Pump) hooks.Pump();
  };
  // Pumps before reading the flag, so a stop requested by the input just handled takes effect at
  // once.
  const auto counting = [&] {
    if (hooks.Counting) hooks.Counting();
    pump();
    return keepRunning();
  };
  // NextEventAfterNow, and NextEventAfter from the start, in slices.
  TTimeStamp event =
      startToday && !countMissed
          ? schedule.NextEventAfterNow(false)
          : NextEventAfterInSlices(
                schedule, startToday ? WallTimeNow(schedule.TimeZone()) : schedule.StartDate(),
                counting);
  // The null stamp has Date 0, so a Date above 0 marks a real event.
  while (event.Date > 0 && keepRunning()) {
    if (hooks.Log) hooks.Log(FormatTestLogLine(schedule, event));
    pump();
    event = schedule.NextEvent(true);
    pump();
  }
}

}  // namespace orb
