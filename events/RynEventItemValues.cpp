/*
 * Holds an event item's stored values and publishes them to the component stream; the name, count
 * flag and handler name go through the property table, the schedule through DefineScheduleValues.
 */
#include "events/RynEventItemValues.h"

#include "events/RynScheduleFiler.h"
#include "toolkit/PublishedProperties.h"

namespace orb {

TRynEventItemValues::TRynEventItemValues(TCollection* collection)
    : TCollectionItem(nullptr), FSchedule(CreateSchedule()) {
  // Joining comes last, when FSchedule and the other members exist, so the collection does not
  // meet a half-built item.
  SetCollection(collection);
}

const TPublishedProperties& TRynEventItemValues::ClassProperties() {
  using T = TRynEventItemValues;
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

void TRynEventItemValues::SetName(std::string_view value) {
  if (value == FName) return;
  FName = value;
  Changed(false);
}

void TRynEventItemValues::SetSchedule(TIntfPtr<IOrbSchedule> schedule) {
  // Checked before the assignment, so a refused null leaves the old schedule in place and
  // DefineScheduleValues can dereference FSchedule.
  if (!schedule) throw Exception("An event item needs a schedule");
  FSchedule = std::move(schedule);
}

void TRynEventItemValues::DefineScheduleValues(TFiler& filer) {
  DeclareScheduleValues(filer, *FSchedule);
}

void TRynEventItemValues::AssignValues(const TRynEventItemValues& source) {
  SetName(source.FName);
  FCountMissedEvents = source.FCountMissedEvents;
  // Both items now refer to one schedule, so a later change to its settings shows in both.
  FSchedule = source.FSchedule;
  FOnExecuteName = source.FOnExecuteName;
}

}  // namespace orb
