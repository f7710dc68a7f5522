// Formatting into strings and the integer conversions of text.
#include "toolkit/SysUtils.h"

#include <cstdarg>
#include <cstdio>
#include <limits>

#include "toolkit/Exceptions.h"

namespace orb {

std::string Format(const char* format, ...) {
  // Text of up to 255 characters fits this buffer together with its terminator and needs one pass;
  // longer text is formatted a second time, into a string of the exact length.
  char small[256];
  va_list args;
  va_start(args, format);
  // The first vsnprintf uses up args, so the second pass needs its own copy, which every path out
  // must end.
  va_list again;
  va_copy(again, args);
  const int needed = std::vsnprintf(small, sizeof small, format, args);
  va_end(args);
  std::string result;
  if (needed < 0) {
    va_end(again);
    return result;
  }
  if (static_cast<std::size_t>(needed) < sizeof small) {
    result.assign(small, static_cast<std::size_t>(needed));
  } else {
    result.resize(static_cast<std::size_t>(needed));
    // The extra 1 lets the terminator land on the string's own; without it the last character
    // would be cut off.
    std::vsnprintf(result.data(), result.size() + 1, format, again);
  }
  va_end(again);
  return result;
}

std::string IntToStr(std::int64_t value) {
  return std::to_string(value);
}

std::string ReadableText(std::string_view text, std::size_t limit) {
  std::string out;
  // The limit counts bytes of the input, so the result can be longer: a line feed alone becomes
  // the three characters "#10".
  for (const char c : text.substr(0, limit)) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 32 && b <= 126) {
      out += c;
    } else {
      out += '#';
      out += std::to_string(b);
    }
  }
  if (text.size() > limit) out += "...";
  return out;
}

TUtf8Char DecodeUtf8(std::string_view text) {
  if (text.empty()) return {};
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  std::uint32_t cp = 0, lowest = 0;
  // C0 and C1 could begin only overlong forms, and F5 upwards only code points past U+10FFFF, so
  // they fail below together with stray continuation bytes.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, cp = lead & 0x1Fu, lowest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, cp = lead & 0x0Fu, lowest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, cp = lead & 0x07u, lowest = 0x10000;
  } else {
    return {};
  }
  if (text.size() < length) return {};
  for (std::size_t i = 1; i < length; ++i) {
    const auto b = static_cast<unsigned char>(text[i]);
    if ((b & 0xC0) != 0x80) return {};
    // Each continuation byte adds six bits: E2 82 AC starts as 2, becomes $82 and ends as $20AC.
    cp = (cp << 6) | (b & 0x3Fu);
  }
  // The lead byte alone does not reveal every overlong form; E0 80 80 gets this far and fails on
  // `lowest`.
  if (cp < lowest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {};
  return {cp, length};
}

bool IsValidUtf8(std::string_view text) {
  while (!text.empty()) {
    const std::size_t length = DecodeUtf8(text).Length;
    if (length == 0) return false;
    text.remove_prefix(length);
  }
  return true;
}

namespace {

int DigitValue(char c, unsigned base) {
  int v = -1;
  if (c >= '0' && c <= '9')
    v = c - '0';
  else if (base == 16 && c >= 'a' && c <= 'f')
    v = c - 'a' + 10;
  else if (base == 16 && c >= 'A' && c <= 'F')
    v = c - 'A' + 10;
  return v;
}

// An optional sign, then decimal digits or '$' and hex digits, and nothing else. Decimal text
// must fit the signed range of T; hex text may use the whole unsigned range and is taken as its
// two's-complement bit pattern ("$FFFFFFFF" is -1 for 32 bits).
template <class T>
bool ParseInteger(std::string_view text, T& out) {
  using U = std::make_unsigned_t<T>;
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  unsigned base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  }
  // A lone sign or "$" is no number. On every failure `out` keeps its old value.
  if (i == text.size()) return false;
  const U limit = base == 16 ? std::numeric_limits<U>::max()
                             : static_cast<U>(std::numeric_limits<T>::max()) + (negative ? 1u : 0u);
  U magnitude = 0;
  for (; i < text.size(); ++i) {
    const int digit = DigitValue(text[i], base);
    if (digit < 0) return false;
    // Tested before multiplying, so the magnitude cannot wrap. For a positive 32-bit number at
    // 214748364, a further 7 passes, since (2147483647 - 7) / 10 is 214748364, while 8 gives
    // 214748363 and is refused.
    if (magnitude > (limit - static_cast<U>(digit)) / base) return false;
    magnitude = static_cast<U>(magnitude * base + static_cast<U>(digit));
  }
  // Negating in the unsigned type reaches the lowest value without signed overflow: 2147483648
  // stays the same and converts to -2147483648.
  out = static_cast<T>(negative ? static_cast<U>(U{0} - magnitude) : magnitude);
  return true;
}

template <class T>
T StrToIntOf(std::string_view text) {
  T value{};
  if (!ParseInteger(text, value)) {
    throw EConvertError(
        Format("\"%.*s\" is an invalid integer", static_cast<int>(text.size()), text.data()));
  }
  return value;
}

}  // namespace

std::int32_t StrToInt(std::string_view text) {
  return StrToIntOf<std::int32_t>(text);
}
std::int64_t StrToInt64(std::string_view text) {
  return StrToIntOf<std::int64_t>(text);
}

}  // namespace orb
