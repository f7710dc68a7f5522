// Calendar fields and schedules, both ways, only where they are the same events.
#include "engine/CalendarFields.h"

#include <algorithm>
#include <utility>

#include "engine/OrbScheduleDescription.h"
#include "engine/OrbScheduleError.h"
#include "toolkit/CivilCalendar.h"

namespace orb {

namespace {

using K = TScheduleIndexKind;

// The days that every and that some month of the fields has: 28 and 31 for any month.
struct TMonthLength {
  int Fewest;
  int Most;
};

TMonthLength LengthOf(std::optional<int> month) {
  if (!month) return {28, 31};
  if (*month == 2) return {28, 29};
  const int days = DaysInCivilMonth(2001, *month);
  return {days, days};
}

std::string List(const std::vector<int>& values) {
  std::string text;
  for (const int v : values) text += (text.empty() ? "" : ",") + std::to_string(v);
  return text;
}

// The week containing days 7k-6 .. 7k, 1 to 4; 0 when the days are no such week.
int WeekOfDays(const std::vector<int>& days) {
  // The days are taken to be ascending without repeats, so seven of them whose last is the first
  // plus 6 have no gap. For 8..14 the remainder of 8 is 1 and 14 / 7 gives week 2; 9..15 gives 0.
  if (days.size() != 7 || days.front() % 7 != 1 || days.back() != days.front() + 6 ||
      days.back() > 28)
    return 0;
  return days.back() / 7;
}

// Turns fields into a schedule, or throws for fields a schedule cannot hold. Make settles the
// times first, then either stores one dated moment or fills in times and days and moves the start
// to the first event. Fields and subject are held by reference, so both must outlive the object.
class TFieldsToSchedule {
 public:
  TFieldsToSchedule(const TCalendarFields& fields, const std::string& subject)
      : F(fields), FSubject(subject) {}

  TIntfPtr<IOrbSchedule> Make(const TTimeStamp& start) {
    const std::optional<TDayGrid> grid = ProductAsGrid(F.Times);
    if (!grid)
      Refuse("the times (hours " + List(F.Times.Hours) + ", minutes " + List(F.Times.Minutes) +
             ") are not evenly spaced through the day, as a schedule's times are");
    if (F.Year) return OneMoment(*grid);
    TIntfPtr<IOrbSchedule> s = CreateSchedule();
    // Counted from the start of its day, the first event at or after `start` is the fields'
    // (a search from `start` on a day without events would carry start's time to the next
    // event day); the schedule then starts at that event, on a day of events.
    s->SetStartDate({0, start.Date});
    SetTimes(*s, *grid);
    SetDays(*s);
    // The search has to follow the storing of times and days, because it depends on them. When
    // nothing is found the start stays at midnight of the given day.
    const TTimeStamp first = s->NextEventAfter(start, true);
    if (!IsNullTimeStamp(first)) s->SetStartDate(first);
    s->Reset();
    return s;
  }

 private:
  [[noreturn]] void Refuse(const std::string& why) const { throw ScheduleError(FSubject, why); }

  TIntfPtr<IOrbSchedule> OneMoment(const TDayGrid& grid) const {
    if (F.Months.size() != 1 || F.Days.size() != 1 || F.DaysFromEnd || grid.Step != 0)
      Refuse("a year (" + std::to_string(*F.Year) +
             ") only with one month, one day and one time: a schedule counts no years");
    const int year = *F.Year, month = F.Months.front(), day = F.Days.front();
    // Tested before the day number is computed, so that a date such as 30 February is refused here
    // and does not reach the conversion.
    if (year < 1 || day > DaysInCivilMonth(year, month))
      Refuse(std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day) +
             " is no date of the calendar");
    TTimeStamp stamp{static_cast<std::int32_t>(grid.First),
                     static_cast<std::int32_t>(CivilToDayNumber(year, month, day))};
    // The field weekdays run from 0 for Monday, one less than the time stamp's numbering, and the
    // binary search needs them ascending.
    if (!std::binary_search(F.WeekDays.begin(), F.WeekDays.end(), TimeStampDayOfWeek(stamp) - 1))
      Refuse("the date " + DescriptionDateText(stamp) + " is not on one of the days of the week");
    TIntfPtr<IOrbSchedule> s = CreateSchedule();
    s->SetStartDate(stamp);
    return s;
  }

