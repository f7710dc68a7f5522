// Number rules of the editor dialog.
#include "editor/RynEditorValues.h"

#include <array>
#include <limits>
#include <numeric>

#include "editor/RynDsgnConsts.h"
#include "toolkit/Exceptions.h"
#include "toolkit/SysUtils.h"

namespace orb {

namespace {

constexpr std::array<std::uint32_t, 4> UnitFactors = {1, 1'000, 60'000, 3'600'000};
constexpr std::array<const char*, 4> UnitNames = {"Milliseconds", "Seconds", "Minutes", "Hours"};
constexpr std::array<std::int32_t, 5> IndexValues = {1, 2, 3, 4, -1};

constexpr std::int64_t Lowest32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t Highest32 = std::numeric_limits<std::uint32_t>::max();

[[noreturn]] void RaiseOutOfRange(const std::string& what) {
  throw EConvertError(
      Format(ryndsgnconsts::Translated(ryndsgnconsts::rsevalueoutofrange).c_str(), what.c_str()));
}

std::string Quoted(const std::string& text) {
  return "\"" + text + "\"";
}

// A number of 32 bits, signed or unsigned, as the property's bits.
std::uint32_t Fit32(std::int64_t value, const std::string& what) {
  if (value < Lowest32 || value > Highest32) RaiseOutOfRange(what);
  return static_cast<std::uint32_t>(value);
}

}  // namespace

TIntervalDisplay IntervalToDisplay(std::uint32_t milliseconds) {
  for (int item = 3; item > 0; --item) {
    const std::uint32_t factor = UnitFactors[static_cast<std::size_t>(item)];
    if (milliseconds % factor == 0) return {item, milliseconds / factor};
  }
  return {0, milliseconds};
}

// A unit divides both exactly when it divides their greatest common divisor.
int CommonUnitItem(std::uint32_t first, std::uint32_t second) {
  return IntervalToDisplay(std::gcd(first, second)).UnitItem;
}

std::uint32_t UnitFactor(int unitItem) {
  return unitItem >= 0 && unitItem < 4 ? UnitFactors[static_cast<std::size_t>(unitItem)] : 0;
}

std::string UnitName(int unitItem) {
  return unitItem >= 0 && unitItem < 4 ? UnitNames[static_cast<std::size_t>(unitItem)] : "";
}

int IndexValueItem(std::int32_t value) {
  for (std::size_t item = 0; item < IndexValues.size(); ++item) {
    if (IndexValues[item] == value) return static_cast<int>(item);
  }
  return -1;
}

std::int32_t IndexValueOfItem(int item) {
  return IndexValues.at(static_cast<std::size_t>(item));
}

// A count, a day or an interval of days, weeks, months or years is never negative; a minus
// would arrive as a number above two thousand million.
std::uint32_t TextToUInt32(const std::string& text) {
  const std::int64_t value = StrToInt64(text);
  if (value < 0 || value > Highest32) RaiseOutOfRange(Quoted(text));
  return static_cast<std::uint32_t>(value);
}

std::uint32_t TextTimesUnitToUInt32(const std::string& text, int unitItem) {
  const std::int64_t number = StrToInt64(text);
  const std::string what = Quoted(text) + " " + UnitName(unitItem);
  // Checked before multiplying, so that the product cannot overflow 64 bits.
  Fit32(number, what);
  return Fit32(number * static_cast<std::int64_t>(UnitFactor(unitItem)), what);
}

std::int32_t TextToInt32(const std::string& text) {
  const std::int64_t value = StrToInt64(text);
  if (value < Lowest32 || value > std::numeric_limits<std::int32_t>::max()) {
    RaiseOutOfRange(Quoted(text));
  }
  return static_cast<std::int32_t>(value);
}

}  // namespace orb
