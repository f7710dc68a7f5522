// The one background thread of the scheduled events, and its lock.
//
// The thread is created suspended by the first ScheduleThread() call (the first event item
// created or destroyed). Its lock keeps item creation and destruction apart from its walk
// over the collections of the registered event owners. While it runs it makes one firing
// pass about twice a second: every item of every registered owner whose run state is
// scheduled and whose NextDue has come is fired on this thread, under the lock.
//
// A program that wants its events fired registers its owners and starts the thread:
//
//   class TMyForm : public TComponent, public IRynEventOwner { ... Events() ... };
//   RegisterEventOwner(form);        // under the lock
//   StartScheduleThread();
//   ...
//   UnregisterEventOwner(form);      // in the owner's destructor, before its collection goes
//
// Process end: FinishScheduleThread() resumes the thread if it never ran, stops it, waits
// for its body and frees it. Call it after every form, collection and event item is gone
// (an item created or destroyed afterwards would create a new thread). It also runs by
// itself at static destruction for a program that does not call it; an explicit call is
// the sound way, since static destruction order is not under the program's control.
#pragma once

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

#include "toolkit/Component.h"
#include "toolkit/ComponentList.h"
#include "toolkit/CriticalSection.h"
#include "toolkit/Thread.h"

namespace orb {

class TRynEventCollection;
class TRynEventCollectionItem;

// A component that is not an event owner was registered.
class EInvalidCast : public Exception {
  using Exception::Exception;
};

// A component that holds scheduled events.
class IRynEventOwner {
 public:
  virtual TRynEventCollection* Events() const = 0;

 protected:
  ~IRynEventOwner() = default;
};

// Told of an error raised while an item fires, with the owner list as the sender. An error
// that leaves the handler ends the thread's body.
using TScheduleErrorHandler =
    std::function<void(const TComponentList& sender, std::exception_ptr error)>;

class TScheduleThread final : public TThread {
 public:
  TScheduleThread();
  // Stops the body if it still runs, then drops the owner list (not the owners) and the lock.
  ~TScheduleThread() override;

  void Lock() { FGuard->Enter(); }
  void Unlock() { FGuard->Leave(); }

  // `owner` must be an IRynEventOwner (EInvalidCast otherwise); listing it twice does
  // nothing. A registered owner that is destroyed drops out by itself.
  void RegisterOwner(TComponent& owner);
  void UnregisterOwner(TComponent& owner);
  int OwnerCount();

  void SetErrorHandler(TScheduleErrorHandler handler);

  // Terminate, and wake the body from its sleep between passes.
  void Stop();
  // True once the body has ended (set as its last act).
  bool Ended() const { return FEnded.load(); }

 protected:
  void Execute() override;

 private:
  void RunPass();
  void FirePassOwner(TComponent* owner);
  void FireItem(TRynEventCollectionItem& item);
  void SleepBetweenPasses();

  std::unique_ptr<TCriticalSection> FGuard;
  std::atomic<bool> FEnded{false};
  std::unique_ptr<TComponentList> FOwners;
  int FOwnerIndex = -1;
  TScheduleErrorHandler FErrorHandler;
  std::mutex FSleepMutex;
  std::condition_variable FWake;
};

// The one thread, created suspended on first use. Call it from the GUI thread only.
TScheduleThread& ScheduleThread();
// The thread if there is one, else nullptr; creates nothing.
TScheduleThread* CurrentScheduleThread();

// The thread's lock for a scope, creating the thread on first use: TScheduleLock lock;
class TScheduleLock {
 public:
  TScheduleLock() : FThread(ScheduleThread()) { FThread.Lock(); }
  ~TScheduleLock() { FThread.Unlock(); }
  TScheduleLock(const TScheduleLock&) = delete;
  TScheduleLock& operator=(const TScheduleLock&) = delete;

 private:
  TScheduleThread& FThread;
};

void RegisterEventOwner(TComponent& owner);
void UnregisterEventOwner(TComponent& owner);
// Resumes the thread, creating it first if needed.
void StartScheduleThread();

// Resumes a thread that never ran, stops it, waits for its body in 10-millisecond steps
// (calling processMessages, when given, between them so that a handler waiting for the GUI
// thread can finish) and frees it. Does nothing when there is no thread.
void FinishScheduleThread(const std::function<void()>& processMessages = {});

}  // namespace orb
