// A schedule from an iCalendar recurrence (RFC 5545): a DTSTART line and an RRULE line, as
// `orbsched rrule` prints them (separated by a line end or blanks), for the rules that map
// exactly onto one schedule.
#pragma once

#include <string_view>

#include <orbschedule/engine/OrbSchedule.h>

namespace orb {

// Raises ScheduleError with subject "--rrule" naming the part of the text that does not map
// and why.
TIntfPtr<IOrbSchedule> ScheduleFromRRule(std::string_view text);

}  // namespace orb
