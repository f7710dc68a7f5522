// The schedule engine: what a schedule is and how to ask it for events.
//
// Once a day at 09:00:
//
//   TIntfPtr<IOrbSchedule> s = CreateSchedule();  // one-shot, starting now
//   s->SetRecurringType(TScheduleRecurringKind::srkDaily);
//   TIntfPtr<IOrbScheduleDayFrequency> day = Query<IOrbScheduleDayFrequency>(s);
//   day->SetStartTime(HoursToMSecs(9));
//   day->SetInterval(0);  // once a day, at the start time
//   TTimeStamp next = s->NextEventAfterNow(false);
//
// A new schedule's day frequency is a 500 ms grid over the whole day (start time 0, interval
// 500 ms): until its day frequency is set, a recurring schedule fires every 500 ms of each of
// its days.
//
// A schedule lives as long as any reference to it or to one of its five sub-interfaces.
// The sub-interfaces are reached by Query whatever the recurring kind; the properties of a
// recurring kind that is not the current one fail with run-time error 23 (EInOutError).
// Rejected settings raise EOrbScheduleError and change nothing.
#pragma once

#include <cstdint>

#include <orbschedule/engine/OrbMonthPositions.h>
#include <orbschedule/engine/OrbResources.h>
#include <orbschedule/engine/OrbScheduleTypes.h>
#include <orbschedule/engine/OrbTimeStamp.h>
#include <orbschedule/engine/OrbTimeZone.h>
#include <orbschedule/toolkit/Interfaces.h>

namespace orb {

class IOrbSchedule : public IUnknown {
 public:
  static constexpr TGUID IID = MakeGUID("{1CC54450-7F84-4F27-B1C1-418C451DAD80}");

  virtual TTimeStamp StartDate() const = 0;
  virtual TScheduleRecurringKind RecurringType() const = 0;
  virtual TScheduleEndKind EndType() const = 0;
  virtual TTimeStamp EndDate() const = 0;
  virtual std::uint32_t EndCount() const = 0;
  virtual void SetStartDate(TTimeStamp value) = 0;
  virtual void SetRecurringType(TScheduleRecurringKind value) = 0;
  virtual void SetEndType(TScheduleEndKind value) = 0;
  virtual void SetEndDate(TTimeStamp value) = 0;
  virtual void SetEndCount(std::uint32_t value) = 0;
  virtual std::int32_t TriggerCount() const = 0;
  virtual std::int32_t DayCount() const = 0;
  virtual TTimeStamp LastTriggered() const = 0;
  virtual void RestoreState(TTimeStamp lastTriggered, std::int32_t triggerCount,
                            std::int32_t dayCount) = 0;
  virtual void Reset() = 0;
  // The next event after LastTriggered (after the start for a fresh schedule).
  virtual TTimeStamp NextEvent(bool countMissedEvents) = 0;
  // The next event after `stamp`; with countMissedEvents every event between LastTriggered
  // and `stamp` is counted on the way, and an event exactly at `stamp` is returned.
  virtual TTimeStamp NextEventAfter(TTimeStamp stamp, bool countMissedEvents) = 0;
  virtual TTimeStamp NextEventAfterNow(bool countMissedEvents) = 0;
  // The zone whose wall times the stamps above are (local time unless set). The events are
  // computed in wall time whatever the zone; it decides which instants they are, and which
  // wall time "now" is. Changing it changes neither the settings nor the run state.
  virtual TTimeZone TimeZone() const = 0;
  virtual void SetTimeZone(TTimeZone value) = 0;

 protected:
  ~IOrbSchedule() = default;
};

// The times within a day, in milliseconds since midnight: once at StartTime, every Interval
// from StartTime to EndTime (Interval2 = 0), or at random distances between Interval and
// Interval2.
class IOrbScheduleDayFrequency : public IUnknown {
 public:
  static constexpr TGUID IID = MakeGUID("{6CF37F0D-56F4-4AE6-BBCA-7B9DFE60F50D}");

