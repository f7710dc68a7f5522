// Storing the editor dialog's controls into a schedule. The setters check each value and
// several depend on values set before them, so the order of the calls matters.
#include <algorithm>

#include "editor/RynDsgnConsts.h"
#include "editor/RynEditorValues.h"
#include "editor/RynScheduleEditorForm.h"
#include "editor/RynScheduleInterfaces.h"
#include "toolkit/Exceptions.h"
#include "toolkit/qt/OrbQtDateTime.h"
#include "ui_RynScheduleEditorForm.h"

namespace orb {

namespace {

std::string TextOf(const QLineEdit* edit) {
  return edit->text().toStdString();
}

std::uint32_t NumberOf(const QLineEdit* edit) {
  return TextToUInt32(TextOf(edit));
}

// A picker showing "NULL" holds no value to store; what it would give instead is a day or a
// time the user never entered.
const TOrbDateTimePicker* Filled(const TOrbDateTimePicker* picker) {
  // Checked before the value is used, so an empty picker ends the storing with an error instead of
  // yielding a default date or time.
  if (picker->IsNull())
    throw EConvertError(ryndsgnconsts::Translated(ryndsgnconsts::rsenodatetime));
  return picker;
}

// The milliseconds since midnight of a time picker.
std::uint32_t MSecsOf(const TOrbDateTimePicker* picker) {
  // Only the time half of the time stamp is kept and its date is dropped: 06:00 gives 21,600,000.
  // This reverses TimeOfDayOfMSecs of the loading code.
  return static_cast<std::uint32_t>(DateTimeToTimeStamp(Filled(picker)->TimeOfDay()).Time);
}

// Both pickers must hold a value; either one showing "NULL" raises the error of Filled.
TTimeStamp PointOf(const TOrbDateTimePicker* date, const TOrbDateTimePicker* time) {
  return DateTimeToTimeStamp(ComposeDateTime(Filled(date)->DatePart(), Filled(time)->TimeOfDay()));
}

// "1st" .. "4th" and "Last" by their text (typed or chosen), any other text as a number.
std::int32_t IndexValueOf(const QComboBox* box) {
  const QString text = box->currentText();
  // MatchFixedString compares the whole text without regard to case: "last" finds "Last", while
  // "2" does not match "2nd" and is parsed as the number 2.
  const int item = box->findText(text, Qt::MatchFixedString);
  return item >= 0 ? IndexValueOfItem(item) : TextToInt32(text.toStdString());
}

// Reverses ItemOfIndexKind: item 0 is the kind with value 1. With no item selected the index is -1
// and the result 0, which goes to the setter as it is.
TScheduleIndexKind IndexKindOf(const QComboBox* box) {
  return static_cast<TScheduleIndexKind>(box->currentIndex() + 1);
}

// Item 0 is month 1 and item 11 is month 12; no selection gives 0 and is left for the setter to
// judge.
std::uint32_t MonthOf(const QComboBox* box) {
  return static_cast<std::uint32_t>(box->currentIndex() + 1);
}

}  // namespace

// The recurring type and the end type are stored first because StoreKind and StoreEnd read them
// back from the schedule to choose their branch. Reset comes last, so it runs only once every
// setter has accepted its value. When something throws, FReading still names the control read
// last, and PointingAtErrors uses it to place the focus.
void TFrmScheduleEditor::SaveToSchedule(IOrbSchedule& schedule) {
  // An earlier call that failed may have left its mark, as UpdateSummary catches errors without
  // clearing it. Without this, an error raised before the first control is read could point at an
  // old one.
  FReading = nullptr;
  // LastCheckedIndex gives -1 when no button is checked, which becomes 0, the first kind. The
  // position of a button is cast to the enumeration, so KindButtons must list them in its order;
  // the same holds for EndButtons below.
  const int kind = std::max(0, LastCheckedIndex(KindButtons(), 4));
  schedule.SetRecurringType(static_cast<TScheduleRecurringKind>(kind));
  schedule.SetStartDate(StartPoint());
  const int end = std::max(0, LastCheckedIndex(EndButtons(), 3));
  schedule.SetEndType(static_cast<TScheduleEndKind>(end));
  if (schedule.RecurringType() == TScheduleRecurringKind::srkOneShot) {
    StoreOneShot(schedule);
  } else {
    StoreKind(schedule);
    StoreDayFrequency(schedule);
    StoreEnd(schedule);
  }
  schedule.Reset();
  FReading = nullptr;
}

TTimeStamp TFrmScheduleEditor::StartPoint() const {
  return PointOf(Reading(ui->dtpStartDate), ui->dtpStartTime);
}

TTimeStamp TFrmScheduleEditor::EndPoint() const {
  return PointOf(Reading(ui->dtpEndDate), ui->dtpEndTime);
}

// A one-shot schedule ends at its start, once on that day; the end controls are not read.
void TFrmScheduleEditor::StoreOneShot(IOrbSchedule& schedule) {
  // Replaces the end type that SaveToSchedule took from the end buttons.
  schedule.SetEndType(TScheduleEndKind::sekDate);
  schedule.SetEndDate(schedule.StartDate());
  const auto frequency = SubSchedule<IOrbScheduleDayFrequency>(schedule);
  // Both times come from the same point, so the window is empty: a start at 09:30 stores
  // 34,200,000 twice. The start goes first, for the reason given at StoreDayFrequency.
  frequency->SetStartTime(static_cast<std::uint32_t>(schedule.StartDate().Time));
  frequency->SetEndTime(static_cast<std::uint32_t>(schedule.EndDate().Time));
  frequency->SetInterval(1);
  frequency->SetInterval2(0);
}

void TFrmScheduleEditor::StoreKind(IOrbSchedule& schedule) {
  switch (schedule.RecurringType()) {
    case TScheduleRecurringKind::srkDaily:
      StoreDaily(schedule);
      break;
    case TScheduleRecurringKind::srkWeekly:
      StoreWeekly(schedule);
      break;
    case TScheduleRecurringKind::srkMonthly:
      StoreMonthly(schedule);
      break;
    case TScheduleRecurringKind::srkYearly:
      StoreYearly(schedule);
      break;
    // SaveToSchedule sends one-shot schedules to StoreOneShot, so there is nothing to do here.
    case TScheduleRecurringKind::srkOneShot:
      break;
  }
}

void TFrmScheduleEditor::StoreDaily(IOrbSchedule& schedule) {
  const auto daily = SubSchedule<IOrbDailySchedule>(schedule);
  daily->SetEveryWeekDay(ui->rbDailyEveryWeekDay->isChecked());
  // Under the weekday option the interval edit is not read, so unusable text in it cannot stop the
  // storing, and the schedule keeps its interval.
  if (!daily->EveryWeekDay()) {
    daily->SetInterval(NumberOf(Reading(ui->edDailyInterval)));
    daily->SetInterval2(0);
  }
}

void TFrmScheduleEditor::StoreWeekly(IOrbSchedule& schedule) {
  const auto weekly = SubSchedule<IOrbWeeklySchedule>(schedule);
  const std::array<const QCheckBox*, 7> boxes = {ui->cbWeeklyMon, ui->cbWeeklyTue, ui->cbWeeklyWed,
                                                 ui->cbWeeklyThu, ui->cbWeeklyFri, ui->cbWeeklySat,
                                                 ui->cbWeeklySun};
  // The set of days belongs to seven boxes, so the first one stands for them all: if the setter
  // refuses the set, the focus goes to Monday.
  Reading(ui->cbWeeklyMon);
  TScheduleWeekDays days;
  for (std::size_t day = 0; day < boxes.size(); ++day) {
    if (boxes[day]->isChecked()) days.Include(static_cast<TScheduleWeekDay>(day));
  }
  // With no box ticked this passes an empty set; whether that is acceptable is up to the setter.
  weekly->SetDaysOfWeek(days);
  weekly->SetInterval(NumberOf(Reading(ui->edWeeklyInterval)));
}

// The index kind goes first: the setters of the index value and of the day check it.
void TFrmScheduleEditor::StoreMonthly(IOrbSchedule& schedule) {
  const auto monthly = SubSchedule<IOrbMonthlySchedule>(schedule);
  if (ui->rbMonthlyDay->isChecked()) {
    monthly->SetIndexKind(TScheduleIndexKind::sikNone);
    monthly->SetDay(NumberOf(Reading(ui->edMonthlyDay)));
    monthly->SetInterval(NumberOf(Reading(ui->edMonthlyEveryMonth)));
  } else {
    // The mark made by Reading lasts until the next one, so it covers the setter as well as the
    // conversion: a refused kind points at this box, a refused value at the next.
    monthly->SetIndexKind(IndexKindOf(Reading(ui->cbMonthlyIndexType)));
    monthly->SetIndexValue(IndexValueOf(Reading(ui->cbMonthlyIndexValue)));
    monthly->SetInterval(NumberOf(Reading(ui->edMonthlyIndexInterval)));
  }
}

void TFrmScheduleEditor::StoreYearly(IOrbSchedule& schedule) {
  const auto yearly = SubSchedule<IOrbYearlySchedule>(schedule);
  // Only the checked row is read, so leftovers in the other cannot raise an error. As in
  // StoreMonthly, the index kind goes before the day or the index value.
  if (ui->rbYearlyDate->isChecked()) {
    yearly->SetIndexKind(TScheduleIndexKind::sikNone);
    yearly->SetDay(NumberOf(Reading(ui->edYearlyDateDay)));
    yearly->SetMonth(MonthOf(Reading(ui->cbYearlyDateMonth)));
    yearly->SetInterval(NumberOf(Reading(ui->edYearlyDateInterval)));
  } else {
    yearly->SetIndexKind(IndexKindOf(Reading(ui->cbYearlyIndexKind)));
    yearly->SetIndexValue(IndexValueOf(Reading(ui->cbYearlyIndexValue)));
    yearly->SetMonth(MonthOf(Reading(ui->cbYearlyIndexMonth)));
    yearly->SetInterval(NumberOf(Reading(ui->edYearlyIndexInterval)));
  }
}

// The start time goes before the end time: it moves an earlier end up to itself, and the end
// may not lie before the start.
void TFrmScheduleEditor::StoreDayFrequency(IOrbSchedule& schedule) {
  const auto frequency = SubSchedule<IOrbScheduleDayFrequency>(schedule);
  if (ui->rbFreqOneshot->isChecked()) {
    frequency->SetStartTime(MSecsOf(Reading(ui->dtpDayFreqOneshot)));
    // Taking the end from the stored start makes the window empty, which is how LoadDayFrequency
    // recognises this row.
    frequency->SetEndTime(frequency->StartTime());
    // These are the intervals the schedule was loaded with, or 1 and 0, so that storing an
    // unchanged "once" schedule does not alter values the row never showed.
    frequency->SetInterval(FOnceIntervals.Interval);
    frequency->SetInterval2(FOnceIntervals.Interval2);
  } else if (ui->rbFreqInterval->isChecked()) {
    frequency->SetStartTime(MSecsOf(Reading(ui->dtpFreqFrom)));
    frequency->SetEndTime(MSecsOf(Reading(ui->dtpFreqTo)));
    // A second interval of 0 is what separates the grid from random distances when the schedule is
    // loaded again.
    frequency->SetInterval2(0);
    const int unit = ui->cbFreqIntervalUnit->currentIndex();
    // A unit item with a factor of 0 gives nothing to multiply by; the number is then not read and
    // the schedule keeps its interval.
    if (UnitFactor(unit) != 0) {
      frequency->SetInterval(TextTimesUnitToUInt32(TextOf(Reading(ui->edFreqInterval)), unit));
    }
  } else {
    frequency->SetStartTime(MSecsOf(Reading(ui->dtpFreqFrom1)));
    frequency->SetEndTime(MSecsOf(Reading(ui->dtpFreqTo1)));
    const int unit = ui->cbFreqIntervalUnit1->currentIndex();
    if (UnitFactor(unit) != 0) {
      // One unit serves both bounds: with a factor of 1000, "5" and "8" are stored as 5000 and
      // 8000. The lower bound is stored before the upper.
      frequency->SetInterval(TextTimesUnitToUInt32(TextOf(Reading(ui->edFreqInterval1)), unit));
      const std::string upper = TextOf(Reading(ui->edFreqInterval2));
      // An empty upper bound is not converted, and Interval2 stays as it is in the schedule.
      if (!upper.empty()) frequency->SetInterval2(TextTimesUnitToUInt32(upper, unit));
    }
  }
}

// Works from the end type SaveToSchedule has just set. Without an end nothing is written, so an
// end date or count already in the schedule stays there.
void TFrmScheduleEditor::StoreEnd(IOrbSchedule& schedule) {
  switch (schedule.EndType()) {
    case TScheduleEndKind::sekNone:
      break;
    case TScheduleEndKind::sekDate:
      schedule.SetEndDate(EndPoint());
      break;
    case TScheduleEndKind::sekTriggerCount:
      // This and the day count go into the same property; the end type stored earlier gives the
      // number its meaning.
      schedule.SetEndCount(NumberOf(Reading(ui->edEventCount)));
      break;
    case TScheduleEndKind::sekDayCount:
      schedule.SetEndCount(NumberOf(Reading(ui->edDayCount)));
      break;
  }
}

}  // namespace orb
