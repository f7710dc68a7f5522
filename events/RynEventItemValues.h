// What an event item keeps in the component stream: its name, whether missed events count,
// the name of its handler and its schedule (as the schedule's stored values). Holding these
// alone, it reads and writes an event item's block without any of the firing machinery, and
// without the schedule thread: the event item adds the run state, the handler and the lock.
#pragma once

#include <string>
#include <string_view>

#include <orbschedule/engine/OrbSchedule.h>
#include <orbschedule/toolkit/Collection.h>

namespace orb {

class TFiler;

class TRynEventItemValues : public TCollectionItem {
 public:
  // Appends the item to `collection` (when not null) with a new one-shot schedule.
  explicit TRynEventItemValues(TCollection* collection);

  std::string_view ClassName() const override { return "TRynEventItemValues"; }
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
  // Replaces the schedule. A null schedule raises Exception.
  void SetSchedule(TIntfPtr<IOrbSchedule> schedule);

  // The name under which the stream keeps the handler (written when not empty).
  const std::string& OnExecuteName() const { return FOnExecuteName; }
  void SetOnExecuteName(std::string_view name) { FOnExecuteName = name; }

  // Declares the schedule's stored values to the stream (DeclareScheduleValues).
  void DefineScheduleValues(TFiler& filer);
  void DefineProperties(TFiler& filer) override { DefineScheduleValues(filer); }

 protected:
  // Name, CountMissedEvents, the schedule reference (shared, not copied) and the handler's
  // name.
  void AssignValues(const TRynEventItemValues& source);

 private:
  bool FCountMissedEvents = false;
  std::string FName;
  std::string FOnExecuteName;
  TIntfPtr<IOrbSchedule> FSchedule;
};

}  // namespace orb
