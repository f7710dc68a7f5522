// The translations of both windows and of the dialog's schedule descriptions: every text has
// a finished translation that keeps the source's placeholders and mnemonic, every entry of
// the engine's description table is translated, and with a translation loaded the windows,
// Qt's own buttons, the pickers and the summary speak the language.
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include "AppFixture.h"
#include "AppTests.h"
#include "app/Unit1.h"
#include "editor/RynEngineTranslation.h"
#include "editor/RynScheduleEditorForm.h"
#include "editor/RynTranslations.h"
#include "engine/OrbDescriptionStringList.h"
#include "engine/OrbResources.h"
#include "toolkit/qt/OrbDateTimePicker.h"

namespace orb {

namespace {

// One message of a catalogue. Finished stays false until a translation element is read, so a
// message without one counts as unfinished.
struct TMessage {
  QString Context;
  QString Source;
  QString Comment;
  QString Translation;
  bool Finished = false;
};

// Gives an empty list when the file does not open or its XML is broken, even if some messages were
// read before the error; the caller therefore treats an empty list as a failure.
QList<TMessage> ReadCatalogue(const QString& language) {
  QFile file(QStringLiteral(ORB_SOURCE_DIR "/app/translations/%1_%2.ts")
                 .arg(QLatin1String(TranslationFileStem), language));
  if (!file.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader xml(&file);
  QList<TMessage> messages;
  QString context;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const auto name = xml.name();
    if (name == QLatin1String("name")) {
      context = xml.readElementText();
    } else if (name == QLatin1String("message")) {
      // The entry is added as soon as its tag opens, and the source, comment and translation that
      // follow fill the last entry. This relies on the context's name coming before its messages,
      // as it does in Qt's .ts format.
      messages.append({context, {}, {}, {}, false});
    } else if (name == QLatin1String("source")) {
      messages.back().Source = xml.readElementText();
    } else if (name == QLatin1String("comment")) {
      messages.back().Comment = xml.readElementText();
    } else if (name == QLatin1String("translation")) {
      // A finished translation has no type attribute; "unfinished" and the like leave the flag
      // false. The attribute must be read first, because readElementText moves the reader on to
      // the end tag.
      messages.back().Finished = xml.attributes().value(QLatin1String("type")).isEmpty();
      messages.back().Translation = xml.readElementText();
    }
  }
  return xml.hasError() ? QList<TMessage>{} : messages;
}

// The placeholders of a text, sorted: "%1", "%s", "%zu" ..
QStringList Placeholders(const QString& text) {
  // Takes a digit, or a small letter with an optional z before it, so "%zu" is found whole. Thanks
  // to the sorting a translation may change the order: "%s of %1" and "%1: %s" both give "%1",
  // "%s".
  static const QRegularExpression placeholder(QStringLiteral("%(\\d|z?[a-z])"));
  QStringList found;
  for (const auto& match : placeholder.globalMatch(text)) found << match.captured();
  found.sort();
  return found;
}

// Tells only whether there is a mnemonic: "&Weekly" has one on W. A translation may choose another
// letter.
bool HasMnemonic(const QString& text) {
  return !QKeySequence::mnemonic(text).isEmpty();
}

// All texts go into a single arg call, which fills the places in one pass. With chained calls, a
// "%1" inside a source text would itself be replaced by the next argument.
QString Describe(const TMessage& m) {
  return QStringLiteral("%1 \"%2\"%3 -> \"%4\"")
      .arg(m.Context, m.Source,
           m.Comment.isEmpty() ? QString() : QLatin1String(" (") + m.Comment + QLatin1Char(')'),
           m.Translation);
}

// Gives null when the dialog has no child of this name and class. The dialog must exist, so
// F.Create() comes first.
template <class W>
W* DialogControl(const char* name) {
  return FrmScheduleEditor->findChild<W*>(QString::fromLatin1(name));
}

}  // namespace

// There is no init here: tests that look at the windows load their language first and call
// F.Create() afterwards, so that the windows are built with the translation in place.
class TTranslationTest : public QObject {
  Q_OBJECT
  TAppFixture F;

  // Stands outside the slots, so QtTest does not take it for a test; the two _data functions share
  // it.
  static void Languages() {
    QTest::addColumn<QString>("language");
    for (const char* language : {"de", "fr", "es"}) QTest::newRow(language) << language;
  }

