// A schedule in words.
#include "engine/OrbScheduleDescription.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/OrbDescriptionStrings.h"
#include "toolkit/DateUtils.h"
#include "toolkit/SysUtils.h"

namespace orb {

namespace {

using TStrings = TDescriptionStrings;

std::string Capitalised(std::string text) {
  if (!text.empty() && text.front() >= 'a' && text.front() <= 'z')
    text.front() = static_cast<char>(text.front() - 'a' + 'A');
  return text;
}

std::string Joined(const std::vector<std::string>& items, const TStrings& s) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += i + 1 == items.size() ? s.ListLastSeparator : s.ListSeparator;
    text += items[i];
  }
  return text;
}

// "first" .. "fifth", "6th", "21st"; "last", "second to last" for negative numbers.
std::string Ordinal(std::int64_t n, const TStrings& s) {
  if (n == -1) return s.Last;
  if (n < 0) return FillDescription(s.FromEnd, {Ordinal(-n, s)});
  if (n <= static_cast<std::int64_t>(s.OrdinalWords.size()))
    return s.OrdinalWords[static_cast<std::size_t>(n - 1)];
  const std::int64_t tens = n % 100, ones = n % 10;
  const std::string& pattern = tens >= 11 && tens <= 13 ? s.OrdinalTh
                               : ones == 1              ? s.OrdinalSt
                               : ones == 2              ? s.OrdinalNd
                               : ones == 3              ? s.OrdinalRd
                                                        : s.OrdinalTh;
  return FillDescription(pattern, {IntToStr(n)});
}

// How many days of an index kind a month has at least and at most.
struct TDaySupply {
  std::int64_t Fewest;
  std::int64_t Most;
};

// The days of `month` (0: any month).
TDaySupply MonthLength(unsigned month) {
  if (month == 0) return {28, 31};
  if (month == 2) return {28, 29};
  const auto days = static_cast<std::int64_t>(DaysInCivilMonth(2001, static_cast<int>(month)));
  return {days, days};
}

TDaySupply Supply(TScheduleIndexKind kind, unsigned month) {
  switch (kind) {
    case TScheduleIndexKind::sikNone:
    case TScheduleIndexKind::sikDay:
      return MonthLength(month);
    case TScheduleIndexKind::sikWeekDay:
      return {20, 23};
    case TScheduleIndexKind::sikWeekendDay:
      return {8, 10};
    default:
      return {4, 5};
  }
}

std::string IndexNoun(TScheduleIndexKind kind, const TStrings& s) {
  switch (kind) {
    case TScheduleIndexKind::sikDay:
      return s.DayNoun;
    case TScheduleIndexKind::sikWeekDay:
      return s.WeekDayNoun;
    case TScheduleIndexKind::sikWeekendDay:
      return s.WeekendDayNoun;
    default:
      break;
  }
  return s.DayNames[static_cast<unsigned>(kind) - 4];
}

// The scheduled day of a month, as the month-day rule picks it; `month` is the yearly kind's
// month (0 for the monthly kind, whose months all count).
std::string MonthDayText(TScheduleIndexKind kind, std::int64_t index, std::uint32_t day,
                         unsigned month, const TStrings& s) {
  const TDaySupply supply = Supply(kind, month);
  if (kind == TScheduleIndexKind::sikNone) {
    if (day >= supply.Most) return s.LastDayOfMonth;
    if (day > supply.Fewest) return FillDescription(s.DayOfMonthOrLast, {IntToStr(day)});
    return FillDescription(s.DayOfMonth, {IntToStr(day)});
  }
  if (kind > TScheduleIndexKind::sikSunday)
    return FillDescription(s.UnknownIndexKind, {IntToStr(static_cast<int>(kind))});
  const std::string noun = IndexNoun(kind, s);
  const std::int64_t count = index < 0 ? -index : index;
  if (count >= supply.Most)
    return FillDescription(s.IndexedDay, {index > 0 ? s.Last : s.OrdinalWords[0], noun});
  const std::string ordinal = Ordinal(index, s);
  if (count > supply.Fewest)
    return FillDescription(index > 0 ? s.IndexedDayOrLast : s.IndexedDayOrFirst, {ordinal, noun});
  return FillDescription(s.IndexedDay, {ordinal, noun});
}

std::string IntervalText(std::uint32_t interval, const std::string& one, const std::string& many,
                         const std::string& what) {
  if (interval == 1) return FillDescription(one, {what});
  return FillDescription(many, {IntToStr(interval), what});
}

