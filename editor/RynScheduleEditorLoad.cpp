// Loading a schedule into the editor dialog's controls.
#include "editor/RynDsgnConsts.h"
#include "editor/RynEditorValues.h"
#include "editor/RynScheduleEditorForm.h"
#include "editor/RynScheduleInterfaces.h"
#include "toolkit/qt/OrbQtDateTime.h"
#include "ui_RynScheduleEditorForm.h"

namespace orb {

namespace {

QString Unsigned(std::uint32_t value) {
  return QString::number(value);
}

// Milliseconds since midnight as the fraction of a day.
TDateTime TimeOfDayOfMSecs(std::uint32_t milliseconds) {
  // DateDelta as the date makes this day zero of TDateTime, so only the time part counts:
  // 21,600,000 ms (06:00) becomes 0.25. The milliseconds of one day, up to 86,399,999, fit the
  // signed cast.
  return TimeOfDayOf(TimeStampToDateTime({static_cast<std::int32_t>(milliseconds), DateDelta}));
}

// A range test on the enumeration's order, so the index kinds must stay contiguous from sikDay to
// sikSunday. The callers handle sikNone first and raise for whatever fails here.
bool IsIndexKind(TScheduleIndexKind kind) {
  return kind >= TScheduleIndexKind::sikDay && kind <= TScheduleIndexKind::sikSunday;
}

// The kind with value 1 is item 0, so the items of the kind boxes must stand in the order of the
// enumeration. IndexKindOf in the storing code adds the 1 back.
int ItemOfIndexKind(TScheduleIndexKind kind) {
  return static_cast<int>(kind) - 1;
}

// Months count from 1 and items from 0: 12 selects item 11. A month of 0 gives -1, which leaves
// the box with no item selected.
int ItemOfMonth(std::uint32_t month) {
  return static_cast<int>(month) - 1;
}

}  // namespace

// Both remembered states are cleared first because only single branches of LoadDayFrequency set
// them; without that, values of a schedule loaded earlier would survive into this one. Rows that
// do not apply to the schedule are mostly not written and keep what they showed before.
void TFrmScheduleEditor::LoadFromSchedule(IOrbSchedule& schedule) {
  FBoundsAsLoaded = false;
  FOnceIntervals = {};
  LoadStart(schedule);
  LoadRecurringKind(schedule);
  LoadEnd(schedule);
  // A one-shot schedule has no day frequency to show: StoreOneShot derives the daily window from
  // the start point, so the frequency controls keep their contents.
  if (schedule.RecurringType() != TScheduleRecurringKind::srkOneShot) LoadDayFrequency(schedule);
}

void TFrmScheduleEditor::LoadStart(IOrbSchedule& schedule) {
  const TDateTime start = TimeStampToDateTime(schedule.StartDate());
  ui->dtpStartDate->SetDatePart(DatePartOf(start));
  ui->dtpStartTime->SetTimeOfDay(TimeOfDayOf(start));
}

// Each branch also checks the button of its kind, which is what SaveToSchedule later reads the
// kind from. A value outside the five cases changes nothing.
void TFrmScheduleEditor::LoadRecurringKind(IOrbSchedule& schedule) {
  switch (schedule.RecurringType()) {
    case TScheduleRecurringKind::srkOneShot:
      ui->rbSingleShot->setChecked(true);
      break;
    case TScheduleRecurringKind::srkDaily:
      LoadDaily(schedule);
      break;
    case TScheduleRecurringKind::srkWeekly:
      LoadWeekly(schedule);
      break;
    case TScheduleRecurringKind::srkMonthly:
      LoadMonthly(schedule);
      break;
    case TScheduleRecurringKind::srkYearly:
      LoadYearly(schedule);
      break;
  }
}

void TFrmScheduleEditor::LoadDaily(IOrbSchedule& schedule) {
  ui->rbDaily->setChecked(true);
  const auto daily = SubSchedule<IOrbDailySchedule>(schedule);
  // With the weekday option the interval edit is left alone, just as StoreDaily does not read it
  // in that case.
  if (daily->EveryWeekDay()) {
    ui->rbDailyEveryWeekDay->setChecked(true);
  } else {
    ui->rbDailyInterval->setChecked(true);
    ui->edDailyInterval->setText(Unsigned(daily->Interval()));
  }
}

void TFrmScheduleEditor::LoadWeekly(IOrbSchedule& schedule) {
  ui->rbWeekly->setChecked(true);
  const auto weekly = SubSchedule<IOrbWeeklySchedule>(schedule);
  const TScheduleWeekDays days = weekly->DaysOfWeek();
  // The position in this array is the numeric value of the weekday, Monday being 0. StoreWeekly
  // lists the boxes in the same order; changing one without the other would shift the days.
  const std::array<QCheckBox*, 7> boxes = {ui->cbWeeklyMon, ui->cbWeeklyTue, ui->cbWeeklyWed,
                                           ui->cbWeeklyThu, ui->cbWeeklyFri, ui->cbWeeklySat,
                                           ui->cbWeeklySun};
  for (std::size_t day = 0; day < boxes.size(); ++day) {
    // Every box is written, ticked or not, so no tick of an earlier schedule remains.
    boxes[day]->setChecked(days.Contains(static_cast<TScheduleWeekDay>(day)));
  }
  ui->edWeeklyInterval->setText(Unsigned(weekly->Interval()));
}

void TFrmScheduleEditor::LoadMonthly(IOrbSchedule& schedule) {
  ui->rbMonthly->setChecked(true);
  const auto monthly = SubSchedule<IOrbMonthlySchedule>(schedule);
  // The index kind alone decides which of the two rows is filled: sikNone means a fixed day of the
  // month, a known kind means an index such as "Last" with a kind of day. Both rows show the same
  // Interval property, each in its own edit.
  const TScheduleIndexKind kind = monthly->IndexKind();
  if (kind == TScheduleIndexKind::sikNone) {
    ui->rbMonthlyDay->setChecked(true);
    ui->edMonthlyDay->setText(Unsigned(monthly->Day()));
    ui->edMonthlyEveryMonth->setText(Unsigned(monthly->Interval()));
  } else if (IsIndexKind(kind)) {
    ui->rbMonthlyEveryIndex->setChecked(true);
    ShowIndexValue(ui->cbMonthlyIndexValue, monthly->IndexValue());
    ui->cbMonthlyIndexType->setCurrentIndex(ItemOfIndexKind(kind));
    ui->edMonthlyIndexInterval->setText(Unsigned(monthly->Interval()));
  } else {
    // By now the start and the monthly button are already shown, while the end and the day
    // frequency are not loaded; the error leaves the dialog in that mixed state.
    RaiseInvalidSettings();
  }
}

void TFrmScheduleEditor::LoadYearly(IOrbSchedule& schedule) {
  ui->rbYearly->setChecked(true);
  const auto yearly = SubSchedule<IOrbYearlySchedule>(schedule);
  // The same split as in LoadMonthly, except that both rows also carry a month, each in its own
  // box.
  const TScheduleIndexKind kind = yearly->IndexKind();
  if (kind == TScheduleIndexKind::sikNone) {
    ui->rbYearlyDate->setChecked(true);
    ui->edYearlyDateDay->setText(Unsigned(yearly->Day()));
    ui->cbYearlyDateMonth->setCurrentIndex(ItemOfMonth(yearly->Month()));
    ui->edYearlyDateInterval->setText(Unsigned(yearly->Interval()));
  } else if (IsIndexKind(kind)) {
    ui->rbYearlyIndex->setChecked(true);
    ShowIndexValue(ui->cbYearlyIndexValue, yearly->IndexValue());
    ui->cbYearlyIndexKind->setCurrentIndex(ItemOfIndexKind(kind));
    ui->cbYearlyIndexMonth->setCurrentIndex(ItemOfMonth(yearly->Month()));
    ui->edYearlyIndexInterval->setText(Unsigned(yearly->Interval()));
  } else {
    RaiseInvalidSettings();
  }
}

// "1st" .. "4th" and "Last" as items; any other value as typed text with no item selected.
void TFrmScheduleEditor::ShowIndexValue(QComboBox* box, std::int32_t value) {
  const int item = IndexValueItem(value);
  // Changing the index rewrites the edit text of an editable box, so the typed text has to follow
  // it. A value without an item clears the selection and then appears as its number, which
  // IndexValueOf parses back.
  box->setCurrentIndex(item);
  if (item < 0) box->setEditText(QString::number(value));
}

// The trigger count and the day count are one property, EndCount; the end type tells which edit it
// belongs in. The controls of the other end kinds keep their contents.
void TFrmScheduleEditor::LoadEnd(IOrbSchedule& schedule) {
  switch (schedule.EndType()) {
    case TScheduleEndKind::sekNone:
      ui->rbInfinite->setChecked(true);
      break;
    case TScheduleEndKind::sekDate: {
      ui->rbDate->setChecked(true);
      const TDateTime end = TimeStampToDateTime(schedule.EndDate());
      ui->dtpEndDate->SetDatePart(DatePartOf(end));
      ui->dtpEndTime->SetTimeOfDay(TimeOfDayOf(end));
      break;
    }
    case TScheduleEndKind::sekTriggerCount:
      ui->rbTriggerCount->setChecked(true);
      ui->edEventCount->setText(Unsigned(schedule.EndCount()));
      break;
    case TScheduleEndKind::sekDayCount:
      ui->rbDayCount->setChecked(true);
      ui->edDayCount->setText(Unsigned(schedule.EndCount()));
      break;
  }
}

// Once at the start time when the window is empty, at random distances when a second
// interval is set, on the grid otherwise.
void TFrmScheduleEditor::LoadDayFrequency(IOrbSchedule& schedule) {
  const auto frequency = SubSchedule<IOrbScheduleDayFrequency>(schedule);
  const std::uint32_t start = frequency->StartTime();
  const std::uint32_t end = frequency->EndTime();
  // Equal times are the mark of "once": a start and end of 28,800,000 ms both mean 08:00. This
  // test comes before the one on the second interval, so a schedule with an empty window lands
  // here even when Interval2 is set.
  if (start == end) {
    ui->rbFreqOneshot->setChecked(true);
    // The row shows no intervals; OK keeps the schedule's.
    FOnceIntervals = {frequency->Interval(), frequency->Interval2()};
    ui->dtpDayFreqOneshot->SetTimeOfDay(TimeOfDayOfMSecs(start));
  } else if (frequency->Interval2() == 0) {
    ui->rbFreqInterval->setChecked(true);
    ui->dtpFreqFrom->SetTimeOfDay(TimeOfDayOfMSecs(start));
    // The random row receives the same window, so its pickers agree with this row if the user
    // switches to it.
    ui->dtpFreqFrom1->SetTimeOfDay(TimeOfDayOfMSecs(start));
    ui->dtpFreqTo->SetTimeOfDay(TimeOfDayOfMSecs(end));
    ui->dtpFreqTo1->SetTimeOfDay(TimeOfDayOfMSecs(end));
    ShowInterval(frequency->Interval(), ui->cbFreqIntervalUnit, ui->edFreqInterval);
  } else {
    ui->rbFreqInterval1->setChecked(true);
    ui->dtpFreqFrom1->SetTimeOfDay(TimeOfDayOfMSecs(start));
    ui->dtpFreqTo1->SetTimeOfDay(TimeOfDayOfMSecs(end));
    LoadRandomBounds(frequency->Interval(), frequency->Interval2());
  }
}

// Both bounds in the one unit that shows both exactly, as they are: the bound check is for
// what the user types, and a schedule may hold an upper bound at or below the lower one.
void TFrmScheduleEditor::LoadRandomBounds(std::uint32_t lower, std::uint32_t upper) {
  const int unit = CommonUnitItem(lower, upper);
  // The factor is a divisor here and must not be 0. As the unit fits both bounds, the divisions
  // lose nothing: with a factor of 1000, 5000 and 8000 show as 5 and 8.
  const std::uint32_t factor = UnitFactor(unit);
  ui->cbFreqIntervalUnit1->setCurrentIndex(unit);
  ui->edFreqInterval1->setText(Unsigned(lower / factor));
  ui->edFreqInterval2->setText(Unsigned(upper / factor));
  // Set after the texts, since setting them emits change signals and a handler that marks the
  // bounds as edited would clear the flag again. While it is true, KeepEditedRandomBoundsApart
  // leaves the bounds alone.
  FBoundsAsLoaded = true;
}

// Splits the interval into a number and a unit item; StoreDayFrequency multiplies the two together
// again.
void TFrmScheduleEditor::ShowInterval(std::uint32_t interval, QComboBox* unit, TOrbEdit* number) {
  const TIntervalDisplay shown = IntervalToDisplay(interval);
  unit->setCurrentIndex(shown.UnitItem);
  number->setText(Unsigned(shown.Number));
}

}  // namespace orb
