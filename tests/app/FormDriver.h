// Drives the program's real forms the way a user does: clicks on the test form's buttons
// and, while the editor dialog is shown modally, acts on it from inside its own loop.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <functional>

class QAbstractButton;

namespace orb {

class TFrmScheduleEditor;

// Clicks a button of Form1 with the mouse.
void ClickButton(QAbstractButton* button);
void ClickButton1();
void ClickButton2();

// Clicks Button4 and, once the dialog is the active modal widget, runs `act` on it. When
// `act` leaves the dialog open it is cancelled so that the test goes on. False when the
// dialog never became modal or stayed open.
bool ClickButton4With(const std::function<void(TFrmScheduleEditor&)>& act);

// The whole content of a file, empty when it cannot be read.
QString ReadTextFile(const QString& fileName);

// A fresh folder for the test file; Form1 writes `FileName()` inside it.
class TTestFileFolder {
 public:
  TTestFileFolder();
  QString FileName() const { return FDir.filePath(QStringLiteral("test.txt")); }
  QString Path(const QString& name) const { return FDir.filePath(name); }

 private:
  QTemporaryDir FDir;
};

}  // namespace orb
