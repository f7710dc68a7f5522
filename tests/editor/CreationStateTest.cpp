// The dialog right after creation, once the application has been idle.
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QScreen>

#include "EditorFixture.h"
#include "EditorTests.h"
#include "toolkit/qt/OrbQtDateTime.h"

namespace orb {

// The tests look at the dialog as Create leaves it: shown, idle once and made while the clock
// stood at noon on 2024-03-04. Expected values can therefore be fixed texts and dates. Most of the
// checks are tables of control names, so a control that gets a new initial value needs its row
// changed here.
class TCreationStateTest : public QObject {
  Q_OBJECT
  TEditorFixture F;

 private slots:
  void init() { F.Create(); }
  void cleanup() { F.Destroy(); }

  // The dialog opens at the smallest size that fits its contents, at least the described
  // client area, and may be made larger.
  void formOpensAtItsSmallestSizeAndMayGrow() {
    QCOMPARE(F.Dialog().windowTitle(), QStringLiteral("Schedule Editor"));
    const QSize size = F.Dialog().size();
    // QWidget::size leaves out the window frame, so it can be compared with the client area
    // directly. The bounds are lower limits because fonts and styles may need more room.
    QVERIFY(size.width() >= 823 && size.height() >= 491);
    // The opening size must be the minimum itself; a larger opening size would fail here even
    // though it fits the contents.
    QCOMPARE(F.Dialog().minimumSize(), size);
    QVERIFY(F.Dialog().maximumWidth() > size.width() && F.Dialog().maximumHeight() > size.height());
  }

  // The first showing centres the dialog on its screen; every later one puts it back where
  // it stood when it was hidden, also after it was moved.
  void dialogKeepsItsPlaceBetweenShowings() {
    const QRect screen = F.Dialog().screen()->availableGeometry();
    // The distance adds the horizontal and vertical offsets. QRect::center rounds to whole pixels,
    // so being one pixel off in both directions, a distance of 2, still counts as centred.
    QVERIFY((F.Dialog().frameGeometry().center() - screen.center()).manhattanLength() <= 2);
    F.Dialog().move(137, 91);
    // The place is read back instead of being built from 137 and 91, because move positions the
    // frame while geometry describes the area inside it.
    const QRect place = F.Dialog().geometry();
    // Several rounds are made so that an offset that appears only from a later showing on is
    // noticed as well.
    for (int showing = 0; showing < 3; ++showing) {
      F.Dialog().hide();
      F.Dialog().show();
      TEditorFixture::WaitIdle();
      QCOMPARE(F.Dialog().geometry(), place);
    }
    // Closing is another way of hiding and must keep the place too. The dialog object has to
    // survive it, as it is shown again, and here the place must be right without an idle wait.
    F.Dialog().close();
    F.Dialog().show();
    QCOMPARE(F.Dialog().geometry(), place);
  }

  // Tab visits the containers in their order: start, kind, the kind panels, daily frequency,
  // end, the test settings, then OK and Cancel.
  void tabOrderFollowsTheContainers() {
    // One control, or a few, stands for each container. Those in hidden kind panels can be listed
    // too, since the focus chain holds hidden widgets as well.
    const QStringList expected{"dtpStartDate",  "rbSingleShot", "rbDailyEveryWeekDay",
                               "cbWeeklyMon",   "rbMonthlyDay", "rbYearlyDate",
                               "rbFreqOneshot", "rbInfinite",   "cxStartToday",
                               "btnTest",       "mmLog",        "btnOk",
                               "btnCancel"};
    QStringList chain;
    QWidget* first = F.Get("dtpStartDate");
    QWidget* w = first;
    do {
      // The chain also runs through widgets that are not in the list, which are skipped; a name
      // met twice counts at its first place. The chain is a ring, so the walk ends when it is back
      // at the start date.
      if (expected.contains(w->objectName()) && !chain.contains(w->objectName())) {
        chain << w->objectName();
      }
      w = w->nextInFocusChain();
    } while (w != first);
    QCOMPARE(chain, expected);
  }

  void onlyTheStartKindAndTestContainersAreShown_data() {
    QTest::addColumn<QString>("container");
    QTest::addColumn<bool>("visible");
    for (const char* shown :
         {"pnlStartInfo", "pnlRecurringInfo", "gbTestSettings", "btnOk", "btnCancel"}) {
      QTest::newRow(shown) << QString::fromLatin1(shown) << true;
    }
    // In a fresh dialog the single shot is checked, and it has no use for the recurring panels.
    for (const char* hidden : {"pnlDailySchedule", "pnlWeeklySchedule", "pnlMonthlySchedule",
                               "pnlYearlySchedule", "pnlDailyFreq", "pnlEndInfo"}) {
      QTest::newRow(hidden) << QString::fromLatin1(hidden) << false;
    }
  }
  void onlyTheStartKindAndTestContainersAreShown() {
    QFETCH(QString, container);
    QFETCH(bool, visible);
    // isVisible is true only if all parents are shown too, so these rows depend on Create having
    // shown the dialog.
    QCOMPARE(F.Get(container.toLatin1().constData())->isVisible(), visible);
  }

