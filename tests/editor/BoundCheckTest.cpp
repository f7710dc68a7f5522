// The "Occurs random" row keeps its upper bound (edFreqInterval2) above its lower bound
// (edFreqInterval1) when the upper bound is left and before OK and Run; what the user types
// stays as typed until then.
#include <QFocusEvent>
#include <QCheckBox>
#include <QPushButton>

#include "EditorFixture.h"
#include "EditorTests.h"

namespace orb {

// Drives the editor dialog through its widgets and checks when the two bounds of the random row
// are compared, and with what result. A check that finds the upper bound at or below the lower one
// sets it to the lower plus one; text that is no integer stays and is reported. Most tests set
// both texts, trigger one event, such as a focus loss, a click or a button, and then compare the
// texts and the collected errors. Functions ending in _data supply the rows for the test of the
// same name.
class TBoundCheckTest : public QObject {
  Q_OBJECT
  TEditorFixture F;

 private slots:
  // Qt Test calls init before and cleanup after each test function, and for each data row too, so
  // a row does not build on the texts or focus of the one before.
  void init() { F.Create(); }
  void cleanup() { F.Destroy(); }

  // Takes an argument, so Qt Test does not run it as a test although it stands among the slots.
  // sendEvent delivers at once: the check is done when Leave returns, with no event loop. Only the
  // event is sent; the focus itself does not move.
  static void Leave(QWidget* edit) {
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(edit, &leave);
  }

  void leavingTheUpperBoundKeepsItAbove_data() {
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("error");
    QTest::newRow("below") << "5"
                           << "3"
                           << "6"
                           << "";
    QTest::newRow("equal") << "5"
                           << "5"
                           << "6"
                           << "";
    QTest::newRow("above") << "5"
                           << "7"
                           << "7"
                           << "";
    // An empty upper bound counts as too low when the lower one has a number: 3 gives 4. If the
    // lower bound is empty, as in the next two rows, there is nothing to compare with and the
    // upper one stays.
    QTest::newRow("emptied") << "3"
                             << ""
                             << "4"
                             << "";
    QTest::newRow("both empty") << ""
                                << ""
                                << ""
                                << "";
    QTest::newRow("lower empty") << ""
                                 << "2"
                                 << "2"
                                 << "";
    QTest::newRow("negative") << "-4"
                              << "-9"
                              << "-3"
                              << "";
    QTest::newRow("letter") << "5"
                            << "x"
                            << "x"
                            << "\"x\" is an invalid integer";
    QTest::newRow("lone sign") << "5"
                               << "-"
                               << "-"
                               << "\"-\" is an invalid integer";
    QTest::newRow("lower letter") << "a"
                                  << "2"
                                  << "2"
                                  << "\"a\" is an invalid integer";
    // The lower bound is the largest 32-bit signed integer, so lower plus one does not exist; the
    // typed 1 stays and no error is raised.
    QTest::newRow("highest") << "2147483647"
                             << "1"
                             << "1"
                             << "";
  }
  void leavingTheUpperBoundKeepsItAbove() {
    QFETCH(QString, lower);
    QFETCH(QString, typed);
    QFETCH(QString, upper);
    QFETCH(QString, error);
    // A value that no row types, so that setting the typed text is a real change, also in the rows
    // that empty the field.
    F.Edit("edFreqInterval2")->setText(QStringLiteral("999"));
    F.Edit("edFreqInterval1")->setText(lower);
    F.Edit("edFreqInterval2")->setText(typed);
    // Still as typed before the exit: setting the text alone must not start the check.
    QCOMPARE(F.Edit("edFreqInterval2")->text(), typed);
    Leave(F.Edit("edFreqInterval2"));
    QCOMPARE(F.Edit("edFreqInterval2")->text(), upper);
    QCOMPARE(F.Edit("edFreqInterval1")->text(), lower);
    // The whole list is compared, so a second report of the same error fails as well.
    QCOMPARE(TEditorFixture::TakeErrors(), error.isEmpty() ? QStringList() : QStringList{error});
  }

  // Typing "12" over a lower bound of 5 gives "12", and "30" over 10 gives "30".
  void typingKeepsWhatIsTyped_data() {
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("typed");
    QTest::newRow("12 over 5") << "5"
                               << "12";
    QTest::newRow("30 over 10") << "10"
                                << "30";
  }
  void typingKeepsWhatIsTyped() {
    QFETCH(QString, lower);
    QFETCH(QString, typed);
    F.Radio("rbWeekly")->setChecked(true);
    F.Radio("rbFreqInterval1")->setChecked(true);
    // Lets pending events from the radio buttons run before the texts are set, so they cannot
    // interfere with the typing.
    TEditorFixture::WaitIdle();
    F.Edit("edFreqInterval1")->setText(lower);
    QLineEdit* upper = F.Edit("edFreqInterval2");
    upper->setFocus();
    upper->selectAll();
    // The keys arrive one by one, so "12" passes through "1", which is below 5. A check at each
    // key would turn that into 6 and spoil the rest of the input.
    QTest::keyClicks(upper, typed);
    QCOMPARE(upper->text(), typed);
    // A real exit by Tab this time, which runs the check; 12 is above 5 and stays.
    QTest::keyClick(upper, Qt::Key_Tab);
    QCOMPARE(upper->text(), typed);
    QVERIFY(TEditorFixture::TakeErrors().isEmpty());
  }

