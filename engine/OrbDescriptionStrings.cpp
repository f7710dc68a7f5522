// The table of a schedule description's wordings.
#include "engine/OrbDescriptionStrings.h"

#include <utility>

namespace orb {

namespace {

// Holds the one table in use, built with its default wordings on first use, and fills patterns
// with arguments. A replacement assigns into the same object, so references handed out earlier
// show the new wordings.
TDescriptionStrings& Table() {
  static TDescriptionStrings table;
  return table;
}

}  // namespace

const TDescriptionStrings& DescriptionStrings() {
  return Table();
}

void SetDescriptionStrings(TDescriptionStrings strings) {
  Table() = std::move(strings);
}

std::string FillDescription(std::string_view pattern,
                            std::initializer_list<std::string_view> args) {
  std::string text;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    if (pattern[i] == '%' && next == '%') {
      text += '%';
      ++i;
    } else if (pattern[i] == '%' && next >= '1' && next <= '9') {
      // '1' maps to index 0; a placeholder without an argument is dropped, while a '%' before
      // anything else stays as text.
      const auto index = static_cast<std::size_t>(next - '1');
      if (index < args.size()) text += *(args.begin() + index);
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}

}  // namespace orb
