// The process-wide pseudo-random generator: the 32-bit Mersenne Twister, seeded with 0 at its
// first use and never reseeded, so a fresh process always starts from the same sequence.
// It is shared without a lock; draws from several threads at once are not supported.
#pragma once

#include <cstdint>
#include <random>

namespace orb {

// Uniform draws from one Mersenne Twister. Every draw advances the generator by one output,
// a draw from an empty range included.
class TRandomDraws {
 public:
  // An integer from 0 up to but excluding `range`: the high 32 bits of range times the
  // next output. A range of 0 yields 0.
  std::uint32_t Below(std::uint32_t range) {
    return static_cast<std::uint32_t>((std::uint64_t{range} * FEngine()) >> 32);
  }
  // The smaller of a and b plus a draw below |a - b|: from the smaller bound (inclusive) to
  // the larger one (exclusive), exactly a when both are equal.
  std::int32_t Range(std::int32_t a, std::int32_t b) {
    const std::int64_t low = a < b ? a : b;
    const std::int64_t high = a < b ? b : a;
    return static_cast<std::int32_t>(low + Below(static_cast<std::uint32_t>(high - low)));
  }

 private:
  std::mt19937 FEngine{0};
};

// The process-wide generator, created and seeded with 0 at the first draw. Inline, so that a
// draw, which the random pattern makes for every event, is not a call.
inline TRandomDraws& ProcessRandom() {
  static TRandomDraws generator;
  return generator;
}

inline std::uint32_t Random(std::uint32_t range) {
  return ProcessRandom().Below(range);
}
inline std::int32_t RandomRange(std::int32_t a, std::int32_t b) {
  return ProcessRandom().Range(a, b);
}

}  // namespace orb
