#include "FirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace orb {

TFirstPaint::TFirstPaint(QWidget& widget, std::function<void()> painted)
    : FWidget(widget), FPainted(std::move(painted)) {
  FWidget.installEventFilter(this);
}

// The paint event is still being handled here; the notice comes once it is done.
bool TFirstPaint::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &FWidget && event->type() == QEvent::Paint && !FSeen) {
    FSeen = true;
    QTimer::singleShot(0, this, [this] { FPainted(); });
  }
  return false;
}

}  // namespace orb
