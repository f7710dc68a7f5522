// One named scheduled event: it owns a schedule, carries the handler called when the
// schedule's time has come, and keeps the run state that the schedule thread and the item
// move between unscheduled, scheduled, due, running and finished.
//
// Items are created and destroyed on the GUI thread, both under the schedule thread's lock
// (the first one creates the thread); they are fired on the schedule thread, which holds that
// lock for all but the handler: the handler runs without it, and an item destroyed on another
// thread meanwhile is destroyed once its handler has returned. A new item never fires until
// RestoreRunState has scheduled it. Whatever the thread reads while it fires (the run state
// and stamps, the schedule, the handler) is changed under the lock, and every change of the
// run state or NextDue tells the thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <orbschedule/engine/OrbSchedule.h>
#include <orbschedule/events/RynEventItemValues.h>
#include <orbschedule/events/RynEventRunState.h>
#include <orbschedule/events/RynEventScheduleRecord.h>

namespace orb {

class TFiler;
class TRynEventCollectionItem;

// The handler of an event: the item that fires and whether a pending snooze (rather than
// the planned event) caused the run.
using TScheduledEventExecute =
    std::function<void(TRynEventCollectionItem* sender, bool isSnoozeEvent)>;

// A run that BeginRun started: the handler to call and whether a snooze caused the run.
struct TEventRun {
  bool Started = false;
  TScheduledEventExecute Handler;
  bool IsSnooze = false;
};

class TRynEventCollectionItem : public TRynEventItemValues {
 public:
  // Appends the item to `collection` with a new one-shot schedule. In design mode (the
  // collection's owner is a designing component) the item is named Event1, Event2, ... by
  // the first number no other item uses.
  explicit TRynEventCollectionItem(TCollection* collection);
  ~TRynEventCollectionItem() override;

  std::string_view ClassName() const override { return "TRynEventCollectionItem"; }

  // Replaces the schedule under the schedule thread's lock; the run state stays. A null
  // schedule raises Exception.
  void SetSchedule(TIntfPtr<IOrbSchedule> schedule);

  const TScheduledEventExecute& OnExecute() const { return FOnExecute; }
  // The handler and the name under which the stream keeps it (written when not empty).
  void SetOnExecute(TScheduledEventExecute handler, std::string_view name = {});

  // From another event item: Name, CountMissedEvents, the schedule reference (shared, not
  // copied) and OnExecute; the run state stays. Anything else as the toolkit assigns.
  void Assign(const TPersistent* source) override;

  TEventRunState State() const { return FState; }
  TTimeStamp NextDue() const { return orb::NextDue(PlannedDue(), FSnoozeStamp); }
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
  // Fire in two steps, for the schedule thread, which calls the handler between them without
  // its lock: BeginRun does all that comes before the handler (nothing when the item is not
  // due), EndRun all that comes after it. An error of the schedule in BeginRun settles the
  // item and goes on.
  TEventRun BeginRun();
  void EndRun() { SettleState(); }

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
  // counters and its snooze span, as RestoreRunState with what StoreRunState hands out would.
  void Plan(const TTimeStamp& planned, const TTimeStamp& snooze = NullTimeStamp());
  // Hands out the same values; `settings` is filled in place (fields the schedule's kind
  // does not use keep what the caller put there).
  virtual void StoreRunState(TTimeStamp& plannedStamp, std::int32_t& triggerCount,
                             std::int32_t& dayCount, TTimeStamp& snoozeStamp,
                             TEventSnoozeSpan& snoozeSpan, TEventScheduleRecord& settings);

 private:
  std::string DefaultName(TCollection* collection) const;
  void SettleState();
  void SetRunState(const TTimeStamp& plannedStamp, std::int32_t triggerCount, std::int32_t dayCount,
                   const TTimeStamp& snoozeStamp, const TEventSnoozeSpan& snoozeSpan);
  void Replan();
  // The planned event as the machine's local wall time, in which the thread and the run
  // stamps compare: a zoned schedule's event at its own instant.
  TTimeStamp PlannedDue() const;

  TEventRunState FState = TEventRunState::ersUnscheduled;
  TScheduledEventExecute FOnExecute;
  TEventSnoozeSpan FSnoozeSpan{};
  TTimeStamp FPlannedStamp = NullTimeStamp();
  TTimeStamp FSnoozeStamp = NullTimeStamp();
  TTimeStamp FRunStamp{0, 0};
};

}  // namespace orb
