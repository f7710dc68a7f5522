// The Qt layer under the dialog: the date-time picker's five operations, its look and its
// empty state, and the application's idle notification and standard error report.
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cmath>
#include <stdexcept>

#include "EditorFixture.h"
#include "EditorTestApplication.h"
#include "EditorTests.h"
#include "toolkit/Exceptions.h"
#include "toolkit/qt/OrbQtDateTime.h"

namespace orb {

namespace {

constexpr double MSecsPerDay = 86'400'000.0;

TDateTime Moment(int year, int month, int day, int hours, int minutes, int seconds, int msecs) {
  const TDateTime time = QTimeToDateTime(QTime(hours, minutes, seconds, msecs));
  return ComposeDateTime(
      EncodeDate(year, static_cast<std::uint16_t>(month), static_cast<std::uint16_t>(day)), time);
}

// Two values to the millisecond, so that a row names what differed.
void CompareToTheMillisecond(TDateTime actual, TDateTime expected, const char* what) {
  const auto ms = [](TDateTime v) { return std::llround(v * MSecsPerDay); };
  QVERIFY2(ms(actual) == ms(expected),
           qPrintable(QStringLiteral("%1: %2 instead of %3").arg(what).arg(actual).arg(expected)));
}

// An object whose event handler raises the error it was made with.
class TRaisingObject : public QObject {
 public:
  explicit TRaisingObject(std::function<void()> raise) : FRaise(std::move(raise)) {}
  int Handled = 0;

 protected:
  bool event(QEvent* event) override {
    if (event->type() != QEvent::User) return QObject::event(event);
    ++Handled;
    FRaise();
    return true;
  }

 private:
  std::function<void()> FRaise;
};

}  // namespace

class TQtLayerTest : public QObject {
  Q_OBJECT
  TOrbDateTimePicker* FPicker = nullptr;

 private slots:
  void init() { FPicker = new TOrbDateTimePicker(); }
  void cleanup() { delete FPicker; }

  // Set the whole value, read both parts; set one part, the other stays.
  void pickerOperations_data() {
    QTest::addColumn<TDateTime>("whole");
    QTest::addColumn<TDateTime>("newDate");
    QTest::addColumn<TDateTime>("newTime");
    const TDateTime noon = 0.5;
    QTest::newRow("2024-03-05 14:30:15.250")
        << Moment(2024, 3, 5, 14, 30, 15, 250) << EncodeDate(2000, 2, 29) << noon;
    QTest::newRow("the origin day at midnight") << 0.0 << EncodeDate(9999, 12, 31) << noon;
    QTest::newRow("before the origin, 1850-06-01 06:00")
        << Moment(1850, 6, 1, 6, 0, 0, 0) << EncodeDate(1700, 1, 1) << 0.75;
    QTest::newRow("one millisecond before midnight")
        << Moment(2024, 12, 31, 23, 59, 59, 999) << EncodeDate(1899, 12, 29) << 0.0;
  }
  void pickerOperations() {
    QFETCH(TDateTime, whole);
    QFETCH(TDateTime, newDate);
    QFETCH(TDateTime, newTime);
    FPicker->SetDateTime(whole);
    QVERIFY(!FPicker->IsNull());
    CompareToTheMillisecond(FPicker->DatePart(), DatePartOf(whole), "date part");
    CompareToTheMillisecond(FPicker->TimeOfDay(), TimeOfDayOf(whole), "time of day");
    FPicker->SetDatePart(newDate);
    CompareToTheMillisecond(FPicker->DatePart(), newDate, "new date part");
    CompareToTheMillisecond(FPicker->TimeOfDay(), TimeOfDayOf(whole), "time kept");
    FPicker->SetTimeOfDay(newTime);
    CompareToTheMillisecond(FPicker->TimeOfDay(), newTime, "new time of day");
    CompareToTheMillisecond(FPicker->DatePart(), newDate, "date kept");
  }

  // The time kind shows 24-hour HH:mm:ss with leading zeros, the date kind drops down a
  // calendar.
  void pickerKinds() {
    FPicker->setKind(TOrbDateTimePicker::dtkTime);
    FPicker->SetDateTime(Moment(2024, 3, 5, 7, 5, 9, 0));
    QCOMPARE(FPicker->text(), QStringLiteral("07:05:09"));
    FPicker->SetTimeOfDay(QTimeToDateTime(QTime(17, 0)));
    QCOMPARE(FPicker->text(), QStringLiteral("17:00:00"));
    QVERIFY(!FPicker->calendarPopup());
    // Midnight is a time like any other, on whatever date the picker keeps.
    FPicker->SetDateTime(EncodeDate(2020, 1, 1));
    QCOMPARE(FPicker->text(), QStringLiteral("00:00:00"));
    QVERIFY(!FPicker->IsNull());
    FPicker->SetDatePart(EncodeDate(2024, 3, 5));
    FPicker->SetTimeOfDay(QTimeToDateTime(QTime(17, 0)));
    CompareToTheMillisecond(FPicker->DatePart(), EncodeDate(2024, 3, 5), "date kept by kind time");
    FPicker->setKind(TOrbDateTimePicker::dtkDate);
    QVERIFY(FPicker->calendarPopup());
    QCOMPARE(FPicker->text(), TEditorFixture::ShownDate(QDate(2024, 3, 5)));
  }

