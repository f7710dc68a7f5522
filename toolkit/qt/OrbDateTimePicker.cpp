// The date-time picker: its kinds, its value as a TDateTime and its empty state.
#include "toolkit/qt/OrbDateTimePicker.h"

#include "toolkit/qt/OrbQtDateTime.h"

namespace {
// The value the picker holds when it holds none; below every value it can show.
QDateTime NullValue() {
  return QDateTime(QDate(100, 1, 1), QTime(0, 0), Qt::UTC);
}
QDateTime LastValue() {
  return QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC);
}
}  // namespace

TOrbDateTimePicker::TOrbDateTimePicker(QWidget* parent) : QDateTimeEdit(parent) {
  setTimeSpec(Qt::UTC);
  setDateTimeRange(NullValue(), LastValue());
  setSpecialValueText(QStringLiteral("NULL"));
  setDateTime(QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC));
  setKind(dtkDate);
}

void TOrbDateTimePicker::setKind(TDateTimeKind kind) {
  FKind = kind;
  setCalendarPopup(kind == dtkDate);
  setDisplayFormat(kind == dtkDate ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("HH:mm:ss"));
  // A format without a date section pins the range to the current date; the picker keeps
  // a date part of any day all the same.
  setDateTimeRange(NullValue(), LastValue());
}

void TOrbDateTimePicker::SetDateTime(TDateTime value) {
  const QDate date = DateTimeToQDate(value);
  if (!date.isValid()) {
    SetNull();
    return;
  }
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

bool TOrbDateTimePicker::IsNull() const {
  return dateTime() == minimumDateTime();
}

void TOrbDateTimePicker::SetNull() {
  setDateTime(minimumDateTime());
}
