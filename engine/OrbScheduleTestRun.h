// The test run of a schedule, free of any user interface: compute the events one after
// another and hand each to a log sink as one line, until the schedule has no further event
// or the caller's run flag is cleared.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include <orbschedule/engine/OrbSchedule.h>

namespace orb {

struct TStampTimeParts {
  std::uint16_t Days = 0;
  std::uint16_t Hours = 0;
  std::uint16_t Minutes = 0;
  std::uint16_t Seconds = 0;
  std::uint16_t Milliseconds = 0;
};

// Splits stamp.Time by truncating division.
TStampTimeParts SplitStampTime(const TTimeStamp& stamp);

// One line of the test log, held in place: the longest line there can be is two counts of ten
// digits, a seven-digit year and the clock time.
struct TTestLogLine {
  static constexpr std::size_t MaxLength = 51;
  char Text[MaxLength];
  std::size_t Length = 0;

  std::string_view View() const noexcept { return {Text, Length}; }
  operator std::string_view() const noexcept { return View(); }
};

// "%.5d (%.4d): %.2d-%.2d-%.4d@%.2d:%.2d:%.2d.%.3d": TriggerCount, DayCount (both shown as
// unsigned numbers), day, month, year, hours, minutes, seconds, milliseconds. The date and the
// clock time are those of the event's moment (a Time below 0 or of a day or more lies on
// another day), 00-00-0000 before 1 January of year 1.
TTestLogLine FormatTestLogLine(const IOrbSchedule& schedule, const TTimeStamp& event);

struct TScheduleTestHooks {
  std::function<void(std::string_view line)> Log;  // appends one line
  std::function<bool()> KeepRunning;               // the caller's run flag
  std::function<void()> Pump;                      // lets pending user input be handled
  // Optional: called while missed events are being counted, before each pump then.
  std::function<void()> Counting = nullptr;
};

// The caller has stored the settings and reset the run state. With startToday the first event
// is the one after now (counting missed events when countMissed); otherwise the first event
// from the schedule's start. The pump runs twice per event, and while missed events are
// counted also between slices of the count (see NextEventAfterInSlices), after which the run
// flag can end the run before its first line.
void RunScheduleTest(IOrbSchedule& schedule, bool startToday, bool countMissed,
                     const TScheduleTestHooks& hooks);

}  // namespace orb
