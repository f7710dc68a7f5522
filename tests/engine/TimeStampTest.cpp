// The time stamp: comparison, conversions to and from the toolkit's date-time value.
#include "engine/OrbTimeStamp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/OrbDayNumbers.h"
#include "tests/engine/ScheduleCoreSupport.h"

namespace orb {

namespace {

using core_test::Text;

TEST(TimeStampTest, ComparesDateFirstThenTimeAsSignedNumbers) {
  const struct {
    TTimeStamp a, b;
    int expected;
  } cases[] = {
      {{5, 10}, {-1, 10}, 1},
      {{-1, 10}, {5, 10}, -1},
      {{7, 10}, {7, 10}, 0},
      {{23 * 3'600'000 + 59 * 60'000, 10}, {0, 11}, -1},
      {NullTimeStamp(), {0, 1}, -1},
      {NullTimeStamp(), {-5, 1}, -1},
      {{0, -3}, {0, 2}, -1},
      {{std::numeric_limits<std::int32_t>::max(), 1},
       {std::numeric_limits<std::int32_t>::min(), 2},
       -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CompareTimeStamps(c.a, c.b), c.expected) << Text(c.a) << " vs " << Text(c.b);
    EXPECT_EQ(CompareTimeStamps(c.b, c.a), -c.expected) << Text(c.b) << " vs " << Text(c.a);
    EXPECT_EQ(EqualTimeStamps(c.a, c.b), c.expected == 0) << Text(c.a) << " vs " << Text(c.b);
  }
}

TEST(TimeStampTest, NullStampAndSmallHelpers) {
  EXPECT_EQ(NullTimeStamp().Time, -1);
  EXPECT_EQ(NullTimeStamp().Date, 0);
  EXPECT_TRUE(IsNullTimeStamp({-1, 0}));
  EXPECT_FALSE(IsNullTimeStamp({0, 0}));
  EXPECT_FALSE(IsNullTimeStamp({-1, 1}));
  EXPECT_EQ(HoursToMSecs(24), MSecsPerDay);
}

// The day of the week of a stamp is the ISO day of its date for every Date, also for day 0
// (31 December of year 0, a Sunday) and the days before it, and agrees with the toolkit's day
// of the week of the same date and with the week-day bit the recurring kinds test.
TEST(TimeStampTest, DayOfWeekOverTheWholeRangeOfDate) {
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  const struct {
    std::int32_t Date;
    int WeekDay;
  } cases[] = {
      {1, 1},          // 1 January of year 1, a Monday
      {DateDelta, 6},  // 30 December 1899, a Saturday
      {0, 7},          // 31 December of year 0, a Sunday
      {-1, 6},        {-5, 2}, {-6, 1}, {-7, 7}, {-8, 6}, {kMax, 1},  // 11 July 5879611, a Monday
      {kMin, 5},                                                      // 22 June -5879610, a Friday
      {kMin + 1, 6},
  };
  for (const auto& c : cases) {
    const TTimeStamp stamp{0, c.Date};
    EXPECT_EQ(TimeStampDayOfWeek(stamp), c.WeekDay) << "day " << c.Date;
    EXPECT_EQ(DayOfWeekISO(TimeStampToDateTime(stamp)), c.WeekDay) << "day " << c.Date;
    EXPECT_EQ(WeekDayIndex(c.Date), c.WeekDay - 1) << "day " << c.Date;
  }
  EXPECT_EQ(TimeStampDayOfWeek(Day(2024, 3, 10)), 7);
}

TEST(TimeStampTest, DateTimeConversionsBothWays) {
  // Each value converts to the stamp, and the stamp back to the value.
  const struct {
    TDateTime value;
    TTimeStamp stamp;
  } cases[] = {
      {0, {0, DateDelta}},
      {1.5, {43'200'000, DateDelta + 1}},
      {-1.25, {21'600'000, DateDelta - 1}},
      {45356.75, {64'800'000, DateDelta + 45356}},
      {-693593, {0, 1}},
      {2958465 + 0.5, {43'200'000, 2958465 + DateDelta}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DateTimeToTimeStamp(c.value), c.stamp)
        << "value " << c.value << " gave " << Text(DateTimeToTimeStamp(c.value));
    EXPECT_EQ(TimeStampToDateTime(c.stamp), c.value) << Text(c.stamp);
  }
}

TEST(TimeStampTest, MillisecondsRoundHalfToEven) {
  // 2^-11 of a day is exactly 42,187.5 ms, 3 * 2^-11 exactly 126,562.5 ms.
  const double step = std::ldexp(1.0, -11);
  const struct {
    TDateTime value;
    std::int32_t time;
  } cases[] = {
      {1 + step, 42'188},         {1 + 3 * step, 126'562},    {1 + 5 * step, 210'938},
      {-(2 + step), 42'188},      {-(2 + 3 * step), 126'562}, {1 + 0.4 / MSecsPerDay, 0},
      {1 + 0.6 / MSecsPerDay, 1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DateTimeToTimeStamp(c.value).Time, c.time) << "value " << c.value;
  }
}

TEST(TimeStampTest, WholeDaysOfTheTimeAreDroppedOnTheWayBack) {
  EXPECT_EQ(TimeStampToDateTime({MSecsPerDay + 43'200'000, DateDelta + 1}), 1.5);
  EXPECT_EQ(TimeStampToDateTime({MSecsPerDay, DateDelta + 3}), 3.0);
  // Before the origin the time of day counts away from zero.
  EXPECT_EQ(TimeStampToDateTime({64'800'000, DateDelta - 2}), -2.75);
  // Just before the origin and just after it share their stamp's day.
  EXPECT_EQ(DateTimeToTimeStamp(-0.5), (TTimeStamp{43'200'000, DateDelta}));
}

TEST(TimeStampTest, ValuesThatAreNoNumberOrOutOfRange) {
  EXPECT_TRUE(IsNullTimeStamp(DateTimeToTimeStamp(std::numeric_limits<double>::quiet_NaN())));
  EXPECT_EQ(DateTimeToTimeStamp(1e300).Date, std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(DateTimeToTimeStamp(-1e300).Date, std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(DateTimeToTimeStamp(std::numeric_limits<double>::infinity()).Time, 0);
}

}  // namespace

}  // namespace orb
