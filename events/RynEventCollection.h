// The container of scheduled events: an owned collection of TRynEventCollectionItem. The
// owner (any persistent object, usually the form that publishes the collection) is not
// owned by it. Creating a collection creates no schedule thread; its items do.
#pragma once

#include <cstdint>

#include <orbschedule/events/RynEventCollectionItem.h>
#include <orbschedule/toolkit/Collection.h>

namespace orb {

class TRynEventCollection : public TOwnedCollection {
 public:
  explicit TRynEventCollection(TPersistent* owner)
      : TOwnedCollection(owner, ItemClassOf<TRynEventCollectionItem>()) {}

  // Clears the items under the schedule thread's lock, so that the thread never meets an item
  // being destroyed, and makes the thread forget the collection.
  ~TRynEventCollection() override;

  std::string_view ClassName() const override { return "TRynEventCollection"; }

  TRynEventCollectionItem* Add() {
    return static_cast<TRynEventCollectionItem*>(TCollection::Add());
  }
  TRynEventCollectionItem* Insert(int index) {
    return static_cast<TRynEventCollectionItem*>(TCollection::Insert(index));
  }
  TRynEventCollectionItem* Items(int index) const {
    return static_cast<TRynEventCollectionItem*>(TCollection::Items(index));
  }

  // A number that changes whenever an item joins, leaves or moves, so that the items'
  // positions, once worked out, can be kept until it changes.
  std::uint64_t Layout() const { return FLayout; }

 protected:
  void Notify(TCollectionItem* item, TCollectionNotification action) override {
    ++FLayout;
    TOwnedCollection::Notify(item, action);
  }
  void Update(TCollectionItem* item) override {
    if (!item) ++FLayout;  // every item changed, their order perhaps too
    TOwnedCollection::Update(item);
  }

 private:
  std::uint64_t FLayout = 0;
};

}  // namespace orb
