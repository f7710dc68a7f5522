// The toolkit's date-time value and its calendar operations (proleptic Gregorian calendar,
// extended exactly beyond the years 1 to 9999), and the local clock.
#pragma once

#include <cstdint>
#include <functional>

// Days since 30 December 1899; the fraction is the time of day.
using TDateTime = double;

struct TDecodedDate {
  std::uint16_t Year = 0;
  std::uint16_t Month = 0;
  std::uint16_t Day = 0;
  friend constexpr bool operator==(const TDecodedDate&, const TDecodedDate&) = default;
};

// Midnight of the date; an impossible month or day raises EConvertError
// "%d-%d-%d is not a valid date specification".
TDateTime EncodeDate(std::int32_t year, std::uint16_t month, std::uint16_t day);
// The inverse of EncodeDate; 0-0-0 for values before 1 January of year 1.
TDecodedDate DecodeDate(TDateTime value);
bool IsLeapYear(std::int32_t year);
std::uint16_t DaysInMonth(TDateTime value);
// 1 = Monday .. 7 = Sunday.
int DayOfWeekISO(TDateTime value);

// The current local date and time to the millisecond, read from the clock source.
TDateTime Now();

// Replaces the clock source for the whole process (tests, `orbsched --now`); an empty
// function returns to the machine's local clock.
using TClockSource = std::function<TDateTime()>;
void SetClockSource(TClockSource source);

// Pins Now() to a fixed value while it lives.
class TFixedClock {
 public:
  explicit TFixedClock(TDateTime at);
  ~TFixedClock();
  TFixedClock(const TFixedClock&) = delete;
  TFixedClock& operator=(const TFixedClock&) = delete;
};