  static void SetTimes(IOrbSchedule& s, const TDayGrid& grid) {
    const auto frequency = Query<IOrbScheduleDayFrequency>(&s);
    frequency->SetStartTime(static_cast<std::uint32_t>(grid.First));
    frequency->SetEndTime(static_cast<std::uint32_t>(grid.Last));
    frequency->SetInterval(static_cast<std::uint32_t>(grid.Step));
  }

  void SetDays(IOrbSchedule& s) const {
    const bool everyMonth = F.Months.size() == 12, everyWeekDay = F.WeekDays.size() == 7;
    // All 31 days counted from the front put no limit on the day of the month, which leaves daily
    // or weekly. With DaysFromEnd set the fields go on to MonthDay instead.
    if (F.Days.size() == 31 && !F.DaysFromEnd) {
      if (!everyMonth)
        Refuse("every day of the months " + List(F.Months) +
               ": a schedule's days are a month day or days of the week, not months");
      if (everyWeekDay) {
        s.SetRecurringType(TScheduleRecurringKind::srkDaily);
        Query<IOrbDailySchedule>(&s)->SetEveryWeekDay(false);
        Query<IOrbDailySchedule>(&s)->SetInterval(1);
        return;
      }
      TScheduleWeekDays days;
      for (const int d : F.WeekDays) days.Include(static_cast<TScheduleWeekDay>(d));
      s.SetRecurringType(TScheduleRecurringKind::srkWeekly);
      Query<IOrbWeeklySchedule>(&s)->SetDaysOfWeek(days);
      Query<IOrbWeeklySchedule>(&s)->SetInterval(1);
      return;
    }
    if (!everyMonth && F.Months.size() != 1)
      Refuse("the months " + List(F.Months) +
             " with a day of the month: a schedule has a day in every month or in one month");
    // No month means every month, so LengthOf answers with 28 as the fewest days: day 30 is
    // accepted for April alone but refused for all twelve months.
    const std::optional<int> month =
        everyMonth ? std::nullopt : std::optional<int>(F.Months.front());
    const auto [kind, value] = MonthDay(month);
    if (month) {
      s.SetRecurringType(TScheduleRecurringKind::srkYearly);
      const auto yearly = Query<IOrbYearlySchedule>(&s);
      yearly->SetMonth(static_cast<std::uint32_t>(*month));
      yearly->SetIndexKind(kind);
      if (kind == K::sikNone)
        yearly->SetDay(static_cast<std::uint32_t>(value));
      else
        yearly->SetIndexValue(value);
      yearly->SetInterval(1);
      return;
    }
    s.SetRecurringType(TScheduleRecurringKind::srkMonthly);
    const auto monthly = Query<IOrbMonthlySchedule>(&s);
    monthly->SetIndexKind(kind);
    if (kind == K::sikNone)
      monthly->SetDay(static_cast<std::uint32_t>(value));
    else
      monthly->SetIndexValue(value);
    monthly->SetInterval(1);
  }

  // The index kind and the day or index that pick the fields' day of the month.
  std::pair<K, std::int32_t> MonthDay(std::optional<int> month) const {
    const int sign = F.DaysFromEnd ? -1 : 1;
    if (F.WeekDays.size() == 7) {
      if (F.Days.size() != 1)
        Refuse("the days of the month " + List(F.Days) + ": a schedule has one day a month");
      const int day = F.Days.front();
      if (day > LengthOf(month).Fewest)
        Refuse("day " + std::string(F.DaysFromEnd ? "~" : "") + std::to_string(day) +
               " is not in every month; a schedule would take another day there");
      if (!F.DaysFromEnd) return {K::sikNone, day};
      return {K::sikDay, -day};
    }
    const int week = WeekOfDays(F.Days);
    if (F.WeekDays.size() != 1 || week == 0)
      Refuse(
          "days of the week with days of the month: a schedule takes one day of the week "
          "in days 1..7, 8..14, 15..21 or 22..28, or in the same counted from the end");
    // Adding the weekday to sikMonday needs the seven weekday kinds to stand in order from Monday.
    // Weekday 4 with days 8..14 gives Friday and 2; with days 1..7 from the end it gives Friday
    // and -1, the last one.
    return {static_cast<K>(static_cast<int>(K::sikMonday) + F.WeekDays.front()), sign * week};
  }

