// The drop-down calendar of a date edit.
#include "app/DateEditCalendar.h"

#include <QCalendarWidget>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

namespace orb {

// A pop-up that is built once and reused, since closing it merely hides it. Open marks a date,
// fits the frame to the screen and shows it. The OK button and the calendar's own activation both
// end in OkClick, which reports the date through Chosen; Cancel just closes, so the receiver hears
// nothing.
TDateEditCalendar::TDateEditCalendar(QWidget* parent)
    : QFrame(parent, Qt::Popup),
      FCalendar(new QCalendarWidget(this)),
      FOk(new QPushButton(tr("OK"), this)),
      FCancel(new QPushButton(tr("Cancel"), this)) {
  setFrameShape(QFrame::StyledPanel);
  FCalendar->setNavigationBarVisible(true);
  FCalendar->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
  FOk->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(FOk);
  buttons->addWidget(FCancel);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(FCalendar);
  layout->addLayout(buttons);
  connect(FOk, &QPushButton::clicked, this, &TDateEditCalendar::OkClick);
  connect(FCancel, &QPushButton::clicked, this, &QWidget::close);
  connect(FCalendar, &QCalendarWidget::activated, this, &TDateEditCalendar::OkClick);
}

// Where the screen ends below or right of `where`, the calendar moves up or left to fit.
void TDateEditCalendar::Open(QDate date, QPoint where) {
  FCalendar->setSelectedDate(date);
  // The size must be settled before the place is worked out from it.
  adjustSize();
  QRect place(where, size());
  if (const QScreen* shown = QGuiApplication::screenAt(where)) {
    const QRect screen = shown->availableGeometry();
    // Moving an edge keeps the size: a right edge at 2000 on a screen ending at 1919 shifts the
    // frame left by 81.
    place.moveRight(std::min(place.right(), screen.right()));
    place.moveBottom(std::min(place.bottom(), screen.bottom()));
  }
  move(place.topLeft());
  show();
  FCalendar->setFocus(Qt::PopupFocusReason);
}

void TDateEditCalendar::OkClick() {
  const QDate date = FCalendar->selectedDate();
  // The pop-up is closed before the signal, so directly connected receivers run with it already
  // gone.
  close();
  emit Chosen(date);
}

}  // namespace orb