  // Clicking into the field checks nothing, whatever it holds.
  void clickingIntoTheFieldRaisesNothing() {
    QLineEdit* upper = F.Edit("edFreqInterval2");
    F.Edit("edFreqInterval1")->setText(QStringLiteral("9"));
    upper->setText(QStringLiteral("x"));
    // "x" is no integer and, further down, 4 is below 9. Both would be acted on at an exit, which
    // shows that entering the field does not run the check.
    QTest::mouseClick(upper, Qt::LeftButton);
    QCOMPARE(upper->text(), QStringLiteral("x"));
    upper->setText(QStringLiteral("4"));
    QTest::mouseClick(upper, Qt::LeftButton);
    QCOMPARE(upper->text(), QStringLiteral("4"));
    QVERIFY(TEditorFixture::TakeErrors().isEmpty());
  }

  // OK and Run check the bounds of a random row first; an invalid one is reported and gets
  // the focus with its text selected, and the dialog stays open.
  void okAndRunCheckTheBoundsFirst_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("lower");
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("error");
    // Names the edit that must get the focus; empty means that no error is expected and the focus
    // is not looked at.
    QTest::addColumn<QString>("pointed");
    QTest::newRow("OK below") << "btnOk"
                              << "9"
                              << "4"
                              << "10"
                              << ""
                              << "";
    QTest::newRow("Run below") << "btnTest"
                               << "9"
                               << "4"
                               << "10"
                               << ""
                               << "";
    QTest::newRow("OK upper letter") << "btnOk"
                                     << "9"
                                     << "x"
                                     << "x"
                                     << "\"x\" is an invalid integer"
                                     << "edFreqInterval2";
    QTest::newRow("Run lower letter") << "btnTest"
                                      << "a"
                                      << "4"
                                      << "4"
                                      << "\"a\" is an invalid integer"
                                      << "edFreqInterval1";
  }
  void okAndRunCheckTheBoundsFirst() {
    QFETCH(QString, button);
    QFETCH(QString, lower);
    QFETCH(QString, upper);
    QFETCH(QString, shown);
    QFETCH(QString, error);
    QFETCH(QString, pointed);
    F.Radio("rbWeekly")->setChecked(true);
    F.Radio("rbFreqInterval1")->setChecked(true);
    F.Radio("rbTriggerCount")->setChecked(true);
    F.Get<QCheckBox>("cxStartToday")->setChecked(false);
    TEditorFixture::WaitIdle();
    F.Edit("edFreqInterval1")->setText(lower);
    F.Edit("edFreqInterval2")->setText(upper);
    // The bytes from toLatin1 are a temporary that lives to the end of the full statement, so the
    // pointer holds for the lookup but must not be stored for later.
    F.Get<QPushButton>(button.toLatin1().constData())->click();
    QCOMPARE(F.Edit("edFreqInterval2")->text(), shown);
    QCOMPARE(TEditorFixture::TakeErrors(), error.isEmpty() ? QStringList() : QStringList{error});
    if (!pointed.isEmpty()) {
      QLineEdit* edit = F.Edit(pointed.toLatin1().constData());
      QCOMPARE(QApplication::focusWidget(), edit);
      // Equal only if the whole text is selected, so the next key typed replaces the invalid
      // value.
      QCOMPARE(edit->selectedText(), edit->text());
      QVERIFY(F.Dialog().isVisible());
    }
  }

  // A row that is not stored is not checked: OK closes with a letter in the bound.
  void boundsOfAnotherRowAreNotChecked() {
    F.Radio("rbWeekly")->setChecked(true);
    // Selects rbFreqInterval, not rbFreqInterval1, so the "x" in the upper bound does not keep OK
    // from closing.
    F.Radio("rbFreqInterval")->setChecked(true);
    F.Edit("edFreqInterval2")->setText(QStringLiteral("x"));
    F.Get<QPushButton>("btnOk")->click();
    QVERIFY(TEditorFixture::TakeErrors().isEmpty());
    QCOMPARE(F.Dialog().ModalResult(), TModalResult::mrOk);
  }

  // Leaving the whole window is no exit from the edit.
  void windowDeactivationIsNoExit() {
    QLineEdit* upper = F.Edit("edFreqInterval2");
    upper->setText(QStringLiteral("4"));
    F.Edit("edFreqInterval1")->setText(QStringLiteral("9"));
    // The bounds are 9 and 4, which an exit by Tab would correct to 10. The focus reason is the
    // only difference from Leave, so the check has to look at it.
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(upper, &away);
    QCOMPARE(upper->text(), QStringLiteral("4"));
  }
};

// Returns what qExec returns, 0 when all tests passed, for the caller to combine with other
// results.
int RunBoundCheckTests(int argc, char** argv) {
  TBoundCheckTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "BoundCheckTest.moc"

}  // namespace orb
