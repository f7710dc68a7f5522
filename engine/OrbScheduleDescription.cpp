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
    return FillDescription(s.EveryDuration,
                           {unit.empty() ? DescriptionDurationText(low) : unit, from, to});
  }
  return FillDescription(s.RandomDistances,
                         {DescriptionDurationText(low), DescriptionDurationText(high), from, to});
}

std::string EndText(IOrbSchedule& schedule, const TStrings& s) {
  const std::uint32_t count = schedule.EndCount();
  switch (schedule.EndType()) {
    case TScheduleEndKind::sekDate:
      return FillDescription(s.Until, {DescriptionStampText(schedule.EndDate())});
    case TScheduleEndKind::sekTriggerCount:
      return count == 1 ? s.ForOneEvent : FillDescription(s.ForEvents, {IntToStr(count)});
    case TScheduleEndKind::sekDayCount:
      if (count == 0) return s.DayCountZero;
      return count == 1 ? s.ForOneDay : FillDescription(s.ForDays, {IntToStr(count)});
    default:
      return {};
  }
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

bool KnownKind(TScheduleRecurringKind kind) {
  return static_cast<unsigned>(kind) <= static_cast<unsigned>(TScheduleRecurringKind::srkYearly);
}

// The random pattern draws from the process-wide generator while an event is computed.
bool DrawsAtRandom(IOrbSchedule& schedule) {
  return schedule.RecurringType() != TScheduleRecurringKind::srkOneShot &&
         Query<IOrbScheduleDayFrequency>(&schedule)->Interval2() != 0;
}

std::string NeverFiresText(IOrbSchedule& schedule, const TStrings& s) {
  if (!KnownKind(schedule.RecurringType()))
    return FillDescription(s.NeverUnknownKind,
                           {IntToStr(static_cast<int>(schedule.RecurringType()))});
  const TScheduleEndKind end = schedule.EndType();
  if (end == TScheduleEndKind::sekTriggerCount && schedule.EndCount() == 0)
    return s.NeverEventCountZero;
  // A day count of 0 stops a search only at a change of day: one that starts on a day with an
  // event goes on, so such a schedule is not without events.
  if (end == TScheduleEndKind::sekDayCount && schedule.EndCount() == 0) return {};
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

std::string SentenceText(IOrbSchedule& schedule, const TStrings& s) {
  if (schedule.RecurringType() == TScheduleRecurringKind::srkOneShot) {
    // An end date or count only matters to a single event when it stops it (NeverFires).
    return FillDescription(s.OneShot, {DescriptionStampText(schedule.StartDate())}) + s.SentenceEnd;
  }
  std::vector<std::string> parts{DaysText(schedule, s)};
  if (KnownKind(schedule.RecurringType())) {
    parts.push_back(TimesText(schedule, s));
    parts.push_back(FillDescription(s.Starting, {DescriptionStampText(schedule.StartDate())}));
    if (std::string end = EndText(schedule, s); !end.empty()) parts.push_back(std::move(end));
  }
  std::string sentence;
  for (const std::string& part : parts)
    sentence += (sentence.empty() ? "" : s.PartSeparator) + part;
  return Capitalised(sentence) + s.SentenceEnd;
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
  const TCivilDate date = DayNumberToCivil(moment.DayNumber);
  const std::string day = FillDescription(DescriptionStrings().DateOrder,
                                          {Format("%04lld", static_cast<long long>(date.Year)),
                                           Format("%02d", date.Month), Format("%02d", date.Day)});
  return day + ' ' + DescriptionTimeText(moment.Milliseconds);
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
  return {SentenceText(schedule, s), NeverFiresText(schedule, s)};
}

}  // namespace orb
