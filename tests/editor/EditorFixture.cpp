/*
 * Sets up and clears away the dialog around each test and offers short ways to work its controls.
 * The clock is fixed before the dialog is built and released after it is gone, so both its
 * creation and its destruction see the fixed time. Errors are kept by the application object,
 * which outlives the fixture.
 */
#include "EditorFixture.h"

#include <QAbstractItemView>
#include <QEventLoop>
#include <QLocale>
#include <QTimer>

#include "EditorTestApplication.h"
#include "toolkit/qt/OrbDateFormat.h"
#include "toolkit/qt/OrbQtDateTime.h"

namespace orb {

TDateTime TEditorFixture::CreationMoment() {
  // The fraction of a date value is the part of the day: 0.5 is 12:00:00.
  return EncodeDate(2024, 3, 4) + 0.5;
}

void TEditorFixture::Create() {
  // Drops reports left by an earlier test, which would otherwise be counted against this one.
  TakeErrors();
  FClock.emplace(CreationMoment());
  FDialog = std::make_unique<TFrmScheduleEditor>();
  FDialog->show();
  WaitIdle();
}

void TEditorFixture::Destroy() {
  FDialog.reset();
  FClock.reset();
}

void TEditorFixture::SetTime(const char* picker, int hours, int minutes, int seconds) const {
  Picker(picker)->SetTimeOfDay(QTimeToDateTime(QTime(hours, minutes, seconds)));
}

void TEditorFixture::SetDate(const char* picker, int year, int month, int day) const {
  Picker(picker)->SetDatePart(
      EncodeDate(year, static_cast<std::uint16_t>(month), static_cast<std::uint16_t>(day)));
}

QString TEditorFixture::ShownDate(QDate date) {
  return date.toString(ShortDateFormat(QLocale::system()));
}

void TEditorFixture::WaitIdle() {
  QEventLoop loop;
  // The timer ends the loop after about 5 ms, giving pending events and the idle handling their
  // turn.
  QTimer::singleShot(5, &loop, &QEventLoop::quit);
  loop.exec();
}

QStringList TEditorFixture::TakeErrors() {
  return TEditorTestApplication::Instance().TakeErrors();
}

QStringList TEditorFixture::LogLines() const {
  const QAbstractItemModel* rows = Get<QAbstractItemView>("mmLog")->model();
  QStringList lines;
  for (int row = 0; row < rows->rowCount(); ++row)
    lines.append(rows->index(row, 0).data().toString());
  return lines;
}

}  // namespace orb