 private slots:
  void cleanup() {
    F.Destroy();
    // A loaded translation acts on the whole application, and unknownLanguageKeepsTheSourceTexts
    // expects source texts although a test in German ran before it.
    LoadTranslations(QLocale::system(), QString());
  }

  void catalogueIsCompleteAndKeepsTheForms_data() { Languages(); }
  void catalogueIsCompleteAndKeepsTheForms() {
    QFETCH(QString, language);
    const QList<TMessage> messages = ReadCatalogue(language);
    QVERIFY(!messages.isEmpty());
    // Faults are gathered and reported together, so one run shows all messages to mend. A message
    // is listed once, under the first rule it breaks.
    QStringList faults;
    for (const TMessage& m : messages) {
      if (!m.Finished || m.Translation.isEmpty())
        faults << QLatin1String("unfinished: ") + Describe(m);
      else if (Placeholders(m.Source) != Placeholders(m.Translation))
        faults << QLatin1String("placeholders differ: ") + Describe(m);
      else if (HasMnemonic(m.Source) != HasMnemonic(m.Translation))
        faults << QLatin1String("mnemonic differs: ") + Describe(m);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
  }

  // An entry added to the table or a message added to the engine without a translation would
  // show in English.
  void everyEngineTextIsTranslated_data() { Languages(); }
  void everyEngineTextIsTranslated() {
    QFETCH(QString, language);
    // This translator is asked directly and is not installed. It gives an empty string for a text
    // it lacks, where QCoreApplication::translate would give the source text back and hide the
    // gap.
    QTranslator translator;
    QVERIFY(translator.load(QString::fromLatin1(TranslationFileStem) + QLatin1Char('_') + language,
                            QStringLiteral(ORB_TRANSLATIONS_DIR)));
    TDescriptionStrings strings;
    QStringList missing;
    ForEachDescriptionString(strings, [&](std::string_view name, std::string& text) {
      if (!IsTranslatedDescriptionEntry(name)) return;
      // The text is the source to look up and the name is its disambiguating comment. The name is
      // copied because a string_view need not end in a null character, which translate expects.
      const std::string key(name);
      if (translator.translate(DescriptionContext, text.c_str(), key.c_str()).isEmpty())
        missing << QString::fromStdString(key);
    });
    // The current message texts serve as lookup keys, so they must still be the source texts when
    // this runs.
    ForEachOrbResourceString([&](std::string_view name, std::string& text) {
      const std::string key(name);
      if (translator.translate(MessageContext, text.c_str(), key.c_str()).isEmpty())
        missing << QString::fromStdString(key);
    });
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(", "))));
  }

  void windowsShowTheLanguage() {
    QVERIFY(LoadTranslations(QLocale(QLocale::German, QLocale::Germany),
                             QStringLiteral(ORB_TRANSLATIONS_DIR)));
    F.Create();
    QCOMPARE(FrmScheduleEditor->windowTitle(), QStringLiteral("Zeitplan bearbeiten"));
    QCOMPARE(DialogControl<QRadioButton>("rbWeekly")->text(), QStringLiteral("&Wöchentlich"));
    QCOMPARE(DialogControl<QPushButton>("btnCancel")->text(), QStringLiteral("Abbrechen"));
    QCOMPARE(DialogControl<QPushButton>("btnTest")->text(), QStringLiteral("Ausführen"));
    QCOMPARE(DialogControl<QComboBox>("cbYearlyDateMonth")->itemText(0), QStringLiteral("Januar"));
    QCOMPARE(DialogControl<QComboBox>("cbMonthlyIndexType")->itemText(2),
             QStringLiteral("Wochenendtag"));
    // Qt's own texts: the buttons of the standard error report.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
  }

  void unknownLanguageKeepsTheSourceTexts() {
    QVERIFY(!LoadTranslations(QLocale(QLocale::Japanese, QLocale::Japan),
                              QStringLiteral(ORB_TRANSLATIONS_DIR)));
    F.Create();
    QCOMPARE(FrmScheduleEditor->windowTitle(), QStringLiteral("Schedule Editor"));
    // The source text of the first month is spelled "januari", and it must come through unchanged
    // when no translation is loaded.
    QCOMPARE(DialogControl<QComboBox>("cbYearlyDateMonth")->itemText(0), QStringLiteral("januari"));
    QCOMPARE(orbresources::rsschedulenodayspecified,
             "At least one day of the week should be specified");
  }

  // The summary in the language, with the names of days and months.
  void summaryShowsTheLanguage() {
    LoadTranslations(QLocale(QLocale::German, QLocale::Germany),
                     QStringLiteral(ORB_TRANSLATIONS_DIR));
    F.Create();
    DialogControl<QRadioButton>("rbYearly")->setChecked(true);
    DialogControl<QRadioButton>("rbYearlyIndex")->setChecked(true);
    // Only the kind of day and the month are chosen. The "ersten", the time 00:00 and the start
    // 07.05.2013 in the expected sentence come from what the dialog holds when created.
    DialogControl<QComboBox>("cbYearlyIndexKind")->setCurrentIndex(3);   // monday
    DialogControl<QComboBox>("cbYearlyIndexMonth")->setCurrentIndex(2);  // march
    // The idle handler brings the summary up to date; calling it directly spares the test a wait
    // for the event loop to idle.
    FrmScheduleEditor->AppEventsIdle();
    const QString summary = DialogControl<QLabel>("lblSummary")->text();
    QCOMPARE(summary,
             QStringLiteral("Jedes Jahr am ersten Montag im März, um 00:00, ab 07.05.2013 00:00."));
  }

  // A setting the engine refuses is explained in the language.
  void engineMessagesShowTheLanguage() {
    LoadTranslations(QLocale(QLocale::German, QLocale::Germany),
                     QStringLiteral(ORB_TRANSLATIONS_DIR));
    F.Create();
    DialogControl<QRadioButton>("rbWeekly")->setChecked(true);
    // The weekday boxes share the prefix "cbWeekly". With all of them cleared the weekly schedule
    // has no day left, and the summary label shows the engine's message instead of a description.
    for (QCheckBox* day : FrmScheduleEditor->findChildren<QCheckBox*>())
      if (day->objectName().startsWith(QLatin1String("cbWeekly"))) day->setChecked(false);
    FrmScheduleEditor->AppEventsIdle();
    QCOMPARE(DialogControl<QLabel>("lblSummary")->text(),
             QStringLiteral("Mindestens ein Wochentag muss angegeben werden"));
  }

  // The pickers show the dates as the locale writes them.
  void pickersFollowTheLocale() {
    LoadTranslations(QLocale(QLocale::German, QLocale::Germany),
                     QStringLiteral(ORB_TRANSLATIONS_DIR));
    // A widget takes the default locale when it is built, so the default is German just around
    // F.Create(). It is put back before the compare, because a failing QCOMPARE returns at once
    // and would leave it set for later tests.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    F.Create();
    auto* picker = DialogControl<QDateTimeEdit>("dtpStartDate");
    QLocale::setDefault(QLocale::system());
    QCOMPARE(picker->text(), QStringLiteral("07.05.2013"));
  }
};

