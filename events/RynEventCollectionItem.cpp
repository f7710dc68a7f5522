/*
 * Takes one scheduled event through its states. RestoreRunState and Plan set the stamps, and
 * SettleState then makes the item scheduled or finished. MarkDueAt turns it due once NextDue has
 * come, and Fire, or BeginRun and EndRun around the handler, runs it and settles it again.
 * MarkDueAt and BeginRun take no lock themselves, so the caller must hold the schedule thread's.
 */
#include "events/RynEventCollectionItem.h"

#include "events/RynScheduleThread.h"
#include "toolkit/Component.h"
#include "toolkit/DateUtils.h"
#include "toolkit/SysUtils.h"

namespace orb {

using enum TEventRunState;

// The base gets no collection, so the item joins one only once the lock is held.
TRynEventCollectionItem::TRynEventCollectionItem(TCollection* collection)
    : TRynEventItemValues(nullptr) {
  TScheduleLock lock;
  const std::string name = DefaultName(collection);
  SetCollection(collection);
  try {
    if (!name.empty()) SetName(name);
  } catch (...) {
    // The destructor does not run after a throwing constructor, so the item leaves the collection
    // here, still under the lock.
    SetCollection(nullptr);
    throw;
  }
}

TRynEventCollectionItem::~TRynEventCollectionItem() {
  TScheduleLock lock;
  lock.Thread().ItemGone(*this);
  SetCollection(nullptr);
}

void TRynEventCollectionItem::SetSchedule(TIntfPtr<IOrbSchedule> schedule) {
  TScheduleLock lock;
  TRynEventItemValues::SetSchedule(std::move(schedule));
}

void TRynEventCollectionItem::SetOnExecute(TScheduledEventExecute handler, std::string_view name) {
  TScheduleLock lock;
  FOnExecute = std::move(handler);
  SetOnExecuteName(name);
}

void TRynEventCollectionItem::Assign(const TPersistent* source) {
  const auto* item = dynamic_cast<const TRynEventCollectionItem*>(source);
  if (!item) return TCollectionItem::Assign(source);
  TScheduleLock lock;
  AssignValues(*item);
  FOnExecute = item->FOnExecute;
}

bool TRynEventCollectionItem::MarkDueAt(const TTimeStamp& now) {
  // Equality counts: a NextDue of 10:00:00.000 tested at that same millisecond is due.
  if (FState != ersScheduled || CompareTimeStamps(now, NextDue()) < 0) return false;
  FState = ersDue;
  Replan();
  return true;
}

void TRynEventCollectionItem::Fire() {
  const TEventRun run = BeginRun();
  if (!run.Started) return;
  try {
    if (run.Handler) run.Handler(this, run.IsSnooze);
  } catch (...) {
    // Without this, an item whose handler raised would stay ersRunning and MarkDueAt would refuse
    // it from then on.
    EndRun();
    throw;
  }
  EndRun();
}

TEventRun TRynEventCollectionItem::BeginRun() {
  if (FState != ersDue) return {};
  FRunStamp = DateTimeToTimeStamp(Now());
  // A snooze run while the snooze moment (or, with none pending, any moment) has come but the
  // planned event has not.
  bool isSnooze = CompareTimeStamps(FRunStamp, FSnoozeStamp) >= 0;
  // With a snooze at 10:05 and the plan at 11:00, a run at 10:05 is a snooze run and keeps the
  // plan; a run at 11:02 finds both past, so the planned event takes over.
  if (isSnooze && CompareTimeStamps(FRunStamp, PlannedDue()) >= 0) {
    FSnoozeStamp = NullTimeStamp();
    isSnooze = false;
  }
  FState = ersRunning;
  try {
    if (!isSnooze) FPlannedStamp = Schedule()->NextEventAfterNow(CountMissedEvents());
    // Also drops a snooze still ahead, such as 10:30 when the 10:00 plan runs on time, but only
    // after the schedule has answered without an error.
    FSnoozeStamp = NullTimeStamp();
  } catch (...) {
    SettleState();
    throw;
  }
  // The handler is handed out as a copy, so it can run without the lock while SetOnExecute
  // replaces FOnExecute.
  return {true, FOnExecute, isSnooze};
}

void TRynEventCollectionItem::RestoreRunState(const TTimeStamp& plannedStamp,
                                              std::int32_t triggerCount, std::int32_t dayCount,
                                              const TTimeStamp& snoozeStamp,
                                              const TEventSnoozeSpan& snoozeSpan,
                                              const TEventScheduleRecord& settings) {
  TScheduleLock lock;
  // Settings go first, because SetRunState may ask the schedule for its next event, which depends
  // on them.
  ApplyScheduleRecord(*Schedule(), settings);
  SetRunState(plannedStamp, triggerCount, dayCount, snoozeStamp, snoozeSpan);
}

// Under the lock: the counters and the stamps, a plan already past (or none) replaced by the
// schedule's next event after now.
void TRynEventCollectionItem::SetRunState(const TTimeStamp& plannedStamp, std::int32_t triggerCount,
                                          std::int32_t dayCount, const TTimeStamp& snoozeStamp,
                                          const TEventSnoozeSpan& snoozeSpan) {
  Schedule()->RestoreState(plannedStamp, triggerCount, dayCount);
  FPlannedStamp = plannedStamp;
  FSnoozeStamp = snoozeStamp;
  FSnoozeSpan = snoozeSpan;
  const TTimeStamp due = NextDue();
  // With the plan at 09:00, a snooze at 10:30 and the time 10:00, NextDue is the past 09:00. The
  // plan moves on, say to tomorrow, and the snooze is then next due.
  if (IsNullTimeStamp(due) || CompareTimeStamps(due, DateTimeToTimeStamp(Now())) < 0)
    FPlannedStamp = Schedule()->NextEventAfterNow(CountMissedEvents());
  SettleState();
}

void TRynEventCollectionItem::StoreRunState(TTimeStamp& plannedStamp, std::int32_t& triggerCount,
                                            std::int32_t& dayCount, TTimeStamp& snoozeStamp,
                                            TEventSnoozeSpan& snoozeSpan,
                                            TEventScheduleRecord& settings) {
  StoreScheduleRecord(*Schedule(), settings);
  // The plan goes out as stored, not as PlannedDue, because SetRunState takes it back unconverted.
  plannedStamp = FPlannedStamp;
  triggerCount = Schedule()->TriggerCount();
  dayCount = Schedule()->DayCount();
  snoozeStamp = FSnoozeStamp;
  snoozeSpan = FSnoozeSpan;
}

void TRynEventCollectionItem::Plan(const TTimeStamp& planned, const TTimeStamp& snooze) {
  TScheduleLock lock;
  SetRunState(planned, Schedule()->TriggerCount(), Schedule()->DayCount(), snooze, FSnoozeSpan);
}

std::string TRynEventCollectionItem::DefaultName(TCollection* collection) const {
  const auto* owner = collection ? dynamic_cast<const TComponent*>(collection->Owner()) : nullptr;
  if (!owner || !owner->ComponentState().Contains(csDesigning)) return {};
  auto taken = [collection](const std::string& name) {
    for (int i = 0; i < collection->Count(); ++i) {
      const auto* item = dynamic_cast<const TRynEventCollectionItem*>(collection->Items(i));
      if (item && SameText(item->Name(), name)) return true;
    }
    return false;
  };
  // Takes the first gap: with Event1 and Event3 present, the name is Event2.
  for (int n = 1;; ++n) {
    std::string name = "Event" + std::to_string(n);
    if (!taken(name)) return name;
  }
}

void TRynEventCollectionItem::SettleState() {
  // A null plan hides a pending snooze, so the item finishes even with one set.
  FState = IsNullTimeStamp(NextDue()) ? ersFinished : ersScheduled;
  Replan();
}

TTimeStamp TRynEventCollectionItem::PlannedDue() const {
  return MachineWallTime(Schedule()->TimeZone(), FPlannedStamp);
}

void TRynEventCollectionItem::Replan() {
  if (TScheduleThread* thread = CurrentScheduleThread()) thread->Replan(*this);
}

}  // namespace orb
