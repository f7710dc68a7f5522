// systemd calendar events to calendar fields and back.
#include "engine/SystemdCalendar.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/OrbScheduleError.h"
#include "toolkit/SysUtils.h"

namespace orb {

namespace {

// Subject of the errors raised while reading an expression; ScheduleToCalendar passes
// kWriteSubject instead, so the subject tells which direction failed.
const std::string kReadSubject = "--calendar";
const std::string kWriteSubject = "calendar";

// The index is the day's number, Monday 0 to Sunday 6. DayOfWeek compares both tables at one
// index, so they must keep the same order.
constexpr std::array<std::string_view, 7> kDayNames = {"Mon", "Tue", "Wed", "Thu",
                                                       "Fri", "Sat", "Sun"};
constexpr std::array<std::string_view, 7> kLongDayNames = {
    "monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"};

// The words systemd reads for common expressions.
struct TShorthand {
  std::string_view Word;
  // Parsed like typed text, so its first word must not itself be a shorthand.
  std::string_view Expression;
};
constexpr TShorthand kShorthands[] = {
    {"minutely", "*-*-* *:*:00"},
    {"hourly", "*-*-* *:00:00"},
    {"daily", "*-*-* 00:00:00"},
    {"weekly", "Mon *-*-* 00:00:00"},
    {"monthly", "*-*-01 00:00:00"},
    {"yearly", "*-01-01 00:00:00"},
    {"annually", "*-01-01 00:00:00"},
    {"quarterly", "*-01,04,07,10-01 00:00:00"},
    {"semiannually", "*-01,07-01 00:00:00"},
};

[[noreturn]] void Refuse(const std::string& why) {
  throw ScheduleError(kReadSubject, why);
}

// A whole number, or with `scale` 1000 a number of seconds with up to three decimals, as
// milliseconds.
int Number(std::string_view field, std::string_view text, int scale) {
  const std::size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  // Zeros beyond the third decimal are dropped below: "1.2500" reads as 1.250, while "1.2345"
  // keeps four digits and is refused.
  std::string_view fraction = point == std::string_view::npos ? "" : text.substr(point + 1);
  while (fraction.size() > 3 && fraction.back() == '0') fraction.remove_suffix(1);
  // At most six digits keep the scaled value inside int: 999999 * 1000 is 999,999,000. A sign is
  // no digit, so negative numbers are refused.
  const auto digits = [](std::string_view s) {
    return !s.empty() && s.size() <= 6 &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
  };
  if (!digits(whole) || (point != std::string_view::npos && !digits(fraction)))
    Refuse(std::string(field) + ": \"" + std::string(text) + "\" is no number");
  if (!fraction.empty() && (scale == 1 || fraction.size() > 3))
    Refuse(std::string(field) + ": " + std::string(text) +
           (scale == 1 ? " is no whole number" : " has more than milliseconds"));
  int value = std::stoi(std::string(whole)) * scale;
  int unit = scale;
  // Each decimal counts a tenth of the one before: "1.25" at scale 1000 gives 1000 + 2 * 100 + 5 *
  // 10 = 1250.
  for (const char c : fraction) value += (c - '0') * (unit /= 10);
  return value;
}

// A field's items: "*", a value, "a..b", "a/step", "a..b/step", separated by commas.
std::vector<int> Field(std::string_view name, std::string_view text, int low, int high,
                       int scale = 1) {
  TFieldValues values(low, high, std::string(name), kReadSubject);
  for (const std::string_view item : SplitAt(text, ',')) {
    if (item == "*") {
      // The step is one whole unit, so "*" for the seconds means 0, 1000, ... 59000 and not each
      // millisecond.
      values.Add(low, high, scale);
      continue;
    }
    const std::size_t slash = item.find('/');
    const std::string_view base = item.substr(0, slash);
    const int step =
        slash == std::string_view::npos ? scale : Number(name, item.substr(slash + 1), scale);
    if (step == 0) Refuse(std::string(name) + ": a step of 0");
    const std::size_t dots = base.find("..");
    const int first = Number(name, base.substr(0, dots), scale);
    // Without "..", a value with a step runs to the field's end and one without a step stands
    // alone: the minutes "00/15" mean 0, 15, 30 and 45, "15" just 15.
    const int last = dots != std::string_view::npos    ? Number(name, base.substr(dots + 2), scale)
                     : slash != std::string_view::npos ? high
                                                       : first;
    values.Add(first, last, step);
  }
  return values.Values();
}

int DayOfWeek(std::string_view name) {
  for (std::size_t d = 0; d < kDayNames.size(); ++d)
    if (SameText(name, kDayNames[d]) || SameText(name, kLongDayNames[d]))
      return static_cast<int>(d);
  Refuse("\"" + std::string(name) + "\" is no day of the week (Mon .. Sun)");
}

// "Mon..Wed,Sat" adds 0 to 2 and then 5. Unlike Field, this takes no "*" or "/step", since each
// end of an item must be a day name.
std::vector<int> WeekDays(std::string_view text) {
  TFieldValues values(0, 6, "the days of the week", kReadSubject);
  for (const std::string_view item : SplitAt(text, ',')) {
    const std::size_t dots = item.find("..");
    const int first = DayOfWeek(item.substr(0, dots));
    const int last = dots == std::string_view::npos ? first : DayOfWeek(item.substr(dots + 2));
    values.Add(first, last, 1);
  }
  return values.Values();
}

// Splits off the day first, at "~" or else at the last "-", then divides the rest into year and
// month. "*-02~01" gives day 01 counted from the month's end and the front "*-02"; "2024-03-05"
// gives 05 and "2024-03".
void ReadDate(std::string_view text, TCalendarFields& f) {
  const std::size_t tilde = text.find('~');
  f.DaysFromEnd = tilde != std::string_view::npos;
  const std::string_view days =
      f.DaysFromEnd ? text.substr(tilde + 1) : text.substr(text.rfind('-') + 1);
  const std::string_view front = text.substr(0, f.DaysFromEnd ? tilde : text.rfind('-'));
  const std::vector<std::string_view> parts = SplitAt(front, '-');
  if (parts.size() > 2) Refuse("the date \"" + std::string(text) + "\" is no YEAR-MONTH-DAY");
  // A front of one part is the month alone, so "03-05" leaves the year as the caller set it, as
  // does "*".
  if (parts.size() == 2 && parts[0] != "*") f.Year = Number("the year", parts[0], 1);
  f.Months = Field("the month", parts.back(), 1, 12);
  f.Days = Field("the day", days, 1, 31);
}

void ReadTime(std::string_view text, TCalendarFields& f) {
  const std::vector<std::string_view> parts = SplitAt(text, ':');
  if (parts.size() < 2 || parts.size() > 3)
    Refuse("the time \"" + std::string(text) + "\" is no HOUR:MINUTE[:SECOND]");
  f.Times.Hours = Field("the hour", parts[0], 0, 23);
  f.Times.Minutes = Field("the minute", parts[1], 0, 59);
  // Seconds are held in milliseconds, so "30" becomes 30000; a time without them means second 0.
  f.Times.Milliseconds =
      parts.size() == 3 ? Field("the second", parts[2], 0, 59'999, 1000) : std::vector<int>{0};
}

bool IsDate(std::string_view word) {
  return word.find(':') == std::string_view::npos &&
         (word.find('-') != std::string_view::npos || word.find('~') != std::string_view::npos);
}

std::string Padded(int value, int digits) {
  return Format("%0*d", digits, value);
}

// A step: whole numbers, or seconds with their fraction.
std::string StepText(int step, int unit) {
  // With unit 1000 a step of 15000 becomes "15" and 500 becomes "0.500", which Number reads back
  // as 500.
  if (unit == 1 || step % 1000 == 0) return std::to_string(step / unit);
  return Format("%d.%03d", step / 1000, step % 1000);
}

std::string SecondsText(int ms) {
  return ms % 1000 == 0 ? Padded(ms / 1000, 2) : Format("%02d.%03d", ms / 1000, ms % 1000);
}

// "*", "05", "08..17", "00/15" (to the field's end), "08..16/2", "01,15".
template <class ValueText>
std::string FieldText(const std::vector<int>& values, int low, int high, int unit, ValueText text) {
  const std::vector<TFieldRun> runs = FieldRuns(values, unit);
  // The last value need not equal high, only leave no room for another unit: for the seconds,
  // 59000 + 1000 exceeds 59999.
  if (runs.size() == 1 && runs[0].Step == unit && runs[0].First == low &&
      runs[0].Last + unit > high)
    return "*";
  std::string out;
  for (const TFieldRun& run : runs) {
    if (!out.empty()) out += ',';
    out += text(run.First);
    // No further value fits in the field, so the end can be left out: minutes 0 to 45 by 15 give
    // "00/15", as 45 + 15 exceeds 59. A run with the plain step keeps its end, since "08" alone
    // would read back as one value.
    if (run.Last + run.Step > high && run.Step != unit) {
      out += "/" + StepText(run.Step, unit);
      continue;
    }
    if (run.Last != run.First) out += ".." + text(run.Last);
    if (run.Step != unit) out += "/" + StepText(run.Step, unit);
  }
  return out;
}

}  // namespace

TCalendarFields CalendarFieldsFromText(std::string_view text) {
  std::vector<std::string_view> words = BlankSeparatedWords(text);
  if (words.empty()) Refuse("an empty calendar expression");
  // Owns the text that the views in words point into once a shorthand is expanded, so it must
  // outlive them.
  std::string expanded;
  if (words.size() == 1)
    for (const TShorthand& s : kShorthands)
      if (SameText(words[0], s.Word)) {
        expanded = s.Expression;
        words = BlankSeparatedWords(expanded);
      }
  // Parts not written keep these defaults. The words are consumed in the fixed order days, date,
  // time, so a word left at the end is refused.
  TCalendarFields f = EveryDayAtMidnight();
  std::size_t at = 0;
  // The cast is needed because std::isalpha is undefined for negative char values.
  if (std::isalpha(static_cast<unsigned char>(words[0][0]))) f.WeekDays = WeekDays(words[at++]);
  if (at < words.size() && IsDate(words[at])) ReadDate(words[at++], f);
  if (at < words.size() && words[at].find(':') != std::string_view::npos) ReadTime(words[at++], f);
  if (at < words.size()) {
    if (std::isalpha(static_cast<unsigned char>(words[at][0])))
      Refuse("a time zone (" + std::string(words[at]) +
             "): the schedule's times are local, as written without one");
    Refuse("\"" + std::string(words[at]) + "\" is no day of the week, date or time here");
  }
  return f;
}

std::string CalendarFieldsText(const TCalendarFields& f) {
  const auto two = [](int v) { return Padded(v, 2); };
  std::string text;
  if (f.WeekDays.size() != 7) {
    for (const TFieldRun& run : FieldRuns(f.WeekDays, 1)) {
      if (!text.empty()) text += ',';
      if (run.Step == 1 && run.Last > run.First) {
        text += std::string(kDayNames[static_cast<std::size_t>(run.First)]) + ".." +
                std::string(kDayNames[static_cast<std::size_t>(run.Last)]);
        continue;
      }
      // WeekDays reads no step, so a run such as 0, 2, 4 is spelled out as "Mon,Wed,Fri".
      for (int d = run.First; d <= run.Last; d += run.Step)
        text += (d == run.First ? "" : ",") + std::string(kDayNames[static_cast<std::size_t>(d)]);
    }
    text += ' ';
  }
  text += f.Year ? Padded(*f.Year, 4) : "*";
  text += "-" + FieldText(f.Months, 1, 12, 1, two) + (f.DaysFromEnd ? "~" : "-") +
          FieldText(f.Days, 1, 31, 1, two);
  // The seconds count in milliseconds with unit 1000, so they need SecondsText where hours and
  // minutes use the two-digit writer.
  text += " " + FieldText(f.Times.Hours, 0, 23, 1, two) + ":" +
          FieldText(f.Times.Minutes, 0, 59, 1, two) + ":" +
          FieldText(f.Times.Milliseconds, 0, 59'999, 1000, SecondsText);
  return text;
}

TIntfPtr<IOrbSchedule> ScheduleFromCalendar(std::string_view text, const TTimeStamp& start) {
  return ScheduleOfCalendarFields(CalendarFieldsFromText(text), start, kReadSubject);
}

std::string ScheduleToCalendar(IOrbSchedule& schedule) {
  return CalendarFieldsText(CalendarFieldsOf(schedule, kWriteSubject));
}

}  // namespace orb
