/*
 * Clicks Form1's buttons and acts on the modal dialog through a timer. ClickButton4With queues
 * ActWhenModal before the click, because the click does not return while the dialog's own loop
 * runs; the timer fires inside that loop. A shared TModalRun carries the outcome back to the
 * caller.
 */
#include "FormDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <memory>

#include "app/Unit1.h"
#include "editor/RynScheduleEditorForm.h"

namespace orb {

void ClickButton(QAbstractButton* button) {
  QTest::mouseClick(button, Qt::LeftButton);
}
void ClickButton1() {
  ClickButton(Form1->Controls().Button1);
}
void ClickButton2() {
  ClickButton(Form1->Controls().Button2);
}

namespace {
struct TModalRun {
  std::function<void(TFrmScheduleEditor&)> Act;
  // With 10 ms between tries, 200 tries wait about two seconds for the dialog.
  int TriesLeft = 200;
  bool Acted = false;
  bool StayedOpen = false;
};

// Checked at once after `act`: a check queued for later could meet the next showing.
void CloseIfOpen(TModalRun& run, TFrmScheduleEditor& dialog) {
  // `act` may have closed the dialog itself, which is the expected course.
  if (!dialog.isVisible()) return;
  run.StayedOpen = true;
  dialog.reject();
}

void ActWhenModal(const std::shared_ptr<TModalRun>& run) {
  if (run->TriesLeft <= 0) return;
  auto* dialog = qobject_cast<TFrmScheduleEditor*>(QApplication::activeModalWidget());
  if (!dialog) {
    if (--run->TriesLeft > 0) QTimer::singleShot(10, [run] { ActWhenModal(run); });
    return;
  }
  run->Acted = true;
  run->Act(*dialog);
  CloseIfOpen(*run, *dialog);
}
}  // namespace

bool ClickButton4With(const std::function<void(TFrmScheduleEditor&)>& act) {
  // Shared with the queued timer calls, so a late one still finds the run alive after this
  // function has returned.
  auto run = std::make_shared<TModalRun>();
  run->Act = act;
  QTimer::singleShot(0, [run] { ActWhenModal(run); });
  ClickButton(Form1->Controls().Button4);
  run->TriesLeft = 0;  // a dialog that never showed: stop looking for it
  return run->Acted && !run->StayedOpen;
}

QString ReadTextFile(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

TTestFileFolder::TTestFileFolder() = default;

}  // namespace orb
