// The stored names of the schedule enumerations.
#include "engine/OrbScheduleTypes.h"

#include "toolkit/SysUtils.h"

namespace orb {

namespace {

// Translates the schedule enumerations to their stored names and back. Each enumeration has one
// table whose positions are its ordinals; NameOf indexes it and ValueOf searches it, and the
// public functions only pair an enumeration with its table. Reordering a table or an enumeration
// alone would change what a stored name means.
constexpr std::array<std::string_view, 5> kRecurringKindNames = {
    "srkOneShot", "srkDaily", "srkWeekly", "srkMonthly", "srkYearly"};
constexpr std::array<std::string_view, 4> kEndKindNames = {"sekNone", "sekDate", "sekTriggerCount",
                                                           "sekDayCount"};
constexpr std::array<std::string_view, 7> kWeekDayNames = {
    "swdMonday", "swdTuesday",  "swdWednesday", "swdThursday",
    "swdFriday", "swdSaturday", "swdSunday"};
// Positions differ from the week day table: Monday is 4 here but 0 there, so ordinals of the two
// enumerations are not interchangeable.
constexpr std::array<std::string_view, 11> kIndexKindNames = {
    "sikNone",      "sikDay",      "sikWeekDay", "sikWeekendDay", "sikMonday", "sikTuesday",
    "sikWednesday", "sikThursday", "sikFriday",  "sikSaturday",   "sikSunday"};

// The name of an ordinal; empty for a value outside the enumeration.
template <class E, std::size_t N>
std::string_view NameOf(const std::array<std::string_view, N>& names, E value) {
  // The enumerations are unsigned bytes, so the upper bound is the only check needed.
  const auto ordinal = static_cast<std::size_t>(value);
  return ordinal < N ? names[ordinal] : std::string_view{};
}

// E appears only in the result, so callers must name it; N is deduced from the table.
template <class E, std::size_t N>
std::optional<E> ValueOf(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::size_t i = 0; i < N; ++i) {
    if (SameText(names[i], name)) return static_cast<E>(i);
  }
  // Ordinal 0 is a real value, such as srkOneShot, so it could not stand for a failed search.
  return std::nullopt;
}

}  // namespace

// The view points at a string literal and stays valid after the call.
std::string_view RecurringKindName(TScheduleRecurringKind kind) {
  return NameOf(kRecurringKindNames, kind);
}
std::string_view EndKindName(TScheduleEndKind kind) {
  return NameOf(kEndKindNames, kind);
}
std::string_view WeekDayName(TScheduleWeekDay day) {
  return NameOf(kWeekDayNames, day);
}
std::string_view IndexKindName(TScheduleIndexKind kind) {
  return NameOf(kIndexKindNames, kind);
}

std::optional<TScheduleRecurringKind> RecurringKindFromName(std::string_view name) {
  return ValueOf<TScheduleRecurringKind>(kRecurringKindNames, name);
}
std::optional<TScheduleEndKind> EndKindFromName(std::string_view name) {
  return ValueOf<TScheduleEndKind>(kEndKindNames, name);
}
std::optional<TScheduleWeekDay> WeekDayFromName(std::string_view name) {
  return ValueOf<TScheduleWeekDay>(kWeekDayNames, name);
}
// The prefix takes part in the comparison: "SIKSUNDAY" gives sikSunday, while "swdSunday" gives
// nullopt.
std::optional<TScheduleIndexKind> IndexKindFromName(std::string_view name) {
  return ValueOf<TScheduleIndexKind>(kIndexKindNames, name);
}

}  // namespace orb
