// Calendar operations on std::chrono's civil calendar, and the replaceable local clock.
#include "toolkit/DateUtils.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>

#include "toolkit/Exceptions.h"
#include "toolkit/SysUtils.h"

namespace orb {

namespace {

namespace chr = std::chrono;

// Every 400 Gregorian years hold exactly 146,097 days, so a year is carried into chrono's range
// by whole cycles without any approximation.
constexpr std::int64_t kYearsPerCycle = 400;
constexpr std::int64_t kDaysPerCycle = 146'097;
// TDateTime's day of 1 January 1970, the origin of sys_days.
constexpr std::int64_t kUnixEpochDays = 25'569;
// TDateTime's day of 1 January of year 1.
constexpr std::int64_t kFirstDayOfYear1 = -693'593;
// Whole days beyond which no 32-bit year lies; values outside are out of calendar range.
constexpr double kCalendarDayLimit = 800e9;

constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// The day number of a value (truncated toward zero, as the time of day is dropped), or false
// when the value is not a finite number within calendar range.
bool WholeDays(TDateTime value, std::int64_t& days) {
  if (!std::isfinite(value) || std::fabs(value) > kCalendarDayLimit) return false;
  days = static_cast<std::int64_t>(std::trunc(value));
  return true;
}

}  // namespace

std::int64_t CivilToDays(std::int32_t year, unsigned month, unsigned day) noexcept {
  // Months beyond 1..12 carry into the years, like days beyond the month carry into months.
  const std::int64_t monthsFromJanuary = static_cast<std::int64_t>(month) - 1;
  const std::int64_t fullYear = year + FloorDiv(monthsFromJanuary, 12);
  const auto monthOfYear =
      static_cast<unsigned>(monthsFromJanuary - FloorDiv(monthsFromJanuary, 12) * 12 + 1);
  const std::int64_t cycles = FloorDiv(fullYear, kYearsPerCycle);
  const auto yearInCycle = static_cast<int>(fullYear - cycles * kYearsPerCycle);  // 0 .. 399
  const chr::sys_days first{chr::year{yearInCycle} / chr::month{monthOfYear} / chr::day{1}};
  return first.time_since_epoch().count() + (static_cast<std::int64_t>(day) - 1) +
         cycles * kDaysPerCycle + kUnixEpochDays;
}

TCalendarDate DaysToCivil(std::int64_t days) noexcept {
  const std::int64_t sinceEpoch = days - kUnixEpochDays;
  const std::int64_t cycles = FloorDiv(sinceEpoch, kDaysPerCycle);
  const auto inCycle = static_cast<int>(sinceEpoch - cycles * kDaysPerCycle);  // 0 .. 146,096
  const chr::year_month_day ymd{chr::sys_days{chr::days{inCycle}}};
  return {static_cast<int>(ymd.year()) + cycles * kYearsPerCycle,
          static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day())};
}

unsigned DaysInMonthOfYear(std::int64_t year, unsigned month) noexcept {
  if (month < 1 || month > 12) return 0;
  const auto yearInCycle = static_cast<int>(year - FloorDiv(year, kYearsPerCycle) * kYearsPerCycle);
  const chr::year_month_day_last last{chr::year{yearInCycle} / chr::month{month} / chr::last};
  return static_cast<unsigned>(last.day());
}

bool IsLeapYear(std::int32_t year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

TDateTime EncodeDate(std::int32_t year, std::uint16_t month, std::uint16_t day) {
  if (day < 1 || day > DaysInMonthOfYear(year, month)) {
    throw EConvertError(Format("%d-%d-%d is not a valid date specification", year, month, day));
  }
  return static_cast<TDateTime>(CivilToDays(year, month, day));
}

TDecodedDate DecodeDate(TDateTime value) {
  std::int64_t days = 0;
  if (!WholeDays(value, days) || days < kFirstDayOfYear1) return {};
  const TCalendarDate civil = DaysToCivil(days);
  if (civil.Year > 65'535) return {};
  return {static_cast<std::uint16_t>(civil.Year), static_cast<std::uint16_t>(civil.Month),
          static_cast<std::uint16_t>(civil.Day)};
}

std::uint16_t DaysInMonth(TDateTime value) {
  std::int64_t days = 0;
  if (!WholeDays(value, days)) return 0;
  const TCalendarDate civil = DaysToCivil(days);
  return static_cast<std::uint16_t>(DaysInMonthOfYear(civil.Year, civil.Month));
}

int DayOfWeekISO(TDateTime value) {
  std::int64_t days = 0;
  if (!WholeDays(value, days)) return 0;
  // Day 0 (30 December 1899) was a Saturday, day 6 of the ISO week.
  return static_cast<int>(((days + 5) % 7 + 7) % 7) + 1;
}

// The clock. The machine's local clock unless a source was installed; the source is called
// under the lock, so a source must not install another.
namespace {

std::mutex gClockLock;
TClockSource gClockSource;

TDateTime LocalClock() {
  const auto now = chr::system_clock::now();
  const std::int64_t utcMs = chr::duration_cast<chr::milliseconds>(now.time_since_epoch()).count();
  const std::time_t seconds = static_cast<std::time_t>(FloorDiv(utcMs, 1000));
  std::tm local{};
  localtime_r(&seconds, &local);
  const std::int64_t localMs = utcMs + static_cast<std::int64_t>(local.tm_gmtoff) * 1000;
  const std::int64_t day = FloorDiv(localMs, 86'400'000);
  const std::int64_t msOfDay = localMs - day * 86'400'000;
  return static_cast<TDateTime>(day + kUnixEpochDays) + static_cast<double>(msOfDay) / 86'400'000.0;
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
  return LocalClock();
}

void SetClockSource(TClockSource source) {
  ExchangeClockSource(std::move(source));
}

TFixedClock::TFixedClock(TDateTime at) : FPrevious(ExchangeClockSource([at] { return at; })) {}

TFixedClock::~TFixedClock() {
  ExchangeClockSource(std::move(FPrevious));
}

}  // namespace orb
