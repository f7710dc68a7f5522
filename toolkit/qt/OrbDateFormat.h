// The one date form of our windows: day, month and a four-digit year as numbers, in the
// order of the system's short date format and joined by its separator.
#pragma once

#include <QString>

class QLocale;

namespace orb {

// "dd.MM.yyyy", "MM/dd/yyyy", "yyyy-MM-dd" as `locale`'s short format orders the fields; "/"
// joins them where that format separates them by blanks only.
QString ShortDateFormat(const QLocale& locale);

}  // namespace orb
