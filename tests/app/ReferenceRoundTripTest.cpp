// The test file read by the reference converters: its text turned into the binary form and
// back comes out identical, and that binary is the one the form writes itself. Skipped
// where the reference converters could not be built.
#include <QProcess>
#include <QtTest>

#include "AppFixture.h"
#include "AppTests.h"
#include "app/Unit1.h"
#include "events/RynEventCollection.h"
#include "toolkit/Filer.h"

namespace orb {

namespace {
using TSetUp = void (*)();

void NoEvent() {}
void OneShotEvent() {
  ClickButton1();
}

// Button1 comes first in each set-up that changes a schedule, since the new item's schedule is
// dereferenced right after it.
void WeeklyEvent() {
  ClickButton1();
  IOrbSchedule& s = *Form1->ItemSchedule();
  s.SetRecurringType(TScheduleRecurringKind::srkWeekly);
  s.SetEndType(TScheduleEndKind::sekTriggerCount);
  s.SetEndCount(10);
  Query<IOrbWeeklySchedule>(Form1->ItemSchedule())
      ->SetDaysOfWeek({TScheduleWeekDay::swdMonday, TScheduleWeekDay::swdSunday});
}

// A negative index, an end date and the widest unsigned value that reads back.
void MonthlyEvent() {
  ClickButton1();
  IOrbSchedule& s = *Form1->ItemSchedule();
  s.SetRecurringType(TScheduleRecurringKind::srkMonthly);
  s.SetEndType(TScheduleEndKind::sekDate);
  auto monthly = Query<IOrbMonthlySchedule>(Form1->ItemSchedule());
  monthly->SetIndexKind(TScheduleIndexKind::sikWeekDay);
  // Index -1 with the weekday kind is the "last weekday" of the row's name.
  monthly->SetIndexValue(-1);
  monthly->SetInterval(2147483647u);
}

void YearlyEventWithHandler() {
  ClickButton1();
  Form1->EventItem()->SetCountMissedEvents(true);
  Form1->EventItem()->SetOnExecuteName("Form1Execute");
  Form1->ItemSchedule()->SetRecurringType(TScheduleRecurringKind::srkYearly);
  Query<IOrbYearlySchedule>(Form1->ItemSchedule())->SetMonth(12);
}

QByteArray ReadBytes(const QString& fileName) {
  // An unreadable file gives empty bytes, so a missing output shows up as a failed comparison.
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}  // namespace

}  // namespace orb
// The macro specialises a Qt template and so has to stand in the global namespace, which is why
// orb is closed and reopened around it. It must also come before addColumn and QFETCH use the
// type.
Q_DECLARE_METATYPE(orb::TSetUp)
namespace orb {

// Each row gets new forms from init, shapes the event through its set-up function, writes the file
// with Button2 and hands it to the external converter. The converter's text and binary are then
// compared with the form's own.
class TReferenceRoundTripTest : public QObject {
  Q_OBJECT
  TAppFixture F;

 private slots:
  void init() { F.Create(); }
  void cleanup() { F.Destroy(); }

  void referenceReadsTheFileBack_data() {
    QTest::addColumn<TSetUp>("setUp");
    QTest::newRow("no event") << &NoEvent;
    QTest::newRow("one-shot") << &OneShotEvent;
    QTest::newRow("weekly, trigger count") << &WeeklyEvent;
    QTest::newRow("monthly, last weekday, end date") << &MonthlyEvent;
    QTest::newRow("yearly with handler") << &YearlyEventWithHandler;
  }
  void referenceReadsTheFileBack() {
#ifndef ORB_STREAM_REFERENCE
    QSKIP("the reference converters are not built (no Free Pascal)");
#else
    QFETCH(TSetUp, setUp);
    setUp();
    const QString text = F.WriteTestFile();
    QVERIFY(!text.isEmpty());
    const QString binary = F.Folder().Path(QStringLiteral("test.bin"));
    const QString back = F.Folder().Path(QStringLiteral("back.txt"));
    QProcess reference;
    // The converter takes three paths: the text to read, the binary to write and the text to write
    // back from it.
    reference.start(QStringLiteral(ORB_STREAM_REFERENCE), {F.Folder().FileName(), binary, back});
    // False when the process did not start or is still running after 20 seconds, so the exit code
    // below is read only from a finished run.
    QVERIFY(reference.waitForFinished(20000));
    QVERIFY2(reference.exitCode() == 0, reference.readAllStandardError().constData());
    QCOMPARE(ReadTextFile(back), text);
    const std::string own = ComponentToBinary(Form1->StreamComponent());
    // The size is passed along because the binary may hold zero bytes, where a plain C string
    // would end.
    QCOMPARE(ReadBytes(binary), QByteArray(own.data(), static_cast<qsizetype>(own.size())));
    // Create emptied the error list, so anything found here was reported during this row.
    QCOMPARE(TAppFixture::TakeErrors(), QStringList());
#endif
  }
};

int RunReferenceRoundTripTests(int argc, char** argv) {
  TReferenceRoundTripTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "ReferenceRoundTripTest.moc"

}  // namespace orb
