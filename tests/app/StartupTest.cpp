// Start-up: the test form is the one window shown, placed and laid out as its form
// description says, with the editor dialog created hidden behind it; Button4 shows the
// dialog modally and the dialog keeps what it held between showings.
#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "AppFixture.h"
#include "AppTests.h"
#include "app/ApplicationProperties.h"
#include "app/ButtonComponent.h"
#include "app/DateEdit.h"
#include "app/Unit1.h"
#include "editor/RynScheduleEditorForm.h"
#include "toolkit/Component.h"

namespace orb {

namespace {
QWidgetList VisibleWindows() {
  QWidgetList shown;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (w->isVisible()) shown << w;
  }
  return shown;
}

bool IsChecked(TFrmScheduleEditor& dialog, const char* name) {
  auto* button = dialog.findChild<QRadioButton*>(QString::fromLatin1(name));
  return button && button->isChecked();
}
}  // namespace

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
    QCOMPARE(FrmScheduleEditor->ModalResult(), TModalResult::mrNone);
  }

  void applicationTitleComesFromTheForm() {
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("dsdsds"));
    QVERIFY(!Form1->Controls().ApplicationProperties1->isVisible());
  }

  void formPlaceAndClientArea() {
    QCOMPARE(Form1->pos(), QPoint(572, 245));
    QCOMPARE(Form1->size(), QSize(572, 401));
  }

  void controlsAtTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Button1") << "Button1" << QRect(8, 8, 75, 25) << "Button1";
    QTest::newRow("Button2") << "Button2" << QRect(32, 240, 75, 25) << "Button2";
    QTest::newRow("DateEdit1") << "DateEdit1" << QRect(205, 55, 80, 21) << "";
    QTest::newRow("Button4") << "Button4" << QRect(88, 8, 92, 41) << "Button4";
  }
  void controlsAtTheirPlaces() {
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, caption);
    auto* control = Form1->findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), place);
    QVERIFY(control->isVisible());
    if (auto* button = qobject_cast<QAbstractButton*>(control)) QCOMPARE(button->text(), caption);
  }

  void tabOrderFollowsTheDescription() {
    const TForm1::TControls c = Form1->Controls();
    const QWidgetList expected{c.Button1, c.Button2, c.DateEdit1, c.Button4};
    QWidgetList chain;
    for (QWidget* w = c.Button1; chain.size() < expected.size(); w = w->nextInFocusChain()) {
      if (expected.contains(w) && !chain.contains(w)) chain << w;
    }
    QCOMPARE(chain, expected);
  }

  void dateEditDropsDownACalendar() {
    QDateEdit* edit = Form1->Controls().DateEdit1;
    QVERIFY(edit->calendarPopup());
    QVERIFY(edit->calendarWidget()->isNavigationBarVisible());
    QCOMPARE(edit->calendarWidget()->horizontalHeaderFormat(), QCalendarWidget::ShortDayNames);
    QCOMPARE(edit->displayFormat(), TDateEdit::DisplayFormat(QLocale::system()));
  }

  // The system's order of day, month and year, in numbers that fit the field.
  void dateEditFollowsTheSystemDateOrder_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("format");
    QTest::newRow("C") << QLocale::c() << "dd/MM/yy";
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "MM/dd/yy";
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "dd.MM.yy";
    QTest::newRow("sv_SE") << QLocale(QLocale::Swedish, QLocale::Sweden) << "yy-MM-dd";
    QTest::newRow("ja_JP") << QLocale(QLocale::Japanese, QLocale::Japan) << "yy/MM/dd";
  }
  void dateEditFollowsTheSystemDateOrder() {
    QFETCH(QLocale, locale);
    QFETCH(QString, format);
    QCOMPARE(TDateEdit::DisplayFormat(locale), format);
  }

  void dateEditShowsAWholeDate() {
    QDateEdit* edit = Form1->Controls().DateEdit1;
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
    auto* view = dynamic_cast<const TButtonComponent*>(form.FindComponent(button.toStdString()));
    QVERIFY(view);
    QCOMPARE(QString::fromStdString(view->OnClick()), handler);
    const QByteArray signature = handler.toLatin1() + "()";
    QVERIFY(Form1->metaObject()->indexOfSlot(signature.constData()) >= 0);
  }

  void button4BeforeButton1ShowsTheCreationDefaults() {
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
    QVERIFY(ClickButton4With([&](TFrmScheduleEditor& dialog) {
      daily = IsChecked(dialog, "rbDaily");
      dialog.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    }));
    QVERIFY(daily);
    QCOMPARE(FrmScheduleEditor->ModalResult(), TModalResult::mrOk);
    QCOMPARE(TAppFixture::TakeErrors(), QStringList());
  }
};

int RunStartupTests(int argc, char** argv) {
  TStartupTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "StartupTest.moc"

}  // namespace orb
