// Writing unsigned numbers in decimal, padded with zeros on the left to a least number of
// digits as "%.Nd" prints them, straight into a caller's buffer: no allocation.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>

namespace orb {

// The number of decimal digits of `value` (1 for 0).
constexpr std::size_t DecimalDigits(std::uint64_t value) noexcept {
  std::size_t digits = 1;
  for (std::uint64_t bound = 10; digits < 20 && value >= bound; bound *= 10) ++digits;
  return digits;
}

// Writes `value` with at least `width` digits at `out` and returns the end of what it wrote.
// The zeros and the digits go straight to their place, a character at a time: the numbers are
// short, and a call to copy or fill them would cost more than writing them.
inline char* PutPadded(char* out, std::uint64_t value, std::size_t width) noexcept {
  const std::size_t digits = DecimalDigits(value);
  while (width > digits) {
    *out++ = '0';
    --width;
  }
  return std::to_chars(out, out + digits, value).ptr;
}

// Writes the `count` last digits of `value` (a field of fixed width, such as a two-digit
// month) and returns the end of what it wrote.
constexpr char* PutFixed(char* out, std::uint32_t value, int count) noexcept {
  for (int i = count - 1; i >= 0; --i, value /= 10) out[i] = static_cast<char>('0' + value % 10);
  return out + count;
}

// Writes `c` and returns the end of what it wrote.
constexpr char* PutChar(char* out, char c) noexcept {
  *out = c;
  return out + 1;
}

}  // namespace orb
