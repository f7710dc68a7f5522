// The date-time picker: its kinds, its value as a TDateTime and its empty state.
#include "toolkit/qt/OrbDateTimePicker.h"

#include <QLocale>

#include "toolkit/qt/OrbDateFormat.h"
#include "toolkit/qt/OrbQtDateTime.h"

namespace orb {

namespace {
QDateTime FirstValue() {
  return QDateTime(QDate(100, 1, 1), QTime(0, 0), Qt::UTC);
}
QDateTime LastValue() {
  return QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC);
}
const QString NullText = QStringLiteral("NULL");
}  // namespace

TOrbDateTimePicker::TOrbDateTimePicker(QWidget* parent) : QDateTimeEdit(parent) {
  setTimeSpec(Qt::UTC);
  setDateTimeRange(FirstValue(), LastValue());
  setDateTime(QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC));
  setKind(dtkDate);
  connect(this, &QDateTimeEdit::dateTimeChanged, this, &TOrbDateTimePicker::LeaveNullOnEdit);
}

void TOrbDateTimePicker::setKind(TDateTimeKind kind) {
  FKind = kind;
  setCalendarPopup(kind == dtkDate);
  setDisplayFormat(kind == dtkDate ? ShortDateFormat(QLocale()) : QStringLiteral("HH:mm:ss"));
  // A format without a date section pins the range to the date of the value; widened again,
  // the picker keeps a date part of any day.
  setDateTimeRange(FirstValue(), LastValue());
}

// A value beyond the days the picker can show is shown as no value rather than as a
// different day.
void TOrbDateTimePicker::SetDateTime(TDateTime value) {
  const QDate date = DateTimeToQDate(value);
  if (!date.isValid() || date < FirstValue().date() || date > LastValue().date()) {
    SetNull();
    return;
  }
  ShowNull(false);
  setDateTime(QDateTime(date, DateTimeToQTime(value), Qt::UTC));
}

TDateTime TOrbDateTimePicker::DatePart() const {
  return QDateToDateTime(dateTime().date());
}

TDateTime TOrbDateTimePicker::TimeOfDay() const {
  return QTimeToDateTime(dateTime().time());
}

void TOrbDateTimePicker::SetDatePart(TDateTime date) {
  SetDateTime(ComposeDateTime(date, TimeOfDay()));
}

void TOrbDateTimePicker::SetTimeOfDay(TDateTime time) {
  SetDateTime(ComposeDateTime(DatePart(), TimeOfDayOf(time)));
}

// The empty state is a state of its own: the lowest value stays a value (midnight of a time
// picker is 00:00:00, not "NULL"). Qt shows the special text at the lowest value, so the
// picker holds that value while it is empty.
void TOrbDateTimePicker::SetNull() {
  ShowNull(true);
  setDateTime(minimumDateTime());
}

void TOrbDateTimePicker::ShowNull(bool null) {
  FNull = null;
  setSpecialValueText(null ? NullText : QString());
}

// A value the user enters into an empty picker makes it hold that value.
void TOrbDateTimePicker::LeaveNullOnEdit() {
  if (FNull && dateTime() != minimumDateTime()) ShowNull(false);
}

}  // namespace orb
