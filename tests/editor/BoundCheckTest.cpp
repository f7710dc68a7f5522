// The "Occurs random" row keeps its upper bound (edFreqInterval2) above its lower bound
// (edFreqInterval1) whenever the upper bound is changed, clicked or left.
#include <QFocusEvent>

#include "EditorFixture.h"
#include "EditorTests.h"

namespace orb {

class TBoundCheckTest : public QObject {
  Q_OBJECT
  TEditorFixture F;

 private slots:
  void init() { F.Create(); }
  void cleanup() { F.Destroy(); }

  void changingTheUpperBoundKeepsItAbove_data() {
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
    QTest::newRow("highest") << "2147483647"
                             << "1"
                             << "1"
                             << "";
  }
  void changingTheUpperBoundKeepsItAbove() {
    QFETCH(QString, lower);
    QFETCH(QString, typed);
    QFETCH(QString, upper);
    QFETCH(QString, error);
    F.Edit("edFreqInterval2")->setText(QStringLiteral("999"));
    F.Edit("edFreqInterval1")->setText(lower);
    F.Edit("edFreqInterval2")->setText(typed);
    QCOMPARE(F.Edit("edFreqInterval2")->text(), upper);
    QCOMPARE(F.Edit("edFreqInterval1")->text(), lower);
    QCOMPARE(TEditorFixture::TakeErrors(), error.isEmpty() ? QStringList() : QStringList{error});
  }

  void raisingTheLowerBoundWaitsForTheUpperOne_data() {
    QTest::addColumn<QString>("event");
    QTest::newRow("click") << "click";
    QTest::newRow("exit") << "exit";
  }
  void raisingTheLowerBoundWaitsForTheUpperOne() {
    QFETCH(QString, event);
    QLineEdit* upper = F.Edit("edFreqInterval2");
    upper->setText(QStringLiteral("4"));
    F.Edit("edFreqInterval1")->setText(QStringLiteral("9"));
    QCOMPARE(upper->text(), QStringLiteral("4"));
    if (event == QLatin1String("click")) {
      QTest::mouseClick(upper, Qt::LeftButton);
    } else {
      QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
      QCoreApplication::sendEvent(upper, &leave);
    }
    QCOMPARE(upper->text(), QStringLiteral("10"));
  }

  // Leaving the whole window is no exit from the edit.
  void windowDeactivationIsNoExit() {
    QLineEdit* upper = F.Edit("edFreqInterval2");
    upper->setText(QStringLiteral("4"));
    F.Edit("edFreqInterval1")->setText(QStringLiteral("9"));
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(upper, &away);
    QCOMPARE(upper->text(), QStringLiteral("4"));
  }
};

int RunBoundCheckTests(int argc, char** argv) {
  TBoundCheckTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "BoundCheckTest.moc"

}  // namespace orb
