// The engine's point in time: a day number and the milliseconds since that day's midnight.
#pragma once

#include <compare>
#include <cstdint>

#include <orbschedule/toolkit/DateUtils.h>

namespace orb {

struct TTimeStamp {
  std::int32_t Time = 0;  // milliseconds since midnight; -1 while searching means "before 0"
  std::int32_t Date = 0;  // day 1 is 1 January of year 1; a TDateTime's whole days + 693,594

  friend constexpr auto operator<=>(const TTimeStamp& a, const TTimeStamp& b) {
    if (auto c = a.Date <=> b.Date; c != 0) return c;
    return a.Time <=> b.Time;
  }
  friend constexpr bool operator==(const TTimeStamp&, const TTimeStamp&) = default;
};

inline constexpr std::int32_t MSecsPerDay = MillisecondsPerDay;

constexpr TTimeStamp NullTimeStamp() {
  return {-1, 0};
}
// -1, 0 or +1: Date first, then Time, both signed.
constexpr int CompareTimeStamps(const TTimeStamp& a, const TTimeStamp& b) {
  const auto c = a <=> b;
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}
constexpr bool EqualTimeStamps(const TTimeStamp& a, const TTimeStamp& b) {
  return a == b;
}
constexpr bool IsNullTimeStamp(const TTimeStamp& s) {
  return s == NullTimeStamp();
}
constexpr std::int32_t HoursToMSecs(std::int32_t hours) {
  return hours * 3'600'000;
}
// The ISO day of the week, 1 = Monday .. 7 = Sunday, for every Date (day 1 was a Monday, day 0
// a Sunday).
constexpr int TimeStampDayOfWeek(const TTimeStamp& s) {
  return IsoWeekDay(s.Date);
}

// The calendar date and clock time of a stamp's moment, as its texts show them: whole days
// held in Time (a Time of a day or more, or a negative one) are carried into the date first.
// A date before 1 January of year 1 is 0-0-0.
struct TStampMoment {
  TCivilDate Date;
  TClockParts Clock;  // Hours 0 .. 23
};
constexpr TStampMoment StampMoment(const TTimeStamp& s) {
  const TDayMoment moment = CarryWholeDays(s.Date, s.Time);
  return {moment.DayNumber >= 1 ? DayNumberToCivil(moment.DayNumber) : TCivilDate{},
          SplitMilliseconds(moment.Milliseconds)};
}

TTimeStamp DateTimeToTimeStamp(TDateTime value);
TDateTime TimeStampToDateTime(const TTimeStamp& stamp);

}  // namespace orb
