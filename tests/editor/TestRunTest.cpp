// Run stores the settings into the dialog's own schedule and lists its events in the log;
// the same button, pressed while the run pumps events, stops it.
#include <QCheckBox>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <functional>

#include "EditorFixture.h"
#include "EditorTests.h"
#include "toolkit/SysUtils.h"

namespace orb {

namespace {

QString Line(int count, int day) {
  return QString::fromStdString(
      Format("%.5d (%.4d): %.2d-03-2024@09:00:00.000", count, count, day));
}

}  // namespace

class TTestRunTest : public QObject {
  Q_OBJECT
  TEditorFixture F;

  QPushButton* Run() const { return F.Get<QPushButton>("btnTest"); }

  // Daily at 09:00 from 2024-03-01 for five events; the clock stands at 2024-03-04 12:00.
  void DailyAtNineForFiveEvents() {
    F.SetDate("dtpStartDate", 2024, 3, 1);
    F.SetTime("dtpStartTime", 0, 0);
    F.Radio("rbDaily")->setChecked(true);
    F.Radio("rbDailyInterval")->setChecked(true);
    F.SetTime("dtpDayFreqOneshot", 9, 0);
    F.Radio("rbTriggerCount")->setChecked(true);
    F.Edit("edEventCount")->setText(QStringLiteral("5"));
  }
  // A schedule that never ends: every millisecond of every day.
  void EveryMillisecond() {
    F.Radio("rbDaily")->setChecked(true);
    F.Radio("rbFreqInterval")->setChecked(true);
    F.Edit("edFreqInterval")->setText(QStringLiteral("1"));
    F.Combo("cbFreqIntervalUnit")->setCurrentIndex(0);
    F.Get<QCheckBox>("cxStartToday")->setChecked(false);
  }
  // Random distances of 1 to 3 ms all day, from a year before the dialog's clock: counting
  // the missed events would take many minutes.
  void RandomForAYear() {
    F.SetDate("dtpStartDate", 2023, 3, 4);
    F.Radio("rbDaily")->setChecked(true);
    F.Radio("rbDailyInterval")->setChecked(true);
    F.Radio("rbFreqInterval1")->setChecked(true);
    F.Edit("edFreqInterval1")->setText(QStringLiteral("1"));
    F.Edit("edFreqInterval2")->setText(QStringLiteral("3"));
    F.Combo("cbFreqIntervalUnit1")->setCurrentIndex(0);
  }
  void VerifyIdle() const {
    QVERIFY(!F.Dialog().TestRunning());
    QCOMPARE(Run()->text(), QStringLiteral("Run"));
    QVERIFY(F.Get("btnOk")->isEnabled());
    QVERIFY(F.Get("btnCancel")->isEnabled());
  }
  // Calls `next` from the run's event pump once two more events have been logged, so that
  // a pump has passed since whatever was changed before.
  std::function<void()> FNext;
  std::size_t FUntil = 0;
  void AfterTwoEvents(std::function<void()> next) {
    FUntil = F.Dialog().TestLogLineCount() + 2;
    FNext = std::move(next);
    QMetaObject::invokeMethod(this, &TTestRunTest::Poll, Qt::QueuedConnection);
  }
  void Poll() {
    if (F.Dialog().TestLogLineCount() < FUntil) {
      QMetaObject::invokeMethod(this, &TTestRunTest::Poll, Qt::QueuedConnection);
      return;
    }
    std::exchange(FNext, {})();
  }
  // Presses Run now; the click queued before arrives through the run's event pump.
  void RunAndStopAtTheFirstPump() {
    QMetaObject::invokeMethod(Run(), &QPushButton::click, Qt::QueuedConnection);
    Run()->click();
  }

 private slots:
  void init() { F.Create(); }
  void cleanup() { F.Destroy(); }

