// SaveToSchedule writes the controls into a schedule through its setters, in an order that
// lets every valid combination pass, and stops at the first value a setter refuses.
#include <QCheckBox>

#include "EditorFixture.h"
#include "EditorTests.h"
#include "RecordingSchedule.h"
#include "engine/OrbSchedule.h"
#include "toolkit/Exceptions.h"

namespace orb {

namespace {

using TSetup = void (*)(TEditorFixture&);

// Gives the engine's day number as text, the part before the slash in a recorded date such as
// SetStartDate.
QString Day(int year, int month, int day) {
  return QString::number(DateTimeToTimeStamp(EncodeDate(year, static_cast<std::uint16_t>(month),
                                                        static_cast<std::uint16_t>(day)))
                             .Date);
}

// 2024-03-05 14:30:00, daily from then on.
void Start(TEditorFixture& f, const char* kind) {
  // In the recorded calls 14:30 appears as 52200000, since 14 * 3600 + 30 * 60 is 52200 seconds.
  f.SetDate("dtpStartDate", 2024, 3, 5);
  f.SetTime("dtpStartTime", 14, 30);
  f.Radio(kind)->setChecked(true);
}

// The number is passed as text so that a case can enter one the store must refuse, such as "-5".
// The unit is the position in the list: 0 milliseconds, 1 seconds, 2 minutes, 3 hours. The bounds
// are whole hours.
void EveryFromTo(TEditorFixture& f, const char* number, int unit, int from, int to) {
  f.Radio("rbFreqInterval")->setChecked(true);
  f.Edit("edFreqInterval")->setText(QString::fromLatin1(number));
  f.Combo("cbFreqIntervalUnit")->setCurrentIndex(unit);
  f.SetTime("dtpFreqFrom", from, 0);
  f.SetTime("dtpFreqTo", to, 0);
}

struct TStoreCase {
  // Labels the data row in the test output.
  const char* Name;
  // A plain function pointer, so the lambdas in the tables cannot capture; what they need comes
  // through the fixture.
  TSetup Setup;
  QStringList Calls;  // after SetRecurringType, SetStartDate and SetEndType
};

// The start date and time as the log writes them, day number and milliseconds. It must stay above
// StoreCases, which copies it into its rows: globals of one file are initialised in the order of
// their definitions.
const QString Start0305 = Day(2024, 3, 5) + "/52200000";

// Each setup has to call Start, because settersAreCalledInOrder expects this start date from every
// row. The call lists are compared whole, so an extra, missing or swapped call fails the row.
const TStoreCase StoreCases[] = {
    {"one-shot ends at its start",
     [](TEditorFixture& f) {
       Start(f, "rbSingleShot");
       // The chosen end has no say for a one-shot: a second SetEndType sets kind 1, a date, and
       // the end date equals the start. Both times of day are the start's 14:30.
       f.Radio("rbTriggerCount")->setChecked(true);
     },
     {"SetEndType 1", "SetEndDate " + Start0305, "Freq.SetStartTime 52200000",
      "Freq.SetEndTime 52200000", "Freq.SetInterval 1", "Freq.SetInterval2 0", "Reset"}},
    {"daily every 3 days once at 09:00",
     [](TEditorFixture& f) {
       Start(f, "rbDaily");
       f.Radio("rbDailyInterval")->setChecked(true);
       f.Edit("edDailyInterval")->setText("3");
       // A single time is stored as equal start and end times, here 9 * 3600000 = 32400000, with
       // interval 1 and upper bound 0.
       f.SetTime("dtpDayFreqOneshot", 9, 0);
     },
     {"Daily.SetEveryWeekDay false", "Daily.SetInterval 3", "Daily.SetInterval2 0",
      "Freq.SetStartTime 32400000", "Freq.SetEndTime 32400000", "Freq.SetInterval 1",
      "Freq.SetInterval2 0", "Reset"}},
    {"daily every weekday reads no interval",
     [](TEditorFixture& f) {
       Start(f, "rbDaily");
       // Text that is no number would raise an error if it were read. The row passes because only
       // the fields of the chosen option are read.
       f.Edit("edDailyInterval")->setText("abc");
     },
     {"Daily.SetEveryWeekDay true", "Freq.SetStartTime 0", "Freq.SetEndTime 0",
      "Freq.SetInterval 1", "Freq.SetInterval2 0", "Reset"}},
    {"weekly tuesday and sunday every 90 seconds",
     [](TEditorFixture& f) {
       Start(f, "rbWeekly");
       // Monday is checked in a new dialog, so it has to be cleared to leave Tuesday and Sunday.
       // Their bits are 1 and 6, counted from Monday as 0: 2 + 64 = 66.
       f.Get<QCheckBox>("cbWeeklyMon")->setChecked(false);
       f.Get<QCheckBox>("cbWeeklyTue")->setChecked(true);
       f.Get<QCheckBox>("cbWeeklySun")->setChecked(true);
       f.Edit("edWeeklyInterval")->setText("2");
       // 90 seconds become 90000 ms. For a fixed interval the upper bound is cleared before the
       // interval is set, while random distances set the lower bound first.
       EveryFromTo(f, "90", 1, 8, 17);
       f.Radio("rbTriggerCount")->setChecked(true);
       f.Edit("edEventCount")->setText("10");
     },
     {"Weekly.SetDaysOfWeek bits 66", "Weekly.SetInterval 2", "Freq.SetStartTime 28800000",
      "Freq.SetEndTime 61200000", "Freq.SetInterval2 0", "Freq.SetInterval 90000", "SetEndCount 10",
      "Reset"}},
    {"monthly last weekend day at random distances",
     [](TEditorFixture& f) {
       Start(f, "rbMonthly");
       f.Radio("rbMonthlyEveryIndex")->setChecked(true);
       // Position 4 of the list stands for the index value -1, the last one. The type list starts
       // at kind 1, so its position 2 is stored as kind 3.
       f.Combo("cbMonthlyIndexValue")->setCurrentIndex(4);
       f.Combo("cbMonthlyIndexType")->setCurrentIndex(2);
       f.Edit("edMonthlyIndexInterval")->setText("1");
       f.Radio("rbFreqInterval1")->setChecked(true);
       // No unit is chosen here, so the distances are in the dialog's initial unit, minutes: 2
       // gives 120000 ms and 5 gives 300000.
       f.Edit("edFreqInterval1")->setText("2");
       f.Edit("edFreqInterval2")->setText("5");
       f.SetTime("dtpFreqFrom1", 9, 0);
       f.SetTime("dtpFreqTo1", 12, 0);
       f.Radio("rbDate")->setChecked(true);
       f.SetDate("dtpEndDate", 2024, 12, 31);
       f.SetTime("dtpEndTime", 23, 59, 59);
     },
     {"Monthly.SetIndexKind 3", "Monthly.SetIndexValue -1", "Monthly.SetInterval 1",
      "Freq.SetStartTime 32400000", "Freq.SetEndTime 43200000", "Freq.SetInterval 120000",
      "Freq.SetInterval2 300000", "SetEndDate " + Day(2024, 12, 31) + "/86399000", "Reset"}},
    {"monthly typed index value",
     [](TEditorFixture& f) {
       Start(f, "rbMonthly");
       f.Radio("rbMonthlyEveryIndex")->setChecked(true);
       // Typed text that matches no list entry is read as a number, which allows values the list
       // does not offer.
       f.Combo("cbMonthlyIndexValue")->setEditText("-2");
       f.Combo("cbMonthlyIndexType")->setCurrentIndex(0);
     },
     {"Monthly.SetIndexKind 1", "Monthly.SetIndexValue -2", "Monthly.SetInterval 1",
      "Freq.SetStartTime 0", "Freq.SetEndTime 0", "Freq.SetInterval 1", "Freq.SetInterval2 0",
      "Reset"}},
    {"monthly day 31 every 2 months",
     [](TEditorFixture& f) {
       Start(f, "rbMonthly");
       f.Edit("edMonthlyDay")->setText("31");
       f.Edit("edMonthlyEveryMonth")->setText("2");
     },
     {"Monthly.SetIndexKind 0", "Monthly.SetDay 31", "Monthly.SetInterval 2", "Freq.SetStartTime 0",
      "Freq.SetEndTime 0", "Freq.SetInterval 1", "Freq.SetInterval2 0", "Reset"}},
    {"yearly 29 february every 4 years",
     [](TEditorFixture& f) {
       Start(f, "rbYearly");
       f.Edit("edYearlyDateDay")->setText("29");
       // The month list counts from 0, so position 1 is stored as month 2.
       f.Combo("cbYearlyDateMonth")->setCurrentIndex(1);
       f.Edit("edYearlyDateInterval")->setText("4");
       f.Radio("rbDayCount")->setChecked(true);
       // Days and events share the setter SetEndCount; only the end type tells them apart.
       f.Edit("edDayCount")->setText("7");
     },
     {"Yearly.SetIndexKind 0", "Yearly.SetDay 29", "Yearly.SetMonth 2", "Yearly.SetInterval 4",
      "Freq.SetStartTime 0", "Freq.SetEndTime 0", "Freq.SetInterval 1", "Freq.SetInterval2 0",
      "SetEndCount 7", "Reset"}},
    {"yearly typed second friday of june",
     [](TEditorFixture& f) {
       Start(f, "rbYearly");
       f.Radio("rbYearlyIndex")->setChecked(true);
       f.Combo("cbYearlyIndexValue")->setEditText("2");
       f.Combo("cbYearlyIndexKind")->setCurrentIndex(7);
       // List position 7 is stored as kind 8, and month position 5 as month 6.
       f.Combo("cbYearlyIndexMonth")->setCurrentIndex(5);
       f.Edit("edYearlyIndexInterval")->setText("3");
     },
     {"Yearly.SetIndexKind 8", "Yearly.SetIndexValue 2", "Yearly.SetMonth 6",
      "Yearly.SetInterval 3", "Freq.SetStartTime 0", "Freq.SetEndTime 0", "Freq.SetInterval 1",
      "Freq.SetInterval2 0", "Reset"}},
    {"every 0 minutes is a single time",
     [](TEditorFixture& f) {
       Start(f, "rbDaily");
       // The 0 is handed to the setter as it is. zeroIntervalBecomesASingleTime shows what the
       // schedule makes of it.
       EveryFromTo(f, "0", 2, 8, 17);
     },
     {"Daily.SetEveryWeekDay true", "Freq.SetStartTime 28800000", "Freq.SetEndTime 61200000",
      "Freq.SetInterval2 0", "Freq.SetInterval 0", "Reset"}},
};

struct TErrorCase {
  const char* Name;
  TSetup Setup;
  // The whole text of the exception, compared exactly.
  const char* Message;
};

const TErrorCase ErrorCases[] = {
    {"no week day",
     [](TEditorFixture& f) {
       f.Radio("rbWeekly")->setChecked(true);
       // Monday is the only day checked at first, so clearing it leaves none.
       f.Get<QCheckBox>("cbWeeklyMon")->setChecked(false);
     },
     "At least one day of the week should be specified"},
    {"daily interval 0",
     [](TEditorFixture& f) {
       f.Radio("rbDaily")->setChecked(true);
       f.Radio("rbDailyInterval")->setChecked(true);
       f.Edit("edDailyInterval")->setText("0");
     },
     "Interval should be larger than 0"},
    {"weekly interval 0",
     [](TEditorFixture& f) {
       f.Radio("rbWeekly")->setChecked(true);
       f.Edit("edWeeklyInterval")->setText("0");
     },
     "Interval should be larger than 0"},
    {"monthly day 32",
     [](TEditorFixture& f) {
       f.Radio("rbMonthly")->setChecked(true);
       f.Edit("edMonthlyDay")->setText("32");
     },
     "Day values should fall in the range 1 .. 31"},
    {"yearly day 0",
     [](TEditorFixture& f) {
       f.Radio("rbYearly")->setChecked(true);
       f.Edit("edYearlyDateDay")->setText("0");
     },
     "Day values should fall in the range 1 .. 31"},
    {"index value 0",
     [](TEditorFixture& f) {
       f.Radio("rbMonthly")->setChecked(true);
       f.Radio("rbMonthlyEveryIndex")->setChecked(true);
       f.Combo("cbMonthlyIndexValue")->setEditText("0");
     },
     "IndexValue can not be 0"},
    {"end before start",
     [](TEditorFixture& f) {
       f.Radio("rbDaily")->setChecked(true);
       // The start, 17:00, is accepted first; the end at 8:00 is then refused.
       EveryFromTo(f, "1", 2, 17, 8);
     },
     "End time can not be before start time"},
    {"24 hours",
     [](TEditorFixture& f) {
       f.Radio("rbDaily")->setChecked(true);
       // 24 * 3600000 is 86400000 ms, a full day, which is just too long for an interval.
       EveryFromTo(f, "24", 3, 8, 17);
     },
     "Invalid time specification"},
    {"negative interval",
     [](TEditorFixture& f) {
       f.Radio("rbDaily")->setChecked(true);
       // "-5" passes as an integer, so the message is about the time and not about the number.
       EveryFromTo(f, "-5", 2, 8, 17);
     },
     "Invalid time specification"},
    {"random upper bound of a day",
     [](TEditorFixture& f) {
       f.Radio("rbDaily")->setChecked(true);
       f.Radio("rbFreqInterval1")->setChecked(true);
       f.Edit("edFreqInterval1")->setText("1");
       // The lower bound of 1 hour is valid, so it is the upper one, a full day, that is refused.
       f.Edit("edFreqInterval2")->setText("24");
       f.Combo("cbFreqIntervalUnit1")->setCurrentIndex(3);
     },
     "Invalid time specification"},
    {"letters",
     [](TEditorFixture& f) {
       f.Radio("rbWeekly")->setChecked(true);
       f.Edit("edWeeklyInterval")->setText("x");
     },
     "\"x\" is an invalid integer"},
    {"empty count",
     [](TEditorFixture& f) {
       f.Radio("rbWeekly")->setChecked(true);
       f.Radio("rbTriggerCount")->setChecked(true);
       f.Edit("edEventCount")->setText("");
     },
     "\"\" is an invalid integer"},
    {"typed index word",
     [](TEditorFixture& f) {
       f.Radio("rbYearly")->setChecked(true);
       f.Radio("rbYearlyIndex")->setChecked(true);
       // The words of the list are valid only as list entries; typed text has to be a number.
       f.Combo("cbYearlyIndexValue")->setEditText("first");
     },
     "\"first\" is an invalid integer"},
};

}  // namespace

class TStoreTest : public QObject {
  Q_OBJECT
  TEditorFixture F;

