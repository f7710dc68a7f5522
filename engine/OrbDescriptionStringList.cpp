// The description table's entries by name.
#include "engine/OrbDescriptionStringList.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <tuple>
#include <utility>

namespace orb {

namespace {

using T = TDescriptionStrings;

// Pairs each single string's name with a pointer to its member, so one loop can reach them in any
// table passed in. The order here is the order in which the visitor sees them. A new std::string
// member of the table needs a line here, or the size check below stops the build; that check
// compares sizes only, so matching each name to its own member rests on this list.
constexpr std::pair<const char*, std::string T::*> Entries[] = {
    {"OneShot", &T::OneShot},
    {"EveryWeekDay", &T::EveryWeekDay},
    {"EveryDay", &T::EveryDay},
    {"EveryNDays", &T::EveryNDays},
    {"EveryWeekOn", &T::EveryWeekOn},
    {"EveryNWeeksOn", &T::EveryNWeeksOn},
    {"EveryMonthOn", &T::EveryMonthOn},
    {"EveryNMonthsOn", &T::EveryNMonthsOn},
    {"EveryYearOn", &T::EveryYearOn},
    {"EveryNYearsOn", &T::EveryNYearsOn},
    {"UnknownKind", &T::UnknownKind},
    {"DayOfMonth", &T::DayOfMonth},
    {"DayOfMonthOrLast", &T::DayOfMonthOrLast},
    {"LastDayOfMonth", &T::LastDayOfMonth},
    {"IndexedDay", &T::IndexedDay},
    {"IndexedDayOrLast", &T::IndexedDayOrLast},
    {"IndexedDayOrFirst", &T::IndexedDayOrFirst},
    {"UnknownIndexKind", &T::UnknownIndexKind},
    {"DayNoun", &T::DayNoun},
    {"WeekDayNoun", &T::WeekDayNoun},
    {"WeekendDayNoun", &T::WeekendDayNoun},
    {"OrdinalSt", &T::OrdinalSt},
    {"OrdinalNd", &T::OrdinalNd},
    {"OrdinalRd", &T::OrdinalRd},
    {"OrdinalTh", &T::OrdinalTh},
    {"Last", &T::Last},
    {"FromEnd", &T::FromEnd},
    {"ListSeparator", &T::ListSeparator},
    {"ListLastSeparator", &T::ListLastSeparator},
    {"AtTime", &T::AtTime},
    {"EveryDuration", &T::EveryDuration},
    {"EveryDurationAfterPrevious", &T::EveryDurationAfterPrevious},
    {"RandomDistances", &T::RandomDistances},
    {"OneHour", &T::OneHour},
    {"OneMinute", &T::OneMinute},
    {"OneSecond", &T::OneSecond},
    {"OneMillisecond", &T::OneMillisecond},
    {"Hours", &T::Hours},
    {"Minutes", &T::Minutes},
    {"Seconds", &T::Seconds},
    {"Milliseconds", &T::Milliseconds},
    {"HourCount1", &T::HourCount1},
    {"MinuteCount1", &T::MinuteCount1},
    {"SecondCount1", &T::SecondCount1},
    {"MillisecondCount1", &T::MillisecondCount1},
    {"DurationSeparator", &T::DurationSeparator},
    {"DateOrder", &T::DateOrder},
    {"Starting", &T::Starting},
    {"FirstEventAt", &T::FirstEventAt},
    {"FirstEventBetween", &T::FirstEventBetween},
    {"FirstEventBetweenOrNext", &T::FirstEventBetweenOrNext},
    {"Until", &T::Until},
    {"UntilUnset", &T::UntilUnset},
    {"ForEvents", &T::ForEvents},
    {"ForOneEvent", &T::ForOneEvent},
    {"ForDays", &T::ForDays},
    {"ForOneDay", &T::ForOneDay},
    {"NeverEndingEvents", &T::NeverEndingEvents},
    {"NeverEndingDays", &T::NeverEndingDays},
    {"DayCountZeroPassed", &T::DayCountZeroPassed},
    {"DayCountZero", &T::DayCountZero},
    {"PartSeparator", &T::PartSeparator},
    {"SentenceEnd", &T::SentenceEnd},
    {"NeverEventCountZero", &T::NeverEventCountZero},
    {"NeverEndsBeforeFirst", &T::NeverEndsBeforeFirst},
    {"NeverUnknownKind", &T::NeverUnknownKind},
    {"NeverBeyondCalendar", &T::NeverBeyondCalendar},
    {"NeverOneShotBeforeStart", &T::NeverOneShotBeforeStart},
    {"NeverEndDateUnset", &T::NeverEndDateUnset},
    {"NeverDayCountZero", &T::NeverDayCountZero},
};

// N is deduced from the array, so one template serves the arrays of 5, 7 and 12 strings. The
// visitor gets a name built for that one call: a view of it kept afterwards would dangle, so a
// visitor that stores names must copy them.
template <std::size_t N>
void EachOf(std::array<std::string, N>& entries, std::string_view name,
            const TDescriptionStringVisitor& visit) {
  // Indexes start at 0, so "first" is OrdinalWords.0 and December is MonthNames.11.
  for (std::size_t i = 0; i < N; ++i)
    visit(std::string(name) + '.' + std::to_string(i), entries[i]);
}

// Reads the array's length from its type, so the check below needs no table object; the three
// arrays add 5 + 7 + 12 = 24 strings to the entries listed.
template <class A>
constexpr std::size_t Length = std::tuple_size_v<A>;

// The table holds strings only, so its size tells whether a member is missing here.
static_assert(sizeof(T) == (std::size(Entries) + Length<decltype(T::OrdinalWords)> +
                            Length<decltype(T::DayNames)> +
                            Length<decltype(T::MonthNames)>)*sizeof(std::string),
              "a member of TDescriptionStrings is missing from ForEachDescriptionString");

}  // namespace

// Changes only the table passed in, through the reference each call receives; a translation takes
// effect once that table goes to SetDescriptionStrings. If the visitor throws, the entries already
// visited keep their new text.
void ForEachDescriptionString(TDescriptionStrings& strings,
                              const TDescriptionStringVisitor& visit) {
  // The member pointer is applied to the caller's table here.
  for (const auto& [name, member] : Entries) visit(name, strings.*member);
  // The arrays come last and apart, as their types do not fit the list's std::string member
  // pointers.
  EachOf(strings.OrdinalWords, "OrdinalWords", visit);
  EachOf(strings.DayNames, "DayNames", visit);
  EachOf(strings.MonthNames, "MonthNames", visit);
}

}  // namespace orb
