// Components: named persistent objects with an owner that owns and destroys them, a state,
// free notification, and the registry of component classes a stream reader creates from.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <orbschedule/toolkit/Exceptions.h>
#include <orbschedule/toolkit/Persistent.h>

namespace orb {

enum TComponentStateItem : std::uint8_t {
  csLoading,
  csReading,
  csWriting,
  csDestroying,
  csDesigning,
};

struct TComponentState {
  std::uint8_t Bits = 0;
  bool Contains(TComponentStateItem item) const { return (Bits >> item) & 1u; }
  void Include(TComponentStateItem item) { Bits = static_cast<std::uint8_t>(Bits | (1u << item)); }
  void Exclude(TComponentStateItem item) { Bits = static_cast<std::uint8_t>(Bits & ~(1u << item)); }
  friend bool operator==(const TComponentState&, const TComponentState&) = default;
};

enum TOperation : std::uint8_t { opInsert, opRemove };

// A duplicate or invalid component name.
class EComponentError : public Exception {
  using Exception::Exception;
};

class TComponent : public TPersistent {
 public:
  // Joins `owner`'s components when `owner` is not null.
  explicit TComponent(TComponent* owner);
  // Sends opRemove to every component that asked for free notification, destroys the owned
  // components (last first) and leaves the owner.
  ~TComponent() override;

  std::string_view ClassName() const override { return "TComponent"; }
  const TPublishedProperties& Properties() const override { return ClassProperties(); }
  static const TPublishedProperties& ClassProperties();

  const std::string& Name() const { return FName; }
  // Empty or an identifier, unique among the owner's components (without regard to case);
  // otherwise EComponentError.
  void SetName(std::string_view name);
  TComponent* Owner() const { return FOwner; }
  TPersistent* GetOwner() const override;

  int ComponentCount() const { return static_cast<int>(FComponents.size()); }
  TComponent* Components(int index) const;
  int ComponentIndex() const;  // position in the owner's list, -1 without owner
  // An owned component of that name (without regard to case), or nullptr.
  TComponent* FindComponent(std::string_view name) const;
  // Moves `component` under this owner (taking it from its former owner).
  void InsertComponent(TComponent* component);
  void RemoveComponent(TComponent* component);
  void DestroyComponents();

  TComponentState ComponentState() const { return FState; }
  // Design mode for this component and the components it owns.
  void SetDesigning(bool value, bool setChildren = true);

  // Asks for Notification(this-to-be-destroyed, opRemove) on `other` when this component is
  // destroyed, and the other way round; no-op for nullptr or itself.
  void FreeNotification(TComponent* other);
  void RemoveFreeNotification(TComponent* other);

  std::int64_t Tag() const { return FTag; }
  void SetTag(std::int64_t value) { FTag = value; }

  // Called after the stream has read the component (and resolved its references).
  virtual void Loaded();

  // For the stream reader: enter and leave the loading state.
  void BeginLoading();
  void EndLoading();

 protected:
  // An owned component joins (opInsert) or leaves (opRemove); a component that asked for
  // free notification is being destroyed (opRemove).
  virtual void Notification(TComponent* component, TOperation operation);
  // Takes `other` out of this component's free-notification list: `other` no longer asks,
  // or it is being destroyed (then Notification follows). A component whose list another
  // thread changes under a lock overrides it to take that lock.
  virtual void RemoveNotifiee(TComponent* other);

 private:
  void ValidateName(std::string_view name) const;

  std::string FName;
  TComponent* FOwner = nullptr;
  std::vector<TComponent*> FComponents;
  // The named ones among FComponents by their name in lower case, so that finding a
  // component by name does not grow with the number of components.
  std::unordered_map<std::string, TComponent*> FNameIndex;
  std::vector<TComponent*> FFreeNotifies;
  TComponentState FState;
  std::int64_t FTag = 0;
};

// True for [A-Za-z_][A-Za-z0-9_]*.
bool IsValidIdent(std::string_view name);

// The component classes a reader may create by class name.
class TComponentClasses {
 public:
  using TFactory = TComponent* (*)(TComponent* owner);

  void Register(std::string_view className, TFactory factory);
  template <class C>
  void Register(std::string_view className) {
    Register(className, [](TComponent* owner) -> TComponent* { return new C(owner); });
  }
  // The factory for every class name that has none of its own (nullptr: none).
  void RegisterOthers(TFactory factory) { FOthers = factory; }
  // The factory for that class name (without regard to case), else the one for the others,
  // else nullptr.
  TFactory Find(std::string_view className) const;

 private:
  struct TEntry {
    std::string Name;
    TFactory Factory;
  };
  std::vector<TEntry> FEntries;
  TFactory FOthers = nullptr;
};

}  // namespace orb