 private slots:
  void init() { F.Create(); }
  void cleanup() { F.Destroy(); }

  void settersAreCalledInOrder_data() {
    QTest::addColumn<int>("row");
    for (int i = 0; i < static_cast<int>(std::size(StoreCases)); ++i) {
      // The row carries only an index into the table, and the test function looks the case up
      // again.
      QTest::newRow(StoreCases[i].Name) << i;
    }
  }
  void settersAreCalledInOrder() {
    QFETCH(int, row);
    const TStoreCase& c = StoreCases[row];
    c.Setup(F);
    TCallLog log;
    const TIntfPtr<IOrbSchedule> schedule = CreateRecordingSchedule(log);
    F.Dialog().SaveToSchedule(*schedule);
    QStringList calls;
    for (const std::string& call : log) calls << QString::fromStdString(call);
    // The first three calls are left out here and checked below, since the kind and end type vary
    // by row. value() gives an empty string for a missing call, where at() would assert.
    QCOMPARE(calls.mid(3), c.Calls);
    QVERIFY2(calls.value(0).startsWith("SetRecurringType "), qPrintable(calls.value(0)));
    QCOMPARE(calls.value(1), "SetStartDate " + Start0305);
    QVERIFY2(calls.value(2).startsWith("SetEndType "), qPrintable(calls.value(2)));
  }

