// The program's whole run: start-up, the message loop until Form1 is closed, and the end,
// where the forms with their collections and events go before the schedule thread is
// finished, so that no thread is left behind.
#include <QTimer>
#include <QtTest>
#include <string>

#include "AppTestApplication.h"
#include "AppTests.h"
#include "FormDriver.h"
#include "app/Program.h"
#include "app/Unit1.h"
#include "editor/RynScheduleEditorForm.h"
#include "events/RynScheduleThread.h"

namespace orb {

namespace {
// What the program looked like while it ran.
struct TRunSeen {
  bool FormShown = false;
  std::string FileName;
  bool ThreadWhileRunning = false;
  bool TimedOut = false;
};

// Runs the program; `act` runs once its loop has started, then Form1 is closed.
TRunSeen RunProgram(const std::function<void()>& act, int& exitCode) {
  TRunSeen seen;
  QTimer::singleShot(0, [&] {
    seen.FormShown = Form1 && Form1->isVisible();
    seen.FileName = Form1->FileName();
    act();
    seen.ThreadWhileRunning = CurrentScheduleThread() != nullptr;
    Form1->close();
  });
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    seen.TimedOut = true;
    QCoreApplication::quit();
  });
  guard.start(10000);
  exitCode = RunTestApplication(TAppTestApplication::Instance());
  return seen;
}
}  // namespace

class TShutdownTest : public QObject {
  Q_OBJECT

 private slots:
  void init() { FinishScheduleThread(); }

  void closingTheFormEndsTheProgram_data() {
    QTest::addColumn<bool>("makeEvent");
    QTest::addColumn<bool>("showEditor");
    QTest::newRow("untouched") << false << false;
    QTest::newRow("after Button1") << true << false;
    QTest::newRow("after Button1 and the editor") << true << true;
  }
  void closingTheFormEndsTheProgram() {
    QFETCH(bool, makeEvent);
    QFETCH(bool, showEditor);
    int exitCode = -1;
    const TRunSeen seen = RunProgram(
        [&] {
          if (makeEvent) ClickButton1();
          if (showEditor) ClickButton4With([](TFrmScheduleEditor& dialog) { dialog.reject(); });
        },
        exitCode);
    QVERIFY(!seen.TimedOut);
    QVERIFY(seen.FormShown);
    QCOMPARE(exitCode, 0);
#ifndef _WIN32
    QCOMPARE(seen.FileName, std::string("test.txt"));  // no drive c: here: the working folder
#endif
    QCOMPARE(seen.ThreadWhileRunning, makeEvent);
    QVERIFY(Form1 == nullptr);
    QVERIFY(FrmScheduleEditor == nullptr);
    // An event destroyed after the thread was finished would have made a new one.
    QVERIFY(CurrentScheduleThread() == nullptr);
    QCOMPARE(TAppTestApplication::Instance().TakeErrors(), QStringList());
  }
};

int RunShutdownTests(int argc, char** argv) {
  TShutdownTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "ShutdownTest.moc"

}  // namespace orb
