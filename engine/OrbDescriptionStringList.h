// Every entry of the description table by name, for the code that translates it:
//
//   TDescriptionStrings strings;
//   ForEachDescriptionString(strings, [](std::string_view name, std::string& text) {
//     text = Translate(name, text);
//   });
//
// The names are the members' ("OneShot"); an array entry is named with its index
// ("DayNames.0" for Monday).
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/OrbDescriptionStrings.h"

namespace orb {

using TDescriptionStringVisitor = std::function<void(std::string_view name, std::string& text)>;

void ForEachDescriptionString(TDescriptionStrings& strings, const TDescriptionStringVisitor& visit);

}  // namespace orb
