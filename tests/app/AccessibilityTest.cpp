// Both windows for keyboard and screen-reader users: every control a user can reach has a
// name that the accessibility interface reports, the captions' mnemonics do not clash among
// the controls shown together, a label's mnemonic leads to a control, and the fields whose
// meaning the layout leaves open explain themselves in a tooltip, and the keyboard reaches
// both ends of the test run's log. In English and in each translation.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>

#include "AppFixture.h"
#include "AppTests.h"
#include "WindowControls.h"
#include "app/Unit1.h"
#include "editor/RynScheduleEditorForm.h"
#include "editor/RynTranslations.h"

namespace orb {

namespace {

bool TakesInput(const QWidget* w) {
  return (w->focusPolicy() & Qt::TabFocus) &&
         (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
          qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
          qobject_cast<const QAbstractScrollArea*>(w));
}

QString AccessibleName(QWidget* w) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
  return face ? face->text(QAccessible::Name).trimmed() : QString();
}

// The inputs of `window` that a screen reader could name only by their place.
QStringList UnnamedInputs(const QWidget* window) {
  QStringList unnamed;
  for (QWidget* w : ShownControls(window)) {
    if (TakesInput(w) && AccessibleName(w).isEmpty()) unnamed << w->objectName();
  }
  return unnamed;
}

template <class F>
void ForEachDialogKind(F&& check) {
  FrmScheduleEditor->show();
  for (const char* kind : DialogKinds) {
    FrmScheduleEditor->findChild<QRadioButton*>(QString::fromLatin1(kind))->setChecked(true);
    FrmScheduleEditor->AppEventsIdle();
    check(QString::fromLatin1(kind));
  }
  FrmScheduleEditor->hide();
}

template <class W = QWidget>
W* DialogControl(const char* name) {
  return FrmScheduleEditor->findChild<W*>(QString::fromLatin1(name));
}

}  // namespace

class TAccessibilityTest : public QObject {
  Q_OBJECT
  TAppFixture F;

 private slots:
  void initTestCase_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::France);
    QTest::newRow("Spanish") << QLocale(QLocale::Spanish, QLocale::Spain);
  }
  void init() {
    QFETCH_GLOBAL(QLocale, locale);
    LoadTranslations(locale, QStringLiteral(ORB_TRANSLATIONS_DIR));
    F.Create();
  }
  void cleanup() {
    F.Destroy();
    LoadTranslations(QLocale::system(), QString());
  }

  void everyInputOfTheTestFormHasAName() {
    const QStringList unnamed = UnnamedInputs(Form1);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QLatin1String(", "))));
  }

  void everyInputOfTheDialogHasAName() {
    ForEachDialogKind([](const QString& kind) {
      const QStringList unnamed = UnnamedInputs(FrmScheduleEditor);
      QVERIFY2(unnamed.isEmpty(),
               qPrintable(kind + QLatin1String(": ") + unnamed.join(QLatin1String(", "))));
    });
  }

  // The two fields side by side are told apart by their names alone.
  void theRandomBoundsHaveNamesOfTheirOwn() {
    const QString lower = AccessibleName(DialogControl("edFreqInterval1"));
    const QString upper = AccessibleName(DialogControl("edFreqInterval2"));
    QVERIFY(!lower.isEmpty());
    QVERIFY(!upper.isEmpty());
    QVERIFY(lower != upper);
    QVERIFY(!DialogControl("edFreqInterval1")->toolTip().isEmpty());
    QVERIFY(!DialogControl("edFreqInterval2")->toolTip().isEmpty());
  }

  void mnemonicsDoNotClash() {
    const QStringList formClashes = MnemonicClashes(Form1);
    QVERIFY2(formClashes.isEmpty(), qPrintable(formClashes.join(QLatin1Char('\n'))));
    ForEachDialogKind([](const QString& kind) {
      const QStringList clashes = MnemonicClashes(FrmScheduleEditor);
      QVERIFY2(clashes.isEmpty(),
               qPrintable(kind + QLatin1String(": ") + clashes.join(QLatin1Char('\n'))));
    });
  }

  // The main choices of the dialog are one key away.
  void theOptionsHaveMnemonics() {
    for (QRadioButton* option : FrmScheduleEditor->findChildren<QRadioButton*>()) {
      const QString name = option->objectName();
      const bool main =
          name.startsWith(QLatin1String("rbFreq")) ||
          std::find(std::begin(DialogKinds), std::end(DialogKinds), name) != std::end(DialogKinds);
      if (main) QVERIFY2(!QKeySequence::mnemonic(option->text()).isEmpty(), qPrintable(name));
    }
  }

  // A label that shows a mnemonic hands the focus to a control.
  void labelMnemonicsLeadToAControl() {
    for (const QWidget* window :
         {static_cast<QWidget*>(Form1), static_cast<QWidget*>(FrmScheduleEditor)}) {
      for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (QKeySequence::mnemonic(label->text()).isEmpty()) continue;
        QVERIFY2(label->buddy(), qPrintable(label->objectName()));
      }
    }
  }

  void ctrlHomeAndEndReachTheEndsOfTheLog() {
    FrmScheduleEditor->show();
    DialogControl<QRadioButton>("rbDaily")->setChecked(true);
    DialogControl<QRadioButton>("rbFreqInterval")->setChecked(true);
    DialogControl<QRadioButton>("rbTriggerCount")->setChecked(true);
    DialogControl<QLineEdit>("edEventCount")->setText(QStringLiteral("300"));
    DialogControl<QCheckBox>("cxStartToday")->setChecked(false);
    DialogControl<QPushButton>("btnTest")->click();
    QCOMPARE(FrmScheduleEditor->TestLogLineCount(), std::size_t{300});
    auto* log = DialogControl<QAbstractScrollArea>("mmLog");
    QScrollBar* bar = log->verticalScrollBar();
    QVERIFY(bar->maximum() > bar->minimum());
    QTest::keyClick(log, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(bar->value(), bar->minimum());
    // The newest line in view; a view that scrolls by lines may stop a line short of the end.
    QTest::keyClick(log, Qt::Key_End, Qt::ControlModifier);
    QVERIFY2(bar->value() >= bar->maximum() - bar->singleStep(),
             qPrintable(QString::number(bar->value())));
    FrmScheduleEditor->hide();
  }
};

int RunAccessibilityTests(int argc, char** argv) {
  TAccessibilityTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "AccessibilityTest.moc"

}  // namespace orb
