#include "events/RynScheduleStampText.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>

#include "engine/OrbScheduleTestRun.h"

#include "toolkit/DateUtils.h"
#include "toolkit/Exceptions.h"

namespace orb {

namespace {

TTimeStamp Stamp(int year, int month, int day, int h, int m, int s, int ms) {
  TTimeStamp t = DateTimeToTimeStamp(
      EncodeDate(year, static_cast<std::uint16_t>(month), static_cast<std::uint16_t>(day)));
  t.Time = ((h * 60 + m) * 60 + s) * 1000 + ms;
  return t;
}

struct TToTextRow {
  const char* What;
  TTimeStamp Stamp;
  const char* Text;
};

TEST(ScheduleStampText, WritesTwentyThreeCharacters) {
  const TTimeStamp may7 = Stamp(2013, 5, 7, 0, 0, 0, 0);
  const TToTextRow rows[] = {
      {"ordinary", Stamp(2013, 5, 7, 14, 3, 9, 0), "2013/05/07 14:03:09.000"},
      {"last millisecond", Stamp(9999, 12, 31, 23, 59, 59, 999), "9999/12/31 23:59:59.999"},
      {"first day", Stamp(1, 1, 1, 0, 0, 0, 1), "0001/01/01 00:00:00.001"},
      {"unset date", TTimeStamp{0, 0}, "0000/00/00 00:00:00.000"},
      // A whole day in Time is the next midnight: the text keeps the instant.
      {"whole-day time", TTimeStamp{86'400'000, may7.Date}, "2013/05/08 00:00:00.000"},
      {"time past a day", TTimeStamp{90'000'000, may7.Date}, "2013/05/08 01:00:00.000"},
      {"negative time", TTimeStamp{-1, may7.Date}, "2013/05/06 23:59:59.999"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(ScheduleStampToText(row.Stamp), row.Text) << row.What;
  }
}

struct TFromTextRow {
  const char* Text;
  TTimeStamp Expected;
};

TEST(ScheduleStampText, ReadsFieldsByPosition) {
  const TTimeStamp may7 = Stamp(2013, 5, 7, 0, 0, 0, 0);
  const TFromTextRow rows[] = {
      {"2013/05/07 14:03:09.000", Stamp(2013, 5, 7, 14, 3, 9, 0)},
      {"2013/05/07 14:03:09.5", Stamp(2013, 5, 7, 14, 3, 9, 5)},
      {"2013-05-07T14:03:09,250", Stamp(2013, 5, 7, 14, 3, 9, 250)},
      {"2013/05/07 14:03:09.250 and more", Stamp(2013, 5, 7, 14, 3, 9, 250)},
      {"2013/05/07 25:00:00.000", TTimeStamp{90'000'000, may7.Date}},
      {"0000/00/00 00:00:00.000", TTimeStamp{0, 0}},
      {"0000/00/00 01:00:00.000", TTimeStamp{3'600'000, 0}},
      {"2024/02/29 00:00:00.000", Stamp(2024, 2, 29, 0, 0, 0, 0)},
  };
  for (const auto& row : rows) {
    const TTimeStamp got = ScheduleStampFromText(row.Text);
    EXPECT_EQ(got, row.Expected) << row.Text << ": got Time " << got.Time << " Date " << got.Date;
  }
}

TEST(ScheduleStampText, RefusesWhatDoesNotRead) {
  const struct {
    const char* Text;
    const char* Message;
  } rows[] = {
      {"2013/05/07 14:03:09", "\"\" is an invalid integer"},
      {"", "\"\" is an invalid integer"},
      {"20x3/05/07 14:03:09.000", "\"20x3\" is an invalid integer"},
      {"2013/05/07 14:03:09.abc", "\"abc\" is an invalid integer"},
      {"2023/02/29 00:00:00.000", "2023-2-29 is not a valid date specification"},
      {"2013/13/01 00:00:00.000", "2013-13-1 is not a valid date specification"},
      // The date conversion takes the month and the day as 16-bit unsigned numbers.
      {"2013/-1/01 00:00:00.000", "2013-65535-1 is not a valid date specification"},
      {"2024/01/-1 00:00:00.000", "2024-1-65535 is not a valid date specification"},
      {"2024/-9/-3 00:00:00.000", "2024-65527-65533 is not a valid date specification"},
      {"2013/00/00 00:00:00.000", "2013-0-0 is not a valid date specification"},
      {"0000/01/00 00:00:00.000", "0-1-0 is not a valid date specification"},
  };
  for (const auto& row : rows) {
    try {
      ScheduleStampFromText(row.Text);
      ADD_FAILURE() << row.Text << ": read without error";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), row.Message) << row.Text;
    }
  }
}

// What would be written as another moment is refused: a day beyond those a stamp holds (once
// clamped to the last one), one before year 1 (written as the unset date), and times that
// carry a date there.
TEST(ScheduleStampText, RefusesWhatWouldNotWriteBack) {
  const char* rows[] = {
      "1000000000/01/01 67:00:00.000",  // year 10^9
      "5879611/07/12 00:00:00.000",     // the day after the last one
      "5879611/07/11 24:00:00.000",     // carried past the last day
      "5879611/07/11 67:51:37.207",    "-001/01/01 00:00:00.000", "0000/01/01 00:00:00.000",
      "0001/01/01 -1:00:00.000",  // carried before the first day
      "0000/00/00 24:00:00.000",  // the unset date has no day after it
      "0000/00/00 -1:00:00.000",
  };
  for (const char* text : rows) {
    try {
      ScheduleStampFromText(text);
      ADD_FAILURE() << text << ": read without error";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(),
                "\"" + std::string(text) + "\" lies outside the dates a schedule holds");
    }
  }
}

