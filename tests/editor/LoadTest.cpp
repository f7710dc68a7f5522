// SetSchedule shows a schedule's settings in the controls.
#include <QCheckBox>

#include "EditorFixture.h"
#include "EditorTests.h"
#include "engine/OrbSchedule.h"

namespace orb {

namespace {

// In milliseconds, the unit of the schedule's times of day and intervals.
constexpr std::uint32_t Hour = 3'600'000;

// The time goes in as whole milliseconds since midnight and does not pass through the
// floating-point date, so it cannot pick up a rounding error. For example, 14 * Hour + 30 * 60'000
// is 52'200'000, which is 14:30:00.
TTimeStamp Stamp(int year, int month, int day, std::int32_t msecs) {
  return {msecs, DateTimeToTimeStamp(EncodeDate(year, static_cast<std::uint16_t>(month),
                                                static_cast<std::uint16_t>(day)))
                     .Date};
}

}  // namespace

// A test sets up the fresh schedule S through its interfaces, calls Load and compares the controls
// with what was set. Where a setting must not touch a control, the test puts a telltale value into
// it before loading and expects to find it again.
class TLoadTest : public QObject {
  Q_OBJECT
  TEditorFixture F;
  TIntfPtr<IOrbSchedule> S;

  // The idle wait brings panels and enabled states in line with the options that loading has
  // checked, so tests can ask for visibility right afterwards.
  void Load() {
    F.Dialog().SetSchedule(S);
    TEditorFixture::WaitIdle();
  }
  void MakeRecurring(TScheduleRecurringKind kind) { S->SetRecurringType(kind); }
  // This is another interface of the same schedule, so what is set through it is part of the next
  // Load.
  TIntfPtr<IOrbScheduleDayFrequency> Frequency() { return Query<IOrbScheduleDayFrequency>(S); }

 private slots:
  void init() {
    F.Create();
    S = CreateSchedule();
  }
  void cleanup() {
    S.reset();
    F.Destroy();
  }

