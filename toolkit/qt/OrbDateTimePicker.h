// The date-time picker of our forms: kind date (the system's short date form with a four-digit
// year, and a drop-down calendar) or kind time (24-hour HH:mm:ss with leading zeros); it
// shows "NULL" while it holds no value.
//
// It keeps one TDateTime. SetDateTime sets it whole; DatePart and TimeOfDay read its parts;
// SetDatePart and SetTimeOfDay change one part and keep the other.
#pragma once

#include <QDateTimeEdit>

#include "toolkit/DateUtils.h"

namespace orb {

class TOrbDateTimePicker : public QDateTimeEdit {
  Q_OBJECT
  Q_PROPERTY(TDateTimeKind kind READ kind WRITE setKind)

 public:
  enum TDateTimeKind { dtkDate, dtkTime };
  Q_ENUM(TDateTimeKind)

  explicit TOrbDateTimePicker(QWidget* parent = nullptr);

  TDateTimeKind kind() const noexcept { return FKind; }
  void setKind(TDateTimeKind kind);

  void SetDateTime(TDateTime value);
  // The whole days of the value.
  TDateTime DatePart() const;
  // The time of day of the value, as the fraction of a day.
  TDateTime TimeOfDay() const;
  void SetDatePart(TDateTime date);
  void SetTimeOfDay(TDateTime time);

  // True while the picker holds no value (it shows "NULL"): after SetNull, or after
  // SetDateTime with a value that is not finite or lies outside the years 100 .. 9999.
  bool IsNull() const noexcept { return FNull; }
  void SetNull();

 private:
  void ShowNull(bool null);
  void LeaveNullOnEdit();

  TDateTimeKind FKind = dtkDate;
  bool FNull = false;
};

}  // namespace orb
