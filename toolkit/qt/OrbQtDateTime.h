// Conversions between the toolkit's TDateTime (days since 30 December 1899, the fraction
// being the time of day) and Qt's date and time values, which carry no time zone here.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

#include "toolkit/DateUtils.h"

namespace orb {

// The whole days of a value, truncated toward zero.
TDateTime DatePartOf(TDateTime value);
// The time of day of a value: the fraction's size (before 1899 the fraction counts forward
// from midnight as well, so -1.25 is 29 December 1899 at 06:00).
TDateTime TimeOfDayOf(TDateTime value);
// A date part and a time of day put together; the inverse of the two above.
TDateTime ComposeDateTime(TDateTime datePart, TDateTime timeOfDay);

// The calendar date of a value's whole days; an invalid QDate for a value that is not finite
// or lies beyond the years -999,999 .. 999,999.
QDate DateTimeToQDate(TDateTime value);
// Midnight of the date as a TDateTime.
TDateTime QDateToDateTime(QDate date);
// The time of day of a value to the millisecond (23:59:59.999 at the most).
QTime DateTimeToQTime(TDateTime value);
// The time of day as the fraction of a day.
TDateTime QTimeToDateTime(QTime time);

}  // namespace orb
