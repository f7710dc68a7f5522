// Schedules of every kind with the keys and values each one writes, in order, as
// "Key=value text": the table that the value tests and the stream tests share. Every
// schedule is made on 7 May 2013 at 14:03:09 (May7()).
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/OrbSchedule.h"
#include "toolkit/DateUtils.h"

namespace orb {

namespace kindrows {

using enum TScheduleRecurringKind;
using enum TScheduleEndKind;
using enum TScheduleIndexKind;
using enum TScheduleWeekDay;

// 7 May 2013, 14:03:09, when every schedule of these tests is created.
inline TDateTime May7() {
  // The time is a fraction of a day: 50,589 seconds of 86,400, about 0.5855. The divisor must be a
  // floating-point number, as integer division would give 0 and so midnight.
  return EncodeDate(2013, 5, 7) + (14 * 3600 + 3 * 60 + 9) / 86400.0;
}

using TSetup = std::function<void(IOrbSchedule&)>;

// Setup changes a newly created schedule, and Expected is the complete list of lines it then
// writes. A key that is left out must therefore not be written at all.
struct TKindRow {
  const char* What;
  TSetup Setup;
  std::vector<std::string> Expected;
};

// Leaves the other daily settings at their defaults, which means every weekday.
inline void Daily(IOrbSchedule& s) {
  s.SetRecurringType(srkDaily);
}

// Holds for a schedule created while the clock stands at May7(), unless Setup moves the start
// date.
inline const std::string kStart = "StartDate='2013/05/07 14:03:09.000'";
// Stands for a frequency nobody changed: from midnight to the last millisecond of the day.
// Recurring kinds write these four keys, a one-shot schedule does not. Rows that alter the
// frequency spell them out.
inline const std::vector<std::string> kFreqDefaults = {"Freq_StartTime=0", "Freq_EndTime=86399999",
                                                       "Freq_Interval=500", "Freq_Interval2=0"};

// Joins the groups in the order given, which is the order in which the keys must be written.
inline std::vector<std::string> Lines(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

inline std::vector<TKindRow> KindRows() {
  return {
      {"one-shot", [](IOrbSchedule&) {}, {kStart}},
      {"daily every weekday",
       [](IOrbSchedule& s) {
         Daily(s);
         Query<IOrbDailySchedule>(&s)->SetEveryWeekDay(true);
       },
       Lines({{kStart, "RecurringType=srkDaily", "EndType=sekNone"},
              kFreqDefaults,
              {"Daily_EveryWeekDay=True"}})},
      {"daily every 3rd day, ending at a date",
       [](IOrbSchedule& s) {
         Daily(s);
         // Setting an interval also turns the weekday rule off, so EveryWeekDay is written as
         // False although Setup never touches it.
         Query<IOrbDailySchedule>(&s)->SetInterval(3);
         s.SetEndType(sekDate);
         // 43,200,000 ms is noon, and one day after the start gives 8 May at 12:00.
         s.SetEndDate(TTimeStamp{43'200'000, s.StartDate().Date + 1});
       },
       Lines({{kStart, "RecurringType=srkDaily", "EndType=sekDate",
               "EndDate='2013/05/08 12:00:00.000'"},
              kFreqDefaults,
              {"Daily_EveryWeekDay=False", "Daily_Interval=3"}})},
      {"weekly Monday and Friday after 7 events",
       [](IOrbSchedule& s) {
         s.SetRecurringType(srkWeekly);
         // Friday is given first but Monday is written first: the text follows the order of the
         // days, not of the call.
         Query<IOrbWeeklySchedule>(&s)->SetDaysOfWeek({swdFriday, swdMonday});
         Query<IOrbWeeklySchedule>(&s)->SetInterval(2);
         // The end type decides which key follows it: EndCount for either kind of count, EndDate
         // for a date, none for sekNone.
         s.SetEndType(sekTriggerCount);
         s.SetEndCount(7);
       },
       Lines({{kStart, "RecurringType=srkWeekly", "EndType=sekTriggerCount", "EndCount=7"},
              kFreqDefaults,
              {"Weekly_DaysOfWeek=[swdMonday, swdFriday]", "Weekly_Interval=2"}})},
      {"monthly on day 15 after 4 days, every 10 minutes from 8 to 18",
       [](IOrbSchedule& s) {
         s.SetRecurringType(srkMonthly);
         auto f = Query<IOrbScheduleDayFrequency>(&s);
         // In milliseconds 8 hours are 28,800,000, 18 hours are 64,800,000 and 10 minutes are
         // 600,000.
         f->SetStartTime(8 * 3'600'000);
         f->SetEndTime(18 * 3'600'000);
         f->SetInterval(600'000);
         // With the index kind left at sikNone, the day is written and no index value.
         Query<IOrbMonthlySchedule>(&s)->SetDay(15);
         s.SetEndType(sekDayCount);
         s.SetEndCount(4);
       },
       Lines({{kStart, "RecurringType=srkMonthly", "EndType=sekDayCount", "EndCount=4",
               "Freq_StartTime=28800000", "Freq_EndTime=64800000", "Freq_Interval=600000",
               "Freq_Interval2=0", "Monthly_IndexKind=sikNone", "Monthly_Day=15",
               "Monthly_Interval=1"}})},
      {"monthly on the last weekday",
       [](IOrbSchedule& s) {
         s.SetRecurringType(srkMonthly);
         auto m = Query<IOrbMonthlySchedule>(&s);
         // Any index kind but sikNone replaces the Day key by IndexValue, here -1 for the last
         // one.
         m->SetIndexKind(sikWeekDay);
         m->SetIndexValue(-1);
         m->SetInterval(3);
       },
       Lines({{kStart, "RecurringType=srkMonthly", "EndType=sekNone"},
              kFreqDefaults,
              {"Monthly_IndexKind=sikWeekDay", "Monthly_IndexValue=-1", "Monthly_Interval=3"}})},
      {"yearly on 29 February, random times",
       [](IOrbSchedule& s) {
         s.SetRecurringType(srkYearly);
         auto f = Query<IOrbScheduleDayFrequency>(&s);
         f->SetInterval(1000);
         f->SetInterval2(5000);
         auto y = Query<IOrbYearlySchedule>(&s);
         // A day that most years lack in February is accepted and written as given.
         y->SetDay(29);
         y->SetMonth(2);
         y->SetInterval(4);
       },
       Lines(
           {{kStart, "RecurringType=srkYearly", "EndType=sekNone", "Freq_StartTime=0",
             "Freq_EndTime=86399999", "Freq_Interval=1000", "Freq_Interval2=5000",
             "Yearly_IndexKind=sikNone", "Yearly_Day=29", "Yearly_Month=2", "Yearly_Interval=4"}})},
      {"yearly on the 2nd day of March",
       [](IOrbSchedule& s) {
         s.SetRecurringType(srkYearly);
         auto y = Query<IOrbYearlySchedule>(&s);
         y->SetIndexKind(sikDay);
         y->SetIndexValue(2);
         // The month is written in both yearly forms, with a fixed day and with an index.
         y->SetMonth(3);
       },
       Lines({{kStart, "RecurringType=srkYearly", "EndType=sekNone"},
              kFreqDefaults,
              {"Yearly_IndexKind=sikDay", "Yearly_IndexValue=2", "Yearly_Month=3",
               "Yearly_Interval=1"}})},
      {"daily with an end date never set",
       [](IOrbSchedule& s) {
         Daily(s);
         // The key is still written when no date was given; the unset stamp appears as zeros.
         s.SetEndType(sekDate);
       },
       Lines({{kStart, "RecurringType=srkDaily", "EndType=sekDate",
               "EndDate='0000/00/00 00:00:00.000'"},
              kFreqDefaults,
              {"Daily_EveryWeekDay=True"}})},
      {"counts of 2^31 and more",
       [](IOrbSchedule& s) {
         Daily(s);
         s.SetEndType(sekTriggerCount);
         // This is 2^32 - 1, the largest 32-bit unsigned value. Written as a signed number it
         // would read -1.
         s.SetEndCount(4'294'967'295u);
         // Above 2,147,483,647 as well; a signed conversion would give -1,294,967,296.
         Query<IOrbDailySchedule>(&s)->SetInterval(3'000'000'000u);
       },
       Lines({{kStart, "RecurringType=srkDaily", "EndType=sekTriggerCount", "EndCount=4294967295"},
              kFreqDefaults,
              {"Daily_EveryWeekDay=False", "Daily_Interval=3000000000"}})},
      {"start with a whole day in Time",
       [](IOrbSchedule& s) {
         // 86,400,000 ms is one full day, so the text carries it over to midnight of 8 May.
         s.SetStartDate(TTimeStamp{86'400'000, s.StartDate().Date});
       },
       {"StartDate='2013/05/08 00:00:00.000'"}},
      // The zone comes after every other key, and only when it is set.
      {"one-shot in a zone",
       [](IOrbSchedule& s) { s.SetTimeZone(TTimeZone::Named("Europe/Berlin")); },
       {kStart, "TimeZone='Europe/Berlin'"}},
      {"weekly in a zone",
       [](IOrbSchedule& s) {
         // No day is chosen, so the default shows: Monday, although the start date, 7 May 2013, is
         // a Tuesday.
         s.SetRecurringType(srkWeekly);
         s.SetTimeZone(TTimeZone::Named("America/New_York"));
       },
       Lines({{kStart, "RecurringType=srkWeekly", "EndType=sekNone"},
              kFreqDefaults,
              {"Weekly_DaysOfWeek=[swdMonday]", "Weekly_Interval=1",
               "TimeZone='America/New_York'"}})},
  };
}

}  // namespace kindrows

}  // namespace orb
