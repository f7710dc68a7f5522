// The registered event items ordered by the moment they are next due, for the schedule thread:
// placing, moving and removing an item cost O(log n), and the due ones are found without
// looking at the others. Kept under the schedule thread's lock; the queue never touches the
// items it holds.
#pragma once

#include <cstddef>
#include <set>
#include <unordered_map>
#include <vector>

#include <orbschedule/engine/OrbTimeStamp.h>

namespace orb {

class TRynEventCollectionItem;

struct TDueEntry {
  TTimeStamp Due;
  TRynEventCollectionItem* Item = nullptr;

  friend bool operator<(const TDueEntry& a, const TDueEntry& b) {
    if (a.Due != b.Due) return a.Due < b.Due;
    return std::less<>()(a.Item, b.Item);
  }
  friend bool operator==(const TDueEntry&, const TDueEntry&) = default;
};

class TRynDueQueue {
 public:
  // Puts `item` at `due`, moving it when it was queued already.
  void Place(TRynEventCollectionItem& item, const TTimeStamp& due);
  // Moves `item` to `due` when it is queued; nothing happens otherwise.
  void Move(TRynEventCollectionItem& item, const TTimeStamp& due);
  // Takes `item` out; nothing happens when it is not queued.
  void Remove(TRynEventCollectionItem& item);

  bool Empty() const { return FEntries.empty(); }
  std::size_t Size() const { return FEntries.size(); }
  // The first entry; the queue must not be empty.
  const TDueEntry& Earliest() const { return *FEntries.begin(); }
  // The entries due at or before `now`, earliest first.
  std::vector<TDueEntry> DueAt(const TTimeStamp& now) const;
  // True while `entry` is still queued as it stands (not moved or removed since).
  bool Holds(const TDueEntry& entry) const { return FEntries.contains(entry); }

 private:
  std::set<TDueEntry> FEntries;
  std::unordered_map<const TRynEventCollectionItem*, TTimeStamp> FPlaces;
};

}  // namespace orb
