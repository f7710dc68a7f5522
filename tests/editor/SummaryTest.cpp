// The summary under the panels: the settings as they stand, in words, after every change;
// settings that can never fire say so, and refused ones show the setter's message.
#include <QCheckBox>
#include <QLabel>

#include "EditorFixture.h"
#include "EditorTests.h"

namespace orb {

class TSummaryTest : public QObject {
  Q_OBJECT
  TEditorFixture F;

  QString Summary() const { return F.Get<QLabel>("lblSummary")->text(); }

  void Weekly() {
    F.Radio("rbWeekly")->setChecked(true);
    F.Get<QCheckBox>("cbWeeklyMon")->setChecked(false);
    F.Get<QCheckBox>("cbWeeklyTue")->setChecked(true);
    F.Get<QCheckBox>("cbWeeklyThu")->setChecked(true);
    F.Edit("edWeeklyInterval")->setText(QStringLiteral("2"));
  }

 private slots:
  void init() { F.Create(); }
  void cleanup() { F.Destroy(); }

  void describesTheSettingsAsTheyStand() {
    TEditorFixture::WaitIdle();
    const QString first = Summary();
    QVERIFY2(first.startsWith(QStringLiteral("Once, at ")), qPrintable(first));
    Weekly();
    TEditorFixture::WaitIdle();
    QVERIFY2(Summary().startsWith(QStringLiteral("Every 2 weeks on Tuesday and Thursday")),
             qPrintable(Summary()));
    F.Get<QCheckBox>("cbWeeklyThu")->setChecked(false);
    TEditorFixture::WaitIdle();
    QVERIFY2(Summary().startsWith(QStringLiteral("Every 2 weeks on Tuesday,")),
             qPrintable(Summary()));
  }

  void saysWhenTheSettingsCanNeverFire() {
    Weekly();
    F.Radio("rbTriggerCount")->setChecked(true);
    F.Edit("edEventCount")->setText(QStringLiteral("0"));
    TEditorFixture::WaitIdle();
    const QStringList lines = Summary().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QVERIFY2(lines[1].contains(QStringLiteral("never")), qPrintable(lines[1]));
    F.Edit("edEventCount")->setText(QStringLiteral("3"));
    TEditorFixture::WaitIdle();
    QVERIFY2(!Summary().contains(QLatin1Char('\n')), qPrintable(Summary()));
  }

  // A refused setting shows its message and raises no report; the edited schedule is not
  // touched.
  void showsTheMessageOfARefusedSetting() {
    Weekly();
    F.Edit("edWeeklyInterval")->setText(QStringLiteral("0"));
    TEditorFixture::WaitIdle();
    QCOMPARE(Summary(), QStringLiteral("Interval should be larger than 0"));
    QVERIFY(TEditorFixture::TakeErrors().isEmpty());
    F.Edit("edWeeklyInterval")->setText(QStringLiteral("x"));
    TEditorFixture::WaitIdle();
    QCOMPARE(Summary(), QStringLiteral("\"x\" is an invalid integer"));
  }
};

int RunSummaryTests(int argc, char** argv) {
  TSummaryTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "SummaryTest.moc"

}  // namespace orb
