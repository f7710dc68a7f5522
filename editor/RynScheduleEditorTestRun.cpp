// The test run in the editor dialog: Run stores the settings into the dialog's own schedule
// and lists its events in the log until the schedule ends or Stop is pressed. While missed
// events are counted the log shows how many so far, and Stop and the close box are handled.
#include <utility>

#include "editor/RynDsgnConsts.h"
#include "editor/RynScheduleEditorForm.h"
#include "editor/RynTestRunNotes.h"
#include "engine/OrbScheduleTestRun.h"
#include "toolkit/qt/OrbApplication.h"
#include "ui_RynScheduleEditorForm.h"

namespace orb {

// A click while a run is in progress arrives through the run's event pump and only clears
// the run flag; the running loop ends at its next test of it.
void TFrmScheduleEditor::btnTestClick() {
  if (FTestRunning) {
    FTestRunning = false;
    return;
  }
  PointingAtErrors([this] { RunTest(); });
}

void TFrmScheduleEditor::RunTest() {
  FTestRunning = true;
  ShowTestRunning(true);
  try {
    KeepEditedRandomBoundsApart();
    SaveToSchedule(*FTestSchedule);
    FLog.Clear();
    FSincePump.invalidate();
    const TScheduleTestHooks hooks{
        [this](std::string_view line) { LogLine(line); },
        [this] { return FTestRunning; },
        [this] { PumpDuringRun(); },
        [this] { ShowCounting(); },
    };
    const bool startToday = ui->cxStartToday->isChecked();
    const bool countMissed = ui->cxCountMissedEvents->isChecked();
    RunScheduleTest(*FTestSchedule, startToday, countMissed, hooks);
    if (FLog.LineCount() == 0) {
      const TEmptyRun run{startToday, countMissed, !FTestRunning, DateTimeToTimeStamp(Now())};
      FLog.ShowStatus(QString::fromStdString(EmptyRunNote(*FTestSchedule, run)));
    }
  } catch (...) {
    ShowTestRunning(false);
    throw;
  }
  ShowTestRunning(false);
}

// The first line ends the count of the missed events.
void TFrmScheduleEditor::LogLine(std::string_view line) {
  if (FLog.LineCount() == 0) FLog.ShowStatus({});
  FLog.Append(line);
}

// Repainted at the next pump, so that the count is seen rising.
void TFrmScheduleEditor::ShowCounting() {
  FLog.ShowStatus(QString::fromStdString(CountingNote(*FTestSchedule)));
}

// The user's input is handled, and the controls follow the options it changed, as they do
// when the application idles.
void TFrmScheduleEditor::PumpDuringRun() {
  // Every few milliseconds: often enough that Stop and the close box are handled at once,
  // seldom enough that a fast run is not spent handling an empty event queue.
  constexpr qint64 PumpInterval = 5;
  if (FSincePump.isValid() && FSincePump.elapsed() < PumpInterval) return;
  FSincePump.start();
  TOrbApplication::ProcessMessages();
  if (std::exchange(FOptionsChanged, false)) AppEventsIdle();
}

// Idle shows "Run" with OK and Cancel enabled; running shows "Stop" with both disabled.
// Ending a run shows the lines still waiting for the log.
void TFrmScheduleEditor::ShowTestRunning(bool running) {
  if (!running) {
    FLog.Flush();
    FTestRunning = false;
  }
  ui->btnTest->setText(QString::fromStdString(
      ryndsgnconsts::Translated(running ? ryndsgnconsts::rsstop : ryndsgnconsts::rsrun)));
  ui->btnOk->setEnabled(!running);
  ui->btnCancel->setEnabled(!running);
}

}  // namespace orb
