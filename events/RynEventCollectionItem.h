// One named scheduled event: it owns a schedule, carries the handler called when the
// schedule's time has come, and keeps the run state that the schedule thread and the item
// move between unscheduled, scheduled, due, running and finished.
//
// Items are created and destroyed on the GUI thread, both under the schedule thread's lock
// (the first one creates the thread); they are fired on the schedule thread while it holds
// that lock. A new item never fires until RestoreRunState has scheduled it. Whatever the
// thread reads while it fires (the run state and stamps, the schedule, the handler) is
// changed under the lock, and every change of the run state or NextDue tells the thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/OrbSchedule.h"
#include "events/RynEventRunState.h"
#include "events/RynEventScheduleRecord.h"
#include "toolkit/Collection.h"

namespace orb {

class TFiler;
class TRynEventCollectionItem;

// The handler of an event: the item that fires and whether a pending snooze (rather than
// the planned event) caused the run.
using TScheduledEventExecute =
    std::function<void(TRynEventCollectionItem* sender, bool isSnoozeEvent)>;

class TRynEventCollectionItem : public TCollectionItem {
 public:
  // Appends the item to `collection` with a new one-shot schedule. In design mode (the
  // collection's owner is a designing component) the item is named Event1, Event2, ... by
  // the first number no other item uses.
  explicit TRynEventCollectionItem(TCollection* collection);
  ~TRynEventCollectionItem() override;

  std::string_view ClassName() const override { return "TRynEventCollectionItem"; }
  const TPublishedProperties& Properties() const override { return ClassProperties(); }
  static const TPublishedProperties& ClassProperties();

  bool CountMissedEvents() const { return FCountMissedEvents; }
  void SetCountMissedEvents(bool value) { FCountMissedEvents = value; }
  const std::string& Name() const { return FName; }
  // Stores a different text (compared exactly) and tells the collection; an equal text
  // changes nothing.
  void SetName(std::string_view value);
  std::string DisplayName() const override { return FName; }

  const TIntfPtr<IOrbSchedule>& Schedule() const { return FSchedule; }
  // Replaces the schedule; the run state stays. A null schedule raises Exception.
  void SetSchedule(TIntfPtr<IOrbSchedule> schedule);

  const TScheduledEventExecute& OnExecute() const { return FOnExecute; }
  // The handler and the name under which the stream keeps it (written when not empty).
  void SetOnExecute(TScheduledEventExecute handler, std::string_view name = {});
  const std::string& OnExecuteName() const { return FOnExecuteName; }
  // The stream's binding by name: keeps the name, leaves the handler to the program.
  void SetOnExecuteName(std::string_view name) { FOnExecuteName = name; }

  // From another event item: Name, CountMissedEvents, the schedule reference (shared, not
  // copied) and OnExecute; the run state stays. Anything else as the toolkit assigns.
  void Assign(const TPersistent* source) override;

  TEventRunState State() const { return FState; }
  TTimeStamp NextDue() const { return orb::NextDue(FPlannedStamp, FSnoozeStamp); }
  TTimeStamp PlannedStamp() const { return FPlannedStamp; }
  TTimeStamp SnoozeStamp() const { return FSnoozeStamp; }
  TTimeStamp RunStamp() const { return FRunStamp; }

  // The schedule thread's test: a scheduled item whose NextDue is at or before `now`
  // becomes due (true); anything else stays as it is (false).
  bool MarkDueAt(const TTimeStamp& now);

  // Runs a due item: a pending snooze whose moment has come while the planned event has not
  // is consumed (handler told isSnoozeEvent); otherwise the schedule advances to its next
  // event after now and any snooze is dropped. Then the handler runs, and the item ends
  // scheduled, or finished when NextDue is null, also when the handler or the schedule
  // raised (the error then goes on). Does nothing unless the item is due.
  virtual void Fire();

  // Applies the settings (recurrence, day frequency and the kind's values), the counters
  // and the stamps; a planned stamp already past (or none) is replaced by the schedule's
  // next event after now. Ends scheduled, or finished without a NextDue. A setting the
  // schedule rejects raises EOrbScheduleError at once, leaving stamps and state as they
  // were.
  virtual void RestoreRunState(const TTimeStamp& plannedStamp, std::int32_t triggerCount,
                               std::int32_t dayCount, const TTimeStamp& snoozeStamp,
                               const TEventSnoozeSpan& snoozeSpan,
                               const TEventScheduleRecord& settings);
  // Plans the item at `planned` with `snooze` pending, keeping its schedule's settings and
  // counters and its snooze span: RestoreRunState with what StoreRunState hands out.
  void Plan(const TTimeStamp& planned, const TTimeStamp& snooze = NullTimeStamp());
  // Hands out the same values; `settings` is filled in place (fields the schedule's kind
  // does not use keep what the caller put there).
  virtual void StoreRunState(TTimeStamp& plannedStamp, std::int32_t& triggerCount,
                             std::int32_t& dayCount, TTimeStamp& snoozeStamp,
                             TEventSnoozeSpan& snoozeSpan, TEventScheduleRecord& settings);

  // Declares the schedule's stored values to the stream (DeclareScheduleValues).
  void DefineScheduleValues(TFiler& filer);
  void DefineProperties(TFiler& filer) override { DefineScheduleValues(filer); }

 private:
  std::string DefaultName(TCollection* collection) const;
  void SettleState();
  void Replan();

  bool FCountMissedEvents = false;
  std::string FName;
  TEventRunState FState = TEventRunState::ersUnscheduled;
  TScheduledEventExecute FOnExecute;
  std::string FOnExecuteName;
  TIntfPtr<IOrbSchedule> FSchedule;
  TEventSnoozeSpan FSnoozeSpan{};
  TTimeStamp FPlannedStamp = NullTimeStamp();
  TTimeStamp FSnoozeStamp = NullTimeStamp();
  TTimeStamp FRunStamp{0, 0};
};

}  // namespace orb
