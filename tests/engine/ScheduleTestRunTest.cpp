// The test run of a schedule: its log lines and its loop.
#include "engine/OrbScheduleTestRun.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "tests/engine/ScheduleCoreSupport.h"

namespace orb {

namespace {

using namespace core_test;

// The date is 1 throughout, so Days has to come from the time alone. A time longer than a day
// carries over: MSecsPerDay + kHour + 1 splits into 1 day, 1 hour and 1 millisecond, while
// MSecsPerDay - 1 stays at 0 days.
TEST(SplitStampTimeTest, TruncatingDivision) {
  const struct {
    std::int32_t time;
    TStampTimeParts parts;
  } cases[] = {
      {0, {0, 0, 0, 0, 0}},
      {MSecsPerDay - 1, {0, 23, 59, 59, 999}},
      {12 * kHour, {0, 12, 0, 0, 0}},
      {9 * kHour + 30 * kMinute + 15 * kSecond + 250, {0, 9, 30, 15, 250}},
      {MSecsPerDay + kHour + 1, {1, 1, 0, 0, 1}},
  };
  for (const auto& c : cases) {
    const TStampTimeParts p = SplitStampTime({c.time, 1});
    EXPECT_EQ(p.Days, c.parts.Days) << "time " << c.time;
    EXPECT_EQ(p.Hours, c.parts.Hours) << "time " << c.time;
    EXPECT_EQ(p.Minutes, c.parts.Minutes) << "time " << c.time;
    EXPECT_EQ(p.Seconds, c.parts.Seconds) << "time " << c.time;
    EXPECT_EQ(p.Milliseconds, c.parts.Milliseconds) << "time " << c.time;
  }
}

// The counts are padded to at least five and four digits, so 3 shows as 00003 while 123456 keeps
// its six. A time outside the day moves the date: the smallest 32-bit time, -2147483648 ms, is 25
// days back plus 12516352 ms, which turns 7 May into 12 April at 03:28:36.352.
TEST(FormatTestLogLineTest, CountersDateAndClockTime) {
  const TIntfPtr<IOrbSchedule> schedule = CreateSchedule();
  const struct {
    TTimeStamp event;
    std::int32_t triggers, days;
    const char* line;
  } cases[] = {
      {Day(2024, 3, 5, 9 * kHour + 30 * kMinute + 15 * kSecond + 250), 3, 2,
       "00003 (0002): 05-03-2024@09:30:15.250"},
      {Day(2024, 3, 6), 1, 1, "00001 (0001): 06-03-2024@00:00:00.000"},
      {Day(2024, 12, 31, MSecsPerDay - 1), 123456, 12345,
       "123456 (12345): 31-12-2024@23:59:59.999"},
      {Day(1, 1, 1, 12 * kHour), 0, 0, "00000 (0000): 01-01-0001@12:00:00.000"},
      // Years past 9999, and past what a 16-bit year holds, show as themselves.
      {Day(10000, 1, 1), 1, 1, "00001 (0001): 01-01-10000@00:00:00.000"},
      {Day(70000, 2, 29, 1), 2, 2, "00002 (0002): 29-02-70000@00:00:00.001"},
      // The moment of a time outside the day lies on another day.
      {Day(2013, 5, 7, -1), 1, 1, "00001 (0001): 06-05-2013@23:59:59.999"},
      {Day(2013, 5, 7, MSecsPerDay), 1, 1, "00001 (0001): 08-05-2013@00:00:00.000"},
      {Day(2013, 5, 7, std::numeric_limits<std::int32_t>::min()), 1, 1,
       "00001 (0001): 12-04-2013@03:28:36.352"},
      // The counts are unsigned: 2,678,400,001 events and 4,294,967,295 days.
      {Day(2024, 1, 31, 1), static_cast<std::int32_t>(2'678'400'001u), -1,
       "2678400001 (4294967295): 31-01-2024@00:00:00.001"},
      // The longest line: the largest counts on the last day a stamp can hold.
      {{MSecsPerDay - 1, std::numeric_limits<std::int32_t>::max()},
       -1,
       -1,
       "4294967295 (4294967295): 11-07-5879611@23:59:59.999"},
      // Days before 1 January of year 1 have no date.
      {{0, 0}, 1, 1, "00001 (0001): 00-00-0000@00:00:00.000"},
  };
  for (const auto& c : cases) {
    // RestoreState puts the counters in place without running any event, since the line takes its
    // counts from the schedule. They are passed as signed numbers, so -1 here prints as
    // 4294967295.
    schedule->RestoreState(c.event, c.triggers, c.days);
    const TTestLogLine line = FormatTestLogLine(*schedule, c.event);
    EXPECT_EQ(line.View(), c.line);
    // The longest expected line has 51 characters, so MaxLength can not be lower than that.
    EXPECT_LE(line.Length, TTestLogLine::MaxLength);
  }
}

// A schedule under test run, with the log it produced and the number of pump calls.
struct ScheduleTestRunTest : TPinnedClockFixture {
  TIntfPtr<IOrbSchedule> Schedule = CreateSchedule();
  std::vector<std::string> Lines;
  int Pumps = 0;
  // At SIZE_MAX KeepRunning stays true, and the run ends only when the schedule does. A test of a
  // schedule without an end has to set a limit first.
  std::size_t StopAfterLines = SIZE_MAX;

  // Reset takes the counters back to zero, so one schedule can be run several times. Lines and
  // Pumps are not cleared here: they add up over the runs unless the test clears them.
  void Run(bool startToday, bool countMissed) {
    Schedule->Reset();
    TScheduleTestHooks hooks;
    // The view is copied into a string of its own, so the line need not outlive the call.
    hooks.Log = [this](std::string_view line) { Lines.emplace_back(line); };
    hooks.KeepRunning = [this] { return Lines.size() < StopAfterLines; };
    hooks.Pump = [this] { ++Pumps; };
    RunScheduleTest(*Schedule, startToday, countMissed, hooks);
  }

  // The interval is the step within the day in milliseconds, and 0 means one event a day. Turning
  // EveryWeekDay off lets the events fall on weekends too.
  void MakeDailyEvery(std::int32_t interval) {
    Schedule->SetRecurringType(TScheduleRecurringKind::srkDaily);
    Query<IOrbDailySchedule>(Schedule)->SetEveryWeekDay(false);
    Query<IOrbScheduleDayFrequency>(Schedule)->SetInterval(static_cast<std::uint32_t>(interval));
  }
};

TEST_F(ScheduleTestRunTest, OneShotTomorrowLogsOneLine) {
  Schedule->SetStartDate(Plus(Today, 1, 10 * kHour));
  for (const bool countMissed : {false, true}) {
    Lines.clear();
    Run(true, countMissed);
    EXPECT_EQ(Lines, std::vector<std::string>{"00001 (0001): 06-03-2024@10:00:00.000"})
        << "countMissed " << countMissed;
  }
  EXPECT_EQ(Pumps, 4);  // twice per event
}

// The start lies two days back, and the flags decide what becomes of it: skipped without a trace,
// counted but not logged, or, when the run does not begin today, logged like any other event.
TEST_F(ScheduleTestRunTest, OneShotInThePast) {
  Schedule->SetStartDate(Plus(Today, -2, 8 * kHour));
  Run(true, false);
  EXPECT_TRUE(Lines.empty());
  EXPECT_EQ(Schedule->TriggerCount(), 0);
  Run(true, true);
  EXPECT_TRUE(Lines.empty());
  EXPECT_EQ(Schedule->TriggerCount(), 1) << "the missed start is counted but not shown";
  Run(false, false);
  EXPECT_EQ(Lines, std::vector<std::string>{"00001 (0001): 03-03-2024@08:00:00.000"});
}

TEST_F(ScheduleTestRunTest, EndCountOfThreeLogsThreeLines) {
  MakeDailyEvery(kHour);
  Schedule->SetStartDate(Plus(Today, 1));
  Schedule->SetEndType(TScheduleEndKind::sekTriggerCount);
  Schedule->SetEndCount(3);
  Run(true, true);
  EXPECT_EQ(Lines, (std::vector<std::string>{"00001 (0001): 06-03-2024@00:00:00.000",
                                             "00002 (0001): 06-03-2024@01:00:00.000",
                                             "00003 (0001): 06-03-2024@02:00:00.000"}));
}

TEST_F(ScheduleTestRunTest, MissedEventsCountTowardTheEndCount) {
  MakeDailyEvery(kHour);
  Schedule->SetEndType(TScheduleEndKind::sekTriggerCount);
  Schedule->SetEndCount(3);
  // Started at 07:00 today: 07:00, 08:00 and 09:00 lie before now (09:30:15.250).
  Schedule->SetStartDate(Plus(Today, 0, 7 * kHour));
  Run(true, true);
  EXPECT_TRUE(Lines.empty());
  // Started at 08:00: two missed, the third event is the first shown.
  Schedule->SetStartDate(Plus(Today, 0, 8 * kHour));
  Run(true, true);
  EXPECT_EQ(Lines, std::vector<std::string>{"00003 (0001): 05-03-2024@10:00:00.000"});
}

// At noon on 5 March the 09:00 events of 2, 3, 4 and 5 March are past. Counting them makes the
// event of 6 March number 5 on day 5; leaving them out makes it number 1 on day 1.
TEST_F(ScheduleTestRunTest, OnceADayStartedThreeDaysAgo) {
  MakeDailyEvery(0);  // once a day at the start time
  Query<IOrbScheduleDayFrequency>(Schedule)->SetStartTime(9 * kHour);
  Query<IOrbScheduleDayFrequency>(Schedule)->SetInterval(0);
  Schedule->SetStartDate(Plus(Today, -3));
  {
    TFixedClock noon(TimeStampToDateTime(Plus(Today, 0, 12 * kHour)));
    StopAfterLines = 1;
    Run(true, true);
    EXPECT_EQ(Lines, std::vector<std::string>{"00005 (0005): 06-03-2024@09:00:00.000"});
    Lines.clear();
    Run(true, false);
    EXPECT_EQ(Lines, std::vector<std::string>{"00001 (0001): 06-03-2024@09:00:00.000"});
  }
}

// When the run begins at the start, past events are logged as well, so nothing is missed and
// countMissed makes no difference.
TEST_F(ScheduleTestRunTest, WithoutStartTodayTheRunBeginsAtTheStart) {
  MakeDailyEvery(500);
  Schedule->SetStartDate(Plus(Today, -10, 5 * kHour));
  StopAfterLines = 2;
  for (const bool countMissed : {false, true}) {
    Lines.clear();
    Run(false, countMissed);
    EXPECT_EQ(Lines, (std::vector<std::string>{"00001 (0001): 24-02-2024@05:00:00.000",
                                               "00002 (0001): 24-02-2024@05:00:00.500"}))
        << "countMissed " << countMissed;
  }
}

TEST_F(ScheduleTestRunTest, NeverEndingRunStopsWhenAskedAfterTheStepInProgress) {
  MakeDailyEvery(500);
  Schedule->SetStartDate(Plus(Today, 1));
  StopAfterLines = 1000;
  Run(true, false);
  ASSERT_EQ(Lines.size(), 1000u);
  // The first event is at midnight, so the 1000th comes 999 steps of 500 ms later, at 499.5
  // seconds or 00:08:19.500.
  EXPECT_EQ(Lines.back(), "01000 (0001): 06-03-2024@00:08:19.500");
  EXPECT_EQ(Pumps, 2000);
  // The step after the last line was still taken before the flag was read.
  EXPECT_EQ(Schedule->TriggerCount(), 1001);
}

TEST_F(ScheduleTestRunTest, StopRequestDeliveredByThePump) {
  MakeDailyEvery(500);
  bool running = true;
  TScheduleTestHooks hooks;
  hooks.Log = [this](std::string_view line) { Lines.emplace_back(line); };
  hooks.KeepRunning = [&running] { return running; };
  hooks.Pump = [&] {
    // With two pumps per event, the fifth call falls within the third event. That event is still
    // finished, which gives three lines and a sixth pump before the loop ends.
    if (++Pumps == 5) running = false;
  };
  RunScheduleTest(*Schedule, false, false, hooks);
  EXPECT_EQ(Lines.size(), 3u);
  EXPECT_EQ(Pumps, 6);
}

// Without KeepRunning nothing can stop the loop from outside, so this needs a schedule that ends
// by itself, here a one-shot. The count of 1 shows that its event was still taken.
TEST_F(ScheduleTestRunTest, MissingHooksAreSkipped) {
  Schedule->SetStartDate(Plus(Today, 1));
  RunScheduleTest(*Schedule, true, false, TScheduleTestHooks{});
  EXPECT_EQ(Schedule->TriggerCount(), 1);
}

}  // namespace

}  // namespace orb
