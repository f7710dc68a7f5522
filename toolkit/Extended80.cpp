// The 80-bit extended value is held in the machine's long double (the x87 format on the
// platforms we build for), so conversions and decimal text are exact.
#include "toolkit/Extended80.h"

#include <locale.h>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace orb {

static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384,
              "long double must be the 80-bit extended format");

namespace {

struct TParts {
  std::uint64_t Mantissa;
  std::uint16_t SignExponent;
};

TParts Split(const TExtended80& value) {
  TParts p;
  std::memcpy(&p.Mantissa, value.Bytes.data(), 8);
  std::memcpy(&p.SignExponent, value.Bytes.data() + 8, 2);
  return p;
}

constexpr std::uint64_t TopBit = std::uint64_t{1} << 63;

// The value as a long double; false for encodings the format calls invalid (an explicit top
// bit that contradicts the exponent), which count as NaN.
bool ToLongDouble(const TExtended80& value, long double& result) {
  TParts p = Split(value);
  const std::uint16_t exponent = p.SignExponent & 0x7FFF;
  const bool top = (p.Mantissa & TopBit) != 0;
  if (exponent == 0x7FFF && !top) return false;
  if (exponent != 0 && exponent != 0x7FFF && !top) return false;
  if (exponent == 0 && top) p.SignExponent = static_cast<std::uint16_t>(p.SignExponent | 1);
  result = 0.0L;
  std::memcpy(&result, &p.Mantissa, 8);
  std::memcpy(reinterpret_cast<char*>(&result) + 8, &p.SignExponent, 2);
  return true;
}

TExtended80 FromLongDouble(long double value) {
  TExtended80 e;
  std::memcpy(e.Bytes.data(), &value, e.Bytes.size());
  return e;
}

}  // namespace

TExtended80 ExtendedFromDouble(double value) {
  return FromLongDouble(value);
}

double ExtendedToDouble(const TExtended80& value) {
  long double v;
  if (!ToLongDouble(value, v)) return std::nan("");
  return static_cast<double>(v);
}

std::string FormatExtended(const TExtended80& value) {
  constexpr std::size_t Width = 29;  // " d.dddddddddddddddddddde+dddd"
  long double v;
  if (!ToLongDouble(value, v) || std::isnan(v)) return std::string(Width - 3, ' ') + "Nan";
  if (std::isinf(v)) return std::string(Width - 4, ' ') + (v < 0 ? "-Inf" : "+Inf");

  char digits[64];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, std::fabs(v),
                                 std::chars_format::scientific, 20);
  (void)ec;  // 64 bytes always hold 20 digits and an exponent
  std::string_view text(digits, static_cast<std::size_t>(end - digits));
  const std::size_t e = text.find('e');
  int exponent = 0;
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                  exponent);
  std::string out;
  out.reserve(Width);
  out += std::signbit(v) ? '-' : ' ';
  out += text.substr(0, e);
  out += 'E';
  out += exponent < 0 ? '-' : '+';
  const int magnitude = std::abs(exponent);
  for (int div = 1000; div > 0; div /= 10) out += static_cast<char>('0' + magnitude / div % 10);
  return out;
}

TExtendedParse ParseExtended(std::string_view text, TExtended80& value) {
  // Digits, one point, one exponent: checked here so that the library only converts.
  std::size_t i = 0;
  if (i < text.size() && text[i] == '-') ++i;
  const std::size_t mantissaStart = i;
  bool digits = false, point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      digits = true;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!digits || text[mantissaStart] == '.') return TExtendedParse::Malformed;
  if (i < text.size()) {
    if (text[i] != 'e' && text[i] != 'E') return TExtendedParse::Malformed;
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    if (i == text.size()) return TExtendedParse::Malformed;
    for (; i < text.size(); ++i)
      if (text[i] < '0' || text[i] > '9') return TExtendedParse::Malformed;
  }
  // The conversion always uses the point, whatever the process locale says.
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t{});
  const std::string copy(text);
  const long double v = strtold_l(copy.c_str(), nullptr, cLocale);
  if (std::isinf(v)) return TExtendedParse::OutOfRange;
  value = FromLongDouble(v);
  return TExtendedParse::Ok;
}

}  // namespace orb
