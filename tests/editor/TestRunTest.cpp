// Run stores the settings into the dialog's own schedule and lists its events in the log;
// the same button, pressed while the run pumps events, stops it.
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <functional>

#include "EditorFixture.h"
#include "EditorTests.h"
#include "editor/RynLogView.h"
#include "toolkit/SysUtils.h"

namespace orb {

namespace {

QString Line(int count, int day) {
  return QString::fromStdString(
      Format("%.5d (%.4d): %.2d-03-2024@09:00:00.000", count, count, day));
}

}  // namespace

// The texts a label showed on the screen, in the order they were painted.
class TPaintedTexts : public QObject {
 public:
  explicit TPaintedTexts(QLabel* label) : FLabel(label) { label->installEventFilter(this); }
  QStringList Texts;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == FLabel && event->type() == QEvent::Paint &&
        (Texts.isEmpty() || Texts.back() != FLabel->text())) {
      Texts.append(FLabel->text());
    }
    return false;
  }

 private:
  QLabel* FLabel;
};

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
      shown = F.Dialog().TestLogStatus();
      closeTheWindow ? void(F.Dialog().close()) : Run()->click();
    });
    Run()->click();
    VerifyIdle();
    QVERIFY2(shown.startsWith(QStringLiteral("Counting missed events since ")), qPrintable(shown));
    QVERIFY(F.LogLines().isEmpty());
    QVERIFY2(F.Dialog().TestLogStatus().startsWith(QStringLiteral("Stopped after counting ")),
             qPrintable(F.Dialog().TestLogStatus()));
  }

  // While missed events are counted, the count is seen rising on the screen, with the start
  // it counts from.
  void theCountOfMissedEventsIsSeenRising() {
    RandomForAYear();
    TPaintedTexts painted(F.Get<QLabel>("lblLogStatus"));
    const QString counting =
        QStringLiteral("Counting missed events since 04-03-2023@00:00:00.000: ");
    std::function<void()> watch = [&] {
      const qsizetype shown =
          std::count_if(painted.Texts.begin(), painted.Texts.end(),
                        [&](const QString& t) { return t.startsWith(counting); });
      if (shown >= 3 || !F.Dialog().TestRunning()) {
        Run()->click();
      } else {
        QTimer::singleShot(10, &F.Dialog(), watch);
      }
    };
    QTimer::singleShot(10, &F.Dialog(), watch);
    QTimer::singleShot(5000, &F.Dialog(), [&] {
      if (F.Dialog().TestRunning()) Run()->click();
    });
    Run()->click();
    VerifyIdle();
    QStringList counts;
    for (const QString& text : painted.Texts) {
      if (text.startsWith(counting)) counts.append(text.mid(counting.size()));
    }
    QVERIFY2(counts.size() >= 3, qPrintable(painted.Texts.join(QLatin1Char('|'))));
    for (qsizetype i = 1; i < counts.size(); ++i)
      QVERIFY(counts[i].toUInt() > counts[i - 1].toUInt());
  }

  // A run that logs nothing says why under the log.
  void anEmptyRunSaysWhy_data() {
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("said");
    QTest::newRow("one-shot in the past")
        << "one-shot"
        << "No event after now: the one-shot was at 04-03-2024@10:00:00.000";
    QTest::newRow("count used up by missed events")
        << "count"
        << "No event after now: the missed events used up the event count of 2000";
    QTest::newRow("day count used up by missed events")
        << "days"
        << "No event after now: the missed events used up the day count of 2";
    QTest::newRow("ended before now")
        << "ended"
        << "No event after now: the schedule ended at 02-03-2024@23:59:59.000";
    QTest::newRow("a day that never comes") << "never"
                                            << "The run found no event";
  }
  void anEmptyRunSaysWhy() {
    QFETCH(QString, setting);
    QFETCH(QString, said);
    F.SetDate("dtpStartDate", 2024, 3, 1);
    F.SetTime("dtpStartTime", 0, 0);
    if (setting == QLatin1String("one-shot")) {
      F.SetDate("dtpStartDate", 2024, 3, 4);
      F.SetTime("dtpStartTime", 10, 0);
    } else {
      F.Radio("rbDaily")->setChecked(true);
      F.Radio("rbDailyInterval")->setChecked(true);
      F.Radio("rbFreqInterval")->setChecked(true);
      F.Edit("edFreqInterval")->setText(QStringLiteral("1"));
      F.Combo("cbFreqIntervalUnit")->setCurrentIndex(0);
    }
    if (setting == QLatin1String("count")) {
      F.Radio("rbTriggerCount")->setChecked(true);
      F.Edit("edEventCount")->setText(QStringLiteral("2000"));
    } else if (setting == QLatin1String("days")) {
      F.Radio("rbFreqOneshot")->setChecked(true);
      F.Radio("rbDayCount")->setChecked(true);
      F.Edit("edDayCount")->setText(QStringLiteral("2"));
    } else if (setting == QLatin1String("ended")) {
      F.Radio("rbFreqOneshot")->setChecked(true);
      F.Radio("rbDate")->setChecked(true);
      F.SetDate("dtpEndDate", 2024, 3, 2);
      F.SetTime("dtpEndTime", 23, 59, 59);
    } else if (setting == QLatin1String("never")) {
      F.Radio("rbFreqOneshot")->setChecked(true);
      F.Radio("rbDate")->setChecked(true);
      F.SetDate("dtpEndDate", 2024, 3, 9);
      F.Get<QCheckBox>("cxStartToday")->setChecked(false);
      F.SetDate("dtpStartDate", 2024, 3, 10);
    }
    TEditorFixture::WaitIdle();
    Run()->click();
    VerifyIdle();
    QVERIFY(TEditorFixture::TakeErrors().isEmpty());
    QVERIFY(F.LogLines().isEmpty());
    QCOMPARE(F.Dialog().TestLogStatus(), said);
    // The next run with lines says nothing beside them.
    F.Get<QCheckBox>("cxStartToday")->setChecked(false);
    F.SetDate("dtpStartDate", 2024, 3, 1);
    F.Radio("rbTriggerCount")->setChecked(true);
    F.Edit("edEventCount")->setText(QStringLiteral("3"));
    Run()->click();
    QVERIFY(!F.LogLines().isEmpty());
    QCOMPARE(F.Dialog().TestLogStatus(), QString());
  }

  // The log keeps the newest lines, dropping the oldest ones a batch at a time once it would
  // hold more than its maximum; its first line then says how many were dropped. The count of
  // lines includes them.
  void theLogKeepsTheNewestLines() {
    TRynTestLog log(F.Get<TRynLogView>("mmLog"), F.Get<QLabel>("lblLogStatus"));
    constexpr int MaxLines = static_cast<int>(TRynTestLog::MaxLines);
    for (int round = 0; round < 2; ++round) {
      for (int i = 1; i <= MaxLines / 2 + 3; ++i) {
        log.Append(std::to_string(round * (MaxLines / 2 + 3) + i));
      }
      log.Flush();
    }
    const int dropped = static_cast<int>(TRynTestLog::DropLines);
    const QStringList lines = F.LogLines();
    QCOMPARE(lines.size(), MaxLines + 6 - dropped + 1);
    QCOMPARE(lines.front(), QStringLiteral("(%1 earlier lines dropped)").arg(dropped));
    QCOMPARE(lines[1], QString::number(dropped + 1));
    QCOMPARE(lines.back(), QString::number(MaxLines + 6));
    QCOMPARE(log.LineCount(), static_cast<std::size_t>(MaxLines + 6));
    // Dropped again, the note counts all dropped lines.
    for (int i = 1; i <= dropped; ++i) log.Append(std::to_string(MaxLines + 6 + i));
    log.Flush();
    QCOMPARE(F.LogLines().front(), QStringLiteral("(%1 earlier lines dropped)").arg(2 * dropped));
    QCOMPARE(F.LogLines().size(), MaxLines + 6 - dropped + 1);
    QCOMPARE(F.LogLines().back(), QString::number(MaxLines + 6 + dropped));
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
    auto* log = F.Get<TRynLogView>("mmLog");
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
  }

  // A line of the largest counts is shown whole, with no scroll bar to reach its end, at every
  // font size; a larger dialog gives the log the room.
  void linesShowWholeAtAnyCount_data() {
    QTest::addColumn<int>("points");
    QTest::newRow("8 pt") << 8;
    QTest::newRow("11 pt") << 11;
    QTest::newRow("14 pt") << 14;
  }
  void linesShowWholeAtAnyCount() {
    QFETCH(int, points);
    QFont font = F.Dialog().font();
    font.setPointSize(points);
    F.Dialog().setFont(font);
    F.Dialog().hide();
    F.Dialog().show();
    TEditorFixture::WaitIdle();
    auto* log = F.Get<TRynLogView>("mmLog");
    TRynTestLog shown(log, F.Get<QLabel>("lblLogStatus"));
    const std::string widest = "4294967295 (4294967295): 21-12-2026@18:42:09.123";
    shown.Append(widest);
    shown.Flush();
    QCoreApplication::processEvents();
    const QRect row = log->visualRect(log->model()->index(0, 0));
    const int margin = log->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, log) + 1;
    const int needed = log->fontMetrics().horizontalAdvance(QString::fromStdString(widest));
    QVERIFY2(needed + 2 * margin <= row.width(),
             qPrintable(QStringLiteral("%1 + margins > %2").arg(needed).arg(row.width())));
    QVERIFY(log->viewport()->width() >= row.width());
    QCOMPARE(log->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    const QSize before = log->size();
    F.Dialog().resize(F.Dialog().size() + QSize(200, 150));
    QCoreApplication::processEvents();
    QVERIFY(log->width() > before.width());
    QVERIFY(log->height() > before.height());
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