  void runListsTheEvents_data() {
    QTest::addColumn<bool>("startToday");
    QTest::addColumn<bool>("countMissed");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("from the start")
        << false << true << QStringList{Line(1, 1), Line(2, 2), Line(3, 3), Line(4, 4), Line(5, 5)};
    QTest::newRow("from the start, missed not counted")
        << false << false
        << QStringList{Line(1, 1), Line(2, 2), Line(3, 3), Line(4, 4), Line(5, 5)};
    QTest::newRow("from now") << true << false
                              << QStringList{Line(1, 5), Line(2, 6), Line(3, 7), Line(4, 8),
                                             Line(5, 9)};
    QTest::newRow("from now, missed counted") << true << true << QStringList{Line(5, 5)};
  }
  void runListsTheEvents() {
    QFETCH(bool, startToday);
    QFETCH(bool, countMissed);
    QFETCH(QStringList, lines);
    DailyAtNineForFiveEvents();
    F.Get<QCheckBox>("cxStartToday")->setChecked(startToday);
    F.Get<QCheckBox>("cxCountMissedEvents")->setChecked(countMissed);
    Run()->click();
    QCOMPARE(F.LogLines(), lines);
    QCOMPARE(F.Dialog().TestLogLineCount(), static_cast<std::size_t>(lines.size()));
    VerifyIdle();
    QVERIFY(TEditorFixture::TakeErrors().isEmpty());
  }

  void runShowsStopWhileRunning() {
    EveryMillisecond();
    bool running = false;
    QString caption;
    bool okEnabled = true;
    QMetaObject::invokeMethod(
        this,
        [&] {
          running = F.Dialog().TestRunning();
          caption = Run()->text();
          okEnabled = F.Get("btnOk")->isEnabled() || F.Get("btnCancel")->isEnabled();
          Run()->click();
        },
        Qt::QueuedConnection);
    Run()->click();
    QVERIFY(running);
    QCOMPARE(caption, QStringLiteral("Stop"));
    QVERIFY(!okEnabled);
    VerifyIdle();
  }

  // The stop ends the run after the line and the step in progress: one line.
  void stopThroughTheEventPumpEndsTheRun() {
    EveryMillisecond();
    RunAndStopAtTheFirstPump();
    VerifyIdle();
    QCOMPARE(F.LogLines().size(), 1);
    RunAndStopAtTheFirstPump();
    QCOMPARE(F.LogLines().size(), 1);
  }

  void refusedSettingsKeepThePreviousLog() {
    DailyAtNineForFiveEvents();
    F.Get<QCheckBox>("cxStartToday")->setChecked(false);
    Run()->click();
    const QStringList previous = F.LogLines();
    QCOMPARE(previous.size(), 5);
    F.Edit("edEventCount")->setText(QStringLiteral("x"));
    Run()->click();
    QCOMPARE(TEditorFixture::TakeErrors(), QStringList{"\"x\" is an invalid integer"});
    QCOMPARE(F.LogLines(), previous);
    VerifyIdle();
  }

  // The run works on the dialog's own schedule, never on the edited one.
  void runLeavesTheEditedScheduleAlone() {
    const TIntfPtr<IOrbSchedule> edited = CreateSchedule();
    F.Dialog().SetSchedule(edited);
    const TTimeStamp start = edited->StartDate();
    DailyAtNineForFiveEvents();
    Run()->click();
    QCOMPARE(edited->RecurringType(), TScheduleRecurringKind::srkOneShot);
    QCOMPARE(edited->StartDate(), start);
  }

  // While the missed events are counted, the dialog handles its events: the log shows the
  // count so far, and Stop, or the close box, ends the run before its first line.
  void stopWhileCountingMissedEvents_data() {
    QTest::addColumn<bool>("closeTheWindow");
    QTest::newRow("Stop") << false;
    QTest::newRow("close box") << true;
  }
  void stopWhileCountingMissedEvents() {
    QFETCH(bool, closeTheWindow);
    RandomForAYear();
    QString shown;
    QTimer::singleShot(50, &F.Dialog(), [&] {
      shown = F.Get<QPlainTextEdit>("mmLog")->placeholderText();
      closeTheWindow ? void(F.Dialog().close()) : Run()->click();
    });
    Run()->click();
    VerifyIdle();
    QVERIFY2(shown.startsWith(QStringLiteral("Counting missed events: ")), qPrintable(shown));
    QVERIFY(F.LogLines().isEmpty());
    QVERIFY(F.Get<QPlainTextEdit>("mmLog")->placeholderText().isEmpty());
  }

