// When the schedule thread wakes, on a clock whose waits the test watches: a change that makes
// an item due before the moment the thread sleeps until wakes it at once, with the new moment
// as its next deadline; no other change wakes it. A due item is taken out of the order.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EventHolder.h"
#include "FiringLog.h"
#include "WaitProbeClock.h"
#include "events/RynScheduleThread.h"

namespace orb {

namespace {

using namespace std::chrono_literals;

constexpr TTimeStamp kStart{36'000'000, 738'000};  // a day at 10:00
constexpr std::int32_t kEarliestMs = 300;          // the item the thread sleeps for

class ScheduleThreadWake : public ::testing::Test {
 public:
  void SetUp() override { FinishScheduleThread(); }
  void TearDown() override { FinishScheduleThread(); }

  TRynEventCollectionItem& OneShot(TEventHolder& holder, const std::string& name,
                                   std::int32_t dueMs) {
    TRynEventCollectionItem* item = holder.Events()->Add();
    item->SetName(name);
    item->SetOnExecute(FLog.Handler());
    item->Plan(After(kStart, dueMs));
    return *item;
  }

  // The thread started on the probe clock and asleep until the earliest of FFirst's items.
  void StartAsleep() {
    ScheduleThread().SetClock(FProbe);
    RegisterEventOwner(FFirst);
    StartScheduleThread();
    const auto waits = FProbe->WaitsFor(1);
    ASSERT_FALSE(waits.empty());
    ASSERT_EQ(waits.back().Until, WallTimeOf(After(kStart, kEarliestMs)));
  }

  std::shared_ptr<TWaitProbeClock> FProbe = std::make_shared<TWaitProbeClock>(kStart);
  TFiringLog FLog;
  TEventHolder FFirst{"First"};
  TEventHolder FSecond{"Second"};
};

TEST_F(ScheduleThreadWake, SleepsUntilTheEarliestDueInstantOrASecondAtMost) {
  ScheduleThread().SetClock(FProbe);
  RegisterEventOwner(FFirst);
  StartScheduleThread();
  EXPECT_EQ(FProbe->WaitsFor(1)[0].Until, WallTimeOf(After(kStart, 1000)))
      << "with nothing planned, the thread looks at the clock once a second";
  OneShot(FFirst, "soon", 20);
  const auto waits = FProbe->WaitsFor(2);
  ASSERT_EQ(waits.size(), 2u);
  EXPECT_TRUE(waits[0].Woken);
  EXPECT_EQ(waits[1].Until, WallTimeOf(After(kStart, 20)));

  FProbe->Set(After(kStart, 20));  // the deadline itself ends the wait
  EXPECT_EQ(Names(FLog.WaitFor(1)), std::vector<std::string>{"soon"});
  const auto after = FProbe->WaitsFor(3);
  ASSERT_EQ(after.size(), 3u);
  EXPECT_FALSE(after[1].Woken);
  EXPECT_EQ(after[2].Until, WallTimeOf(After(kStart, 1020)));
}

// A change while the thread sleeps for an item due at kEarliestMs: whether it wakes the thread,
// and the deadline of the wait that follows when it does.
struct TWakeRow {
  const char* Change;
  std::function<void(ScheduleThreadWake&, TRynEventCollectionItem& earliest,
                     TRynEventCollectionItem& later)>
      Make;
  bool Wakes;
  std::int32_t NextUntilMs = 0;
};

TEST_F(ScheduleThreadWake, OnlyAnItemDueSoonerWakesTheThread) {
  using T = ScheduleThreadWake;
  using I = TRynEventCollectionItem;
  const std::vector<TWakeRow> rows{
      {"a new item due sooner", [](T& t, I&, I&) { t.OneShot(t.FFirst, "new", 20); }, true, 20},
      {"a later item planned sooner", [](T&, I&, I& later) { later.Plan(After(kStart, 40)); }, true,
       40},
      {"the earliest item planned sooner",
       [](T&, I& earliest, I&) { earliest.Plan(After(kStart, 60)); }, true, 60},
      {"an owner registered with an item due sooner",
       [](T& t, I&, I&) {
         t.OneShot(t.FSecond, "other", 80);
         RegisterEventOwner(t.FSecond);
       },
       true, 80},
      {"a wake asked for", [](T&, I&, I&) { ScheduleThread().Wake(); }, true, kEarliestMs},
      {"a new item due later", [](T& t, I&, I&) { t.OneShot(t.FFirst, "new", 900); }, false},
      {"an item due at the same moment",
       [](T& t, I&, I&) { t.OneShot(t.FFirst, "new", kEarliestMs); }, false},
      {"a later item planned later still", [](T&, I&, I& later) { later.Plan(After(kStart, 950)); },
       false},
      {"the earliest item planned again at its moment",
       [](T&, I& earliest, I&) { earliest.Plan(After(kStart, kEarliestMs)); }, false},
      {"the earliest item planned later",
       [](T&, I& earliest, I&) { earliest.Plan(After(kStart, 700)); }, false},
      {"the earliest item destroyed", [](T&, I& earliest, I&) { delete &earliest; }, false},
      {"an unscheduled item added", [](T& t, I&, I&) { t.FFirst.Events()->Add(); }, false},
      {"a handler set", [](T&, I& earliest, I&) { earliest.SetOnExecute({}); }, false},
      {"an owner registered with a later item",
       [](T& t, I&, I&) {
         t.OneShot(t.FSecond, "other", 800);
         RegisterEventOwner(t.FSecond);
       },
       false},
      {"an item due sooner in an owner not registered",
       [](T& t, I&, I&) { t.OneShot(t.FSecond, "other", 10); }, false},
  };
  for (const TWakeRow& row : rows) {
    SCOPED_TRACE(row.Change);
    FinishScheduleThread();
    FFirst.Events()->Clear();
    FSecond.Events()->Clear();
    UnregisterEventOwner(FSecond);
    FProbe.reset();  // the old clock's end lets go of Now() first
    FProbe = std::make_shared<TWaitProbeClock>(kStart);
    TRynEventCollectionItem& earliest = OneShot(FFirst, "earliest", kEarliestMs);
    TRynEventCollectionItem& later = OneShot(FFirst, "later", 500);
    StartAsleep();
    if (HasFatalFailure()) return;

    row.Make(*this, earliest, later);
    if (!row.Wakes) {  // still in its first wait, with nothing to end it
      EXPECT_FALSE(FProbe->WouldWake());
      EXPECT_EQ(FProbe->WaitsFor(0).size(), 1u);
      continue;
    }
    const auto waits = FProbe->WaitsFor(2);
    ASSERT_EQ(waits.size(), 2u);
    EXPECT_TRUE(waits[0].Woken);
    EXPECT_EQ(waits[1].Until, WallTimeOf(After(kStart, row.NextUntilMs)));
    EXPECT_TRUE(FLog.WaitFor(0).empty()) << "woken, but nothing was due";
  }
}

TEST_F(ScheduleThreadWake, AnItemMarkedDueLeavesTheOrder) {
  TRynEventCollectionItem& item = OneShot(FFirst, "due", 20);
  OneShot(FFirst, "other", 40);
  RegisterEventOwner(FFirst);
  TScheduleLock lock;
  ASSERT_EQ(ScheduleThread().PlannedCount(), 2u);
  EXPECT_FALSE(item.MarkDueAt(After(kStart, 19)));
  EXPECT_EQ(ScheduleThread().PlannedCount(), 2u);
  ASSERT_TRUE(item.MarkDueAt(After(kStart, 20)));
  EXPECT_EQ(item.State(), TEventRunState::ersDue);
  EXPECT_EQ(ScheduleThread().PlannedCount(), 1u) << "a due item must not stay in the order";
}

}  // namespace

}  // namespace orb
