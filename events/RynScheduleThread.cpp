#include "events/RynScheduleThread.h"

#include <algorithm>
#include <string>
#include <thread>

#include "events/RynEventCollection.h"
#include "events/RynEventCollectionItem.h"
#include "toolkit/CivilCalendar.h"
#include "toolkit/DateUtils.h"

namespace orb {

namespace {

using namespace std::chrono_literals;

// The longest wait: the schedules are in local wall time, and the local clock may be set or
// stand still while the machine sleeps.
constexpr auto kLongestWait = 1000ms;
// An item whose plan did not move past the moment it fired (its next event could not be
// computed) is tried again this much later, not over and over in one go.
constexpr std::int32_t kRetryDelayMs = 500;
constexpr auto kShutdownStep = 10ms;

// The unit's thread reference. Written only while no schedule thread body runs: set before the
// thread is resumed, cleared after its body has ended. Read by the GUI thread, by the schedule
// thread (an item's Replan, RunThrough) and by handlers, which then see the set value.
TScheduleThread* GScheduleThread = nullptr;

// Finishes a thread the program left running when static objects are destroyed.
struct TScheduleThreadFinaliser {
  ~TScheduleThreadFinaliser() { FinishScheduleThread(); }
};

IRynEventOwner* AsEventOwner(TComponent* component) {
  return dynamic_cast<IRynEventOwner*>(component);
}

// `ms` after a valid stamp.
TTimeStamp Later(const TTimeStamp& stamp, std::int32_t ms) {
  const TDayMoment moment = CarryWholeDays(stamp.Date, std::int64_t{stamp.Time} + ms);
  return {static_cast<std::int32_t>(moment.Milliseconds),
          static_cast<std::int32_t>(moment.DayNumber)};
}

}  // namespace

TScheduleThread::TScheduleThread()
    : TThread(),
      FGuard(std::make_unique<TCriticalSection>()),
      FOwners(std::make_unique<TComponentList>(false, FGuard.get())) {
  FOwners->SetOnDropped([this](TComponent* owner) { Unwatch(owner); });
}

TScheduleThread::~TScheduleThread() {
  TerminateAndWait();
  {  // the owners and items let go under the lock; the lock itself after it is released
    std::lock_guard lock(*FGuard);
    FOwners.reset();
    for (auto& [item, life] : FLives) life->Item = nullptr;
    FLives.clear();
  }
  FGuard.reset();
}

void TScheduleThread::RegisterOwner(TComponent& owner) {
  IRynEventOwner* eventOwner = AsEventOwner(&owner);
  if (!eventOwner)
    throw EInvalidCast("Invalid type cast: " + std::string(owner.ClassName()) +
                       " holds no scheduled events");
  std::lock_guard lock(*FGuard);
  TRynEventCollection* events = eventOwner->Events();
  std::uint64_t order = ++FNextOrder;
  if (FOwners->IndexOf(&owner) >= 0) {
    const auto it = std::find_if(FWatches.begin(), FWatches.end(),
                                 [&](const TWatch& w) { return w.Owner == &owner; });
    if (it != FWatches.end()) order = it->Order;
    Unwatch(&owner);
  } else {
    FOwners->Add(&owner);
  }
  Watch(owner, events, order);
}

void TScheduleThread::UnregisterOwner(TComponent& owner) {
  std::lock_guard lock(*FGuard);
  if (FOwners->Remove(&owner) >= 0) Unwatch(&owner);
}

int TScheduleThread::OwnerCount() {
  std::lock_guard lock(*FGuard);
  return FOwners->Count();
}

std::size_t TScheduleThread::PlannedCount() {
  std::lock_guard lock(*FGuard);
  return FQueue.Size();
}

void TScheduleThread::SetErrorHandler(TScheduleErrorHandler handler) {
  std::lock_guard lock(*FGuard);
  FErrorHandler = std::move(handler);
}

void TScheduleThread::SetFiredHandler(TScheduleFiredHandler handler) {
  std::lock_guard lock(*FGuard);
  FFiredHandler = std::move(handler);
}

void TScheduleThread::Replan(TRynEventCollectionItem& item) {
  std::lock_guard lock(*FGuard);
  const bool planned =
      item.State() == TEventRunState::ersScheduled && WatchOf(item.Collection()) != nullptr;
  if (!planned) return FQueue.Remove(item);
  FQueue.Place(item, item.NextDue());
  if (FQueue.Earliest().Item == &item && DueInstant(FQueue.Earliest()) < FSleepUntil) Changed();
}

void TScheduleThread::ItemGone(TRynEventCollectionItem& item) {
  std::lock_guard lock(*FGuard);
  FQueue.Remove(item);
  if (const auto life = FLives.find(&item); life != FLives.end()) {
    life->second->Item = nullptr;
    FLives.erase(life);
  }
  WaitForRunsElsewhere(item);
}

void TScheduleThread::WaitForRunsElsewhere(const TRynEventCollectionItem& item) {
  const auto runsElsewhere = [&] {
    return std::any_of(FRunning.begin(), FRunning.end(), [&](const TRunningHandler& run) {
      return run.Item == &item && run.Thread != std::this_thread::get_id();
    });
  };
  if (runsElsewhere()) FGuard->WaitLeft(FRunEnded, [&] { return !runsElsewhere(); });
}

TScheduleThread::TUnlockedRun TScheduleThread::RunOutsideLock(
    TRynEventCollectionItem& item, const std::function<void()>& handler) {
  const std::shared_ptr<const TEventItemLife> life = LifeOf(item);
  FRunning.push_back({&item, std::this_thread::get_id()});
  TUnlockedRun run;
  const int depth = FGuard->LeaveAll();
  try {
    handler();
  } catch (...) {
    run.Error = std::current_exception();
  }
  FGuard->EnterAgain(depth);
  const auto mine = std::find_if(FRunning.begin(), FRunning.end(), [&](const TRunningHandler& r) {
    return r.Item == &item && r.Thread == std::this_thread::get_id();
  });
  FRunning.erase(mine);
  FRunEnded.notify_all();
  run.ItemAlive = life->Item != nullptr;
  return run;
}

void TScheduleThread::CollectionGone(const TRynEventCollection& events) {
  std::lock_guard lock(*FGuard);
  for (TWatch& watch : FWatches)
    if (watch.Events == &events) {
      watch.Events = nullptr;
      watch.Positions.clear();
    }
}

std::shared_ptr<const TEventItemLife> TScheduleThread::LifeOf(TRynEventCollectionItem& item) {
  std::lock_guard lock(*FGuard);
  std::shared_ptr<TEventItemLife>& life = FLives[&item];
  if (!life) life = std::make_shared<TEventItemLife>(TEventItemLife{&item});
  return life;
}

void TScheduleThread::Wake() {
  std::lock_guard lock(*FGuard);
  Changed();
}

void TScheduleThread::Changed() {
  FChanged = true;
  FWake.notify_all();
}

// The watch of a collection; of two owners that gave the same one, the later registered.
TScheduleThread::TWatch* TScheduleThread::WatchOf(const TCollection* events) {
  TWatch* found = nullptr;
  if (!events) return found;
  for (TWatch& watch : FWatches)
    if (watch.Events == events && (!found || watch.Order > found->Order)) found = &watch;
  return found;
}

void TScheduleThread::Watch(TComponent& owner, TRynEventCollection* events, std::uint64_t order) {
  TWatch& watch = FWatches.emplace_back();
  watch.Owner = &owner;
  watch.Events = events;
  watch.Order = order;
  ReplanAll(events);
}

// Called under the lock, also from the owner list when the owner is being destroyed: by then
// a collection that was part of the owner is gone and was forgotten (CollectionGone).
void TScheduleThread::Unwatch(TComponent* owner) {
  const auto it = std::find_if(FWatches.begin(), FWatches.end(),
                               [&](const TWatch& w) { return w.Owner == owner; });
  if (it == FWatches.end()) return;
  const TCollection* events = it->Events;
  FWatches.erase(it);
  ReplanAll(events);
}

void TScheduleThread::ReplanAll(const TCollection* events) {
  if (!events) return;
  for (int i = 0; i < events->Count(); ++i)
    Replan(*static_cast<TRynEventCollectionItem*>(events->Items(i)));
}

void TScheduleThread::SetClock(std::shared_ptr<IRynScheduleClock> clock) {
  std::lock_guard lock(*FGuard);
  FClock = clock ? std::move(clock) : LocalScheduleClock();
  Changed();
}

void TScheduleThread::Execute() {
  FEnded = false;
  try {
    std::unique_lock lock(*FGuard);
    TWallTime now{};
    while (!Terminated()) {
      const std::shared_ptr<IRynScheduleClock> clock = FClock;
      TWallTime until = now + kLongestWait;
      try {
        now = clock->Now();
        RunPass(StampOf(now));
        now = clock->Now();
        until = NextWake(now);
      } catch (...) {
        Report(std::current_exception());
      }
      Sleep(*clock, lock, until);
    }
  } catch (...) {
    // An error that left the error handler ends the body.
  }
  FEnded = true;
}

// Until `until`, a change that makes an item due earlier (Changed) or a stop. A clock that
// fails to wait is reported, and the thread looks again in a second.
void TScheduleThread::Sleep(IRynScheduleClock& clock, std::unique_lock<TCriticalSection>& lock,
                            TWallTime until) {
  const auto woken = [this] { return FChanged; };
  FChanged = false;
  FSleepUntil = until;
  try {
    clock.WaitUntil(lock, FWake, StopToken(), until, woken);
  } catch (...) {
    Report(std::current_exception());
    FWake.wait_for(lock, StopToken(), kLongestWait, woken);
  }
  FSleepUntil = TWallTime::max();
}

// The earliest item's due instant, and a look at the clock at least once a second.
TWallTime TScheduleThread::NextWake(TWallTime now) const {
  const TWallTime latest = now + kLongestWait;
  return FQueue.Empty() ? latest : std::min(DueInstant(FQueue.Earliest()), latest);
}

// The moment of local wall time at which an entry is due: the start of its millisecond.
TWallTime TScheduleThread::DueInstant(const TDueEntry& entry) {
  return WallTimeOf(entry.Due);
}

// Every due item is judged against the same instant; items that a handler moves or destroys
// meanwhile are left alone.
void TScheduleThread::RunPass(const TTimeStamp& now) {
  std::vector<TDueEntry> due = FQueue.DueAt(now);
  OrderForFiring(due);
  for (const TDueEntry& entry : due) {
    if (Terminated()) return;
    if (!FQueue.Holds(entry)) continue;
    if (entry.Item->MarkDueAt(now)) FireItem(*entry.Item, entry.Due, now);
  }
}

// The owner registered last first; the items of one owner in their collection's order.
void TScheduleThread::OrderForFiring(std::vector<TDueEntry>& due) {
  if (due.size() < 2) return;
  struct TRank {
    std::uint64_t Order;
    int Index;
    TDueEntry Entry;
  };
  std::vector<TRank> ranks;
  ranks.reserve(due.size());
  for (const TDueEntry& entry : due) {
    TWatch* watch = WatchOf(entry.Item->Collection());
    ranks.push_back({watch ? watch->Order : 0,
                     watch ? watch->PositionOf(*entry.Item) : entry.Item->Index(), entry});
  }
  std::stable_sort(ranks.begin(), ranks.end(), [](const TRank& a, const TRank& b) {
    if (a.Order != b.Order) return a.Order > b.Order;
    return a.Index < b.Index;
  });
  for (std::size_t i = 0; i < ranks.size(); ++i) due[i] = ranks[i].Entry;
}

int TScheduleThread::TWatch::PositionOf(const TCollectionItem& item) {
  if (!HasPositions || PositionsLayout != Events->Layout()) {
    Positions.clear();
    for (int i = 0; i < Events->Count(); ++i) Positions.emplace(Events->Items(i), i);
    PositionsLayout = Events->Layout();
    HasPositions = true;
  }
  const auto it = Positions.find(&item);
  return it == Positions.end() ? -1 : it->second;
}

void TScheduleThread::FireItem(TRynEventCollectionItem& item, const TTimeStamp& due,
                               const TTimeStamp& now) {
  std::exception_ptr error;
  bool alive = true;
  try {
    const TEventRun run = item.BeginRun();
    if (run.Started) {
      const TUnlockedRun ran = RunOutsideLock(item, [&] {
        if (run.Handler) run.Handler(&item, run.IsSnooze);
      });
      alive = ran.ItemAlive;
      error = ran.Error;
      if (alive) item.EndRun();
    }
  } catch (...) {
    error = std::current_exception();
  }
  if (error) Report(error);
  if (!alive) return;
  if (item.State() == TEventRunState::ersScheduled && item.NextDue() <= now)
    FQueue.Move(item, Later(now, kRetryDelayMs));
  if (!FFiredHandler) return;
  const TScheduleFiredHandler fired = FFiredHandler;
  const TUnlockedRun told = RunOutsideLock(item, [&] { fired(item, due); });
  if (told.Error) Report(told.Error);
}

// Without an error handler the error is dropped; an error of the handler itself goes on.
void TScheduleThread::Report(std::exception_ptr error) {
  if (FErrorHandler) FErrorHandler(*FOwners, std::move(error));
}

TScheduleThread& ScheduleThread() {
  if (!GScheduleThread) {
    static TScheduleThreadFinaliser finaliser;
    GScheduleThread = new TScheduleThread();
  }
  return *GScheduleThread;
}

TScheduleThread* CurrentScheduleThread() {
  return GScheduleThread;
}

void RegisterEventOwner(TComponent& owner) {
  ScheduleThread().RegisterOwner(owner);
}

void UnregisterEventOwner(TComponent& owner) {
  if (GScheduleThread) GScheduleThread->UnregisterOwner(owner);
}

void StartScheduleThread() {
  ScheduleThread().Resume();
}

void FinishScheduleThread(const std::function<void()>& processMessages) {
  if (!GScheduleThread) return;
  TScheduleThread* thread = GScheduleThread;
  bool running = true;
  if (thread->Suspended()) {
    try {
      thread->Resume();
      std::this_thread::sleep_for(kShutdownStep);
    } catch (const EThread&) {
      running = false;  // the body never ran, so nothing will set Ended
    }
  }
  thread->SetFreeOnTerminate(false);
  thread->Stop();
  while (running && !thread->Ended()) {
    std::this_thread::sleep_for(kShutdownStep);
    if (processMessages) processMessages();
  }
  delete thread;
  GScheduleThread = nullptr;
}

}  // namespace orb