  void startShowsDateAndTime() {
    S->SetStartDate(Stamp(2024, 3, 5, 14 * Hour + 30 * 60'000));
    Load();
    QCOMPARE(F.Picker("dtpStartDate")->text(), TEditorFixture::ShownDate(QDate(2024, 3, 5)));
    QCOMPARE(F.Picker("dtpStartTime")->text(), QStringLiteral("14:30:00"));
    // The dialog must give back the very schedule it was handed, not another one with equal
    // settings.
    QCOMPARE(F.Dialog().Schedule(), S);
  }

  // A one-shot schedule as OK stores it: ends at its start.
  void oneShotShowsItsEndAndLeavesTheFrequency() {
    const TTimeStamp start = Stamp(2024, 3, 5, 14 * Hour + 30 * 60'000);
    S->SetStartDate(start);
    S->SetEndType(TScheduleEndKind::sekDate);
    S->SetEndDate(start);
    // The frequency row is changed before loading. The check mark and the 7 are not taken from the
    // schedule, so finding them afterwards shows that a one-shot load leaves this part alone.
    F.Radio("rbFreqInterval")->setChecked(true);
    F.Edit("edFreqInterval")->setText(QStringLiteral("7"));
    Load();
    // No recurring type was set on S, so a newly created schedule loads as a single shot.
    QVERIFY(F.Radio("rbSingleShot")->isChecked());
    QVERIFY(F.Radio("rbDate")->isChecked());
    QCOMPARE(F.Picker("dtpEndDate")->text(), TEditorFixture::ShownDate(QDate(2024, 3, 5)));
    QCOMPARE(F.Picker("dtpEndTime")->text(), QStringLiteral("14:30:00"));
    QVERIFY(F.Radio("rbFreqInterval")->isChecked());
    QCOMPARE(F.Edit("edFreqInterval")->text(), QStringLiteral("7"));
  }

  void dailyEveryWeekdayLeavesTheInterval() {
    MakeRecurring(TScheduleRecurringKind::srkDaily);
    Query<IOrbDailySchedule>(S)->SetEveryWeekDay(true);
    // No interval could be shown as this text, so its survival proves that the field was not
    // written at all.
    F.Edit("edDailyInterval")->setText(QStringLiteral("abc"));
    Load();
    QVERIFY(F.Radio("rbDaily")->isChecked());
    QVERIFY(F.Radio("rbDailyEveryWeekDay")->isChecked());
    QCOMPARE(F.Edit("edDailyInterval")->text(), QStringLiteral("abc"));
    QVERIFY(F.Get("pnlDailySchedule")->isVisible());
  }

  void dailyEveryNDays() {
    MakeRecurring(TScheduleRecurringKind::srkDaily);
    const auto daily = Query<IOrbDailySchedule>(S);
    // The weekday option has to be off for the interval row to be chosen; only then does the 3
    // have a place to be shown.
    daily->SetEveryWeekDay(false);
    daily->SetInterval(3);
    Load();
    QVERIFY(F.Radio("rbDailyInterval")->isChecked());
    QCOMPARE(F.Edit("edDailyInterval")->text(), QStringLiteral("3"));
  }

  void weeklyChecksExactlyItsDays() {
    MakeRecurring(TScheduleRecurringKind::srkWeekly);
    const auto weekly = Query<IOrbWeeklySchedule>(S);
    weekly->SetDaysOfWeek({TScheduleWeekDay::swdTuesday, TScheduleWeekDay::swdSunday});
    weekly->SetInterval(2);
    Load();
    QVERIFY(F.Radio("rbWeekly")->isChecked());
    // Monday is checked in a fresh dialog but is not among the days set, so loading has to clear
    // boxes as well as check them.
    const std::pair<const char*, bool> days[] = {{"cbWeeklyMon", false}, {"cbWeeklyTue", true},
                                                 {"cbWeeklyWed", false}, {"cbWeeklyThu", false},
                                                 {"cbWeeklyFri", false}, {"cbWeeklySat", false},
                                                 {"cbWeeklySun", true}};
    for (const auto& [box, checked] : days) QCOMPARE(F.Get<QCheckBox>(box)->isChecked(), checked);
    QCOMPARE(F.Edit("edWeeklyInterval")->text(), QStringLiteral("2"));
  }

  void monthlyIndexValueShowsItemOrText_data() {
    // The item is the index in the list, or -1 when no item fits and the value stands in the combo
    // box as a plain number.
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("text");
    // The last item, index 4, belongs to -1, while positive values count from index 0: 1 gives 0
    // and 3 gives 2.
    QTest::newRow("last") << -1 << 4 << "Last";
    QTest::newRow("first") << 1 << 0 << "1st";
    QTest::newRow("third") << 3 << 2 << "3rd";
    // Subtracting one would give index 4 and show "Last" for 5. The value must appear as a number
    // instead, as must -2, so that a setting without an item is not shown as a different one.
    QTest::newRow("fifth") << 5 << -1 << "5";
    QTest::newRow("second last") << -2 << -1 << "-2";
  }
  void monthlyIndexValueShowsItemOrText() {
    QFETCH(int, value);
    QFETCH(int, item);
    QFETCH(QString, text);
    MakeRecurring(TScheduleRecurringKind::srkMonthly);
    const auto monthly = Query<IOrbMonthlySchedule>(S);
    // Any kind but sikNone makes this an index schedule, which is what selects
    // rbMonthlyEveryIndex.
    monthly->SetIndexKind(TScheduleIndexKind::sikWeekendDay);
    monthly->SetIndexValue(value);
    monthly->SetInterval(6);
    Load();
    QVERIFY(F.Radio("rbMonthlyEveryIndex")->isChecked());
    QCOMPARE(F.Combo("cbMonthlyIndexValue")->currentIndex(), item);
    QCOMPARE(F.Combo("cbMonthlyIndexValue")->currentText(), text);
    QCOMPARE(F.Combo("cbMonthlyIndexType")->currentText(), QStringLiteral("weekendday"));
    QCOMPARE(F.Edit("edMonthlyIndexInterval")->text(), QStringLiteral("6"));
  }

  void monthlyDayOfEveryMonths() {
    MakeRecurring(TScheduleRecurringKind::srkMonthly);
    const auto monthly = Query<IOrbMonthlySchedule>(S);
    // With sikNone the schedule goes by day number, so the day row is chosen and its own month
    // field takes the interval, not the one of the index row.
    monthly->SetIndexKind(TScheduleIndexKind::sikNone);
    monthly->SetDay(15);
    monthly->SetInterval(3);
    Load();
    QVERIFY(F.Radio("rbMonthlyDay")->isChecked());
    QCOMPARE(F.Edit("edMonthlyDay")->text(), QStringLiteral("15"));
    QCOMPARE(F.Edit("edMonthlyEveryMonth")->text(), QStringLiteral("3"));
  }

  void yearlyOnTheTwentyNinthOfFebruaryEveryFourYears() {
    MakeRecurring(TScheduleRecurringKind::srkYearly);
    const auto yearly = Query<IOrbYearlySchedule>(S);
    yearly->SetIndexKind(TScheduleIndexKind::sikNone);
    // The day exists only in leap years. Loading must show it unchanged, whatever the current year
    // is.
    yearly->SetDay(29);
    yearly->SetMonth(2);
    yearly->SetInterval(4);
    Load();
    QVERIFY(F.Radio("rbYearlyDate")->isChecked());
    QCOMPARE(F.Edit("edYearlyDateDay")->text(), QStringLiteral("29"));
    QCOMPARE(F.Combo("cbYearlyDateMonth")->currentText(), QStringLiteral("february"));
    QCOMPARE(F.Edit("edYearlyDateInterval")->text(), QStringLiteral("4"));
    QVERIFY(F.Get("pnlYearlySchedule")->isVisible());
  }

  void yearlyIndex() {
    MakeRecurring(TScheduleRecurringKind::srkYearly);
    const auto yearly = Query<IOrbYearlySchedule>(S);
    yearly->SetIndexKind(TScheduleIndexKind::sikSunday);
    yearly->SetIndexValue(-1);
    // Months count from 1 in the schedule, so 12 is the twelfth item, at index 11.
    yearly->SetMonth(12);
    yearly->SetInterval(2);
    Load();
    QVERIFY(F.Radio("rbYearlyIndex")->isChecked());
    QCOMPARE(F.Combo("cbYearlyIndexValue")->currentText(), QStringLiteral("Last"));
    QCOMPARE(F.Combo("cbYearlyIndexKind")->currentText(), QStringLiteral("sunday"));
    QCOMPARE(F.Combo("cbYearlyIndexMonth")->currentText(), QStringLiteral("december"));
    QCOMPARE(F.Edit("edYearlyIndexInterval")->text(), QStringLiteral("2"));
  }

  void endKinds_data() {
    // The kind travels as a number and is cast back in the test. The end by date is tested in
    // endDate, because it shows in two pickers and not in an edit field.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("edit");
    QTest::newRow("never") << 0 << "rbInfinite"
                           << "";
    QTest::newRow("event count") << 2 << "rbTriggerCount"
                                 << "edEventCount";
    QTest::newRow("day count") << 3 << "rbDayCount"
                               << "edDayCount";
  }
  void endKinds() {
    QFETCH(int, kind);
    QFETCH(QString, radio);
    QFETCH(QString, edit);
    MakeRecurring(TScheduleRecurringKind::srkDaily);
    S->SetEndType(static_cast<TScheduleEndKind>(kind));
    // The schedule has a single end count. The end kind decides whether the 10 appears as a number
    // of events or of days.
    S->SetEndCount(10);
    Load();
    QVERIFY(F.Radio(radio.toLatin1().constData())->isChecked());
    if (!edit.isEmpty()) QCOMPARE(F.Edit(edit.toLatin1().constData())->text(), "10");
  }

  void endDate() {
    MakeRecurring(TScheduleRecurringKind::srkDaily);
    S->SetEndType(TScheduleEndKind::sekDate);
    // 86'399'000 is one second short of the 86'400'000 milliseconds of a day, hence 23:59:59.
    S->SetEndDate(Stamp(2024, 12, 31, 86'399'000));
    Load();
    QVERIFY(F.Radio("rbDate")->isChecked());
    QCOMPARE(F.Picker("dtpEndDate")->text(), TEditorFixture::ShownDate(QDate(2024, 12, 31)));
    QCOMPARE(F.Picker("dtpEndTime")->text(), QStringLiteral("23:59:59"));
  }

  void dayFrequencyChoosesRowAndUnit_data() {
    // The columns are uint, and Qt Test requires the streamed values to have exactly the column's
    // type. That is why the literals carry a u; the products with Hour are unsigned already.
    QTest::addColumn<uint>("start");
    QTest::addColumn<uint>("end");
    QTest::addColumn<uint>("interval");
    QTest::addColumn<uint>("interval2");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("upper");
    // The largest unit that gives a whole number is expected. 90'000 ms is one and a half minutes,
    // so it shows as 90 seconds.
    QTest::newRow("seconds") << 8 * Hour << 17 * Hour << 90'000u << 0u << "rbFreqInterval"
                             << "Seconds"
                             << "90"
                             << "";
    // 7'200'000 ms is exactly two hours, so neither 120 minutes nor 7200 seconds is shown.
    QTest::newRow("hours") << 8 * Hour << 17 * Hour << 7'200'000u << 0u << "rbFreqInterval"
                           << "Hours"
                           << "2"
                           << "";
    // 1'500 ms is not a whole number of seconds, which leaves milliseconds.
    QTest::newRow("milliseconds") << 8 * Hour << 17 * Hour << 1'500u << 0u << "rbFreqInterval"
                                  << "Milliseconds"
                                  << "1500"
                                  << "";
    QTest::newRow("minutes") << 8 * Hour << 17 * Hour << 120'000u << 0u << "rbFreqInterval"
                             << "Minutes"
                             << "2"
                             << "";
    // Both bounds in the one unit that shows both exactly, and as they are.
    QTest::newRow("random") << 8 * Hour << 17 * Hour << 60'000u << 150'000u << "rbFreqInterval1"
                            << "Seconds"
                            << "60"
                            << "150";
    // Both bounds are whole minutes here, 1 and 3. In the row above, 150'000 ms is two and a half
    // minutes, so both bounds go down to seconds, although 60'000 alone would fit minutes.
    QTest::newRow("random in minutes")
        << 8 * Hour << 17 * Hour << 60'000u << 180'000u << "rbFreqInterval1"
        << "Minutes"
        << "1"
        << "3";
    // An upper bound other than zero selects the random row, even when it is below the lower one.
    // The two are shown in the order they are stored, 2 and 1, without being swapped.
    QTest::newRow("random upper not above")
        << 8 * Hour << 17 * Hour << 120'000u << 60'000u << "rbFreqInterval1"
        << "Minutes"
        << "2"
        << "1";
    QTest::newRow("random seconds")
        << 8 * Hour << 17 * Hour << 5'000u << 30'000u << "rbFreqInterval1"
        << "Seconds"
        << "5"
        << "30";
    // Equal start and end times mean once a day. That takes precedence over the intervals, which
    // would otherwise select the random row with 60 and 150 seconds.
    QTest::newRow("once") << 9 * Hour << 9 * Hour << 60'000u << 150'000u << "rbFreqOneshot"
                          << ""
                          << ""
                          << "";
  }
  void dayFrequencyChoosesRowAndUnit() {
    QFETCH(uint, start);
    QFETCH(uint, end);
    QFETCH(uint, interval);
    QFETCH(uint, interval2);
    QFETCH(QString, row);
    QFETCH(QString, unit);
    QFETCH(QString, number);
    QFETCH(QString, upper);
    MakeRecurring(TScheduleRecurringKind::srkDaily);
    const auto frequency = Frequency();
    // Start and end are milliseconds since midnight, so 8 * Hour must read 08:00:00 in the
    // pickers.
    frequency->SetStartTime(start);
    frequency->SetEndTime(end);
    frequency->SetInterval(interval);
    frequency->SetInterval2(interval2);
    Load();
    QVERIFY(F.Radio(row.toLatin1().constData())->isChecked());
    if (row == QLatin1String("rbFreqOneshot")) {
      QCOMPARE(F.Picker("dtpDayFreqOneshot")->text(), QStringLiteral("09:00:00"));
    } else if (row == QLatin1String("rbFreqInterval")) {
      QCOMPARE(F.Combo("cbFreqIntervalUnit")->currentText(), unit);
      QCOMPARE(F.Edit("edFreqInterval")->text(), number);
      // With a plain interval the times are expected in the pickers of both interval rows, so
      // switching to the random row keeps the loaded span.
      for (const char* from : {"dtpFreqFrom", "dtpFreqFrom1"}) {
        QCOMPARE(F.Picker(from)->text(), QStringLiteral("08:00:00"));
      }
      for (const char* to : {"dtpFreqTo", "dtpFreqTo1"}) {
        QCOMPARE(F.Picker(to)->text(), QStringLiteral("17:00:00"));
      }
    } else {
      QCOMPARE(F.Combo("cbFreqIntervalUnit1")->currentText(), unit);
      QCOMPARE(F.Edit("edFreqInterval1")->text(), number);
      QCOMPARE(F.Edit("edFreqInterval2")->text(), upper);
      QCOMPARE(F.Picker("dtpFreqFrom1")->text(), QStringLiteral("08:00:00"));
      QCOMPARE(F.Picker("dtpFreqTo1")->text(), QStringLiteral("17:00:00"));
      // The plain interval row must not take over the random numbers: after loading 60 to 150
      // seconds it still reads 1.
      QCOMPARE(F.Edit("edFreqInterval")->text(), QStringLiteral("1"));
    }
  }

  // Loading stops at an index kind the dialog cannot show, the schedule is kept all the same.
  void unknownIndexKindIsReported() {
    MakeRecurring(TScheduleRecurringKind::srkMonthly);
    try {
      // The setter may refuse the value with an exception. The dialog can then never meet such a
      // schedule, and the test is skipped rather than failed.
      Query<IOrbMonthlySchedule>(S)->SetIndexKind(static_cast<TScheduleIndexKind>(11));
    } catch (const std::exception&) {
      QSKIP("the schedule refuses unknown index kinds itself");
    }
    // An end kind other than the dialog's initial one is set, so that the check below can tell
    // whether loading got as far as the end settings.
    S->SetEndType(TScheduleEndKind::sekTriggerCount);
    // SetSchedule is called directly because the exception itself is the expected result.
    QVERIFY_THROWS_EXCEPTION(EOrbScheduleError, F.Dialog().SetSchedule(S));
    QCOMPARE(F.Dialog().Schedule(), S);
    // The two checks show where loading stopped: the kind had been taken over, while the end still
    // stands at rbInfinite and not at the trigger count set above.
    QVERIFY(F.Radio("rbMonthly")->isChecked());
    QVERIFY(F.Radio("rbInfinite")->isChecked());
  }
};

// The number of failed tests is returned, with 0 for a group without failures.
int RunLoadTests(int argc, char** argv) {
  TLoadTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "LoadTest.moc"

}  // namespace orb
