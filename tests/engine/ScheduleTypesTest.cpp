// The stored names of the schedule enumerations.
#include "engine/OrbScheduleTypes.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>

namespace orb {

namespace {

// Every value's name by ordinal, its way back from the name in any letter case, and an empty
// name for an ordinal outside the enumeration.
template <class E, std::size_t N>
void ExpectNames(const char* const (&names)[N], std::string_view (*nameOf)(E),
                 std::optional<E> (*valueOf)(std::string_view)) {
  for (std::size_t i = 0; i < N; ++i) {
    // The position in the table is taken as the ordinal, so the names must stand in the order of
    // the enumeration.
    const E value = static_cast<E>(i);
    EXPECT_EQ(nameOf(value), names[i]) << "ordinal " << i;
    EXPECT_EQ(valueOf(names[i]), value) << names[i];
    std::string upper = names[i];
    // The cast to unsigned char comes first because toupper is undefined for a negative char other
    // than EOF.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(valueOf(upper), value) << upper;
  }
  // N is the first ordinal past the table, so a value added to the enumeration with a name, but
  // not to the table, fails here.
  EXPECT_EQ(nameOf(static_cast<E>(N)), "") << "ordinal " << N;
  EXPECT_EQ(nameOf(static_cast<E>(255)), "") << "ordinal 255";
  EXPECT_EQ(valueOf(""), std::nullopt);
  // The match is on the whole name: a trailing space is not trimmed, and a name without its first
  // letter is not found.
  EXPECT_EQ(valueOf(std::string(names[0]) + " "), std::nullopt);
  EXPECT_EQ(valueOf(std::string(names[0]).substr(1)), std::nullopt);
}

TEST(ScheduleTypesTest, NamesAndValuesBothWays) {
  const char* const recurring[] = {"srkOneShot", "srkDaily", "srkWeekly", "srkMonthly",
                                   "srkYearly"};
  const char* const ends[] = {"sekNone", "sekDate", "sekTriggerCount", "sekDayCount"};
  const char* const weekDays[] = {"swdMonday", "swdTuesday",  "swdWednesday", "swdThursday",
                                  "swdFriday", "swdSaturday", "swdSunday"};
  const char* const indexKinds[] = {"sikNone",   "sikDay",      "sikWeekDay",   "sikWeekendDay",
                                    "sikMonday", "sikTuesday",  "sikWednesday", "sikThursday",
                                    "sikFriday", "sikSaturday", "sikSunday"};
  ExpectNames(recurring, RecurringKindName, RecurringKindFromName);
  ExpectNames(ends, EndKindName, EndKindFromName);
  ExpectNames(weekDays, WeekDayName, WeekDayFromName);
  ExpectNames(indexKinds, IndexKindName, IndexKindFromName);
  EXPECT_EQ(RecurringKindFromName("SrKdAiLy"), TScheduleRecurringKind::srkDaily);
  // A name that belongs to another enumeration is refused, even though it is a valid name there.
  EXPECT_EQ(RecurringKindFromName("sekNone"), std::nullopt);
}

// Monday is bit 0 and Sunday bit 6, so the two together give 0x01 + 0x40 = 0x41. FromBits takes
// the same layout, in which 0x1F is Monday to Friday.
TEST(ScheduleTypesTest, WeekDaySetUsesOneBitPerDay) {
  TScheduleWeekDays days{TScheduleWeekDay::swdMonday, TScheduleWeekDay::swdSunday};
  EXPECT_EQ(days.Bits(), 0x41);
  EXPECT_TRUE(days.Contains(TScheduleWeekDay::swdSunday));
  EXPECT_FALSE(days.Contains(TScheduleWeekDay::swdSaturday));
  days.Exclude(TScheduleWeekDay::swdMonday);
  days.Exclude(TScheduleWeekDay::swdSunday);
  EXPECT_TRUE(days.Empty());
  EXPECT_EQ(TScheduleWeekDays::FromBits(0x1F).Bits(), 0x1F);
}

}  // namespace

}  // namespace orb
