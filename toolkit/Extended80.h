// The stream's 80-bit extended floating-point value: its bytes, its conversions and its
// decimal text.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace orb {

// Ten bytes, little-endian: a 64-bit mantissa with an explicit top bit, then 16 bits of sign
// and exponent (bias 16383).
struct TExtended80 {
  std::array<std::uint8_t, 10> Bytes = {};
  friend bool operator==(const TExtended80&, const TExtended80&) = default;
};

TExtended80 ExtendedFromDouble(double value);
// The nearest double (infinities and NaN pass through; malformed encodings give NaN).
double ExtendedToDouble(const TExtended80& value);

// The fixed rendering: sign position (blank or '-'), one digit, '.', 20 digits, 'E', sign and
// four exponent digits, e.g. " 1.50000000000000000000E+0000". Infinities give "+Inf" or
// "-Inf", NaN and malformed encodings "Nan".
std::string FormatExtended(const TExtended80& value);

enum class TExtendedParse { Ok, Malformed, OutOfRange };

// Reads a decimal number ("1.25", "-15E-1", "3") with the point as decimal separator, rounded
// to the nearest 80-bit value. A number too large for the format is OutOfRange: as infinity
// its text form could not be read back. Too small numbers become 0 or a subnormal value.
TExtendedParse ParseExtended(std::string_view text, TExtended80& value);

}  // namespace orb
