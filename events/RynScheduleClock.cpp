/*
 * Supplies the machine's local time and a wait for a moment of it, and converts between wall times
 * and stamps.
 */
#include "events/RynScheduleClock.h"

#include <algorithm>
#include <chrono>

namespace orb {

namespace {

class TLocalScheduleClock final : public IRynScheduleClock {
 public:
  TWallTime Now() override { return LocalNow(); }

  void WaitUntil(std::unique_lock<TCriticalSection>& lock, std::condition_variable_any& wake,
                 std::stop_token stop, TWallTime until,
                 const std::function<bool()>& woken) override {
    // A moment already past gives no wait: 10:00:00 asked for at 10:00:05 leaves -5 s, raised to
    // zero.
    const auto left = std::max(until - Now(), TWallTime::duration::zero());
    wake.wait_until(lock, std::move(stop), std::chrono::steady_clock::now() + left, woken);
  }
};

}  // namespace

std::shared_ptr<IRynScheduleClock> LocalScheduleClock() {
  return std::make_shared<TLocalScheduleClock>();
}

TWallTime WallTimeOf(const TTimeStamp& stamp) {
  return WallTimeOf(stamp.Date, stamp.Time);
}

TTimeStamp StampOf(TWallTime wall) {
  const TDayMoment moment = DayMomentOf(wall);
  // The stamp's Time comes before its Date in this initializer.
  return {static_cast<std::int32_t>(moment.Milliseconds),
          static_cast<std::int32_t>(moment.DayNumber)};
}

}  // namespace orb
