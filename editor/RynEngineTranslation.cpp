// The engine's description table and messages, translated entry by entry.
#include "editor/RynEngineTranslation.h"

#include <QCoreApplication>
#include <string>
#include <utility>
#include <vector>

#include "engine/OrbDescriptionStringList.h"
#include "engine/OrbResources.h"
#include "toolkit/qt/OrbDateFormat.h"

namespace orb {

namespace {

constexpr std::string_view DateOrderEntry = "DateOrder";

std::string Translated(const char* context, const std::string& text, std::string_view key) {
  // A string_view need not end in a zero, which translate expects of its disambiguation.
  const std::string disambiguation(key);
  return QCoreApplication::translate(context, text.c_str(), disambiguation.c_str()).toStdString();
}

// "%3.%2.%1" for the date form "dd.MM.yyyy" of the pickers.
std::string DateOrder(const QLocale& locale) {
  QString order = ShortDateFormat(locale);
  order.replace(QLatin1String("yyyy"), QLatin1String("%1"));
  order.replace(QLatin1String("MM"), QLatin1String("%2"));
  order.replace(QLatin1String("dd"), QLatin1String("%3"));
  return order.toStdString();
}

void TranslateDescriptions(const QLocale& locale) {
  // Filled afresh on each call, so the lookups do not start from an earlier translation.
  TDescriptionStrings strings;
  ForEachDescriptionString(strings, [](std::string_view name, std::string& text) {
    if (IsTranslatedDescriptionEntry(name)) text = Translated(DescriptionContext, text, name);
  });
  strings.DateOrder = DateOrder(locale);
  SetDescriptionStrings(std::move(strings));
}

// The messages as the engine has them, before the first translation replaced them.
const std::vector<std::string>& SourceMessages() {
  // Copied once, on the first call, and kept for the life of the program. TranslateMessages
  // overwrites the engine's strings in place, so a later change of language could not find its
  // source texts there.
  static const std::vector<std::string> sources = [] {
    std::vector<std::string> texts;
    ForEachOrbResourceString(
        [&texts](std::string_view, std::string& text) { texts.push_back(text); });
    return texts;
  }();
  return sources;
}

void TranslateMessages() {
  // Must come before the loop: the first call takes the copy, and it has to see the messages still
  // untranslated.
  const std::vector<std::string>& sources = SourceMessages();
  std::size_t i = 0;
  ForEachOrbResourceString([&](std::string_view key, std::string& text) {
    // Sources are matched by position, so both walks must visit the strings in the same order; the
    // third string visited takes sources[2].
    text = Translated(MessageContext, sources[i++], key);
  });
}

}  // namespace

bool IsTranslatedDescriptionEntry(std::string_view name) {
  return name != DateOrderEntry;
}

void TranslateEngineTexts(const QLocale& locale) {
  TranslateDescriptions(locale);
  TranslateMessages();
}

}  // namespace orb
