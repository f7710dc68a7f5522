// The times within a day of a recurring schedule.
#pragma once

#include <cstdint>

#include "engine/OrbFastRemainder.h"
#include "engine/OrbRandom.h"
#include "engine/OrbSchedule.h"

namespace orb {

class TOrbDayFrequency final : public TAggregatedObject<IOrbScheduleDayFrequency> {
 public:
  explicit TOrbDayFrequency(IUnknown& controller) noexcept
      : TAggregatedObject<IOrbScheduleDayFrequency>(controller) {}

  std::uint32_t StartTime() const override { return FStartTime; }
  std::uint32_t EndTime() const override { return FEndTime; }
  std::uint32_t Interval() const override { return FInterval; }
  std::uint32_t Interval2() const override { return FInterval2; }
  void SetStartTime(std::uint32_t value) override;
  void SetEndTime(std::uint32_t value) override;
  void SetInterval(std::uint32_t value) override;
  void SetInterval2(std::uint32_t value) override;

  // The next event time of the stamp's day after stamp.Time, with the stamp's Date; the null
  // stamp when the day has no time left. Inline: it runs once per event.
  TTimeStamp NextValidTime(const TTimeStamp& stamp) const {
    // StartTime is below one day's length, so it compares as a signed number; a search time
    // of -1 lies before every StartTime, in every pattern.
    std::int64_t next = FStartTime;
    if (next <= stamp.Time) {
      if (FInterval2 != 0) return NextRandomTime(stamp);
      // The first point of the grid StartTime + k * Interval strictly after the search time.
      // A search from an event starts on the grid: the step is taken at once, and the
      // remainder only confirms it (a branch, not a data dependency, for the processor).
      const auto sinceStart = static_cast<std::uint32_t>(stamp.Time - next);
      if (FGrid.Of(sinceStart) != 0) [[unlikely]]
        return NextOffGridTime(stamp);
      next = std::int64_t{stamp.Time} + FInterval;
    }
    if (next > FEndTime) return NullTimeStamp();
    return {static_cast<std::int32_t>(next), stamp.Date};
  }

  // The grid pattern, whose events are the same in every day: StartTime + i * Interval for i
  // from 0 to GridEventsPerDay() - 1 (one event when EndTime equals StartTime).
  bool IsGrid() const { return FInterval2 == 0; }
  std::int64_t GridEventsPerDay() const { return (FEndTime - FStartTime) / FInterval + 1; }
  // The number of the day's grid events at or before `time` (any time, also outside a day).
  std::int64_t GridEventsUpTo(std::int64_t time) const {
    if (time < FStartTime) return 0;
    const std::int64_t upTo = (time - FStartTime) / FInterval + 1;
    return upTo < GridEventsPerDay() ? upTo : GridEventsPerDay();
  }
  // Whether `time` is one of the grid events; the time of the i-th one.
  bool IsGridTime(std::int32_t time) const {
    return time >= 0 && static_cast<std::uint32_t>(time) >= FStartTime &&
           static_cast<std::uint32_t>(time) <= FEndTime &&
           FGrid.Of(static_cast<std::uint32_t>(time) - FStartTime) == 0;
  }
  std::int32_t GridTime(std::int64_t i) const {
    return static_cast<std::int32_t>(FStartTime + i * FInterval);
  }

 private:
  // The random pattern: a random distance between the two bounds after the search time.
  // Inline: the count of missed events makes one for every event.
  TTimeStamp NextRandomTime(const TTimeStamp& stamp) const {
    const std::int64_t next =
        std::int64_t{stamp.Time} +
        RandomRange(static_cast<std::int32_t>(FInterval), static_cast<std::int32_t>(FInterval2));
    if (next > FEndTime) return NullTimeStamp();
    return {static_cast<std::int32_t>(next), stamp.Date};
  }
  // The grid pattern from a search time between two grid points.
  TTimeStamp NextOffGridTime(const TTimeStamp& stamp) const;
  std::uint32_t FStartTime = 0;
  std::uint32_t FEndTime = MSecsPerDay - 1;
  std::uint32_t FInterval = 500;
  std::uint32_t FInterval2 = 0;
  TFastRemainder FGrid{500};  // remainders by Interval
};

}  // namespace orb
