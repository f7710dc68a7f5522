// The iso and json forms of an event line name the instant the text line names, and show the
// counters as the unsigned numbers they are.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "cli/OutputFormat.h"
#include "engine/OrbSchedule.h"

namespace orb {

namespace {

TEST(OutputFormat, EveryFormNamesTheSameInstantAndUnsignedCounts) {
  const std::int32_t may7 = DateTimeToTimeStamp(EncodeDate(2013, 5, 7)).Date;
  const struct {
    TTimeStamp Event;
    std::int32_t Triggers, Days;
    const char *Text, *Iso, *Json;
  } rows[] = {
      {{34'215'250, may7},
       3,
       1,
       "00003 (0001): 07-05-2013@09:30:15.250",
       "2013-05-07T09:30:15.250",
       R"({"TriggerCount":3,"DayCount":1,"Moment":"2013-05-07T09:30:15.250"})"},
      // A time before its day's midnight is an instant of the day before.
      {{-1, may7},
       1,
       1,
       "00001 (0001): 06-05-2013@23:59:59.999",
       "2013-05-06T23:59:59.999",
       R"({"TriggerCount":1,"DayCount":1,"Moment":"2013-05-06T23:59:59.999"})"},
      // Past 2^31 events the counters stay positive.
      {{0, may7},
       static_cast<std::int32_t>(2'678'400'001u),
       std::numeric_limits<std::int32_t>::min(),
       "2678400001 (2147483648): 07-05-2013@00:00:00.000",
       "2013-05-07T00:00:00.000",
       R"({"TriggerCount":2678400001,"DayCount":2147483648,"Moment":"2013-05-07T00:00:00.000"})"},
      // Past year 9999 ISO 8601 takes the expanded form, which carries a sign; 9999 has none.
      {{3'600'000, DateTimeToTimeStamp(EncodeDate(12345, 1, 2)).Date},
       1,
       1,
       "00001 (0001): 02-01-12345@01:00:00.000",
       "+12345-01-02T01:00:00.000",
       R"({"TriggerCount":1,"DayCount":1,"Moment":"+12345-01-02T01:00:00.000"})"},
      {{86'399'999, DateTimeToTimeStamp(EncodeDate(9999, 12, 31)).Date},
       1,
       1,
       "00001 (0001): 31-12-9999@23:59:59.999",
       "9999-12-31T23:59:59.999",
       R"({"TriggerCount":1,"DayCount":1,"Moment":"9999-12-31T23:59:59.999"})"},
  };
  const TIntfPtr<IOrbSchedule> schedule = CreateSchedule();
  for (const auto& row : rows) {
    schedule->RestoreState(row.Event, row.Triggers, row.Days);
    EXPECT_EQ(FormatEventLine(TOutputFormat::Text, *schedule, row.Event), row.Text);
    EXPECT_EQ(FormatEventLine(TOutputFormat::Iso, *schedule, row.Event), row.Iso);
    EXPECT_EQ(FormatEventLine(TOutputFormat::Json, *schedule, row.Event), row.Json);
  }
}

}  // namespace

}  // namespace orb