  const TCalendarFields& F;
  const std::string& FSubject;
};

// The way back: reads a schedule into fields and throws for what the fields cannot express. Make
// starts from every day at midnight, and Times and Days then narrow that, so a part they leave
// alone stays unrestricted.
class TScheduleToFields {
 public:
  TScheduleToFields(IOrbSchedule& schedule, const std::string& subject)
      : S(schedule), FSubject(subject) {}

  TCalendarFields Make() {
    if (const std::string never = DescribeSchedule(S).NeverFires; !never.empty())
      Refuse("a schedule without events has no such form: " + never);
    TCalendarFields f = EveryDayAtMidnight();
    // One-shot schedules leave before the end is tested, so an end set on one does not cause a
    // refusal.
    if (S.RecurringType() == TScheduleRecurringKind::srkOneShot) return OneMoment(f);
    if (S.EndType() != TScheduleEndKind::sekNone)
      Refuse("an end (EndType " + std::to_string(static_cast<int>(S.EndType())) +
             ") has no such form: calendar expressions and cron lines never end");
    f.Times = Times();
    Days(f);
    return f;
  }

 private:
  [[noreturn]] void Refuse(const std::string& why) const { throw ScheduleError(FSubject, why); }

  TCalendarFields OneMoment(TCalendarFields& f) const {
    const TStampMoment moment = StampMoment(S.StartDate());
    if (S.StartDate().Date < 1 || moment.Date.Year > 9999)
      Refuse("the year " + std::to_string(moment.Date.Year) + " has no four-digit form");
    f.Year = static_cast<int>(moment.Date.Year);
    f.Months = {moment.Date.Month};
    f.Days = {moment.Date.Day};
    const TClockParts& c = moment.Clock;
    // The third list holds milliseconds within the minute: 15 s and 250 ms become 15250.
    f.Times = {{static_cast<int>(c.Hours)}, {c.Minutes}, {c.Seconds * 1000 + c.Milliseconds}};
    return f;
  }

  TTimeProduct Times() const {
    const auto frequency = Query<IOrbScheduleDayFrequency>(&S);
    const std::int64_t start = frequency->StartTime(), end = frequency->EndTime();
    const std::int64_t a = frequency->Interval(), b = frequency->Interval2();
    // Only the start time counts when the window is empty or even the shorter distance leaves it:
    // 09:00 to 17:00 every 9 hours is one event a day. A second interval of 0 means fixed
    // distances, so it must not take part in the minimum.
    const bool once = end <= start || (b == 0 ? a : std::min(a, b)) > end - start;
    if (!once && b != 0)
      Refuse("random distances (Freq_Interval2 " + std::to_string(b) + ") have no such form");
    // The division moves the end back to the last event: 09:00 to 10:50 every 30 minutes ends at
    // 10:30.
    const TDayGrid grid =
        once ? TDayGrid{start, start, 0} : TDayGrid{start, start + (end - start) / a * a, a};
    const std::optional<TTimeProduct> product = GridAsProduct(grid);
    if (!product)
      Refuse("every " + DescriptionDurationText(a) + " from " + DescriptionTimeText(grid.First) +
             " to " + DescriptionTimeText(grid.Last) +
             " is no product of hours, minutes and seconds");
    return *product;
  }

  void Interval(std::uint32_t interval, const char* what) const {
    if (interval != 1)
      Refuse("every " + std::to_string(interval) + " " + what +
             " counts from the start, which such forms do not hold");
  }

