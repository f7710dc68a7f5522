// Every wording of a schedule's description, as one table of named strings. A translation
// replaces the whole table: SetDescriptionStrings(translated). "%1", "%2" .. in a string are
// filled in by FillDescription, in any order the language needs.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

namespace orb {

struct TDescriptionStrings {
  // What the days are: the start of the sentence.
  std::string OneShot = "Once, at %1";
  std::string EveryWeekDay = "Every weekday (Monday to Friday)";
  std::string EveryDay = "Every day";
  std::string EveryNDays = "Every %1 days";
  std::string EveryWeekOn = "Every week on %1";
  std::string EveryNWeeksOn = "Every %1 weeks on %2";
  std::string EveryMonthOn = "Every month on %1";
  std::string EveryNMonthsOn = "Every %1 months on %2";
  std::string EveryYearOn = "Every year on %1 of %2";
  std::string EveryNYearsOn = "Every %1 years on %2 of %3";
  std::string UnknownKind = "A schedule of an unknown recurring kind (%1)";

  // The day of a month.
  std::string DayOfMonth = "day %1";
  std::string DayOfMonthOrLast = "day %1 (the last day in shorter months)";
  std::string LastDayOfMonth = "the last day";
  std::string IndexedDay = "the %1 %2";
  std::string IndexedDayOrLast = "the %1 %2, or the last %2 where the month has fewer";
  std::string IndexedDayOrFirst = "the %1 %2, or the first %2 where the month has fewer";
  std::string UnknownIndexKind = "a day of the unknown index kind %1";
  std::string DayNoun = "day";
  std::string WeekDayNoun = "weekday";
  std::string WeekendDayNoun = "weekend day";

  // Ordinals: first to fifth in words, beyond by number; counted from the end with "last".
  std::array<std::string, 5> OrdinalWords = {"first", "second", "third", "fourth", "fifth"};
  std::string OrdinalSt = "%1st";
  std::string OrdinalNd = "%1nd";
  std::string OrdinalRd = "%1rd";
  std::string OrdinalTh = "%1th";
  std::string Last = "last";
  std::string FromEnd = "%1 to last";

  std::array<std::string, 7> DayNames = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                         "Friday", "Saturday", "Sunday"};
  std::array<std::string, 12> MonthNames = {"January",   "February", "March",    "April",
                                            "May",       "June",     "July",     "August",
                                            "September", "October",  "November", "December"};
  std::string ListSeparator = ", ";
  std::string ListLastSeparator = " and ";

  // The times within a day.
  std::string AtTime = "at %1";
  std::string EveryDuration = "every %1 from %2 to %3";
  std::string EveryDurationAfterPrevious = "every %1 after the event before, from %2 to %3";
  std::string RandomDistances =
      "at random distances of at least %1 and less than %2, from %3 to %4";
  std::string OneHour = "hour";
  std::string OneMinute = "minute";
  std::string OneSecond = "second";
  std::string OneMillisecond = "millisecond";
  std::string Hours = "%1 hours";
  std::string Minutes = "%1 minutes";
  std::string Seconds = "%1 seconds";
  std::string Milliseconds = "%1 milliseconds";
  std::string HourCount1 = "1 hour";
  std::string MinuteCount1 = "1 minute";
  std::string SecondCount1 = "1 second";
  std::string MillisecondCount1 = "1 millisecond";
  std::string DurationSeparator = " ";
  // The date of a moment: %1 the year, %2 the month, %3 the day, as numbers.
  std::string DateOrder = "%1-%2-%3";

  // Start and end.
  std::string Starting = "starting %1";
  std::string FirstEventAt = "with the first event at %1";
  std::string FirstEventBetween = "with the first event at random from %1 to %2";
  std::string FirstEventBetweenOrNext =
      "with the first event at random from %1 to %2, or else at %3";
  std::string Until = "until %1";
  std::string UntilUnset = "until an end date that is not set";
  std::string ForEvents = "for %1 events";
  std::string ForOneEvent = "for 1 event";
  std::string ForDays = "ending after %1 days with events";
  std::string ForOneDay = "ending after 1 day with events";
  std::string NeverEndingEvents = "never ending, as its counter never reaches the event count %1";
  std::string NeverEndingDays = "never ending, as its counter never reaches the day count %1";
  std::string DayCountZeroPassed =
      "never ending, as its first day has an event and so passes its end day count of 0";
  std::string DayCountZero =
      "with an end day count of 0, which ends it at the first change of day unless the day a "
      "run starts on has an event; then it never ends";
  std::string PartSeparator = ", ";
  std::string SentenceEnd = ".";

  // Why a schedule can produce no event.
  std::string NeverEventCountZero = "It never fires: its event count is 0.";
  std::string NeverEndsBeforeFirst = "It never fires: it ends at %1, before its first event at %2.";
  std::string NeverUnknownKind =
      "It never fires: its recurring kind (%1) is none of srkOneShot to srkYearly.";
  std::string NeverBeyondCalendar = "It never fires: no event of it lies within the calendar.";
  std::string NeverOneShotBeforeStart =
      "It never fires: it ends at %1, before its single event at %2.";
  std::string NeverEndDateUnset = "It never fires: its end date is not set.";
  std::string NeverDayCountZero =
      "It never fires from its start: its end day count of 0 ends it before %1, its first day "
      "with an event.";
};

// The table in use.
const TDescriptionStrings& DescriptionStrings();
// Replaces the table in use (for a translation).
void SetDescriptionStrings(TDescriptionStrings strings);

// `pattern` with %1 .. %9 replaced by the arguments; "%%" stands for one '%'.
std::string FillDescription(std::string_view pattern, std::initializer_list<std::string_view> args);

}  // namespace orb
