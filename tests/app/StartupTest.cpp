// Start-up: the test form is the one window shown, placed and laid out as its form
// description says, with the editor dialog created hidden behind it; Button4 shows the
// dialog modally and the dialog keeps what it held between showings.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionComboBox>
#include <QtTest>

#include "AppFixture.h"
#include "AppTests.h"
#include "app/ApplicationProperties.h"
#include "app/ButtonComponent.h"
#include "app/DateEdit.h"
#include "app/DateEditCalendar.h"
#include "app/Unit1.h"
#include "editor/RynScheduleEditorForm.h"
#include "toolkit/Component.h"
#include "toolkit/qt/OrbDateFormat.h"

namespace orb {

namespace {
// Hidden windows are left out, so a compare with a list of Form1 alone also fails when the dialog
// or an open popup is on screen. Qt gives the top-level widgets in no set order, so only a compare
// with one expected window is stable.
QWidgetList VisibleWindows() {
  QWidgetList shown;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible()) shown << w;
  }
  return shown;
}

// A button that is missing reads as false, the same as one that is not checked. Callers therefore
// expect true, which catches both.
bool IsChecked(TFrmScheduleEditor& dialog, const char* name) {
  auto* button = dialog.findChild<QRadioButton*>(QString::fromLatin1(name));
  return button && button->isChecked();
}
}  // namespace

// QtTest calls init and cleanup around each test function and around each row of a data-driven
// one, so a date, a checked button or a modal result left by one test does not reach the next.
class TStartupTest : public QObject {
  Q_OBJECT
  TAppFixture F;

 private slots:
  void init() { F.Create(); }
  void cleanup() { F.Destroy(); }

  void testFormIsTheOnlyWindowShown() {
    QCOMPARE(VisibleWindows(), QWidgetList{Form1});
    QCOMPARE(Form1->windowTitle(), QStringLiteral("Form1"));
    QCOMPARE(Form1->objectName(), QStringLiteral("Form1"));
    QVERIFY(FrmScheduleEditor != nullptr);
    QVERIFY(!FrmScheduleEditor->isVisible());
    // The dialog has not been closed by any button yet; dialogKeepsItsValuesBetweenShowings sees
    // this value turn into mrCancel and then mrOk.
    QCOMPARE(FrmScheduleEditor->ModalResult(), TModalResult::mrNone);
  }

