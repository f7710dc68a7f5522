// Crontab time fields to calendar fields and back.
#include "engine/CronLine.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/OrbScheduleError.h"
#include "toolkit/SysUtils.h"

namespace orb {

namespace {

const std::string kReadSubject = "--cron";
const std::string kWriteSubject = "cron";

constexpr std::array<std::string_view, 12> kMonthNames = {"jan", "feb", "mar", "apr", "may", "jun",
                                                          "jul", "aug", "sep", "oct", "nov", "dec"};
// Cron counts the days of the week from Sunday, 0 (and 7 again).
constexpr std::array<std::string_view, 7> kDayNames = {"sun", "mon", "tue", "wed",
                                                       "thu", "fri", "sat"};

// The five-field Line stands in for Word and is read by the same code as a line typed in full.
struct TShorthand {
  std::string_view Word;
  std::string_view Line;
};
constexpr TShorthand kShorthands[] = {
    {"@yearly", "0 0 1 1 *"}, {"@annually", "0 0 1 1 *"}, {"@monthly", "0 0 1 * *"},
    {"@weekly", "0 0 * * 0"}, {"@daily", "0 0 * * *"},    {"@midnight", "0 0 * * *"},
    {"@hourly", "0 * * * *"},
};

[[noreturn]] void Refuse(const std::string& why) {
  throw ScheduleError(kReadSubject, why);
}

// Names runs parallel to the values: entry i means Low + i, so "jan" in a field starting at 1 is 1
// and "sun" in one starting at 0 is 0.
struct TCronField {
  std::string_view Name;
  int Low;
  int High;
  const std::string_view* Names;  // the field's names, the first for Low; or null
  std::size_t NameCount;
};

// Reads one name or number without checking it against Low and High; Field leaves that to
// TFieldValues::Add.
int Value(const TCronField& field, std::string_view text) {
  for (std::size_t i = 0; i < field.NameCount; ++i)
    if (SameText(text, field.Names[i])) return field.Low + static_cast<int>(i);
  // At most six digits, so std::stoi below can't overflow; a sign or a blank is no digit and is
  // refused too.
  const bool digits =
      !text.empty() && text.size() <= 6 &&
      std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!digits)
    Refuse(std::string(field.Name) + ": \"" + std::string(text) + "\" is no number" +
           (field.Names ? " or name" : ""));
  return std::stoi(std::string(text));
}

// Turns each comma-separated item into one Add of first, last and step, and lets TFieldValues
// merge overlaps and sort. For the minute, "5" adds 5 to 5, "10-30/10" adds 10, 20, 30, and "5/15"
// adds 5, 20, 35, 50.
std::vector<int> Field(const TCronField& field, std::string_view text) {
  TFieldValues values(field.Low, field.High, std::string(field.Name), kReadSubject);
  for (const std::string_view item : SplitAt(text, ',')) {
    const std::size_t slash = item.find('/');
    // Without a slash the position is npos, and substr then takes the whole item; the dash below
    // works the same way.
    const std::string_view base = item.substr(0, slash);
    const int step = slash == std::string_view::npos
                         ? 1
                         : Value({field.Name, 0, 0, nullptr, 0}, item.substr(slash + 1));
    // Refused before Add, because a progression with step 0 would never get from first to last.
    if (step == 0) Refuse(std::string(field.Name) + ": a step of 0");
    if (base == "*") {
      values.Add(field.Low, field.High, step);
      continue;
    }
    const std::size_t dash = base.find('-');
    const int first = Value(field, base.substr(0, dash));
    // A lone value with a step runs on to the field's end; without one it's a range of itself.
    const int last = dash != std::string_view::npos    ? Value(field, base.substr(dash + 1))
                     : slash != std::string_view::npos ? field.High
                                                       : first;
    values.Add(first, last, step);
  }
  return values.Values();
}

// Cron's Sunday 0 or 7 to Monday 0 .. Sunday 6.
std::vector<int> WeekDays(std::string_view text) {
  // The field reaches 7 so that ranges such as "5-7", Friday to Sunday, can be written; the names
  // cover 0 to 6 only.
  const TCronField field{"the day of the week", 0, 7, kDayNames.data(), kDayNames.size()};
  std::vector<int> days;
  // Sunday moves from the front to the back: 0 and 7 both become 6, 1 becomes 0. The result
  // therefore has to be sorted again and freed of repeats; "*" gives eight values here and must
  // end as seven, the size CronFieldsText takes as unrestricted.
  for (const int d : Field(field, text)) days.push_back((d + 6) % 7);
  std::sort(days.begin(), days.end());
  days.erase(std::unique(days.begin(), days.end()), days.end());
  return days;
}

// Writes sorted values in the shortest of the forms Field reads back to the same set.
std::string FieldText(const std::vector<int>& values, int low, int high) {
  const std::vector<TFieldRun> runs = FieldRuns(values, 1);
  if (runs.size() == 1 && runs[0].Step == 1 && runs[0].First == low && runs[0].Last == high)
    return "*";
  std::string out;
  for (const TFieldRun& run : runs) {
    if (!out.empty()) out += ',';
    if (run.First == low && run.Step != 1 && run.Last + run.Step > high) {
      out += "*/" + std::to_string(run.Step);
      continue;
    }
    out += std::to_string(run.First);
    if (run.Last != run.First) out += "-" + std::to_string(run.Last);
    if (run.Step != 1) out += "/" + std::to_string(run.Step);
  }
  return out;
}

[[noreturn]] void RefuseWrite(const std::string& why) {
  throw ScheduleError(kWriteSubject, why);
}

}  // namespace

