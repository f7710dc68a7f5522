// The named values through which a schedule is stored: the one table of the 22 keys from
// StartDate to Yearly_Interval, and TimeZone after them (written only for a zoned schedule), with,
// for each, what it holds, when it is written, how it is read from and applied to a schedule, which
// field of the plain schedule record it fills, and its line of help. The stream hook of the event
// items, the schedule record and the orbsched command all go through this table, so the rules live
// here alone.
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

#include <orbschedule/engine/OrbSchedule.h>
#include <orbschedule/events/RynEventScheduleRecord.h>

namespace orb {

// The kind of value the stream holds for a key.
enum class TScheduleValueKind : std::uint8_t { String, Ident, Integer, Boolean, Set };

// What a key holds, in the order of the alternatives of TScheduleSetting.
enum class TScheduleKeyKind : std::uint8_t {
  Stamp,          // a time stamp, stored as its stamp text (a string)
  RecurringKind,  // a TScheduleRecurringKind, by name (an identifier)
  EndKind,        // a TScheduleEndKind, by name
  IndexKind,      // a TScheduleIndexKind, by name
  Unsigned,       // 0 .. 4,294,967,295 (an integer)
  Signed,         // the signed 32-bit range (an integer)
  Boolean,        // True or False
  WeekDays,       // a set of TScheduleWeekDay names, or an integer of day bits
  Zone,           // a TTimeZone, by its IANA name (a string)
};

// A setting as the schedule's properties hold it; the alternative is the key's kind.
using TScheduleSetting =
    std::variant<TTimeStamp, TScheduleRecurringKind, TScheduleEndKind, TScheduleIndexKind,
                 std::uint32_t, std::int32_t, bool, TScheduleWeekDays, TTimeZone>;

// The stream's value kind of a key kind.
constexpr TScheduleValueKind StreamValueKind(TScheduleKeyKind kind) {
  switch (kind) {
    case TScheduleKeyKind::Stamp:
    case TScheduleKeyKind::Zone:
      return TScheduleValueKind::String;
    case TScheduleKeyKind::RecurringKind:
    case TScheduleKeyKind::EndKind:
    case TScheduleKeyKind::IndexKind:
      return TScheduleValueKind::Ident;
    case TScheduleKeyKind::Boolean:
      return TScheduleValueKind::Boolean;
    case TScheduleKeyKind::WeekDays:
      return TScheduleValueKind::Set;
    default:
      return TScheduleValueKind::Integer;
  }
}

// Which schedules a key is written for (or its record field taken from or applied to), by
// the schedule's recurring kind RT, its end kind and, for the kind's own keys, the daily
// every-weekday flag and the monthly or yearly index kind.
enum class TScheduleKeyScope : std::uint8_t {
  Never,
  Always,
  Recurring,        // RT is not srkOneShot
  EndDate,          // Recurring and the end kind is sekDate
  EndCount,         // Recurring and the end kind is sekTriggerCount or sekDayCount
  Daily,            // RT is srkDaily
  DailyByInterval,  // Daily and not every weekday
  Weekly,
  Monthly,
  MonthlyIndexed,  // Monthly and the index kind is not sikNone
  MonthlyByDay,    // Monthly and the index kind is sikNone
  Yearly,
  YearlyIndexed,
  YearlyByDay,
  Zoned,  // the schedule carries a time zone (it is not local time)
};

// What the scopes look at.
struct TScheduleShape {
  TScheduleRecurringKind RecurringType = TScheduleRecurringKind::srkOneShot;
  TScheduleEndKind EndType = TScheduleEndKind::sekNone;
  bool EveryWeekDay = false;
  TScheduleIndexKind MonthlyIndexKind = TScheduleIndexKind::sikNone;
  TScheduleIndexKind YearlyIndexKind = TScheduleIndexKind::sikNone;
  bool Zoned = false;
};

// The shape of a schedule at this moment (the kind's values only for its current kind), or
// of the settings a record holds.
TScheduleShape ScheduleShapeOf(IOrbSchedule& schedule);
TScheduleShape ScheduleShapeOf(const TEventScheduleRecord& record);
bool InScope(TScheduleKeyScope scope, const TScheduleShape& shape);

struct TScheduleKey {
  std::string_view Name;
  TScheduleKeyKind Kind;
  TScheduleKeyScope Written;  // when the stream holds the key
  TScheduleKeyScope Stored;   // when StoreScheduleRecord takes the value into the record
  TScheduleKeyScope Applied;  // when ApplyScheduleRecord applies the record's value
  // The schedule's property. Get reads the properties of the key's kind, so a kind-specific
  // key fails the active-kind check (error 23) when the schedule is of another kind; Set goes
  // through the validating setter.
  TScheduleSetting (*Get)(IOrbSchedule& schedule);
  void (*Set)(IOrbSchedule& schedule, const TScheduleSetting& value);
  // The field of TEventScheduleRecord (none when Stored and Applied are Never).
  TScheduleSetting (*FromRecord)(const TEventScheduleRecord& record);
  void (*ToRecord)(TEventScheduleRecord& record, const TScheduleSetting& value);
  // For `orbsched --help`: what the value is, lines after the first indented as the first.
  std::string_view Help;
};

inline constexpr std::size_t ScheduleKeyCount = 23;

// In the order in which they are written.
extern const std::array<TScheduleKey, ScheduleKeyCount> ScheduleKeys;

// One value as the stream holds it: string, identifier, integer (of any width), Boolean or
// set (the only set value is the week days).
struct TScheduleIdent {
  std::string Name;
  friend bool operator==(const TScheduleIdent&, const TScheduleIdent&) = default;
};
using TScheduleValue =
    std::variant<std::string, TScheduleIdent, std::int64_t, bool, TScheduleWeekDays>;

// The names of the week days by ordinal, as a set value lists them.
std::span<const std::string_view> WeekDayNames();

// The position of a key in ScheduleKeys, comparing ASCII letters without regard to case.
std::optional<std::size_t> FindScheduleKey(std::string_view name);

// Which keys the schedule calls for, by position, decided from its state at this moment.
std::array<bool, ScheduleKeyCount> ScheduleKeysWritten(IOrbSchedule& schedule);

// The value of key `key` (a position in ScheduleKeys) as it is written: stamps as their
// text, enumerations by name (an ordinal without a name as the number), unsigned numbers
// zero-extended, the week days as a set of names from Monday on.
TScheduleValue ScheduleValue(IOrbSchedule& schedule, std::size_t key);

// Applies a value read back for key `key` through the schedule's setters.
// - A value of the wrong kind raises EReadError; an integer outside the key's range (0 to
//   4,294,967,295, or the signed 32-bit range for the IndexValue keys) too.
// - A name that is no value of its enumeration: EReadError.
// - The week days accept a set or an integer whose low byte holds them (bit 0 Monday ..
//   bit 6 Sunday; bit 7 is dropped); a set without any day raises EOrbScheduleError
//   "At least one day of the week should be specified".
// - A stamp text that does not read raises EConvertError (see ScheduleStampFromText).
// - A zone name that the tz database does not hold raises EOrbScheduleError "Unknown time
//   zone "NAME""; the empty name is local time.
// - Whatever the setter rejects raises its EOrbScheduleError, or error 23 for a key of a
//   kind that is not the schedule's current one.
void ApplyScheduleValue(IOrbSchedule& schedule, std::size_t key, const TScheduleValue& value);

// By key name; an unknown name raises EReadError.
void ApplyScheduleValue(IOrbSchedule& schedule, std::string_view key, const TScheduleValue& value);

// A value in the text form of the stream, read as the kind the key calls for: a string
// 'quoted' as the text form quotes it or, unquoted, taken as it stands; an identifier bare;
// an integer in decimal or $hex (StrToInt64); True or False; a set as "[name, name]" or an
// integer. Malformed text raises EConvertError; a set member that names no week day,
// EReadError.
TScheduleValue ParseScheduleValueText(TScheduleValueKind kind, std::string_view text);

// ParseScheduleValueText for the key's kind, then ApplyScheduleValue.
void ApplyScheduleValueText(IOrbSchedule& schedule, std::string_view key, std::string_view text);

// The value as the stream's text form shows it: 'quoted', bare names and numbers,
// True/False, [a, b].
std::string ScheduleValueText(const TScheduleValue& value);

}  // namespace orb
