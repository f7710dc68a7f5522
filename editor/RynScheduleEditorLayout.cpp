// The editor dialog's arrangement: a fixed size that fits its contents in every kind, a
// readable log, and the place it keeps between showings.
#include <QFontDatabase>
#include <QHideEvent>
#include <QScreen>
#include <QShowEvent>

#include "editor/RynScheduleEditorForm.h"
#include "ui_RynScheduleEditorForm.h"

namespace orb {

namespace {
// The client area the dialog has at least, in device-independent pixels.
constexpr QSize DescribedSize(823, 491);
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
  FitMinimumSize();
}

// The system's fixed-width font at the size of the dialog's own, on the base colour; the log
// makes room for its widest line itself.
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
}

// At least the described size, or more where the font or the screen's scale asks for it;
// the user may make it larger, and the log takes the room.
void TFrmScheduleEditor::FitMinimumSize() {
  setMinimumSize(DescribedSize.expandedTo(minimumSizeHint()));
}

// The first showing centres the dialog on its screen; later ones put it back where it was.
void TFrmScheduleEditor::showEvent(QShowEvent* event) {
  FitMinimumSize();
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