  void Days(TCalendarFields& f) const {
    switch (S.RecurringType()) {
      case TScheduleRecurringKind::srkDaily: {
        const auto daily = Query<IOrbDailySchedule>(&S);
        if (daily->EveryWeekDay()) {
          f.WeekDays = ValueRange(0, 4);
          return;
        }
        return Interval(daily->Interval(), "days");
      }
      case TScheduleRecurringKind::srkWeekly: {
        const auto weekly = Query<IOrbWeeklySchedule>(&S);
        Interval(weekly->Interval(), "weeks");
        f.WeekDays.clear();
        for (int d = 0; d < 7; ++d)
          if (weekly->DaysOfWeek().Contains(static_cast<TScheduleWeekDay>(d)))
            f.WeekDays.push_back(d);
        return;
      }
      case TScheduleRecurringKind::srkMonthly: {
        const auto monthly = Query<IOrbMonthlySchedule>(&S);
        Interval(monthly->Interval(), "months");
        const K kind = monthly->IndexKind();
        // For sikNone the index is a filler 0, since MonthDay then takes the day in its place. The
        // months stay at all twelve.
        return MonthDay(f, kind, kind == K::sikNone ? 0 : monthly->IndexValue(),
                        static_cast<int>(monthly->Day()), std::nullopt);
      }
      case TScheduleRecurringKind::srkYearly: {
        const auto yearly = Query<IOrbYearlySchedule>(&S);
        Interval(yearly->Interval(), "years");
        const int month = static_cast<int>(yearly->Month());
        f.Months = {month};
        const K kind = yearly->IndexKind();
        return MonthDay(f, kind, kind == K::sikNone ? 0 : yearly->IndexValue(),
                        static_cast<int>(yearly->Day()), month);
      }
      default:
        Refuse("the recurring kind " + std::to_string(static_cast<int>(S.RecurringType())) +
               " is unknown");
    }
  }

  void MonthDay(TCalendarFields& f, K kind, std::int64_t index, int day,
                std::optional<int> month) const {
    const TMonthLength length = LengthOf(month);
    if (kind == K::sikNone) {
      kind = K::sikDay;
      index = day;
    }
    // Negated as 64 bits, where the lowest 32-bit value still has a positive counterpart.
    const std::int64_t n = index < 0 ? -index : index;
    if (n == 0) Refuse("the index 0 names no day");
    if (kind == K::sikDay) {
      // With every month allowed, only 29 and 30 are refused here: they are cut to the last day in
      // some months but lie before it in others. 31 passes, as it comes out as the last day
      // throughout.
      if (n > length.Fewest && n < length.Most)
        Refuse("day " + std::to_string(index) +
               " falls back to another day in months with fewer days, which such forms do not");
      // A number beyond the fewest days runs past the month's other edge, so the direction flips
      // and the day becomes 1. Index 31 turns into 1 from the end, -31 into 1 from the front,
      // while 15 and -1 keep their direction.
      f.DaysFromEnd = (index < 0) == (n <= length.Fewest);
      f.Days = {static_cast<int>(n <= length.Fewest ? n : 1)};
      return;
    }
    if (kind < K::sikMonday || kind > K::sikSunday)
      Refuse("the index kind " + std::to_string(static_cast<int>(kind)) +
             " has no such form (only days of the month and days of the week)");
    // A fifth weekday is written as the last one, or as the first when counted backwards: index 5
    // becomes days 1..7 from the end, -5 days 1..7 from the front, and 2 stays days 8..14.
    const std::int64_t week = n >= 5 ? 1 : n;
    f.DaysFromEnd = (index < 0) == (n < 5);
    f.Days = ValueRange(static_cast<int>(week * 7 - 6), static_cast<int>(week * 7));
    f.WeekDays = {static_cast<int>(kind) - static_cast<int>(K::sikMonday)};
  }

  IOrbSchedule& S;
  const std::string& FSubject;
};

}  // namespace

// One flag per value of the range and a budget of four namings for each: 0..59 gets 60 flags and
// 240 namings. The field and subject texts serve only the error messages.
TFieldValues::TFieldValues(int low, int high, std::string field, std::string subject)
    : FLow(low),
      FNamed(static_cast<std::size_t>(high - low + 1)),
      FBudget(4 * (std::int64_t{high} - low + 1)),
      FField(std::move(field)),
      FSubject(std::move(subject)) {}

