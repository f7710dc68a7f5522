// Collections of items that stream as one value, owned collections and collection items.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <orbschedule/toolkit/Exceptions.h>
#include <orbschedule/toolkit/Persistent.h>
#include <orbschedule/toolkit/SlotList.h>

namespace orb {

class TCollection;

class TCollectionItem : public TPersistent {
 public:
  // Appends the item to `collection` when it is not null.
  explicit TCollectionItem(TCollection* collection);
  // Leaves the collection.
  ~TCollectionItem() override;

  std::string_view ClassName() const override { return "TCollectionItem"; }
  const TPublishedProperties& Properties() const override { return ClassProperties(); }
  static const TPublishedProperties& ClassProperties();
  TPersistent* GetOwner() const override;

  TCollection* Collection() const { return FCollection; }
  // Moves the item to another collection (or out of any, with nullptr).
  void SetCollection(TCollection* collection);
  int Index() const;  // -1 outside a collection
  // Moves the item within its collection; out-of-range indexes raise EListError.
  void SetIndex(int index);
  int ID() const { return FID; }
  // The name shown for the item; the default is the class name.
  virtual std::string DisplayName() const;
  virtual void SetDisplayName(std::string_view value);

 protected:
  // Tells the collection that this item (or, with allItems, every item) changed.
  void Changed(bool allItems);

 private:
  friend class TCollection;
  TCollection* FCollection = nullptr;
  std::size_t FSlot = 0;  // where the collection keeps the item
  int FID = 0;
};

enum TCollectionNotification : std::uint8_t { cnAdded, cnExtracting, cnDeleting };

// An index outside a list.
class EListError : public Exception {
  using Exception::Exception;
};

class TCollection : public TPersistent {
 public:
  using TItemClass = TCollectionItem* (*)(TCollection* collection);
  // The item class: a function that creates one item in the given collection.
  template <class Item>
  static TItemClass ItemClassOf() {
    return [](TCollection* c) -> TCollectionItem* { return new Item(c); };
  }

  explicit TCollection(TItemClass itemClass);
  // Destroys the items.
  ~TCollection() override;

  std::string_view ClassName() const override { return "TCollection"; }
  void Assign(const TPersistent* source) override;

  // The object the collection belongs to (nullptr for a plain collection).
  TPersistent* Owner() const { return GetOwner(); }
  int Count() const { return static_cast<int>(FItems.Size()); }
  TCollectionItem* Items(int index) const;  // EListError outside 0 .. Count-1
  // A new item from the item class, at the end or at `index`.
  TCollectionItem* Add();
  TCollectionItem* Insert(int index);
  void Delete(int index);
  void Clear();
  TCollectionItem* FindItemID(int id) const;

  // Notifications are held back between BeginUpdate and the matching EndUpdate, which then
  // reports one change of all items.
  void BeginUpdate();
  void EndUpdate();

 protected:
  // One item changed, or (item == nullptr) the collection as a whole.
  virtual void Update(TCollectionItem* item);
  virtual void Notify(TCollectionItem* item, TCollectionNotification action);
  // Update(nullptr) unless updates are held back.
  void Changed();

 private:
  friend class TCollectionItem;
  void InsertItem(TCollectionItem* item);
  void RemoveItem(TCollectionItem* item);
  void ItemChanged(TCollectionItem* item);

  TItemClass FItemClass;
  // Items leave from anywhere in O(log n), so emptying a collection from the front is linear.
  TSlotList<TCollectionItem, &TCollectionItem::FSlot> FItems;
  int FUpdateCount = 0;
  int FNextID = 0;
};

// A collection that knows the persistent object it belongs to (not owned by it).
class TOwnedCollection : public TCollection {
 public:
  TOwnedCollection(TPersistent* owner, TItemClass itemClass)
      : TCollection(itemClass), FOwner(owner) {}
  std::string_view ClassName() const override { return "TOwnedCollection"; }
  TPersistent* GetOwner() const override { return FOwner; }

 private:
  TPersistent* FOwner;
};

}  // namespace orb
