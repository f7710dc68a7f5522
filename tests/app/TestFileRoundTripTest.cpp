// The test file read back: its text turned into the binary form is the binary the form
// writes itself, and that binary turns back into the same text.
#include <QtTest>

#include "AppFixture.h"
#include "AppTests.h"
#include "app/Unit1.h"
#include "events/RynEventCollection.h"
#include "toolkit/Filer.h"
#include "toolkit/ObjectText.h"

namespace orb {

namespace {
using TSetUp = void (*)();

// The test calls its set-up function without a check for null, so the row without an event needs a
// function too.
void NoEvent() {}
void OneShotEvent() {
  ClickButton1();
}

// Button1 has to come first: it makes the item whose schedule is dereferenced here. The settings
// common to all kinds go through IOrbSchedule, the days through the weekly interface queried from
// the same schedule.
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
  monthly->SetIndexValue(-1);
  monthly->SetInterval(2147483647u);
}

// Sets values on the event item as well as on its schedule, so both have more than defaults to
// carry through the file.
void YearlyEventWithHandler() {
  ClickButton1();
  Form1->EventItem()->SetCountMissedEvents(true);
  Form1->EventItem()->SetOnExecuteName("Form1Execute");
  Form1->ItemSchedule()->SetRecurringType(TScheduleRecurringKind::srkYearly);
  Query<IOrbYearlySchedule>(Form1->ItemSchedule())->SetMonth(12);
}

}  // namespace

}  // namespace orb
// QtTest keeps the column's values in QVariant, which needs the type declared to Qt. The macro
// specializes a template of Qt's and must stand at global scope, hence the break in the namespace.
Q_DECLARE_METATYPE(orb::TSetUp)
namespace orb {

class TTestFileRoundTripTest : public QObject {
  Q_OBJECT
  TAppFixture F;

 private slots:
  void init() { F.Create(); }
  void cleanup() { F.Destroy(); }

  void fileReadsBackToTheSameBytes_data() {
    QTest::addColumn<TSetUp>("setUp");
    QTest::newRow("no event") << &NoEvent;
    QTest::newRow("one-shot") << &OneShotEvent;
    QTest::newRow("weekly, trigger count") << &WeeklyEvent;
    QTest::newRow("monthly, last weekday, end date") << &MonthlyEvent;
    QTest::newRow("yearly with handler") << &YearlyEventWithHandler;
  }
  void fileReadsBackToTheSameBytes() {
    QFETCH(TSetUp, setUp);
    setUp();
    const QString text = F.WriteTestFile();
    QVERIFY(!text.isEmpty());
    // Taken from the live form with no change since the file was written, so any difference comes
    // from the text or its reading. Comparing the text again afterwards covers the way back from
    // binary.
    const std::string own = ComponentToBinary(Form1->StreamComponent());
    const QByteArray utf8 = text.toUtf8();
    const std::string binary = ObjectTextToBinary(std::string_view(utf8.constData(), utf8.size()));
    QVERIFY(binary == own);
    QCOMPARE(QString::fromStdString(ObjectBinaryToText(binary)), text);
    QCOMPARE(TAppFixture::TakeErrors(), QStringList());
  }
};

int RunTestFileRoundTripTests(int argc, char** argv) {
  TTestFileRoundTripTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "TestFileRoundTripTest.moc"

}  // namespace orb
