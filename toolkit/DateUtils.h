// The toolkit's date-time value and its calendar operations (proleptic Gregorian calendar,
// extended exactly beyond the years 1 to 9999), and the local clock.
#pragma once

#include <cstdint>
#include <functional>

namespace orb {

// Days since 30 December 1899; the fraction is the time of day.
using TDateTime = double;

struct TDecodedDate {
  std::uint16_t Year = 0;
  std::uint16_t Month = 0;
  std::uint16_t Day = 0;
  friend constexpr bool operator==(const TDecodedDate&, const TDecodedDate&) = default;
};

// The one conversion pair between day numbers and calendar dates, exact for every 32-bit year
// (astronomical numbering: year 0 is 1 BC). Days count as a TDateTime's whole days, so day 0 is
// 30 December 1899. CivilToDays does not validate: a day beyond its month runs on into the next
// month, a month beyond 12 into the next year.
struct TCalendarDate {
  std::int64_t Year = 0;
  unsigned Month = 0;
  unsigned Day = 0;
  friend constexpr bool operator==(const TCalendarDate&, const TCalendarDate&) = default;
};
std::int64_t CivilToDays(std::int32_t year, unsigned month, unsigned day) noexcept;
TCalendarDate DaysToCivil(std::int64_t days) noexcept;
// 28 to 31; 0 for a month outside 1..12.
unsigned DaysInMonthOfYear(std::int64_t year, unsigned month) noexcept;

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
