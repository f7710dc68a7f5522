// From DTSTART and RRULE to a schedule.
//
// The rule is read into its parts, each part is mapped onto the schedule's settings where it
// says exactly what a setting says, and the schedule's first event must then be DTSTART itself
// (a DTSTART that the rule does not produce makes a set that RFC 5545 leaves undefined).
#include "engine/RRuleImport.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/OrbScheduleDescription.h"
#include "engine/OrbScheduleError.h"
#include "engine/RRuleExport.h"
#include "engine/RRuleVocabulary.h"
#include "toolkit/CivilCalendar.h"
#include "toolkit/SysUtils.h"

namespace orb {

namespace {

// The subject "--rrule" tells a refusal of the import from one of the export, which raises
// "rrule". As it never returns, functions such as DayCode can end in a call of it.
[[noreturn]] void Refuse(const std::string& why) {
  throw ScheduleError("--rrule", why);
}

// Names and values of the rule are compared in upper case, so "freq=daily" reads like
// "FREQ=DAILY". Time zone names do not pass through here and keep their case.
std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = AsciiUpper(c);
  return upper;
}

// Empty pieces are kept: "" gives one and "a,,b" three. A stray separator thus reaches the reader
// of the pieces, which refuses it, instead of vanishing. The views point into `text`, which must
// outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  std::size_t from = 0;
  while (true) {
    const std::size_t at = text.find(separator, from);
    pieces.push_back(text.substr(from, at == std::string_view::npos ? at : at - from));
    if (at == std::string_view::npos) return pieces;
    from = at + 1;
  }
}

