// The toolkit's date-time value and its calendar operations (thin wrappers over the civil
// calendar, exact beyond the years 1 to 9999 too), and the local clock.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include <orbschedule/toolkit/CivilCalendar.h>

namespace orb {

// Days since 30 December 1899; the fraction is the time of day.
using TDateTime = double;

// The day number (see CivilCalendar.h) of 30 December 1899, a TDateTime's day 0.
inline constexpr std::int32_t DateDelta = 693'594;

struct TDecodedDate {
  std::uint16_t Year = 0;
  std::uint16_t Month = 0;
  std::uint16_t Day = 0;
  friend constexpr bool operator==(const TDecodedDate&, const TDecodedDate&) = default;
};

// Midnight of the date; an impossible month or day raises EConvertError
// "%d-%d-%d is not a valid date specification".
TDateTime EncodeDate(std::int32_t year, std::uint16_t month, std::uint16_t day);
// The inverse of EncodeDate for the years 1 to 65535 (the time of day is ignored, the date being
// the value truncated toward zero). A value whose year does not fit, that is one at or below
// -693,594 (before 1 January of year 1) or after 31 December 65535, or a value that is not a
// finite number, yields 0-0-0.
TDecodedDate DecodeDate(TDateTime value);
bool IsLeapYear(std::int32_t year);
// The length of the month containing the value, for any year; 0 for a value out of calendar range.
std::uint16_t DaysInMonth(TDateTime value);
// 1 = Monday .. 7 = Sunday, for any year; 0 for a value out of calendar range.
int DayOfWeekISO(TDateTime value);

// The current local date and time to the millisecond, read from the clock source.
TDateTime Now();

// A moment of the local wall clock to the microsecond.
using TWallTime = std::chrono::local_time<std::chrono::microseconds>;
// The current local wall time to the microsecond: the machine's clock, or the installed clock
// source's value; Now() is this moment to the millisecond.
TWallTime LocalNow();
// The wall time `ms` milliseconds after the midnight that begins the day `dayNumber` (see
// CivilCalendar.h), held within 200,000 years of 1970; and back, to the millisecond.
TWallTime WallTimeOf(std::int64_t dayNumber, std::int64_t ms);
TDayMoment DayMomentOf(TWallTime wall);

// Replaces the clock source for the whole process (tests, `orbsched --now`); an empty
// function returns to the machine's local clock.
using TClockSource = std::function<TDateTime()>;
void SetClockSource(TClockSource source);

// Pins Now() to a fixed value while it lives; the clock source in force before returns afterwards.
class TFixedClock {
 public:
  explicit TFixedClock(TDateTime at);
  ~TFixedClock();
  TFixedClock(const TFixedClock&) = delete;
  TFixedClock& operator=(const TFixedClock&) = delete;

 private:
  TClockSource FPrevious;
};

}  // namespace orb
