// Writing unsigned numbers in decimal, padded with zeros on the left to a least number of
// digits, as "%.Nd" prints them, straight into a caller's buffer: no allocation.
#pragma once

#include <charconv>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>

namespace orb {

// The most digits PutPadded writes beyond the padding.
inline constexpr std::size_t MaxDecimalDigits = 20;

// Writes `value` with at least `width` digits at `out` and returns the end of what it wrote.
inline char* PutPadded(char* out, std::uint64_t value, std::size_t width) noexcept {
  char digits[MaxDecimalDigits];
  const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  const auto length = static_cast<std::size_t>(end - digits);
  if (length < width) {
    std::memset(out, '0', width - length);
    out += width - length;
  }
  std::memcpy(out, digits, length);
  return out + length;
}

// One number of a fixed layout, and the text that follows it.
struct TPaddedField {
  std::uint64_t Value = 0;
  std::size_t Width = 0;
  std::string_view After;
};

// Writes the fields one after another and returns the end of what it wrote.
inline char* PutFields(char* out, std::span<const TPaddedField> fields) noexcept {
  for (const TPaddedField& field : fields) {
    out = PutPadded(out, field.Value, field.Width);
    std::memcpy(out, field.After.data(), field.After.size());
    out += field.After.size();
  }
  return out;
}

}  // namespace orb