  void applicationTitleComesFromTheForm() {
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("dsdsds"));
    QVERIFY(!Form1->Controls().ApplicationProperties1->isVisible());
  }

  void formPlaceAndClientArea() {
    // For a window, pos() counts the frame and size() does not, so these numbers are the frame's
    // corner and the area inside the frame.
    QCOMPARE(Form1->pos(), QPoint(572, 245));
    QCOMPARE(Form1->size(), QSize(572, 401));
  }

  // Button4 right of Button1 at the top, the date edit right of and below Button4, Button2
  // far below; each at least as large as described.
  void controlsKeepTheirArrangement() {
    const TForm1::TControls c = Form1->Controls();
    // Only the first entry spells out its type. The loop deduces the list's element type from it,
    // and the other braces are converted to the same pair.
    for (const auto& [control, size] : {std::pair<QWidget*, QSize>{c.Button1, {75, 25}},
                                        {c.Button2, {75, 25}},
                                        {c.DateEdit1, {80, 21}},
                                        {c.Button4, {92, 41}}}) {
      QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
      QVERIFY2(control->width() >= size.width() && control->height() >= size.height(),
               qPrintable(control->objectName()));
    }
    QCOMPARE(c.Button1->y(), c.Button4->y());
    // QRect::right() is x + width - 1, so neighbours may touch but not overlap: a button at x 10
    // with width 75 ends at 84, and the next control may start at 85.
    QVERIFY(c.Button1->geometry().right() < c.Button4->x());
    QVERIFY(c.Button4->geometry().right() < c.DateEdit1->x());
    // The bottoms are compared, not a bottom with a top: the date edit may begin beside Button4 as
    // long as it ends lower.
    QVERIFY(c.Button4->geometry().bottom() < c.DateEdit1->geometry().bottom());
    // The gap must be over 100 pixels: with the date edit's bottom at 80, Button2 has to start at
    // 181 or lower.
    QVERIFY(c.DateEdit1->geometry().bottom() + 100 < c.Button2->y());
    QVERIFY(c.Button1->x() < c.Button2->x() && c.Button2->x() < c.Button4->x());
    for (QPushButton* button : {c.Button1, c.Button2, c.Button4}) {
      QCOMPARE(button->text(), button->objectName());
    }
  }

  void tabOrderFollowsTheDescription() {
    const TForm1::TControls c = Form1->Controls();
    const QWidgetList expected{c.Button1, c.Button2, c.DateEdit1, c.Button4};
    QWidgetList chain;
    // The focus chain is a ring that also holds widgets outside the list, such as the form itself,
    // so the walk keeps just the expected controls, each once, in the order it meets them. It ends
    // when all four have been met, so each has to be in this window's chain.
    for (QWidget* w = c.Button1; chain.size() < expected.size(); w = w->nextInFocusChain()) {
      if (expected.contains(w) && !chain.contains(w)) chain << w;
    }
    QCOMPARE(chain, expected);
  }

  void dateEditDropsDownACalendar() {
    auto* edit = qobject_cast<TDateEdit*>(Form1->Controls().DateEdit1);
    QVERIFY(edit);
    QCalendarWidget* calendar = edit->Calendar()->Calendar();
    QVERIFY(calendar->isNavigationBarVisible());
    QCOMPARE(calendar->horizontalHeaderFormat(), QCalendarWidget::ShortDayNames);
    QCOMPARE(edit->displayFormat(), ShortDateFormat(QLocale::system()));
    QCOMPARE(edit->Calendar()->OkButton()->text(), QStringLiteral("OK"));
    QCOMPARE(edit->Calendar()->CancelButton()->text(), QStringLiteral("Cancel"));
    // The style is asked where it puts the arrow of an editable combo box of this size, and the
    // edit itself gets the click at that point. This keeps the test free of pixel positions that
    // differ between styles.
    QStyleOptionComboBox option;
    option.initFrom(edit);
    option.editable = true;
    const QRect button =
        edit->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, edit);
    QTest::mouseClick(edit, Qt::LeftButton, {}, button.center());
    QVERIFY(edit->Calendar()->isVisible());
    edit->Calendar()->CancelButton()->click();
    QVERIFY(!edit->Calendar()->isVisible());
  }

  // Marking a day changes nothing; OK and Enter take it, Cancel and Escape keep the date.
  void dateEditCalendarTakesTheDayOnOk_data() {
    QTest::addColumn<QString>("by");
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK") << "OK" << true;
    QTest::newRow("Enter") << "Enter" << true;
    QTest::newRow("Cancel") << "Cancel" << false;
    QTest::newRow("Escape") << "Escape" << false;
  }
  void dateEditCalendarTakesTheDayOnOk() {
    QFETCH(QString, by);
    QFETCH(bool, ok);
    auto* edit = qobject_cast<TDateEdit*>(Form1->Controls().DateEdit1);
    // The edit starts on the 21st and the calendar marks the 24th, so the last compare can tell a
    // day that was taken from a date that was kept.
    edit->setDate(QDate(2026, 12, 21));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_F4);
    TDateEditCalendar* popup = edit->Calendar();
    QVERIFY(popup->isVisible());
    popup->Calendar()->setSelectedDate(QDate(2026, 12, 24));
    QCOMPARE(edit->date(), QDate(2026, 12, 21));
    // Each row takes just one of the four ways out. The table of days is looked up in all rows,
    // even after OK or Cancel has closed the popup, so it counts on the popup being hidden and not
    // deleted.
    if (by == QLatin1String("OK")) popup->OkButton()->click();
    if (by == QLatin1String("Cancel")) popup->CancelButton()->click();
    // The keys go to the calendar's table of days, which has the focus.
    QWidget* days = popup->Calendar()->findChild<QAbstractItemView*>();
    QVERIFY(days);
    if (by == QLatin1String("Enter")) QTest::keyClick(days, Qt::Key_Return);
    if (by == QLatin1String("Escape")) QTest::keyClick(days, Qt::Key_Escape);
    QVERIFY(!popup->isVisible());
    QCOMPARE(edit->date(), ok ? QDate(2026, 12, 24) : QDate(2026, 12, 21));
  }

  // The system's order of day, month and year, with the year in four digits.
  void dateEditFollowsTheSystemDateOrder_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("format");
    // The locales are named here rather than taken from the machine, so the expected formats hold
    // wherever the test runs. The rows cover day, month and year in first place and the separators
    // slash, dot and hyphen.
    QTest::newRow("C") << QLocale::c() << "dd/MM/yyyy";
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "MM/dd/yyyy";
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "dd.MM.yyyy";
    QTest::newRow("sv_SE") << QLocale(QLocale::Swedish, QLocale::Sweden) << "yyyy-MM-dd";
    QTest::newRow("ja_JP") << QLocale(QLocale::Japanese, QLocale::Japan) << "yyyy/MM/dd";
  }
  void dateEditFollowsTheSystemDateOrder() {
    QFETCH(QLocale, locale);
    QFETCH(QString, format);
    QCOMPARE(ShortDateFormat(locale), format);
  }

  // Both windows show a date in the same form.
  void bothWindowsShowOneDateForm() {
    // The picker is found and read while the dialog is still hidden. Since
    // dateEditDropsDownACalendar ties the form's edit to ShortDateFormat of the system locale,
    // equality here ties the picker to it as well.
    const auto* picker =
        FrmScheduleEditor->findChild<QDateTimeEdit*>(QStringLiteral("dtpStartDate"));
    QVERIFY(picker);
    QCOMPARE(picker->displayFormat(), Form1->Controls().DateEdit1->displayFormat());
  }

  void dateEditShowsAWholeDate() {
    QDateEdit* edit = Form1->Controls().DateEdit1;
    // A day and a month of two digits each give the full ten characters, as in 28/12/2026.
    edit->setDate(QDate(2026, 12, 28));
    const QLineEdit* field = edit->findChild<QLineEdit*>();
    QVERIFY(field);
    QVERIFY(field->fontMetrics().horizontalAdvance(field->text()) <= field->width());
  }

  // Each button's click is kept by the name of a slot of the form (the other tests press
  // the buttons and see the slots run).
  void clickHandlersBoundByName_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("handler");
    QTest::newRow("Button1") << "Button1"
                             << "Button1Click";
    QTest::newRow("Button2") << "Button2"
                             << "Button2Click";
    QTest::newRow("Button4") << "Button4"
                             << "Button4Click";
  }
  void clickHandlersBoundByName() {
    QFETCH(QString, button);
    QFETCH(QString, handler);
    const TComponent& form = Form1->StreamComponent();
    // The cast gives null both when no component has this name and when it is not a button, so the
    // one check below covers both.
    auto* view = dynamic_cast<const TButtonComponent*>(form.FindComponent(button.toStdString()));
    QVERIFY(view);
    QCOMPARE(QString::fromStdString(view->OnClick()), handler);
    // indexOfSlot wants the full signature and gives -1 when there is no such slot: "Button1Click"
    // becomes "Button1Click()", so the handler has to be a slot without arguments.
    const QByteArray signature = handler.toLatin1() + "()";
    QVERIFY(Form1->metaObject()->indexOfSlot(signature.constData()) >= 0);
  }

  void button4BeforeButton1ShowsTheCreationDefaults() {
    // The callback reads the dialog while it is open and then closes it with Cancel. The flag
    // starts as false, so a callback that never ran fails the check too.
    bool oneShot = false;
    QVERIFY(ClickButton4With([&](TFrmScheduleEditor& dialog) {
      oneShot = IsChecked(dialog, "rbSingleShot");
      dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    }));
    QVERIFY(oneShot);
    QVERIFY(FrmScheduleEditor->Schedule() == nullptr);
    QCOMPARE(VisibleWindows(), QWidgetList{Form1});
  }

  // Cancel stores nothing, but the controls keep what was entered for the next showing.
  void dialogKeepsItsValuesBetweenShowings() {
    QVERIFY(ClickButton4With([](TFrmScheduleEditor& dialog) {
      dialog.findChild<QRadioButton*>(QStringLiteral("rbDaily"))->click();
      dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    }));
    QCOMPARE(FrmScheduleEditor->ModalResult(), TModalResult::mrCancel);
    bool daily = false;
    // Button1 was not pressed, so OK is clicked while the editor has no schedule to store into. It
    // must still close with mrOk and report no error.
    QVERIFY(ClickButton4With([&](TFrmScheduleEditor& dialog) {
      daily = IsChecked(dialog, "rbDaily");
      dialog.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    }));
    QVERIFY(daily);
    QCOMPARE(FrmScheduleEditor->ModalResult(), TModalResult::mrOk);
    QCOMPARE(TAppFixture::TakeErrors(), QStringList());
  }
};

// qExec returns the number of failed tests, so 0 means that all passed.
int RunStartupTests(int argc, char** argv) {
  TStartupTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "StartupTest.moc"

}  // namespace orb