std::string DaysText(IOrbSchedule& schedule, const TStrings& s) {
  switch (schedule.RecurringType()) {
    case TScheduleRecurringKind::srkDaily: {
      const auto daily = Query<IOrbDailySchedule>(&schedule);
      if (daily->EveryWeekDay()) return s.EveryWeekDay;
      return IntervalText(daily->Interval(), s.EveryDay, s.EveryNDays, "");
    }
    case TScheduleRecurringKind::srkWeekly: {
      const auto weekly = Query<IOrbWeeklySchedule>(&schedule);
      std::vector<std::string> days;
      for (unsigned d = 0; d < 7; ++d)
        if (weekly->DaysOfWeek().Contains(static_cast<TScheduleWeekDay>(d)))
          days.push_back(s.DayNames[d]);
      return IntervalText(weekly->Interval(), s.EveryWeekOn, s.EveryNWeeksOn, Joined(days, s));
    }
    case TScheduleRecurringKind::srkMonthly: {
      const auto monthly = Query<IOrbMonthlySchedule>(&schedule);
      const TScheduleIndexKind kind = monthly->IndexKind();
      const std::int64_t index = kind == TScheduleIndexKind::sikNone ? 0 : monthly->IndexValue();
      return IntervalText(monthly->Interval(), s.EveryMonthOn, s.EveryNMonthsOn,
                          MonthDayText(kind, index, monthly->Day(), 0, s));
    }
    case TScheduleRecurringKind::srkYearly: {
      const auto yearly = Query<IOrbYearlySchedule>(&schedule);
      const TScheduleIndexKind kind = yearly->IndexKind();
      const std::int64_t index = kind == TScheduleIndexKind::sikNone ? 0 : yearly->IndexValue();
      const std::uint32_t month = yearly->Month();
      const std::string day = MonthDayText(kind, index, yearly->Day(), month, s);
      const std::string& monthName = s.MonthNames[(month - 1) % 12];
      if (yearly->Interval() == 1) return FillDescription(s.EveryYearOn, {day, monthName});
      return FillDescription(s.EveryNYearsOn, {IntToStr(yearly->Interval()), day, monthName});
    }
    default:
      break;
  }
  return FillDescription(s.UnknownKind, {IntToStr(static_cast<int>(schedule.RecurringType()))});
}

