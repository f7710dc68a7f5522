// The text form of a time stamp inside a stored schedule: "yyyy/mm/dd hh:nn:ss.zzz".
#pragma once

#include <string>
#include <string_view>

#include <orbschedule/engine/OrbTimeStamp.h>

namespace orb {

// The 23-character text of a stamp. Whole days held in Time (a Time of a day or more, or a
// negative one) are carried into the date first, so the text names the stamp's own instant.
// A date before 1 January of year 1 shows as 0000/00/00; a year past 9999 shows all its digits.
std::string ScheduleStampToText(const TTimeStamp& stamp);

// Reads the fields by position: year 1-4, month 6-7, day 9-10, hour 12-13, minute 15-16,
// second 18-19, millisecond 21-23 (1-based; a year of more than four digits, as a year past
// 9999 is written, moves the later fields right by its extra digits); the separators are not
// examined and a field that runs past the end is shorter or empty. The time fields are not
// range-checked (an hour of 25 is a Time past the day). The date 0000/00/00 reads as day 0.
// A field that is no integer raises EConvertError "\"%s\" is an invalid integer"; an
// impossible date raises EConvertError "%d-%d-%d is not a valid date specification" with the
// month and the day as the 16-bit unsigned numbers the date conversion takes (a month of -1
// shows as 65535). A text that would not write back as the same moment raises EConvertError
// "\"%s\" lies outside the dates a schedule holds": a date before 1 January of year 1 or
// past the last day a stamp holds (5879611-07-11), a time that carries it there, and a time
// outside its day on the unset date. So whatever is read writes back and reads again as the
// same moment.
TTimeStamp ScheduleStampFromText(std::string_view text);

}  // namespace orb
