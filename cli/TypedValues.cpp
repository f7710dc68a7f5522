// Reading the values people type, and the messages when they do not read.
#include "cli/TypedValues.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

#include "cli/CommandError.h"
#include "cli/Suggest.h"
#include "events/RynScheduleStampText.h"
#include "events/RynScheduleValues.h"
#include "toolkit/CivilCalendar.h"
#include "toolkit/Exceptions.h"
#include "toolkit/SysUtils.h"

namespace orb {

namespace {

// Turns one typed KEY=VALUE argument into a change of a schedule. ApplyTypedValue looks the key
// up, checks names of values and week days, rewrites stamps, times of day and durations into their
// stored text, and hands that text to ApplyScheduleValueText. The parsers raise EConvertError with
// the typed text quoted, and ApplyTypedValue turns it into an ECommandError that names key and
// value. The name checks come before the conversion, so a misspelled name is answered with the
// nearest known one. Nothing is kept between calls except what the schedule itself holds.
constexpr std::string_view kStampForms =
    "'YYYY/MM/DD HH:MM:SS[.mmm]' or YYYY-MM-DDTHH:MM[:SS[.mmm]]";
constexpr std::string_view kTimeForms =
    "a time of day HH:MM[:SS[.mmm]] or milliseconds after midnight";
constexpr std::string_view kDurationForms =
    "a duration such as 500ms, 90s, 30m, 2h or 1h30m, or milliseconds";

// `why` continues the sentence that the quoted text begins. Since this does not return, callers
// can end with it in place of a return value.
[[noreturn]] void Bad(std::string_view text, const std::string& why) {
  throw EConvertError("\"" + std::string(text) + "\" " + why);
}

// The cast matters: isdigit is undefined for a negative value, which a byte above 127 becomes
// where char is signed.
bool IsDigit(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool AllDigits(std::string_view text) {
  // Empty text counts as no number, which makes PlainInteger turn down "" and a lone "+".
  if (text.empty()) return false;
  for (const char c : text)
    if (!IsDigit(c)) return false;
  return true;
}

// The text has the shape character by character: a 9 of the shape stands for any digit, any
// other character for itself.
bool HasShape(std::string_view text, std::string_view shape) {
  // Equal lengths are settled first, so the loop can index both texts with the same position.
  if (text.size() != shape.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (shape[i] == '9' ? !IsDigit(text[i]) : text[i] != shape[i]) return false;
  return true;
}

// Reads no further than the end of the text, so a field that is absent counts as 0; ClockTime
// relies on this for missing seconds and milliseconds. The callers have already checked that the
// characters are digits and that they are few enough not to overflow.
std::int64_t Digits(std::string_view text, std::size_t pos, std::size_t len) {
  std::int64_t value = 0;
  for (std::size_t i = pos; i < pos + len && i < text.size(); ++i)
    value = value * 10 + (text[i] - '0');
  return value;
}

// Takes off one pair of quotes, and only when both are there; a lone quote mark stays and makes
// the stamp fail later.
std::string_view Unquoted(std::string_view text) {
  if (text.size() >= 2 && text.front() == '\'' && text.back() == '\'')
    return text.substr(1, text.size() - 2);
  return text;
}

// "HH:MM", "HH:MM:SS" or "HH:MM:SS.mmm" in `clock`, checked field by field; nullopt when the
// text has none of these shapes.
std::optional<std::int64_t> ClockTime(std::string_view whole, std::string_view clock) {
  // Each field needs its full width, so "9:30" has no clock shape while "09:30" has. A comma is
  // taken before the milliseconds as well as a point.
  if (!HasShape(clock, "99:99") && !HasShape(clock, "99:99:99") &&
      !HasShape(clock, "99:99:99.999") && !HasShape(clock, "99:99:99,999"))
    return std::nullopt;
  const struct {
    const char* Name;
    std::int64_t Value;
    std::int64_t Highest;
  } fields[] = {{"hour", Digits(clock, 0, 2), 23},
                {"minute", Digits(clock, 3, 2), 59},
                {"second", Digits(clock, 6, 2), 59}};
  // From here on the text is clearly meant as a clock time, so a field out of range raises an
  // error naming it instead of giving nullopt: "24:00" is told that the hour 24 is not 0 .. 23.
  for (const auto& field : fields)
    if (field.Value > field.Highest)
      Bad(whole,
          Format("has the %s %lld, which is not 0 .. %lld", field.Name,
                 static_cast<long long>(field.Value), static_cast<long long>(field.Highest)));
  // 01:02:03.004 gives ((1 * 60 + 2) * 60 + 3) * 1000 + 4 = 3723004. The highest result, for
  // 23:59:59.999, is 86399999.
  return ((fields[0].Value * 60 + fields[1].Value) * 60 + fields[2].Value) * 1000 +
         Digits(clock, 9, 3);
}

}  // namespace

TTimeStamp ParseTypedStamp(std::string_view quoted) {
  const std::string_view text = Unquoted(quoted);
  // The date and its separator take 11 characters; substr clips a shorter text, which then merely
  // fails the shape.
  const bool slashes = HasShape(text.substr(0, 11), "9999/99/99 ");
  const bool iso = HasShape(text.substr(0, 11), "9999-99-99T");
  std::optional<std::int64_t> time;
  // The form with slashes must carry its seconds: 11 + 8 = 19 characters, or 11 + 12 = 23 with
  // milliseconds. "2024/05/06 12:30" is therefore refused, while "2024-05-06T12:30" is read.
  if (slashes && text.size() > 11 && (text.size() == 19 || text.size() == 23))
    time = ClockTime(quoted, text.substr(11));
  else if (iso && text.size() > 11)
    time = ClockTime(quoted, text.substr(11));
  if (!time) Bad(quoted, "is not a stamp; expected " + std::string(kStampForms));
  const std::int64_t year = Digits(text, 0, 4), month = Digits(text, 5, 2);
  const std::int64_t day = Digits(text, 8, 2);
  if (year < 1) Bad(quoted, "lies before the year 1");
  if (month < 1 || month > 12)
    Bad(quoted, Format("has the month %lld, which is not 1 .. 12", static_cast<long long>(month)));
  // The month must be checked before this call, and the day after it, as its limit depends on year
  // and month: 2024/04/31 fails against 30.
  const int days = DaysInCivilMonth(year, static_cast<int>(month));
  if (day < 1 || day > days)
    Bad(quoted, Format("has the day %lld, which is not 1 .. %d of that month",
                       static_cast<long long>(day), days));
  TTimeStamp stamp;
  stamp.Date = static_cast<std::int32_t>(
      CivilToDayNumber(year, static_cast<int>(month), static_cast<int>(day)));
  // At most 86399999, so the narrowing to 32 bits loses nothing.
  stamp.Time = static_cast<std::int32_t>(*time);
  return stamp;
}

namespace {

// A plain integer, with an optional plus sign, or '$' and hexadecimal digits as the stream's
// integer conversion reads them; nullopt for any other text.
std::optional<std::int64_t> PlainInteger(std::string_view text) {
  // At most eight hexadecimal digits after the '$'; a longer text falls through and ends as
  // nullopt, since '$' is no decimal digit.
  if (text.starts_with('$') && text.size() > 1 && text.size() <= 9 &&
      std::all_of(text.begin() + 1, text.end(),
                  [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }))
    return StrToInt64(text);
  const std::string_view digits = text.starts_with('+') ? text.substr(1) : text;
  // Ten digits fit easily into 64 bits. A minus sign is no digit, so negative numbers are turned
  // down here.
  if (!AllDigits(digits) || digits.size() > 10) return std::nullopt;
  return StrToInt64(text);
}

}  // namespace

std::int64_t ParseTypedTimeOfDay(std::string_view text) {
  // The plain integer comes first, so "1230" means 1230 milliseconds and not half past twelve.
  if (const std::optional<std::int64_t> msecs = PlainInteger(text)) return *msecs;
  if (const std::optional<std::int64_t> time = ClockTime(text, text)) return *time;
  Bad(text, "is no time of day; expected " + std::string(kTimeForms));
}

// Adds up pairs of count and unit: "1h30m" is 3600000 + 1800000 = 5400000. The units may come in
// any order and may repeat; a number alone is milliseconds.
std::int64_t ParseTypedDuration(std::string_view text) {
  if (const std::optional<std::int64_t> msecs = PlainInteger(text)) return *msecs;
  // "ms" must stand before "m", as the first match wins: otherwise "500ms" would be read as 500
  // minutes and fail on the "s" left over.
  constexpr struct {
    std::string_view Unit;
    std::int64_t MSecs;
  } kUnits[] = {{"ms", 1}, {"h", 3'600'000}, {"m", 60'000}, {"s", 1'000}};
  std::int64_t total = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t digits = at;
    while (at < text.size() && IsDigit(text[at])) ++at;
    // Nine digits at most keep the count times the largest unit far inside 64 bits. A unit without
    // a count, a sign or a space also ends here.
    if (at == digits || at - digits > 9)
      Bad(text, "is no duration; expected " + std::string(kDurationForms));
    const std::int64_t count = Digits(text, digits, at - digits);
    const auto unit = std::find_if(std::begin(kUnits), std::end(kUnits), [&](const auto& u) {
      return text.substr(at, u.Unit.size()) == u.Unit;
    });
    // Also reached when the text ends after a count, as in "1h30": the rest is empty and matches
    // no unit.
    if (unit == std::end(kUnits))
      Bad(text, "is no duration; expected " + std::string(kDurationForms));
    at += unit->Unit.size();
    total += count * unit->MSecs;
    // Checked after each pair, so the sum cannot grow towards an overflow however many pairs
    // follow.
    if (total >= MSecsPerDay) Bad(text, "is a day or longer; expected less than 24h");
  }
  // The loop does not run for empty text, which would otherwise pass as a duration of 0.
  if (text.empty()) Bad(text, "is no duration; expected " + std::string(kDurationForms));
  return total;
}

namespace {

// Stored marks a key whose text goes on exactly as typed.
enum class TTypedForm { Stored, Stamp, TimeOfDay, Duration };

struct TTypedKey {
  std::string_view Name;
  TTypedForm Form;
};

// The keys whose values people type in forms of their own.
constexpr TTypedKey kTypedKeys[] = {
    {"StartDate", TTypedForm::Stamp},          {"EndDate", TTypedForm::Stamp},
    {"Freq_StartTime", TTypedForm::TimeOfDay}, {"Freq_EndTime", TTypedForm::TimeOfDay},
    {"Freq_Interval", TTypedForm::Duration},   {"Freq_Interval2", TTypedForm::Duration},
};

// Compares exactly, so the key must be spelled as in ScheduleKeys; ApplyTypedValue passes that
// name and not the typed one.
TTypedForm FormOf(std::string_view key) {
  for (const TTypedKey& typed : kTypedKeys)
    if (typed.Name == key) return typed.Form;
  return TTypedForm::Stored;
}

// The names a value of the key may take, or none for a key that takes no names.
std::vector<std::string_view> ValueNames(std::string_view key) {
  std::vector<std::string_view> names;
  // The counts passed to this must match the enumerations, whose values are taken from 0 up: a
  // kind beyond the count would be refused by CheckValueName as unknown.
  const auto add = [&names](auto nameOf, int count) {
    for (int i = 0; i < count; ++i) names.push_back(nameOf(i));
  };
  if (key == "RecurringType")
    add([](int i) { return RecurringKindName(static_cast<TScheduleRecurringKind>(i)); }, 5);
  else if (key == "EndType")
    add([](int i) { return EndKindName(static_cast<TScheduleEndKind>(i)); }, 4);
  else if (key == "Monthly_IndexKind" || key == "Yearly_IndexKind")
    add([](int i) { return IndexKindName(static_cast<TScheduleIndexKind>(i)); }, 11);
  else if (key == "Daily_EveryWeekDay")
    names = {"True", "False"};
  return names;
}

std::string Alternatives(const std::vector<std::string_view>& names) {
  std::string text;
  for (const std::string_view name : names) text += (text.empty() ? "" : " | ") + std::string(name);
  return text;
}

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  // Past this check some other character exists, so the search from the end below finds one too.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// A name that is none of the key's value names, with the nearest one.
void CheckValueName(const std::string& subject, std::string_view key, std::string_view text) {
  const std::vector<std::string_view> names = ValueNames(key);
  const std::string_view name = Trimmed(text);
  // Digits pass unchecked, as the number of a value may stand for its name; ApplyScheduleValueText
  // decides on them. Blank text is not let through for a key that takes names.
  if (names.empty() || AllDigits(name)) return;
  for (const std::string_view known : names)
    if (SameText(known, name)) return;
  throw ECommandError(subject,
                      "unknown value; expected " + Alternatives(names) + DidYouMean(name, names));
}

// Each member of a set of week days that names no day, with the nearest day.
void CheckDayNames(const std::string& subject, std::string_view key, std::string_view text) {
  if (key != "Weekly_DaysOfWeek") return;
  const std::string_view inner = Trimmed(text);
  // Text without brackets is left alone, since a set may also be given as an integer of day bits.
  if (inner.size() < 2 || inner.front() != '[' || inner.back() != ']') return;
  std::string_view rest = inner.substr(1, inner.size() - 2);
  while (!rest.empty()) {
    const std::size_t comma = rest.find(',');
    // Without a further comma the count is npos, and substr takes all that remains as the last
    // member.
    const std::string_view member = Trimmed(rest.substr(0, comma));
    if (!member.empty() && !WeekDayFromName(member))
      throw ECommandError(subject, "unknown day " + std::string(member) +
                                       "; expected swdMonday .. swdSunday" +
                                       DidYouMean(member, WeekDayNames()));
    // Needed before the next line: npos + 1 wraps to 0, and the same member would be read forever.
    if (comma == std::string_view::npos) break;
    rest = rest.substr(comma + 1);
  }
}

std::string Expected(std::string_view key, TScheduleValueKind kind) {
  // The typed form goes first, because the stored kind of such a key would describe a form people
  // need not type.
  switch (FormOf(key)) {
    case TTypedForm::Stamp:
      return "expected " + std::string(kStampForms);
    case TTypedForm::TimeOfDay:
      return "expected " + std::string(kTimeForms);
    case TTypedForm::Duration:
      return "expected " + std::string(kDurationForms);
    case TTypedForm::Stored:
      break;
  }
  switch (kind) {
    case TScheduleValueKind::Integer:
      return "expected a whole number";
    case TScheduleValueKind::Boolean:
      return "expected True or False";
    case TScheduleValueKind::Set:
      return "expected a set such as [swdMonday, swdFriday] or an integer of day bits";
    default:
      return "expected a name such as " + Alternatives(ValueNames(key));
  }
}

// The text a typed value stands for in the stored form.
std::string StoredText(std::string_view key, std::string_view text) {
  // "1h30m" for Freq_Interval becomes "5400000", and both ways of typing a stamp end in the one
  // text ScheduleStampToText writes.
  switch (FormOf(key)) {
    case TTypedForm::Stamp:
      return ScheduleStampToText(ParseTypedStamp(text));
    case TTypedForm::TimeOfDay:
      return std::to_string(ParseTypedTimeOfDay(text));
    case TTypedForm::Duration:
      return std::to_string(ParseTypedDuration(text));
    case TTypedForm::Stored:
      break;
  }
  return std::string(text);
}

// The recurring kind whose keys begin like `key` ("Weekly_" is srkWeekly's).
std::string KindOfKey(std::string_view key) {
  // A key without an underscore, or with a beginning that names no recurring kind, gives an empty
  // string, and the message then carries no hint.
  const std::size_t underscore = key.find('_');
  if (underscore == std::string_view::npos) return {};
  const std::optional<TScheduleRecurringKind> kind =
      RecurringKindFromName("srk" + std::string(key.substr(0, underscore)));
  return kind ? std::string(RecurringKindName(*kind)) : std::string();
}

std::vector<std::string_view> KeyNames() {
  std::vector<std::string_view> names;
  for (const TScheduleKey& key : ScheduleKeys) names.push_back(key.Name);
  return names;
}

}  // namespace

// Values act on the schedule one at a time, so the order of the calls counts where one key depends
// on another having been set.
void ApplyTypedValue(IOrbSchedule& schedule, std::string_view typedKey, std::string_view text) {
  const std::optional<std::size_t> index = FindScheduleKey(typedKey);
  if (!index)
    throw ECommandError(std::string(typedKey),
                        "unknown schedule key" + DidYouMean(typedKey, KeyNames()));
  const TScheduleKey& key = ScheduleKeys[*index];
  const std::string subject = std::string(typedKey) + "=" + std::string(text);
  CheckValueName(subject, key.Name, text);
  CheckDayNames(subject, key.Name, text);
  std::string stored;
  try {
    // Converted in a try of its own: the parsers' messages already tell which form is expected, so
    // Expected is not added to them.
    stored = StoredText(key.Name, text);
  } catch (const EConvertError& e) {
    throw ECommandError(subject, e.Message());
  }
  // Handlers are tried in order, so the one for Exception has to stay last, or the hint on
  // RecurringType would be lost.
  try {
    ApplyScheduleValueText(schedule, key.Name, stored);
  } catch (const EInOutError& e) {
    // For Weekly_DaysOfWeek this yields the name of srkWeekly, and the message says that
    // RecurringType must be given before it.
    const std::string kind = KindOfKey(key.Name);
    throw ECommandError(
        subject, e.Message() + (kind.empty() ? std::string()
                                             : " (" + std::string(key.Name) +
                                                   " needs RecurringType=" + kind + " before it)"));
  } catch (const EOrbScheduleError& e) {
    throw ECommandError(subject, e.Message());
  } catch (const Exception& e) {
    throw ECommandError(subject,
                        e.Message() + "; " + Expected(key.Name, StreamValueKind(key.Kind)));
  }
}

}  // namespace orb
