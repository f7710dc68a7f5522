// The civil calendar against known dates, a plain day-by-day walk of the calendar, and its
// own inverse, over the whole range of 32-bit day numbers.
#include "toolkit/CivilCalendar.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>

namespace orb {

// Failure messages show dates as dates.
inline void PrintTo(const TCivilDate& d, std::ostream* os) {
  *os << d.Year << "-" << d.Month << "-" << d.Day;
}

namespace {

constexpr std::int64_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int64_t kDaysPerEra = 146'097;

// What the calendar can also be used for before it runs.
static_assert(CivilToDayNumber(1, 1, 1) == 1);
static_assert(DayNumberToCivil(0) == TCivilDate{0, 12, 31});
static_assert(IsoWeekDay(1) == 1 && IsoWeekDay(0) == 7);
static_assert(DaysInCivilMonth(2000, 2) == 29 && !IsLeapCivilYear(1900));

// Dates whose day number and day of the week are known from elsewhere (the day numbers of the
// years 1 to 9999 are the proleptic Gregorian ordinals of the usual date libraries).
struct TKnownDay {
  std::int64_t DayNumber;
  TCivilDate Date;
  int WeekDay;  // 1 = Monday .. 7 = Sunday
};

const TKnownDay KnownDays[] = {
    {1, {1, 1, 1}, 1},
    {0, {0, 12, 31}, 7},
    {-365, {0, 1, 1}, 6},  // year 0 (1 BC) is a leap year of 366 days
    {577'736, {1582, 10, 15}, 5},
    {693'594, {1899, 12, 30}, 6},
    {693'654, {1900, 2, 28}, 3},
    {693'655, {1900, 3, 1}, 4},  // 1900 is no leap year
    {719'163, {1970, 1, 1}, 4},
    {730'179, {2000, 2, 29}, 2},
    {730'180, {2000, 3, 1}, 3},
    {734'994, {2013, 5, 6}, 1},
    {738'950, {2024, 3, 5}, 2},
    {766'703, {2100, 2, 28}, 7},
    {766'704, {2100, 3, 1}, 1},  // 2100 is no leap year
    {3'652'059, {9999, 12, 31}, 5},
    {3'652'060, {10000, 1, 1}, 6},
    {24'000'000, {65710, 10, 8}, 3},
    {kMax32, {5'879'611, 7, 11}, 1},
    {kMin32, {-5'879'610, 6, 22}, 5},
};

TEST(CivilCalendar, KnownDaysBothWays) {
  for (const TKnownDay& k : KnownDays) {
    EXPECT_EQ(DayNumberToCivil(k.DayNumber), k.Date) << "day " << k.DayNumber;
    EXPECT_EQ(CivilToDayNumber(k.Date.Year, k.Date.Month, k.Date.Day), k.DayNumber)
        << "day " << k.DayNumber;
    EXPECT_EQ(IsoWeekDay(k.DayNumber), k.WeekDay) << "day " << k.DayNumber;
  }
}

// 400 years later is the same date and the same day of the week, 146,097 days on.
TEST(CivilCalendar, ErasRepeatExactly) {
  for (const TKnownDay& k : KnownDays) {
    for (std::int64_t eras : {-14'000, -2, -1, 1, 3, 14'000}) {
      const std::int64_t day = k.DayNumber + eras * kDaysPerEra;
      const TCivilDate date{k.Date.Year + eras * 400, k.Date.Month, k.Date.Day};
      EXPECT_EQ(DayNumberToCivil(day), date) << "day " << day;
      EXPECT_EQ(CivilToDayNumber(date.Year, date.Month, date.Day), day) << "day " << day;
      EXPECT_EQ(IsoWeekDay(day), k.WeekDay) << "day " << day;
    }
  }
}

// ---- A plain walk of the calendar, one day at a time ----

bool PlainLeapYear(std::int64_t year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int PlainMonthLength(std::int64_t year, int month) {
  static constexpr int kLength[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && PlainLeapYear(year) ? 29 : kLength[month - 1];
}

TCivilDate NextDate(TCivilDate d) {
  if (d.Day < PlainMonthLength(d.Year, d.Month)) return {d.Year, d.Month, d.Day + 1};
  if (d.Month < 12) return {d.Year, d.Month + 1, 1};
  return {d.Year + 1, 1, 1};
}

// From `first`, `count` days on: each day's date is the one after the day before, its day of
// the week the one after, and each converts back to its day number.
void WalkDays(std::int64_t first, std::int64_t count) {
  TCivilDate date = DayNumberToCivil(first);
  int weekDay = IsoWeekDay(first);
  for (std::int64_t day = first; day < first + count; ++day) {
    ASSERT_EQ(DayNumberToCivil(day), date) << "day " << day;
    ASSERT_EQ(CivilToDayNumber(date.Year, date.Month, date.Day), day) << "day " << day;
    ASSERT_EQ(IsoWeekDay(day), weekDay) << "day " << day;
    ASSERT_EQ(DaysInCivilMonth(date.Year, date.Month), PlainMonthLength(date.Year, date.Month))
        << "day " << day;
    date = NextDate(date);
    weekDay = weekDay % 7 + 1;
  }
}

TEST(CivilCalendar, DayByDayAtTheEndsOfThe32BitRange) {
  WalkDays(kMin32, 1'000);
  WalkDays(kMax32 - 1'000, 1'001);
}

TEST(CivilCalendar, DayByDayAcrossEraBoundaries) {
  // Era boundaries of the shift lie where 1970 + 400 k begins; year 0 and the first years lie
  // between them.
  const std::int64_t epoch = CivilToDayNumber(1970, 1, 1);
  for (std::int64_t eras : {-14'699, -5, -4, -1, 0, 1, 2, 14'698}) {
    WalkDays(epoch + eras * kDaysPerEra - 400, 800);
  }
  WalkDays(-800, 1'600);  // around day 0, year 0 and year 1
}

TEST(CivilCalendar, DayByDayOverTheYears1600To2400) {
  WalkDays(CivilToDayNumber(1600, 1, 1), 2 * kDaysPerEra);
}

TEST(CivilCalendar, LeapYearsAndMonthLengths) {
  const struct {
    std::int64_t Year;
    bool Leap;
  } years[] = {
      {1900, false}, {2000, true}, {2100, false},   {2400, true},   {2024, true},
      {2023, false}, {0, true},    {-1, false},     {-4, true},     {-100, false},
      {-400, true},  {1, false},   {kMax32, false}, {kMin32, true},  // -2^31 is divisible by 400
  };
  for (const auto& y : years) {
    EXPECT_EQ(IsLeapCivilYear(y.Year), y.Leap) << y.Year;
    EXPECT_EQ(DaysInCivilMonth(y.Year, 2), y.Leap ? 29 : 28) << y.Year;
    EXPECT_EQ(DaysInCivilMonth(y.Year, 1), 31) << y.Year;
    EXPECT_EQ(DaysInCivilMonth(y.Year, 4), 30) << y.Year;
    EXPECT_EQ(DaysInCivilMonth(y.Year, 12), 31) << y.Year;
  }
  for (int month : {0, 13, -1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()})
    EXPECT_EQ(DaysInCivilMonth(2024, month), 0) << month;
}

TEST(CivilCalendar, DayNumbersCarryMonthsAndDaysBeyondTheirRange) {
  EXPECT_EQ(CivilToDayNumber(2023, 2, 29), CivilToDayNumber(2023, 3, 1));
  EXPECT_EQ(CivilToDayNumber(2023, 13, 1), CivilToDayNumber(2024, 1, 1));
  EXPECT_EQ(CivilToDayNumber(2023, 0, 1), CivilToDayNumber(2022, 12, 1));
  EXPECT_EQ(CivilToDayNumber(2023, -23, 1), CivilToDayNumber(2021, 1, 1));
  EXPECT_EQ(CivilToDayNumber(2024, 3, 0), CivilToDayNumber(2024, 2, 29));
  EXPECT_EQ(CivilToDayNumber(2024, 1, 366), CivilToDayNumber(2024, 12, 31));
}

TEST(CivilCalendar, FloorDivisionAndRemainder) {
  const struct {
    std::int64_t A, B, Quotient, Remainder;
  } cases[] = {
      {7, 7, 1, 0},
      {6, 7, 0, 6},
      {0, 7, 0, 0},
      {-1, 7, -1, 6},
      {-7, 7, -1, 0},
      {-8, 7, -2, 6},
      {-1, 86'400'000, -1, 86'399'999},
      {std::numeric_limits<std::int64_t>::min(), 7, -1'317'624'576'693'539'402, 6},
      {std::numeric_limits<std::int64_t>::max(), 7, 1'317'624'576'693'539'401, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FloorDiv(c.A, c.B), c.Quotient) << c.A << " / " << c.B;
    EXPECT_EQ(FloorMod(c.A, c.B), c.Remainder) << c.A << " mod " << c.B;
  }
}

TEST(CivilCalendar, WholeDaysOfATimeOfDayCarryIntoTheDay) {
  const struct {
    std::int64_t Day, Ms, ExpectedDay, ExpectedMs;
  } cases[] = {
      {10, 0, 10, 0},
      {10, 86'399'999, 10, 86'399'999},
      {10, 86'400'000, 11, 0},
      {10, -1, 9, 86'399'999},
      {10, -86'400'000, 9, 0},
      {10, -86'400'001, 8, 86'399'999},
      {kMin32, kMin32, kMin32 - 25, 12'516'352},
      {kMax32, kMax32, kMax32 + 24, 73'883'647},
  };
  for (const auto& c : cases) {
    const TDayMoment m = CarryWholeDays(c.Day, c.Ms);
    EXPECT_EQ(m.DayNumber, c.ExpectedDay) << c.Day << " + " << c.Ms << " ms";
    EXPECT_EQ(m.Milliseconds, c.ExpectedMs) << c.Day << " + " << c.Ms << " ms";
  }
}

TEST(CivilCalendar, MillisecondsSplitIntoClockParts) {
  const struct {
    std::int64_t Ms;
    TClockParts Parts;
  } cases[] = {
      {0, {0, 0, 0, 0}},
      {86'399'999, {23, 59, 59, 999}},
      {34'215'250, {9, 30, 15, 250}},
      {90'061'001, {25, 1, 1, 1}},  // the hours are not cut at a day
      {-1, {0, 0, 0, -1}},
      {-3'661'001, {-1, -1, -1, -1}},
      {kMin32, {-596, -31, -23, -648}},
  };
  for (const auto& c : cases) {
    const TClockParts p = SplitMilliseconds(c.Ms);
    EXPECT_EQ(p.Hours, c.Parts.Hours) << c.Ms;
    EXPECT_EQ(p.Minutes, c.Parts.Minutes) << c.Ms;
    EXPECT_EQ(p.Seconds, c.Parts.Seconds) << c.Ms;
    EXPECT_EQ(p.Milliseconds, c.Parts.Milliseconds) << c.Ms;
  }
}

}  // namespace

}  // namespace orb
