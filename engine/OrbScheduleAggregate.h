// The contract of the four recurring kinds: the days on which a schedule has events.
// Each kind is a sub-object of its schedule and shares the schedule's identity and lifetime.
#pragma once

#include "engine/OrbSchedule.h"

namespace orb {

class TOrbScheduleAggregate {
 public:
  // `schedule` is the owning schedule; the reference is not counted.
  explicit TOrbScheduleAggregate(IOrbSchedule& schedule) noexcept : FSchedule(&schedule) {}
  TOrbScheduleAggregate(const TOrbScheduleAggregate&) = delete;
  TOrbScheduleAggregate& operator=(const TOrbScheduleAggregate&) = delete;
  virtual ~TOrbScheduleAggregate() = default;

  // The kind this class serves.
  virtual TScheduleRecurringKind ScheduleKind() const noexcept = 0;
  // Whether the stamp's day is one on which the kind has events.
  virtual bool IsValidDay(const TTimeStamp& stamp) const = 0;
  // Moves stamp.Date forward to the first valid day on or after it; Time stays.
  virtual void MoveToValidDay(TTimeStamp& stamp) const = 0;
  // The first valid day strictly after the stamp's day, with the stamp's Time.
  virtual TTimeStamp NextValidDay(const TTimeStamp& stamp) const;

  // Counting days without visiting them, for days on or after the owning schedule's start day
  // that the next-event search can reach (so within the calendar):
  // the number of valid days from `first` to `last`, both included (0 when last < first);
  virtual std::int64_t CountValidDays(std::int32_t first, std::int32_t last) const = 0;
  // the n-th valid day after the valid day `day` (n >= 1), which the caller knows to exist.
  virtual std::int32_t ValidDayAfter(std::int32_t day, std::int64_t n) const = 0;

  // The owning schedule.
  const IOrbSchedule& Schedule() const noexcept { return *FSchedule; }
  bool IsActiveKind() const noexcept { return FSchedule->RecurringType() == ScheduleKind(); }
  // Run-time error 23 when the owning schedule is of another kind.
  void CheckActiveKind() const;

 private:
  IOrbSchedule* FSchedule;
};

}  // namespace orb
