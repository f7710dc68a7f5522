#include "events/OrbScheduler.h"

#include <map>
#include <stdexcept>
#include <utility>

#include "events/RynEventCollection.h"
#include "events/RynScheduleThread.h"
#include "toolkit/Filer.h"
#include "toolkit/ObjectText.h"
#include "toolkit/PublishedProperties.h"

namespace orb {

namespace {

// The stamp Date of 1 January 1970, the first day of local_days.
constexpr std::int64_t EpochDate = 719'163;

local_ms LocalTimeOf(const TTimeStamp& stamp) {
  using namespace std::chrono;
  return local_ms{} + days{std::int64_t{stamp.Date} - EpochDate} + milliseconds{stamp.Time};
}

// The component that holds a scheduler's events and publishes them as its property `events`:
// the root object of the saved text.
class TSchedulerEvents : public TComponent, public IRynEventOwner {
 public:
  TSchedulerEvents() : TComponent(nullptr) { SetName("Scheduler"); }

  std::string_view ClassName() const override { return "TSchedulerEvents"; }
  const TPublishedProperties& Properties() const override {
    using P = TPublished<TSchedulerEvents>;
    static const TPublishedProperties props(&TComponent::ClassProperties(),
                                            {P::Collection<&TSchedulerEvents::events>("events")});
    return props;
  }

  TRynEventCollection* events() const { return FEvents.get(); }
  TRynEventCollection* Events() const override { return FEvents.get(); }

 private:
  std::unique_ptr<TRynEventCollection> FEvents = std::make_unique<TRynEventCollection>(this);
};

// What an event's firings report: the moment and number of the event it is planned at. The
// item's handler owns it; all but the handler, which never changes, is read and written under
// the schedule thread's lock.
struct TPlannedEvent {
  explicit TPlannedEvent(Scheduler::Handler handler) : Handler(std::move(handler)) {}

  const Scheduler::Handler Handler;
  TTimeStamp Due = NullTimeStamp();
  std::int32_t Count = 0;
  bool Removed = false;  // removed by a handler while its item fired

  void Take(const TRynEventCollectionItem& item) {
    Due = item.PlannedStamp();
    Count = item.Schedule()->TriggerCount();
  }
};

// Fire has moved the item on to its next event when the handler runs: the firing is the one
// planned before. The handler may run without the schedule thread's lock, so the planned
// event is read and moved on under it; the user's handler runs outside that scope.
TScheduledEventExecute FiringHandler(std::shared_ptr<TPlannedEvent> planned) {
  return [planned = std::move(planned)](TRynEventCollectionItem* item, bool) {
    Firing firing;
    {
      TScheduleLock lock;
      if (planned->Removed) return;
      firing = {item->Name(), LocalTimeOf(planned->Due),
                static_cast<std::uint32_t>(planned->Count)};
      planned->Take(*item);
    }
    if (planned->Handler) planned->Handler(firing);
  };
}

// Plans the item at its schedule's next event after now.
void PlanItem(TRynEventCollectionItem& item, TPlannedEvent& planned) {
  item.Plan(item.Schedule()->NextEventAfterNow(item.CountMissedEvents()));
  planned.Take(item);
}

}  // namespace

struct Scheduler::State {
  struct TEntry {
    TRynEventCollectionItem* Item = nullptr;
    std::shared_ptr<TPlannedEvent> Planned;
  };
  TSchedulerEvents Owner;
  std::map<EventId, TEntry> Entries;
  // Items removed while they fired: an item must outlive its run, so these are destroyed by
  // the next call that finds them no longer running.
  std::vector<TRynEventCollectionItem*> Retired;
  std::uint64_t LastId = 0;

  void Remove(const TEntry& entry) {
    if (entry.Item->State() != TEventRunState::ersRunning) {
      delete entry.Item;
      return;
    }
    // A schedule whose one event lies long past: the item ends finished when its run does.
    TIntfPtr<IOrbSchedule> past = CreateSchedule();
    past->SetStartDate(TTimeStamp{0, 1});
    entry.Planned->Removed = true;
    entry.Item->SetSchedule(std::move(past));
    entry.Item->Plan(NullTimeStamp());
    Retired.push_back(entry.Item);
  }

  void DropRetired() {
    std::erase_if(Retired, [](TRynEventCollectionItem* item) {
      if (item->State() == TEventRunState::ersRunning) return false;
      delete item;
      return true;
    });
  }

  TEntry& Entry(EventId id) {
    const auto found = Entries.find(id);
    if (found == Entries.end()) throw std::out_of_range("orb::Scheduler: no such event");
    return found->second;
  }

  // Plans a new item of the owner's collection, firing through `handler`; an item that
  // cannot be planned is destroyed.
  EventId Add(TRynEventCollectionItem& item, Handler handler) {
    auto planned = std::make_shared<TPlannedEvent>(std::move(handler));
    try {
      item.SetOnExecute(FiringHandler(planned));
      PlanItem(item, *planned);
    } catch (...) {
      delete &item;
      throw;
    }
    const EventId id{++LastId};
    Entries.emplace(id, TEntry{&item, std::move(planned)});
    return id;
  }
};

Scheduler::Scheduler() : FState(std::make_unique<State>()) {
  {
    TScheduleLock lock;
    RegisterEventOwner(FState->Owner);
  }
  StartScheduleThread();
}

Scheduler::~Scheduler() {
  TScheduleLock lock;
  UnregisterEventOwner(FState->Owner);
  FState->Owner.events()->Clear();
}

EventId Scheduler::add(std::string name, TIntfPtr<IOrbSchedule> schedule, Handler handler) {
  if (!schedule) throw std::invalid_argument("orb::Scheduler: no schedule");
  TScheduleLock lock;
  FState->DropRetired();
  TRynEventCollectionItem& item = *FState->Owner.events()->Add();
  item.SetName(name);
  item.SetSchedule(std::move(schedule));
  return FState->Add(item, std::move(handler));
}

bool Scheduler::remove(EventId id) {
  TScheduleLock lock;
  FState->DropRetired();
  const auto found = FState->Entries.find(id);
  if (found == FState->Entries.end()) return false;
  FState->Remove(found->second);
  FState->Entries.erase(found);
  return true;
}

void Scheduler::replace(EventId id, TIntfPtr<IOrbSchedule> schedule) {
  if (!schedule) throw std::invalid_argument("orb::Scheduler: no schedule");
  TScheduleLock lock;
  State::TEntry& entry = FState->Entry(id);
  entry.Item->SetSchedule(std::move(schedule));
  PlanItem(*entry.Item, *entry.Planned);
}

std::string Scheduler::save() const {
  TScheduleLock lock;
  return ObjectBinaryToText(ComponentToBinary(FState->Owner));
}

std::vector<EventId> Scheduler::load(std::string_view text, Handler handler) {
  TSchedulerEvents read;
  BinaryToComponent(ObjectTextToBinary(text), read);
  TScheduleLock lock;
  std::vector<EventId> ids;
  for (int i = 0; i < read.events()->Count(); ++i) {
    TRynEventCollectionItem& item = *FState->Owner.events()->Add();
    item.Assign(read.events()->Items(i));
    ids.push_back(FState->Add(item, handler));
  }
  return ids;
}

std::size_t Scheduler::size() const {
  TScheduleLock lock;
  return FState->Entries.size();
}

std::vector<std::string> Scheduler::names() const {
  TScheduleLock lock;
  std::vector<std::string> names;
  for (const auto& [id, entry] : FState->Entries) names.push_back(entry.Item->Name());
  return names;
}

}  // namespace orb