// At the start-up of the program, with LANG=de_DE.UTF-8 and no other locale variable.
class TSystemLanguageTest : public QObject {
  Q_OBJECT
  TAppFixture F;

 private slots:
  void cleanup() {
    F.Destroy();
    LoadTranslations(QLocale::system(), QString());
  }

  void systemLocaleChoosesTheTranslation() {
    // The system locale is fixed when the process starts, so this cannot be arranged from inside
    // the test; under another language it is skipped.
    if (QLocale::system().language() != QLocale::German) QSKIP("runs with LANG=de_DE.UTF-8");
    // The default locale is passed here, not German by name, so the load succeeds only if the
    // environment's language was picked up.
    QVERIFY(LoadTranslations(QLocale(), QStringLiteral(ORB_TRANSLATIONS_DIR)));
    F.Create();
    QCOMPARE(FrmScheduleEditor->windowTitle(), QStringLiteral("Zeitplan bearbeiten"));
    QCOMPARE(DialogControl<QDateTimeEdit>("dtpStartDate")->text(), QStringLiteral("07.05.2013"));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
  }
};

int RunTranslationTests(int argc, char** argv) {
  TTranslationTest test;
  return QTest::qExec(&test, argc, argv);
}

// Kept apart from RunTranslationTests because it needs a process started with a German
// environment, while the other tests name their locales themselves.
int RunSystemLanguageTests(int argc, char** argv) {
  TSystemLanguageTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "TranslationTest.moc"

}  // namespace orb
