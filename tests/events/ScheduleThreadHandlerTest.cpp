// Handlers run by the schedule thread without its lock: other threads go on working with the
// events meanwhile, an item destroyed on another thread while its handler runs is destroyed
// only after the handler, and a handler may destroy its own item.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "EventHolder.h"
#include "FiringLog.h"
#include "events/RynScheduleThread.h"

namespace orb {

namespace {

using namespace std::chrono_literals;

constexpr TTimeStamp kStart{36'000'000, 738'000};  // a day at 10:00

// A handler that tells when it has begun and then holds until it is let go.
class TGate {
 public:
  TScheduledEventExecute Handler(TFiringLog& log) {
    return [this, &log](TRynEventCollectionItem* sender, bool) {
      FBegun.set_value();
      FRelease.wait();
      log.Record(*sender);  // the item is still whole here
      FEnded = true;
    };
  }
  bool Begun() { return FBegun.get_future().wait_for(10s) == std::future_status::ready; }
  void Release() { FReleasePromise.set_value(); }
  bool Ended() const { return FEnded; }

 private:
  std::promise<void> FBegun;
  std::promise<void> FReleasePromise;
  std::shared_future<void> FRelease = FReleasePromise.get_future().share();
  std::atomic<bool> FEnded{false};
};

class ScheduleThreadHandler : public ::testing::Test {
 protected:
  void SetUp() override { FinishScheduleThread(); }
  void TearDown() override { FinishScheduleThread(); }

  TRynEventCollectionItem& OneShot(const std::string& name, std::int32_t dueMs,
                                   TScheduledEventExecute handler) {
    TRynEventCollectionItem* item = FHolder.Events()->Add();
    item->SetName(name);
    item->SetOnExecute(std::move(handler));
    item->Plan(After(kStart, dueMs));
    return *item;
  }

  void StartAt(std::int32_t ms) {
    RegisterEventOwner(FHolder);
    StartScheduleThread();
    FClock.Set(After(kStart, ms));
  }

  TManualClock FClock{kStart};
  TFiringLog FLog;
  TGate FGate;  // outlives the thread
  TEventHolder FHolder{"Form1"};
};

TEST_F(ScheduleThreadHandler, OtherThreadsWorkWithTheEventsWhileAHandlerRuns) {
  OneShot("slow", 10, FGate.Handler(FLog));
  TRynEventCollectionItem& other = OneShot("other", 500, FLog.Handler());
  StartAt(10);
  ASSERT_TRUE(FGate.Begun());
  auto work = std::async(std::launch::async, [&] {
    TRynEventCollectionItem& added = OneShot("added", 900, FLog.Handler());
    other.Plan(After(kStart, 800));
    delete &added;
    TScheduleLock lock;
    return ScheduleThread().PlannedCount();
  });
  const bool done = work.wait_for(10s) == std::future_status::ready;
  FGate.Release();
  ASSERT_TRUE(done) << "the lock was held while the handler ran";
  EXPECT_EQ(work.get(), 1u);
  EXPECT_EQ(Names(FLog.WaitFor(1)), std::vector<std::string>{"slow"});
}

TEST_F(ScheduleThreadHandler, AnItemDestroyedWhileItsHandlerRunsGoesAfterTheHandler) {
  TRynEventCollectionItem& slow = OneShot("slow", 10, FGate.Handler(FLog));
  StartAt(10);
  ASSERT_TRUE(FGate.Begun());
  std::atomic<bool> handlerEndedFirst{false};
  std::atomic<bool> deleted{false};
  std::thread deleter([&] {
    delete &slow;
    handlerEndedFirst = FGate.Ended();
    deleted = true;
  });
  std::this_thread::sleep_for(20ms);  // the deletion begins meanwhile, and must wait
  EXPECT_FALSE(deleted);
  FGate.Release();
  deleter.join();
  EXPECT_TRUE(handlerEndedFirst);
  EXPECT_EQ(Names(FLog.WaitFor(1)), std::vector<std::string>{"slow"});
  EXPECT_EQ(FHolder.Events()->Count(), 0);
}

TEST_F(ScheduleThreadHandler, AHandlerMayDestroyItsOwnItem) {
  OneShot("self", 10, [&](TRynEventCollectionItem* sender, bool) {
    FLog.Record(*sender);
    delete sender;
  });
  OneShot("next", 10, FLog.Handler());
  StartAt(10);
  EXPECT_EQ(Names(FLog.WaitFor(2)), (std::vector<std::string>{"self", "next"}));
  EXPECT_EQ(FHolder.Events()->Count(), 1);
  EXPECT_EQ(ScheduleThread().PlannedCount(), 0u);
}

}  // namespace

}  // namespace orb
