// Positions of days within a month against a count over the month's days.
#include "engine/OrbMonthPositions.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "toolkit/DateUtils.h"

namespace orb {

namespace {

// The weekdays (1 = Monday .. 7 = Sunday) of the days of a month, found day by day.
std::vector<int> WeekDaysOfMonth(std::int32_t year, int month) {
  // Element d - 1 holds the weekday of day d, and the size is the month's length; CountedPosition
  // relies on both.
  std::vector<int> days;
  const std::uint16_t m = static_cast<std::uint16_t>(month);
  const int length = DaysInMonth(EncodeDate(year, m, 1));
  for (int d = 1; d <= length; ++d)
    days.push_back(DayOfWeekISO(EncodeDate(year, m, static_cast<std::uint16_t>(d))));
  return days;
}

// The index-th day of the month (from the end when negative) for which `matches` holds, by
// counting; 0 when there is none.
template <class Pred>
int CountedPosition(const std::vector<int>& weekDays, int index, Pred matches) {
  const int length = static_cast<int>(weekDays.size());
  int seen = 0;
  for (int i = 0; i < length; ++i) {
    // A negative index walks from the last day backwards. For May 2024 and index -1 the walk
    // begins at day 31, a Friday, which is already the last weekday.
    const int day = index > 0 ? i + 1 : length - i;
    // `seen` grows only on a match, because && skips the increment otherwise.
    if (matches(weekDays[day - 1]) && ++seen == (index > 0 ? index : -index)) return day;
  }
  return 0;
}

bool IsWeekDay(int w) {
  return w <= 5;
}
bool IsWeekendDay(int w) {
  return w >= 6;
}

// Compares every position function with the count for one month. The expectations are non-fatal,
// so one call reports all the mismatches of its month.
void ExpectMonthMatchesCount(std::int32_t year, int month) {
  const std::vector<int> weekDays = WeekDaysOfMonth(year, month);
  const auto where = [&](int index) {
    return ::testing::Message() << year << "-" << month << " index " << index;
  };
  EXPECT_EQ(FirstWeekDay(year, month), CountedPosition(weekDays, 1, IsWeekDay)) << where(1);
  EXPECT_EQ(LastWeekDay(year, month), CountedPosition(weekDays, -1, IsWeekDay)) << where(-1);
  EXPECT_EQ(FirstWeekendDay(year, month), CountedPosition(weekDays, 1, IsWeekendDay)) << where(1);
  EXPECT_EQ(LastWeekendDay(year, month), CountedPosition(weekDays, -1, IsWeekendDay)) << where(-1);
  // A month has at most 23 weekdays and 10 weekend days, so the range runs past the last position
  // in both directions and covers the answer 0 as well.
  for (int index = -24; index <= 24; ++index) {
    EXPECT_EQ(IndexedWeekDay(year, month, index),
              index ? CountedPosition(weekDays, index, IsWeekDay) : 0)
        << where(index) << " weekday";
    EXPECT_EQ(IndexedWeekendDay(year, month, index),
              index ? CountedPosition(weekDays, index, IsWeekendDay) : 0)
        << where(index) << " weekend day";
  }
  for (int dow = 1; dow <= 7; ++dow) {
    const auto isDow = [dow](int w) { return w == dow; };
    EXPECT_EQ(FirstDayOfWeek(year, month, dow), CountedPosition(weekDays, 1, isDow))
        << where(1) << " day of week " << dow;
    EXPECT_EQ(LastDayOfWeek(year, month, dow), CountedPosition(weekDays, -1, isDow))
        << where(-1) << " day of week " << dow;
    // No day of the week comes more than five times in a month, so 6 and -6 must find nothing.
    for (int index = -6; index <= 6; ++index) {
      EXPECT_EQ(IndexedDayOfWeek(year, month, dow, index),
                index ? CountedPosition(weekDays, index, isDow) : 0)
          << where(index) << " day of week " << dow;
    }
  }
}

// Every month of a 400-year cycle (which repeats exactly), and some far away years.
TEST(MonthPositionsTest, EqualACountOverTheDaysOfEveryMonth) {
  // 400 Gregorian years are 146'097 days, exactly 20'871 weeks, so weekdays and leap years both
  // repeat after them.
  for (std::int32_t year = 2000; year < 2400; ++year) {
    for (int month = 1; month <= 12; ++month) ExpectMonthMatchesCount(year, month);
    // Stops after the first year with a mismatch, so that one fault does not flood the log with
    // hundreds of years of failures.
    if (HasFailure()) return;
  }
  // These years leave the common ranges: zero and negative years, 65536, which does not fit in 16
  // bits, and 2'000'000'000, where counting the days up to it passes 32 bits.
  for (std::int32_t year : {1, 1582, 1899, 9999, 0, -1, -44, 10000, 65536, 2'000'000'000})
    for (int month = 1; month <= 12; ++month) ExpectMonthMatchesCount(year, month);
}

TEST(MonthPositionsTest, WorkedExamples) {
  // May 2024 begins on a Wednesday; September 2024 on a Sunday.
  ASSERT_EQ(DayOfWeekISO(EncodeDate(2024, 5, 1)), 3);
  ASSERT_EQ(DayOfWeekISO(EncodeDate(2024, 9, 1)), 7);
  // From Wednesday the 1st, the third weekday is Friday the 3rd and the fourth is Monday the 6th,
  // past the weekend. The month has 23 weekdays, so the 24th does not exist.
  EXPECT_EQ(IndexedWeekDay(2024, 5, 3), 3);
  EXPECT_EQ(IndexedWeekDay(2024, 5, 4), 6);
  EXPECT_EQ(IndexedWeekDay(2024, 5, 24), 0);
  // Sunday the 1st stands alone as the first weekend day; its Saturday belongs to August.
  const int weekendDays[] = {1, 7, 8, 14};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(IndexedWeekendDay(2024, 9, i + 1), weekendDays[i]) << i + 1;
  // February 2023 has exactly four of each day of the week.
  for (int dow = 1; dow <= 7; ++dow) {
    EXPECT_EQ(IndexedDayOfWeek(2023, 2, dow, 5), 0) << dow;
    EXPECT_EQ(IndexedDayOfWeek(2023, 2, dow, -5), 0) << dow;
  }
}

// Invalid arguments must yield 0, which is no day of a month, rather than a clamped position. The
// values just outside each range test the bounds, the extreme ones the arithmetic.
TEST(MonthPositionsTest, ArgumentsOutOfRangeGiveZero) {
  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr int kMax = std::numeric_limits<int>::max();
  for (int month : {0, 13, -1, kMin, kMax}) {
    EXPECT_EQ(FirstWeekDay(2024, month), 0) << month;
    EXPECT_EQ(LastWeekDay(2024, month), 0) << month;
    EXPECT_EQ(FirstWeekendDay(2024, month), 0) << month;
    EXPECT_EQ(LastWeekendDay(2024, month), 0) << month;
    EXPECT_EQ(IndexedWeekDay(2024, month, 1), 0) << month;
    EXPECT_EQ(IndexedWeekendDay(2024, month, 1), 0) << month;
    EXPECT_EQ(FirstDayOfWeek(2024, month, 1), 0) << month;
    EXPECT_EQ(LastDayOfWeek(2024, month, 1), 0) << month;
    EXPECT_EQ(IndexedDayOfWeek(2024, month, 1, 1), 0) << month;
  }
  for (int dow : {0, 8, -1, kMin, kMax}) {
    EXPECT_EQ(FirstDayOfWeek(2024, 5, dow), 0) << dow;
    EXPECT_EQ(LastDayOfWeek(2024, 5, dow), 0) << dow;
    EXPECT_EQ(IndexedDayOfWeek(2024, 5, dow, 1), 0) << dow;
  }
  // kMin has no positive counterpart in int, so negating it would overflow; kMin + 1 is the lowest
  // index that can be negated.
  for (int index : {kMin, kMin + 1, kMax}) {
    EXPECT_EQ(IndexedWeekDay(2024, 5, index), 0) << index;
    EXPECT_EQ(IndexedWeekendDay(2024, 5, index), 0) << index;
    EXPECT_EQ(IndexedDayOfWeek(2024, 5, 3, index), 0) << index;
  }
}

}  // namespace

}  // namespace orb