// Every text that reads writes back as the same moment, and that text reads as it again:
// also times outside their day and negative fields, which the fields by position allow.
TEST(ScheduleStampText, WhatReadsWritesBackAsTheSameMoment) {
  const char* rows[] = {
      "2013/05/07 14:03:09.000",    "2024/03/04 99:99:99.999",    "2013/05/07 -5:-9:-9.-99",
      "5879611/07/11 23:59:59.999", "5879610/07/13 67:51:37.207", "0001/01/01 00:00:00.000",
      "0000/00/00 23:59:59.999",    "0000/00/00 00:00:00.000",    "0001/01/02 -1:00:00.000",
  };
  const auto moment = [](const TTimeStamp& s) {
    const TDayMoment m = CarryWholeDays(s.Date, s.Time);
    return std::pair{m.DayNumber, m.Milliseconds};
  };
  for (const char* text : rows) {
    const TTimeStamp read = ScheduleStampFromText(text);
    const std::string written = ScheduleStampToText(read);
    const TTimeStamp again = ScheduleStampFromText(written);
    EXPECT_EQ(moment(again), moment(read)) << text << " -> " << written;
    EXPECT_EQ(ScheduleStampToText(again), written) << text;
  }
}

TEST(ScheduleStampText, EveryValidStampSurvivesWriteAndRead) {
  const TTimeStamp rows[] = {Stamp(2013, 5, 7, 14, 3, 9, 0),
                             Stamp(1, 1, 1, 0, 0, 0, 0),
                             Stamp(9999, 12, 31, 23, 59, 59, 999),
                             Stamp(2000, 2, 29, 12, 0, 0, 1),
                             Stamp(10000, 1, 1, 0, 0, 0, 0),
                             Stamp(65710, 10, 8, 12, 34, 56, 789),
                             TTimeStamp{86'399'999, std::numeric_limits<std::int32_t>::max()},
                             TTimeStamp{0, 0},
                             TTimeStamp{86'399'999, 0}};
  for (const auto& stamp : rows) {
    const std::string text = ScheduleStampToText(stamp);
    EXPECT_EQ(ScheduleStampFromText(text), stamp) << text;
  }
}

// The stream text and the test log line name the same date and clock time for every stamp,
// also far beyond the year 9999 and where Time lies outside its day.
TEST(ScheduleStampText, NamesTheMomentTheTestLogShows) {
  constexpr std::int32_t kLast = std::numeric_limits<std::int32_t>::max();
  const struct {
    TTimeStamp Stamp;
    const char* Text;
    const char* LogDate;  // the log line after its counts
  } rows[] = {
      {Stamp(2024, 3, 5, 9, 30, 15, 250), "2024/03/05 09:30:15.250", "05-03-2024@09:30:15.250"},
      {Stamp(10000, 1, 1, 0, 0, 0, 0), "10000/01/01 00:00:00.000", "01-01-10000@00:00:00.000"},
      {Stamp(65535, 12, 31, 0, 0, 0, 0), "65535/12/31 00:00:00.000", "31-12-65535@00:00:00.000"},
      {TTimeStamp{0, 24'000'000}, "65710/10/08 00:00:00.000", "08-10-65710@00:00:00.000"},
      {TTimeStamp{86'399'999, kLast}, "5879611/07/11 23:59:59.999", "11-07-5879611@23:59:59.999"},
      {TTimeStamp{-1, Stamp(2013, 5, 7, 0, 0, 0, 0).Date}, "2013/05/06 23:59:59.999",
       "06-05-2013@23:59:59.999"},
      {TTimeStamp{86'400'000, 1}, "0001/01/02 00:00:00.000", "02-01-0001@00:00:00.000"},
  };
  const TIntfPtr<IOrbSchedule> schedule = CreateSchedule();
  for (const auto& row : rows) {
    schedule->RestoreState(row.Stamp, 1, 1);
    EXPECT_EQ(ScheduleStampToText(row.Stamp), row.Text);
    EXPECT_EQ(FormatTestLogLine(*schedule, row.Stamp).View(),
              std::string("00001 (0001): ") + row.LogDate);
  }
}

}  // namespace

}  // namespace orb
