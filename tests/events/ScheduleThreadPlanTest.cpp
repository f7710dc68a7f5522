// The schedule thread's order of due moments, on a clock that the test moves by hand: what
// fires, in which order, how often, never before its moment, and what leaves the order.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

#include "EventHolder.h"
#include "FiringLog.h"
#include "events/RynScheduleThread.h"

namespace orb {

namespace {

using enum TEventRunState;
using enum TScheduleRecurringKind;

// Plans event items at chosen moments, hands their owners to the schedule thread, and checks what
// fires as a hand-moved clock passes those moments. A test creates items, registers their holder,
// starts the thread and then sets the clock. Handlers run on the schedule thread and report into
// `TFiringLog`, while failures reach `TErrorLog` through the error handler; the test waits on
// these logs instead of sleeping. Where a test reads an item that the thread may be changing, it
// takes `TScheduleLock` first. The thread is shared by all tests, so the fixture finishes it
// before and after each one.
constexpr TTimeStamp kStart{36'000'000, 738'000};  // a day at 10:00

// Collects what the error handler is told, as text.
class TErrorLog {
 public:
  TScheduleErrorHandler Handler() {
    return [this](const TComponentList&, std::exception_ptr error) {
      try {
        // An exception_ptr gives no access to its text, so the error is thrown again and caught
        // here. The text is copied into a string because `what()` belongs to the exception.
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        {
          // The handler runs on the schedule thread while the test reads the list, so both sides
          // take this mutex. It is released before the waiting test is notified.
          std::lock_guard lock(FMutex);
          FErrors.push_back(e.what());
        }
        FChanged.notify_all();
      }
    };
  }
  // The errors so far, once there are `count` of them or the time is up.
  std::vector<std::string> Errors(std::size_t count = 0) {
    std::unique_lock lock(FMutex);
    // With a count of 0 the condition holds at once and the present list is returned without
    // waiting. After ten seconds the list is returned even if it is too short, so the caller's
    // comparison fails and the test does not hang.
    FChanged.wait_for(lock, std::chrono::seconds(10), [&] { return FErrors.size() >= count; });
    return FErrors;
  }

 private:
  std::mutex FMutex;
  std::condition_variable FChanged;
  std::vector<std::string> FErrors;
};

class ScheduleThreadPlan : public ::testing::Test {
 protected:
  // A thread left over from an earlier test would still have its old owners and clock.
  void SetUp() override { FinishScheduleThread(); }
  // Runs before the fixture's members are destroyed, so no handler can reach a log or clock that
  // is already gone.
  void TearDown() override { FinishScheduleThread(); }

  // A one-shot event named `name` in `holder`, planned at `due`.
  TRynEventCollectionItem& OneShot(TEventHolder& holder, const std::string& name,
                                   const TTimeStamp& due, TScheduledEventExecute handler = {}) {
    TRynEventCollectionItem* item = holder.Events()->Add();
    item->SetName(name);
    // Without a handler of its own, an item records its firings in `FLog`.
    item->SetOnExecute(handler ? std::move(handler) : FLog.Handler());
    item->Plan(due);
    return *item;
  }

  // An event on a grid of `ms` milliseconds from the clock's moment, planned at its first step.
  TRynEventCollectionItem& Grid(TEventHolder& holder, const std::string& name, std::uint32_t ms,
                                TScheduledEventExecute handler = {}) {
    TRynEventCollectionItem* item = holder.Events()->Add();
    item->SetName(name);
    item->SetOnExecute(handler ? std::move(handler) : FLog.Handler());
    // The grid is anchored at the clock's present moment. With `ms` = 10 the steps fall at 10, 20,
    // 30 ms after it, and the first of them is the planned event.
    item->Schedule()->SetStartDate(FClock.Current());
    item->Schedule()->SetRecurringType(srkDaily);
    Query<IOrbScheduleDayFrequency>(item->Schedule())->SetInterval(ms);
    item->Plan(After(FClock.Current(), static_cast<std::int32_t>(ms)));
    return *item;
  }

  // Moves the clock `steps` times by `ms`, each time once the step before has fired one
  // event; false when a step fired none.
  bool StepClock(int steps, std::int32_t ms) {
    for (int step = 1; step <= steps; ++step) {
      // The moment is counted from `kStart`, not from the previous position: with `ms` = 10, step
      // 3 sets the clock to 30 ms. The firing log must be empty at the call, as step n expects
      // exactly n firings. Waiting between steps matters, because a clock that runs over several
      // grid moments at once gives one firing for all of them.
      FClock.Set(After(kStart, ms * step));
      if (FLog.WaitFor(static_cast<std::size_t>(step)).size() != static_cast<std::size_t>(step))
        return false;
    }
    return true;
  }

  static std::size_t Planned() { return ScheduleThread().PlannedCount(); }

  // Members are destroyed in reverse order, so the holders and their items go before the logs that
  // the items' handlers point to.
  TManualClock FClock{kStart};
  TFiringLog FLog;
  TErrorLog FErrors;  // outlives the thread, which the fixture finishes first
  TEventHolder FFirst{"First"};
  TEventHolder FSecond{"Second"};
};

TEST_F(ScheduleThreadPlan, FiresInTheOrderOfDueMomentsAndNeverEarly) {
  // Added out of order on purpose: the index order is c, a, b, so firing by index would give a
  // different result from firing by due moment.
  OneShot(FFirst, "c", After(kStart, 30));
  OneShot(FFirst, "a", After(kStart, 10));
  OneShot(FFirst, "b", After(kStart, 20));
  RegisterEventOwner(FFirst);
  EXPECT_EQ(Planned(), 3u);
  StartScheduleThread();

  // 25 ms lies past a (10) and b (20) but before c (30).
  FClock.Set(After(kStart, 25));
  EXPECT_EQ(Names(FLog.WaitFor(2)), (std::vector<std::string>{"a", "b"}));
  {
    TScheduleLock lock;
    EXPECT_EQ(FFirst.Events()->Items(0)->State(), ersScheduled);  // c is not due yet
    EXPECT_EQ(Planned(), 1u);
  }
  // Exactly the due moment, which already counts as due.
  FClock.Set(After(kStart, 30));
  const std::vector<TFiring> firings = FLog.WaitFor(3);
  EXPECT_EQ(Names(firings), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(firings[2].At, After(kStart, 30));
  EXPECT_EQ(Planned(), 0u);  // one-shot events have nothing more to plan
}

TEST_F(ScheduleThreadPlan, AGridEventFiresOnceForEachMomentItReaches) {
  TRynEventCollectionItem& grid = Grid(FFirst, "grid", 10);
  RegisterEventOwner(FFirst);
  StartScheduleThread();
  // Five steps of 10 ms leave the clock at 50 ms, so five firings are logged and the next planned
  // moment is 60 ms.
  ASSERT_TRUE(StepClock(5, 10));
  TScheduleLock lock;
  EXPECT_EQ(FLog.WaitFor(0).size(), 5u);
  EXPECT_EQ(grid.PlannedStamp(), After(kStart, 60));
  EXPECT_EQ(grid.Schedule()->TriggerCount(), 5);
  // The state is recorded inside the handler, so it shows the item in the middle of its run.
  for (const TFiring& firing : FLog.WaitFor(0)) EXPECT_EQ(firing.State, ersRunning);
}

TEST_F(ScheduleThreadPlan, APendingSnoozeFiresFirstAndThePlannedEventAfterIt) {
  // The first grid step is a minute away, which leaves room for a snooze at 5 ms well before it.
  TRynEventCollectionItem& item = Grid(FFirst, "snoozed", 60'000);
  std::vector<bool> snoozes;
  std::mutex mutex;
  item.SetOnExecute([&](TRynEventCollectionItem* sender, bool isSnooze) {
    {
      // The flag is stored before the firing is logged. When `WaitFor` returns, the flag of that
      // firing is therefore already in the list.
      std::lock_guard lock(mutex);
      snoozes.push_back(isSnooze);
    }
    FLog.Record(*sender);
  });
  const TTimeStamp planned = item.PlannedStamp();
  // Keeps the planned moment and adds the snooze as a second one, so both are pending together.
  item.Plan(planned, After(kStart, 5));
  RegisterEventOwner(FFirst);
  StartScheduleThread();

  FClock.Set(After(kStart, 5));
  ASSERT_EQ(FLog.WaitFor(1).size(), 1u);
  // The handler refers to local variables of this test, so the clock must stop here, short of the
  // next grid step at two minutes.
  FClock.Set(planned);
  ASSERT_EQ(FLog.WaitFor(2).size(), 2u);
  std::lock_guard lock(mutex);
  EXPECT_EQ(snoozes, (std::vector<bool>{true, false}));
}

TEST_F(ScheduleThreadPlan, ARescheduledItemTakesItsNewPlace) {
  TRynEventCollectionItem& item = OneShot(FFirst, "moved", After(kStart, 3'600'000));
  RegisterEventOwner(FFirst);
  StartScheduleThread();
  // Planned again while the thread is already running with the old moment an hour ahead. At 10 ms
  // only the new moment is due, so the firing shows that the old place was given up.
  item.Plan(After(kStart, 10));
  FClock.Set(After(kStart, 10));
  EXPECT_EQ(Names(FLog.WaitFor(1)), std::vector<std::string>{"moved"});
}

TEST_F(ScheduleThreadPlan, ItemsDueTogetherFireByOwnerThenByIndex) {
  const TTimeStamp due = After(kStart, 10);
  OneShot(FFirst, "first b", due);
  OneShot(FSecond, "second a", due);
  OneShot(FFirst, "first c", due);
  TRynEventCollectionItem* early = FFirst.Events()->Insert(0);  // index order, not age
  early->SetName("first a");
  early->SetOnExecute(FLog.Handler());
  early->Plan(due);
  // With twelve items, sorting by name would put "second 10" before "second 2". The expected list
  // has them in index order.
  for (int i = 0; i < 12; ++i) OneShot(FSecond, "second " + std::to_string(i), due);
  RegisterEventOwner(FFirst);
  RegisterEventOwner(FSecond);
  StartScheduleThread();
  FClock.Set(due);

  // The owner registered last comes first, so the items of `FSecond` lead although `FFirst` was
  // registered before it. Within an owner the index decides: "first a" was created after "first b"
  // but inserted at 0.
  std::vector<std::string> expected{"second a"};
  for (int i = 0; i < 12; ++i) expected.push_back("second " + std::to_string(i));
  expected.insert(expected.end(), {"first a", "first b", "first c"});
  EXPECT_EQ(Names(FLog.WaitFor(expected.size())), expected);
}

TEST_F(ScheduleThreadPlan, ItemsLeaveTheOrderWhenTheyOrTheirOwnersGo) {
  const TTimeStamp due = After(kStart, 10);
  OneShot(FFirst, "a", due);
  OneShot(FFirst, "b", due);
  RegisterEventOwner(FFirst);
  EXPECT_EQ(Planned(), 2u);
  // Deleting an item takes it out of its collection as well as out of the order, so "b" is at
  // index 0 from here on. The thread is not started in this test; the order is kept without it.
  delete FFirst.Events()->Items(0);
  EXPECT_EQ(Planned(), 1u);
  UnregisterEventOwner(FFirst);
  EXPECT_EQ(Planned(), 0u);
  // Unregistering took the item out of the order but left its planned moment alone, so registering
  // again brings it back without a new `Plan`.
  RegisterEventOwner(FFirst);
  EXPECT_EQ(Planned(), 1u);
  TRynEventCollectionItem& b = *FFirst.Events()->Items(0);
  b.Schedule()->SetStartDate(TTimeStamp{0, kStart.Date});  // a one-shot event already past
  // The start date is now midnight, ten hours before the clock's moment, and nothing planned or
  // snoozed is restored. With no event left ahead, the item finishes and leaves the order.
  b.RestoreRunState(NullTimeStamp(), 0, 0, NullTimeStamp(), {}, {});
  EXPECT_EQ(b.State(), ersFinished);
  EXPECT_EQ(Planned(), 0u);
  {
    auto passing = std::make_unique<TEventHolder>("Passing");
    OneShot(*passing, "c", due);
    RegisterEventOwner(*passing);  // destroyed without unregistering
    EXPECT_EQ(Planned(), 1u);
  }
  EXPECT_EQ(Planned(), 0u);
  EXPECT_EQ(ScheduleThread().OwnerCount(), 1);
}

// An owner that replaces its collection, as a form does that builds a new one.
class TReplacingHolder : public TComponent, public IRynEventOwner {
 public:
  TReplacingHolder() : TComponent(nullptr) {}
  // The pointer is good only until the next `Replace`, so callers have to ask for the collection
  // again after it.
  TRynEventCollection* Events() const override { return FEvents.get(); }
  // The new collection is built before the assignment destroys the old one together with its
  // items.
  void Replace() { FEvents = std::make_unique<TRynEventCollection>(this); }

 private:
  std::unique_ptr<TRynEventCollection> FEvents = std::make_unique<TRynEventCollection>(this);
};

TEST_F(ScheduleThreadPlan, RegisteringAgainTakesUpTheCollectionTheOwnerGivesThen) {
  TReplacingHolder holder;
  auto plan = [&](const char* name) {
    TRynEventCollectionItem* item = holder.Events()->Add();
    item->SetName(name);
    item->SetOnExecute(FLog.Handler());
    item->Plan(After(kStart, 10));
  };
  plan("old");
  RegisterEventOwner(holder);
  holder.Replace();  // the old collection and its item go
  EXPECT_EQ(Planned(), 0u);
  plan("new");
  // The item is planned, but its collection is not yet known to the thread. Only registering the
  // owner again picks it up, and the owner is still counted once.
  EXPECT_EQ(Planned(), 0u);
  RegisterEventOwner(holder);
  EXPECT_EQ(Planned(), 1u);
  EXPECT_EQ(ScheduleThread().OwnerCount(), 1);
  StartScheduleThread();
  FClock.Set(After(kStart, 10));
  EXPECT_EQ(Names(FLog.WaitFor(1)), std::vector<std::string>{"new"});
}

TEST_F(ScheduleThreadPlan, AHandlerThatDestroysAnotherOwnerKeepsItsEventsFromFiring) {
  const TTimeStamp due = After(kStart, 10);
  auto doomed = std::make_unique<TEventHolder>("Doomed");
  OneShot(*doomed, "doomed a", due);
  OneShot(*doomed, "doomed b", due);
  OneShot(FFirst, "destroyer", due, [&](TRynEventCollectionItem* sender, bool) {
    // Destroys the other owner in the middle of a pass, when its two items are due at the same
    // moment and still waiting their turn. They must drop out, while "after" still fires.
    doomed.reset();
    FLog.Record(*sender);
  });
  OneShot(FFirst, "after", due);
  // Registered first and so fired last, which puts the destroyer's run ahead of the doomed items.
  RegisterEventOwner(*doomed);
  RegisterEventOwner(FFirst);  // fires first
  StartScheduleThread();
  FClock.Set(due);
  EXPECT_EQ(Names(FLog.WaitFor(2)), (std::vector<std::string>{"destroyer", "after"}));
  TScheduleLock lock;
  EXPECT_EQ(FLog.WaitFor(0).size(), 2u);
  EXPECT_EQ(ScheduleThread().OwnerCount(), 1);
}

TEST_F(ScheduleThreadPlan, TheErrorHandlerHearsOfEachFailingRunOnce) {
  int runs = 0;
  Grid(FFirst, "failing", 10, [&](TRynEventCollectionItem* sender, bool) {
    // Recorded before the throw, because `StepClock` counts firings and a failing run has to count
    // as one.
    FLog.Record(*sender);
    throw std::runtime_error("run " + std::to_string(++runs));
  });
  ScheduleThread().SetErrorHandler(FErrors.Handler());
  RegisterEventOwner(FFirst);
  StartScheduleThread();
  ASSERT_TRUE(StepClock(4, 10));
  // Each failure is reported once the thread has its lock again after the handler.
  EXPECT_EQ(FErrors.Errors(4), (std::vector<std::string>{"run 1", "run 2", "run 3", "run 4"}));
  TScheduleLock lock;
  // Checked under the lock for exactly four, which rules out a failure being reported twice.
  EXPECT_EQ(FErrors.Errors().size(), 4u);
  EXPECT_FALSE(ScheduleThread().Ended());
}

TEST_F(ScheduleThreadPlan, AFailureOutsideAnItemsRunIsReportedAndThePassesGoOn) {
  std::atomic<bool> armed{false};
  const std::thread::id testThread = std::this_thread::get_id();
  SetClockSource([&] {
    // The thread test comes first, so a call from the test's own thread does not use up the flag.
    // `exchange` then clears it in the same step, so one call fails and the following ones work
    // again.
    if (std::this_thread::get_id() != testThread && armed.exchange(false))
      throw std::runtime_error("clock failed");
    return TimeStampToDateTime(FClock.Current());
  });
  OneShot(FFirst, "later", After(kStart, 20));
  ScheduleThread().SetErrorHandler(FErrors.Handler());
  RegisterEventOwner(FFirst);
  StartScheduleThread();
  armed = true;
  FClock.Set(After(kStart, 20));
  EXPECT_EQ(FErrors.Errors(1), std::vector<std::string>{"clock failed"});
  // Asks for another pass after the failed one. The item was not lost with the failure: it is
  // still in the order and due at 20 ms.
  ScheduleThread().Wake();
  EXPECT_EQ(Names(FLog.WaitFor(1)), std::vector<std::string>{"later"});
  EXPECT_EQ(FErrors.Errors(), std::vector<std::string>{"clock failed"});
  EXPECT_FALSE(ScheduleThread().Ended());
  FinishScheduleThread();  // before the clock source's variables go
}

// A schedule whose next-event computation always fails; nothing else is asked of it here.
class TFailingSchedule final : public TInterfacedObject<IOrbSchedule> {
 public:
  TTimeStamp StartDate() const override { return kStart; }
  TScheduleRecurringKind RecurringType() const override { return srkOneShot; }
  TScheduleEndKind EndType() const override { return TScheduleEndKind::sekNone; }
  TTimeStamp EndDate() const override { return kStart; }
  std::uint32_t EndCount() const override { return 0; }
  void SetStartDate(TTimeStamp) override {}
  void SetRecurringType(TScheduleRecurringKind) override {}
  void SetEndType(TScheduleEndKind) override {}
  void SetEndDate(TTimeStamp) override {}
  void SetEndCount(std::uint32_t) override {}
  std::int32_t TriggerCount() const override { return 0; }
  std::int32_t DayCount() const override { return 0; }
  TTimeStamp LastTriggered() const override { return NullTimeStamp(); }
  void RestoreState(TTimeStamp, std::int32_t, std::int32_t) override {}
  void Reset() override {}
  // All three ways of asking for a next event fail, so it does not matter which one the item uses.
  TTimeStamp NextEvent(bool) override { throw std::runtime_error("no next event"); }
  TTimeStamp NextEventAfter(TTimeStamp, bool) override {
    throw std::runtime_error("no next event");
  }
  TTimeStamp NextEventAfterNow(bool) override { throw std::runtime_error("no next event"); }
  TTimeZone TimeZone() const override { return {}; }
  void SetTimeZone(TTimeZone) override {}
};

TEST_F(ScheduleThreadPlan, AnItemWhoseNextEventFailsIsTriedAgainHalfASecondLater) {
  TRynEventCollectionItem& failing = OneShot(FFirst, "failing", After(kStart, 10));
  // Set after `Plan`, so the item keeps its planned moment at 10 ms, and the schedule fails only
  // when the item comes due and needs its next event.
  failing.SetSchedule(TIntfPtr<IOrbSchedule>(new TFailingSchedule));
  OneShot(FFirst, "marker", After(kStart, 20));
  ScheduleThread().SetErrorHandler(FErrors.Handler());
  RegisterEventOwner(FFirst);
  StartScheduleThread();

  FClock.Set(After(kStart, 10));
  EXPECT_EQ(FErrors.Errors(1), std::vector<std::string>{"no next event"});
  // The failure at 10 ms puts the next try at 510 ms. At 20 ms the marker is due and the failing
  // item is passed over, so the error count stays at 1.
  FClock.Set(After(kStart, 20));  // a pass in which the failing item waits
  EXPECT_EQ(Names(FLog.WaitFor(1)), std::vector<std::string>{"marker"});
  EXPECT_EQ(FErrors.Errors().size(), 1u);
  {
    TScheduleLock lock;
    EXPECT_EQ(failing.State(), ersScheduled);  // still due at its planned moment
    EXPECT_EQ(failing.PlannedStamp(), After(kStart, 10));
  }
  // 10 ms plus the half second: the first moment at which the item may be tried again.
  FClock.Set(After(kStart, 510));
  EXPECT_EQ(FErrors.Errors(2).size(), 2u);
  EXPECT_EQ(FLog.WaitFor(0).size(), 1u);  // the handler never ran: the failure came first
}

TEST_F(ScheduleThreadPlan, AFailingItemWhoseOwnerLeftMeanwhileIsNotTriedAgain) {
  TRynEventCollectionItem& failing = OneShot(FFirst, "failing", After(kStart, 10));
  failing.SetSchedule(TIntfPtr<IOrbSchedule>(new TFailingSchedule));
  ScheduleThread().SetErrorHandler(
      [this, record = FErrors.Handler()](const TComponentList& sender, std::exception_ptr error) {
        // The owner leaves before the error is recorded, so once `Errors(1)` returns, the
        // unregistering is complete.
        UnregisterEventOwner(FFirst);
        record(sender, error);
      });
  RegisterEventOwner(FFirst);
  StartScheduleThread();
  FClock.Set(After(kStart, 10));
  EXPECT_EQ(FErrors.Errors(1).size(), 1u);
  // A retry entered for the failed item would show up here as 1.
  EXPECT_EQ(Planned(), 0u);
}

}  // namespace

}  // namespace orb
