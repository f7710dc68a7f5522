// The fields that systemd calendar events and cron lines both write, and the schedule they are:
// a day matches when its month, its day of the month and its day of the week are each in
// their set, and on such a day every time of the hours x minutes x seconds product is an
// event.
//
//   TCalendarFields f = CalendarFieldsOf(*schedule, "calendar");  // what the schedule is
//   TIntfPtr<IOrbSchedule> s = ScheduleOfCalendarFields(f, start, "--calendar");
//
// Both refuse, with ScheduleError naming the subject given and the part that does not map,
// where the fields and a schedule are not the same set of events.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DayTimeGrid.h"
#include "engine/OrbSchedule.h"

namespace orb {

struct TCalendarFields {
  std::optional<int> Year;    // a single year: with every other field single, one moment
  std::vector<int> Months;    // 1 .. 12
  std::vector<int> Days;      // 1 .. 31
  bool DaysFromEnd = false;   // Days count back from the month's end: 1 is its last day
  std::vector<int> WeekDays;  // 0 Monday .. 6 Sunday
  TTimeProduct Times;         // each list sorted, without repeats
};

// The values one field names, gathered from its items (a value, a range, a range with a step)
// in any order and with repeats; the items together may name at most four times as many
// values as the field has, so that what a field costs stays within a small factor of its
// domain, whatever its text repeats.
class TFieldValues {
 public:
  TFieldValues(int low, int high, std::string field, std::string subject);
  // Adds first, first + step, .. up to last; refuses values outside the field.
  void Add(int first, int last, int step);
  // The values named, sorted; refuses none.
  std::vector<int> Values() const;

 private:
  int FLow;
  std::vector<bool> FNamed;
  std::int64_t FBudget;
  std::string FField;
  std::string FSubject;
};

// Values as a writer of fields puts them: one progression when they are one (of three or more
// values), else runs of neighbours `unit` apart, single values being runs of one.
struct TFieldRun {
  int First;
  int Last;
  int Step;
};
std::vector<TFieldRun> FieldRuns(const std::vector<int>& values, int unit);

// The pieces of `text` between separators, empty ones too.
std::vector<std::string_view> SplitAt(std::string_view text, char separator);
// The words of `text` between blanks (spaces and tabs).
std::vector<std::string_view> BlankSeparatedWords(std::string_view text);

// Every month, day, week day; midnight.
TCalendarFields EveryDayAtMidnight();

// "1, 2 .. 31": the values from first to last.
std::vector<int> ValueRange(int first, int last);

// The schedule of the fields, starting at their first event at or after `start` (a one-shot
// schedule at the moment for a single year); its end is none. Its events are the fields'
// events from `start` on.
TIntfPtr<IOrbSchedule> ScheduleOfCalendarFields(const TCalendarFields& fields,
                                                const TTimeStamp& start,
                                                const std::string& subject);

// The fields whose events, from the schedule's start on, are the schedule's events.
TCalendarFields CalendarFieldsOf(IOrbSchedule& schedule, const std::string& subject);

}  // namespace orb
