// The translators of the windows and of Qt's own texts, owned by the application object.
#include "editor/RynTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "editor/RynEngineTranslation.h"

namespace orb {

namespace {

// The object name that tells our translators from those others installed.
const QString OwnTranslator = QStringLiteral("orb::LoadTranslations");

void RemoveOwnTranslators() {
  QCoreApplication* app = QCoreApplication::instance();
  for (QTranslator* t :
       app->findChildren<QTranslator*>(OwnTranslator, Qt::FindDirectChildrenOnly)) {
    QCoreApplication::removeTranslator(t);
    delete t;
  }
}

bool Install(const QLocale& locale, const QString& stem, const QString& folder) {
  auto* translator = new QTranslator(QCoreApplication::instance());
  translator->setObjectName(OwnTranslator);
  if (translator->load(locale, stem, QStringLiteral("_"), folder) &&
      QCoreApplication::installTranslator(translator))
    return true;
  delete translator;
  return false;
}

}  // namespace

bool LoadTranslations(const QLocale& locale, const QString& folder) {
  RemoveOwnTranslators();
  QLocale::setDefault(locale);
  Install(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  const bool found = Install(locale, QString::fromLatin1(TranslationFileStem), folder);
  TranslateEngineTexts(locale);
  return found;
}

}  // namespace orb
