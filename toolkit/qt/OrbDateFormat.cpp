// The date form of our windows.
#include "toolkit/qt/OrbDateFormat.h"

#include <QLocale>
#include <algorithm>
#include <array>

namespace orb {

namespace {
struct TDateField {
  const char* Pattern;
  qsizetype At;
};

// The first character of `format` that is no letter, blank or quote; "/" when there is none.
QChar Separator(const QString& format) {
  for (const QChar c : format) {
    if (!c.isLetter() && !c.isSpace() && c != QLatin1Char('\'')) return c;
  }
  return QLatin1Char('/');
}
}  // namespace

QString ShortDateFormat(const QLocale& locale) {
  const QString format = locale.dateFormat(QLocale::ShortFormat);
  std::array<TDateField, 3> fields{{{"dd", format.indexOf(QLatin1Char('d'))},
                                    {"MM", format.indexOf(QLatin1Char('M'))},
                                    {"yyyy", format.indexOf(QLatin1Char('y'))}}};
  // A field the format lacks keeps its place after the ones it has.
  for (TDateField& f : fields) {
    if (f.At < 0) f.At = format.size() + (&f - fields.data());
  }
  std::stable_sort(fields.begin(), fields.end(),
                   [](const TDateField& a, const TDateField& b) { return a.At < b.At; });
  const QChar separator = Separator(format);
  return QLatin1String(fields[0].Pattern) + separator + QLatin1String(fields[1].Pattern) +
         separator + QLatin1String(fields[2].Pattern);
}

}  // namespace orb
