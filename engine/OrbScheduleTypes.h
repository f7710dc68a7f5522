// The words of a schedule: its enumerations (fixed ordinals and stored names) and the set of
// week days.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace orb {

enum class TScheduleRecurringKind : std::uint8_t {
  srkOneShot = 0,
  srkDaily = 1,
  srkWeekly = 2,
  srkMonthly = 3,
  srkYearly = 4,
};

enum class TScheduleEndKind : std::uint8_t {
  sekNone = 0,
  sekDate = 1,
  sekTriggerCount = 2,
  sekDayCount = 3,
};

enum class TScheduleWeekDay : std::uint8_t {
  swdMonday = 0,
  swdTuesday = 1,
  swdWednesday = 2,
  swdThursday = 3,
  swdFriday = 4,
  swdSaturday = 5,
  swdSunday = 6,
};

enum class TScheduleIndexKind : std::uint8_t {
  sikNone = 0,
  sikDay = 1,
  sikWeekDay = 2,
  sikWeekendDay = 3,
  sikMonday = 4,
  sikTuesday = 5,
  sikWednesday = 6,
  sikThursday = 7,
  sikFriday = 8,
  sikSaturday = 9,
  sikSunday = 10,
};

// A set of week days in one byte: bit n is the day with ordinal n (bit 0 Monday .. bit 6
// Sunday).
class TScheduleWeekDays {
 public:
  constexpr TScheduleWeekDays() = default;
  constexpr TScheduleWeekDays(std::initializer_list<TScheduleWeekDay> days) {
    for (auto d : days) Include(d);
  }
  static constexpr TScheduleWeekDays FromBits(std::uint8_t bits) {
    TScheduleWeekDays s;
    s.FBits = bits;
    return s;
  }
  constexpr std::uint8_t Bits() const { return FBits; }
  constexpr bool Contains(TScheduleWeekDay d) const { return (FBits >> Ordinal(d)) & 1u; }
  constexpr bool Empty() const { return FBits == 0; }
  constexpr void Include(TScheduleWeekDay d) {
    FBits |= static_cast<std::uint8_t>(1u << Ordinal(d));
  }
  constexpr void Exclude(TScheduleWeekDay d) {
    FBits &= static_cast<std::uint8_t>(~(1u << Ordinal(d)));
  }
  friend constexpr bool operator==(TScheduleWeekDays, TScheduleWeekDays) = default;

 private:
  static constexpr unsigned Ordinal(TScheduleWeekDay d) { return static_cast<unsigned>(d); }
  std::uint8_t FBits = 0;
};

// The stored value names, indexed by ordinal ("srkOneShot" .. "srkYearly", ...).
std::string_view RecurringKindName(TScheduleRecurringKind kind);
std::string_view EndKindName(TScheduleEndKind kind);
std::string_view WeekDayName(TScheduleWeekDay day);
std::string_view IndexKindName(TScheduleIndexKind kind);

// Name to value, without regard to letter case; nullopt for an unknown name.
std::optional<TScheduleRecurringKind> RecurringKindFromName(std::string_view name);
std::optional<TScheduleEndKind> EndKindFromName(std::string_view name);
std::optional<TScheduleWeekDay> WeekDayFromName(std::string_view name);
std::optional<TScheduleIndexKind> IndexKindFromName(std::string_view name);

}  // namespace orb
