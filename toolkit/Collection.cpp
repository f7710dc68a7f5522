/*
 * Keeps items in an ordered list and reports changes to derived collections. Whether an item is
 * constructed, moved or deleted, it joins through InsertItem and leaves through RemoveItem, so
 * list, back pointer and ID stay in step; only the collection's destructor unlinks items itself.
 * Notify is called at once for single steps, while Update waits until FUpdateCount is back at 0.
 */
#include "toolkit/Collection.h"

#include "toolkit/PublishedProperties.h"
#include "toolkit/SysUtils.h"

namespace orb {

TCollectionItem::TCollectionItem(TCollection* collection) {
  SetCollection(collection);
}

TCollectionItem::~TCollectionItem() {
  // The derived part of the item is already destroyed here, so a Notify override that gets
  // cnExtracting on this path may use only the TCollectionItem part.
  if (FCollection) FCollection->RemoveItem(this);
}

const TPublishedProperties& TCollectionItem::ClassProperties() {
  static const TPublishedProperties props(&TPersistent::ClassProperties(), {});
  return props;
}

TPersistent* TCollectionItem::GetOwner() const {
  return FCollection;
}

void TCollectionItem::SetCollection(TCollection* collection) {
  if (collection == FCollection) return;
  if (FCollection) FCollection->RemoveItem(this);
  if (collection) collection->InsertItem(this);
}

int TCollectionItem::Index() const {
  if (!FCollection) return -1;
  return static_cast<int>(FCollection->FItems.IndexOf(this));
}

void TCollectionItem::SetIndex(int index) {
  const int current = Index();
  if (current < 0 || index == current) return;
  if (index < 0 || index >= FCollection->Count())
    throw EListError(Format("List index (%d) out of bounds", index));
  FCollection->FItems.Move(this, static_cast<std::size_t>(index));
  Changed(true);
}

std::string TCollectionItem::DisplayName() const {
  return std::string(ClassName());
}

void TCollectionItem::SetDisplayName(std::string_view) {
  Changed(false);
}

void TCollectionItem::Changed(bool allItems) {
  if (FCollection) FCollection->ItemChanged(allItems ? nullptr : this);
}

TCollection::TCollection(TItemClass itemClass) : FItemClass(itemClass) {}

TCollection::~TCollection() {
  // No notifications while the collection goes away.
  FUpdateCount = 1;
  while (!FItems.Empty()) {
    TCollectionItem* item = FItems.Back();
    // Unlinking before the delete makes the item's destructor skip RemoveItem, so Notify is not
    // called either.
    FItems.Erase(item);
    item->FCollection = nullptr;
    delete item;
  }
}

void TCollection::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TCollection*>(source);
  if (!other) return TPersistent::Assign(source);
  BeginUpdate();
  try {
    Clear();
    // The copies come from this collection's own item class and take fresh IDs from FNextID; the
    // source's IDs are not carried over.
    other->FItems.ForEach([this](const TCollectionItem* item) { Add()->Assign(item); });
  } catch (...) {
    // Without this the count would stay raised and Update would be held back for good.
    EndUpdate();
    throw;
  }
  EndUpdate();
}

TCollectionItem* TCollection::Items(int index) const {
  if (index < 0 || index >= Count())
    throw EListError(Format("List index (%d) out of bounds", index));
  return FItems.At(static_cast<std::size_t>(index));
}

TCollectionItem* TCollection::Add() {
  TCollectionItem* item = FItemClass(this);
  if (item && item->FCollection != this) item->SetCollection(this);
  return item;
}

TCollectionItem* TCollection::Insert(int index) {
  if (index < 0 || index > Count())
    throw EListError(Format("List index (%d) out of bounds", index));
  TCollectionItem* item = Add();
  // Add has put the item last: with 3 items, Insert(1) appends at 3 and moves it to 1, while
  // Insert(3) leaves it there.
  item->SetIndex(index);
  return item;
}

void TCollection::Delete(int index) {
  TCollectionItem* item = Items(index);
  // cnDeleting goes out while the item is still complete; the delete then sends cnExtracting
  // through the destructor.
  Notify(item, cnDeleting);
  delete item;
}

void TCollection::Clear() {
  if (FItems.Empty()) return;
  BeginUpdate();
  while (!FItems.Empty()) {
    TCollectionItem* item = FItems.Back();
    Notify(item, cnDeleting);
    delete item;
  }
  EndUpdate();
}

TCollectionItem* TCollection::FindItemID(int id) const {
  TCollectionItem* found = nullptr;
  FItems.ForEach([&](TCollectionItem* item) {
    if (!found && item->FID == id) found = item;
  });
  return found;
}

void TCollection::BeginUpdate() {
  ++FUpdateCount;
}

void TCollection::EndUpdate() {
  if (FUpdateCount > 0 && --FUpdateCount == 0) Changed();
}

void TCollection::Update(TCollectionItem*) {}

void TCollection::Notify(TCollectionItem*, TCollectionNotification) {}

void TCollection::Changed() {
  if (FUpdateCount == 0) Update(nullptr);
}

void TCollection::InsertItem(TCollectionItem* item) {
  FItems.PushBack(item);
  item->FCollection = this;
  // FNextID only grows, so a removed item's ID is not given out again, and an item that moves here
  // gets a new one.
  item->FID = FNextID++;
  Notify(item, cnAdded);
  Changed();
}

void TCollection::RemoveItem(TCollectionItem* item) {
  Notify(item, cnExtracting);
  FItems.Erase(item);
  item->FCollection = nullptr;
  Changed();
}

void TCollection::ItemChanged(TCollectionItem* item) {
  if (FUpdateCount == 0) Update(item);
}

}  // namespace orb
