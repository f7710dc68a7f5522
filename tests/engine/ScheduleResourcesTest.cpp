// The engine's messages and its error classes.
#include "engine/OrbResources.h"

#include <gtest/gtest.h>

#include <string>

namespace orb {

namespace {

TEST(ScheduleResourcesTest, MessagesUnderTheirKeys) {
  const struct {
    const char* key;
    const char* text;
  } cases[] = {
      {"orbresources.rsscheduleinvalidtime", "Invalid time specification"},
      {"orbresources.rsscheduleendbeforestart", "End time can not be before start time"},
      {"orbresources.rsscheduleintervalzero", "Interval should be larger than 0"},
      {"orbresources.rsschedulenodayspecified", "At least one day of the week should be specified"},
      {"orbresources.rsscheduleindexvaluesup",
       "Property IndexValue not supported for current IndexKind"},
      {"orbresources.rsscheduleindexvaluezero", "IndexValue can not be 0"},
      {"orbresources.rsscheduledaynotsupported",
       "Property Day not supported for current IndexKind"},
      {"orbresources.rsscheduledayinrange", "Day values should fall in the range 1 .. 31"},
      {"orbresources.rsschedulemonthinrange", "Month values should fall in the range 1 .. 12"},
      {"orbresources.rsscheduleunknowntimezone", "Unknown time zone"},
  };
  for (const auto& c : cases) {
    // The lookup returns a pointer, null for an unknown key, so the ASSERT must stop the test
    // before the dereference below.
    const std::string* text = FindOrbResourceString(c.key);
    ASSERT_NE(text, nullptr) << c.key;
    EXPECT_EQ(*text, c.text) << c.key;
  }
  // Comparing addresses shows that an upper-case key finds the very same string object, not a
  // copy; the next test relies on this to change a message in place.
  EXPECT_EQ(FindOrbResourceString("ORBRESOURCES.RSSCHEDULEINVALIDTIME"),
            &orbresources::rsscheduleinvalidtime);
  // A key needs its unit prefix: the name alone, the prefix alone and an empty key each give null.
  EXPECT_EQ(FindOrbResourceString("rsscheduleinvalidtime"), nullptr);
  EXPECT_EQ(FindOrbResourceString("orbresources."), nullptr);
  EXPECT_EQ(FindOrbResourceString(""), nullptr);
}

TEST(ScheduleResourcesTest, ErrorTakesTheStringsTextWhenRaised) {
  std::string& text = *FindOrbResourceString("orbresources.rsscheduledayinrange");
  // This has to be a copy, because text refers to the live string that the next line overwrites.
  const std::string original = text;
  text = "Tag ausserhalb 1 .. 31";
  try {
    RaiseScheduleError(orbresources::rsscheduledayinrange);
    // Reached only if the call returns normally; without it the test would pass when nothing is
    // thrown.
    ADD_FAILURE() << "nothing raised";
  } catch (const EOrbScheduleError& e) {
    EXPECT_EQ(e.Message(), "Tag ausserhalb 1 .. 31");
  }
  // The string outlives this test, so a table check run afterwards, as under repeat or shuffle,
  // would otherwise find the replaced text.
  text = original;
  // The error belongs to the engine's family and to the toolkit's.
  EXPECT_THROW(RaiseScheduleError(text), EOrbError);
  EXPECT_THROW(RaiseScheduleError(text), Exception);
}

}  // namespace

}  // namespace orb
