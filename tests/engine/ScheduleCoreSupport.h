// Helpers of the schedule engine's tests: stamps of calendar days and their text in failure
// messages, and a fixture that pins the clock.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/OrbSchedule.h"
#include "toolkit/DateUtils.h"
#include "toolkit/SysUtils.h"

namespace orb {

// The stamp of a calendar day at `time` milliseconds after its midnight, built through the
// toolkit's calendar.
inline TTimeStamp Day(int year, int month, int day, std::int32_t time = 0) {
  TTimeStamp stamp = DateTimeToTimeStamp(
      EncodeDate(year, static_cast<std::uint16_t>(month), static_cast<std::uint16_t>(day)));
  stamp.Time = time;
  return stamp;
}

namespace core_test {

inline constexpr std::int32_t kHour = 3'600'000;
inline constexpr std::int32_t kMinute = 60'000;
inline constexpr std::int32_t kSecond = 1'000;

inline TTimeStamp Plus(TTimeStamp stamp, std::int32_t days, std::int32_t ms = 0) {
  stamp.Date += days;
  stamp.Time += ms;
  return stamp;
}

inline std::string Text(const TTimeStamp& s) {
  if (IsNullTimeStamp(s)) return "null";
  return Format("{Date %d, Time %d}", s.Date, s.Time);
}

// Now() is 5 March 2024 09:30:15.250 while a test of this fixture runs.
struct TPinnedClockFixture : ::testing::Test {
  static TDateTime PinnedNow() {
    return EncodeDate(2024, 3, 5) + (9.0 * kHour + 30 * kMinute + 15 * kSecond + 250) / MSecsPerDay;
  }
  TFixedClock Clock{PinnedNow()};
  const TTimeStamp Today = Day(2024, 3, 5);
};

}  // namespace core_test

}  // namespace orb
