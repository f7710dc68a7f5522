// Conversions between the toolkit's date-time value and the engine's time stamp.
#include "engine/OrbTimeStamp.h"

#include <cmath>
#include <limits>

namespace orb {

namespace {

// Rounds to the nearest integer, halves to the even neighbour, whatever the floating-point
// environment's rounding mode.
double RoundHalfEven(double x) {
  const double below = std::floor(x);
  const double rest = x - below;
  if (rest > 0.5) return below + 1;
  if (rest < 0.5) return below;
  return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

std::int32_t ClampToInt32(double x) {
  constexpr double lo = std::numeric_limits<std::int32_t>::min();
  constexpr double hi = std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(x < lo ? lo : (x > hi ? hi : x));
}

}  // namespace

TTimeStamp DateTimeToTimeStamp(TDateTime value) {
  // A value that is no number has no point in time; one beyond the day range is held at its end.
  if (std::isnan(value)) return NullTimeStamp();
  const double days = std::trunc(value);
  const double fraction = std::isinf(value) ? 0.0 : value - days;
  TTimeStamp result;
  result.Time = static_cast<std::int32_t>(RoundHalfEven(std::fabs(fraction) * MSecsPerDay));
  result.Date = ClampToInt32(days + DateDelta);
  return result;
}

TDateTime TimeStampToDateTime(const TTimeStamp& stamp) {
  const double days = static_cast<double>(stamp.Date) - DateDelta;
  const double dayPart = static_cast<double>(stamp.Time) / MSecsPerDay;
  const double fraction = dayPart - std::trunc(dayPart);
  return days >= 0 ? days + fraction : days - fraction;
}

}  // namespace orb
