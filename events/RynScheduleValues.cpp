#include "events/RynScheduleValues.h"

#include <limits>

#include "events/RynScheduleStampText.h"
#include "toolkit/StreamValues.h"
#include "toolkit/SysUtils.h"

namespace orb {

namespace {

using enum TScheduleRecurringKind;
using enum TScheduleEndKind;
using enum TScheduleIndexKind;

// Positions in ScheduleKeys.
enum TKey : std::size_t {
  kStartDate,
  kRecurringType,
  kEndType,
  kEndDate,
  kEndCount,
  kFreqStartTime,
  kFreqEndTime,
  kFreqInterval,
  kFreqInterval2,
  kDailyEveryWeekDay,
  kDailyInterval,
  kWeeklyDaysOfWeek,
  kWeeklyInterval,
  kMonthlyIndexKind,
  kMonthlyIndexValue,
  kMonthlyDay,
  kMonthlyInterval,
  kYearlyIndexKind,
  kYearlyIndexValue,
  kYearlyDay,
  kYearlyMonth,
  kYearlyInterval,
};
static_assert(kYearlyInterval + 1 == ScheduleKeyCount);

constexpr std::uint8_t kAllWeekDays = 0x7F;

// The key names are literals, so their views end in a terminating zero.
const char* KeyName(std::size_t key) {
  return ScheduleKeys[key].Name.data();
}

[[noreturn]] void WrongKind(std::size_t key) {
  throw EReadError(Format("Invalid property value for %s", KeyName(key)));
}

std::size_t KeyIndex(std::string_view name) {
  if (const std::optional<std::size_t> k = FindScheduleKey(name)) return *k;
  throw EReadError(
      Format("Unknown schedule value %.*s", static_cast<int>(name.size()), name.data()));
}

template <class T>
const T& As(std::size_t key, const TScheduleValue& value) {
  if (const T* v = std::get_if<T>(&value)) return *v;
  WrongKind(key);
}

std::int64_t InRange(std::size_t key, const TScheduleValue& value, std::int64_t low,
                     std::int64_t high) {
  const std::int64_t v = As<std::int64_t>(key, value);
  if (v < low || v > high)
    throw EReadError(
        Format("Value %lld out of range for %s", static_cast<long long>(v), KeyName(key)));
  return v;
}

std::uint32_t AsUnsigned(std::size_t key, const TScheduleValue& value) {
  return static_cast<std::uint32_t>(
      InRange(key, value, 0, std::numeric_limits<std::uint32_t>::max()));
}

std::int32_t AsSigned(std::size_t key, const TScheduleValue& value) {
  return static_cast<std::int32_t>(InRange(key, value, std::numeric_limits<std::int32_t>::min(),
                                           std::numeric_limits<std::int32_t>::max()));
}

// An enumeration value by name; a bare ordinal is taken too, since that is how an ordinal
// without a name is written.
template <class E, class Lookup>
E AsEnum(std::size_t key, const TScheduleValue& value, Lookup fromName) {
  if (std::holds_alternative<std::int64_t>(value))
    return static_cast<E>(InRange(key, value, 0, std::numeric_limits<std::uint8_t>::max()));
  const std::string& name = As<TScheduleIdent>(key, value).Name;
  if (const std::optional<E> e = fromName(name)) return *e;
  throw EReadError(Format("Unknown value %s for %s", name.c_str(), KeyName(key)));
}

template <class E>
TScheduleValue EnumValue(E value, std::string_view name) {
  if (name.empty()) return std::int64_t{static_cast<std::uint8_t>(value)};
  return TScheduleIdent{std::string(name)};
}

TScheduleWeekDays AsWeekDays(std::size_t key, const TScheduleValue& value) {
  if (const auto* n = std::get_if<std::int64_t>(&value))
    return TScheduleWeekDays::FromBits(static_cast<std::uint8_t>(*n & kAllWeekDays));
  return TScheduleWeekDays::FromBits(As<TScheduleWeekDays>(key, value).Bits() & kAllWeekDays);
}

TScheduleValue Unsigned(std::uint32_t v) {
  return std::int64_t{v};
}
TScheduleValue Signed(std::int32_t v) {
  return std::int64_t{v};
}

TIntfPtr<IOrbScheduleDayFrequency> Frequency(IOrbSchedule& s) {
  return Query<IOrbScheduleDayFrequency>(&s);
}
TIntfPtr<IOrbDailySchedule> Daily(IOrbSchedule& s) {
  return Query<IOrbDailySchedule>(&s);
}
TIntfPtr<IOrbWeeklySchedule> Weekly(IOrbSchedule& s) {
  return Query<IOrbWeeklySchedule>(&s);
}
TIntfPtr<IOrbMonthlySchedule> Monthly(IOrbSchedule& s) {
  return Query<IOrbMonthlySchedule>(&s);
}
TIntfPtr<IOrbYearlySchedule> Yearly(IOrbSchedule& s) {
  return Query<IOrbYearlySchedule>(&s);
}

void MarkKindKeys(IOrbSchedule& s, std::array<bool, ScheduleKeyCount>& w) {
  switch (s.RecurringType()) {
    case srkDaily:
      w[kDailyEveryWeekDay] = true;
      w[kDailyInterval] = !Daily(s)->EveryWeekDay();
      break;
    case srkWeekly:
      w[kWeeklyDaysOfWeek] = w[kWeeklyInterval] = true;
      break;
    case srkMonthly: {
      const bool byDay = Monthly(s)->IndexKind() == sikNone;
      w[kMonthlyIndexKind] = w[kMonthlyInterval] = true;
      w[kMonthlyIndexValue] = !byDay;
      w[kMonthlyDay] = byDay;
      break;
    }
    case srkYearly: {
      const bool byDay = Yearly(s)->IndexKind() == sikNone;
      w[kYearlyIndexKind] = w[kYearlyMonth] = w[kYearlyInterval] = true;
      w[kYearlyIndexValue] = !byDay;
      w[kYearlyDay] = byDay;
      break;
    }
    default:
      break;
  }
}

TScheduleValue KindValue(IOrbSchedule& s, std::size_t key) {
  switch (key) {
    case kDailyEveryWeekDay:
      return Daily(s)->EveryWeekDay();
    case kDailyInterval:
      return Unsigned(Daily(s)->Interval());
    case kWeeklyDaysOfWeek:
      return Weekly(s)->DaysOfWeek();
    case kWeeklyInterval:
      return Unsigned(Weekly(s)->Interval());
    case kMonthlyIndexKind: {
      const TScheduleIndexKind k = Monthly(s)->IndexKind();
      return EnumValue(k, IndexKindName(k));
    }
    case kMonthlyIndexValue:
      return Signed(Monthly(s)->IndexValue());
    case kMonthlyDay:
      return Unsigned(Monthly(s)->Day());
    case kMonthlyInterval:
      return Unsigned(Monthly(s)->Interval());
    case kYearlyIndexKind: {
      const TScheduleIndexKind k = Yearly(s)->IndexKind();
      return EnumValue(k, IndexKindName(k));
    }
    case kYearlyIndexValue:
      return Signed(Yearly(s)->IndexValue());
    case kYearlyDay:
      return Unsigned(Yearly(s)->Day());
    case kYearlyMonth:
      return Unsigned(Yearly(s)->Month());
    default:
      return Unsigned(Yearly(s)->Interval());
  }
}

void ApplyKindValue(IOrbSchedule& s, std::size_t key, const TScheduleValue& v) {
  switch (key) {
    case kDailyEveryWeekDay:
      return Daily(s)->SetEveryWeekDay(As<bool>(key, v));
    case kDailyInterval:
      return Daily(s)->SetInterval(AsUnsigned(key, v));
    case kWeeklyDaysOfWeek:
      return Weekly(s)->SetDaysOfWeek(AsWeekDays(key, v));
    case kWeeklyInterval:
      return Weekly(s)->SetInterval(AsUnsigned(key, v));
    case kMonthlyIndexKind:
      return Monthly(s)->SetIndexKind(AsEnum<TScheduleIndexKind>(key, v, IndexKindFromName));
    case kMonthlyIndexValue:
      return Monthly(s)->SetIndexValue(AsSigned(key, v));
    case kMonthlyDay:
      return Monthly(s)->SetDay(AsUnsigned(key, v));
    case kMonthlyInterval:
      return Monthly(s)->SetInterval(AsUnsigned(key, v));
    case kYearlyIndexKind:
      return Yearly(s)->SetIndexKind(AsEnum<TScheduleIndexKind>(key, v, IndexKindFromName));
    case kYearlyIndexValue:
      return Yearly(s)->SetIndexValue(AsSigned(key, v));
    case kYearlyDay:
      return Yearly(s)->SetDay(AsUnsigned(key, v));
    case kYearlyMonth:
      return Yearly(s)->SetMonth(AsUnsigned(key, v));
    default:
      return Yearly(s)->SetInterval(AsUnsigned(key, v));
  }
}

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

[[noreturn]] void BadText(std::string_view text, const char* what) {
  throw EConvertError(
      Format("\"%.*s\" is not a valid %s", static_cast<int>(text.size()), text.data(), what));
}

std::string ParseQuoted(std::string_view text) {
  std::string result;
  std::size_t i = 1;
  for (;; ++i) {
    if (i >= text.size()) BadText(text, "quoted string");
    if (text[i] != '\'') {
      result += text[i];
    } else if (i + 1 < text.size() && text[i + 1] == '\'') {
      result += '\'';
      ++i;
    } else {
      break;
    }
  }
  if (i + 1 != text.size()) BadText(text, "quoted string");
  return result;
}

bool ParseBoolean(std::string_view text) {
  if (SameText(text, "True")) return true;
  if (SameText(text, "False")) return false;
  BadText(text, "boolean");
}

TScheduleWeekDays WeekDayOf(std::string_view text, std::string_view name) {
  if (name.empty()) BadText(text, "set");
  if (const std::optional<TScheduleWeekDay> day = WeekDayFromName(name)) return {*day};
  throw EReadError(Format("Unknown set member %.*s for Weekly_DaysOfWeek",
                          static_cast<int>(name.size()), name.data()));
}

TScheduleWeekDays ParseSet(std::string_view text) {
  if (text.size() < 2 || text.back() != ']') BadText(text, "set");
  std::uint8_t bits = 0;
  std::string_view rest = Trim(text.substr(1, text.size() - 2));
  while (!rest.empty()) {
    const std::size_t comma = rest.find(',');
    bits |= WeekDayOf(text, Trim(rest.substr(0, comma))).Bits();
    if (comma == std::string_view::npos) break;
    rest = rest.substr(comma + 1);
    if (Trim(rest).empty()) BadText(text, "set");
  }
  return TScheduleWeekDays::FromBits(bits);
}

void AppendQuoted(std::string& out, const std::string& text) {
  out += '\'';
  for (char c : text) {
    out += c;
    if (c == '\'') out += '\'';
  }
  out += '\'';
}

}  // namespace

std::span<const std::string_view> WeekDayNames() {
  static const std::array<std::string_view, 7> names = [] {
    std::array<std::string_view, 7> n;
    for (std::size_t d = 0; d < n.size(); ++d) n[d] = WeekDayName(static_cast<TScheduleWeekDay>(d));
    return n;
  }();
  return names;
}

std::optional<std::size_t> FindScheduleKey(std::string_view name) {
  for (std::size_t k = 0; k < ScheduleKeyCount; ++k) {
    if (SameText(ScheduleKeys[k].Name, name)) return k;
  }
  return std::nullopt;
}

std::array<bool, ScheduleKeyCount> ScheduleKeysWritten(IOrbSchedule& s) {
  std::array<bool, ScheduleKeyCount> w{};
  w[kStartDate] = true;
  if (s.RecurringType() == srkOneShot) return w;
  const TScheduleEndKind end = s.EndType();
  w[kRecurringType] = w[kEndType] = true;
  w[kEndDate] = end == sekDate;
  w[kEndCount] = end == sekTriggerCount || end == sekDayCount;
  w[kFreqStartTime] = w[kFreqEndTime] = w[kFreqInterval] = w[kFreqInterval2] = true;
  MarkKindKeys(s, w);
  return w;
}

TScheduleValue ScheduleValue(IOrbSchedule& s, std::size_t key) {
  switch (key) {
    case kStartDate:
      return ScheduleStampToText(s.StartDate());
    case kRecurringType:
      return EnumValue(s.RecurringType(), RecurringKindName(s.RecurringType()));
    case kEndType:
      return EnumValue(s.EndType(), EndKindName(s.EndType()));
    case kEndDate:
      return ScheduleStampToText(s.EndDate());
    case kEndCount:
      return Unsigned(s.EndCount());
    case kFreqStartTime:
      return Unsigned(Frequency(s)->StartTime());
    case kFreqEndTime:
      return Unsigned(Frequency(s)->EndTime());
    case kFreqInterval:
      return Unsigned(Frequency(s)->Interval());
    case kFreqInterval2:
      return Unsigned(Frequency(s)->Interval2());
    default:
      return KindValue(s, key);
  }
}

void ApplyScheduleValue(IOrbSchedule& s, std::size_t key, const TScheduleValue& v) {
  switch (key) {
    case kStartDate:
      return s.SetStartDate(ScheduleStampFromText(As<std::string>(key, v)));
    case kRecurringType:
      return s.SetRecurringType(AsEnum<TScheduleRecurringKind>(key, v, RecurringKindFromName));
    case kEndType:
      return s.SetEndType(AsEnum<TScheduleEndKind>(key, v, EndKindFromName));
    case kEndDate:
      return s.SetEndDate(ScheduleStampFromText(As<std::string>(key, v)));
    case kEndCount:
      return s.SetEndCount(AsUnsigned(key, v));
    case kFreqStartTime:
      return Frequency(s)->SetStartTime(AsUnsigned(key, v));
    case kFreqEndTime:
      return Frequency(s)->SetEndTime(AsUnsigned(key, v));
    case kFreqInterval:
      return Frequency(s)->SetInterval(AsUnsigned(key, v));
    case kFreqInterval2:
      return Frequency(s)->SetInterval2(AsUnsigned(key, v));
    default:
      return ApplyKindValue(s, key, v);
  }
}

void ApplyScheduleValue(IOrbSchedule& s, std::string_view key, const TScheduleValue& v) {
  ApplyScheduleValue(s, KeyIndex(key), v);
}

TScheduleValue ParseScheduleValueText(TScheduleValueKind kind, std::string_view text) {
  const std::string_view t = Trim(text);
  switch (kind) {
    case TScheduleValueKind::String:
      return !t.empty() && t.front() == '\'' ? ParseQuoted(t) : std::string(text);
    case TScheduleValueKind::Ident:
      return TScheduleIdent{std::string(t)};
    case TScheduleValueKind::Integer:
      return StrToInt64(t);
    case TScheduleValueKind::Boolean:
      return ParseBoolean(t);
    case TScheduleValueKind::Set:
      if (!t.empty() && t.front() == '[') return ParseSet(t);
      return StrToInt64(t);
  }
  BadText(text, "value");
}

void ApplyScheduleValueText(IOrbSchedule& s, std::string_view key, std::string_view text) {
  const std::size_t k = KeyIndex(key);
  ApplyScheduleValue(s, k, ParseScheduleValueText(ScheduleKeys[k].Kind, text));
}

std::string ScheduleValueText(const TScheduleValue& value) {
  std::string out;
  if (const auto* s = std::get_if<std::string>(&value)) {
    AppendQuoted(out, *s);
  } else if (const auto* id = std::get_if<TScheduleIdent>(&value)) {
    out = id->Name;
  } else if (const auto* n = std::get_if<std::int64_t>(&value)) {
    out = IntToStr(*n);
  } else if (const auto* b = std::get_if<bool>(&value)) {
    out = *b ? "True" : "False";
  } else {
    const TScheduleWeekDays days = std::get<TScheduleWeekDays>(value);
    out.push_back('[');
    for (std::size_t d = 0; d < WeekDayNames().size(); ++d) {
      if (!days.Contains(static_cast<TScheduleWeekDay>(d))) continue;
      if (out.size() > 1) out += ", ";
      out += WeekDayNames()[d];
    }
    out += ']';
  }
  return out;
}

}  // namespace orb
