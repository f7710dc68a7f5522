// Button2 writes the whole test form as text: the form, its event collection with each
// item's schedule, and one block per component it owns. Driven through the real buttons and
// the real editor dialog.
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "AppFixture.h"
#include "AppTests.h"
#include "app/Unit1.h"
#include "editor/RynScheduleEditorForm.h"
#include "events/RynEventCollection.h"

namespace orb {

namespace {
// The lines of the form's own block up to (not including) its first component.
const char* const kFormHead =
    "object Form1: TForm1\n"
    "  Left = 572\n"
    "  Top = 245\n"
    "  ClientWidth = 572\n"
    "  ClientHeight = 401\n"
    "  Caption = 'Form1'\n";

// The lines of a control's place, where the form's layout has put it.
QString Place(const QWidget* control) {
  return QStringLiteral("    Left = %1\n    Top = %2\n    Width = %3\n    Height = %4\n")
      .arg(control->x())
      .arg(control->y())
      .arg(control->width())
      .arg(control->height());
}

// The five component blocks that close every file.
QString Components() {
  const TForm1::TControls c = Form1->Controls();
  return QStringLiteral("  object Button1: TButton\n") + Place(c.Button1) +
         QStringLiteral(
             "    TabOrder = 0\n"
             "    Caption = 'Button1'\n"
             "    OnClick = Button1Click\n"
             "  end\n"
             "  object Button2: TButton\n") +
         Place(c.Button2) +
         QStringLiteral(
             "    TabOrder = 1\n"
             "    Caption = 'Button2'\n"
             "    OnClick = Button2Click\n"
             "  end\n"
             "  object DateEdit1: TDateEdit\n") +
         Place(c.DateEdit1) +
         QStringLiteral(
             "    TabOrder = 2\n"
             "  end\n"
             "  object Button4: TButton\n") +
         Place(c.Button4) +
         QStringLiteral(
             "    TabOrder = 3\n"
             "    Caption = 'Button4'\n"
             "    OnClick = Button4Click\n"
             "  end\n"
             "  object ApplicationProperties1: TApplicationProperties\n"
             "    Title = 'dsdsds'\n"
             "  end\n"
             "end\n");
}

// The whole file for the given `coll` lines, as lines, so that a failure names the line.
QStringList FormFile(const char* coll) {
  const QString text =
      QString::fromLatin1(kFormHead) + QString::fromLatin1(coll) + Components();
  return text.split(QLatin1Char('\n'));
}

const char* const kOneShotItem =
    "  coll = <  \n"
    "    item\n"
    "      Name = 'hello'\n"
    "      StartDate = '2013/05/07 14:03:09.000'\n"
    "    end>\n";

template <class T>
T* Control(TFrmScheduleEditor& dialog, const char* name) {
  T* found = dialog.findChild<T*>(QString::fromLatin1(name));
  if (!found) qFatal("no control named %s", name);
  return found;
}

void Click(QWidget* w) {
  QTest::mouseClick(w, Qt::LeftButton);
}

// In the dialog: Weekly, Tuesday and Thursday instead of the preset Monday, then OK.
void ChooseWeeklyTuesdayThursday(TFrmScheduleEditor& dialog) {
  Click(Control<QRadioButton>(dialog, "rbWeekly"));
  TAppFixture::WaitIdle();  // the weekly panel shows once the application idles
  Click(Control<QCheckBox>(dialog, "cbWeeklyMon"));
  Click(Control<QCheckBox>(dialog, "cbWeeklyTue"));
  Click(Control<QCheckBox>(dialog, "cbWeeklyThu"));
  Click(Control<QPushButton>(dialog, "btnOk"));
}
}  // namespace

class TTestFileTest : public QObject {
  Q_OBJECT
  TAppFixture F;

 private slots:
  void init() { F.Create(); }
  void cleanup() {
    QCOMPARE(TAppFixture::TakeErrors(), QStringList());
    F.Destroy();
  }

  void button2BeforeButton1WritesNoItems() {
    QCOMPARE(F.WriteTestFile().split(QLatin1Char('\n')), FormFile("  coll = <>\n"));
  }

