// Text conversions and formatting of the toolkit layer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace orb {

// printf-style formatting into a string ("%.5d", "%.4d/%.2d/%.2d", "%3.3d" ...).
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

std::string IntToStr(std::int64_t value);

// Decimal text with an optional sign (and the toolkit's $hex form) to a 32-bit integer;
// anything else raises EConvertError "\"%s\" is an invalid integer".
std::int32_t StrToInt(std::string_view text);
std::int64_t StrToInt64(std::string_view text);

// Text from a stream as it may appear in a message: printable ASCII as it is, every other
// byte as #n, cut after `limit` bytes with "...".
std::string ReadableText(std::string_view text, std::size_t limit = 64);

// The code point of the UTF-8 sequence at the start of `text` and its length in bytes. The
// length is 0 when the bytes there are no well-formed sequence: a stray continuation byte, a
// cut sequence, an overlong form, a surrogate or a code point above U+10FFFF.
struct TUtf8Char {
  std::uint32_t CodePoint = 0;
  std::size_t Length = 0;
};
TUtf8Char DecodeUtf8(std::string_view text);
bool IsValidUtf8(std::string_view text);

// The ASCII letter in the other case, whatever the C locale says (std::tolower and
// std::toupper would follow it); every other byte as it is.
constexpr char AsciiLower(char c) noexcept {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr char AsciiUpper(char c) noexcept {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Whether two texts are equal without regard to ASCII letter case. Inline: name lookups of the
// stream call it often.
inline bool SameText(std::string_view a, std::string_view b) noexcept {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

}  // namespace orb
