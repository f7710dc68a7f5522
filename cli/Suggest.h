// The nearest known name to a mistyped one, for "did you mean" in messages.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace orb {

// "; did you mean NAME?" for the nearest name, or "" when none is near.
std::string DidYouMean(std::string_view typed, std::span<const std::string_view> names);

}  // namespace orb
