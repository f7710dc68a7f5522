// The test run of a schedule and its log lines.
#include "engine/OrbScheduleTestRun.h"

#include "engine/OrbCatchUpSlices.h"

#include "toolkit/SysUtils.h"

namespace orb {

TStampTimeParts SplitStampTime(const TTimeStamp& stamp) {
  const std::int32_t t = stamp.Time;
  TStampTimeParts parts;
  parts.Days = static_cast<std::uint16_t>(t / 86'400'000);
  parts.Hours = static_cast<std::uint16_t>(t / 3'600'000 % 24);
  parts.Minutes = static_cast<std::uint16_t>(t / 60'000 % 60);
  parts.Seconds = static_cast<std::uint16_t>(t / 1000 % 60);
  parts.Milliseconds = static_cast<std::uint16_t>(t % 1000);
  return parts;
}

std::string FormatTestLogLine(const IOrbSchedule& schedule, const TTimeStamp& event) {
  // Decoded from the day number itself, so that a year past 65535 still shows as itself.
  const TCalendarDate date = DaysToCivil(std::int64_t{event.Date} - DateDelta);
  const TStampTimeParts time = SplitStampTime(event);
  return Format("%.5d (%.4d): %.2d-%.2d-%.4d@%.2d:%.2d:%.2d.%.3d", schedule.TriggerCount(),
                schedule.DayCount(), date.Day, date.Month, static_cast<std::int32_t>(date.Year),
                time.Hours, time.Minutes, time.Seconds, time.Milliseconds);
}

void RunScheduleTest(IOrbSchedule& schedule, bool startToday, bool countMissed,
                     const TScheduleTestHooks& hooks) {
  const auto keepRunning = [&hooks] { return !hooks.KeepRunning || hooks.KeepRunning(); };
  const auto pump = [&hooks] {
    if (hooks.Pump) hooks.Pump();
  };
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
                schedule, startToday ? DateTimeToTimeStamp(Now()) : schedule.StartDate(), counting);
  while (event.Date > 0 && keepRunning()) {
    if (hooks.Log) hooks.Log(FormatTestLogLine(schedule, event));
    pump();
    event = schedule.NextEvent(true);
    pump();
  }
}

}  // namespace orb
