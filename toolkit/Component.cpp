/*
 * Builds a tree of components in which an owner deletes what it owns, and keeps the links between
 * components consistent. FComponents and FNameIndex change together with the child's FOwner, and a
 * named child is indexed under NameKey of its current FName. A free-notification link is entered
 * in the lists of both components, so either one can be destroyed first. A separate registry maps
 * class names to the factories that create components.
 */
#include "toolkit/Component.h"

#include <algorithm>

#include "toolkit/Collection.h"
#include "toolkit/PublishedProperties.h"
#include "toolkit/SysUtils.h"

namespace orb {

namespace {

void Erase(std::vector<TComponent*>& list, TComponent* c) {
  auto it = std::find(list.begin(), list.end(), c);
  if (it != list.end()) list.erase(it);
}

void AddOnce(std::vector<TComponent*>& list, TComponent* c) {
  if (std::find(list.begin(), list.end(), c) == list.end()) list.push_back(c);
}

// Folds only ASCII letters, which is enough because SetName admits only ASCII letters, digits and
// underscores: "Button1" and "BUTTON1" share the key "button1".
std::string NameKey(std::string_view name) {
  std::string key(name);
  for (char& c : key)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return key;
}

}  // namespace

bool IsValidIdent(std::string_view name) {
  auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
  if (name.empty() || !letter(name[0])) return false;
  return std::all_of(name.begin(), name.end(),
                     [&](char c) { return letter(c) || (c >= '0' && c <= '9'); });
}

TComponent::TComponent(TComponent* owner) {
  if (owner) owner->InsertComponent(this);
}

TComponent::~TComponent() {
  FState.Include(csDestroying);
  while (!FFreeNotifies.empty()) {
    TComponent* other = FFreeNotifies.back();
    FFreeNotifies.pop_back();
    // Dropping the back link first means that `other` no longer lists this component when its
    // Notification runs, nor later in its own destructor.
    other->RemoveNotifiee(this);
    other->Notification(this, opRemove);
  }
  DestroyComponents();
  if (FOwner) FOwner->RemoveComponent(this);
}

const TPublishedProperties& TComponent::ClassProperties() {
  static const TPublishedProperties props(
      &TPersistent::ClassProperties(),
      {TPublished<TComponent>::Int64<&TComponent::Tag, &TComponent::SetTag>("Tag", 0)});
  return props;
}

void TComponent::ValidateName(std::string_view name) const {
  if (!name.empty() && !IsValidIdent(name))
    throw EComponentError("\"" + std::string(name) + "\" is not a valid component name");
  if (FOwner && !name.empty()) {
    const TComponent* same = FOwner->FindComponent(name);
    // Finding the component itself is allowed, so a change of case only, such as "Edit" to "edit",
    // passes.
    if (same && same != this)
      throw EComponentError("A component named " + std::string(name) + " already exists");
  }
}

void TComponent::SetName(std::string_view name) {
  if (name == FName) return;
  ValidateName(name);
  // The old key is computed from FName, so it must go before FName changes. Validation has already
  // passed by now; a refused name leaves both name and index as they were.
  if (FOwner && !FName.empty()) FOwner->FNameIndex.erase(NameKey(FName));
  FName = name;
  if (FOwner && !FName.empty()) FOwner->FNameIndex[NameKey(FName)] = this;
}

TPersistent* TComponent::GetOwner() const {
  return FOwner;
}

TComponent* TComponent::Components(int index) const {
  if (index < 0 || index >= ComponentCount())
    throw EListError(Format("List index (%d) out of bounds", index));
  return FComponents[static_cast<std::size_t>(index)];
}

int TComponent::ComponentIndex() const {
  if (!FOwner) return -1;
  const auto& list = FOwner->FComponents;
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  if (name.empty()) return nullptr;
  const auto it = FNameIndex.find(NameKey(name));
  return it == FNameIndex.end() ? nullptr : it->second;
}

void TComponent::InsertComponent(TComponent* component) {
  if (!component || component->FOwner == this) return;
  // Checked before the former owner is touched, so a name clash leaves the component where it was.
  if (!component->FName.empty() && FindComponent(component->FName))
    throw EComponentError("A component named " + component->FName + " already exists");
  if (component->FOwner) component->FOwner->RemoveComponent(component);
  FComponents.push_back(component);
  if (!component->FName.empty()) FNameIndex[NameKey(component->FName)] = component;
  component->FOwner = this;
  Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
  if (!component || component->FOwner != this) return;
  Erase(FComponents, component);
  if (!component->FName.empty()) FNameIndex.erase(NameKey(component->FName));
  component->FOwner = nullptr;
  if (!FState.Contains(csDestroying)) Notification(component, opRemove);
}

void TComponent::DestroyComponents() {
  while (!FComponents.empty()) {
    // Each child is unlinked before its delete, so its destructor does not call back into
    // RemoveComponent. Looking at the list afresh each round allows for a child whose destructor
    // deletes or removes its siblings.
    TComponent* c = FComponents.back();
    FComponents.pop_back();
    if (!c->FName.empty()) FNameIndex.erase(NameKey(c->FName));
    c->FOwner = nullptr;
    delete c;
  }
}

void TComponent::SetDesigning(bool value, bool setChildren) {
  if (value)
    FState.Include(csDesigning);
  else
    FState.Exclude(csDesigning);
  if (setChildren)
    for (TComponent* c : FComponents) c->SetDesigning(value, true);
}

void TComponent::FreeNotification(TComponent* other) {
  if (!other || other == this) return;
  // AddOnce keeps one entry however often this is called, so one RemoveFreeNotification undoes all
  // the requests.
  AddOnce(FFreeNotifies, other);
  AddOnce(other->FFreeNotifies, this);
}

void TComponent::RemoveFreeNotification(TComponent* other) {
  if (!other || other == this) return;
  Erase(FFreeNotifies, other);
  other->RemoveNotifiee(this);
}

void TComponent::RemoveNotifiee(TComponent* other) {
  Erase(FFreeNotifies, other);
}

void TComponent::Loaded() {}

// The two states are plain flags and do not nest: a single EndLoading clears them however often
// BeginLoading ran.
void TComponent::BeginLoading() {
  FState.Include(csLoading);
  FState.Include(csReading);
}

void TComponent::EndLoading() {
  FState.Exclude(csLoading);
  FState.Exclude(csReading);
}

void TComponent::Notification(TComponent*, TOperation) {}

void TComponentClasses::Register(std::string_view className, TFactory factory) {
  for (TEntry& e : FEntries)
    if (SameText(e.Name, className)) {
      // A name registered again keeps its one entry and takes the new factory, so Find has no
      // second entry to choose from.
      e.Factory = factory;
      return;
    }
  FEntries.push_back({std::string(className), factory});
}

TComponentClasses::TFactory TComponentClasses::Find(std::string_view className) const {
  for (const TEntry& e : FEntries)
    if (SameText(e.Name, className)) return e.Factory;
  return FOthers;
}

}  // namespace orb