  void pickerWithoutValueShowsNull_data() {
    QTest::addColumn<TDateTime>("value");
    QTest::newRow("set empty") << std::nan("");
    QTest::newRow("infinite") << HUGE_VAL;
    QTest::newRow("beyond every year") << 1e300;
    QTest::newRow("before the year 100") << EncodeDate(50, 6, 1);
    QTest::newRow("after the year 9999") << EncodeDate(10000, 1, 1);
  }
  void pickerWithoutValueShowsNull() {
    QFETCH(TDateTime, value);
    for (auto kind : {TOrbDateTimePicker::dtkDate, TOrbDateTimePicker::dtkTime}) {
      FPicker->setKind(kind);
      FPicker->SetDateTime(EncodeDate(2024, 3, 5));
      if (std::isnan(value)) {
        FPicker->SetNull();
      } else {
        FPicker->SetDateTime(value);
      }
      QVERIFY(FPicker->IsNull());
      QCOMPARE(FPicker->text(), QStringLiteral("NULL"));
      FPicker->SetDateTime(EncodeDate(2024, 3, 5));
      QVERIFY(!FPicker->IsNull());
    }
  }

  // A value entered into an empty picker, as the arrow keys or the calendar would.
  void enteringAValueEndsNull() {
    FPicker->SetNull();
    FPicker->setDateTime(FPicker->minimumDateTime().addDays(1));
    QVERIFY(!FPicker->IsNull());
    QCOMPARE(FPicker->text(), TEditorFixture::ShownDate(QDate(100, 1, 2)));
  }

  void idleIsSignalledWhenTheQueueRunsEmpty() {
    int idle = 0;
    const auto connection =
        connect(TOrbApplication::Instance(), &TOrbApplication::Idle, this, [&] { ++idle; });
    TEditorFixture::WaitIdle();
    disconnect(connection);
    QVERIFY(idle > 0);
  }

  void processMessagesHandlesWhatIsPending() {
    bool delivered = false;
    QMetaObject::invokeMethod(
        this, [&] { delivered = true; }, Qt::QueuedConnection);
    TOrbApplication::ProcessMessages();
    QVERIFY(delivered);
  }

  // An error raised in an event handler is reported with its message and goes no further;
  // the next event is handled as usual.
  void errorInAHandlerIsReported_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("our error") << 0 << "Interval should be larger than 0";
    QTest::newRow("standard error") << 1 << "bad state";
    QTest::newRow("anything else") << 2 << "Unknown error";
  }
  void errorInAHandlerIsReported() {
    QFETCH(int, kind);
    QFETCH(QString, message);
    TEditorFixture::TakeErrors();
    TRaisingObject target([kind] {
      if (kind == 0) throw EConvertError("Interval should be larger than 0");
      if (kind == 1) throw std::runtime_error("bad state");
      throw 42;
    });
    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
    TOrbApplication::ProcessMessages();
    QCOMPARE(target.Handled, 2);
    QCOMPARE(TEditorFixture::TakeErrors(), (QStringList{message, message}));
  }

  // The standard report is a message box with the message, closed by its button.
  void standardReportIsAMessageBox() {
    QString shown;
    QTimer::singleShot(0, this, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        shown = box->text();
        box->button(QMessageBox::Ok)->click();
      }
    });
    TEditorTestApplication::Instance().ShowStandardReport(
        QStringLiteral("Invalid time specification"));
    QCOMPARE(shown, QStringLiteral("Invalid time specification"));
  }

  void errorInASlotIsReported() {
    TEditorFixture::TakeErrors();
    OrbHandleExceptions([] { throw EConvertError("\"x\" is an invalid integer"); });
    QCOMPARE(TEditorFixture::TakeErrors(), QStringList{"\"x\" is an invalid integer"});
  }
};

int RunQtLayerTests(int argc, char** argv) {
  TQtLayerTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "QtLayerTest.moc"

}  // namespace orb
