// Run stores the settings into the dialog's own schedule and lists its events in the log;
// the same button, pressed while the run pumps events, stops it.
#include <QCheckBox>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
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
