#include "events/RynEventCollectionItem.h"

#include "events/RynScheduleFiler.h"
#include "events/RynScheduleThread.h"
#include "toolkit/Component.h"
#include "toolkit/DateUtils.h"
#include "toolkit/PublishedProperties.h"
#include "toolkit/SysUtils.h"

namespace orb {

using enum TEventRunState;

TRynEventCollectionItem::TRynEventCollectionItem(TCollection* collection)
    : TCollectionItem(nullptr) {
  TScheduleLock lock;
  const std::string name = DefaultName(collection);
  FSchedule = CreateSchedule();
  SetCollection(collection);
  try {
    if (!name.empty()) SetName(name);
  } catch (...) {
    SetCollection(nullptr);
    throw;
  }
}

TRynEventCollectionItem::~TRynEventCollectionItem() {
  TScheduleLock lock;
  lock.Thread().ItemGone(*this);
  SetCollection(nullptr);
}

const TPublishedProperties& TRynEventCollectionItem::ClassProperties() {
  using T = TRynEventCollectionItem;
  static const TPublishedProperties props(
      &TCollectionItem::ClassProperties(),
      {
          TPublished<T>::Boolean<&T::CountMissedEvents, &T::SetCountMissedEvents>(
              "CountMissedEvents", false),
          TPublished<T>::String<&T::Name, &T::SetName>("Name"),
          TPublished<T>::Method<&T::OnExecuteName, &T::SetOnExecuteName>("OnExecute"),
      });
  return props;
}

void TRynEventCollectionItem::SetName(std::string_view value) {
  if (value == FName) return;
  FName = value;
  Changed(false);
}

void TRynEventCollectionItem::SetSchedule(TIntfPtr<IOrbSchedule> schedule) {
  if (!schedule) throw Exception("An event item needs a schedule");
  TScheduleLock lock;
  FSchedule = std::move(schedule);
}

void TRynEventCollectionItem::SetOnExecute(TScheduledEventExecute handler, std::string_view name) {
  TScheduleLock lock;
  FOnExecute = std::move(handler);
  FOnExecuteName = name;
}

void TRynEventCollectionItem::Assign(const TPersistent* source) {
  const auto* item = dynamic_cast<const TRynEventCollectionItem*>(source);
  if (!item) return TCollectionItem::Assign(source);
  TScheduleLock lock;
  SetName(item->FName);
  FCountMissedEvents = item->FCountMissedEvents;
  FSchedule = item->FSchedule;
  FOnExecute = item->FOnExecute;
  FOnExecuteName = item->FOnExecuteName;
}

bool TRynEventCollectionItem::MarkDueAt(const TTimeStamp& now) {
  if (FState != ersScheduled || CompareTimeStamps(now, NextDue()) < 0) return false;
  FState = ersDue;
  Replan();
  return true;
}

void TRynEventCollectionItem::Fire() {
  if (FState != ersDue) return;
  FRunStamp = DateTimeToTimeStamp(Now());
  // A snooze run while the snooze moment (or, with none pending, any moment) has come but the
  // planned event has not.
  bool isSnooze = CompareTimeStamps(FRunStamp, FSnoozeStamp) >= 0;
  if (isSnooze && CompareTimeStamps(FRunStamp, FPlannedStamp) >= 0) {
    FSnoozeStamp = NullTimeStamp();
    isSnooze = false;
  }
  FState = ersRunning;
  try {
    if (!isSnooze) FPlannedStamp = FSchedule->NextEventAfterNow(FCountMissedEvents);
    FSnoozeStamp = NullTimeStamp();
    if (FOnExecute) FOnExecute(this, isSnooze);
  } catch (...) {
    SettleState();
    throw;
  }
  SettleState();
}

void TRynEventCollectionItem::RestoreRunState(const TTimeStamp& plannedStamp,
                                              std::int32_t triggerCount, std::int32_t dayCount,
                                              const TTimeStamp& snoozeStamp,
                                              const TEventSnoozeSpan& snoozeSpan,
                                              const TEventScheduleRecord& settings) {
  TScheduleLock lock;
  ApplyScheduleRecord(*FSchedule, settings);
  FSchedule->RestoreState(plannedStamp, triggerCount, dayCount);
  FPlannedStamp = plannedStamp;
  FSnoozeStamp = snoozeStamp;
  FSnoozeSpan = snoozeSpan;
  const TTimeStamp due = NextDue();
  if (IsNullTimeStamp(due) || CompareTimeStamps(due, DateTimeToTimeStamp(Now())) < 0)
    FPlannedStamp = FSchedule->NextEventAfterNow(FCountMissedEvents);
  SettleState();
}

void TRynEventCollectionItem::StoreRunState(TTimeStamp& plannedStamp, std::int32_t& triggerCount,
                                            std::int32_t& dayCount, TTimeStamp& snoozeStamp,
                                            TEventSnoozeSpan& snoozeSpan,
                                            TEventScheduleRecord& settings) {
  StoreScheduleRecord(*FSchedule, settings);
  plannedStamp = FPlannedStamp;
  triggerCount = FSchedule->TriggerCount();
  dayCount = FSchedule->DayCount();
  snoozeStamp = FSnoozeStamp;
  snoozeSpan = FSnoozeSpan;
}

void TRynEventCollectionItem::Plan(const TTimeStamp& planned, const TTimeStamp& snooze) {
  TTimeStamp storedPlan;
  TTimeStamp storedSnooze;
  std::int32_t triggerCount = 0;
  std::int32_t dayCount = 0;
  TEventSnoozeSpan span{};
  TEventScheduleRecord settings{};
  StoreRunState(storedPlan, triggerCount, dayCount, storedSnooze, span, settings);
  RestoreRunState(planned, triggerCount, dayCount, snooze, span, settings);
}

void TRynEventCollectionItem::DefineScheduleValues(TFiler& filer) {
  DeclareScheduleValues(filer, *FSchedule);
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
  for (int n = 1;; ++n) {
    std::string name = "Event" + std::to_string(n);
    if (!taken(name)) return name;
  }
}

void TRynEventCollectionItem::SettleState() {
  FState = IsNullTimeStamp(NextDue()) ? ersFinished : ersScheduled;
  Replan();
}

void TRynEventCollectionItem::Replan() {
  if (TScheduleThread* thread = CurrentScheduleThread()) thread->Replan(*this);
}

}  // namespace orb