  void defaultOptionsAreChecked() {
    // One button per container is expected. Those in hidden panels can be read as well, because a
    // check mark does not depend on visibility.
    for (const char* name : {"rbSingleShot", "rbFreqOneshot", "rbInfinite", "rbDailyEveryWeekDay",
                             "rbMonthlyDay", "rbYearlyDate"}) {
      QVERIFY2(F.Radio(name)->isChecked(), name);
    }
    QVERIFY(F.Get<QCheckBox>("cxStartToday")->isChecked());
    QVERIFY(F.Get<QCheckBox>("cxCountMissedEvents")->isChecked());
    QVERIFY(F.Get<QCheckBox>("cbWeeklyMon")->isChecked());
    QVERIFY(!F.Get<QCheckBox>("cbWeeklyTue")->isChecked());
    QCOMPARE(F.Get<QPushButton>("btnTest")->text(), QStringLiteral("Run"));
  }

  void datePickersShowTheCreationDate() {
    // The creation moment includes half a day for noon; the date part drops it, as the pickers are
    // compared by whole day.
    const TDateTime today = DatePartOf(TEditorFixture::CreationMoment());
    QCOMPARE(F.Picker("dtpStartDate")->DatePart(), today);
    QCOMPARE(F.Picker("dtpEndDate")->DatePart(), today);
    // The expected text is built with the system's own date form, so the test holds under any
    // locale setting.
    QCOMPARE(F.Picker("dtpStartDate")->text(), TEditorFixture::ShownDate(QDate(2024, 3, 4)));
  }

  void timePickersShowTheirInitialTimes_data() {
    QTest::addColumn<QString>("picker");
    QTest::addColumn<QString>("text");
    // The clock stands at 12:00:00 and no row expects that, so the time pickers must start at
    // fixed times and not at the current one.
    const std::pair<const char*, const char*> rows[] = {
        {"dtpStartTime", "00:00:00"}, {"dtpDayFreqOneshot", "00:00:00"},
        {"dtpFreqFrom", "00:00:00"},  {"dtpFreqTo", "23:59:59"},
        {"dtpFreqFrom1", "00:00:00"}, {"dtpFreqTo1", "23:59:59"},
        {"dtpEndTime", "23:59:59"}};
    for (const auto& [picker, text] : rows) {
      QTest::newRow(picker) << QString::fromLatin1(picker) << QString::fromLatin1(text);
    }
  }
  void timePickersShowTheirInitialTimes() {
    QFETCH(QString, picker);
    QFETCH(QString, text);
    QCOMPARE(F.Picker(picker.toLatin1().constData())->text(), text);
  }

  void comboBoxesStartAtTheirItems_data() {
    QTest::addColumn<QString>("combo");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    // The count is checked besides the shown text, as a missing or doubled item further down the
    // list would not show in the current text.
    const std::tuple<const char*, const char*, int> rows[] = {
        {"cbMonthlyIndexValue", "1st", 5},    {"cbMonthlyIndexType", "weekday", 10},
        {"cbYearlyIndexValue", "1st", 5},     {"cbYearlyIndexKind", "weekday", 10},
        {"cbYearlyDateMonth", "januari", 12}, {"cbYearlyIndexMonth", "januari", 12},
        {"cbFreqIntervalUnit", "Minutes", 4}, {"cbFreqIntervalUnit1", "Minutes", 4}};
    for (const auto& [combo, text, count] : rows) {
      QTest::newRow(combo) << QString::fromLatin1(combo) << QString::fromLatin1(text) << count;
    }
  }
  void comboBoxesStartAtTheirItems() {
    QFETCH(QString, combo);
    QFETCH(QString, text);
    QFETCH(int, count);
    QComboBox* box = F.Combo(combo.toLatin1().constData());
    QCOMPARE(box->currentText(), text);
    QCOMPARE(box->count(), count);
  }
};

// A widget test needs the application object, so the caller must have created it before this runs.
int RunCreationStateTests(int argc, char** argv) {
  TCreationStateTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "CreationStateTest.moc"

}  // namespace orb
