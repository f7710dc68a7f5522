// A schedule as the five time fields of a crontab line, both ways:
//
//   ScheduleFromCron("30 7 * * 1,4", start);   // Monday and Thursday at 07:30 from start
//   ScheduleToCron(*schedule);                 // "30 7 * * 1,4"
//
// Read: minute, hour, day of the month, month and day of the week, each "*", values, ranges
// "a-b" and steps "*/n", "a-b/n", with names jan .. dec and sun .. sat (0 and 7 are Sunday);
// and @yearly, @annually, @monthly, @weekly, @daily, @midnight, @hourly. A line whose day of
// the month and day of the week are both restricted matches a day when EITHER matches, which
// no one schedule is, and is refused; so is every other line that is not exactly one schedule,
// with ScheduleError naming the part, subject "--cron". Written: the line whose events, from
// the schedule's start on, are the schedule's events, subject "cron".
#pragma once

#include <string>
#include <string_view>

#include "engine/CalendarFields.h"

namespace orb {

TCalendarFields CronFieldsFromText(std::string_view text);
std::string CronFieldsText(const TCalendarFields& fields);

// The schedule of the line's events at or after `start`.
TIntfPtr<IOrbSchedule> ScheduleFromCron(std::string_view text, const TTimeStamp& start);
std::string ScheduleToCron(IOrbSchedule& schedule);

}  // namespace orb