std::optional<int> Integer(std::string_view text) {
  int value = 0;
  // from_chars takes a minus sign but no plus, which RRULE allows in numbers such as "+2TU".
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must use up the whole text, so "5x" is none, and a number too large for int comes
  // back in `ec`.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Both bounds are inclusive. `part` serves the message only, so that the reader learns which part
// of the rule held the bad number.
int IntegerIn(std::string_view part, std::string_view text, int low, int high) {
  const std::optional<int> value = Integer(text);
  if (!value || *value < low || *value > high)
    Refuse(std::string(part) + ": \"" + std::string(text) + "\" is no whole number from " +
           std::to_string(low) + " to " + std::to_string(high));
  return *value;
}

std::vector<int> IntegerList(std::string_view part, std::string_view text, int low, int high) {
  std::vector<int> values;
  for (const std::string_view piece : Split(text, ','))
    values.push_back(IntegerIn(part, piece, low, high));
  return values;
}

// "20240305T090000": a floating local date and time on whole seconds.
TTimeStamp StampFromText(std::string_view part, std::string_view text) {
  // A Z gets here only from an UNTIL beside a floating DTSTART: DtStartZone and ZonedStampFromText
  // take it off where a zone gives it a meaning.
  if (text.size() == 16 && text.back() == 'Z')
    Refuse(std::string(part) + " " + std::string(text) +
           " is a UTC time; the schedule's times are local (write it without Z)");
  // This test would let a second T through among the digits; the field that holds it then fails in
  // IntegerIn. Signs and blanks end here, so no field can be read as "+5".
  const bool shaped =
      text.size() == 15 && text[8] == 'T' && std::all_of(text.begin(), text.end(), [](char c) {
        return c == 'T' || std::isdigit(static_cast<unsigned char>(c));
      });
  if (!shaped)
    Refuse(std::string(part) + " \"" + std::string(text) +
           "\" is not a local date and time YYYYMMDDTHHMMSS");
  const auto field = [&](std::size_t at, std::size_t length, int low, int high) {
    return IntegerIn(part, text.substr(at, length), low, high);
  };
  const int year = field(0, 4, 1, 9999), month = field(4, 2, 1, 12);
  const int day = field(6, 2, 1, 31), hour = field(9, 2, 0, 23);
  const int minute = field(11, 2, 0, 59), second = field(13, 2, 0, 59);
  // Each field is within its own range by now, so only a day too late for its month is left to
  // refuse, such as 30 February.
  if (day > DaysInCivilMonth(year, month))
    Refuse(std::string(part) + " " + std::string(text) + " is no date of the calendar");
  TTimeStamp stamp;
  stamp.Date = static_cast<std::int32_t>(CivilToDayNumber(year, month, day));
  // Milliseconds after midnight: 09:30:00 gives (9 * 60 + 30) * 60 * 1000 = 34,200,000.
  stamp.Time = ((hour * 60 + minute) * 60 + second) * 1000;
  return stamp;
}

// The index in RRuleDayCodes, 0 for Monday, is also the TScheduleWeekDay, and 4 more than it is
// the index kind of that weekday. The code must come in upper case, as RuleParts leaves it.
int DayCode(std::string_view part, std::string_view code) {
  for (std::size_t d = 0; d < std::size(RRuleDayCodes); ++d)
    if (code == RRuleDayCodes[d]) return static_cast<int>(d);
  Refuse(std::string(part) + ": \"" + std::string(code) + "\" is no day (MO .. SU)");
}

struct TByDay {
  // Negative numbers count from the end, -1 being the last such day.
  int Nth = 0;  // 0: every such day
  int Day = 0;  // 0 Monday .. 6 Sunday
};

std::vector<TByDay> ByDayList(std::string_view text) {
  std::vector<TByDay> days;
  for (const std::string_view piece : Split(text, ',')) {
    if (piece.size() < 2) Refuse("BYDAY: \"" + std::string(piece) + "\" is no day (MO .. SU)");
    // The last two characters are the day and what stands before them is the count: "-1FR" gives
    // -1 and 4, "FR" gives 0 and 4.
    const std::string_view number = piece.substr(0, piece.size() - 2);
    const int nth = number.empty() ? 0 : IntegerIn("BYDAY", number, -53, 53);
    // A written 0 has to be refused here, because Nth 0 means that no count was given: "0MO" would
    // otherwise read as every Monday.
    if (!number.empty() && nth == 0) Refuse("BYDAY: \"" + std::string(piece) + "\" counts 0");
    days.push_back({nth, DayCode("BYDAY", piece.substr(piece.size() - 2))});
  }
  return days;
}

// The rule's parts by name; each name at most once.
using TParts = std::map<std::string, std::string>;

// Checks names only. An empty value such as "COUNT=" passes and is left to the code that reads the
// part.
TParts RuleParts(std::string_view rule) {
  TParts parts;
  for (const std::string_view piece : Split(rule, ';')) {
    const std::size_t eq = piece.find('=');
    if (eq == std::string_view::npos || eq == 0)
      Refuse("RRULE part \"" + std::string(piece) + "\" is not NAME=VALUE");
    const std::string name = Upper(piece.substr(0, eq));
    // emplace leaves an existing entry alone and reports it, so a repeated part is refused rather
    // than one of its values silently winning.
    if (!parts.emplace(name, Upper(piece.substr(eq + 1))).second)
      Refuse("RRULE part " + name + " is given more than once");
  }
  // Knowing a name is not yet accepting it: RefuseParts and the Apply functions decide whether the
  // part maps with the given FREQ.
  static const std::set<std::string> known = {"FREQ",   "INTERVAL",   "COUNT",    "UNTIL",
                                              "BYDAY",  "BYMONTHDAY", "BYMONTH",  "BYSETPOS",
                                              "BYHOUR", "BYMINUTE",   "BYSECOND", "WKST"};
  for (const auto& [name, value] : parts)
    if (!known.contains(name))
      Refuse(name + "=" + value + " does not map: no schedule setting says it");
  return parts;
}

// Null when the rule lacks the part. The pointer leads into `parts` and holds as long as that map
// does.
const std::string* Find(const TParts& parts, const std::string& name) {
  const auto at = parts.find(name);
  return at == parts.end() ? nullptr : &at->second;
}

// The lines of the text: one DTSTART and one RRULE.
struct TRecurrence {
  // A wall time of Zone, also when DTSTART was written with a Z.
  TTimeStamp Start;
  TParts Parts;
  TTimeZone Zone;  // DTSTART's TZID, UTC for a DTSTART in UTC; local for a floating one
};

// A stamp that may be written in UTC (with Z), as the wall time of `zone`; without Z, a wall
// time of `zone` as it stands. `zone` is local for floating times, which take no Z.
TTimeStamp ZonedStampFromText(std::string_view part, std::string_view text, const TTimeZone& zone) {
  // Text of another shape goes to StampFromText as well, which words the refusal.
  if (zone.IsLocal() || text.size() != 16 || text.back() != 'Z') return StampFromText(part, text);
  // With DTSTART in Europe/Berlin, UNTIL=20240310T080000Z becomes 09:00 on 10 March, as Berlin is
  // one hour ahead of UTC that day.
  return zone.WallTimeAt(UtcInstantOf(StampFromText(part, text.substr(0, 15))));
}

// DTSTART's zone from its parameters (only TZID maps) and its text; the text without a Z.
TTimeZone DtStartZone(std::string_view parameters, std::string& text) {
  // ReadLines passes the text in upper case, so a small z counts too.
  const bool utc = text.size() == 16 && text.back() == 'Z';
  if (parameters.empty()) {
    if (!utc) return {};
    // StampFromText refuses a Z, so it has to come off before the caller reads the stamp.
    text.pop_back();
    return TTimeZone::Named("UTC");
  }
  // substr throws when it starts beyond the end, hence the min for parameters shorter than the
  // five characters of "TZID=". The name is taken as written, and a semicolon in it means that a
  // second parameter follows.
  const std::string name(parameters.substr(std::min<std::size_t>(5, parameters.size())));
  if (Upper(parameters.substr(0, 5)) != "TZID=" || name.find(';') != std::string::npos)
    Refuse("DTSTART with parameters (DTSTART;" + std::string(parameters) +
           ") does not map; only TZID does");
  if (utc)
    Refuse("DTSTART;TZID=" + name + ":" + text + " is a UTC time with a zone; write it without Z");
  if (const std::optional<TTimeZone> zone = TTimeZone::Find(name)) return *zone;
  Refuse("DTSTART: TZID=" + name + " is no time zone of the tz database");
}

// Any white space ends a piece, so DTSTART and RRULE may share a line or come in either order.
// Whether both are there can only be told after the last piece.
TRecurrence ReadLines(std::string_view text) {
  std::optional<TTimeStamp> start;
  TTimeZone zone;
  std::optional<TParts> parts;
  std::size_t at = 0;
  while (at < text.size()) {
    if (std::isspace(static_cast<unsigned char>(text[at]))) {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
    const std::string_view line = text.substr(at, end - at);
    at = end;
    const std::size_t colon = line.find(':');
    // The name ends at the first colon or semicolon. A missing one is npos, the largest value, so
    // min picks the other.
    const std::string name = Upper(line.substr(0, std::min(colon, line.find(';'))));
    if (colon == std::string_view::npos || name.size() != line.find_first_of(":;")) {
      std::string why = "\"";
      why += line;
      why += "\" is no DTSTART or RRULE line";
      Refuse(why);
    }
    // A colon is known to exist by now, so the name is followed by a character and the index stays
    // within the line.
    if (line[name.size()] == ';' && name != "DTSTART")
      Refuse(name + " with parameters (" + std::string(line.substr(0, colon)) +
             ") does not map; the schedule's times are local, without a time zone");
    const std::string_view value = line.substr(colon + 1);
    if (name == "DTSTART") {
      if (start) Refuse("DTSTART is given more than once");
      std::string stamp = Upper(value);
      // In "DTSTART:..." the place after the name lies beyond the colon; min brings it back, which
      // gives empty parameters and not a length below zero. In "DTSTART;TZID=Europe/Berlin:..."
      // they are "TZID=Europe/Berlin".
      const std::string_view parameters =
          line.substr(std::min(name.size() + 1, colon), colon - std::min(name.size() + 1, colon));
      // Comes before the stamp is read, since it strips the Z from `stamp`.
      zone = DtStartZone(parameters, stamp);
      start = StampFromText("DTSTART", stamp);
    } else if (name == "RRULE") {
      if (parts) Refuse("RRULE is given more than once");
      parts = RuleParts(value);
    } else {
      Refuse(name + " does not map: only a DTSTART and an RRULE line do");
    }
  }
  if (!start) Refuse("the DTSTART line is missing");
  if (!parts) Refuse("the RRULE line is missing");
  return {*start, std::move(*parts), zone};
}

// The times of a day in seconds: the product of BYHOUR, BYMINUTE and BYSECOND, each taken from
// DTSTART where it is missing.
std::vector<int> DayTimes(const TParts& parts, const TTimeStamp& start) {
  const int at = start.Time / 1000;
  const auto list = [&](const char* name, int high, int fromStart) {
    const std::string* value = Find(parts, name);
    const std::vector<int> values =
        value ? IntegerList(name, *value, 0, high) : std::vector<int>{fromStart};
    return std::set<int>(values.begin(), values.end());
  };
  // Without repeats, so that the product costs at most 86,400 steps however long the lists.
  const std::set<int> hours = list("BYHOUR", 23, at / 3600);
  const std::set<int> minutes = list("BYMINUTE", 59, at / 60 % 60);
  const std::set<int> seconds = list("BYSECOND", 59, at % 60);
  // BYHOUR=9,10 and BYMINUTE=0,30 with a DTSTART at 09:00:00 give 32400, 34200, 36000 and 37800.
  std::set<int> times;
  for (const int h : hours)
    for (const int m : minutes)
      for (const int s : seconds) times.insert(h * 3600 + m * 60 + s);
  // Ascending, without repeats and never empty, as a list that is given holds at least one number.
  // ApplyTimes relies on all three.
  return {times.begin(), times.end()};
}

// Turns the times into a start, an end and one step, the only grid a schedule's day has. `times`
// must be ascending and not empty.
void ApplyTimes(IOrbSchedule& schedule, const std::vector<int>& times) {
  const auto frequency = Query<IOrbScheduleDayFrequency>(&schedule);
  frequency->SetStartTime(static_cast<std::uint32_t>(times.front()) * 1000);
  // With one time there is no step to take, so the end time is left alone and the interval is 0.
  if (times.size() == 1) return frequency->SetInterval(0);
  // The first distance sets the step and the others must equal it. 09:00, 09:30, 10:00 and 10:30
  // are 1800 seconds apart throughout; BYHOUR=9,17 with BYMINUTE=0,30 is refused at the gap from
  // 09:30 to 17:00.
  const int step = times[1] - times[0];
  for (std::size_t i = 2; i < times.size(); ++i)
    if (times[i] - times[i - 1] != step)
      Refuse("BYHOUR, BYMINUTE and BYSECOND give times that are not evenly spaced (" +
             DescriptionTimeText(std::int64_t{times[i - 1]} * 1000) + " to " +
             DescriptionTimeText(std::int64_t{times[i]} * 1000) +
             "), as the times of a schedule's day are");
  // The last time itself is the end, so the grid closes exactly on it.
  frequency->SetEndTime(static_cast<std::uint32_t>(times.back()) * 1000);
  frequency->SetInterval(static_cast<std::uint32_t>(step) * 1000);
}

// Without this a part that the given FREQ has no setting for would be dropped silently, and the
// schedule would have other events than the rule.
void RefuseParts(const TParts& parts, std::initializer_list<const char*> names,
                 const std::string& freq) {
  for (const char* name : names)
    if (const std::string* value = Find(parts, name))
      Refuse(std::string(name) + "=" + *value + " does not map with FREQ=" + freq);
}

// A missing INTERVAL is 1. Zero is refused by the lower bound.
std::uint32_t IntervalOf(const TParts& parts) {
  const std::string* value = Find(parts, "INTERVAL");
  return value ? static_cast<std::uint32_t>(IntegerIn("INTERVAL", *value, 1, RRuleMaxInterval)) : 1;
}

void ApplyDaily(IOrbSchedule& schedule, const TParts& parts) {
  RefuseParts(parts, {"BYMONTHDAY", "BYMONTH", "BYSETPOS"}, "DAILY");
  schedule.SetRecurringType(TScheduleRecurringKind::srkDaily);
  const auto daily = Query<IOrbDailySchedule>(&schedule);
  if (const std::string* days = Find(parts, "BYDAY")) {
    // The list is compared as text, so the weekdays must stand in the order of RRuleWeekDays. An
    // interval has no place beside EveryWeekDay: the export writes that setting without one.
    if (*days != RRuleWeekDays || IntervalOf(parts) != 1)
      Refuse("BYDAY=" + *days + " does not map with FREQ=DAILY: only every weekday (BYDAY=" +
             std::string(RRuleWeekDays) + ") does");
    return daily->SetEveryWeekDay(true);
  }
  // EveryWeekDay is turned off first because it goes before the interval; the export does not look
  // at the interval while it is set.
  daily->SetEveryWeekDay(false);
  daily->SetInterval(IntervalOf(parts));
}

// How many days after the week's first day a weekday comes, 0 to 6. The 7 keeps the remainder from
// going negative: Monday in a week from Sunday is (0 - 6 + 7) % 7 = 1.
int WeekPosition(int day, int weekStart) {
  return (day - weekStart + 7) % 7;
}

// The first day of the rule's week that holds `date`: the WKST day on or before it.
std::int32_t WeekStartDate(std::int32_t date, int startDay, int weekStart) {
  // `startDay` must be the weekday of `date`. For Tuesday 5 March 2024 and WKST=MO it goes back
  // one day, to 4 March.
  return date - WeekPosition(startDay, weekStart);
}

// The schedule's weeks are seven-day windows from its start day, the rule's begin on WKST.
// With an INTERVAL of 2 or more the schedule starts on the WKST day of DTSTART's week, so that
// its windows are the rule's weeks, at a time that lets its first event be DTSTART: DTSTART's
// own time when that day is none of the chosen ones, else the day's last moment. A chosen day
// between the week's start and DTSTART has no schedule: its events would precede DTSTART.
TTimeStamp WeeklyStart(TScheduleWeekDays days, std::uint32_t interval, int weekStart,
                       const TTimeStamp& start, const std::string& byDay) {
  // TimeStampDayOfWeek counts from 1 for Monday, the day codes from 0.
  const int startDay = TimeStampDayOfWeek(start) - 1;
  // Every week fires with an interval of 1, so it does not matter where weeks begin; and a DTSTART
  // on the WKST day already opens its own window.
  if (interval == 1 || weekStart == startDay) return start;
  // With DTSTART on a Thursday, WKST=MO and BYDAY=TU,TH, Tuesday has position 1 and Thursday 3, so
  // the rule is refused. Position 0 is left out, as the start time chosen below keeps that day's
  // events out.
  for (int d = 0; d < 7; ++d)
    if (days.Contains(static_cast<TScheduleWeekDay>(d)) && WeekPosition(d, weekStart) > 0 &&
        WeekPosition(d, weekStart) < WeekPosition(startDay, weekStart))
      Refuse("with INTERVAL=" + std::to_string(interval) +
             " and WKST=" + std::string(RRuleDayCodes[weekStart]) + ", BYDAY=" + byDay + " has " +
             std::string(RRuleDayCodes[d]) + " between the week's start and DTSTART's day (" +
             std::string(RRuleDayCodes[startDay]) +
             "), which no schedule has: its events there would come before DTSTART");
  // For BYDAY=MO,TU, WKST=MO and a DTSTART on Tuesday at 09:00, the schedule starts on Monday at
  // 23:59:59.999. Events lie on whole seconds, so none of Monday's is left and Tuesday's comes
  // first.
  const bool weekStartChosen = days.Contains(static_cast<TScheduleWeekDay>(weekStart));
  return {weekStartChosen ? MSecsPerDay - 1 : start.Time,
          WeekStartDate(start.Date, startDay, weekStart)};
}

void ApplyWeekly(IOrbSchedule& schedule, const TParts& parts, const TTimeStamp& start) {
  RefuseParts(parts, {"BYMONTHDAY", "BYMONTH", "BYSETPOS"}, "WEEKLY");
  const int startDay = TimeStampDayOfWeek(start) - 1;
  TScheduleWeekDays days;
  const std::string* list = Find(parts, "BYDAY");
  if (list) {
    for (const TByDay& d : ByDayList(*list)) {
      // A count such as 2TU has no meaning within a single week, and dropping it would make the
      // rule fire every week.
      if (d.Nth != 0) Refuse("BYDAY=" + *list + " counts days, which FREQ=WEEKLY does not");
      days.Include(static_cast<TScheduleWeekDay>(d.Day));
    }
  } else {
    // RFC 5545 takes what the rule leaves out from DTSTART, here the weekday.
    days.Include(static_cast<TScheduleWeekDay>(startDay));
  }
  const std::uint32_t interval = IntervalOf(parts);
  const std::string* wkst = Find(parts, "WKST");
  // Weeks begin on Monday when WKST is missing, the default of RFC 5545.
  const int weekStart = wkst ? DayCode("WKST", *wkst) : 0;
  // May replace the start date that ScheduleFromRRule has set with an earlier one. The check
  // against DTSTART at the end still holds, as it compares the first event and not the start date.
  schedule.SetStartDate(WeeklyStart(days, interval, weekStart, start,
                                    list ? *list : std::string(RRuleDayCodes[startDay])));
  schedule.SetRecurringType(TScheduleRecurringKind::srkWeekly);
  const auto weekly = Query<IOrbWeeklySchedule>(&schedule);
  weekly->SetDaysOfWeek(days);
  weekly->SetInterval(interval);
}

// The day rule of a month, as IndexKind with IndexValue or Day.
struct TDayRule {
  TScheduleIndexKind Kind = TScheduleIndexKind::sikNone;
  std::int32_t Value = 1;  // the Day for sikNone, else the IndexValue
};

// The day parts put together again for a message, in a fixed order whatever the rule's own was,
// for example "BYMONTHDAY=28,29,30;BYSETPOS=-1".
std::string MonthDayText(const TParts& parts) {
  std::string text;
  for (const char* name : {"BYMONTHDAY", "BYDAY", "BYSETPOS"})
    if (const std::string* value = Find(parts, name)) {
      if (!text.empty()) text += ';';
      text += name;
      text += '=';
      text += *value;
    }
  return text;
}

[[noreturn]] void RefuseDay(const TParts& parts, const std::string& why) {
  std::string text = MonthDayText(parts);
  text += " does not map: ";
  text += why;
  Refuse(text);
}

// `fewest` is the length of the shortest month the rule meets (28, or the length of the
// yearly rule's month).
TDayRule MonthDayRule(const TParts& parts, const TTimeStamp& start, int fewest,
                      std::size_t timesPerDay) {
  const std::string* monthDays = Find(parts, "BYMONTHDAY");
  const std::string* byDay = Find(parts, "BYDAY");
  const std::string* setPos = Find(parts, "BYSETPOS");
  if (monthDays && byDay) RefuseDay(parts, "it picks days by month day and by weekday at once");
  std::optional<int> position;
  if (setPos) {
    if (!monthDays && !byDay) RefuseDay(parts, "BYSETPOS needs BYMONTHDAY or BYDAY");
    // BYSETPOS picks among all events of the month, so with two times a day -1 would be the last
    // time and not the last day.
    if (timesPerDay != 1)
      RefuseDay(parts, "BYSETPOS with several times a day counts the times too");
    position = IntegerIn("BYSETPOS", *setPos, -366, 366);
  }
  const std::string shorter =
      "RFC 5545 skips months without that day, where the schedule falls back to the month's ";
  if (monthDays) {
    const std::vector<int> days = IntegerList("BYMONTHDAY", *monthDays, -31, 31);
    // As a set, so that a repeated day counts once: BYMONTHDAY=15,15 is still one day.
    const std::set<int> set(days.begin(), days.end());
    if (!position && set.size() == 1) {
      const int d = *set.begin();
      // A day that every month in question has never falls back, so rule and schedule agree. Day
      // 30 passes for a yearly rule in April, but not for a monthly one, which meets February.
      if (d > 0 && d <= fewest) return {TScheduleIndexKind::sikNone, d};
      if (d < 0 && -d <= fewest) return {TScheduleIndexKind::sikDay, d};
      if (d == 0) RefuseDay(parts, "day 0 is no day");
      std::string days;
      // Spells out the form that the branch below accepts: for day 30 the message proposes
      // BYMONTHDAY=28,29,30;BYSETPOS=-1. For a negative day the loop does not run.
      for (int day = 28; day <= d; ++day) {
        if (!days.empty()) days += ',';
        days += std::to_string(day);
      }
      RefuseDay(parts, shorter + (d > 0 ? "last day; write BYMONTHDAY=" + days + ";BYSETPOS=-1"
                                        : "first day"));
    }
    // The last day present among 28 to N is day N, or the month's last day where the month is
    // shorter, which is what the schedule does with Day N. With N = 30 that is 30 April, but 28
    // February in a common year.
    if (position == -1 && set.size() >= 2) {
      const int last = *set.rbegin();
      std::set<int> tail;
      // The set must be 28 to its largest day without gaps; 28 has to be in it, or a common
      // February would have no day to pick. FixedDay of the export writes the same set.
      for (int d = 28; d <= last; ++d) tail.insert(d);
      if (last >= 29 && set == tail) return {TScheduleIndexKind::sikNone, last};
    }
    RefuseDay(parts, "it is not one day of each month picked the schedule's way");
  }
  if (byDay) {
    const std::vector<TByDay> days = ByDayList(*byDay);
    if (days.size() == 1 && days[0].Nth != 0 && !position) {
      const int nth = days[0].Nth;
      // Each month has at least 28 days and so four of each weekday, but not always a fifth. The
      // index kinds of single weekdays begin with Monday at 4: "2TU" becomes kind 5 with index 2.
      if (nth >= -4 && nth <= 4) return {static_cast<TScheduleIndexKind>(days[0].Day + 4), nth};
      RefuseDay(parts, shorter + (nth > 0 ? "last" : "first") + " such day");
    }
    for (const TByDay& d : days)
      if (d.Nth != 0) RefuseDay(parts, "a counted day beside BYSETPOS or other days");
    // BYDAY=MO alone means every Monday of the month, while a schedule's month has one day.
    if (!position) RefuseDay(parts, "it picks several days a month");
    std::set<int> set;
    for (const TByDay& d : days) set.insert(d.Day);
    const int p = *position, count = p < 0 ? -p : p;
    if (p == 0) RefuseDay(parts, "BYSETPOS=0 is no position");
    // 28 days hold 20 weekdays, 8 weekend days and 4 of each single weekday. Up to those counts
    // the position exists in every month and nothing falls back; beyond them the rule would skip
    // months.
    if (set == std::set<int>{0, 1, 2, 3, 4} && count <= 20)
      return {TScheduleIndexKind::sikWeekDay, p};
    if (set == std::set<int>{5, 6} && count <= 8) return {TScheduleIndexKind::sikWeekendDay, p};
    // Another way to write a counted day: BYDAY=FR;BYSETPOS=-1 gives kind 8 with index -1, the
    // same as BYDAY=-1FR.
    if (set.size() == 1 && count <= 4)
      return {static_cast<TScheduleIndexKind>(*set.begin() + 4), p};
    RefuseDay(parts,
              "it is not one day of each month picked the schedule's way, or a month may "
              "have fewer such days (where RFC 5545 skips the month)");
  }
  // The day of DTSTART.
  const TCivilDate date = DayNumberToCivil(start.Date);
  const int day = static_cast<int>(date.Day);
  // The limit for a written day holds for the day taken from DTSTART too: a monthly rule that
  // starts on the 31st has events only in months with 31 days.
  if (day > fewest)
    Refuse("DTSTART's day " + std::to_string(day) + " with no BYMONTHDAY does not map: " + shorter +
           "last day");
  return {TScheduleIndexKind::sikNone, day};
}

// A template, as the monthly and the yearly interface are set through the same three calls. Value
// goes to the one setting that Kind gives a meaning to.
template <class Kind>
void ApplyDayRule(Kind& kind, const TDayRule& rule) {
  kind.SetIndexKind(rule.Kind);
  if (rule.Kind == TScheduleIndexKind::sikNone)
    kind.SetDay(static_cast<std::uint32_t>(rule.Value));
  else
    kind.SetIndexValue(rule.Value);
}

void ApplyMonthly(IOrbSchedule& schedule, const TParts& parts, const TTimeStamp& start,
                  std::size_t timesPerDay) {
  RefuseParts(parts, {"BYMONTH"}, "MONTHLY");
  // 28 because a rule over all months meets February, whatever month DTSTART is in.
  const TDayRule rule = MonthDayRule(parts, start, 28, timesPerDay);
  schedule.SetRecurringType(TScheduleRecurringKind::srkMonthly);
  const auto monthly = Query<IOrbMonthlySchedule>(&schedule);
  ApplyDayRule(*monthly, rule);
  monthly->SetInterval(IntervalOf(parts));
}

void ApplyYearly(IOrbSchedule& schedule, const TParts& parts, const TTimeStamp& start,
                 std::size_t timesPerDay) {
  const TCivilDate date = DayNumberToCivil(start.Date);
  int month = static_cast<int>(date.Month);
  if (const std::string* value = Find(parts, "BYMONTH")) {
    month = IntegerIn("BYMONTH", *value, 1, 12);
  } else if (Find(parts, "BYMONTHDAY") || Find(parts, "BYDAY")) {
    // BYMONTHDAY=1 would fire in each month here, and BYDAY=1MO would be the first Monday of the
    // year. With neither part the month of DTSTART stands, as RFC 5545 has it.
    Refuse("FREQ=YEARLY without BYMONTH picks days of the whole year, which does not map");
  }
  // Shortest length of the month: February has 28 days in common years.
  const int fewest = month == 2 ? 28 : DaysInCivilMonth(2001, month);
  const TDayRule rule = MonthDayRule(parts, start, fewest, timesPerDay);
  // Comes before the yearly settings, because SetMonth begins with CheckActiveKind.
  schedule.SetRecurringType(TScheduleRecurringKind::srkYearly);
  const auto yearly = Query<IOrbYearlySchedule>(&schedule);
  ApplyDayRule(*yearly, rule);
  yearly->SetMonth(static_cast<std::uint32_t>(month));
  yearly->SetInterval(IntervalOf(parts));
}

// With neither part the schedule keeps the end it was created with.
void ApplyEnd(IOrbSchedule& schedule, const TParts& parts, const TTimeZone& zone) {
  const std::string* count = Find(parts, "COUNT");
  const std::string* until = Find(parts, "UNTIL");
  if (count && until) Refuse("COUNT and UNTIL are given both, which RFC 5545 forbids");
  if (count) {
    schedule.SetEndType(TScheduleEndKind::sekTriggerCount);
    // COUNT counts events and not days, so it maps to the trigger count however many times a day
    // has.
    schedule.SetEndCount(
        static_cast<std::uint32_t>(IntegerIn("COUNT", *count, 1, static_cast<int>(RRuleMaxCount))));
  } else if (until) {
    schedule.SetEndType(TScheduleEndKind::sekDate);
    // An UNTIL in UTC is turned into the wall time of DTSTART's zone, in which the schedule keeps
    // its end.
    schedule.SetEndDate(ZonedStampFromText("UNTIL", *until, zone));
  }
}

}  // namespace

// Start and zone are set first, as a weekly rule may then move the start; the kind follows, then
// times and end. Only the finished schedule can be asked for its first event. A refusal at any
// step throws, so the caller never receives a half-filled schedule.
TIntfPtr<IOrbSchedule> ScheduleFromRRule(std::string_view text) {
  const TRecurrence recurrence = ReadLines(text);
  const TParts& parts = recurrence.Parts;
  const std::string* freq = Find(parts, "FREQ");
  if (!freq) Refuse("the RRULE has no FREQ");
  TIntfPtr<IOrbSchedule> schedule = CreateSchedule();
  schedule->SetStartDate(recurrence.Start);
  schedule->SetTimeZone(recurrence.Zone);
  // Worked out before the kind is applied, since the monthly and yearly rules must know how many
  // times a day there are to judge BYSETPOS.
  const std::vector<int> times = DayTimes(parts, recurrence.Start);
  if (*freq == "DAILY") {
    ApplyDaily(*schedule, parts);
  } else if (*freq == "WEEKLY") {
    ApplyWeekly(*schedule, parts, recurrence.Start);
  } else if (*freq == "MONTHLY") {
    ApplyMonthly(*schedule, parts, recurrence.Start, times.size());
  } else if (*freq == "YEARLY") {
    ApplyYearly(*schedule, parts, recurrence.Start, times.size());
  } else {
    Refuse("FREQ=" + *freq +
           " does not map: a schedule's times are a grid within each day; write FREQ=DAILY with "
           "BYHOUR, BYMINUTE and BYSECOND");
  }
  ApplyTimes(*schedule, times);
  ApplyEnd(*schedule, parts, recurrence.Zone);
  // Catches what no single part shows: a DTSTART on a Wednesday with BYDAY=TU, one at 09:15 with
  // BYMINUTE=0,30, or an UNTIL before DTSTART, where the first event is the null stamp.
  const TTimeStamp first = FirstEventFromStart(*schedule);
  if (first != recurrence.Start)
    Refuse("DTSTART " + RRuleStampText(recurrence.Start) +
           " is not an event of the rule (its first is " +
           (IsNullTimeStamp(first) ? std::string("none") : RRuleStampText(first)) +
           "); RFC 5545 leaves such a recurrence set undefined");
  return schedule;
}

}  // namespace orb
