// The idle-time control states: kind panels and enabled controls follow the checked options.
#include <QCheckBox>

#include "EditorFixture.h"
#include "EditorTests.h"

namespace orb {

// Every test clicks options on a fresh dialog and then reads isVisible or isEnabled. These states
// follow the options when the application goes idle, not at the click itself, so a state read
// before an idle wait may still be the old one. Qt Test runs init and cleanup around each data row
// as well, so no row sees the choices of the row before.
class TControlStateTest : public QObject {
  Q_OBJECT
  TEditorFixture F;

  // The buttons are checked in list order with one idle wait after the last. Within a container a
  // later name therefore replaces an earlier one, and the idle update works on the final
  // combination rather than on each step towards it.
  void Check(const QStringList& radios) {
    for (const QString& name : radios) F.Radio(name.toLatin1().constData())->setChecked(true);
    TEditorFixture::WaitIdle();
  }

 private slots:
  void init() { F.Create(); }
  void cleanup() { F.Destroy(); }

  void kindPanelFollowsTheKind_data() {
    // A row pairs a kind button with the one schedule panel it must bring up; the test itself
    // supplies the list of the panels that must stay hidden.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("panel");
    QTest::newRow("daily") << "rbDaily"
                           << "pnlDailySchedule";
    QTest::newRow("weekly") << "rbWeekly"
                            << "pnlWeeklySchedule";
    QTest::newRow("monthly") << "rbMonthly"
                             << "pnlMonthlySchedule";
    QTest::newRow("yearly") << "rbYearly"
                            << "pnlYearlySchedule";
  }
  void kindPanelFollowsTheKind() {
    QFETCH(QString, kind);
    QFETCH(QString, panel);
    Check({kind});
    // All four panels are compared, not just the expected one: for rbWeekly the comparison is true
    // for pnlWeeklySchedule and false for the other three, so a panel left open from another kind
    // fails too.
    for (const char* name :
         {"pnlDailySchedule", "pnlWeeklySchedule", "pnlMonthlySchedule", "pnlYearlySchedule"}) {
      QCOMPARE(F.Get(name)->isVisible(), panel == QLatin1String(name));
    }
    // These two panels are shared by the four recurring kinds, so every row expects them.
    QVERIFY(F.Get("pnlDailyFreq")->isVisible());
    QVERIFY(F.Get("pnlEndInfo")->isVisible());

    // Going back to the single shot must hide what was just shown. The checks above have proved
    // these panels visible, so this tests the change and not merely their state at creation.
    Check({QStringLiteral("rbSingleShot")});
    QVERIFY(!F.Get(panel.toLatin1().constData())->isVisible());
    QVERIFY(!F.Get("pnlDailyFreq")->isVisible());
    QVERIFY(!F.Get("pnlEndInfo")->isVisible());
  }

  void enabledStatesFollowTheRadioButtons_data() {
    // A row gives the buttons to check, in that order, and the controls expected in each state. A
    // control in neither list is not looked at, so a list may be left empty where the row has
    // nothing to say.
    QTest::addColumn<QStringList>("checked");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QStringList>("disabled");
    QTest::newRow("daily every") << QStringList{"rbDaily", "rbDailyInterval"}
                                 << QStringList{"edDailyInterval"} << QStringList{};
    QTest::newRow("daily weekday") << QStringList{"rbDaily", "rbDailyEveryWeekDay"} << QStringList{}
                                   << QStringList{"edDailyInterval"};
    // The two monthly rows mirror each other: what one button enables the other disables, so
    // together they show each control in both states. The two yearly rows are built the same way.
    QTest::newRow("monthly the") << QStringList{"rbMonthly", "rbMonthlyEveryIndex"}
                                 << QStringList{"cbMonthlyIndexValue", "cbMonthlyIndexType",
                                                "edMonthlyIndexInterval"}
                                 << QStringList{"edMonthlyDay", "edMonthlyEveryMonth"};
    QTest::newRow("monthly day") << QStringList{"rbMonthly", "rbMonthlyDay"}
                                 << QStringList{"edMonthlyDay", "edMonthlyEveryMonth"}
                                 << QStringList{"cbMonthlyIndexValue", "cbMonthlyIndexType",
                                                "edMonthlyIndexInterval"};
    QTest::newRow("yearly the") << QStringList{"rbYearly", "rbYearlyIndex"}
                                << QStringList{"cbYearlyIndexValue", "cbYearlyIndexKind",
                                               "cbYearlyIndexMonth", "edYearlyIndexInterval"}
                                << QStringList{"edYearlyDateDay", "cbYearlyDateMonth",
                                               "edYearlyDateInterval"};
    QTest::newRow("yearly on") << QStringList{"rbYearly", "rbYearlyDate"}
                               << QStringList{"edYearlyDateDay", "cbYearlyDateMonth",
                                              "edYearlyDateInterval"}
                               << QStringList{"cbYearlyIndexValue", "cbYearlyIndexKind",
                                              "cbYearlyIndexMonth", "edYearlyIndexInterval"};
    // The frequency rows need a recurring kind, as pnlDailyFreq is hidden for a single shot;
    // rbWeekly serves as one. Note that edFreqInterval2 is expected enabled in all three rows,
    // whichever frequency button is checked, while edFreqInterval1 is enabled just for
    // rbFreqInterval1.
    QTest::newRow("once at") << QStringList{"rbWeekly", "rbFreqOneshot"}
                             << QStringList{"dtpDayFreqOneshot", "edFreqInterval2"}
                             << QStringList{"edFreqInterval",  "cbFreqIntervalUnit",
                                            "dtpFreqFrom",     "dtpFreqTo",
                                            "edFreqInterval1", "cbFreqIntervalUnit1",
                                            "dtpFreqFrom1",    "dtpFreqTo1"};
    QTest::newRow("every") << QStringList{"rbWeekly", "rbFreqInterval"}
                           << QStringList{"edFreqInterval", "cbFreqIntervalUnit", "dtpFreqFrom",
                                          "dtpFreqTo", "edFreqInterval2"}
                           << QStringList{"dtpDayFreqOneshot", "edFreqInterval1",
                                          "cbFreqIntervalUnit1", "dtpFreqFrom1", "dtpFreqTo1"};
    QTest::newRow("random") << QStringList{"rbWeekly", "rbFreqInterval1"}
                            << QStringList{"edFreqInterval1", "edFreqInterval2",
                                           "cbFreqIntervalUnit1", "dtpFreqFrom1", "dtpFreqTo1"}
                            << QStringList{"dtpDayFreqOneshot", "edFreqInterval",
                                           "cbFreqIntervalUnit", "dtpFreqFrom", "dtpFreqTo"};
    // rbInfinite is already checked in a fresh dialog, so here it is the change to rbWeekly that
    // makes the end panel appear, with its fields disabled.
    QTest::newRow("end never") << QStringList{"rbWeekly", "rbInfinite"} << QStringList{}
                               << QStringList{"edEventCount", "edDayCount", "dtpEndDate",
                                              "dtpEndTime"};
    QTest::newRow("end count") << QStringList{"rbWeekly", "rbTriggerCount"}
                               << QStringList{"edEventCount"}
                               << QStringList{"edDayCount", "dtpEndDate", "dtpEndTime"};
    QTest::newRow("end days") << QStringList{"rbWeekly", "rbDayCount"} << QStringList{"edDayCount"}
                              << QStringList{"edEventCount", "dtpEndDate", "dtpEndTime"};
    // An end date needs both pickers, so date and time are enabled together, while the two count
    // fields stay disabled.
    QTest::newRow("end date") << QStringList{"rbWeekly", "rbDate"}
                              << QStringList{"dtpEndDate", "dtpEndTime"}
                              << QStringList{"edEventCount", "edDayCount"};
  }
  void enabledStatesFollowTheRadioButtons() {
    QFETCH(QStringList, checked);
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, disabled);
    Check(checked);
    for (const QString& name : enabled) {
      // isEnabled is also false when a parent is disabled, so this tests what the user can really
      // operate. The message names the control, since the failing expression alone would not tell
      // which list entry it was.
      QVERIFY2(F.Get(name.toLatin1().constData())->isEnabled(), qPrintable(name + " disabled"));
    }
    for (const QString& name : disabled) {
      QVERIFY2(!F.Get(name.toLatin1().constData())->isEnabled(), qPrintable(name + " enabled"));
    }
  }

