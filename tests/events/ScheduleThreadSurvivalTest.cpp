// Owners destroyed without unregistering while the running thread fires their events, many
// times over: the thread never meets a half-destroyed owner or item, reports nothing and goes
// on. Meant to run under the address and thread sanitizers too.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "EventHolder.h"
#include "FiringLog.h"
#include "events/RynScheduleThread.h"

namespace orb {

namespace {

using enum TScheduleRecurringKind;

constexpr int kRounds = 150;
constexpr int kItemsPerOwner = 12;

// The runs of each round's events, and the moment each round's owner was gone.
class TRoundLog {
 public:
  void Fired(int round) {
    {
      std::lock_guard lock(FMutex);
      FEntries.push_back({round, false});
      ++FFired[round];
    }
    FChanged.notify_all();
  }
  void Gone(int round) {
    std::lock_guard lock(FMutex);
    FEntries.push_back({round, true});
  }
  // True once an event of `round` has fired (or the time is up).
  bool WaitForFiring(int round) {
    std::unique_lock lock(FMutex);
    return FChanged.wait_for(lock, std::chrono::seconds(10), [&] { return FFired[round] > 0; });
  }
  // The rounds of which an event fired after the round's owner was gone.
  std::vector<int> FiredAfterGone() {
    std::lock_guard lock(FMutex);
    std::vector<bool> gone(kRounds, false);
    std::vector<int> late;
    for (const TEntry& e : FEntries) {
      if (e.Gone)
        gone[static_cast<std::size_t>(e.Round)] = true;
      else if (gone[static_cast<std::size_t>(e.Round)])
        late.push_back(e.Round);
    }
    return late;
  }

 private:
  struct TEntry {
    int Round;
    bool Gone;
  };
  std::mutex FMutex;
  std::condition_variable FChanged;
  std::vector<TEntry> FEntries;
  std::vector<int> FFired = std::vector<int>(kRounds, 0);
};

// An owner of events on grids of 1 to kItemsPerOwner milliseconds from now.
std::unique_ptr<TEventHolder> BusyOwner(int round, TRoundLog& log) {
  auto holder = std::make_unique<TEventHolder>("Round" + std::to_string(round));
  const TTimeStamp now = DateTimeToTimeStamp(Now());
  for (int i = 1; i <= kItemsPerOwner; ++i) {
    TRynEventCollectionItem* item = holder->Events()->Add();
    item->Schedule()->SetStartDate(now);
    item->Schedule()->SetRecurringType(srkDaily);
    Query<IOrbScheduleDayFrequency>(item->Schedule())->SetInterval(static_cast<std::uint32_t>(i));
    item->SetOnExecute([&log, round](TRynEventCollectionItem*, bool) { log.Fired(round); });
    item->Plan(After(now, i));
  }
  return holder;
}

TEST(ScheduleThreadSurvival, OwnersDestroyedWhileTheirEventsFireDropOut) {
  FinishScheduleThread();
  TRoundLog log;
  int reported = 0;
  ScheduleThread().SetErrorHandler([&](const TComponentList&, std::exception_ptr) { ++reported; });
  TEventHolder steady("Steady");  // stays registered throughout
  RegisterEventOwner(steady);
  StartScheduleThread();
  for (int round = 0; round < kRounds; ++round) {
    std::unique_ptr<TEventHolder> owner = BusyOwner(round, log);
    RegisterEventOwner(*owner);
    ASSERT_TRUE(log.WaitForFiring(round)) << "round " << round;
    owner.reset();  // without unregistering, while its events keep coming due
    log.Gone(round);
  }
  {
    TScheduleLock lock;
    EXPECT_EQ(log.FiredAfterGone(), std::vector<int>{});
    EXPECT_EQ(reported, 0);
    EXPECT_FALSE(ScheduleThread().Ended());
    EXPECT_EQ(ScheduleThread().OwnerCount(), 1);
    EXPECT_EQ(ScheduleThread().PlannedCount(), 0u);
  }
  FinishScheduleThread();  // before the handlers' variables go
}

}  // namespace

}  // namespace orb
