// The windows in the user's language:
//
//   LoadTranslations(QLocale(), folder);  // before the forms are made
//
// installs, for the locale's languages, Qt's own translations (the standard buttons and the
// context menus) and the windows' translation orbschedule_<language>.qm from `folder`, gives
// the engine's schedule descriptions and messages the same language, and makes the locale the
// default one, whose date order and names the pickers and calendars show. A locale without
// a translation, English among them, leaves the source texts. A later call replaces what an
// earlier one installed.
#pragma once

#include <QLocale>
#include <QString>

namespace orb {

// The windows' translation file name without language and suffix.
inline constexpr char TranslationFileStem[] = "orbschedule";

// True when the windows' translation for one of the locale's languages was found.
bool LoadTranslations(const QLocale& locale, const QString& folder);

}  // namespace orb
