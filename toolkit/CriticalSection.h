// A lock that the thread holding it may enter again.
#pragma once

#include <condition_variable>
#include <mutex>

namespace orb {

class TCriticalSection {
 public:
  TCriticalSection() = default;
  TCriticalSection(const TCriticalSection&) = delete;
  TCriticalSection& operator=(const TCriticalSection&) = delete;

  void Enter() {
    FMutex.lock();
    ++FDepth;
  }
  void Leave() {
    --FDepth;
    FMutex.unlock();
  }
  bool TryEnter() {
    if (!FMutex.try_lock()) return false;
    ++FDepth;
    return true;
  }

  // For the holder: leaves the lock however often it entered it, and gives that number, which
  // EnterAgain takes to enter it as often again.
  int LeaveAll() {
    const int depth = FDepth;
    FDepth = 0;
    for (int i = 0; i < depth; ++i) FMutex.unlock();
    return depth;
  }
  void EnterAgain(int depth) {
    for (int i = 0; i < depth; ++i) FMutex.lock();
    FDepth = depth;
  }

  // For the holder: waits on `changed` until `done()` holds (read with the lock held), with
  // the lock left entirely meanwhile however often it was entered.
  template <class Predicate>
  void WaitLeft(std::condition_variable_any& changed, Predicate done) {
    const int depth = LeaveAll();
    struct TOnce {
      TCriticalSection& Lock;
      void lock() { Lock.EnterAgain(1); }
      void unlock() { Lock.LeaveAll(); }
    } once{*this};
    once.lock();
    changed.wait(once, done);
    once.unlock();
    EnterAgain(depth);
  }

  // The standard Lockable names, so std::lock_guard and std::unique_lock work on it.
  void lock() { Enter(); }
  void unlock() { Leave(); }
  bool try_lock() { return TryEnter(); }

 private:
  std::recursive_mutex FMutex;
  int FDepth = 0;  // how often the holder entered; read and written by the holder only
};

}  // namespace orb