  virtual std::uint32_t StartTime() const = 0;
  virtual std::uint32_t EndTime() const = 0;
  virtual std::uint32_t Interval() const = 0;
  virtual std::uint32_t Interval2() const = 0;
  virtual void SetStartTime(std::uint32_t value) = 0;
  virtual void SetEndTime(std::uint32_t value) = 0;
  virtual void SetInterval(std::uint32_t value) = 0;
  virtual void SetInterval2(std::uint32_t value) = 0;

 protected:
  ~IOrbScheduleDayFrequency() = default;
};

// Every Monday to Friday, or every Interval days from the start day.
class IOrbDailySchedule : public IUnknown {
 public:
  static constexpr TGUID IID = MakeGUID("{540E22C5-BE14-4539-AFB3-E24A67C58D8A}");

  virtual bool EveryWeekDay() const = 0;
  virtual std::uint32_t Interval() const = 0;
  virtual std::uint32_t Interval2() const = 0;
  virtual void SetEveryWeekDay(bool value) = 0;
  virtual void SetInterval(std::uint32_t value) = 0;
  virtual void SetInterval2(std::uint32_t value) = 0;

 protected:
  ~IOrbDailySchedule() = default;
};

// The chosen days of the week in every Interval-th seven-day window from the start day.
class IOrbWeeklySchedule : public IUnknown {
 public:
  static constexpr TGUID IID = MakeGUID("{73F15D99-C6A1-4526-8DE3-A2110E099BBC}");

  virtual TScheduleWeekDays DaysOfWeek() const = 0;
  virtual std::uint32_t Interval() const = 0;
  virtual std::uint32_t Interval2() const = 0;
  virtual void SetDaysOfWeek(TScheduleWeekDays value) = 0;
  virtual void SetInterval(std::uint32_t value) = 0;
  virtual void SetInterval2(std::uint32_t value) = 0;

 protected:
  ~IOrbWeeklySchedule() = default;
};

// One day in every Interval-th month from the start month: a fixed Day (IndexKind sikNone)
// or the IndexValue-th day of the IndexKind counted from the start or the end of the month.
class IOrbMonthlySchedule : public IUnknown {
 public:
  static constexpr TGUID IID = MakeGUID("{705E17FC-83E6-4385-8D2D-17013052E9B3}");

  virtual TScheduleIndexKind IndexKind() const = 0;
  virtual std::int32_t IndexValue() const = 0;
  virtual std::uint32_t Day() const = 0;
  virtual std::uint32_t Interval() const = 0;
  virtual std::uint32_t Interval2() const = 0;
  virtual void SetIndexKind(TScheduleIndexKind value) = 0;
  virtual void SetIndexValue(std::int32_t value) = 0;
  virtual void SetDay(std::uint32_t value) = 0;
  virtual void SetInterval(std::uint32_t value) = 0;
  virtual void SetInterval2(std::uint32_t value) = 0;

 protected:
  ~IOrbMonthlySchedule() = default;
};

// The monthly day rule within one Month of every Interval-th year from the start year.
class IOrbYearlySchedule : public IUnknown {
 public:
  static constexpr TGUID IID = MakeGUID("{3E5303B0-FFA0-495A-96BB-14A718A01C1B}");

  virtual TScheduleIndexKind IndexKind() const = 0;
  virtual std::int32_t IndexValue() const = 0;
  virtual std::uint32_t Day() const = 0;
  virtual std::uint32_t Month() const = 0;
  virtual std::uint32_t Interval() const = 0;
  virtual std::uint32_t Interval2() const = 0;
  virtual void SetIndexKind(TScheduleIndexKind value) = 0;
  virtual void SetIndexValue(std::int32_t value) = 0;
  virtual void SetDay(std::uint32_t value) = 0;
  virtual void SetMonth(std::uint32_t value) = 0;
  virtual void SetInterval(std::uint32_t value) = 0;
  virtual void SetInterval2(std::uint32_t value) = 0;

 protected:
  ~IOrbYearlySchedule() = default;
};

// A new one-shot schedule that never ends, starting now (cut to whole seconds).
TIntfPtr<IOrbSchedule> CreateSchedule();

}  // namespace orb