  // The log keeps the newest lines, dropping the oldest ones a batch at a time once it would
  // hold more than its maximum; its first line then says how many were dropped. The count of
  // lines includes them.
  void theLogKeepsTheNewestLines() {
    auto* memo = F.Get<QPlainTextEdit>("mmLog");
    TRynTestLog log(memo);
    for (int round = 0; round < 2; ++round) {
      for (int i = 1; i <= TRynTestLog::MaxLines / 2 + 3; ++i) {
        log.Append(std::to_string(round * (TRynTestLog::MaxLines / 2 + 3) + i));
      }
      log.Flush();
    }
    const int dropped = TRynTestLog::DropLines;
    const QStringList lines = F.LogLines();
    QCOMPARE(lines.size(), TRynTestLog::MaxLines + 6 - dropped + 1);
    QCOMPARE(lines.front(), QStringLiteral("(%1 earlier lines dropped)").arg(dropped));
    QCOMPARE(lines[1], QString::number(dropped + 1));
    QCOMPARE(lines.back(), QString::number(TRynTestLog::MaxLines + 6));
    QCOMPARE(log.LineCount(), static_cast<std::size_t>(TRynTestLog::MaxLines + 6));
    // Dropped again, the note counts all dropped lines.
    for (int i = 1; i <= dropped; ++i) log.Append(std::to_string(TRynTestLog::MaxLines + 6 + i));
    log.Flush();
    QCOMPARE(F.LogLines().front(), QStringLiteral("(%1 earlier lines dropped)").arg(2 * dropped));
    QCOMPARE(F.LogLines().size(), TRynTestLog::MaxLines + 6 - dropped + 1);
  }

  // Changing the options while the run pumps events shows, hides, enables and disables the
  // controls at once, as the idle update does.
  void controlsFollowTheSettingsDuringARun() {
    EveryMillisecond();
    F.Radio("rbDailyInterval")->setChecked(true);
    TEditorFixture::WaitIdle();
    bool intervalEnabled = true;
    bool panelsShown = true;
    bool countMissedEnabled = true;
    std::function<void()> afterWeekday = [&] {
      intervalEnabled = F.Get("edDailyInterval")->isEnabled();
      countMissedEnabled = F.Get("cxCountMissedEvents")->isEnabled();
      F.Radio("rbSingleShot")->setChecked(true);
      AfterTwoEvents([&] {
        panelsShown = F.Get("pnlDailySchedule")->isVisible() ||
                      F.Get("pnlDailyFreq")->isVisible() || F.Get("pnlEndInfo")->isVisible();
        Run()->click();
      });
    };
    QMetaObject::invokeMethod(
        this,
        [&] {
          F.Radio("rbDailyEveryWeekDay")->setChecked(true);
          AfterTwoEvents(afterWeekday);
        },
        Qt::QueuedConnection);
    Run()->click();
    QVERIFY(!intervalEnabled);
    QVERIFY(!countMissedEnabled);
    QVERIFY(!panelsShown);
    VerifyIdle();
  }

  // The log is in the system's fixed-width font at the dialog's size, on the base colour,
  // and shows its newest line.
  void logIsReadableAndShowsTheNewestLine() {
    DailyAtNineForFiveEvents();
    F.Edit("edEventCount")->setText(QStringLiteral("300"));
    F.Get<QCheckBox>("cxStartToday")->setChecked(false);
    Run()->click();
    auto* log = F.Get<QPlainTextEdit>("mmLog");
    QCOMPARE(F.LogLines().size(), 300);
    const QFontInfo shown(log->font());
    QVERIFY(shown.fixedPitch());
    QVERIFY(!shown.bold());
    QCOMPARE(log->font().pointSizeF(), F.Dialog().font().pointSizeF());
    QVERIFY(log->styleSheet().isEmpty());
    QCOMPARE(log->viewport()->backgroundRole(), QPalette::Base);
    const QScrollBar* bar = log->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QCOMPARE(bar->value(), bar->maximum());
    const QString longest = F.LogLines().back();
    QVERIFY(log->fontMetrics().horizontalAdvance(longest) <= log->viewport()->width());
  }

  void closingTheWindowStopsTheRun() {
    EveryMillisecond();
    QMetaObject::invokeMethod(&F.Dialog(), &QWidget::close, Qt::QueuedConnection);
    Run()->click();
    VerifyIdle();
    QVERIFY(!F.Dialog().isVisible());
    QCOMPARE(F.Dialog().ModalResult(), TModalResult::mrCancel);
    QCOMPARE(F.LogLines().size(), 1);
  }
};

int RunTestRunTests(int argc, char** argv) {
  TTestRunTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "TestRunTest.moc"

}  // namespace orb
