// A plain copy of a schedule's settings, handed out and taken back with an event's run
// state. Which field holds which key, and when a field is taken or applied, is told by the
// table of schedule keys (events/RynScheduleValues.h).
#pragma once

#include <cstdint>

#include <orbschedule/engine/OrbSchedule.h>

namespace orb {

struct TEventScheduleRecord {
  TScheduleRecurringKind RecurringType = TScheduleRecurringKind::srkOneShot;
  TTimeStamp StartDate;
  TScheduleEndKind EndType = TScheduleEndKind::sekNone;
  TTimeStamp EndDate;
  std::uint32_t EndCount = 0;
  TTimeStamp LastTriggered;
  std::uint32_t FreqStartTime = 0;
  std::uint32_t FreqEndTime = 0;
  std::uint32_t FreqInterval = 0;
  bool DailyEveryWeekDay = false;
  std::uint32_t DailyInterval = 0;
  std::uint32_t WeeklyInterval = 0;
  TScheduleWeekDays WeeklyDaysOfWeek;
  TScheduleIndexKind MonthlyIndexKind = TScheduleIndexKind::sikNone;
  std::int32_t MonthlyIndexValue = 0;
  std::uint32_t MonthlyDay = 0;
  std::uint32_t MonthlyInterval = 0;
  TScheduleIndexKind YearlyIndexKind = TScheduleIndexKind::sikNone;
  std::int32_t YearlyIndexValue = 0;
  std::uint32_t YearlyDay = 0;
  std::uint32_t YearlyMonth = 0;
  std::uint32_t YearlyInterval = 0;
};

// Copies the schedule's recurrence, day frequency (without Interval2) and the values of its
// current kind into `record`, together with its start, end and LastTriggered. Fields that
// the current kind does not use keep what the caller put there.
void StoreScheduleRecord(IOrbSchedule& schedule, TEventScheduleRecord& record);

// Applies the record's recurrence, day frequency and the values of its kind through the
// validating setters, in the order the setters need. Start, end and LastTriggered are not
// applied. A rejected value raises EOrbScheduleError; what was applied before it stays.
void ApplyScheduleRecord(IOrbSchedule& schedule, const TEventScheduleRecord& record);

}  // namespace orb
