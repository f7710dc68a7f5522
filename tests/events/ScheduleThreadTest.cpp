// The schedule thread at work on the real clock: owners registered with the running
// thread, items fired on that thread, failing handlers, the end of the body, and shutdown.
#include "events/RynScheduleThread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "EventHolder.h"
#include "FiringLog.h"
#include "toolkit/DateUtils.h"

namespace orb {

namespace {

using namespace std::chrono_literals;
using enum TEventRunState;

// The stamp `ms` milliseconds from now on the real clock.
TTimeStamp FromNow(int ms) {
  // The divisor is made a double because Now() counts in days: an integer division would turn any
  // span under a day into 0. 1000 ms becomes 1000 / 86,400,000, about 0.0000116 of a day.
  return DateTimeToTimeStamp(Now() + ms / double(MSecsPerDay));
}

// Signed, so a result below 0 means `to` lies before `from`. The date is widened to 64 bits before
// the multiplication, as 25 days of milliseconds already exceed a 32-bit integer. From {Time
// 86,399,900, Date 10} to {50, 11}: 86,400,000 + (50 - 86,399,900) = 150.
std::int64_t MillisecondsBetween(const TTimeStamp& from, const TTimeStamp& to) {
  return (std::int64_t{to.Date} - from.Date) * MSecsPerDay + (to.Time - from.Time);
}

// Polls every 5 ms against the steady clock, which a change of the system time does not move.
// Ended() is read once more after the loop, so an end that falls just at the limit still counts.
bool EndsWithin(const TScheduleThread& thread, std::chrono::milliseconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (!thread.Ended() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(5ms);
  return thread.Ended();
}

// An owner whose collection cannot be reached.
class TBrokenOwner : public TComponent, public IRynEventOwner {
 public:
  TBrokenOwner() : TComponent(nullptr) {}
  // The null comes back without an error, so registration accepts this owner, while the throw of
  // TRaisingOwner makes registration refuse that one.
  TRynEventCollection* Events() const override { return nullptr; }
};

// An owner whose collection cannot be reached without an error.
class TRaisingOwner : public TComponent, public IRynEventOwner {
 public:
  TRaisingOwner() : TComponent(nullptr) {}
  TRynEventCollection* Events() const override { throw std::runtime_error("no events today"); }
};

// Gives each test a schedule thread of its own: none is left from before when a test starts, and
// none outlives it. A test plans its items first, then registers the owners, then starts the
// thread.
class ScheduleThreadPass : public ::testing::Test {
 protected:
  void SetUp() override { FinishScheduleThread(); }
  // Runs before the members below are destroyed, so the thread is finished while the log and the
  // holders still exist.
  void TearDown() override { FinishScheduleThread(); }

  // A one-shot event named `name` in `holder`, planned at `due`; it has no event after that.
  TRynEventCollectionItem& Plan(TEventHolder& holder, const char* name, TTimeStamp due,
                                bool raise = false) {
    TRynEventCollectionItem* item = holder.Events()->Add();
    item->SetName(name);
    item->SetOnExecute(FLog.Handler(raise));
    // Gives the item its due moment directly, so a test can choose it to the millisecond without
    // setting up a schedule.
    item->RestoreRunState(due, 0, 0, NullTimeStamp(), {}, TEventScheduleRecord{});
    return *item;
  }

  // The item's state once the run that may be firing it is over (the thread takes its lock
  // again after the handler to settle the item).
  static TEventRunState SettledState(const TRynEventCollectionItem& item) {
    // A bound for a handler that never finishes: ersRunning is then returned, and the caller's
    // comparison fails instead of the test hanging.
    const auto until = std::chrono::steady_clock::now() + 10s;
    for (;;) {
      {
        // Held only for the read. If the lock were kept during the sleep, the thread could not
        // take it to settle the item, and the loop would run into its limit.
        TScheduleLock lock;
        const TEventRunState state = item.State();
        if (state != ersRunning || std::chrono::steady_clock::now() > until) return state;
      }
      std::this_thread::sleep_for(1ms);
    }
  }

  // Declared before the holders and so destroyed after them: the log outlives the items that carry
  // its handlers.
  TFiringLog FLog;
  TEventHolder FFirst{"First"};
  TEventHolder FSecond{"Second"};
};

TEST_F(ScheduleThreadPass, FiresADueItemOnTheScheduleThread) {
  // A full second leaves time to replace the handler, register the owner and start the thread
  // before the item is due.
  const TTimeStamp due = FromNow(1000);
  TRynEventCollectionItem& item = Plan(FFirst, "soon", due);
  EXPECT_EQ(item.State(), ersScheduled);
  // A handler may add items: the thread holds the lock and enters it again.
  item.SetOnExecute([handler = FLog.Handler()](TRynEventCollectionItem* sender, bool snooze) {
    handler(sender, snooze);
    sender->Collection()->Add();
  });
  RegisterEventOwner(FFirst);
  StartScheduleThread();

  const std::vector<TFiring> firings = FLog.WaitFor(1);
  ASSERT_EQ(firings.size(), 1u);
  EXPECT_NE(firings[0].Thread, std::this_thread::get_id());
  EXPECT_EQ(firings[0].State, ersRunning);
  const std::int64_t late = MillisecondsBetween(due, firings[0].At);
  EXPECT_GE(late, 0) << "fired before it was due";  // how late: schedule_thread_bench
  // Has to come before the checks of the collection: the log entry that ends WaitFor is made
  // before the handler adds its item, so the count could still be 1 until the run is over.
  EXPECT_EQ(SettledState(item), ersFinished);
  EXPECT_TRUE(IsNullTimeStamp(item.NextDue()));
  EXPECT_EQ(FFirst.Events()->Count(), 2);
  EXPECT_EQ(FFirst.Events()->Items(1)->State(), ersUnscheduled);
}

TEST_F(ScheduleThreadPass, ARaisingHandlerDoesNotStopThePassOrTheThread) {
  // "failing" and "next" share a moment, so the error falls between two items due together;
  // "later" at 900 ms shows that the thread also goes on to another pass.
  const TTimeStamp due = FromNow(200);
  TRynEventCollectionItem& failing = Plan(FFirst, "failing", due, true);
  Plan(FFirst, "next", due);
  Plan(FFirst, "later", FromNow(900));
  std::mutex mutex;
  std::vector<std::string> errors;
  int senderCount = -1;
  TComponent* sender = nullptr;
  ScheduleThread().SetErrorHandler([&](const TComponentList& owners, std::exception_ptr error) {
    // The error handler is called from the schedule thread while the test's own thread reads the
    // same variables, so both sides take this mutex.
    std::lock_guard lock(mutex);
    senderCount = owners.Count();
    sender = owners.Items(0);
    try {
      // Rethrowing is the way to reach the message inside an exception_ptr. The catch has to cover
      // it, because an exception that leaves an error handler ends the thread's body.
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      errors.push_back(e.what());
    }
  });
  RegisterEventOwner(FFirst);
  StartScheduleThread();

  EXPECT_EQ(Names(FLog.WaitFor(3)), (std::vector<std::string>{"failing", "next", "later"}));
  EXPECT_EQ(SettledState(failing), ersFinished);
  std::lock_guard lock(mutex);
  EXPECT_EQ(errors, std::vector<std::string>{"handler failed"});
  EXPECT_EQ(senderCount, 1);
  EXPECT_EQ(sender, &FFirst);
  EXPECT_FALSE(ScheduleThread().Ended());
}

TEST_F(ScheduleThreadPass, VisitsTheLastRegisteredOwnerFirstAndItemsInOrder) {
  // One due moment for all three items, so the order of the log can come only from the order of
  // visiting: FSecond, registered last, then the items of FFirst as they were added.
  const TTimeStamp due = FromNow(200);
  Plan(FFirst, "first a", due);
  Plan(FFirst, "first b", due);
  Plan(FSecond, "second a", due);
  RegisterEventOwner(FFirst);
  RegisterEventOwner(FSecond);
  StartScheduleThread();

  EXPECT_EQ(Names(FLog.WaitFor(3)), (std::vector<std::string>{"second a", "first a", "first b"}));
}

TEST_F(ScheduleThreadPass, AFailingErrorHandlerEndsTheBody) {
  Plan(FFirst, "failing", FromNow(100), true);
  ScheduleThread().SetErrorHandler(
      [](const TComponentList&, std::exception_ptr) { throw std::runtime_error("report failed"); });
  RegisterEventOwner(FFirst);
  StartScheduleThread();
  EXPECT_TRUE(EndsWithin(ScheduleThread(), 3s));
  // No waiting is needed: the body has ended, so the log can no longer grow. The one entry shows
  // that the item's handler did run before the report failed.
  EXPECT_EQ(FLog.WaitFor(1, 0s).size(), 1u);
}

TEST_F(ScheduleThreadPass, AnOwnerWithoutEventsStopsNobody) {
  TBrokenOwner broken;
  Plan(FFirst, "fires", FromNow(100));
  RegisterEventOwner(FFirst);
  RegisterEventOwner(broken);  // the later owner: it would be examined first
  StartScheduleThread();
  EXPECT_EQ(Names(FLog.WaitFor(1)), std::vector<std::string>{"fires"});
  EXPECT_FALSE(ScheduleThread().Ended());
  UnregisterEventOwner(broken);
}

TEST_F(ScheduleThreadPass, AnOwnerWhoseEventsRaiseIsRefusedAtRegistration) {
  TRaisingOwner raising;
  Plan(FFirst, "fires", FromNow(100));
  RegisterEventOwner(FFirst);
  EXPECT_THROW(RegisterEventOwner(raising), std::runtime_error);
  // The refused owner leaves no entry behind, and the owner registered before it stays and still
  // fires below.
  EXPECT_EQ(ScheduleThread().OwnerCount(), 1);
  StartScheduleThread();
  EXPECT_EQ(Names(FLog.WaitFor(1)), std::vector<std::string>{"fires"});
  EXPECT_FALSE(ScheduleThread().Ended());
}

TEST_F(ScheduleThreadPass, OwnersAreRegisteredOnceAndLeaveWhenDestroyed) {
  TComponent plain(nullptr);
  try {
    RegisterEventOwner(plain);
    ADD_FAILURE() << "registered a component without events";
  } catch (const EInvalidCast& e) {
    EXPECT_EQ(e.Message(), "Invalid type cast: TComponent holds no scheduled events");
  }
  TScheduleThread& thread = ScheduleThread();
  // Asking for the thread does not start it; only StartScheduleThread() does. The same check at
  // the end shows that registering and unregistering owners do not start it either.
  EXPECT_TRUE(thread.Suspended());
  RegisterEventOwner(FFirst);
  // A repeated registration adds no second entry, so the single UnregisterEventOwner() below is
  // enough to bring the count to 0.
  RegisterEventOwner(FFirst);
  EXPECT_EQ(thread.OwnerCount(), 1);
  {
    TBrokenOwner passing;  // does not unregister itself
    RegisterEventOwner(passing);
    EXPECT_EQ(thread.OwnerCount(), 2);
  }
  EXPECT_EQ(thread.OwnerCount(), 1);
  UnregisterEventOwner(FFirst);
  EXPECT_EQ(thread.OwnerCount(), 0);
  EXPECT_TRUE(thread.Suspended());
}

TEST(ScheduleThreadShutdown, FinishesWhateverThreadThereIs) {
  FinishScheduleThread();
  FinishScheduleThread();  // no thread: nothing to do
  EXPECT_EQ(CurrentScheduleThread(), nullptr);

  const struct {
    const char* What;
    bool Resume;
  } rows[] = {{"never resumed", false}, {"running", true}};
  for (const auto& row : rows) {
    TEventHolder holder;
    holder.Events()->Add();
    // Registration alone brings the thread into being, which is why the row that never resumes it
    // still finds one to finish.
    RegisterEventOwner(holder);
    if (row.Resume) StartScheduleThread();
    ASSERT_NE(CurrentScheduleThread(), nullptr) << row.What;
    const auto start = std::chrono::steady_clock::now();
    FinishScheduleThread([] {});
    // Finishing must not wait for a body that was never resumed, nor for a running one to sleep
    // out a long wait.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s) << row.What;
    EXPECT_EQ(CurrentScheduleThread(), nullptr) << row.What;
  }
}

}  // namespace

}  // namespace orb
