/*
 * Describes the properties of a schedule in one constant table and uses that table to read, write,
 * parse and print them by key. On the way in, text becomes a stream value, the stream value is
 * checked and turned into a typed setting by the key's kind, and the setting goes to the
 * property's setter. On the way out, the getter's setting becomes a stream value, which can be
 * shown as text. Which keys matter for a given schedule is decided separately, by testing a key's
 * scope against a small summary of the schedule, its shape. The functions keep no changing state
 * between calls; a key's index in the table is what links them.
 */
#include "events/RynScheduleValues.h"

#include <limits>
#include <type_traits>

#include "events/RynScheduleFiler.h"
#include "events/RynScheduleStampText.h"
#include "toolkit/Filer.h"
#include "toolkit/ObjectText.h"
#include "toolkit/StreamValues.h"
#include "toolkit/SysUtils.h"

namespace orb {

namespace {

using enum TScheduleRecurringKind;
using enum TScheduleEndKind;
using enum TScheduleIndexKind;
using enum TScheduleKeyKind;
using enum TScheduleKeyScope;

// The kind's ordinal picks the alternative of the setting variant, so the enumerators and the
// variant's types must stay in the same order.
template <TScheduleKeyKind Kind>
using TSettingOf = std::variant_alternative_t<static_cast<std::size_t>(Kind), TScheduleSetting>;
// Catches a kind or a variant type added on one side only: Zone must be the last kind and match
// the last type. The kinds before it are checked row by row in Key.
static_assert(std::is_same_v<TSettingOf<Zone>, TTimeZone> &&
              std::variant_size_v<TScheduleSetting> == static_cast<std::size_t>(Zone) + 1);

// The interface a property belongs to and the type it holds, from its getter.
template <class I, class R>
I InterfaceOf(R (I::*)() const);
// Both functions are declared without a body because only decltype looks at them. R is taken
// exactly as declared, so a getter that returned a const reference would fail the type check in
// Key.
template <class I, class R>
R TypeOf(R (I::*)() const);

// Lets a table row name a property of any part while callers pass only the schedule.
template <class I>
I& Part(IOrbSchedule& s) {
  if constexpr (std::is_same_v<I, IOrbSchedule>) {
    return s;
  } else {
    // The schedule aggregates its parts, so the part lives as long as the schedule.
    return *Query<I>(&s).get();
  }
}

// One row of the table: the key, its kind, its three scopes and the property's getter,
// setter and record field (nullptr: no field).
template <TScheduleKeyKind Kind, auto Getter, auto Setter, auto Field>
constexpr TScheduleKey Key(std::string_view name, TScheduleKeyScope written,
                           TScheduleKeyScope stored, TScheduleKeyScope applied,
                           std::string_view help) {
  using I = decltype(InterfaceOf(Getter));
  using T = decltype(TypeOf(Getter));
  // SettingOf builds a setting from the kind, while Set below takes it apart by the property's
  // type. If the two differed, std::get would throw when the value is applied; here the row fails
  // to compile instead.
  static_assert(std::is_same_v<T, TSettingOf<Kind>>, "the key's kind is what its property holds");
  TScheduleKey key{name, Kind, written, stored, applied, nullptr, nullptr, nullptr, nullptr, help};
  // The getter is a template argument, so the lambda captures nothing and the whole row can be a
  // constant. Naming the type in place keeps the variant from choosing among its number types and
  // bool by conversion.
  key.Get = [](IOrbSchedule& s) {
    return TScheduleSetting(std::in_place_type<T>, (Part<I>(s).*Getter)());
  };
  key.Set = [](IOrbSchedule& s, const TScheduleSetting& v) {
    (Part<I>(s).*Setter)(std::get<T>(v));
  };
  // A row given NoField leaves FromRecord and ToRecord null, so code that walks the table for a
  // record must leave such keys out. Freq_Interval2 and TimeZone are the two rows of this sort.
  if constexpr (Field != nullptr) {
    key.FromRecord = [](const TEventScheduleRecord& r) {
      return TScheduleSetting(std::in_place_type<T>, r.*Field);
    };
    key.ToRecord = [](TEventScheduleRecord& r, const TScheduleSetting& v) {
      r.*Field = std::get<T>(v);
    };
  }
  return key;
}

using S = IOrbSchedule;
using F = IOrbScheduleDayFrequency;
using D = IOrbDailySchedule;
using W = IOrbWeeklySchedule;
using M = IOrbMonthlySchedule;
using Y = IOrbYearlySchedule;
using R = TEventScheduleRecord;
constexpr std::nullptr_t NoField = nullptr;

}  // namespace

// The three scopes of a row are, in order, written, stored and applied, and they may differ.
// Daily_Interval, for example, is stored for any daily schedule but written and applied only when
// EveryWeekDay is off. A row's place is its key index, so moving rows changes the indexes that
// FindScheduleKey returns.
constexpr std::array<TScheduleKey, ScheduleKeyCount> ScheduleKeys{{
    Key<Stamp, &S::StartDate, &S::SetStartDate, &R::StartDate>(
        "StartDate", Always, Always, Never, "stamp 'YYYY/MM/DD HH:MM:SS.mmm' (quotes optional)"),
    Key<RecurringKind, &S::RecurringType, &S::SetRecurringType, &R::RecurringType>(
        "RecurringType", Recurring, Always, Always,
        "srkOneShot | srkDaily | srkWeekly | srkMonthly | srkYearly"),
    Key<EndKind, &S::EndType, &S::SetEndType, &R::EndType>(
        "EndType", Recurring, Always, Never, "sekNone | sekDate | sekTriggerCount | sekDayCount"),
    Key<Stamp, &S::EndDate, &S::SetEndDate, &R::EndDate>(
        "EndDate", EndDate, Always, Never,
        "stamp, the last moment an event may fall on (with sekDate)"),
    Key<Unsigned, &S::EndCount, &S::SetEndCount, &R::EndCount>(
        "EndCount", EndCount, Always, Never,
        "integer: events (sekTriggerCount) or days (sekDayCount)"),
    Key<Unsigned, &F::StartTime, &F::SetStartTime, &R::FreqStartTime>(
        "Freq_StartTime", Recurring, Recurring, Recurring,
        "integer: first event of a day, milliseconds after midnight"),
    Key<Unsigned, &F::EndTime, &F::SetEndTime, &R::FreqEndTime>(
        "Freq_EndTime", Recurring, Recurring, Recurring,
        "integer: last possible event of a day, milliseconds after midnight"),
    Key<Unsigned, &F::Interval, &F::SetInterval, &R::FreqInterval>(
        "Freq_Interval", Recurring, Recurring, Recurring,
        "integer: milliseconds between events; 0 = once a day"),
    Key<Unsigned, &F::Interval2, &F::SetInterval2, NoField>(
        "Freq_Interval2", Recurring, Never, Never,
        "integer: 0 = every Freq_Interval; otherwise random distances\n"
        "between Freq_Interval and Freq_Interval2 milliseconds"),
    Key<Boolean, &D::EveryWeekDay, &D::SetEveryWeekDay, &R::DailyEveryWeekDay>(
        "Daily_EveryWeekDay", Daily, Daily, Daily, "True | False: every Monday to Friday"),
    Key<Unsigned, &D::Interval, &D::SetInterval, &R::DailyInterval>(
        "Daily_Interval", DailyByInterval, Daily, DailyByInterval,
        "integer: every N days (with Daily_EveryWeekDay=False)"),
    Key<WeekDays, &W::DaysOfWeek, &W::SetDaysOfWeek, &R::WeeklyDaysOfWeek>(
        "Weekly_DaysOfWeek", Weekly, Weekly, Weekly,
        "set such as [swdMonday, swdFriday] (swdMonday .. swdSunday), or an\n"
        "integer of day bits: 1 Monday, 2 Tuesday .. 64 Sunday"),
    Key<Unsigned, &W::Interval, &W::SetInterval, &R::WeeklyInterval>(
        "Weekly_Interval", Weekly, Weekly, Weekly, "integer: every N-th week from the start day"),
    Key<IndexKind, &M::IndexKind, &M::SetIndexKind, &R::MonthlyIndexKind>(
        "Monthly_IndexKind", Monthly, Monthly, Monthly,
        "sikNone | sikDay | sikWeekDay | sikWeekendDay | sikMonday .. sikSunday"),
    Key<Signed, &M::IndexValue, &M::SetIndexValue, &R::MonthlyIndexValue>(
        "Monthly_IndexValue", MonthlyIndexed, MonthlyIndexed, MonthlyIndexed,
        "integer: the N-th such day; negative counts from the month's end"),
    Key<Unsigned, &M::Day, &M::SetDay, &R::MonthlyDay>(
        "Monthly_Day", MonthlyByDay, Monthly, MonthlyByDay, "integer 1 .. 31 (with sikNone)"),
    Key<Unsigned, &M::Interval, &M::SetInterval, &R::MonthlyInterval>(
        "Monthly_Interval", Monthly, Monthly, Monthly,
        "integer: every N-th month from the start month"),
    Key<IndexKind, &Y::IndexKind, &Y::SetIndexKind, &R::YearlyIndexKind>(
        "Yearly_IndexKind", Yearly, Yearly, Yearly, "as Monthly_IndexKind"),
    Key<Signed, &Y::IndexValue, &Y::SetIndexValue, &R::YearlyIndexValue>(
        "Yearly_IndexValue", YearlyIndexed, YearlyIndexed, YearlyIndexed, "as Monthly_IndexValue"),
    Key<Unsigned, &Y::Day, &Y::SetDay, &R::YearlyDay>("Yearly_Day", YearlyByDay, Yearly,
                                                      YearlyByDay, "as Monthly_Day"),
    Key<Unsigned, &Y::Month, &Y::SetMonth, &R::YearlyMonth>("Yearly_Month", Yearly, Yearly, Yearly,
                                                            "integer 1 .. 12"),
    Key<Unsigned, &Y::Interval, &Y::SetInterval, &R::YearlyInterval>(
        "Yearly_Interval", Yearly, Yearly, Yearly, "integer: every N-th year from the start year"),
    Key<Zone, &S::TimeZone, &S::SetTimeZone, NoField>(
        "TimeZone", Zoned, Never, Never,
        "a zone of the tz database such as Europe/Berlin, in which the stamps\n"
        "and times are wall times; empty = the machine's local time"),
}};

namespace {

// Every key has its property, and a record field where the record takes or applies it.
constexpr bool KeysAreComplete() {
  // A table with fewer rows than ScheduleKeyCount still compiles as an array, its tail filled with
  // empty entries. The empty name gives those away.
  for (const TScheduleKey& key : ScheduleKeys) {
    if (key.Name.empty() || !key.Get || !key.Set) return false;
    // Testing FromRecord alone is enough, since Key sets it together with ToRecord.
    if ((key.Stored != Never || key.Applied != Never) && !key.FromRecord) return false;
  }
  return true;
}
static_assert(KeysAreComplete());

// Seven day bits, Monday as 1 up to Sunday as 64, which add up to 127.
constexpr std::uint8_t kAllWeekDays = 0x7F;

// The key names are literals, so their views end in a terminating zero.
const char* KeyName(std::size_t key) {
  return ScheduleKeys[key].Name.data();
}

// Being noreturn, it lets As and SettingOf end in this call without a return value.
[[noreturn]] void WrongKind(std::size_t key) {
  throw EReadError(Format("Invalid property value for %s", KeyName(key)));
}

// Turns an unknown name into an error for callers that need an index. The name's length is passed
// to Format because a view need not end in a zero.
std::size_t KeyIndex(std::string_view name) {
  if (const std::optional<std::size_t> k = FindScheduleKey(name)) return *k;
  throw EReadError(
      Format("Unknown schedule value %.*s", static_cast<int>(name.size()), name.data()));
}

// No conversion is tried: the integer 1 is refused for a Boolean key. The result refers into the
// value passed in, so it must not outlive it.
template <class T>
const T& As(std::size_t key, const TScheduleValue& value) {
  if (const T* v = std::get_if<T>(&value)) return *v;
  WrongKind(key);
}

// Both limits are allowed values. The check is made on 64 bits, before any narrowing.
std::int64_t InRange(std::size_t key, const TScheduleValue& value, std::int64_t low,
                     std::int64_t high) {
  const std::int64_t v = As<std::int64_t>(key, value);
  if (v < low || v > high)
    throw EReadError(
        Format("Value %lld out of range for %s", static_cast<long long>(v), KeyName(key)));
  return v;
}

// The limits come from the target type, so the cast cannot change the number. For EndCount, an
// unsigned 32-bit key, 4294967295 passes, while -1 raises "Value -1 out of range for EndCount".
template <class T>
T AsNumber(std::size_t key, const TScheduleValue& value) {
  return static_cast<T>(
      InRange(key, value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// An enumeration value by name; a bare ordinal is taken too, since that is how an ordinal
// without a name is written.
template <class E>
E AsEnum(std::size_t key, const TScheduleValue& value,
         std::optional<E> (*fromName)(std::string_view)) {
  // An ordinal is held only to the byte range: 255 passes here and 256 raises the range error.
  if (std::holds_alternative<std::int64_t>(value))
    return static_cast<E>(AsNumber<std::uint8_t>(key, value));
  const std::string& name = As<TScheduleIdent>(key, value).Name;
  if (const std::optional<E> e = fromName(name)) return *e;
  throw EReadError(Format("Unknown value %s for %s", name.c_str(), KeyName(key)));
}

// The counterpart of AsEnum: a value without a name goes out as its ordinal, which AsEnum reads
// back.
template <class E>
TScheduleValue EnumValue(E value, std::string_view (*nameOf)(E)) {
  const std::string_view name = nameOf(value);
  if (name.empty()) return std::int64_t{static_cast<std::uint8_t>(value)};
  return TScheduleIdent{std::string(name)};
}

// Bits above Sunday's are dropped, not refused. The integer 17 (1 + 16) gives Monday and Friday,
// 128 gives the empty set, and -1 gives all seven days.
TScheduleWeekDays AsWeekDays(std::size_t key, const TScheduleValue& value) {
  if (const auto* n = std::get_if<std::int64_t>(&value))
    return TScheduleWeekDays::FromBits(static_cast<std::uint8_t>(*n & kAllWeekDays));
  return TScheduleWeekDays::FromBits(As<TScheduleWeekDays>(key, value).Bits() & kAllWeekDays);
}

// The stream's value of a setting, by the key's kind.
TScheduleValue StreamValue(const TScheduleSetting& setting) {
  // The result must be of the alternative that SettingOf expects for the same kind, or a written
  // value could not be read back.
  return std::visit(
      [](const auto& v) -> TScheduleValue {
        using T = std::decay_t<decltype(v)>;
        // The tests run from the special types to the plain ones. A bool that fell through to the
        // last branch would become an integer, which SettingOf refuses for a Boolean key; only the
        // 32-bit numbers are meant to be widened there.
        if constexpr (std::is_same_v<T, TTimeStamp>)
          return ScheduleStampToText(v);
        else if constexpr (std::is_same_v<T, TTimeZone>)
          return v.Name();
        else if constexpr (std::is_same_v<T, TScheduleRecurringKind>)
          return EnumValue(v, RecurringKindName);
        else if constexpr (std::is_same_v<T, TScheduleEndKind>)
          return EnumValue(v, EndKindName);
        else if constexpr (std::is_same_v<T, TScheduleIndexKind>)
          return EnumValue(v, IndexKindName);
        else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, TScheduleWeekDays>)
          return v;
        else
          return std::int64_t{v};
      },
      setting);
}

// The setting a stream value stands for, by the key's kind.
TScheduleSetting SettingOf(std::size_t key, const TScheduleValue& v) {
  // Each case either returns a setting of the type the key's setter takes or raises an error. A
  // kind without a case ends in WrongKind.
  switch (ScheduleKeys[key].Kind) {
    case Stamp:
      return ScheduleStampFromText(As<std::string>(key, v));
    case RecurringKind:
      return AsEnum<TScheduleRecurringKind>(key, v, RecurringKindFromName);
    case EndKind:
      return AsEnum<TScheduleEndKind>(key, v, EndKindFromName);
    case IndexKind:
      return AsEnum<TScheduleIndexKind>(key, v, IndexKindFromName);
    case Unsigned:
      return AsNumber<std::uint32_t>(key, v);
    case Signed:
      return AsNumber<std::int32_t>(key, v);
    case Boolean:
      return As<bool>(key, v);
    case WeekDays:
      return AsWeekDays(key, v);
    case Zone:
      return TTimeZone::Named(As<std::string>(key, v));
  }
  WrongKind(key);
}

// Strips spaces and tabs only; line breaks stay. Text of nothing but blanks gives an empty view.
// With two blanks before "abc" and one after, the first kept position is 2 and the last is 4, so
// the length is 4 - 2 + 1 = 3.
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

[[noreturn]] void BadText(std::string_view text, const char* what) {
  throw EConvertError(
      Format("\"%.*s\" is not a valid %s", static_cast<int>(text.size()), text.data(), what));
}

// Names are combined bit by bit, so a repeated day counts once and an empty list gives the empty
// set. The message can name the key outright because Weekly_DaysOfWeek is the only key in the
// table that holds a set.
TScheduleWeekDays WeekDaysNamed(const std::vector<std::string>& names) {
  std::uint8_t bits = 0;
  for (const std::string& name : names) {
    const std::optional<TScheduleWeekDay> day = WeekDayFromName(name);
    if (!day) throw EReadError(Format("Unknown set member %s for Weekly_DaysOfWeek", name.c_str()));
    bits |= TScheduleWeekDays{*day}.Bits();
  }
  return TScheduleWeekDays::FromBits(bits);
}

// Strings can be stored under several tags, so a quoted text is accepted under whichever one the
// parser wrote.
bool IsStringTag(TValueType tag) {
  return tag == TValueType::vaString || tag == TValueType::vaLString ||
         tag == TValueType::vaWString || tag == TValueType::vaUTF8String ||
         tag == TValueType::vaUString;
}

// A quoted string, a Boolean or a set, through the text form's own parser.
TScheduleValue ParsedValue(TScheduleValueKind kind, std::string_view text) {
  const char* what = kind == TScheduleValueKind::String    ? "quoted string"
                     : kind == TScheduleValueKind::Boolean ? "boolean"
                                                           : "set";
  std::string binary;
  try {
    // A syntax error is reported as EConvertError with the whole text and the expected form;
    // errors of other types pass through unchanged.
    binary = ObjectValueTextToBinary(text);
  } catch (const EParserError&) {
    BadText(text, what);
  }
  TReader reader(binary);
  // The tag is checked before the value is read, so well-formed text of the wrong kind, such as a
  // number given for a Boolean, also ends in BadText.
  const TValueType tag = reader.NextValue();
  if (kind == TScheduleValueKind::String && IsStringTag(tag)) return reader.ReadString();
  if (kind == TScheduleValueKind::Boolean &&
      (tag == TValueType::vaTrue || tag == TValueType::vaFalse))
    return reader.ReadBoolean();
  if (kind == TScheduleValueKind::Set && tag == TValueType::vaSet)
    return WeekDaysNamed(reader.ReadSetNames());
  BadText(text, what);
}

}  // namespace

// Only the part that matches the recurring type is asked; the fields of the other types keep their
// defaults, which InScope does not look at for this type.
TScheduleShape ScheduleShapeOf(IOrbSchedule& s) {
  TScheduleShape shape{s.RecurringType(), s.EndType()};
  shape.Zoned = !s.TimeZone().IsLocal();
  if (shape.RecurringType == srkDaily)
    shape.EveryWeekDay = Query<IOrbDailySchedule>(&s)->EveryWeekDay();
  if (shape.RecurringType == srkMonthly)
    shape.MonthlyIndexKind = Query<IOrbMonthlySchedule>(&s)->IndexKind();
  if (shape.RecurringType == srkYearly)
    shape.YearlyIndexKind = Query<IOrbYearlySchedule>(&s)->IndexKind();
  return shape;
}

// The values are matched to the shape's members by position. The two index kinds have the same
// type, so swapping them would still compile. Zoned is left at its default because the record has
// no field for a zone.
TScheduleShape ScheduleShapeOf(const TEventScheduleRecord& r) {
  return {r.RecurringType, r.EndType, r.DailyEveryWeekDay, r.MonthlyIndexKind, r.YearlyIndexKind};
}

// Decides from the shape alone. A daily schedule with EveryWeekDay set and EndType sekDate has
// EndDate and Daily in scope, but not EndCount or DailyByInterval. For a one-shot schedule the end
// scopes are out whatever its EndType says.
bool InScope(TScheduleKeyScope scope, const TScheduleShape& shape) {
  const TScheduleRecurringKind rt = shape.RecurringType;
  switch (scope) {
    case Never:
      return false;
    case Always:
      return true;
    case Recurring:
      return rt != srkOneShot;
    case EndDate:
      return rt != srkOneShot && shape.EndType == sekDate;
    // One count serves two end types, as a number of events or a number of days.
    case EndCount:
      return rt != srkOneShot && (shape.EndType == sekTriggerCount || shape.EndType == sekDayCount);
    case Daily:
      return rt == srkDaily;
    case DailyByInterval:
      return rt == srkDaily && !shape.EveryWeekDay;
    case Weekly:
      return rt == srkWeekly;
    case Monthly:
      return rt == srkMonthly;
    case MonthlyIndexed:
      return rt == srkMonthly && shape.MonthlyIndexKind != sikNone;
    case MonthlyByDay:
      return rt == srkMonthly && shape.MonthlyIndexKind == sikNone;
    case Yearly:
      return rt == srkYearly;
    case YearlyIndexed:
      return rt == srkYearly && shape.YearlyIndexKind != sikNone;
    case YearlyByDay:
      return rt == srkYearly && shape.YearlyIndexKind == sikNone;
    case Zoned:
      return shape.Zoned;
  }
  return false;
}

// The array is built on the first call and is static, so the returned span stays valid. A name's
// position is the ordinal of its day.
std::span<const std::string_view> WeekDayNames() {
  static const std::array<std::string_view, 7> names = [] {
    std::array<std::string_view, 7> n;
    for (std::size_t d = 0; d < n.size(); ++d) n[d] = WeekDayName(static_cast<TScheduleWeekDay>(d));
    return n;
  }();
  return names;
}

// Letter case is ignored, so "freq_interval" finds Freq_Interval. An unknown name gives nullopt
// and no error; KeyIndex is the variant that raises one.
std::optional<std::size_t> FindScheduleKey(std::string_view name) {
  for (std::size_t k = 0; k < ScheduleKeyCount; ++k) {
    if (SameText(ScheduleKeys[k].Name, name)) return k;
  }
  return std::nullopt;
}

// The result is indexed like ScheduleKeys. It reflects the schedule at the time of the call, so a
// change of recurring type, end type, index kind or zone calls for a new one.
std::array<bool, ScheduleKeyCount> ScheduleKeysWritten(IOrbSchedule& s) {
  const TScheduleShape shape = ScheduleShapeOf(s);
  std::array<bool, ScheduleKeyCount> written{};
  for (std::size_t k = 0; k < ScheduleKeyCount; ++k)
    written[k] = InScope(ScheduleKeys[k].Written, shape);
  return written;
}

// The key must be below ScheduleKeyCount; the index is not checked. The value is returned whether
// or not the key is in scope.
TScheduleValue ScheduleValue(IOrbSchedule& s, std::size_t key) {
  return StreamValue(ScheduleKeys[key].Get(s));
}

// The value is converted in full before the setter is called, so one of the wrong kind or range
// leaves the schedule as it was. Scope is not tested: Weekly_Interval can be set while the
// schedule is daily.
void ApplyScheduleValue(IOrbSchedule& s, std::size_t key, const TScheduleValue& v) {
  ScheduleKeys[key].Set(s, SettingOf(key, v));
}

void ApplyScheduleValue(IOrbSchedule& s, std::string_view key, const TScheduleValue& v) {
  ApplyScheduleValue(s, KeyIndex(key), v);
}

TScheduleValue ParseScheduleValueText(TScheduleValueKind kind, std::string_view text) {
  const std::string_view t = Trim(text);
  switch (kind) {
    case TScheduleValueKind::String:
      // Unquoted text is returned whole, outer blanks included, so a stamp may be typed without
      // quotes. Empty text stays an empty string, which for TimeZone means local time.
      if (t.empty() || t.front() != '\'') return std::string(text);
      break;
    // The name is not checked until AsEnum looks it up. Digits typed here are therefore treated as
    // a name, not as an ordinal.
    case TScheduleValueKind::Ident:
      return TScheduleIdent{std::string(t)};
    case TScheduleValueKind::Integer:
      return StrToInt64(t);
    case TScheduleValueKind::Set:
      // Text without an opening bracket is taken as day bits, so "17" reaches AsWeekDays as an
      // integer.
      if (t.empty() || t.front() != '[') return StrToInt64(t);
      break;
    case TScheduleValueKind::Boolean:
      break;
  }
  return ParsedValue(kind, text);
}

// The key's kind decides how the text is read. For Weekly_DaysOfWeek, "[swdMonday, swdFriday]" is
// parsed as a set, becomes the bits 1 | 16 = 17, and goes to SetDaysOfWeek.
void ApplyScheduleValueText(IOrbSchedule& s, std::string_view key, std::string_view text) {
  const std::size_t k = KeyIndex(key);
  ApplyScheduleValue(s, k, ParseScheduleValueText(StreamValueKind(ScheduleKeys[k].Kind), text));
}

std::string ScheduleValueText(const TScheduleValue& value) {
  std::string binary;
  {
    // The inner block destroys the writer before the string is read, so nothing it might hold back
    // until then is missed.
    TWriter writer(binary);
    WriteScheduleValue(writer, value);
  }
  return ObjectValueBinaryToText(binary);
}

}  // namespace orb
