// The calendar operations and the replaceable clock.
#include "toolkit/DateUtils.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

#include "toolkit/Exceptions.h"

namespace orb {

namespace {

// Dates are encoded to and decoded from a TDateTime, a count of days from 30 December 1899 with
// the time of day as its fraction, and the results are compared with known values, a full
// day-by-day count and the 400-year cycle of the calendar. Decoding has a narrower range than
// encoding, so values outside it are tested separately. The clock tests replace the source behind
// Now and LocalNow and check that the previous one returns. The last ones convert between a day
// number with milliseconds and a wall time in microseconds since 1970.
TEST(EncodeDateTest, KnownDays) {
  const struct {
    std::int32_t year;
    std::uint16_t month, day;
    TDateTime value;
  } cases[] = {
      {1899, 12, 30, 0},   {1900, 1, 1, 2},    {1970, 1, 1, 25569},     {2000, 2, 29, 36585},
      {2024, 3, 5, 45356}, {1, 1, 1, -693593}, {9999, 12, 31, 2958465},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EncodeDate(c.year, c.month, c.day), c.value)
        << c.year << "-" << c.month << "-" << c.day;
    EXPECT_EQ(DecodeDate(c.value),
              (TDecodedDate{static_cast<std::uint16_t>(c.year), c.month, c.day}))
        << c.year << "-" << c.month << "-" << c.day;
  }
}

// The century year 1900 is not a leap year, as it is divisible by 100 but not by 400. The last row
// uses a negative year and the largest 16-bit month and day, to show that the message repeats the
// numbers as given, without wrapping or clamping.
TEST(EncodeDateTest, ImpossibleDatesFailWithTheirNumbers) {
  const struct {
    std::int32_t year;
    std::uint16_t month, day;
    const char* message;
  } cases[] = {
      {2023, 2, 29, "2023-2-29 is not a valid date specification"},
      {1900, 2, 29, "1900-2-29 is not a valid date specification"},
      {2024, 4, 31, "2024-4-31 is not a valid date specification"},
      {2024, 13, 1, "2024-13-1 is not a valid date specification"},
      {2024, 0, 1, "2024-0-1 is not a valid date specification"},
      {2024, 1, 0, "2024-1-0 is not a valid date specification"},
      {-5, 65535, 65535, "-5-65535-65535 is not a valid date specification"},
  };
  for (const auto& c : cases) {
    try {
      EncodeDate(c.year, c.month, c.day);
      ADD_FAILURE() << c.message << ": accepted";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
}

// Every day of the years 1 to 9999, counted one by one from 1 January of year 1, encodes to
// its running number and decodes back, also with a time of day.
TEST(EncodeDateTest, AgreesWithADayByDayCountOverYears1To9999) {
  // The value of 1 January of year 1. It goes up by one with each day in the innermost loop, so on
  // entry to a month it stands for that month's first day.
  TDateTime expected = -693593;
  for (std::int32_t y = 1; y <= 9999; ++y) {
    for (std::uint16_t m = 1; m <= 12; ++m) {
      static constexpr std::uint16_t kLength[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
      const std::uint16_t length = m == 2 && IsLeapYear(y) ? 29 : kLength[m - 1];
      // Assertions stop at the first mismatch. The loops cover 3,652,059 days, and one early error
      // would otherwise be reported for each day after it.
      ASSERT_EQ(DaysInMonth(expected), length) << y << "-" << m;
      for (std::uint16_t d = 1; d <= length; ++d, ++expected) {
        ASSERT_EQ(EncodeDate(y, m, d), expected) << y << "-" << m << "-" << d;
        // Before 30 December 1899 the time of day counts away from zero.
        const TDateTime evening = expected >= 0 ? expected + 0.75 : expected - 0.75;
        // Decoding drops the fraction toward zero. For day -1 the evening is -1.75, which gives -1
        // again; adding 0.75 instead would give -0.25, which belongs to day 0.
        ASSERT_EQ(DecodeDate(evening), (TDecodedDate{static_cast<std::uint16_t>(y), m, d}))
            << y << "-" << m << "-" << d;
      }
    }
  }
}

TEST(EncodeDateTest, FarYearsExtendTheGregorianCalendarExactly) {
  // 400 years have 97 leap days: 400 * 365 + 97 = 146,097.
  constexpr double kDaysPer400Years = 146097;
  // 400 years later or earlier is the same calendar date, exactly 146,097 days apart.
  for (std::int32_t year : {-2000000000, -40000, -1, 0, 1, 2024, 9999, 10000, 65535, 2000000000}) {
    // Exact comparison is valid because even the year 2,000,000,000 is less than 10^12 days away,
    // and a double holds whole numbers of that size without rounding.
    EXPECT_EQ(EncodeDate(year + 400, 3, 1) - EncodeDate(year, 3, 1), kDaysPer400Years) << year;
  }
  EXPECT_EQ(EncodeDate(10000, 1, 1), EncodeDate(9999, 12, 31) + 1);
  EXPECT_EQ(EncodeDate(1, 1, 1), EncodeDate(0, 12, 31) + 1);
  EXPECT_EQ(EncodeDate(0, 3, 1), EncodeDate(0, 2, 29) + 1);  // year 0 (1 BC) is a leap year
  // Year -1 is not divisible by 4, so it has no 29 February.
  EXPECT_THROW(EncodeDate(-1, 2, 29), EConvertError);
  EXPECT_EQ(EncodeDate(-400, 1, 1), EncodeDate(0, 1, 1) - kDaysPer400Years);
  // The extreme years still encode, 400 years from their neighbours.
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  // The neighbour is taken inward from the limit, since going 400 years further out would overflow
  // the 32-bit year. The same holds for kMax below.
  EXPECT_EQ(EncodeDate(kMin + 400, 2, 28) - EncodeDate(kMin, 2, 28), kDaysPer400Years);
  EXPECT_EQ(EncodeDate(kMax, 2, 28) - EncodeDate(kMax - 400, 2, 28), kDaysPer400Years);
  // 146,097 is 7 * 20,871, so the week days repeat after 400 years and the years -1 and 399 must
  // agree.
  EXPECT_EQ(DayOfWeekISO(EncodeDate(-1, 1, 1)), DayOfWeekISO(EncodeDate(399, 1, 1)));
}

// A decoded year is an unsigned 16-bit number starting at 1, so 1 January 65536 and 31 December of
// year 0 both give all zeros. Infinite, huge and NaN values do the same instead of raising an
// error. A result of zeros thus means that there is no such date.
TEST(DecodeDateTest, ValuesWhoseYearDoesNotFitGiveZero) {
  const struct {
    TDateTime value;
    TDecodedDate date;
  } cases[] = {
      {-693594, {0, 0, 0}},  // 31 December of year 0
      {-693594.5, {0, 0, 0}},
      {-693593.5, {1, 1, 1}},  // the time of day is dropped toward zero
      {-1.25, {1899, 12, 29}},
      {-0.5, {1899, 12, 30}},
      {EncodeDate(65535, 12, 31) + 0.5, {65535, 12, 31}},
      {EncodeDate(65536, 1, 1), {0, 0, 0}},
      {1e300, {0, 0, 0}},
      {-1e300, {0, 0, 0}},
      {std::numeric_limits<double>::quiet_NaN(), {0, 0, 0}},
      {std::numeric_limits<double>::infinity(), {0, 0, 0}},
  };
  for (const auto& c : cases) {
    const TDecodedDate got = DecodeDate(c.value);
    EXPECT_EQ(got, c.date) << "value " << c.value << " gave " << got.Year << "-" << got.Month << "-"
                           << got.Day;
  }
}

TEST(CalendarTest, LeapYearsMonthLengthsAndWeekDays) {
  EXPECT_TRUE(IsLeapYear(2000));
  EXPECT_TRUE(IsLeapYear(2024));
  EXPECT_TRUE(IsLeapYear(0));
  EXPECT_TRUE(IsLeapYear(-4));
  EXPECT_FALSE(IsLeapYear(1900));
  EXPECT_FALSE(IsLeapYear(2023));
  EXPECT_FALSE(IsLeapYear(-1));
  EXPECT_EQ(DaysInMonth(EncodeDate(1900, 2, 10)), 28);
  EXPECT_EQ(DaysInMonth(EncodeDate(2000, 2, 10)), 29);
  // A time late in the day must not push the last day of the month into the next one.
  EXPECT_EQ(DaysInMonth(EncodeDate(2024, 2, 29) + 0.99), 29);
  // The century rule also holds for negative years: -100 is divisible by 100 only, while -400 is
  // divisible by 400.
  EXPECT_EQ(DaysInMonth(EncodeDate(-100, 2, 1)), 28);
  EXPECT_EQ(DaysInMonth(EncodeDate(-400, 2, 1)), 29);
  // A value without a date gives 0 days, not an exception.
  EXPECT_EQ(DaysInMonth(std::numeric_limits<double>::quiet_NaN()), 0);
  EXPECT_EQ(DayOfWeekISO(0), 6);                       // 30 December 1899, a Saturday
  EXPECT_EQ(DayOfWeekISO(EncodeDate(2024, 3, 5)), 2);  // a Tuesday
  EXPECT_EQ(DayOfWeekISO(EncodeDate(1, 1, 1)), 1);     // a Monday
  EXPECT_EQ(DayOfWeekISO(-1.25), 5);                   // 29 December 1899, a Friday
  // The week runs from Monday as 1 to Sunday as 7, so the day before the Monday that starts year 1
  // is 7 and not 0.
  EXPECT_EQ(DayOfWeekISO(EncodeDate(0, 12, 31)), 7);
}

TEST(ClockTest, FixedClockPinsNowAndRestoresThePreviousSource) {
  const TDateTime outer = EncodeDate(2024, 3, 5) + 0.5;
  const TDateTime inner = EncodeDate(2030, 1, 1);
  {
    TFixedClock pin(outer);
    EXPECT_EQ(Now(), outer);
    {
      TFixedClock again(inner);
      EXPECT_EQ(Now(), inner);
    }
    EXPECT_EQ(Now(), outer);
    // Replaces the source while the outer pin is still alive. The pin's destructor must put back
    // what was there before the pin, not this function. 42.25 lies in February 1900, so the
    // machine's clock will not return it by chance.
    SetClockSource([] { return 42.25; });
    EXPECT_EQ(Now(), 42.25);
  }
  // Back to the machine's clock.
  EXPECT_NE(Now(), 42.25);
}

TEST(ClockTest, LocalClockReadsTheMachinesLocalTime) {
  // Taken before Now, so the expected time cannot be later than the measured one apart from
  // rounding.
  const std::time_t before = std::time(nullptr);
  const TDateTime now = Now();
  std::tm local{};
  localtime_r(&before, &local);
  // The C fields need adjusting: tm_year counts from 1900 and tm_mon from 0.
  const TDateTime expected =
      EncodeDate(local.tm_year + 1900, static_cast<std::uint16_t>(local.tm_mon + 1),
                 static_cast<std::uint16_t>(local.tm_mday)) +
      (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) / 86400.0;
  EXPECT_NEAR(now, expected, 5.0 / 86400) << "more than five seconds apart";
  // The slack of 1e-9 days is less than a tenth of a millisecond and only absorbs floating point
  // rounding.
  EXPECT_GE(now, expected - 1e-9);
}

// The wall time of a day and time and back, to the millisecond, before and after 1970 too.
TEST(ClockTest, WallTimesAndDayMomentsConvertBothWays) {
  struct TRow {
    std::int64_t DayNumber;
    std::int64_t Ms;
    std::int64_t MicrosSince1970;
  };
  // Day numbers count 1 January of year 1 as day 1, so 1 January 1970 is 25,569 + 693,593 + 1 =
  // 719,163.
  constexpr std::int64_t kDay1970 = 719'163;
  constexpr std::int64_t kDayUs = 86'400'000'000;
  // The third row is the last millisecond before 1970: one day back plus 86,399,999 ms is -1,000
  // microseconds.
  const TRow rows[] = {
      {kDay1970, 0, 0},
      {kDay1970, 1, 1'000},
      {kDay1970 - 1, 86'399'999, -1'000},
      {kDay1970 + 20'000, 43'200'000, 20'000 * kDayUs + 43'200'000'000},
      {1, 0, (1 - kDay1970) * kDayUs},  // 1 January of year 1
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.DayNumber);
    const TWallTime wall = WallTimeOf(row.DayNumber, row.Ms);
    EXPECT_EQ(wall.time_since_epoch().count(), row.MicrosSince1970);
    const TDayMoment back = DayMomentOf(wall);
    // Times before 1970 have to round down to the earlier day. Rounding toward zero would put
    // -1,000 microseconds on 1 January 1970 with a negative time of day.
    EXPECT_EQ(back.DayNumber, row.DayNumber);
    EXPECT_EQ(back.Milliseconds, row.Ms);
    // Any microsecond of a millisecond is that millisecond.
    EXPECT_EQ(DayMomentOf(wall + std::chrono::microseconds(999)).Milliseconds, row.Ms);
  }
  // A day beyond any calendar is held within range instead of overflowing.
  EXPECT_LT(WallTimeOf(std::int64_t{1} << 40, 0).time_since_epoch().count(), 0x7FFF'FFFF'FFFF'FFFF);
}

TEST(ClockTest, LocalNowFollowsTheClockSourceAndNowIsItsMillisecond) {
  {
    // A quarter of a millisecond past noon, which keeps the value clear of the millisecond
    // boundary, so that rounding in the sum cannot make it the millisecond before.
    TFixedClock pin(EncodeDate(2024, 3, 31) + 0.5 + 0.25 / MillisecondsPerDay);
    // 31 March 2024 is 45,382 as a TDateTime, and adding 693,594 gives this day number.
    EXPECT_EQ(DayMomentOf(LocalNow()).DayNumber, 738'976);
    EXPECT_EQ(DayMomentOf(LocalNow()).Milliseconds, 43'200'000);
  }
  // The wall time is read first, so Now may be slightly later but not earlier. The two checks at
  // the end depend on this order.
  const TWallTime wall = LocalNow();
  const TDateTime now = Now();
  const TDayMoment moment = DayMomentOf(wall);
  // Subtracting DateDelta moves the day number from its own origin to that of TDateTime, where day
  // 0 is 30 December 1899.
  const double fromWall = static_cast<double>(moment.DayNumber - DateDelta) +
                          static_cast<double>(moment.Milliseconds) / MillisecondsPerDay;
  EXPECT_NEAR(now, fromWall, 5.0 / 86400) << "the two clocks are more than five seconds apart";
  EXPECT_GE(now, fromWall - 1e-9);
}

}  // namespace

}  // namespace orb
