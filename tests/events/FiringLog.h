// What the schedule thread's tests watch: the runs of the handlers (who, on which thread, in
// which state, when by the clock) and a clock that the test moves by hand.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "events/RynEventCollectionItem.h"
#include "events/RynScheduleThread.h"
#include "toolkit/DateUtils.h"

namespace orb {

// One run of a handler, as the handler saw it.
struct TFiring {
  std::string Name;
  std::thread::id Thread;
  TEventRunState State;
  TTimeStamp At;
};

// Collects the runs of the handlers it hands out; the test thread waits for them.
class TFiringLog {
 public:
  TScheduledEventExecute Handler(bool raise = false) {
    return [this, raise](TRynEventCollectionItem* sender, bool) {
      Record(*sender);
      if (raise) throw std::runtime_error("handler failed");
    };
  }

  // The runs so far, once there are `count` of them or the time is up.
  std::vector<TFiring> WaitFor(std::size_t count,
                               std::chrono::seconds limit = std::chrono::seconds(10)) {
    std::unique_lock lock(FMutex);
    FChanged.wait_for(lock, limit, [&] { return FFirings.size() >= count; });
    return FFirings;
  }

  void Record(const TRynEventCollectionItem& item) {
    const TFiring firing{item.Name(), std::this_thread::get_id(), item.State(),
                         DateTimeToTimeStamp(Now())};
    {
      std::lock_guard lock(FMutex);
      FFirings.push_back(firing);
    }
    FChanged.notify_all();
  }

 private:
  std::mutex FMutex;
  std::condition_variable FChanged;
  std::vector<TFiring> FFirings;
};

inline std::vector<std::string> Names(const std::vector<TFiring>& firings) {
  std::vector<std::string> names;
  for (const TFiring& f : firings) names.push_back(f.Name);
  return names;
}

// Now() stands at the stamp the test sets; each move wakes the schedule thread to look.
class TManualClock {
 public:
  explicit TManualClock(const TTimeStamp& at) : FAt(at) {
    SetClockSource([this] { return TimeStampToDateTime(Current()); });
  }
  ~TManualClock() { SetClockSource({}); }
  TManualClock(const TManualClock&) = delete;
  TManualClock& operator=(const TManualClock&) = delete;

  void Set(const TTimeStamp& at) {
    {
      std::lock_guard lock(FMutex);
      FAt = at;
    }
    if (TScheduleThread* thread = CurrentScheduleThread()) thread->Wake();
  }
  TTimeStamp Current() const {
    std::lock_guard lock(FMutex);
    return FAt;
  }

 private:
  mutable std::mutex FMutex;
  TTimeStamp FAt;
};

// `ms` milliseconds after `stamp` (within the same or the next day).
inline TTimeStamp After(const TTimeStamp& stamp, std::int32_t ms) {
  const std::int32_t time = stamp.Time + ms;
  return time < MSecsPerDay ? TTimeStamp{time, stamp.Date}
                            : TTimeStamp{time - MSecsPerDay, stamp.Date + 1};
}

}  // namespace orb
