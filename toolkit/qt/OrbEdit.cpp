// The click and exit events of an edit, and its width in digits.
#include "toolkit/qt/OrbEdit.h"

#include <QFocusEvent>
#include <QMouseEvent>

namespace orb {

namespace {
// QLineEdit's own hint makes room for 17 letters x.
constexpr int LineEditHintLetters = 17;
}  // namespace

void TOrbEdit::setChars(int chars) {
  FChars = chars;
  if (chars > 0) setSizePolicy(QSizePolicy::Fixed, sizePolicy().verticalPolicy());
  updateGeometry();
}

// The frame and margins of QLineEdit's hint, around the digits plus the cursor.
QSize TOrbEdit::sizeHint() const {
  QSize hint = QLineEdit::sizeHint();
  if (FChars <= 0) return hint;
  const QFontMetrics metrics = fontMetrics();
  const int letters = metrics.horizontalAdvance(QLatin1Char('x')) * LineEditHintLetters;
  const int digits = metrics.horizontalAdvance(QLatin1Char('0')) * FChars + metrics.averageCharWidth();
  hint.setWidth(hint.width() - letters + digits);
  return hint;
}

QSize TOrbEdit::minimumSizeHint() const {
  return FChars > 0 ? sizeHint() : QLineEdit::minimumSizeHint();
}

void TOrbEdit::mouseReleaseEvent(QMouseEvent* event) {
  QLineEdit::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    emit Click();
  }
}

void TOrbEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  const Qt::FocusReason reason = event->reason();
  if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) emit Exit();
}

}  // namespace orb
