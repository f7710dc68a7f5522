// Calendar operations on the civil calendar, and the replaceable local clock.
#include "toolkit/DateUtils.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>

#include "toolkit/Exceptions.h"
#include "toolkit/SysUtils.h"

namespace orb {

namespace {

namespace chr = std::chrono;

// TDateTime's day of 1 January 1970, the origin of the system clock.
constexpr std::int64_t kUnixEpochDays = 25'569;
// Whole days beyond which no 32-bit year lies; values outside are out of calendar range.
constexpr double kCalendarDayLimit = 800e9;

// The day number of a value (its whole days truncated toward zero, as the time of day is
// dropped), or false when the value is not a finite number within calendar range.
bool DayNumberOf(TDateTime value, std::int64_t& dayNumber) {
  if (!std::isfinite(value) || std::fabs(value) > kCalendarDayLimit) return false;
  dayNumber = static_cast<std::int64_t>(std::trunc(value)) + DateDelta;
  return true;
}

}  // namespace

bool IsLeapYear(std::int32_t year) {
  return IsLeapCivilYear(year);
}

TDateTime EncodeDate(std::int32_t year, std::uint16_t month, std::uint16_t day) {
  if (day < 1 || day > DaysInCivilMonth(year, month)) {
    throw EConvertError(Format("%d-%d-%d is not a valid date specification", year, month, day));
  }
  return static_cast<TDateTime>(CivilToDayNumber(year, month, day) - DateDelta);
}

TDecodedDate DecodeDate(TDateTime value) {
  std::int64_t dayNumber = 0;
  if (!DayNumberOf(value, dayNumber) || dayNumber < 1) return {};
  const TCivilDate civil = DayNumberToCivil(dayNumber);
  if (civil.Year > 65'535) return {};
  return {static_cast<std::uint16_t>(civil.Year), static_cast<std::uint16_t>(civil.Month),
          static_cast<std::uint16_t>(civil.Day)};
}

std::uint16_t DaysInMonth(TDateTime value) {
  std::int64_t dayNumber = 0;
  if (!DayNumberOf(value, dayNumber)) return 0;
  const TCivilDate civil = DayNumberToCivil(dayNumber);
  return static_cast<std::uint16_t>(DaysInCivilMonth(civil.Year, civil.Month));
}

int DayOfWeekISO(TDateTime value) {
  std::int64_t dayNumber = 0;
  return DayNumberOf(value, dayNumber) ? IsoWeekDay(dayNumber) : 0;
}

// The clock. The machine's local clock unless a source was installed; the source is called
// under the lock, so a source must not install another.
namespace {

std::mutex gClockLock;
TClockSource gClockSource;

// The system clock moved by the local zone's offset at that instant.
TWallTime LocalClock() {
  const auto now = chr::floor<chr::microseconds>(chr::system_clock::now());
  const std::time_t seconds = chr::system_clock::to_time_t(chr::floor<chr::seconds>(now));
  std::tm local{};
  localtime_r(&seconds, &local);
  return TWallTime(now.time_since_epoch() + chr::seconds(local.tm_gmtoff));
}

// The wall time of a value within calendar range (the fraction being the time of day also
// before 30 December 1899), to its millisecond; 1 January 1970 for any other value.
TWallTime WallTimeOfDateTime(TDateTime value) {
  std::int64_t dayNumber = 0;
  if (!DayNumberOf(value, dayNumber)) return TWallTime{};
  const double fraction = std::fabs(value - std::trunc(value));
  return WallTimeOf(dayNumber, std::llround(fraction * MillisecondsPerDay));
}

TDateTime DateTimeOfWallTime(TWallTime wall) {
  const TDayMoment moment = DayMomentOf(wall);
  return static_cast<TDateTime>(moment.DayNumber - DateDelta) +
         static_cast<double>(moment.Milliseconds) / MillisecondsPerDay;
}

TClockSource ExchangeClockSource(TClockSource source) {
  std::lock_guard lock(gClockLock);
  std::swap(gClockSource, source);
  return source;
}

}  // namespace

TDateTime Now() {
  {
    std::lock_guard lock(gClockLock);
    if (gClockSource) return gClockSource();
  }
  return DateTimeOfWallTime(LocalClock());
}

TWallTime LocalNow() {
  {
    std::lock_guard lock(gClockLock);
    if (gClockSource) return WallTimeOfDateTime(gClockSource());
  }
  return LocalClock();
}

TWallTime WallTimeOf(std::int64_t dayNumber, std::int64_t ms) {
  constexpr std::int64_t kFarthestDays = 73'000'000;  // 200,000 years, well within the range
  const std::int64_t days =
      std::clamp(dayNumber - DateDelta - kUnixEpochDays, -kFarthestDays, kFarthestDays);
  return TWallTime(chr::milliseconds(days * MillisecondsPerDay + ms));
}

TDayMoment DayMomentOf(TWallTime wall) {
  return CarryWholeDays(kUnixEpochDays + DateDelta,
                        chr::floor<chr::milliseconds>(wall.time_since_epoch()).count());
}

void SetClockSource(TClockSource source) {
  ExchangeClockSource(std::move(source));
}

TFixedClock::TFixedClock(TDateTime at) : FPrevious(ExchangeClockSource([at] { return at; })) {}

TFixedClock::~TFixedClock() {
  ExchangeClockSource(std::move(FPrevious));
}

}  // namespace orb
