// The drop-down calendar of a date edit: a month calendar with its headings and day names
// and the buttons "OK" and "Cancel". Choosing a day only marks it; OK (or a double click or
// Enter on a day) takes the marked day, Cancel, Escape or a click elsewhere keeps the date.
#pragma once

#include <QDate>
#include <QFrame>

class QCalendarWidget;
class QPushButton;

namespace orb {

class TDateEditCalendar : public QFrame {
  Q_OBJECT

 public:
  explicit TDateEditCalendar(QWidget* parent);

  QCalendarWidget* Calendar() const noexcept { return FCalendar; }
  QPushButton* OkButton() const noexcept { return FOk; }
  QPushButton* CancelButton() const noexcept { return FCancel; }

  // Shows the calendar with `date` marked, its top left corner at `where` (global).
  void Open(QDate date, QPoint where);

 signals:
  // The user took the marked day.
  void Chosen(QDate date);

 private slots:
  void OkClick();

 private:
  QCalendarWidget* FCalendar;
  QPushButton* FOk;
  QPushButton* FCancel;
};

}  // namespace orb
