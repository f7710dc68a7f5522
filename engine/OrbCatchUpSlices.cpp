#include "engine/OrbCatchUpSlices.h"

#include <chrono>
#include <cstdint>

#include "toolkit/CivilCalendar.h"

namespace orb {

namespace {

using TClock = std::chrono::steady_clock;
constexpr auto Slice = std::chrono::milliseconds(CatchUpSliceMilliseconds);
constexpr std::int64_t LongestSpan = std::int64_t{1} << 50;  // milliseconds, beyond any calendar

std::int64_t Milliseconds(const TTimeStamp& stamp) {
  return std::int64_t{stamp.Date} * MSecsPerDay + stamp.Time;
}

// `span` milliseconds after `from`, or `limit` when that comes first.
TTimeStamp SliceEnd(const TTimeStamp& from, std::int64_t span, const TTimeStamp& limit) {
  const std::int64_t end = Milliseconds(from) + span;
  if (end >= Milliseconds(limit)) return limit;
  const TDayMoment moment = CarryWholeDays(0, end);
  return {static_cast<std::int32_t>(moment.Milliseconds),
          static_cast<std::int32_t>(moment.DayNumber)};
}

}  // namespace

// Counting up to an earlier stamp and then on to a later one visits the same events as one
// count to the later stamp: the search goes on from the last event either way. Each slice
// accepts at least one event, so the series ends.
TTimeStamp NextEventAfterInSlices(IOrbSchedule& schedule, TTimeStamp stamp,
                                  const TCatchUpProgress& progress) {
  std::int64_t span = 1000;  // of the schedule's time; doubled while slices are quick
  for (;;) {
    const TClock::time_point begun = TClock::now();
    const TTimeStamp event =
        schedule.NextEventAfter(SliceEnd(schedule.LastTriggered(), span, stamp), true);
    if (IsNullTimeStamp(event) || CompareTimeStamps(stamp, event) <= 0) return event;
    const TClock::duration took = TClock::now() - begun;
    if (took < Slice / 4 && span < LongestSpan) span *= 2;
    if (took > Slice && span > 1) span /= 2;
    if (progress && !progress()) return NullTimeStamp();
  }
}

}  // namespace orb
