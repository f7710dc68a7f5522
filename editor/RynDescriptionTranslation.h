// The schedule descriptions of the dialog in the language of the installed translators: each
// entry of the engine's description table is looked up under the context below, with the
// entry's name as the disambiguation, so that equal English words of different use
// ("day" the noun, "day" of a month) can be translated apart. The order of a date's numbers
// is not translated but taken from the locale, as the date pickers take it.
#pragma once

#include <QLocale>
#include <string_view>

namespace orb {

inline constexpr char DescriptionContext[] = "orb::TDescriptionStrings";

// False for the entries that come from the locale instead of the translation.
bool IsTranslatedDescriptionEntry(std::string_view name);

// Replaces the engine's description table by its translation, with `locale`'s date order.
void TranslateDescriptions(const QLocale& locale);

}  // namespace orb
