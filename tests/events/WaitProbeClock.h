// A clock for the schedule thread that the test moves by hand and whose waits it watches. Every
// wait the thread begins is recorded with its deadline; a wait ends when the clock is moved to
// its deadline or past it, when the thread is woken by a change, or when it is stopped, never
// by time passing. Now() of the process follows the same clock.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

#include "events/RynScheduleClock.h"
#include "events/RynScheduleThread.h"
#include "toolkit/DateUtils.h"

namespace orb {

class TWaitProbeClock final : public IRynScheduleClock {
 public:
  // One wait of the thread: until when, and whether a change ended it.
  struct TWait {
    TWallTime Until;
    bool Woken = false;
  };

  explicit TWaitProbeClock(const TTimeStamp& at) : FAt(WallTimeOf(at)) {
    SetClockSource([this] { return TimeStampToDateTime(StampOf(FAt.load())); });
  }
  ~TWaitProbeClock() override { SetClockSource({}); }

  TWallTime Now() override { return FAt.load(); }

  // Runs on the schedule thread with its lock held.
  void WaitUntil(std::unique_lock<TCriticalSection>& lock, std::condition_variable_any& wake,
                 std::stop_token stop, TWallTime until,
                 const std::function<bool()>& woken) override {
    FWake = &wake;
    FWoken = &woken;
    Record({until, false});
    wake.wait(lock, stop, [&] { return woken() || FAt.load() >= until; });
    const bool byChange = woken();
    FWake = nullptr;
    FWoken = nullptr;
    std::lock_guard guard(FMutex);
    FWaits.back().Woken = byChange;
  }

  // Moves the clock; a wait whose deadline has come ends.
  void Set(const TTimeStamp& at) {
    TScheduleLock lock;
    FAt = WallTimeOf(at);
    if (FWake) FWake->notify_all();
  }

  // True when the thread waits and a change it was told of would end the wait.
  bool WouldWake() {
    TScheduleLock lock;
    return FWoken && (*FWoken)();
  }

  // The waits begun so far, once there are `count` of them (or after ten seconds).
  std::vector<TWait> WaitsFor(std::size_t count) {
    std::unique_lock lock(FMutex);
    FBegun.wait_for(lock, std::chrono::seconds(10), [&] { return FWaits.size() >= count; });
    return FWaits;
  }

 private:
  void Record(const TWait& wait) {
    {
      std::lock_guard guard(FMutex);
      FWaits.push_back(wait);
    }
    FBegun.notify_all();
  }

  std::atomic<TWallTime> FAt;
  // Set and read under the schedule thread's lock.
  std::condition_variable_any* FWake = nullptr;
  const std::function<bool()>* FWoken = nullptr;
  std::mutex FMutex;
  std::condition_variable FBegun;
  std::vector<TWait> FWaits;
};

}  // namespace orb
