// TDateTime to Qt's date and time values and back.
#include "toolkit/qt/OrbQtDateTime.h"

#include <cmath>
#include <cstdint>

namespace orb {

namespace {
// Date and time of day convert separately: the date through a day number shifted by DateDelta, the
// time through milliseconds since midnight.
constexpr double MSecsPerDayF = 86'400'000.0;
constexpr std::int64_t YearLimit = 999'999;
}  // namespace

TDateTime DatePartOf(TDateTime value) {
  return std::trunc(value);
}

TDateTime TimeOfDayOf(TDateTime value) {
  return std::fabs(value - std::trunc(value));
}

TDateTime ComposeDateTime(TDateTime datePart, TDateTime timeOfDay) {
  const TDateTime days = std::trunc(datePart);
  // Below zero the fraction is subtracted: -1 and 0.25 give -1.25, where adding would give -0.75
  // and lose the day.
  return days < 0 ? days - timeOfDay : days + timeOfDay;
}

QDate DateTimeToQDate(TDateTime value) {
  // This coarse bound keeps the cast to int64 in range; the exact year check needs the converted
  // date.
  if (!std::isfinite(value) || std::fabs(value) > YearLimit * 366.0) return {};
  const TCivilDate civil =
      DayNumberToCivil(static_cast<std::int64_t>(std::trunc(value)) + DateDelta);
  if (civil.Year < -YearLimit || civil.Year > YearLimit) return {};
  return QDate(static_cast<int>(civil.Year), static_cast<int>(civil.Month),
               static_cast<int>(civil.Day));
}

TDateTime QDateToDateTime(QDate date) {
  return static_cast<TDateTime>(CivilToDayNumber(date.year(), date.month(), date.day()) -
                                DateDelta);
}

QTime DateTimeToQTime(TDateTime value) {
  if (!std::isfinite(value)) return QTime(0, 0);
  const double ms = std::round(TimeOfDayOf(value) * MSecsPerDayF);
  // Rounding can reach 86,400,000 in a day's last half millisecond, which QTime treats as invalid,
  // so it stays at 23:59:59.999 without carrying into the next day.
  const int clamped = static_cast<int>(std::fmin(std::fmax(ms, 0.0), MSecsPerDayF - 1));
  return QTime::fromMSecsSinceStartOfDay(clamped);
}

TDateTime QTimeToDateTime(QTime time) {
  return time.msecsSinceStartOfDay() / MSecsPerDayF;
}

}  // namespace orb