  void button1ThenButton2WritesTheOneShotItem() {
    ClickButton1();
    QCOMPARE(F.WriteTestFile().split(QLatin1Char('\n')), FormFile(kOneShotItem));
  }

  void button1TwiceWritesOnlyTheSecondItem() {
    ClickButton1();
    ClickButton1();
    QCOMPARE(Form1->coll()->Count(), 1);
    QVERIFY(Form1->EventItem() == Form1->coll()->Items(0));
    QVERIFY(FrmScheduleEditor->Schedule() == Form1->EventItem()->Schedule());
    QCOMPARE(F.WriteTestFile().split(QLatin1Char('\n')), FormFile(kOneShotItem));
  }

  // Button1 points the editor at the item's own schedule, so OK lands in the file.
  void weeklyChosenInTheDialogIsWritten() {
    ClickButton1();
    QVERIFY(FrmScheduleEditor->Schedule() == Form1->ItemSchedule());
    QVERIFY(Form1->ItemSchedule() == Form1->EventItem()->Schedule());
    QVERIFY(ClickButton4With(ChooseWeeklyTuesdayThursday));
    QCOMPARE(FrmScheduleEditor->ModalResult(), TModalResult::mrOk);
    QCOMPARE(F.WriteTestFile().split(QLatin1Char('\n')),
             FormFile("  coll = <  \n"
                      "    item\n"
                      "      Name = 'hello'\n"
                      "      StartDate = '2013/05/07 14:03:09.000'\n"
                      "      RecurringType = srkWeekly\n"
                      "      EndType = sekNone\n"
                      "      Freq_StartTime = 0\n"
                      "      Freq_EndTime = 0\n"
                      "      Freq_Interval = 1\n"
                      "      Freq_Interval2 = 0\n"
                      "      Weekly_DaysOfWeek = [swdTuesday, swdThursday]\n"
                      "      Weekly_Interval = 1\n"
                      "    end>\n"));
  }

  void cancelInTheDialogLeavesTheItemOneShot() {
    ClickButton1();
    QVERIFY(ClickButton4With([](TFrmScheduleEditor& dialog) {
      Click(Control<QRadioButton>(dialog, "rbWeekly"));
      Click(Control<QPushButton>(dialog, "btnCancel"));
    }));
    QCOMPARE(F.WriteTestFile().split(QLatin1Char('\n')), FormFile(kOneShotItem));
  }

  void eachPressRewritesTheFile() {
    QFile stale(F.Folder().FileName());
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write(QByteArray(20000, 'x'));
    stale.close();
    QCOMPARE(F.WriteTestFile().split(QLatin1Char('\n')), FormFile("  coll = <>\n"));
    ClickButton1();
    QCOMPARE(F.WriteTestFile().split(QLatin1Char('\n')), FormFile(kOneShotItem));
  }

  // The error goes to the standard error report; the form goes on and writes next time.
  void unwritablePathIsReportedAndTheFormGoesOn_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("missing folder") << "missing/test.txt";
    QTest::newRow("a folder") << ".";
  }
  void unwritablePathIsReportedAndTheFormGoesOn() {
    QFETCH(QString, name);
    const QString path = F.Folder().Path(name);
    Form1->SetFileName(path.toStdString());
    ClickButton1();
    ClickButton2();
    QCOMPARE(TAppFixture::TakeErrors(),
             QStringList{QStringLiteral("Unable to create file \"%1\"").arg(path)});
    QVERIFY(Form1->isVisible());
    Form1->SetFileName(F.Folder().FileName().toStdString());
    QCOMPARE(F.WriteTestFile().split(QLatin1Char('\n')), FormFile(kOneShotItem));
  }

  void fileThatCannotBeWrittenToTheEndIsReported() {
    if (!QFile::exists(QStringLiteral("/dev/full"))) QSKIP("no /dev/full here");
    Form1->SetFileName("/dev/full");
    ClickButton2();
    QCOMPARE(TAppFixture::TakeErrors(), QStringList{"Unable to write file \"/dev/full\""});
  }
};

int RunTestFileTests(int argc, char** argv) {
  TTestFileTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "TestFileTest.moc"

}  // namespace orb
