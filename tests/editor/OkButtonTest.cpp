// OK stores the settings into the edited schedule only when every setter accepts them;
// otherwise it shows the error and the dialog stays open with the schedule untouched.
#include <QCheckBox>
#include <QPushButton>
#include <QTimer>

#include "EditorFixture.h"
#include "EditorTests.h"
#include "RecordingSchedule.h"

namespace orb {

// Qt Test calls init and cleanup around each test function and each data row, so every case starts
// with its own dialog and a schedule nothing has been stored into. Results are checked on three
// sides: the messages shown, the dialog's visibility and ModalResult, and what reached the
// schedule, read from its getters or from Log.
class TOkButtonTest : public QObject {
  Q_OBJECT
  TEditorFixture F;
  // The schedule made in init writes into this log by reference. Being declared before Edited, the
  // log is destroyed after it.
  TCallLog Log;
  TIntfPtr<IOrbSchedule> Edited;

  // click() runs the connected slots before it returns, so the checks can follow directly without
  // waiting for events.
  void PressOk() const { F.Get<QPushButton>("btnOk")->click(); }

 private slots:
  void init() {
    F.Create();
    Edited = CreateRecordingSchedule(Log);
    F.Dialog().SetSchedule(Edited);
    // Whatever setting up and loading the dialog recorded is dropped here; from now on an entry in
    // Log comes from what the test itself triggers.
    Log.clear();
  }
  void cleanup() {
    // The test gives up its own reference before the dialog is destroyed.
    Edited.reset();
    F.Destroy();
  }

  void validSettingsAreStoredAndClose() {
    F.Radio("rbWeekly")->setChecked(true);
    F.Edit("edWeeklyInterval")->setText(QStringLiteral("3"));
    PressOk();
    QVERIFY(TEditorFixture::TakeErrors().isEmpty());
    QVERIFY(!F.Dialog().isVisible());
    QCOMPARE(F.Dialog().ModalResult(), TModalResult::mrOk);
    QCOMPARE(Edited->RecurringType(), TScheduleRecurringKind::srkWeekly);
    QCOMPARE(Query<IOrbWeeklySchedule>(Edited)->Interval(), 3u);
    // back() on an empty log would be undefined; QVERIFY leaves the function when it fails. The
    // getters read above add no entries, so the last one still comes from OK and shows that Reset
    // follows the setters.
    QVERIFY(!Log.empty());
    QCOMPARE(Log.back(), std::string("Reset"));
  }

  // The rows separate text that is no integer from integers that do not fit. 4294967296 is one
  // above the largest unsigned 32-bit value and -2147483649 one below the smallest signed one,
  // while -1 is a valid integer but no count of weeks.
  void refusedSettingsKeepTheDialogOpen_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("no interval") << "edWeeklyInterval"
                                 << "0"
                                 << "Interval should be larger than 0";
    QTest::newRow("not a number") << "edWeeklyInterval"
                                  << "two"
                                  << "\"two\" is an invalid integer";
    QTest::newRow("beyond 32 bits") << "edWeeklyInterval"
                                    << "4294967296"
                                    << "\"4294967296\" is out of range";
    QTest::newRow("negative weeks") << "edWeeklyInterval"
                                    << "-1"
                                    << "\"-1\" is out of range";
    QTest::newRow("below 32 bits") << "edWeeklyInterval"
                                   << "-2147483649"
                                   << "\"-2147483649\" is out of range";
    // In milliseconds 1200 hours come to 4,320,000,000, more than the 4,294,967,295 an unsigned
    // 32-bit value can hold, although 1200 itself is a small number.
    QTest::newRow("1200 hours") << "edFreqInterval"
                                << "1200"
                                << "\"1200\" Hours is out of range";
    // Twenty nines exceed even an unsigned 64-bit value, and such text is reported as an invalid
    // integer, not as out of range.
    QTest::newRow("beyond 64 bits") << "edFreqInterval"
                                    << "99999999999999999999"
                                    << "\"99999999999999999999\" is an invalid integer";
  }
  void refusedSettingsKeepTheDialogOpen() {
    QFETCH(QString, edit);
    QFETCH(QString, text);
    QFETCH(QString, message);
    F.Radio("rbWeekly")->setChecked(true);
    F.Radio("rbFreqInterval")->setChecked(true);
    // Index 3 is the unit that the "1200 hours" row names in its message. The rows for the weekly
    // interval do not depend on it.
    F.Combo("cbFreqIntervalUnit")->setCurrentIndex(3);
    F.Edit(edit.toLatin1().constData())->setText(text);
    PressOk();
    QCOMPARE(TEditorFixture::TakeErrors(), QStringList{message});
    QVERIFY(F.Dialog().isVisible());
    QCOMPARE(F.Dialog().ModalResult(), TModalResult::mrNone);
    // Not a single setter may have been called, not even one for a setting that is valid by
    // itself: the weekly kind chosen above must not arrive without its interval.
    QCOMPARE(Log.size(), std::size_t{0});
    QCOMPARE(Edited->RecurringType(), TScheduleRecurringKind::srkOneShot);
  }