  // Each container is a group of its own: a choice in one leaves the others' choices alone.
  void radioButtonsAreExclusivePerContainer() {
    // rbMonthly and rbDaily share a container, so the later rbDaily wins. rbMonthlyEveryIndex was
    // checked in between, in the monthly panel, and has to survive that change of kind.
    Check({"rbMonthly", "rbMonthlyEveryIndex", "rbFreqInterval", "rbDayCount", "rbDaily",
           "rbDailyInterval"});
    for (const char* name :
         {"rbDaily", "rbMonthlyEveryIndex", "rbFreqInterval", "rbDayCount", "rbDailyInterval"}) {
      QVERIFY2(F.Radio(name)->isChecked(), name);
    }
    // Each of these lost to a button checked above in the same container: rbMonthly and
    // rbSingleShot to rbDaily, rbMonthlyDay to rbMonthlyEveryIndex, and so on.
    for (const char* name : {"rbMonthly", "rbSingleShot", "rbMonthlyDay", "rbFreqOneshot",
                             "rbInfinite", "rbDailyEveryWeekDay"}) {
      QVERIFY2(!F.Radio(name)->isChecked(), name);
    }
  }

  void countMissedEventsFollowsStartToday() {
    auto* startToday = F.Get<QCheckBox>("cxStartToday");
    auto* countMissed = F.Get<QCheckBox>("cxCountMissedEvents");
    // Both boxes are checked in a fresh dialog, so the test has to uncheck this one first to see
    // the other react.
    startToday->setChecked(false);
    TEditorFixture::WaitIdle();
    QVERIFY(!countMissed->isEnabled());
    // Disabling must not clear the check mark; the user's choice is still there when the box is
    // enabled again.
    QVERIFY(countMissed->isChecked());
    startToday->setChecked(true);
    TEditorFixture::WaitIdle();
    QVERIFY(countMissed->isEnabled());
  }

  // Only the panel of the checked kind is brought up to date.
  void hiddenKindPanelKeepsItsEnabledStates() {
    // This leaves edMonthlyDay disabled, the state that must outlast the next step.
    Check({"rbMonthly", "rbMonthlyEveryIndex"});
    // Both buttons change before the single idle wait, so the monthly panel is already out of use
    // when the update runs. rbMonthlyDay is now checked, yet edMonthlyDay keeps its old state.
    Check({"rbDaily", "rbMonthlyDay"});
    QVERIFY(!F.Get("edMonthlyDay")->isEnabled());
    // Coming back to the monthly kind lets the update catch up with the choice made in the
    // meantime.
    Check({"rbMonthly"});
    QVERIFY(F.Get("edMonthlyDay")->isEnabled());
  }
};

// qExec returns the number of failed tests, which is passed on as the result of the group. The
// test object is a local, so its fixture ends with the run.
int RunControlStateTests(int argc, char** argv) {
  TControlStateTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "ControlStateTest.moc"

}  // namespace orb
