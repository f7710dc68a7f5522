// The newest lines of a test run, at most Capacity of them, each held in place in one block
// allocated once: appending never allocates, and a run left going keeps its memory.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

namespace orb {

class TRynLogRing {
 public:
  // The longest line kept; a longer one is cut there.
  static constexpr std::size_t LineLength = 51;

  explicit TRynLogRing(std::size_t capacity);

  std::size_t Capacity() const noexcept { return FCapacity; }
  // The lines appended since the last Clear, kept or gone.
  std::size_t Appended() const noexcept { return FAppended; }
  // The number of the oldest line still kept (lines are numbered from 0 by appending).
  std::size_t Oldest() const noexcept { return FAppended > FCapacity ? FAppended - FCapacity : 0; }

  void Clear() noexcept { FAppended = 0; }
  void Append(std::string_view line) noexcept;
  // Line `number`, which must lie in Oldest() .. Appended() - 1.
  std::string_view Line(std::size_t number) const noexcept;

 private:
  struct TSlot {
    unsigned char Length;
    char Text[LineLength];
  };
  std::size_t FCapacity;
  std::unique_ptr<TSlot[]> FSlots;
  std::size_t FAppended = 0;
};

}  // namespace orb
