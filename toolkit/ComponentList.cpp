#include "toolkit/ComponentList.h"

#include <algorithm>
#include <mutex>
#include <string>

#include "toolkit/Collection.h"

namespace orb {

// A hidden component that is told when a listed component is destroyed. A listed component
// destroyed on one thread takes itself out of the notifier's list while another thread lists
// one under the guard: both change that list under the guard.
class TComponentList::TNotifier final : public TComponent {
 public:
  explicit TNotifier(TComponentList& list) : TComponent(nullptr), FList(list) {}

 protected:
  void Notification(TComponent* component, TOperation operation) override {
    TComponent::Notification(component, operation);
    if (operation == opRemove) FList.Forget(component);
  }
  void RemoveNotifiee(TComponent* other) override {
    std::unique_lock<TCriticalSection> lock;
    if (FList.FGuard) lock = std::unique_lock(*FList.FGuard);
    TComponent::RemoveNotifiee(other);
  }

 private:
  TComponentList& FList;
};

TComponentList::TComponentList(bool ownsObjects, TCriticalSection* guard)
    : FNotifier(std::make_unique<TNotifier>(*this)), FOwnsObjects(ownsObjects), FGuard(guard) {}

TComponentList::~TComponentList() {
  Clear();
}

int TComponentList::Add(TComponent* component) {
  Insert(Count(), component);
  return Count() - 1;
}

void TComponentList::Insert(int index, TComponent* component) {
  CheckIndex(index, Count() + 1);
  FItems.insert(FItems.begin() + index, component);
  if (component) component->FreeNotification(FNotifier.get());
}

int TComponentList::Remove(TComponent* component) {
  const int index = IndexOf(component);
  if (index < 0) return -1;
  FItems.erase(FItems.begin() + index);
  Release(component);
  return index;
}

void TComponentList::Delete(int index) {
  CheckIndex(index, Count());
  TComponent* component = FItems[static_cast<std::size_t>(index)];
  FItems.erase(FItems.begin() + index);
  Release(component);
  if (FOwnsObjects) delete component;
}

void TComponentList::Clear() {
  while (!FItems.empty()) Delete(Count() - 1);
}

TComponent* TComponentList::Items(int index) const {
  CheckIndex(index, Count());
  return FItems[static_cast<std::size_t>(index)];
}

int TComponentList::IndexOf(const TComponent* component) const {
  const auto it = std::find(FItems.begin(), FItems.end(), component);
  return it == FItems.end() ? -1 : static_cast<int>(it - FItems.begin());
}

void TComponentList::Forget(TComponent* component) {
  std::unique_lock<TCriticalSection> lock;
  if (FGuard) lock = std::unique_lock(*FGuard);
  if (std::erase(FItems, component) > 0 && FOnDropped) FOnDropped(component);
}

// Stops the notification once no entry refers to the component any more.
void TComponentList::Release(TComponent* component) {
  if (component && IndexOf(component) < 0) component->RemoveFreeNotification(FNotifier.get());
}

void TComponentList::CheckIndex(int index, int count) const {
  if (index < 0 || index >= count)
    throw EListError("List index (" + std::to_string(index) + ") out of bounds");
}

}  // namespace orb