  // The end list follows the end kinds (never, date, count, days), not the screen order.
  void endTypeFollowsTheEndKinds_data() {
    QTest::addColumn<QString>("radio");
    QTest::addColumn<int>("kind");
    QTest::newRow("never") << "rbInfinite" << 0;
    QTest::newRow("date") << "rbDate" << 1;
    QTest::newRow("event count") << "rbTriggerCount" << 2;
    QTest::newRow("day count") << "rbDayCount" << 3;
  }
  void endTypeFollowsTheEndKinds() {
    QFETCH(QString, radio);
    QFETCH(int, kind);
    F.Radio("rbDaily")->setChecked(true);
    // The temporary byte array lives until the end of the full expression, so the pointer stays
    // valid during the call.
    F.Radio(radio.toLatin1().constData())->setChecked(true);
    const TIntfPtr<IOrbSchedule> schedule = CreateSchedule();
    F.Dialog().SaveToSchedule(*schedule);
    QCOMPARE(static_cast<int>(schedule->EndType()), kind);
  }

  void refusedValuesStopTheStore_data() {
    QTest::addColumn<int>("row");
    for (int i = 0; i < static_cast<int>(std::size(ErrorCases)); ++i) {
      QTest::newRow(ErrorCases[i].Name) << i;
    }
  }
  void refusedValuesStopTheStore() {
    QFETCH(int, row);
    const TErrorCase& c = ErrorCases[row];
    c.Setup(F);
    TCallLog log;
    const TIntfPtr<IOrbSchedule> schedule = CreateRecordingSchedule(log);
    QString message;
    try {
      // If nothing is thrown, the message stays empty and the comparison below fails.
      F.Dialog().SaveToSchedule(*schedule);
    } catch (const Exception& e) {
      message = QString::fromStdString(e.Message());
    }
    QCOMPARE(message, QString::fromLatin1(c.Message));
    // Has to come before front() and back(), which are undefined on an empty vector.
    QVERIFY(!log.empty());
    // "SetRecurringType " with its space is 17 characters long. The kind is therefore stored
    // before any of these values is refused.
    QCOMPARE(QString::fromStdString(log.front()).left(17), QStringLiteral("SetRecurringType "));
    // Reset is the last call of a complete store, as the lists in StoreCases show, so a log ending
    // in it would mean the store ran through.
    QVERIFY(log.back() != "Reset");
  }

