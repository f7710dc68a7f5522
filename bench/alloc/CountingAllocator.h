// The program's global operator new and delete, replaced by versions that count allocations.
#pragma once

#include <cstdint>

namespace orb {

// Heap allocations made through operator new by this program so far, on every thread.
std::uint64_t AllocationCount() noexcept;
// Bytes of the blocks operator new handed out and that are not deleted yet, now and at
// most since the last ResetPeakBytes.
std::uint64_t LiveBytes() noexcept;
std::uint64_t PeakBytes() noexcept;
void ResetPeakBytes() noexcept;
// Whether the counting operator new is the one in force (one probe allocation).
bool AllocationsAreCounted();

}  // namespace orb
