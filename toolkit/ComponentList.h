// A list of components that drops an entry by itself when that component is destroyed
// (through the component's free notification). Created not owning its entries by default;
// an owning list destroys its entries when it is destroyed or cleared.
//
// Removal on destruction happens on the thread that destroys the component. A list that
// another thread reads under a lock is given that lock, and the removal takes it too; a
// handler set with SetOnDropped is then told, still under that lock. With the lock, listed
// components may be destroyed on any thread while others are listed under it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <orbschedule/toolkit/Component.h>
#include <orbschedule/toolkit/CriticalSection.h>

namespace orb {

class TComponentList {
 public:
  explicit TComponentList(bool ownsObjects = false, TCriticalSection* guard = nullptr);
  TComponentList(const TComponentList&) = delete;
  TComponentList& operator=(const TComponentList&) = delete;
  ~TComponentList();

  // Appends `component` (a component may be listed more than once); returns its index.
  int Add(TComponent* component);
  void Insert(int index, TComponent* component);  // EListError outside 0 .. Count
  // Takes the first entry of `component` out without destroying it; its index or -1.
  int Remove(TComponent* component);
  // Takes the entry at `index` out, destroying it when the list owns its entries.
  void Delete(int index);
  // Empties the list, destroying the entries when the list owns them.
  void Clear();

  int Count() const { return static_cast<int>(FItems.size()); }
  TComponent* Items(int index) const;  // EListError outside 0 .. Count-1
  int IndexOf(const TComponent* component) const;
  bool OwnsObjects() const { return FOwnsObjects; }

  // Called with a component that left the list because it is being destroyed.
  using TDroppedHandler = std::function<void(TComponent* component)>;
  void SetOnDropped(TDroppedHandler handler) { FOnDropped = std::move(handler); }

 private:
  class TNotifier;
  void Forget(TComponent* component);  // called when `component` is being destroyed
  void Release(TComponent* component);
  void CheckIndex(int index, int count) const;

  std::vector<TComponent*> FItems;
  std::unique_ptr<TNotifier> FNotifier;
  bool FOwnsObjects;
  TCriticalSection* FGuard;
  TDroppedHandler FOnDropped;
};

}  // namespace orb