// A duration that is exactly one unit, as "hour" (every hour); empty otherwise.
std::string SingleUnit(std::int64_t msecs, const TStrings& s) {
  if (msecs == 3'600'000) return s.OneHour;
  if (msecs == 60'000) return s.OneMinute;
  if (msecs == 1'000) return s.OneSecond;
  if (msecs == 1) return s.OneMillisecond;
  return {};
}

std::string TimesText(IOrbSchedule& schedule, const TStrings& s) {
  const auto frequency = Query<IOrbScheduleDayFrequency>(&schedule);
  const std::int64_t start = frequency->StartTime(), end = frequency->EndTime();
  const std::int64_t a = frequency->Interval(), b = frequency->Interval2();
  const std::int64_t low = b == 0 ? a : std::min(a, b), high = b == 0 ? a : std::max(a, b);
  if (end <= start || low > end - start)
    return FillDescription(s.AtTime, {DescriptionTimeText(start)});
  const std::string from = DescriptionTimeText(start), to = DescriptionTimeText(end);
  if (low == high) {
    const std::string unit = SingleUnit(low, s);
    return FillDescription(b == 0 ? s.EveryDuration : s.EveryDurationAfterPrevious,
                           {unit.empty() ? DescriptionDurationText(low) : unit, from, to});
  }
  return FillDescription(s.RandomDistances,
                         {DescriptionDurationText(low), DescriptionDurationText(high), from, to});
}

// The run state and the end kind, put back however the computation ends.
class TRunStateKeeper {
 public:
  explicit TRunStateKeeper(IOrbSchedule& schedule)
      : FSchedule(schedule),
        FLast(schedule.LastTriggered()),
        FTriggers(schedule.TriggerCount()),
        FDays(schedule.DayCount()),
        FEnd(schedule.EndType()) {}
  ~TRunStateKeeper() {
    FSchedule.SetEndType(FEnd);
    FSchedule.RestoreState(FLast, FTriggers, FDays);
  }
  TRunStateKeeper(const TRunStateKeeper&) = delete;
  TRunStateKeeper& operator=(const TRunStateKeeper&) = delete;

 private:
  IOrbSchedule& FSchedule;
  TTimeStamp FLast;
  std::int32_t FTriggers;
  std::int32_t FDays;
  TScheduleEndKind FEnd;
};

// The schedule's first event from its start, with its own end or with none; nullopt when the
// computation failed.
std::optional<TTimeStamp> FirstEvent(IOrbSchedule& schedule, bool withEnd) {
  TRunStateKeeper keeper(schedule);
  try {
    if (!withEnd) schedule.SetEndType(TScheduleEndKind::sekNone);
    return FirstEventFromStart(schedule);
  } catch (const Exception&) {
    return std::nullopt;
  }
}

// The random pattern draws from the process-wide generator while an event is computed.
bool DrawsAtRandom(IOrbSchedule& schedule) {
  return schedule.RecurringType() != TScheduleRecurringKind::srkOneShot &&
         Query<IOrbScheduleDayFrequency>(&schedule)->Interval2() != 0;
}

// Where the first event from the start falls, found without a draw from the generator (and
// without the schedule's end, which NeverFiresText weighs).
struct TFirstEventFacts {
  enum class TKind { Unknown, None, Exact, Between, BetweenOrNext };
  TKind Kind = TKind::Unknown;
  TTimeStamp From;  // the event (Exact) or the earliest it can be
  TTimeStamp To;    // the latest it can be on the same day (Between, BetweenOrNext)
  TTimeStamp Next;  // where it falls when the draw leaves the first day (BetweenOrNext)
};

// The day frequency turned into a grid of 1 millisecond, put back however the computation
// ends: its events are every time of the window, so it finds the days of the random pattern
// without drawing.
class TGridProbe {
 public:
  explicit TGridProbe(IOrbScheduleDayFrequency& frequency)
      : FFrequency(frequency), FInterval(frequency.Interval()), FInterval2(frequency.Interval2()) {
    FFrequency.SetInterval2(0);
    FFrequency.SetInterval(1);
  }
  ~TGridProbe() {
    FFrequency.SetInterval(FInterval);
    FFrequency.SetInterval2(FInterval2);
  }
  TGridProbe(const TGridProbe&) = delete;
  TGridProbe& operator=(const TGridProbe&) = delete;

 private:
  IOrbScheduleDayFrequency& FFrequency;
  std::uint32_t FInterval;
  std::uint32_t FInterval2;
};

TFirstEventFacts ExactFacts(const TTimeStamp& event) {
  TFirstEventFacts facts;
  facts.Kind =
      IsNullTimeStamp(event) ? TFirstEventFacts::TKind::None : TFirstEventFacts::TKind::Exact;
  facts.From = event;
  return facts;
}

// The random pattern: its first event is the window's start on the first valid day unless the
// start lies inside the window; then it is a draw after the start's time, on the first valid
// day when it stays within the window, else on the next valid day at the window's start.
TFirstEventFacts RandomFirstEvent(IOrbSchedule& schedule) {
  const auto frequency = Query<IOrbScheduleDayFrequency>(&schedule);
  const std::int64_t a = frequency->Interval(), b = frequency->Interval2();
  const std::int64_t low = std::min(a, b), high = std::max(a, b);
  const std::int64_t begin = frequency->StartTime(), end = frequency->EndTime();
  const std::int64_t time = schedule.StartDate().Time;
  TGridProbe probe(*frequency);
  TRunStateKeeper keeper(schedule);
  schedule.SetEndType(TScheduleEndKind::sekNone);
  const TTimeStamp day = FirstEventFromStart(schedule);
  if (IsNullTimeStamp(day) || time <= begin || time > end) return ExactFacts(day);
  schedule.Reset();
  const TTimeStamp next =
      schedule.NextEventAfter({static_cast<std::int32_t>(end), schedule.StartDate().Date}, false);
  const std::int64_t earliest = time - 1 + low, latest = time - 1 + high - 1;
  if (earliest > end) return ExactFacts(next);
  TFirstEventFacts facts;
  facts.From = {static_cast<std::int32_t>(earliest), day.Date};
  facts.To = {static_cast<std::int32_t>(std::min(latest, end)), day.Date};
  facts.Next = next;
  const bool staysInDay = latest <= end || IsNullTimeStamp(next);
  facts.Kind = !staysInDay   ? TFirstEventFacts::TKind::BetweenOrNext
               : low == high ? TFirstEventFacts::TKind::Exact
                             : TFirstEventFacts::TKind::Between;
  return facts;
}

TFirstEventFacts FirstEventFacts(IOrbSchedule& schedule) {
  try {
    if (DrawsAtRandom(schedule)) return RandomFirstEvent(schedule);
    const std::optional<TTimeStamp> first = FirstEvent(schedule, false);
    return first ? ExactFacts(*first) : TFirstEventFacts{};
  } catch (const Exception&) {
    return {};
  }
}

// Whether the first event falls on the start's own day: unknown (nullopt) when a draw decides.
std::optional<bool> FirstEventOnStartDay(const TFirstEventFacts& facts, IOrbSchedule& schedule) {
  using TKind = TFirstEventFacts::TKind;
  if (facts.Kind == TKind::Unknown || facts.Kind == TKind::None) return std::nullopt;
  const bool sameDay = facts.From.Date == schedule.StartDate().Date;
  if (facts.Kind == TKind::BetweenOrNext && sameDay) return std::nullopt;
  return sameDay;
}

bool KnownKind(TScheduleRecurringKind kind) {
  return static_cast<unsigned>(kind) <= static_cast<unsigned>(TScheduleRecurringKind::srkYearly);
}

// The end an event count or day count sets: none when the signed counter cannot reach it.
constexpr std::uint32_t kCounterLimit = 0x7FFF'FFFFu;

std::string DayCountZeroText(const TFirstEventFacts& facts, IOrbSchedule& schedule,
                             const TStrings& s) {
  return FirstEventOnStartDay(facts, schedule).value_or(false) ? s.DayCountZeroPassed
                                                               : s.DayCountZero;
}

std::string EndText(IOrbSchedule& schedule, const TFirstEventFacts& facts, const TStrings& s) {
  const std::uint32_t count = schedule.EndCount();
  switch (schedule.EndType()) {
    case TScheduleEndKind::sekDate:
      if (schedule.EndDate().Date == 0) return s.UntilUnset;
      return FillDescription(s.Until, {DescriptionStampText(schedule.EndDate())});
    case TScheduleEndKind::sekTriggerCount:
      if (count > kCounterLimit) return FillDescription(s.NeverEndingEvents, {IntToStr(count)});
      return count == 1 ? s.ForOneEvent : FillDescription(s.ForEvents, {IntToStr(count)});
    case TScheduleEndKind::sekDayCount:
      if (count == 0) return DayCountZeroText(facts, schedule, s);
      if (count > kCounterLimit) return FillDescription(s.NeverEndingDays, {IntToStr(count)});
      return count == 1 ? s.ForOneDay : FillDescription(s.ForDays, {IntToStr(count)});
    default:
      return {};
  }
}

// "with the first event at ..." where the first event is not at the window's start of a day,
// which is where a reader of the rest of the sentence looks for it.
std::string FirstEventText(const TFirstEventFacts& facts, IOrbSchedule& schedule,
                           const TStrings& s) {
  using TKind = TFirstEventFacts::TKind;
  const std::int64_t begin = Query<IOrbScheduleDayFrequency>(&schedule)->StartTime();
  switch (facts.Kind) {
    case TKind::Exact:
      if (facts.From.Time == begin) return {};
      return FillDescription(s.FirstEventAt, {DescriptionStampText(facts.From)});
    case TKind::Between:
      return FillDescription(s.FirstEventBetween,
                             {DescriptionStampText(facts.From), DescriptionStampText(facts.To)});
    case TKind::BetweenOrNext:
      return FillDescription(s.FirstEventBetweenOrNext,
                             {DescriptionStampText(facts.From), DescriptionStampText(facts.To),
                              DescriptionStampText(facts.Next)});
    default:
      return {};
  }
}

std::string NeverFiresText(IOrbSchedule& schedule, const TFirstEventFacts& facts,
                           const TStrings& s) {
  if (!KnownKind(schedule.RecurringType()))
    return FillDescription(s.NeverUnknownKind,
                           {IntToStr(static_cast<int>(schedule.RecurringType()))});
  const TScheduleEndKind end = schedule.EndType();
  if (end == TScheduleEndKind::sekTriggerCount && schedule.EndCount() == 0)
    return s.NeverEventCountZero;
  // A day count of 0 stops a search at its first change of day: from the start, before a first
  // event on a later day.
  if (end == TScheduleEndKind::sekDayCount && schedule.EndCount() == 0) {
    if (FirstEventOnStartDay(facts, schedule).value_or(true)) return {};
    return FillDescription(s.NeverDayCountZero, {DescriptionDateText(facts.From)});
  }
  if (end == TScheduleEndKind::sekDate && schedule.EndDate().Date == 0 &&
      facts.Kind != TFirstEventFacts::TKind::None)
    return s.NeverEndDateUnset;
  // Only an end date can leave a schedule of random distances without events; any other one
  // is not computed, so that describing it draws nothing.
  if (DrawsAtRandom(schedule) && end != TScheduleEndKind::sekDate) return {};
  const std::optional<TTimeStamp> first = FirstEvent(schedule, true);
  if (!first || !IsNullTimeStamp(*first)) return {};
  const std::optional<TTimeStamp> free = FirstEvent(schedule, false);
  if (!free) return {};
  if (IsNullTimeStamp(*free) || end != TScheduleEndKind::sekDate) return s.NeverBeyondCalendar;
  return FillDescription(schedule.RecurringType() == TScheduleRecurringKind::srkOneShot
                             ? s.NeverOneShotBeforeStart
                             : s.NeverEndsBeforeFirst,
                         {DescriptionStampText(schedule.EndDate()), DescriptionStampText(*free)});
}

std::string SentenceText(IOrbSchedule& schedule, const TFirstEventFacts& facts, bool fires,
                         const TStrings& s) {
  if (schedule.RecurringType() == TScheduleRecurringKind::srkOneShot) {
    // An end date or count only matters to a single event when it stops it (NeverFires).
    return FillDescription(s.OneShot, {DescriptionStampText(schedule.StartDate())}) + s.SentenceEnd;
  }
  std::vector<std::string> parts{DaysText(schedule, s)};
  if (KnownKind(schedule.RecurringType())) {
    parts.push_back(TimesText(schedule, s));
    parts.push_back(FillDescription(s.Starting, {DescriptionStampText(schedule.StartDate())}));
    if (std::string first = fires ? FirstEventText(facts, schedule, s) : std::string();
        !first.empty())
      parts.push_back(std::move(first));
    if (std::string end = EndText(schedule, facts, s); !end.empty())
      parts.push_back(std::move(end));
  }
  std::string sentence;
  for (const std::string& part : parts)
    sentence += (sentence.empty() ? "" : s.PartSeparator) + part;
  return Capitalised(sentence) + s.SentenceEnd;
}

std::string DayText(std::int64_t dayNumber) {
  const TCivilDate date = DayNumberToCivil(dayNumber);
  return FillDescription(DescriptionStrings().DateOrder,
                         {Format("%04lld", static_cast<long long>(date.Year)),
                          Format("%02d", date.Month), Format("%02d", date.Day)});
}

}  // namespace

TTimeStamp FirstEventFromStart(IOrbSchedule& schedule) {
  TRunStateKeeper keeper(schedule);
  schedule.Reset();
  return schedule.NextEvent(false);
}

std::string DescriptionTimeText(std::int64_t msecs) {
  const TClockParts c = SplitMilliseconds(msecs);
  std::string text = Format("%02lld:%02d", static_cast<long long>(c.Hours), c.Minutes);
  if (c.Seconds != 0 || c.Milliseconds != 0) text += Format(":%02d", c.Seconds);
  if (c.Milliseconds != 0) text += Format(".%03d", c.Milliseconds);
  return text;
}

std::string DescriptionStampText(const TTimeStamp& stamp) {
  const TDayMoment moment = CarryWholeDays(stamp.Date, stamp.Time);
  return DayText(moment.DayNumber) + " " + DescriptionTimeText(moment.Milliseconds);
}

std::string DescriptionDateText(const TTimeStamp& stamp) {
  return DayText(stamp.Date);
}

std::string DescriptionDurationText(std::int64_t msecs) {
  const TStrings& s = DescriptionStrings();
  const TClockParts c = SplitMilliseconds(msecs);
  const struct {
    std::int64_t Value;
    const std::string& One;
    const std::string& Many;
  } parts[] = {
      {c.Hours, s.HourCount1, s.Hours},
      {c.Minutes, s.MinuteCount1, s.Minutes},
      {c.Seconds, s.SecondCount1, s.Seconds},
      {c.Milliseconds, s.MillisecondCount1, s.Milliseconds},
  };
  std::string text;
  for (const auto& part : parts) {
    if (part.Value == 0) continue;
    if (!text.empty()) text += s.DurationSeparator;
    text += part.Value == 1 ? part.One : FillDescription(part.Many, {IntToStr(part.Value)});
  }
  return text.empty() ? FillDescription(s.Milliseconds, {"0"}) : text;
}

TScheduleDescription DescribeSchedule(IOrbSchedule& schedule) {
  const TStrings& s = DescriptionStrings();
  if (schedule.RecurringType() == TScheduleRecurringKind::srkOneShot ||
      !KnownKind(schedule.RecurringType())) {
    const TFirstEventFacts none;
    return {SentenceText(schedule, none, false, s), NeverFiresText(schedule, none, s)};
  }
  const TFirstEventFacts facts = FirstEventFacts(schedule);
  std::string never = NeverFiresText(schedule, facts, s);
  std::string sentence = SentenceText(schedule, facts, never.empty(), s);
  return {std::move(sentence), std::move(never)};
}

}  // namespace orb
