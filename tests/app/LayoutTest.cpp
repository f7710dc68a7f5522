// The layouts of both windows: every control that is shown has at least the size it asks
// for, lies inside its container and clear of the controls beside it, in every kind of the
// dialog, with the platform's font and with a 14 pt application font, in English and in each
// translation (German texts are the longest). The program runs this group once more on a
// screen scaled to 150 %.
#include <QApplication>
#include <QRadioButton>
#include <QtTest>

#include "AppFixture.h"
#include "AppTests.h"
#include "app/Unit1.h"
#include "editor/RynScheduleEditorForm.h"
#include "editor/RynTranslations.h"

namespace orb {

namespace {

// The controls of a form description are named; Qt's own parts of a control are not.
bool IsControl(const QWidget* w) {
  const QString name = w->objectName();
  return !name.isEmpty() && !name.startsWith(QLatin1String("qt_"));
}

QString Describe(const QWidget* w) {
  const QRect g = w->geometry();
  return QStringLiteral("%1 at %2,%3 %4x%5")
      .arg(w->objectName())
      .arg(g.x())
      .arg(g.y())
      .arg(g.width())
      .arg(g.height());
}

QList<QWidget*> ShownControls(const QWidget* parent, const QWidget* window) {
  QList<QWidget*> shown;
  for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (IsControl(w) && w->isVisibleTo(window)) shown << w;
  }
  return shown;
}

// What is wrong with the places of the shown controls under `parent`, one line each.
QStringList LayoutFaults(const QWidget* parent, const QWidget* window) {
  QStringList faults;
  const QList<QWidget*> shown = ShownControls(parent, window);
  for (qsizetype i = 0; i < shown.size(); ++i) {
    const QWidget* w = shown[i];
    const QSize hint = w->sizeHint();
    if (hint.isValid() && (w->width() < hint.width() || w->height() < hint.height())) {
      faults << QStringLiteral("%1 is smaller than its %2x%3")
                    .arg(Describe(w))
                    .arg(hint.width())
                    .arg(hint.height());
    }
    if (!parent->rect().contains(w->geometry())) {
      faults << Describe(w) + QStringLiteral(" reaches out of ") + parent->objectName();
    }
    for (qsizetype j = i + 1; j < shown.size(); ++j) {
      if (w->geometry().intersects(shown[j]->geometry())) {
        faults << Describe(w) + QStringLiteral(" overlaps ") + Describe(shown[j]);
      }
    }
    faults << LayoutFaults(w, window);
  }
  return faults;
}

QStringList WindowFaults(QWidget* window) {
  QCoreApplication::processEvents();
  QStringList faults = LayoutFaults(window, window);
  const QSize hint = window->sizeHint();
  if (window->width() < hint.width() || window->height() < hint.height()) {
    faults << QStringLiteral("%1 is smaller than its contents").arg(window->objectName());
  }
  return faults;
}

}  // namespace

class TLayoutTest : public QObject {
  Q_OBJECT
  TAppFixture F;
  QFont FFont;

 private slots:
  void initTestCase() { FFont = QApplication::font(); }
  void initTestCase_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<QLocale>("locale");
    const std::pair<const char*, QLocale> languages[] = {
        {"English", QLocale(QLocale::English, QLocale::UnitedStates)},
        {"German", QLocale(QLocale::German, QLocale::Germany)},
        {"French", QLocale(QLocale::French, QLocale::France)},
        {"Spanish", QLocale(QLocale::Spanish, QLocale::Spain)}};
    for (const auto& [language, locale] : languages) {
      QTest::addRow("platform font, %s", language) << 0 << locale;
      QTest::addRow("14 pt font, %s", language) << 14 << locale;
    }
  }
  void init() {
    QFETCH_GLOBAL(int, points);
    QFETCH_GLOBAL(QLocale, locale);
    QFont font = FFont;
    if (points > 0) font.setPointSize(points);
    QApplication::setFont(font);
    LoadTranslations(locale, QStringLiteral(ORB_TRANSLATIONS_DIR));
    F.Create();
  }
  void cleanup() {
    F.Destroy();
    QApplication::setFont(FFont);
    LoadTranslations(QLocale::system(), QString());
  }

  void testFormFitsItsControls() {
    const QStringList faults = WindowFaults(Form1);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    QVERIFY(Form1->width() >= 572 && Form1->height() >= 401);
  }

  // The dialog in each kind, as the idle update shows it.
  void dialogFitsItsControlsInEveryKind() {
    FrmScheduleEditor->show();
    for (const char* kind : {"rbSingleShot", "rbDaily", "rbWeekly", "rbMonthly", "rbYearly"}) {
      FrmScheduleEditor->findChild<QRadioButton*>(QString::fromLatin1(kind))->setChecked(true);
      FrmScheduleEditor->AppEventsIdle();
      QStringList faults = WindowFaults(FrmScheduleEditor);
      for (QString& fault : faults) fault.prepend(QString::fromLatin1(kind) + QLatin1String(": "));
      QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }
    const QSize size = FrmScheduleEditor->size();
    QVERIFY(size.width() >= 823 && size.height() >= 491);
    FrmScheduleEditor->hide();
  }

  // A larger font gives larger windows, not clipped text.
  void largerFontGrowsTheDialog() {
    QFETCH_GLOBAL(int, points);
    if (points == 0) QSKIP("the platform font is the measure");
    QFont small = QApplication::font();
    small.setPointSize(8);
    const QSize large = FrmScheduleEditor->size();
    QApplication::setFont(small);
    TFrmScheduleEditor smaller;
    QVERIFY(large.width() > smaller.width());
  }
};

int RunLayoutTests(int argc, char** argv) {
  TLayoutTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "LayoutTest.moc"

}  // namespace orb
