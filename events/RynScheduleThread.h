// The one background thread of the scheduled events, and its lock.
//
// The thread is created suspended by the first ScheduleThread() call (the first event item
// created or destroyed). Its lock keeps item creation and destruction apart from its runs.
// While it runs it keeps the scheduled items of the registered event owners ordered by the
// moment they are next due and sleeps until the earliest one is due (DueInstant, to the
// microsecond of its clock), a new earliest one comes, or it is stopped; it wakes at least
// once a second to follow the local clock (a clock set forward or back, a daylight-saving
// change, a machine waking from sleep). Each pass fires, on this thread, only the items whose
// NextDue has come: those of the owner registered last first, and the items of one owner in
// their collection's order. The thread holds the lock for a pass except while a handler runs
// (an item's OnExecute, the fired handler), so a slow handler holds up only what waits for it.
//
// A program that wants its events fired registers its owners and starts the thread:
//
//   class TMyForm : public TComponent, public IRynEventOwner { ... Events() ... };
//   RegisterEventOwner(form);        // under the lock
//   StartScheduleThread();
//
// The thread takes the owner's collection when the owner is registered (an owner that replaces
// its collection registers again) and never calls the owner afterwards. The items leave the
// order when their collection goes, and the owner leaves the list when it is destroyed, both
// under the lock, so a pass never meets a half-destroyed owner or item.
//
// Process end: FinishScheduleThread() resumes the thread if it never ran, stops it, waits
// for its body and frees it. Call it after every form, collection and event item is gone
// (an item created or destroyed afterwards would create a new thread). It also runs by
// itself at static destruction for a program that does not call it; an explicit call is
// the sound way, since static destruction order is not under the program's control.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include <orbschedule/engine/OrbTimeStamp.h>
#include <orbschedule/events/RynDueQueue.h>
#include <orbschedule/events/RynScheduleClock.h>
#include <orbschedule/toolkit/Component.h>
#include <orbschedule/toolkit/ComponentList.h>
#include <orbschedule/toolkit/CriticalSection.h>
#include <orbschedule/toolkit/Thread.h>

namespace orb {

class TCollection;
class TCollectionItem;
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

// Told, with the owner list as the sender, of an error raised while an item fires, and of any
// other failure of a pass (the thread then goes on with its next pass). An error that leaves
// the handler ends the thread's body.
using TScheduleErrorHandler =
    std::function<void(const TComponentList& sender, std::exception_ptr error)>;

// Told after each run of an item, on the schedule thread and without the lock, with the
// moment at which the run was due.
using TScheduleFiredHandler =
    std::function<void(TRynEventCollectionItem& item, const TTimeStamp& due)>;

// Whether an item still exists, for work that runs later on another thread: Item is the item,
// or nullptr once it is gone. Read it under the schedule thread's lock.
struct TEventItemLife {
  TRynEventCollectionItem* Item = nullptr;
};

class TScheduleThread final : public TThread {
 public:
  TScheduleThread();
  // Stops the body if it still runs, then drops the owner list (not the owners) and the lock.
  ~TScheduleThread() override;

  void Lock() { FGuard->Enter(); }
  void Unlock() { FGuard->Leave(); }

  // `owner` must be an IRynEventOwner (EInvalidCast otherwise). The thread takes the
  // collection that the owner's Events gives now; registering a listed owner again takes up
  // the collection it gives then, in the same place. An error of Events reaches the caller and
  // changes nothing. A registered owner that is destroyed drops out by itself.
  void RegisterOwner(TComponent& owner);
  void UnregisterOwner(TComponent& owner);
  int OwnerCount();
  // The number of items waiting in the order of due moments.
  std::size_t PlannedCount();

  // The clock the thread reads and waits on; LocalScheduleClock() until another is set. The
  // thread looks at the new clock at once.
  void SetClock(std::shared_ptr<IRynScheduleClock> clock);

  void SetErrorHandler(TScheduleErrorHandler handler);
  void SetFiredHandler(TScheduleFiredHandler handler);

  // An item's run state or NextDue changed: it takes its place in the order, or leaves it
  // when it is not scheduled or not in the collection of a registered owner.
  void Replan(TRynEventCollectionItem& item);
  // An item, or a collection whose items are gone already, is being destroyed. While a
  // handler of the item runs on another thread (RunOutsideLock), this waits for its end.
  void ItemGone(TRynEventCollectionItem& item);
  void CollectionGone(const TRynEventCollection& events);
  // The token that tells whether `item` still exists; the same one for every call.
  std::shared_ptr<const TEventItemLife> LifeOf(TRynEventCollectionItem& item);

