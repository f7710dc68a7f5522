// The schedule object behind IOrbSchedule. Callers use CreateSchedule and the interfaces; the
// class is visible for the engine's own parts and its tests.
#pragma once

#include <cstdint>

#include "engine/OrbDailySchedule.h"
#include "engine/OrbDayFrequency.h"
#include "engine/OrbMonthlySchedule.h"
#include "engine/OrbSchedule.h"
#include "engine/OrbWeeklySchedule.h"
#include "engine/OrbYearlySchedule.h"

namespace orb {

// A count or a time that wraps around like the machine's 32-bit register instead of
// overflowing, moved on by `delta`.
constexpr std::int32_t WrappingAdd(std::int32_t value, std::int64_t delta) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) +
                                   static_cast<std::uint32_t>(delta));
}

class TOrbSchedule final : public TInterfacedObject<IOrbSchedule> {
 public:
  // One-shot, never ending, starting now cut to whole seconds.
  TOrbSchedule();
  // The same, starting at `start`, without reading the clock.
  explicit TOrbSchedule(TTimeStamp start);
  ~TOrbSchedule() override;

  TTimeStamp StartDate() const override { return FStartDate; }
  TScheduleRecurringKind RecurringType() const override { return FRecurringType; }
  TScheduleEndKind EndType() const override { return FEndType; }
  TTimeStamp EndDate() const override { return FEndDate; }
  std::uint32_t EndCount() const override { return FEndCount; }
  void SetStartDate(TTimeStamp value) override { FStartDate = value; }
  void SetRecurringType(TScheduleRecurringKind value) override { FRecurringType = value; }
  void SetEndType(TScheduleEndKind value) override { FEndType = value; }
  void SetEndDate(TTimeStamp value) override { FEndDate = value; }
  void SetEndCount(std::uint32_t value) override { FEndCount = value; }
  std::int32_t TriggerCount() const override { return FTriggerCount; }
  std::int32_t DayCount() const override { return FDayCount; }
  TTimeStamp LastTriggered() const override { return FLastTriggered; }
  void RestoreState(TTimeStamp lastTriggered, std::int32_t triggerCount,
                    std::int32_t dayCount) override;
  void Reset() override;
  TTimeStamp NextEvent(bool countMissedEvents) override;
  TTimeStamp NextEventAfter(TTimeStamp stamp, bool countMissedEvents) override;
  TTimeStamp NextEventAfterNow(bool countMissedEvents) override;
  TTimeZone TimeZone() const override { return FTimeZone; }
  void SetTimeZone(TTimeZone value) override { FTimeZone = value; }

 protected:
  // IUnknown, IOrbSchedule and the five sub-interfaces, whatever the recurring kind.
  void* GetInterface(const TGUID& iid) noexcept override;

 private:
  // The next event time after `cur` of a recurring kind: the day frequency's next time on
  // cur's day carried to a valid day, or else the first time of the next valid day.
  template <class Kind>
  TTimeStamp NextOfKind(const Kind& kind, TTimeStamp cur) const;
  // The next event after `after`; the only operation that changes the run state.
  TTimeStamp ComputeNextEvent(TTimeStamp after);
  // NextEventAfter without and with the missed events counted.
  TTimeStamp NextEventCountingMissed(TTimeStamp stamp);
  // The sub-object of the recurring kind in force; null for a one-shot schedule or a kind
  // outside the enumeration.
  const TOrbScheduleAggregate* RecurringKind() const;
  // Accepts at once the grid events that the search counting missed events up to `stamp`
  // would accept one by one from LastTriggered, up to the last of them that the search
  // reaches before its final steps: those that come to `stamp`, to an end, or to a day whose
  // events count differently. For the grid pattern only; does nothing when LastTriggered is
  // not an event of the current settings.
  void SkipMissedEvents(TTimeStamp stamp);
  // How many of the events after LastTriggered the end kind and DayCount let be skipped, at
  // most `events`, of which the first `restOfDay` fall on LastTriggered's day and every
  // further `perDay` on a new day.
  std::int64_t SkippableEvents(std::int64_t events, std::int64_t restOfDay,
                               std::int64_t perDay) const;

  TTimeStamp FStartDate;
  TScheduleRecurringKind FRecurringType = TScheduleRecurringKind::srkOneShot;
  TScheduleEndKind FEndType = TScheduleEndKind::sekNone;
  TTimeStamp FEndDate;
  std::uint32_t FEndCount = 0;
  // Declared in creation order, so they are destroyed yearly first, day frequency last.
  TOrbDayFrequency FDayFrequency;
  TOrbDailySchedule FDaily;
  TOrbWeeklySchedule FWeekly;
  TOrbMonthlySchedule FMonthly;
  TOrbYearlySchedule FYearly;
  std::int32_t FTriggerCount = 0;
  std::int32_t FDayCount = 0;
  TTimeStamp FLastTriggered;
  TTimeZone FTimeZone;
};

}  // namespace orb
