// The editor dialog's arrangement: a fixed size that fits its contents in every kind, a
// readable log, and the place it keeps between showings.
#include <QFontDatabase>
#include <QHideEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShowEvent>

#include "editor/RynScheduleEditorForm.h"
#include "ui_RynScheduleEditorForm.h"

namespace orb {

namespace {
// The client area the dialog has at least, in device-independent pixels.
constexpr QSize DescribedSize(823, 491);
// The widest line the test run logs: the counts at their five and four digits.
const QString WidestLogLine = QStringLiteral("00000 (0000): 00-00-0000@00:00:00.000");
}  // namespace

// Panels that come and go keep their room, so that the dialog keeps one size and its
// controls their places whichever kind and options are chosen.
void TFrmScheduleEditor::ArrangeControls() {
  for (QFrame* panel : {ui->pnlDailySchedule, ui->pnlWeeklySchedule, ui->pnlMonthlySchedule,
                        ui->pnlYearlySchedule, ui->pnlDailyFreq, ui->pnlEndInfo}) {
    QSizePolicy policy = panel->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    panel->setSizePolicy(policy);
  }
  ShowLogReadably();
  FitFixedSize();
}

// The system's fixed-width font at the size of the dialog's own, on the base colour; wide
// enough for a whole line.
void TFrmScheduleEditor::ShowLogReadably() {
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  const QFont& own = this->font();
  if (own.pointSizeF() > 0) {
    font.setPointSizeF(own.pointSizeF());
  } else {
    font.setPixelSize(own.pixelSize());
  }
  font.setBold(false);
  ui->mmLog->setFont(font);
  const QFontMetrics metrics(font);
  const int frame = 2 * ui->mmLog->frameWidth() + ui->mmLog->document()->documentMargin() * 2;
  const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ui->mmLog);
  ui->mmLog->setMinimumWidth(metrics.horizontalAdvance(WidestLogLine) + metrics.averageCharWidth() +
                             static_cast<int>(frame) + scrollBar);
}

// The described size, or more where the font or the screen's scale asks for it.
void TFrmScheduleEditor::FitFixedSize() {
  setFixedSize(DescribedSize.expandedTo(sizeHint()));
}

// The first showing centres the dialog on its screen; later ones put it back where it was.
void TFrmScheduleEditor::showEvent(QShowEvent* event) {
  FitFixedSize();
  if (FPlace) {
    setGeometry(*FPlace);
  } else if (const QScreen* shown = screen()) {
    move(shown->availableGeometry().center() - frameGeometry().center() + pos());
  }
  TOrbForm::showEvent(event);
}

void TFrmScheduleEditor::hideEvent(QHideEvent* event) {
  if (!event->spontaneous()) FPlace = geometry();
  TOrbForm::hideEvent(event);
}

}  // namespace orb
