// The form descriptions as Qt Designer reads them: QUiLoader builds each one, with our own
// control classes, and finds every control the compiled form has.
#include <QFile>
#include <QLoggingCategory>
#include <QUiLoader>
#include <QtTest>
#include <memory>

#include "AppTests.h"
#include "app/ApplicationProperties.h"
#include "app/DateEdit.h"
#include "app/Unit1.h"
#include "editor/RynScheduleEditorForm.h"
#include "toolkit/qt/OrbDateTimePicker.h"
#include "toolkit/qt/OrbEdit.h"

namespace orb {

namespace {

// A loader that makes our classes where a description names them.
class TOrbUiLoader : public QUiLoader {
 public:
  QWidget* createWidget(const QString& className, QWidget* parent, const QString& name) override {
    QWidget* made = MakeOwn(className, parent);
    if (!made) return QUiLoader::createWidget(className, parent, name);
    made->setObjectName(name);
    return made;
  }

 private:
  static QWidget* MakeOwn(const QString& className, QWidget* parent) {
    if (className == QLatin1String("orb::TOrbEdit")) return new TOrbEdit(parent);
    if (className == QLatin1String("orb::TOrbDateTimePicker"))
      return new TOrbDateTimePicker(parent);
    if (className == QLatin1String("orb::TDateEdit")) return new TDateEdit(parent);
    if (className == QLatin1String("orb::TApplicationProperties")) {
      return new TApplicationProperties(parent);
    }
    return nullptr;
  }
};

// The names of the named widgets under `root`, Qt's own parts left out.
QStringList ControlNames(const QWidget* root) {
  QStringList names;
  for (const QWidget* w : root->findChildren<QWidget*>()) {
    const QString name = w->objectName();
    if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_"))) names << name;
  }
  names.sort();
  return names;
}

}  // namespace

class TFormDescriptionTest : public QObject {
  Q_OBJECT

 private slots:
  void descriptionLoadsLikeTheCompiledForm_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("root");
    QTest::newRow("editor dialog") << "editor/RynScheduleEditorForm.ui"
                                   << "TFrmScheduleEditor";
    QTest::newRow("test form") << "app/Unit1.ui"
                               << "Form1";
  }
  void descriptionLoadsLikeTheCompiledForm() {
    QFETCH(QString, file);
    QFETCH(QString, root);
    QFile description(QStringLiteral(ORB_SOURCE_DIR "/") + file);
    QVERIFY(description.open(QIODevice::ReadOnly));
    TOrbUiLoader loader;
    // The loaded root is a plain QDialog or QWidget, without the handlers the bindings name;
    // the compiler checks the bindings of the compiled form.
    QLoggingCategory::setFilterRules(QStringLiteral("qt.core.qobject.connect=false"));
    const std::unique_ptr<QWidget> loaded(loader.load(&description));
    QLoggingCategory::setFilterRules(QString());
    QVERIFY2(loaded, qPrintable(loader.errorString()));
    QCOMPARE(loaded->objectName(), root);
    QVERIFY(loaded->layout() != nullptr);
    std::unique_ptr<QWidget> compiled;
    if (root == QLatin1String("Form1")) {
      compiled = std::make_unique<TForm1>();
    } else {
      compiled = std::make_unique<TFrmScheduleEditor>();
    }
    QCOMPARE(ControlNames(loaded.get()), ControlNames(compiled.get()));
  }

  // One property per line, as Qt Designer writes it, so that a change shows as a small diff.
  void descriptionHoldsOnePropertyPerLine_data() { descriptionLoadsLikeTheCompiledForm_data(); }
  void descriptionHoldsOnePropertyPerLine() {
    QFETCH(QString, file);
    QFile description(QStringLiteral(ORB_SOURCE_DIR "/") + file);
    QVERIFY(description.open(QIODevice::ReadOnly | QIODevice::Text));
    int line = 0;
    while (!description.atEnd()) {
      const QByteArray text = description.readLine();
      ++line;
      QVERIFY2(text.count("<property") <= 1 && text.size() < 120,
               qPrintable(QStringLiteral("line %1: %2").arg(line).arg(QString::fromUtf8(text))));
    }
  }
};

int RunFormDescriptionTests(int argc, char** argv) {
  TFormDescriptionTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "FormDescriptionTest.moc"

}  // namespace orb
