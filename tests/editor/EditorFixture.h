// A fresh editor dialog shown offscreen, created at a fixed moment, with its controls found
// by name as a user would see them.
#pragma once

#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>
#include <QStringList>
#include <QtTest>
#include <memory>
#include <optional>

#include "editor/RynScheduleEditorForm.h"
#include "toolkit/DateUtils.h"
#include "toolkit/qt/OrbDateTimePicker.h"

namespace orb {

class TEditorFixture {
 public:
  // The moment the dialog is created at: 2024-03-04 12:00:00.
  static TDateTime CreationMoment();

  void Create();
  void Destroy();
  TFrmScheduleEditor& Dialog() const { return *FDialog; }

  template <class T = QWidget>
  T* Get(const char* name) const {
    T* found = FDialog->findChild<T*>(QString::fromLatin1(name));
    if (!found) qFatal("no control named %s", name);
    return found;
  }
  QRadioButton* Radio(const char* name) const { return Get<QRadioButton>(name); }
  QLineEdit* Edit(const char* name) const { return Get<QLineEdit>(name); }
  QComboBox* Combo(const char* name) const { return Get<QComboBox>(name); }
  TOrbDateTimePicker* Picker(const char* name) const { return Get<TOrbDateTimePicker>(name); }

  void SetTime(const char* picker, int hours, int minutes, int seconds = 0) const;
  void SetDate(const char* picker, int year, int month, int day) const;

  // A date as the date pickers show it: the one date form of our windows.
  static QString ShownDate(QDate date);

  // Lets the application run until it has been idle once.
  static void WaitIdle();
  // The error reports since the last call.
  static QStringList TakeErrors();
  // The lines of the test-run log.
  QStringList LogLines() const;

 private:
  std::optional<TFixedClock> FClock;
  std::unique_ptr<TFrmScheduleEditor> FDialog;
};

}  // namespace orb