void TFieldValues::Add(int first, int last, int step) {
  const int high = FLow + static_cast<int>(FNamed.size()) - 1;
  if (first < FLow || last > high || first > last || step < 1)
    throw ScheduleError(FSubject, FField + ": " + std::to_string(first) + ".." +
                                      std::to_string(last) + " is not within " +
                                      std::to_string(FLow) + ".." + std::to_string(high));
  // Counted in 64 bits so that a large step cannot overflow on its way past the last value.
  for (std::int64_t v = first; v <= last; v += step) {
    // The budget is shared by all calls and repeats use it up too, which bounds the work a long
    // list can cause; for 0..59 the 241st naming throws.
    if (--FBudget < 0)
      throw ScheduleError(FSubject, FField + " names its values more than four times over");
    FNamed[static_cast<std::size_t>(v - FLow)] = true;
  }
}

// Reading the flags in order yields ascending values without repeats, whatever order they were
// added in.
std::vector<int> TFieldValues::Values() const {
  std::vector<int> values;
  for (std::size_t i = 0; i < FNamed.size(); ++i)
    if (FNamed[i]) values.push_back(FLow + static_cast<int>(i));
  return values;
}

std::vector<TFieldRun> FieldRuns(const std::vector<int>& values, int unit) {
  // Two values are evenly spaced by nature, so the single stepped run needs at least three:
  // 0,15,30,45 becomes 0..45 with step 15. Others are gathered in runs of neighbours one unit
  // apart: 1,2,3,7 with unit 1 gives 1..3 and 7.
  if (values.size() >= 3) {
    const int step = values[1] - values[0];
    bool even = true;
    for (std::size_t i = 2; i < values.size() && even; ++i)
      even = values[i] - values[i - 1] == step;
    if (even) return {{values.front(), values.back(), step}};
  }
  std::vector<TFieldRun> runs;
  for (const int v : values) {
    if (!runs.empty() && runs.back().Last + unit == v)
      runs.back().Last = v;
    else
      runs.push_back({v, v, unit});
  }
  return runs;
}

// Empty pieces are kept, so "1,,2" gives three and an empty text gives one. The pieces are views
// into the text, which has to outlive them.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (std::size_t from = 0;;) {
    const std::size_t at = text.find(separator, from);
    pieces.push_back(text.substr(from, at == std::string_view::npos ? at : at - from));
    if (at == std::string_view::npos) return pieces;
    from = at + 1;
  }
}

std::vector<std::string_view> BlankSeparatedWords(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  const auto blank = [&text](std::size_t i) { return text[i] == ' ' || text[i] == '\t'; };
  while (at < text.size()) {
    while (at < text.size() && blank(at)) ++at;
    const std::size_t from = at;
    while (at < text.size() && !blank(at)) ++at;
    // Blanks at the end leave at equal to from, and no empty word is added.
    if (at > from) words.push_back(text.substr(from, at - from));
  }
  return words;
}

std::vector<int> ValueRange(int first, int last) {
  std::vector<int> values;
  for (int v = first; v <= last; ++v) values.push_back(v);
  return values;
}

TCalendarFields EveryDayAtMidnight() {
  TCalendarFields f;
  f.Months = ValueRange(1, 12);
  f.Days = ValueRange(1, 31);
  f.WeekDays = ValueRange(0, 6);
  f.Times = {{0}, {0}, {0}};
  return f;
}

TIntfPtr<IOrbSchedule> ScheduleOfCalendarFields(const TCalendarFields& fields,
                                                const TTimeStamp& start,
                                                const std::string& subject) {
  // The converter exists only for this call, so its references to fields and subject cannot
  // outlive them.
  return TFieldsToSchedule(fields, subject).Make(start);
}

TCalendarFields CalendarFieldsOf(IOrbSchedule& schedule, const std::string& subject) {
  return TScheduleToFields(schedule, subject).Make();
}

}  // namespace orb
