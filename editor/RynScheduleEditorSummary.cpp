// The line under the panels that says in words what the settings as they stand would do, and
// plainly when they can never fire.
#include <QAbstractButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <exception>
#include <utility>

#include "editor/RynScheduleEditorForm.h"
#include "engine/OrbScheduleDescription.h"
#include "toolkit/qt/OrbEdit.h"
#include "ui_RynScheduleEditorForm.h"

namespace orb {

namespace {
// Room for a long sentence and the statement that the schedule never fires, so that the
// dialog keeps its size as the text changes.
constexpr int SummaryLines = 4;
}  // namespace

// Any edit of a setting makes the summary stale; the next idle time describes it again. The
// control states follow the check marks of the option buttons alone.
void TFrmScheduleEditor::WatchSettings() {
  FSummarySchedule = CreateSchedule();
  ui->lblSummary->setMinimumHeight(SummaryLines * ui->lblSummary->fontMetrics().lineSpacing());
  for (TOrbEdit* edit : findChildren<TOrbEdit*>()) {
    connect(edit, &QLineEdit::textChanged, this, &TFrmScheduleEditor::SettingsChanged);
  }
  for (QComboBox* box : findChildren<QComboBox*>()) {
    connect(box, &QComboBox::currentIndexChanged, this, &TFrmScheduleEditor::SettingsChanged);
  }
  for (QDateTimeEdit* picker : findChildren<QDateTimeEdit*>()) {
    connect(picker, &QDateTimeEdit::dateTimeChanged, this, &TFrmScheduleEditor::SettingsChanged);
  }
  for (QAbstractButton* option : findChildren<QAbstractButton*>()) {
    if (option->isCheckable()) {
      connect(option, &QAbstractButton::toggled, this, &TFrmScheduleEditor::OptionToggled);
      connect(option, &QAbstractButton::toggled, this, &TFrmScheduleEditor::SettingsChanged);
    }
  }
}

// The settings stored into a schedule of the summary's own, then described; settings that a
// setter refuses show the setter's message instead. Never during a test run: describing may
// draw from the random generator the run is drawing from.
void TFrmScheduleEditor::UpdateSummary() {
  if (FTestRunning || !std::exchange(FSummaryStale, false)) return;
  QString text;
  try {
    SaveToSchedule(*FSummarySchedule);
    const TScheduleDescription description = DescribeSchedule(*FSummarySchedule);
    text = QString::fromStdString(description.Sentence);
    if (!description.NeverFires.empty())
      text += QLatin1Char('\n') + QString::fromStdString(description.NeverFires);
  } catch (...) {
    text = TOrbApplication::ExceptionMessage(std::current_exception());
  }
  ui->lblSummary->setText(text);
}

}  // namespace orb
