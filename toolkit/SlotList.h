// An ordered list of pointers whose entries can leave from anywhere in O(log n).
//
// Every entry sits in a slot and knows its slot number (the member `Slot` of the entry). An
// entry that leaves only empties its slot; a Fenwick tree of the filled slots turns a position
// in the list into a slot and back in O(log n). Without empty slots both are O(1). Empty slots at
// the end are dropped at once, the others are squeezed out when they outnumber the entries, so
// their cost is spread over the removals that made them. Inserting in the middle or moving an
// entry stays O(n), as with a vector.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace orb {

template <class T, std::size_t T::*Slot>
class TSlotList {
 public:
  std::size_t Size() const { return FSlots.size() - FEmpty; }
  bool Empty() const { return Size() == 0; }

  // The entry at `index` (0 .. Size-1).
  T* At(std::size_t index) const { return FSlots[SlotAt(index)]; }
  T* Back() const { return FSlots.back(); }  // the last slot is never empty
  // The position of `entry`, which must be in the list.
  std::size_t IndexOf(const T* entry) const {
    const std::size_t slot = entry->*Slot;
    return FEmpty == 0 ? slot : FilledBefore(slot);
  }

  void PushBack(T* entry) {
    const std::size_t slot = FSlots.size();
    FSlots.push_back(entry);
    entry->*Slot = slot;
    if (FEmpty > 0)
      FTree.push_back(
          static_cast<std::uint32_t>(1 + FilledBefore(slot) - FilledBefore(AreaStart(slot + 1))));
  }

  void Erase(const T* entry) {
    const std::size_t slot = entry->*Slot;
    if (slot + 1 == FSlots.size()) {
      DropEmptyEnd();
      return;
    }
    if (FEmpty == 0) BuildTree();
    FSlots[slot] = nullptr;
    ++FEmpty;
    for (std::size_t i = slot + 1; i <= FTree.size(); i += i & (~i + 1)) --FTree[i - 1];
    if (FEmpty > Size() && FEmpty >= kFewest) Squeeze();
  }

  // Puts `entry` at `index` (0 .. Size), moving the later entries up.
  void Insert(std::size_t index, T* entry) {
    Squeeze();
    FSlots.insert(FSlots.begin() + static_cast<std::ptrdiff_t>(index), entry);
    Renumber(index);
  }

  void Move(const T* entry, std::size_t index) {
    T* moved = FSlots[entry->*Slot];
    Erase(entry);
    Insert(index, moved);
  }

  // Calls `f` with every entry in order; `f` must not change the list.
  template <class F>
  void ForEach(F f) const {
    for (T* entry : FSlots)
      if (entry) f(entry);
  }

 private:
  // Below this many empty slots they are left in place: squeezing few saves little.
  static constexpr std::size_t kFewest = 64;

  // The first slot of the area that tree node `node` (1-based) counts.
  static std::size_t AreaStart(std::size_t node) { return node - (node & (~node + 1)); }

  std::size_t FilledBefore(std::size_t slot) const {
    std::size_t filled = 0;
    for (std::size_t i = slot; i > 0; i = AreaStart(i)) filled += FTree[i - 1];
    return filled;
  }

  std::size_t SlotAt(std::size_t index) const {
    if (FEmpty == 0) return index;
    std::size_t node = 0;
    for (std::size_t step = std::bit_floor(FTree.size()); step > 0; step /= 2)
      if (node + step <= FTree.size() && FTree[node + step - 1] <= index) {
        node += step;
        index -= FTree[node - 1];
      }
    return node;
  }

  void BuildTree() {
    FTree.assign(FSlots.size(), 0);
    for (std::size_t i = 1; i <= FTree.size(); ++i) {
      FTree[i - 1] += FSlots[i - 1] != nullptr ? 1 : 0;
      const std::size_t parent = i + (i & (~i + 1));
      if (parent <= FTree.size()) FTree[parent - 1] += FTree[i - 1];
    }
  }

  // Takes the last slot off, and the empty ones before it.
  // Takes the last slot off, and the empty ones before it.
  void DropEmptyEnd() {
    // Taking the last nodes off a Fenwick tree leaves the others' counts right.
    FSlots.pop_back();
    if (!FTree.empty()) FTree.pop_back();
    while (!FSlots.empty() && !FSlots.back()) {
      FSlots.pop_back();
      FTree.pop_back();
      --FEmpty;
    }
    if (FEmpty == 0) FTree.clear();
  }

  void Squeeze() {
    if (FEmpty == 0) return;
    std::erase(FSlots, nullptr);
    FEmpty = 0;
    FTree.clear();
    Renumber(0);
  }

  void Renumber(std::size_t from) {
    for (std::size_t slot = from; slot < FSlots.size(); ++slot) FSlots[slot]->*Slot = slot;
  }

  std::vector<T*> FSlots;
  std::vector<std::uint32_t> FTree;  // kept only while there are empty slots
  std::size_t FEmpty = 0;
};

}  // namespace orb
