// The schedule thread's clock: the local wall time now, and the thread's wait for a moment of
// that time. The machine's clock by default (LocalScheduleClock); a test or a program with a
// clock of its own gives the thread another one (TScheduleThread::SetClock).
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>

#include <orbschedule/engine/OrbTimeStamp.h>
#include <orbschedule/toolkit/CriticalSection.h>
#include <orbschedule/toolkit/DateUtils.h>

namespace orb {

class IRynScheduleClock {
 public:
  virtual ~IRynScheduleClock() = default;

  // The local wall time now.
  virtual TWallTime Now() = 0;
  // Called by the thread with `lock` held: waits, the lock released meanwhile, until this clock
  // reaches `until`, `stop` is requested, or `wake` is notified while `woken()` holds (read
  // under the lock). Returns with the lock held; may return early.
  virtual void WaitUntil(std::unique_lock<TCriticalSection>& lock,
                         std::condition_variable_any& wake, std::stop_token stop, TWallTime until,
                         const std::function<bool()>& woken) = 0;
};

// The machine's clock (LocalNow, so an installed clock source too). Its wait is an absolute
// deadline on the monotonic clock, the moment `until` less the wall time now, so a change of
// the wall clock during a wait is seen at its end.
std::shared_ptr<IRynScheduleClock> LocalScheduleClock();

// The wall time at which a stamp's millisecond begins, and the stamp of the millisecond in
// which a wall time lies.
TWallTime WallTimeOf(const TTimeStamp& stamp);
TTimeStamp StampOf(TWallTime wall);

}  // namespace orb
