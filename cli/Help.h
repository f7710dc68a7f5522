// The text of `orbsched --help`.
#pragma once

#include <string_view>

namespace orb {

std::string_view HelpText();

}  // namespace orb
