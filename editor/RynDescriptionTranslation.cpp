// The engine's description table, translated entry by entry.
#include "editor/RynDescriptionTranslation.h"

#include <QCoreApplication>
#include <string>
#include <utility>

#include "engine/OrbDescriptionStringList.h"
#include "toolkit/qt/OrbDateFormat.h"

namespace orb {

namespace {

constexpr std::string_view DateOrderEntry = "DateOrder";

// "%3.%2.%1" for the date form "dd.MM.yyyy" of the pickers.
std::string DateOrder(const QLocale& locale) {
  // For "dd.MM.yyyy" the steps give "dd.MM.%1", "dd.%2.%1" and "%3.%2.%1", so the year is 1, the
  // month 2 and the day 3 whatever order the locale shows them in.
  QString order = ShortDateFormat(locale);
  order.replace(QLatin1String("yyyy"), QLatin1String("%1"));
  order.replace(QLatin1String("MM"), QLatin1String("%2"));
  order.replace(QLatin1String("dd"), QLatin1String("%3"));
  return order.toStdString();
}

}  // namespace

bool IsTranslatedDescriptionEntry(std::string_view name) {
  return name != DateOrderEntry;
}

void TranslateDescriptions(const QLocale& locale) {
  // A fresh table, not the one in use, so that a repeated call does not look up texts already
  // translated.
  TDescriptionStrings strings;
  ForEachDescriptionString(strings, [](std::string_view name, std::string& text) {
    if (!IsTranslatedDescriptionEntry(name)) return;
    const std::string disambiguation(name);
    text = QCoreApplication::translate(DescriptionContext, text.c_str(), disambiguation.c_str())
               .toStdString();
  });
  // Set apart from the loop, which skips this entry.
  strings.DateOrder = DateOrder(locale);
  SetDescriptionStrings(std::move(strings));
}

}  // namespace orb
