// Counting missed events in slices gives the event and run state of one count, and the call
// back between slices can stop a long count; the test run uses it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/OrbCatchUpSlices.h"
#include "engine/OrbScheduleTestRun.h"
#include "tests/engine/ScheduleCoreSupport.h"

namespace orb {

namespace {

using namespace core_test;

TIntfPtr<IOrbSchedule> Daily(TTimeStamp start, std::uint32_t interval) {
  auto schedule = CreateSchedule();
  schedule->SetRecurringType(TScheduleRecurringKind::srkDaily);
  Query<IOrbDailySchedule>(schedule)->SetInterval(1);
  Query<IOrbScheduleDayFrequency>(schedule)->SetInterval(interval);
  schedule->SetStartDate(start);
  return schedule;
}

// Random distances of 1 to 3 ms in the first minute of every day.
TIntfPtr<IOrbSchedule> RandomMinutes(TTimeStamp start) {
  auto schedule = Daily(start, 1);
  auto freq = Query<IOrbScheduleDayFrequency>(schedule);
  freq->SetEndTime(60'000);
  freq->SetInterval2(3);
  return schedule;
}

struct TSliceCase {
  std::int32_t DaysBefore;
  std::uint32_t Interval;
  TScheduleEndKind End;
  std::uint32_t EndCount;
};

TEST(CatchUpSlicesTest, SlicesGiveTheEventAndStateOfOneCount) {
  const TTimeStamp target = Day(2024, 3, 5, 9 * kHour + 1);
  const TSliceCase cases[] = {
      {1, 1, TScheduleEndKind::sekNone, 0},
      {400, 7, TScheduleEndKind::sekNone, 0},
      {40, 1000, TScheduleEndKind::sekTriggerCount, 100'000},
      {40, 1000, TScheduleEndKind::sekDayCount, 12},
  };
  for (const TSliceCase& c : cases) {
    SCOPED_TRACE(c.DaysBefore);
    auto sliced = Daily(Plus(target, -c.DaysBefore, -target.Time), c.Interval);
    auto whole = Daily(Plus(target, -c.DaysBefore, -target.Time), c.Interval);
    for (auto* s : {&sliced, &whole}) {
      (*s)->SetEndType(c.End);
      (*s)->SetEndCount(c.EndCount);
    }
    int slices = 0;
    const TTimeStamp event = NextEventAfterInSlices(*sliced, target, [&] { return ++slices > 0; });
    EXPECT_EQ(Text(event), Text(whole->NextEventAfter(target, true)));
    EXPECT_EQ(sliced->TriggerCount(), whole->TriggerCount());
    EXPECT_EQ(sliced->DayCount(), whole->DayCount());
    EXPECT_EQ(Text(sliced->LastTriggered()), Text(whole->LastTriggered()));
    EXPECT_GT(slices, 0);
  }
}

TEST(CatchUpSlicesTest, TheCallBackStopsALongCount) {
  const TTimeStamp target = Day(2024, 3, 5);
  auto schedule = RandomMinutes(Plus(target, -10));
  int slices = 0;
  EXPECT_TRUE(
      IsNullTimeStamp(NextEventAfterInSlices(*schedule, target, [&] { return ++slices < 3; })));
  EXPECT_EQ(slices, 3);
  const std::int32_t counted = schedule->TriggerCount();
  EXPECT_GT(counted, 0);
  EXPECT_LT(schedule->LastTriggered(), target);
  // Counting on from there reaches the target.
  const TTimeStamp event = NextEventAfterInSlices(*schedule, target, nullptr);
  EXPECT_GE(event, target);
  EXPECT_GT(schedule->TriggerCount(), counted);
}

// A test run that is stopped while it counts missed events logs nothing; the counting is
// shown, and the input is handled, between slices.
struct CatchUpTestRunTest : TPinnedClockFixture {};

TEST_F(CatchUpTestRunTest, StopWhileCountingLogsNothing) {
  auto schedule = RandomMinutes(Plus(Today, -30));
  std::vector<std::string> lines;
  int counting = 0, pumps = 0;
  TScheduleTestHooks hooks;
  hooks.Log = [&](std::string_view line) { lines.emplace_back(line); };
  hooks.KeepRunning = [&] { return counting < 2; };
  hooks.Pump = [&] { ++pumps; };
  hooks.Counting = [&] { ++counting; };
  RunScheduleTest(*schedule, true, true, hooks);
  EXPECT_TRUE(lines.empty());
  EXPECT_EQ(counting, 2);
  EXPECT_EQ(pumps, 2);
}

}  // namespace

}  // namespace orb