  // What a handler run outside the lock left: whether its item still exists, and the error
  // that left the handler.
  struct TUnlockedRun {
    bool ItemAlive = true;
    std::exception_ptr Error;
  };
  // Called with the lock held: runs `handler` with the lock left entirely, `item` counting as
  // running on the calling thread meanwhile (its destruction on another thread waits for the
  // end, one on this thread, by the handler itself, does not), and returns with the lock held.
  TUnlockedRun RunOutsideLock(TRynEventCollectionItem& item, const std::function<void()>& handler);
  // Called with the lock held: returns once no handler of `item` runs outside the lock on
  // another thread, the lock left entirely while it waits.
  void WaitForRunsElsewhere(const TRynEventCollectionItem& item);

  // Terminate; the body wakes from its wait.
  void Stop() { Terminate(); }
  // Looks at the clock again now instead of at the next due moment (the local clock was set).
  void Wake();
  // True once the body has ended (set as its last act).
  bool Ended() const { return FEnded.load(); }

 protected:
  void Execute() override;

 private:
  // A registered owner and the collection it gave; a later Order is fired first. The items'
  // positions in the collection are worked out when first needed after a change of layout.
  struct TWatch {
    TComponent* Owner = nullptr;
    const TRynEventCollection* Events = nullptr;
    std::uint64_t Order = 0;
    std::unordered_map<const TCollectionItem*, int> Positions;
    std::uint64_t PositionsLayout = 0;
    bool HasPositions = false;

    int PositionOf(const TCollectionItem& item);
  };
  TWatch* WatchOf(const TCollection* events);
  void Watch(TComponent& owner, TRynEventCollection* events, std::uint64_t order);
  void Unwatch(TComponent* owner);
  void ReplanAll(const TCollection* events);
  void RunPass(const TTimeStamp& now);
  TWallTime NextWake(TWallTime now) const;
  void Sleep(IRynScheduleClock& clock, std::unique_lock<TCriticalSection>& lock, TWallTime until);
  static TWallTime DueInstant(const TDueEntry& entry);
  void OrderForFiring(std::vector<TDueEntry>& due);
  void FireItem(TRynEventCollectionItem& item, const TTimeStamp& due, const TTimeStamp& now);
  void Report(std::exception_ptr error);
  void Changed();

  std::unique_ptr<TCriticalSection> FGuard;
  std::atomic<bool> FEnded{false};
  std::unique_ptr<TComponentList> FOwners;
  std::vector<TWatch> FWatches;
  std::uint64_t FNextOrder = 0;
  TRynDueQueue FQueue;
  std::unordered_map<const TRynEventCollectionItem*, std::shared_ptr<TEventItemLife>> FLives;
  TScheduleErrorHandler FErrorHandler;
  TScheduleFiredHandler FFiredHandler;
  std::shared_ptr<IRynScheduleClock> FClock = LocalScheduleClock();
  std::condition_variable_any FWake;
  bool FChanged = false;
  // The handlers running outside the lock: their items and threads; FRunEnded tells of an end.
  struct TRunningHandler {
    const TRynEventCollectionItem* Item;
    std::thread::id Thread;
  };
  std::vector<TRunningHandler> FRunning;
  std::condition_variable_any FRunEnded;
  // While the body sleeps, the moment it sleeps until; only an item due before it wakes it.
  TWallTime FSleepUntil = TWallTime::max();
};

// The one thread, created suspended on first use. The unit's reference to it is set by the
// first call and cleared by FinishScheduleThread after the body has ended, so any thread may
// read it while the schedule thread runs (the schedule thread does, and so does a handler that
// creates an item); creating it and finishing it are for the GUI thread, before and after the
// schedule thread's run.
TScheduleThread& ScheduleThread();
// The thread if there is one, else nullptr; creates nothing.
TScheduleThread* CurrentScheduleThread();

// The thread's lock for a scope, creating the thread on first use: TScheduleLock lock;
class TScheduleLock {
 public:
  TScheduleLock() : TScheduleLock(ScheduleThread()) {}
  explicit TScheduleLock(TScheduleThread& thread) : FThread(thread) { FThread.Lock(); }
  ~TScheduleLock() { FThread.Unlock(); }
  TScheduleLock(const TScheduleLock&) = delete;
  TScheduleLock& operator=(const TScheduleLock&) = delete;

  TScheduleThread& Thread() const { return FThread; }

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
