// Remainders by a divisor that is fixed in advance (an interval of a schedule), by two
// multiplications with its 64-bit reciprocal instead of a division, which would cost a large
// part of an event's time. Exact for every 32-bit dividend and every divisor from 1 up.
#pragma once

#include <cstdint>

namespace orb {

// A 128-bit product, a GCC and Clang extension (marked as one, so -pedantic stays quiet).
__extension__ using TUint128 = unsigned __int128;

class TFastRemainder {
 public:
  constexpr explicit TFastRemainder(std::uint32_t divisor) noexcept
      : FDivisor(divisor), FReciprocal(~std::uint64_t{0} / divisor + 1) {}

  // value mod the divisor. The reciprocal is rounded up, so the low 64 bits of value times it
  // are the fraction value / divisor to 64 bits; that fraction times the divisor has the
  // remainder in its high bits. (For the divisor 1 the reciprocal wraps to 0, and so does the
  // remainder.)
  constexpr std::uint32_t Of(std::uint32_t value) const noexcept {
    const std::uint64_t fraction = FReciprocal * value;
    return static_cast<std::uint32_t>((static_cast<TUint128>(fraction) * FDivisor) >> 64);
  }

 private:
  std::uint32_t FDivisor;
  std::uint64_t FReciprocal;
};

static_assert(TFastRemainder(1).Of(0xFFFFFFFFu) == 0);
static_assert(TFastRemainder(7).Of(0xFFFFFFFFu) == 0xFFFFFFFFu % 7);
static_assert(TFastRemainder(0xFFFFFFFFu).Of(0xFFFFFFFEu) == 0xFFFFFFFEu);
static_assert(TFastRemainder(86'399'999).Of(86'399'999) == 0);

}  // namespace orb
