// The date edit of a form: an edit field with a button that drops down a calendar with its
// headings, day names and the buttons "OK" and "Cancel". It shows the date in the one date
// form of our windows (the system's short date order with a four-digit year).
#pragma once

#include <QDateEdit>

namespace orb {

class TDateEditCalendar;

class TDateEdit : public QDateEdit {
  Q_OBJECT

 public:
  explicit TDateEdit(QWidget* parent = nullptr);

  TDateEditCalendar* Calendar() const noexcept { return FCalendar; }
  // Drops the calendar down under the field, the field's date marked.
  void ShowCalendar();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  bool IsOnButton(QPoint where) const;

  TDateEditCalendar* FCalendar;
};

}  // namespace orb
