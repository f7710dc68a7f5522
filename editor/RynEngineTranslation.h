// The engine's texts in the language of the installed translators: the entries of the
// description table, under the context DescriptionContext with the entry's name as the
// disambiguation (so that equal English words of different use, "day" the noun and "day" of
// a month, are translated apart), and the engine's messages, under MessageContext with their
// key. The order of a date's numbers is not translated but taken from the locale, as the
// date pickers take it.
#pragma once

#include <QLocale>
#include <string_view>

namespace orb {

inline constexpr char DescriptionContext[] = "orb::TDescriptionStrings";
inline constexpr char MessageContext[] = "orbresources";

// False for the description entries that come from the locale instead of the translation.
bool IsTranslatedDescriptionEntry(std::string_view name);

// Replaces the engine's description table and messages by their translations, with `locale`'s
// date order.
void TranslateEngineTexts(const QLocale& locale);

}  // namespace orb
