// The scheduler on a clock that the test moves by hand: its events fire once added, with the
// moment and number of each event; removed, replaced and loaded events; failing handlers.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "FiringLog.h"
#include "events/OrbScheduler.h"
#include "events/RynScheduleThread.h"

namespace orb {

namespace {

using enum TScheduleRecurringKind;
using namespace std::chrono_literals;

constexpr TTimeStamp kStart{36'000'000, 738'000};  // a day at 10:00

local_ms LocalAt(std::int32_t ms) {
  return std::chrono::local_days{} + std::chrono::days{kStart.Date - 719'163} +
         std::chrono::milliseconds{kStart.Time + ms};
}

// A schedule with events every `step` ms from kStart on (the first one `step` ms after it).
TIntfPtr<IOrbSchedule> Grid(std::uint32_t step) {
  TIntfPtr<IOrbSchedule> s = CreateSchedule();
  s->SetStartDate(kStart);
  s->SetRecurringType(srkDaily);
  Query<IOrbScheduleDayFrequency>(s)->SetInterval(step);
  return s;
}

// One event, `at` ms after kStart.
TIntfPtr<IOrbSchedule> Once(std::int32_t at) {
  TIntfPtr<IOrbSchedule> s = CreateSchedule();
  s->SetStartDate(After(kStart, at));
  return s;
}

// Collects the firings of the handlers it hands out; the test thread waits for them.
class TFirings {
 public:
  Scheduler::Handler Handler() {
    return [this](const Firing& firing) {
      {
        std::lock_guard lock(FMutex);
        FFirings.push_back(firing);
      }
      FChanged.notify_all();
    };
  }
  std::vector<Firing> WaitFor(std::size_t count) {
    std::unique_lock lock(FMutex);
    FChanged.wait_for(lock, std::chrono::seconds(10), [&] { return FFirings.size() >= count; });
    return FFirings;
  }

 private:
  std::mutex FMutex;
  std::condition_variable FChanged;
  std::vector<Firing> FFirings;
};

class SchedulerTest : public ::testing::Test {
 protected:
  void SetUp() override { FinishScheduleThread(); }
  void TearDown() override { FinishScheduleThread(); }

  // Moves the clock to `ms` after kStart and waits until `count` firings are in.
  std::vector<Firing> At(std::int32_t ms, std::size_t count) {
    FClock.Set(After(kStart, ms));
    return FLog.WaitFor(count);
  }

  TManualClock FClock{kStart};
  TFirings FLog;
};

TEST_F(SchedulerTest, AnAddedEventFiresAtEachOfItsMomentsWithNoFurtherCall) {
  Scheduler scheduler;
  scheduler.add("tick", Grid(10), FLog.Handler());
  At(10, 1);
  At(20, 2);
  const std::vector<Firing> expected{
      {"tick", LocalAt(10), 1}, {"tick", LocalAt(20), 2}, {"tick", LocalAt(30), 3}};
  EXPECT_EQ(At(30, 3), expected);
}

TEST_F(SchedulerTest, AnEventMissedWhileTheClockJumpedFiresOnceForItsLatestMoment) {
  Scheduler scheduler;
  scheduler.add("tick", Grid(10), FLog.Handler());
  At(10, 1);
  const std::vector<Firing> firings = At(45, 2);
  ASSERT_EQ(firings.size(), 2u);
  EXPECT_EQ(firings[1].due, LocalAt(20));  // planned before the jump, fired after it
  const std::vector<Firing> next = At(50, 3);
  ASSERT_EQ(next.size(), 3u);
  EXPECT_EQ(next[2].due, LocalAt(50));
}

TEST_F(SchedulerTest, ARemovedEventFiresNoMore) {
  Scheduler scheduler;
  const EventId gone = scheduler.add("gone", Once(10), FLog.Handler());
  scheduler.add("kept", Once(10), FLog.Handler());
  EXPECT_TRUE(scheduler.remove(gone));
  EXPECT_FALSE(scheduler.remove(gone));
  EXPECT_EQ(scheduler.names(), std::vector<std::string>{"kept"});
  const std::vector<Firing> firings = At(10, 1);
  ASSERT_EQ(firings.size(), 1u);
  EXPECT_EQ(firings[0].name, "kept");
}

TEST_F(SchedulerTest, AReplacedEventGoesOnWithItsNewScheduleNameAndHandler) {
  Scheduler scheduler;
  const EventId id = scheduler.add("moved", Once(50), FLog.Handler());
  scheduler.replace(id, Once(20));
  EXPECT_THROW(scheduler.replace(EventId{999}, Once(20)), std::out_of_range);
  EXPECT_EQ(At(20, 1), (std::vector<Firing>{{"moved", LocalAt(20), 1}}));
  scheduler.add("marker", Once(50), FLog.Handler());
  const std::vector<Firing> firings = At(50, 2);
  ASSERT_EQ(firings.size(), 2u);
  // The old moment is gone: it would have fired in the same pass before the later event.
  EXPECT_EQ(firings[1].name, "marker");
}

TEST_F(SchedulerTest, EventsReadBackFromTheSavedTextFire) {
  TFirings original;
  Scheduler first;
  first.add("a", Once(10), original.Handler());
  first.add("b", Grid(20), original.Handler());
  const std::string text = first.save();
  EXPECT_NE(text.find("'a'"), std::string::npos) << text;

  Scheduler second;
  EXPECT_EQ(second.load(text, FLog.Handler()).size(), 2u);
  EXPECT_EQ(second.names(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(second.save(), text);
  EXPECT_EQ(At(10, 1), (std::vector<Firing>{{"a", LocalAt(10), 1}}));
  EXPECT_EQ(At(20, 2)[1], (Firing{"b", LocalAt(20), 1}));
}

TEST_F(SchedulerTest, ATextThatDoesNotReadRaisesAndAddsNothing) {
  Scheduler scheduler;
  const std::string broken[] = {"", "object Scheduler: TSchedulerEvents\n", "events = <\n"};
  for (const std::string& text : broken) {
    EXPECT_ANY_THROW(scheduler.load(text, FLog.Handler())) << text;
    EXPECT_EQ(scheduler.size(), 0u) << text;
  }
}

TEST_F(SchedulerTest, AFailingHandlerIsReportedAndItsEventGoesOn) {
  std::mutex mutex;
  std::vector<std::string> errors;
  ScheduleThread().SetErrorHandler([&](const TComponentList&, std::exception_ptr error) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      std::lock_guard lock(mutex);
      errors.push_back(e.what());
    }
  });
  Scheduler scheduler;
  Scheduler::Handler log = FLog.Handler();
  scheduler.add("flaky", Grid(10), [&](const Firing& f) {
    log(f);
    if (f.trigger_count == 1) throw std::runtime_error("first run failed");
  });
  At(10, 1);
  EXPECT_EQ(At(20, 2).size(), 2u);
  std::lock_guard lock(mutex);
  EXPECT_EQ(errors, std::vector<std::string>{"first run failed"});
}

TEST_F(SchedulerTest, AHandlerMayRemoveItsOwnEventAndAddAnother) {
  Scheduler scheduler;
  Scheduler::Handler log = FLog.Handler();
  std::optional<EventId> self;
  self = scheduler.add("first", Grid(10), [&](const Firing& f) {
    log(f);
    scheduler.remove(*self);
    scheduler.add("second", Once(30), log);
  });
  At(10, 1);
  const std::vector<Firing> firings = At(30, 2);
  ASSERT_EQ(firings.size(), 2u);
  EXPECT_EQ(firings[1].name, "second");
  EXPECT_EQ(scheduler.names(), std::vector<std::string>{"second"});
}

TEST_F(SchedulerTest, NoHandlerRunsOnceItsSchedulerIsGone) {
  {
    Scheduler gone;
    gone.add("gone", Once(10), FLog.Handler());
  }
  Scheduler scheduler;
  scheduler.add("marker", Once(10), FLog.Handler());
  scheduler.add("later", Once(20), FLog.Handler());
  At(10, 1);
  // By the later event's firing, one of the scheduler gone would have come before.
  EXPECT_EQ(At(20, 2),
            (std::vector<Firing>{{"marker", LocalAt(10), 1}, {"later", LocalAt(20), 1}}));
}

}  // namespace

}  // namespace orb
