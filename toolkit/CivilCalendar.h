// The one civil calendar of the toolkit: the proleptic Gregorian calendar on std::chrono's
// sys_days and year_month_day, exact for every year (astronomical numbering: year 0 is 1 BC,
// year -1 is 2 BC).
//
// Day numbers count so that day 1 is 1 January of year 1; day 0 is 31 December of year 0. A day
// or year beyond chrono's range (some 30,000 years) is carried into it by whole 400-year eras,
// which hold exactly 146,097 days (a whole number of weeks), so the date, the month length and
// the day of the week repeat exactly from one era to the next. Every function is exact for day
// numbers and years within +-2^50, far beyond what a 32-bit day number or year can hold.
#pragma once

#include <chrono>
#include <cstdint>

namespace orb {

struct TCivilDate {
  std::int64_t Year = 0;
  int Month = 0;  // 1 .. 12
  int Day = 0;    // 1 .. 31
  friend constexpr bool operator==(const TCivilDate&, const TCivilDate&) = default;
};

// a / b rounded toward minus infinity, and the remainder that goes with it (0 .. b - 1), for
// b > 0.
constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) noexcept {
  return a / b - (a % b < 0 ? 1 : 0);
}
constexpr std::int64_t FloorMod(std::int64_t a, std::int64_t b) noexcept {
  return a % b < 0 ? a % b + b : a % b;
}

namespace civil_detail {

namespace chr = std::chrono;

inline constexpr std::int64_t YearsPerEra = 400;
inline constexpr std::int64_t DaysPerEra = 146'097;
// The day number of 1 January 1970, the origin of sys_days.
inline constexpr std::int64_t UnixEpochDay = 719'163;
// Years and days (from 1970) that chrono's calendar holds as they are; beyond them, whole eras
// are taken off first.
inline constexpr std::int64_t DirectYears = 30'000;
inline constexpr std::int64_t DirectDays = 10'000'000;

constexpr bool IsDirect(std::int64_t value, std::int64_t limit) noexcept {
  return value >= -limit && value <= limit;
}

// The year itself where chrono holds it, otherwise the year of the same place in its era.
constexpr chr::year ChronoYear(std::int64_t year) noexcept {
  return chr::year{
      static_cast<int>(IsDirect(year, DirectYears) ? year : FloorMod(year, YearsPerEra))};
}

}  // namespace civil_detail

// Divisible by 4, and not by 100 unless by 400.
constexpr bool IsLeapCivilYear(std::int64_t year) noexcept {
  return civil_detail::ChronoYear(year).is_leap();
}

// 28 to 31; 0 for a month outside 1 .. 12.
constexpr int DaysInCivilMonth(std::int64_t year, int month) noexcept {
  namespace chr = std::chrono;
  if (month < 1 || month > 12) return 0;
  const chr::year_month_day_last last{civil_detail::ChronoYear(year) /
                                      chr::month{static_cast<unsigned>(month)} / chr::last};
  return static_cast<int>(static_cast<unsigned>(last.day()));
}

// The day number of a date. It does not validate: a month beyond 1 .. 12 carries into the
// years, and a day beyond its month runs on into the next months (day 0 is the day before the
// 1st).
constexpr std::int64_t CivilToDayNumber(std::int64_t year, int month, int day) noexcept {
  using namespace civil_detail;
  const auto daysFrom1970 = [](std::int64_t y, int m) {
    const chr::sys_days first{chr::year{static_cast<int>(y)} /
                              chr::month{static_cast<unsigned>(m)} / chr::day{1}};
    return std::int64_t{first.time_since_epoch().count()};
  };
  if (month >= 1 && month <= 12 && IsDirect(year, DirectYears)) {
    return daysFrom1970(year, month) + UnixEpochDay + (std::int64_t{day} - 1);
  }
  const std::int64_t monthsFromJanuary = std::int64_t{month} - 1;
  const std::int64_t fullYear = year + FloorDiv(monthsFromJanuary, 12);
  const std::int64_t eras = FloorDiv(fullYear, YearsPerEra);
  return daysFrom1970(fullYear - eras * YearsPerEra,
                      static_cast<int>(FloorMod(monthsFromJanuary, 12)) + 1) +
         UnixEpochDay + eras * DaysPerEra + (std::int64_t{day} - 1);
}

constexpr TCivilDate DayNumberToCivil(std::int64_t dayNumber) noexcept {
  using namespace civil_detail;
  const std::int64_t sinceEpoch = dayNumber - UnixEpochDay;
  const std::int64_t eras = IsDirect(sinceEpoch, DirectDays) ? 0 : FloorDiv(sinceEpoch, DaysPerEra);
  const chr::year_month_day ymd{chr::sys_days{chr::days{sinceEpoch - eras * DaysPerEra}}};
  return {static_cast<int>(ymd.year()) + eras * YearsPerEra,
          static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

// The ISO day of the week, 1 = Monday .. 7 = Sunday, for every day number (day 1 was a
// Monday, day 0 a Sunday). Shifted by whole weeks so that one unsigned remainder serves for
// the days before day 1 too.
constexpr int IsoWeekDay(std::int64_t dayNumber) noexcept {
  constexpr std::int64_t WeeksShift = std::int64_t{7} << 52;
  return static_cast<int>(static_cast<std::uint64_t>(dayNumber - 1 + WeeksShift) % 7) + 1;
}

// A time of day in milliseconds carried into whole days: the day on which the moment `ms`
// milliseconds after the midnight that begins `dayNumber` lies, and the time of day there
// (0 .. 86,399,999), for negative and day-long times too.
struct TDayMoment {
  std::int64_t DayNumber = 0;
  std::int64_t Milliseconds = 0;
};
inline constexpr std::int64_t MillisecondsPerDay = 86'400'000;
constexpr TDayMoment CarryWholeDays(std::int64_t dayNumber, std::int64_t ms) noexcept {
  return {dayNumber + FloorDiv(ms, MillisecondsPerDay), FloorMod(ms, MillisecondsPerDay)};
}

// Milliseconds split into hours (all of them, not cut at a day), minutes, seconds and
// milliseconds. A negative duration splits its magnitude, each part then counting toward zero
// with a minus sign, as truncating division gives them.
struct TClockParts {
  std::int64_t Hours = 0;
  int Minutes = 0;
  int Seconds = 0;
  int Milliseconds = 0;
};
constexpr TClockParts SplitMilliseconds(std::int64_t ms) noexcept {
  namespace chr = std::chrono;
  const chr::hh_mm_ss<chr::milliseconds> parts{chr::milliseconds{ms}};
  const int sign = parts.is_negative() ? -1 : 1;
  return {sign * static_cast<std::int64_t>(parts.hours().count()),
          sign * static_cast<int>(parts.minutes().count()),
          sign * static_cast<int>(parts.seconds().count()),
          sign * static_cast<int>(parts.subseconds().count())};
}

}  // namespace orb
