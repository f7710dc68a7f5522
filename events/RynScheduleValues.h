// The named values through which a schedule is stored: the 22 keys from StartDate to
// Yearly_Interval, their order, their value kinds, when each is written, and how a value
// read back is applied to a schedule. The stream hook of the event items and the orbsched
// command both go through these functions, so the rules live here alone.
//
//   // Each key the schedule calls for, with its value's text (write: the caller's output).
//   const std::array<bool, ScheduleKeyCount> written = ScheduleKeysWritten(*s);
//   for (std::size_t k = 0; k < ScheduleKeyCount; ++k)
//     if (written[k]) write(ScheduleKeys[k].Name, ScheduleValueText(ScheduleValue(*s, k)));
//   // A value read back as text; the week days need a weekly schedule.
//   ApplyScheduleValueText(*s, "RecurringType", "srkWeekly");
//   ApplyScheduleValueText(*s, "Weekly_DaysOfWeek", "[swdMonday, swdFriday]");
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "engine/OrbSchedule.h"

namespace orb {

enum class TScheduleValueKind : std::uint8_t { String, Ident, Integer, Boolean, Set };

// A bare name (an enumeration value).
struct TScheduleIdent {
  std::string Name;
  friend bool operator==(const TScheduleIdent&, const TScheduleIdent&) = default;
};

// One value as the stream holds it: string, identifier, integer (of any width), Boolean or
// set (the only set value is the week days).
using TScheduleValue =
    std::variant<std::string, TScheduleIdent, std::int64_t, bool, TScheduleWeekDays>;

// The names of the week days by ordinal, as a set value lists them.
std::span<const std::string_view> WeekDayNames();

struct TScheduleKey {
  std::string_view Name;
  TScheduleValueKind Kind;
};

inline constexpr std::size_t ScheduleKeyCount = 22;

// In the order in which they are written.
inline constexpr std::array<TScheduleKey, ScheduleKeyCount> ScheduleKeys{{
    {"StartDate", TScheduleValueKind::String},
    {"RecurringType", TScheduleValueKind::Ident},
    {"EndType", TScheduleValueKind::Ident},
    {"EndDate", TScheduleValueKind::String},
    {"EndCount", TScheduleValueKind::Integer},
    {"Freq_StartTime", TScheduleValueKind::Integer},
    {"Freq_EndTime", TScheduleValueKind::Integer},
    {"Freq_Interval", TScheduleValueKind::Integer},
    {"Freq_Interval2", TScheduleValueKind::Integer},
    {"Daily_EveryWeekDay", TScheduleValueKind::Boolean},
    {"Daily_Interval", TScheduleValueKind::Integer},
    {"Weekly_DaysOfWeek", TScheduleValueKind::Set},
    {"Weekly_Interval", TScheduleValueKind::Integer},
    {"Monthly_IndexKind", TScheduleValueKind::Ident},
    {"Monthly_IndexValue", TScheduleValueKind::Integer},
    {"Monthly_Day", TScheduleValueKind::Integer},
    {"Monthly_Interval", TScheduleValueKind::Integer},
    {"Yearly_IndexKind", TScheduleValueKind::Ident},
    {"Yearly_IndexValue", TScheduleValueKind::Integer},
    {"Yearly_Day", TScheduleValueKind::Integer},
    {"Yearly_Month", TScheduleValueKind::Integer},
    {"Yearly_Interval", TScheduleValueKind::Integer},
}};

// The position of a key in ScheduleKeys, comparing ASCII letters without regard to case.
std::optional<std::size_t> FindScheduleKey(std::string_view name);

// Which keys the schedule calls for, by position, decided from its state at this moment.
std::array<bool, ScheduleKeyCount> ScheduleKeysWritten(IOrbSchedule& schedule);

// The value of key `key` (a position in ScheduleKeys) as it is written: stamps as their
// text, enumerations by name, unsigned numbers zero-extended, the week days as a set of
// names from Monday on. Reads the properties of the schedule's kind, so a kind-specific key
// fails the active-kind check when the schedule is of another kind.
TScheduleValue ScheduleValue(IOrbSchedule& schedule, std::size_t key);

// Applies a value read back for key `key` through the schedule's setters.
// - A value of the wrong kind raises EReadError; an integer outside the key's range (0 to
//   4,294,967,295, or the signed 32-bit range for the IndexValue keys) too.
// - A name that is no value of its enumeration: EReadError.
// - The week days accept a set or an integer whose low byte holds them (bit 0 Monday ..
//   bit 6 Sunday; bit 7 is dropped); a set without any day raises EOrbScheduleError
//   "At least one day of the week should be specified".
// - A stamp text that does not read raises EConvertError (see ScheduleStampFromText).
// - Whatever the setter rejects raises its EOrbScheduleError, or error 23 for a key of a
//   kind that is not the schedule's current one.
void ApplyScheduleValue(IOrbSchedule& schedule, std::size_t key, const TScheduleValue& value);

// By key name; an unknown name raises EReadError.
void ApplyScheduleValue(IOrbSchedule& schedule, std::string_view key, const TScheduleValue& value);

// A value in its text form, read as the kind the key calls for: a string quoted with single
// quotes (a doubled quote inside) or, unquoted, taken as it stands; an identifier bare; an
// integer in decimal or $hex; True or False; a set as "[name, name]" or an integer.
// Malformed text raises EConvertError; a set member that names no week day, EReadError.
TScheduleValue ParseScheduleValueText(TScheduleValueKind kind, std::string_view text);

// ParseScheduleValueText for the key's kind, then ApplyScheduleValue.
void ApplyScheduleValueText(IOrbSchedule& schedule, std::string_view key, std::string_view text);

// The text form of a value, as the stream's text rendering shows it: 'quoted', bare names
// and numbers, True/False, [a, b].
std::string ScheduleValueText(const TScheduleValue& value);

}  // namespace orb
