/*
 * Keeps a set sorted by due time in step with a map from item to due time, which supplies the key
 * for finding an item's set entry.
 */
#include "events/RynDueQueue.h"

namespace orb {

void TRynDueQueue::Place(TRynEventCollectionItem& item, const TTimeStamp& due) {
  const auto [place, added] = FPlaces.try_emplace(&item, due);
  if (!added) {
    if (place->second == due) return;
    // The map must still hold the old time here, as it is half of the entry's key.
    FEntries.erase(TDueEntry{place->second, &item});
    place->second = due;
  }
  FEntries.insert(TDueEntry{due, &item});
}

void TRynDueQueue::Move(TRynEventCollectionItem& item, const TTimeStamp& due) {
  if (FPlaces.contains(&item)) Place(item, due);
}

void TRynDueQueue::Remove(TRynEventCollectionItem& item) {
  const auto place = FPlaces.find(&item);
  if (place == FPlaces.end()) return;
  FEntries.erase(TDueEntry{place->second, &item});
  FPlaces.erase(place);
}

std::vector<TDueEntry> TRynDueQueue::DueAt(const TTimeStamp& now) const {
  std::vector<TDueEntry> due;
  for (auto it = FEntries.begin(); it != FEntries.end() && it->Due <= now; ++it) due.push_back(*it);
  return due;
}

}  // namespace orb
