// The date edit of a form and its drop-down calendar.
#include "app/DateEdit.h"

#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QStyleOptionComboBox>

#include "app/DateEditCalendar.h"
#include "toolkit/qt/OrbDateFormat.h"

namespace orb {

TDateEdit::TDateEdit(QWidget* parent)
    : QDateEdit(QDate::currentDate(), parent), FCalendar(new TDateEditCalendar(this)) {
  setCalendarPopup(true);
  setDisplayFormat(ShortDateFormat(QLocale()));
  connect(FCalendar, &TDateEditCalendar::Chosen, this, &QDateEdit::setDate);
}

void TDateEdit::ShowCalendar() {
  if (isReadOnly()) return;
  FCalendar->Open(date(), mapToGlobal(rect().bottomLeft()));
}

// The drop-down button, as the style draws it for a date edit with a calendar.
bool TDateEdit::IsOnButton(QPoint where) const {
  QStyleOptionComboBox option;
  option.initFrom(this);
  option.editable = true;
  option.subControls = QStyle::SC_All;
  return style()->hitTestComplexControl(QStyle::CC_ComboBox, &option, where, this) ==
         QStyle::SC_ComboBoxArrow;
}

void TDateEdit::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && IsOnButton(event->position().toPoint())) {
    event->accept();
    ShowCalendar();
    return;
  }
  QDateEdit::mousePressEvent(event);
}

// F4 and Alt+Down drop the calendar down, as they do for a combo box.
void TDateEdit::keyPressEvent(QKeyEvent* event) {
  const bool altDown = event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier;
  if (event->key() == Qt::Key_F4 || altDown) {
    event->accept();
    ShowCalendar();
    return;
  }
  QDateEdit::keyPressEvent(event);
}

}  // namespace orb
