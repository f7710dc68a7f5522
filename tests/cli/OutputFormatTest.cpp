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
       "2013-05-07T09:30:15.250+00:00",
       R"({"TriggerCount":3,"DayCount":1,"Moment":"2013-05-07T09:30:15.250+00:00"})"},
      // A time before its day's midnight is an instant of the day before.
      {{-1, may7},
       1,
       1,
       "00001 (0001): 06-05-2013@23:59:59.999",
       "2013-05-06T23:59:59.999+00:00",
       R"({"TriggerCount":1,"DayCount":1,"Moment":"2013-05-06T23:59:59.999+00:00"})"},
      // Past 2^31 events the counters stay positive.
      {{0, may7},
       static_cast<std::int32_t>(2'678'400'001u),
       std::numeric_limits<std::int32_t>::min(),
       "2678400001 (2147483648): 07-05-2013@00:00:00.000",
       "2013-05-07T00:00:00.000+00:00",
       R"({"TriggerCount":2678400001,"DayCount":2147483648,"Moment":"2013-05-07T00:00:00.000+00:00"})"},
      // Past year 9999 ISO 8601 takes the expanded form, which carries a sign; 9999 has none.
      {{3'600'000, DateTimeToTimeStamp(EncodeDate(12345, 1, 2)).Date},
       1,
       1,
       "00001 (0001): 02-01-12345@01:00:00.000",
       "+12345-01-02T01:00:00.000+00:00",
       R"({"TriggerCount":1,"DayCount":1,"Moment":"+12345-01-02T01:00:00.000+00:00"})"},
      {{86'399'999, DateTimeToTimeStamp(EncodeDate(9999, 12, 31)).Date},
       1,
       1,
       "00001 (0001): 31-12-9999@23:59:59.999",
       "9999-12-31T23:59:59.999+00:00",
       R"({"TriggerCount":1,"DayCount":1,"Moment":"9999-12-31T23:59:59.999+00:00"})"},
  };
  const TIntfPtr<IOrbSchedule> schedule = CreateSchedule();
  for (const auto& row : rows) {
    schedule->RestoreState(row.Event, row.Triggers, row.Days);
    EXPECT_EQ(FormatEventLine(TOutputFormat::Text, *schedule, row.Event), row.Text);
    EXPECT_EQ(FormatEventLine(TOutputFormat::Iso, *schedule, row.Event), row.Iso);
    EXPECT_EQ(FormatEventLine(TOutputFormat::Json, *schedule, row.Event), row.Json);
  }
}

// A zoned schedule shows its wall times as the instants they are, with the zone's offset; a
// wall time that a gap skips is the instant after the gap.
TEST(OutputFormat, IsoShowsTheInstantInTheSchedulesZone) {
  const auto day = [](int y, int m, int d, std::int32_t ms) {
    TTimeStamp s = DateTimeToTimeStamp(
        EncodeDate(y, static_cast<std::uint16_t>(m), static_cast<std::uint16_t>(d)));
    s.Time = ms;
    return s;
  };
  constexpr std::int32_t h = 3'600'000, min = 60'000;
  const struct {
    const char* Zone;
    TTimeStamp Event;
    const char* Iso;
  } rows[] = {
      {"Europe/Berlin", day(2024, 3, 31, 2 * h + 30 * min), "2024-03-31T03:30:00.000+02:00"},
      {"Europe/Berlin", day(2024, 10, 27, 2 * h + 30 * min), "2024-10-27T02:30:00.000+02:00"},
      {"Europe/Berlin", day(2024, 10, 27, 3 * h), "2024-10-27T03:00:00.000+01:00"},
      {"America/New_York", day(2024, 3, 10, 2 * h + 15 * min), "2024-03-10T03:15:00.000-04:00"},
      {"Australia/Lord_Howe", day(2024, 10, 6, 2 * h + 15 * min), "2024-10-06T02:45:00.000+11:00"},
      {"Australia/Lord_Howe", day(2024, 4, 7, 2 * h), "2024-04-07T02:00:00.000+10:30"},
      {"Pacific/Apia", day(2011, 12, 30, 9 * h), "2011-12-31T09:00:00.000+14:00"},
      {"Asia/Kolkata", day(2024, 1, 1, 0), "2024-01-01T00:00:00.000+05:30"},
      {"America/New_York", day(1800, 6, 1, 0), "1800-06-01T00:00:00.000-04:56:02"},
  };
  const TIntfPtr<IOrbSchedule> schedule = CreateSchedule();
  for (const auto& row : rows) {
    schedule->SetTimeZone(TTimeZone::Named(row.Zone));
    schedule->RestoreState(row.Event, 1, 1);
    EXPECT_EQ(FormatEventLine(TOutputFormat::Iso, *schedule, row.Event), row.Iso) << row.Zone;
    EXPECT_EQ(FormatEventLine(TOutputFormat::Json, *schedule, row.Event),
              std::string(R"({"TriggerCount":1,"DayCount":1,"Moment":")") + row.Iso + R"("})")
        << row.Zone;
  }
}

}  // namespace

}  // namespace orb
