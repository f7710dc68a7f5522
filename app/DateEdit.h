// The date edit of a form: an edit field with a button that drops down a calendar showing
// its headings and day names. It shows the date as numbers in the order the system's short
// date format uses, with a two-digit year so that a date fits the field's width.
#pragma once

#include <QDateEdit>
#include <QString>

class QLocale;

namespace orb {

class TDateEdit : public QDateEdit {
  Q_OBJECT

 public:
  explicit TDateEdit(QWidget* parent = nullptr);

  // Day, month and two-digit year in the order of `locale`'s short date format, joined by
  // its separator ("/" where it separates by blanks): "dd.MM.yy", "MM/dd/yy", "yy-MM-dd".
  static QString DisplayFormat(const QLocale& locale);
};

}  // namespace orb
