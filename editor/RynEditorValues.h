// The dialog's number rules: edit texts to the schedule's 32-bit properties, interval units,
// and the items of the index-value boxes.
#pragma once

#include <cstdint>
#include <string>

namespace orb {

// An interval in milliseconds shown as a number of the largest unit that divides it.
struct TIntervalDisplay {
  int UnitItem = 0;  // 0 "Milliseconds", 1 "Seconds", 2 "Minutes", 3 "Hours"
  std::uint32_t Number = 0;
};
TIntervalDisplay IntervalToDisplay(std::uint32_t milliseconds);
// The unit item of the largest unit that divides both intervals, so that both show exactly.
int CommonUnitItem(std::uint32_t first, std::uint32_t second);
// The milliseconds of a unit item; 0 for an item outside 0 .. 3.
std::uint32_t UnitFactor(int unitItem);
// The caption of a unit item ("Minutes"); empty outside 0 .. 3.
std::string UnitName(int unitItem);

// The item showing an index value ("1st" .. "4th" for 1 .. 4, "Last" for -1), or -1.
int IndexValueItem(std::int32_t value);
// The index value of an item 0 .. 4.
std::int32_t IndexValueOfItem(int item);

// The value of an edit text for an unsigned 32-bit property, 0 .. 4,294,967,295; text that
// is no integer raises EConvertError "\"%s\" is an invalid integer", any other number
// EConvertError "\"%s\" is out of range".
std::uint32_t TextToUInt32(const std::string& text);
// The milliseconds of a number of a unit for an interval of the day frequency. The product
// must fit into 32 bits, else EConvertError "\"%s\" <unit> is out of range"; a negative one
// is taken as its two's-complement bits, which the day frequency refuses as no valid time.
std::uint32_t TextTimesUnitToUInt32(const std::string& text, int unitItem);
// The value of an edit text for a signed 32-bit property.
std::int32_t TextToInt32(const std::string& text);

}  // namespace orb
