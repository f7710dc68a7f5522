// The local clock set forward or back, or a machine that slept, under the schedule thread: no
// event fires twice, the events passed over are counted as missed, and the first firing after
// a jump comes at once on the thread's own clock, and within a second on the machine's clock.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "EventHolder.h"
#include "FiringLog.h"
#include "WaitProbeClock.h"
#include "events/RynScheduleThread.h"

namespace orb {

namespace {

using namespace std::chrono_literals;
using enum TScheduleRecurringKind;

constexpr TTimeStamp kStart{36'000'000, 738'000};  // a day at 10:00
constexpr std::int32_t kHourMs = 3'600'000;

class ScheduleThreadClockChange : public ::testing::Test {
 protected:
  void SetUp() override { FinishScheduleThread(); }
  void TearDown() override { FinishScheduleThread(); }

  // An event every 10 ms of the day from kStart on, counting missed events, planned at its
  // first step.
  static TRynEventCollectionItem& Grid(TEventHolder& holder, TScheduledEventExecute handler) {
    TRynEventCollectionItem* item = holder.Events()->Add();
    item->SetName("grid");
    item->SetCountMissedEvents(true);
    item->SetOnExecute(std::move(handler));
    item->Schedule()->SetStartDate(kStart);
    item->Schedule()->SetRecurringType(srkDaily);
    Query<IOrbScheduleDayFrequency>(item->Schedule())->SetInterval(10);
    item->Plan(After(kStart, 10));
    return *item;
  }

  void StartOnProbe() {
    ScheduleThread().SetClock(FProbe);
    RegisterEventOwner(FHolder);
    StartScheduleThread();
    ASSERT_FALSE(FProbe->WaitsFor(1).empty());
  }

  std::shared_ptr<TWaitProbeClock> FProbe = std::make_shared<TWaitProbeClock>(kStart);
  TFiringLog FLog;
  TEventHolder FHolder{"Form1"};
};

// The clock jumps an hour ahead (set forward, or the machine slept): one firing at once, with
// the counters and the next event that a run at that moment gives.
TEST_F(ScheduleThreadClockChange, AJumpForwardFiresOnceAndCountsWhatItPassedOver) {
  TRynEventCollectionItem& grid = Grid(FHolder, FLog.Handler());
  TEventHolder unwatched{"Unwatched"};
  TRynEventCollectionItem& reference = Grid(unwatched, {});
  StartOnProbe();
  const TTimeStamp jump = After(kStart, kHourMs + 5);
  FProbe->Set(jump);
  ASSERT_EQ(FLog.WaitFor(1).size(), 1u);
  {
    TScheduleLock lock;  // the reference run at the same moment, by hand
    ASSERT_TRUE(reference.MarkDueAt(jump));
    reference.Fire();
  }
  const auto waits = FProbe->WaitsFor(2);
  ASSERT_EQ(waits.size(), 2u);
  EXPECT_FALSE(waits[0].Woken) << "the clock itself ends the wait";
  TScheduleLock lock;
  EXPECT_EQ(FLog.WaitFor(0).size(), 1u) << "the events passed over are not fired";
  EXPECT_EQ(grid.PlannedStamp(), After(kStart, kHourMs + 10));
  EXPECT_EQ(grid.PlannedStamp(), reference.PlannedStamp());
  EXPECT_EQ(grid.Schedule()->TriggerCount(), reference.Schedule()->TriggerCount());
  EXPECT_GE(grid.Schedule()->TriggerCount(), 360'000) << "an hour of 10 ms steps, counted";
  EXPECT_EQ(grid.Schedule()->DayCount(), reference.Schedule()->DayCount());
}

// The clock goes an hour back after a firing: nothing fires again until the wall time reaches
// the next planned event a second time.
TEST_F(ScheduleThreadClockChange, AJumpBackFiresNothingTwice) {
  TRynEventCollectionItem& grid = Grid(FHolder, FLog.Handler());
  StartOnProbe();
  FProbe->Set(After(kStart, 10));
  ASSERT_EQ(FLog.WaitFor(1).size(), 1u);
  FProbe->Set(After(kStart, -kHourMs));
  FProbe->Set(After(kStart, -kHourMs + 10));
  FProbe->Set(After(kStart, 15));
  {
    TScheduleLock lock;
    EXPECT_EQ(FLog.WaitFor(0).size(), 1u);
    EXPECT_EQ(grid.PlannedStamp(), After(kStart, 20));
  }
  FProbe->Set(After(kStart, 20));
  ASSERT_EQ(FLog.WaitFor(2).size(), 2u);
  TScheduleLock lock;
  EXPECT_EQ(grid.Schedule()->TriggerCount(), 2);
}

// On the machine's clock (here a clock source that jumps without telling the thread): the
// thread finds the jump by itself within about a second.
TEST_F(ScheduleThreadClockChange, TheMachinesClockFindsAJumpBySelf) {
  std::atomic<std::int32_t> timeOfDay{kStart.Time};  // of kStart's day
  SetClockSource([&] { return TimeStampToDateTime({timeOfDay.load(), kStart.Date}); });
  TRynEventCollectionItem* item = FHolder.Events()->Add();
  item->SetName("later");
  item->SetOnExecute(FLog.Handler());
  item->Plan(After(kStart, kHourMs));
  RegisterEventOwner(FHolder);
  StartScheduleThread();
  std::this_thread::sleep_for(100ms);  // into its first wait, for up to a second
  ASSERT_TRUE(FLog.WaitFor(0).empty());
  const auto jumped = std::chrono::steady_clock::now();
  timeOfDay = After(kStart, kHourMs).Time;
  const auto firings = FLog.WaitFor(1);
  const auto took = std::chrono::steady_clock::now() - jumped;
  FinishScheduleThread();  // before the clock source's variables go
  SetClockSource({});
  EXPECT_EQ(Names(firings), std::vector<std::string>{"later"});
  EXPECT_LT(took, 5s) << "the thread looks at the clock at least once a second";
}

}  // namespace

}  // namespace orb
