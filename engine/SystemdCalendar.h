// A schedule as a systemd calendar event (systemd.time(7)), both ways:
//
//   ScheduleFromCalendar("Mon..Fri 09:00", start);   // every weekday at 09:00 from start
//   ScheduleToCalendar(*schedule);                   // "Mon..Fri *-*-* 09:00:00"
//
// Read: an optional list of days of the week ("Mon,Wed", "Mon..Fri"), an optional date
// ("*-*-*", "*-*-15", "*-02~01" for February's last day, "2024-03-05") and an optional time
// ("09:00", "08..17:00/15:00", "*:*:00/0.5"); the words minutely, hourly, daily, weekly,
// monthly, yearly and annually. Only what is exactly one schedule is read: every other
// expression (several months, a day of the month not in every month, times that are not
// evenly spaced, a time zone ...) is refused with ScheduleError naming the part, subject
// "--calendar". Written: the expression whose events, from the schedule's start on, are the
// schedule's events; a schedule with none is refused, subject "calendar".
#pragma once

#include <string>
#include <string_view>

#include "engine/CalendarFields.h"

namespace orb {

TCalendarFields CalendarFieldsFromText(std::string_view text);
std::string CalendarFieldsText(const TCalendarFields& fields);

// The schedule of the expression's events at or after `start`.
TIntfPtr<IOrbSchedule> ScheduleFromCalendar(std::string_view text, const TTimeStamp& start);
std::string ScheduleToCalendar(IOrbSchedule& schedule);

}  // namespace orb
