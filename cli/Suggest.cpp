// Edit distance between names, letter case aside.
#include "cli/Suggest.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "toolkit/SysUtils.h"

namespace orb {

namespace {

// Insertions, deletions, replacements and swaps of neighbours (optimal string alignment).
std::size_t EditDistance(std::string_view a, std::string_view b) {
  const std::size_t n = a.size(), m = b.size();
  std::vector<std::vector<std::size_t>> d(n + 1, std::vector<std::size_t>(m + 1));
  for (std::size_t i = 0; i <= n; ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= m; ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= n; ++i) {
    for (std::size_t j = 1; j <= m; ++j) {
      const std::size_t cost = AsciiLower(a[i - 1]) == AsciiLower(b[j - 1]) ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
      if (i > 1 && j > 1 && AsciiLower(a[i - 1]) == AsciiLower(b[j - 2]) &&
          AsciiLower(a[i - 2]) == AsciiLower(b[j - 1]))
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  }
  return d[n][m];
}

// The name of `names` closest to `typed` (letter case aside, a swap of two neighbours
// counting as one edit), when it is close enough to be what was meant.
std::optional<std::string_view> NearestName(std::string_view typed,
                                            std::span<const std::string_view> names) {
  // Names are short; a mistyped one is long enough to compare only up to this length.
  constexpr std::size_t LongestCompared = 64;
  if (typed.empty() || typed.size() > LongestCompared) return std::nullopt;
  std::optional<std::string_view> best;
  std::size_t bestDistance = 0;
  for (const std::string_view name : names) {
    const std::size_t distance = EditDistance(typed, name);
    if (!best || distance < bestDistance) {
      best = name;
      bestDistance = distance;
    }
  }
  // Close enough: at most a quarter of the name's letters differ, and one of a short name.
  if (!best || bestDistance > std::max<std::size_t>(1, best->size() / 4)) return std::nullopt;
  return best;
}

}  // namespace

std::string DidYouMean(std::string_view typed, std::span<const std::string_view> names) {
  const std::optional<std::string_view> nearest = NearestName(typed, names);
  return nearest ? "; did you mean " + std::string(*nearest) + "?" : std::string();
}

}  // namespace orb
