#include "events/RynScheduleThread.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "events/RynEventCollection.h"
#include "events/RynEventCollectionItem.h"
#include "toolkit/DateUtils.h"

namespace orb {

namespace {

using namespace std::chrono_literals;

constexpr auto kPassInterval = 500ms;
constexpr auto kShutdownStep = 10ms;

// The unit's thread reference; read and written by the GUI thread only.
TScheduleThread* GScheduleThread = nullptr;

// Finishes a thread the program left running when static objects are destroyed.
struct TScheduleThreadFinaliser {
  ~TScheduleThreadFinaliser() { FinishScheduleThread(); }
};

IRynEventOwner* AsEventOwner(TComponent* component) {
  return dynamic_cast<IRynEventOwner*>(component);
}

}  // namespace

TScheduleThread::TScheduleThread()
    : TThread(),
      FGuard(std::make_unique<TCriticalSection>()),
      FOwners(std::make_unique<TComponentList>(false, FGuard.get())) {}

TScheduleThread::~TScheduleThread() {
  Stop();
  WaitFor();
  if (FGuard && FOwners) {
    std::lock_guard lock(*FGuard);
    FOwners.reset();
  }
  FGuard.reset();
}

void TScheduleThread::RegisterOwner(TComponent& owner) {
  if (!AsEventOwner(&owner))
    throw EInvalidCast("Invalid type cast: " + std::string(owner.ClassName()) +
                       " holds no scheduled events");
  std::lock_guard lock(*FGuard);
  if (FOwners->IndexOf(&owner) < 0) FOwners->Add(&owner);
}

void TScheduleThread::UnregisterOwner(TComponent& owner) {
  std::lock_guard lock(*FGuard);
  FOwners->Remove(&owner);
}

int TScheduleThread::OwnerCount() {
  std::lock_guard lock(*FGuard);
  return FOwners->Count();
}

void TScheduleThread::SetErrorHandler(TScheduleErrorHandler handler) {
  std::lock_guard lock(*FGuard);
  FErrorHandler = std::move(handler);
}

void TScheduleThread::Stop() {
  {
    std::lock_guard lock(FSleepMutex);
    Terminate();
  }
  FWake.notify_all();
}

void TScheduleThread::Execute() {
  FEnded = false;
  try {
    while (!Terminated()) {
      if (FGuard && FOwners) {
        std::lock_guard lock(*FGuard);
        RunPass();
      }
      if (!Terminated()) SleepBetweenPasses();
    }
  } catch (...) {
    // A failure outside an item's own run ends the body for good; nobody is told.
  }
  FEnded = true;
}

void TScheduleThread::SleepBetweenPasses() {
  std::unique_lock lock(FSleepMutex);
  FWake.wait_for(lock, kPassInterval, [this] { return Terminated(); });
}

// Owners from the last registered to the first; a handler may drop owners meanwhile.
void TScheduleThread::RunPass() {
  for (FOwnerIndex = FOwners->Count() - 1; FOwnerIndex >= 0 && !Terminated(); --FOwnerIndex) {
    FOwnerIndex = std::min(FOwnerIndex, FOwners->Count() - 1);
    if (FOwnerIndex >= 0) FirePassOwner(FOwners->Items(FOwnerIndex));
  }
}

// Every item of one owner is judged against the same instant. The count is read again
// before each item, so an item that a handler adds is visited too.
void TScheduleThread::FirePassOwner(TComponent* owner) {
  const TTimeStamp now = DateTimeToTimeStamp(Now());
  IRynEventOwner* eventOwner = AsEventOwner(owner);
  TRynEventCollection* events = eventOwner ? eventOwner->Events() : nullptr;
  if (!events) throw EInvalidCast("Invalid type cast: an event owner without events");
  for (int i = 0; i < events->Count() && !Terminated(); ++i) {
    TRynEventCollectionItem& item = *events->Items(i);
    if (item.MarkDueAt(now)) FireItem(item);
  }
}

void TScheduleThread::FireItem(TRynEventCollectionItem& item) {
  try {
    item.Fire();
  } catch (...) {
    if (FErrorHandler) FErrorHandler(*FOwners, std::current_exception());
  }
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
