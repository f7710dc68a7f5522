#include "editor/RynLogRing.h"

#include <algorithm>
#include <cstring>

namespace orb {

// A capacity of 0 becomes 1, as the modulo needs a divisor.
TRynLogRing::TRynLogRing(std::size_t capacity)
    : FCapacity(std::max<std::size_t>(capacity, 1)),
      FSlots(std::make_unique_for_overwrite<TSlot[]>(FCapacity)) {}

void TRynLogRing::Append(std::string_view line) noexcept {
  TSlot& slot = FSlots[FAppended % FCapacity];
  const std::size_t length = std::min(line.size(), LineLength);
  std::memcpy(slot.Text, line.data(), length);
  slot.Length = static_cast<unsigned char>(length);
  ++FAppended;
}

std::string_view TRynLogRing::Line(std::size_t number) const noexcept {
  const TSlot& slot = FSlots[number % FCapacity];
  return {slot.Text, slot.Length};
}

}  // namespace orb