  // After the message the control the value came from has the focus, its text selected;
  // each of the six intervals that may be 0 is named by its own field. OK, and Run for the
  // row of that name.
  void errorPointsAtItsField_data() {
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    const QString noInterval = QStringLiteral("Interval should be larger than 0");
    QTest::newRow("daily") << QStringList{"rbDaily", "rbDailyInterval"} << "edDailyInterval"
                           << "0" << noInterval;
    QTest::newRow("weekly") << QStringList{"rbWeekly"} << "edWeeklyInterval"
                            << "0" << noInterval;
    QTest::newRow("monthly day") << QStringList{"rbMonthly", "rbMonthlyDay"}
                                 << "edMonthlyEveryMonth"
                                 << "0" << noInterval;
    QTest::newRow("monthly the") << QStringList{"rbMonthly", "rbMonthlyEveryIndex"}
                                 << "edMonthlyIndexInterval"
                                 << "0" << noInterval;
    QTest::newRow("yearly on") << QStringList{"rbYearly", "rbYearlyDate"} << "edYearlyDateInterval"
                               << "0" << noInterval;
    QTest::newRow("yearly the") << QStringList{"rbYearly", "rbYearlyIndex"}
                                << "edYearlyIndexInterval"
                                << "0" << noInterval;
    QTest::newRow("day of month") << QStringList{"rbMonthly", "rbMonthlyDay"} << "edMonthlyDay"
                                  << "32"
                                  << "Day values should fall in the range 1 .. 31";
    QTest::newRow("event count") << QStringList{"rbWeekly", "rbTriggerCount"} << "edEventCount"
                                 << "ten"
                                 << "\"ten\" is an invalid integer";
    QTest::newRow("frequency") << QStringList{"rbWeekly", "rbFreqInterval"} << "edFreqInterval"
                               << "1440"
                               << "Invalid time specification";
    QTest::newRow("run") << QStringList{"rbWeekly"} << "edWeeklyInterval"
                         << "0" << noInterval;
  }
  void errorPointsAtItsField() {
    QFETCH(QStringList, checked);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);
    // The names are checked in the order of the row, the recurrence kind first and the option
    // inside it second.
    for (const QString& name : checked) F.Radio(name.toLatin1().constData())->setChecked(true);
    TEditorFixture::WaitIdle();
    QLineEdit* edit = F.Edit(field.toLatin1().constData());
    edit->setText(text);
    // Comparing with a QLatin1String compares the characters of the tag; two plain char pointers
    // would compare addresses.
    const char* button = QTest::currentDataTag() == QLatin1String("run") ? "btnTest" : "btnOk";
    // click() does not move the focus. Putting it on the button first makes sure that the error
    // handling, and not an earlier step, brought it to the field.
    F.Get<QPushButton>(button)->setFocus();
    F.Get<QPushButton>(button)->click();
    QCOMPARE(TEditorFixture::TakeErrors(), QStringList{message});
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(edit->selectedText(), text);
  }

  // An index value typed into a combo box, and an end before the start, point at their boxes.
  void errorPointsAtItsBox() {
    F.Radio("rbMonthly")->setChecked(true);
    F.Radio("rbMonthlyEveryIndex")->setChecked(true);
    TEditorFixture::WaitIdle();
    F.Combo("cbMonthlyIndexValue")->setEditText(QStringLiteral("0"));
    PressOk();
    QCOMPARE(TEditorFixture::TakeErrors(), QStringList{"IndexValue can not be 0"});
    // The line edit inside an editable combo box has the box as its focus proxy, so the
    // application reports the box itself as the focus widget.
    QCOMPARE(QApplication::focusWidget(), F.Combo("cbMonthlyIndexValue"));
    QCOMPARE(F.Combo("cbMonthlyIndexValue")->lineEdit()->selectedText(), QStringLiteral("0"));

    // A valid index has to be back in place, or the next OK could stop at it again and never get
    // to the times.
    F.Combo("cbMonthlyIndexValue")->setCurrentIndex(0);
    F.Radio("rbFreqInterval")->setChecked(true);
    TEditorFixture::WaitIdle();
    // From 17:00 to 08:00 runs backwards. Each value is valid alone, and the end is the box that
    // gets the focus.
    F.SetTime("dtpFreqFrom", 17, 0);
    F.SetTime("dtpFreqTo", 8, 0);
    PressOk();
    QCOMPARE(TEditorFixture::TakeErrors(), QStringList{"End time can not be before start time"});
    QCOMPARE(QApplication::focusWidget(), F.Get("dtpFreqTo"));
  }

  // 4294967295 is 2^32 - 1, the upper limit of the count. A conversion through a signed 32-bit
  // integer would refuse it or turn it into -1.
  void largestUnsignedCountIsTaken() {
    F.Radio("rbWeekly")->setChecked(true);
    F.Radio("rbTriggerCount")->setChecked(true);
    F.Edit("edEventCount")->setText(QStringLiteral("4294967295"));
    PressOk();
    QVERIFY(TEditorFixture::TakeErrors().isEmpty());
    QCOMPARE(Edited->EndCount(), 4'294'967'295u);
  }

  // The index value is signed, so its upper limit is 2147483647. 3000000000 would fit an unsigned
  // value, but forced into a signed one it would wrap to -1294967296 and pass as an index counted
  // from the other direction.
  void typedIndexValueBeyond32BitsIsRefused() {
    F.Radio("rbMonthly")->setChecked(true);
    F.Radio("rbMonthlyEveryIndex")->setChecked(true);
    F.Combo("cbMonthlyIndexValue")->setEditText(QStringLiteral("3000000000"));
    PressOk();
    QCOMPARE(TEditorFixture::TakeErrors(), QStringList{"\"3000000000\" is out of range"});
    QVERIFY(Log.empty());
  }

  // A start the date picker cannot show loads as "NULL"; OK refuses to store a day that was
  // never entered in its place.
  void startShownAsNullIsNotStored() {
    // This test uses a plain schedule in place of the recording one, so it compares the start date
    // itself and does not look at Log.
    const TIntfPtr<IOrbSchedule> early = CreateSchedule();
    // The added 0.5 is half a day, which makes the start noon on 1 June of the year 50.
    const TTimeStamp start = DateTimeToTimeStamp(EncodeDate(50, 6, 1) + 0.5);
    early->SetStartDate(start);
    F.Dialog().SetSchedule(early);
    QVERIFY(F.Picker("dtpStartDate")->IsNull());
    QCOMPARE(F.Picker("dtpStartDate")->text(), QStringLiteral("NULL"));
    PressOk();
    QCOMPARE(TEditorFixture::TakeErrors(), QStringList{"A date or time holds no value (NULL)"});
    QVERIFY(F.Dialog().isVisible());
    QCOMPARE(early->StartDate(), start);
    // Only the day is entered. The expected noon below therefore has to come from the start that
    // was loaded, which shows that its time survived both the NULL date and the refused OK.
    F.SetDate("dtpStartDate", 2024, 3, 5);
    PressOk();
    QVERIFY(TEditorFixture::TakeErrors().isEmpty());
    QCOMPARE(early->StartDate(), DateTimeToTimeStamp(EncodeDate(2024, 3, 5) + 0.5));
  }

  void okBeforeAnyScheduleStoresNothing() {
    // init has already given the dialog a schedule, so a new dialog is needed to have one without.
    // OK then closes as usual and reports mrOk, with no error.
    F.Destroy();
    F.Create();
    F.Radio("rbWeekly")->setChecked(true);
    PressOk();
    QVERIFY(TEditorFixture::TakeErrors().isEmpty());
    QCOMPARE(F.Dialog().ModalResult(), TModalResult::mrOk);
    QVERIFY(!F.Dialog().Schedule());
  }

  void cancelLeavesTheScheduleUntouched() {
    F.Radio("rbYearly")->setChecked(true);
    F.Get<QPushButton>("btnCancel")->click();
    QCOMPARE(F.Dialog().ModalResult(), TModalResult::mrCancel);
    // An empty log rules out Reset as well as the setters, which comparing the values alone could
    // not do.
    QVERIFY(Log.empty());
  }

  void showModalReturnsTheResult_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("ok") << "btnOk" << static_cast<int>(TModalResult::mrOk);
    QTest::newRow("cancel") << "btnCancel" << static_cast<int>(TModalResult::mrCancel);
  }
  void showModalReturnsTheResult() {
    QFETCH(QString, button);
    QFETCH(int, result);
    // The dialog is already on show from init; it is hidden so that ShowModal opens it itself.
    F.Dialog().hide();
    auto* pressed = F.Get<QPushButton>(button.toLatin1().constData());
    // ShowModal does not return until the dialog closes, so the click is queued beforehand and
    // delivered by the event loop that runs inside it.
    QTimer::singleShot(0, pressed, &QPushButton::click);
    QCOMPARE(static_cast<int>(F.Dialog().ShowModal()), result);
  }

  // Enter in an edit presses the default button, OK, which stores what was entered.
  void enterInAnEditIsOk() {
    F.Radio("rbWeekly")->setChecked(true);
    QLineEdit* interval = F.Edit("edWeeklyInterval");
    interval->setText(QStringLiteral("4"));
    QTest::keyClick(interval, Qt::Key_Return);
    QVERIFY(!F.Dialog().isVisible());
    QCOMPARE(F.Dialog().ModalResult(), TModalResult::mrOk);
    QCOMPARE(Query<IOrbWeeklySchedule>(Edited)->Interval(), 4u);
  }

  // The same key is sent twice, and only the state of the Cancel button differs. The first press
  // must leave the dialog open, which also leaves it there for the second.
  void escapeIsCancelUnlessCancelIsDisabled() {
    F.Get("btnCancel")->setEnabled(false);
    QTest::keyClick(&F.Dialog(), Qt::Key_Escape);
    QVERIFY(F.Dialog().isVisible());
    F.Get("btnCancel")->setEnabled(true);
    QTest::keyClick(&F.Dialog(), Qt::Key_Escape);
    QVERIFY(!F.Dialog().isVisible());
    QCOMPARE(F.Dialog().ModalResult(), TModalResult::mrCancel);
  }
};

// The result is 0 when all tests passed and nonzero otherwise.
int RunOkButtonTests(int argc, char** argv) {
  TOkButtonTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "OkButtonTest.moc"

}  // namespace orb