// Expands a shorthand first, then checks the shape of the line, and only then reads the fields, so
// both kinds of line pass the same checks.
TCalendarFields CronFieldsFromText(std::string_view text) {
  std::vector<std::string_view> words = BlankSeparatedWords(text);
  if (words.size() == 1 && words[0].starts_with('@')) {
    const TShorthand* found = nullptr;
    for (const TShorthand& s : kShorthands)
      if (SameText(words[0], s.Word)) found = &s;
    if (!found)
      Refuse("\"" + std::string(words[0]) +
             "\" is none of @yearly, @annually, @monthly, "
             "@weekly, @daily, @midnight, @hourly (@reboot is no time)");
    // The new words view the constant table, so they stay valid after this block.
    words = BlankSeparatedWords(found->Line);
  }
  if (words.size() != 5)
    Refuse("a line of " + std::to_string(words.size()) +
           " fields: cron's are minute, hour, day of the month, month and day of the week");
  // The text decides, not the set it names: "1-31" counts as restricted. With a restricted week
  // day cron would match every day, whereas TCalendarFields needs both sets to match.
  const bool dayStar = words[2] == "*", weekStar = words[4] == "*";
  if (!dayStar && !weekStar)
    Refuse("the day of the month (" + std::string(words[2]) + ") and the day of the week (" +
           std::string(words[4]) +
           ") are both restricted, so a day matches when either does: no one schedule");
  // Year, DaysFromEnd and the milliseconds keep their values from here, since a cron line has no
  // field for them.
  TCalendarFields f = EveryDayAtMidnight();
  f.Times.Minutes = Field({"the minute", 0, 59, nullptr, 0}, words[0]);
  f.Times.Hours = Field({"the hour", 0, 23, nullptr, 0}, words[1]);
  f.Days = Field({"the day of the month", 1, 31, nullptr, 0}, words[2]);
  f.Months = Field({"the month", 1, 12, kMonthNames.data(), kMonthNames.size()}, words[3]);
  f.WeekDays = WeekDays(words[4]);
  return f;
}

// Refuses whatever five fields can't express before writing any text, so a returned line is
// complete.
std::string CronFieldsText(const TCalendarFields& f) {
  if (f.Year) RefuseWrite("a single moment has no cron form: cron lines repeat every year");
  if (f.Times.Milliseconds != std::vector<int>{0})
    RefuseWrite("times with seconds have no cron form: cron's times are whole minutes");
  if (f.DaysFromEnd) RefuseWrite("a day counted from the month's end has no cron form");
  // One of the two day sets must be full, so that FieldText writes it as "*" and cron's either-or
  // rule doesn't apply. The sizes prove fullness because the lists hold no repeats.
  if (f.WeekDays.size() != 7 && f.Days.size() != 31)
    RefuseWrite(
        "a day of the week within days of the month has no cron form: cron takes a "
        "day when either matches");
  std::vector<int> weekDays;
  // The reverse of the shift in WeekDays; Sunday goes from 6 to 0 and has to be sorted to the
  // front. Saturday and Sunday, 5 and 6, become 6 and 0 and are written "0,6".
  for (const int d : f.WeekDays) weekDays.push_back((d + 1) % 7);
  std::sort(weekDays.begin(), weekDays.end());
  return FieldText(f.Times.Minutes, 0, 59) + " " + FieldText(f.Times.Hours, 0, 23) + " " +
         FieldText(f.Days, 1, 31) + " " + FieldText(f.Months, 1, 12) + " " +
         FieldText(weekDays, 0, 6);
}

TIntfPtr<IOrbSchedule> ScheduleFromCron(std::string_view text, const TTimeStamp& start) {
  return ScheduleOfCalendarFields(CronFieldsFromText(text), start, kReadSubject);
}

std::string ScheduleToCron(IOrbSchedule& schedule) {
  return CronFieldsText(CalendarFieldsOf(schedule, kWriteSubject));
}

}  // namespace orb
