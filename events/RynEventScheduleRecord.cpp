#include "events/RynEventScheduleRecord.h"

namespace orb {

namespace {

using enum TScheduleRecurringKind;
using enum TScheduleIndexKind;

void StoreKindValues(IOrbSchedule& schedule, TEventScheduleRecord& r) {
  switch (r.RecurringType) {
    case srkDaily: {
      const auto daily = Query<IOrbDailySchedule>(&schedule);
      r.DailyInterval = daily->Interval();
      r.DailyEveryWeekDay = daily->EveryWeekDay();
      break;
    }
    case srkWeekly: {
      const auto weekly = Query<IOrbWeeklySchedule>(&schedule);
      r.WeeklyInterval = weekly->Interval();
      r.WeeklyDaysOfWeek = weekly->DaysOfWeek();
      break;
    }
    case srkMonthly: {
      const auto monthly = Query<IOrbMonthlySchedule>(&schedule);
      r.MonthlyIndexKind = monthly->IndexKind();
      if (r.MonthlyIndexKind != sikNone) r.MonthlyIndexValue = monthly->IndexValue();
      r.MonthlyDay = monthly->Day();
      r.MonthlyInterval = monthly->Interval();
      break;
    }
    case srkYearly: {
      const auto yearly = Query<IOrbYearlySchedule>(&schedule);
      r.YearlyIndexKind = yearly->IndexKind();
      if (r.YearlyIndexKind != sikNone) r.YearlyIndexValue = yearly->IndexValue();
      r.YearlyDay = yearly->Day();
      r.YearlyMonth = yearly->Month();
      r.YearlyInterval = yearly->Interval();
      break;
    }
    default:
      break;
  }
}

void ApplyKindValues(IOrbSchedule& schedule, const TEventScheduleRecord& r) {
  switch (r.RecurringType) {
    case srkDaily: {
      const auto daily = Query<IOrbDailySchedule>(&schedule);
      daily->SetEveryWeekDay(r.DailyEveryWeekDay);
      if (!r.DailyEveryWeekDay) daily->SetInterval(r.DailyInterval);
      break;
    }
    case srkWeekly: {
      const auto weekly = Query<IOrbWeeklySchedule>(&schedule);
      weekly->SetDaysOfWeek(r.WeeklyDaysOfWeek);
      weekly->SetInterval(r.WeeklyInterval);
      break;
    }
    case srkMonthly: {
      const auto monthly = Query<IOrbMonthlySchedule>(&schedule);
      monthly->SetIndexKind(r.MonthlyIndexKind);
      if (r.MonthlyIndexKind != sikNone)
        monthly->SetIndexValue(r.MonthlyIndexValue);
      else
        monthly->SetDay(r.MonthlyDay);
      monthly->SetInterval(r.MonthlyInterval);
      break;
    }
    case srkYearly: {
      const auto yearly = Query<IOrbYearlySchedule>(&schedule);
      yearly->SetIndexKind(r.YearlyIndexKind);
      if (r.YearlyIndexKind != sikNone)
        yearly->SetIndexValue(r.YearlyIndexValue);
      else
        yearly->SetDay(r.YearlyDay);
      yearly->SetMonth(r.YearlyMonth);
      yearly->SetInterval(r.YearlyInterval);
      break;
    }
    default:
      break;
  }
}

}  // namespace

void StoreScheduleRecord(IOrbSchedule& schedule, TEventScheduleRecord& record) {
  record.EndType = schedule.EndType();
  record.EndDate = schedule.EndDate();
  record.EndCount = schedule.EndCount();
  record.LastTriggered = schedule.LastTriggered();
  record.StartDate = schedule.StartDate();
  record.RecurringType = schedule.RecurringType();
  if (record.RecurringType != srkOneShot) {
    const auto frequency = Query<IOrbScheduleDayFrequency>(&schedule);
    record.FreqStartTime = frequency->StartTime();
    record.FreqEndTime = frequency->EndTime();
    record.FreqInterval = frequency->Interval();
  }
  StoreKindValues(schedule, record);
}

void ApplyScheduleRecord(IOrbSchedule& schedule, const TEventScheduleRecord& record) {
  schedule.SetRecurringType(record.RecurringType);
  if (record.RecurringType != srkOneShot) {
    const auto frequency = Query<IOrbScheduleDayFrequency>(&schedule);
    frequency->SetStartTime(record.FreqStartTime);
    frequency->SetEndTime(record.FreqEndTime);
    frequency->SetInterval(record.FreqInterval);
  }
  ApplyKindValues(schedule, record);
}

}  // namespace orb