  // What was set before the refused value stays set.
  void endBeforeStartKeepsTheStartTime() {
    F.Radio("rbDaily")->setChecked(true);
    EveryFromTo(F, "1", 2, 17, 8);
    const TIntfPtr<IOrbSchedule> schedule = CreateSchedule();
    // Passes only for EOrbScheduleError or a class derived from it; another exception fails the
    // test.
    QVERIFY_THROWS_EXCEPTION(EOrbScheduleError, F.Dialog().SaveToSchedule(*schedule));
    QCOMPARE(Query<IOrbScheduleDayFrequency>(schedule)->StartTime(), 17u * 3'600'000u);
    QCOMPARE(schedule->RecurringType(), TScheduleRecurringKind::srkDaily);
  }

  void zeroIntervalBecomesASingleTime() {
    F.Radio("rbDaily")->setChecked(true);
    EveryFromTo(F, "0", 2, 8, 17);
    const TIntfPtr<IOrbSchedule> schedule = CreateSchedule();
    F.Dialog().SaveToSchedule(*schedule);
    const auto frequency = Query<IOrbScheduleDayFrequency>(schedule);
    // The end moves from 17:00 back to the start and the interval of 0 becomes 1, the same values
    // that a single time is stored with.
    QCOMPARE(frequency->EndTime(), frequency->StartTime());
    QCOMPARE(frequency->Interval(), 1u);
  }

  void lastCheckedIndexLooksFromTheHighestDown() {
    QRadioButton a, b, c;
    // Auto-exclusive radio buttons uncheck their siblings; without it two of them can be checked
    // at once.
    a.setAutoExclusive(false);
    b.setAutoExclusive(false);
    c.setAutoExclusive(false);
    const std::array<QRadioButton*, 3> buttons = {&a, &b, &c};
    QCOMPARE(TFrmScheduleEditor::LastCheckedIndex(buttons, 2), -1);
    a.setChecked(true);
    c.setChecked(true);
    QCOMPARE(TFrmScheduleEditor::LastCheckedIndex(buttons, 2), 2);
    // The search starts at index 1 and so passes over c; b is not checked, which leaves a at index
    // 0.
    QCOMPARE(TFrmScheduleEditor::LastCheckedIndex(buttons, 1), 0);
    // A start beyond the array is allowed: the search then begins at the last button and finds c
    // at index 2.
    QCOMPARE(TFrmScheduleEditor::LastCheckedIndex(buttons, 9), 2);
  }
};

int RunStoreTests(int argc, char** argv) {
  TStoreTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "StoreTest.moc"

}  // namespace orb
