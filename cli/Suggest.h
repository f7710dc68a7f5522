// The nearest known name to a mistyped one, for "did you mean" in messages.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orb {

// The name of `names` closest to `typed` (letter case aside, a swap of two neighbours
// counting as one edit), when it is close enough to be what was meant.
std::optional<std::string_view> NearestName(std::string_view typed,
                                            std::span<const std::string_view> names);

// "; did you mean NAME?" for the nearest name, or "" when none is near.
std::string DidYouMean(std::string_view typed, std::span<const std::string_view> names);

}  // namespace orb
