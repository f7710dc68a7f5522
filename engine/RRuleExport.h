// A schedule as an iCalendar recurrence (RFC 5545): the first event as DTSTART and a rule
// whose events, read from DTSTART on, are exactly the schedule's own:
//
//   DTSTART:20240305T090000
//   RRULE:FREQ=WEEKLY;INTERVAL=2;WKST=TU;BYDAY=TU,TH;BYHOUR=9,10;BYMINUTE=0,30;BYSECOND=0
//
// Times are floating local times, as the schedule's are; a zoned schedule's DTSTART names its
// zone, and its UNTIL is then the end's instant in UTC, as RFC 5545 asks:
//
//   DTSTART;TZID=Europe/Berlin:20240305T090000
//   RRULE:FREQ=DAILY;UNTIL=20240310T080000Z
#pragma once

#include <string>

#include <orbschedule/engine/OrbSchedule.h>

namespace orb {

struct TRRule {
  std::string DtStart;   // "20240305T090000"
  std::string Rule;      // "FREQ=...;..." (the value of the RRULE line)
  std::string TimeZone;  // "Europe/Berlin", the TZID of DTSTART; empty for floating times
};

// A schedule that RRULE cannot express exactly (random distances, times with milliseconds,
// a time grid that is no product of hours, minutes and seconds, an end after a count of days
// with several events a day, a schedule with no event ...) raises ScheduleError with subject
// "rrule" and a reason that names what and why. The run state is as before.
TRRule ScheduleToRRule(IOrbSchedule& schedule);

// "DTSTART:...\nRRULE:...\n", or "DTSTART;TZID=...:..." for a zoned schedule.
std::string ScheduleToRRuleText(IOrbSchedule& schedule);

// "20240305T090000" for a stamp on whole seconds of a day of the years 1 to 9999.
std::string RRuleStampText(const TTimeStamp& stamp);

}  // namespace orb
