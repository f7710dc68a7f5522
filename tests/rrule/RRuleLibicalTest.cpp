// Both directions of the RRULE conversion against libical: for many generated schedules the
// events libical enumerates from the exported rule are the schedule's own, and the events of
// an imported rule are the ones libical enumerates from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/OrbSchedule.h"
#include "engine/OrbScheduleError.h"
#include "engine/RRuleExport.h"
#include "engine/RRuleImport.h"
#include "tests/rrule/LibicalPeer.h"
#include "toolkit/DateUtils.h"
#include "toolkit/SysUtils.h"

namespace orb {

namespace {

// Draws schedules and rules from fixed seeds, converts them and compares the events of both sides
// as text, so that a mismatch prints both lists. A conversion that raises ScheduleError is skipped
// in the random tests, and a lower bound on the number converted keeps them from passing on
// refusals alone. Each draw moves the shared generator on, so adding, removing or reordering one
// changes the cases that follow. Tables written by hand cover the limits and the week starts that
// random draws would seldom meet.
constexpr std::size_t kCompared = 60;  // events compared per schedule

// Resets first, so the same schedule can be enumerated again from its beginning. The list is
// shorter than `count` when the schedule ends, which lets the comparison see a wrong end as well
// as a wrong event.
std::vector<TTimeStamp> ScheduleEvents(IOrbSchedule& schedule, std::size_t count) {
  schedule.Reset();
  std::vector<TTimeStamp> events;
  while (events.size() < count) {
    const TTimeStamp event = schedule.NextEvent(false);
    if (IsNullTimeStamp(event)) break;
    events.push_back(event);
  }
  return events;
}

std::string EventsText(const std::vector<TTimeStamp>& events) {
  std::string text;
  for (const TTimeStamp& e : events) text += RRuleStampText(e) + " ";
  return text;
}

// The seed repeats the same cases on one build, but not necessarily on another: how
// uniform_int_distribution maps the generator's numbers is left to the standard library, and the
// order in which several picks in one call are evaluated is left to the compiler.
class TPick {
 public:
  explicit TPick(unsigned seed) : FRng(seed) {}
  // Both bounds are included.
  int operator()(int low, int high) { return std::uniform_int_distribution<int>(low, high)(FRng); }
  template <class T, std::size_t N>
  const T& From(const T (&items)[N]) {
    return items[static_cast<std::size_t>((*this)(0, static_cast<int>(N) - 1))];
  }

 private:
  std::mt19937 FRng;
};

// `time` is in milliseconds since midnight and replaces the time of the encoded date.
TTimeStamp Stamp(int year, int month, int day, std::int32_t time) {
  TTimeStamp stamp = DateTimeToTimeStamp(
      EncodeDate(year, static_cast<std::uint16_t>(month), static_cast<std::uint16_t>(day)));
  stamp.Time = time;
  return stamp;
}

// Takes `kind` as auto& so that the monthly and the yearly interface, which have the same setters,
// share it.
void RandomDayRule(TPick& pick, auto& kind) {
  const auto kindOf = static_cast<TScheduleIndexKind>(pick(0, 10));
  kind.SetIndexKind(kindOf);
  if (kindOf == TScheduleIndexKind::sikNone)
    return kind.SetDay(static_cast<std::uint32_t>(pick(1, 31)));
  // The limits go one past what a month can hold: 31 days, 23 weekdays (20 in four weeks and 3
  // more), five of one day of the week. Positions that no month has are therefore drawn too.
  const int ranges[][2] = {{-6, 6}, {-32, 32}, {-24, 24}};
  const int which = kindOf == TScheduleIndexKind::sikDay       ? 1
                    : kindOf == TScheduleIndexKind::sikWeekDay ? 2
                                                               : 0;
  // A position counts from 1 at the front or from -1 at the back, so a zero is drawn again.
  int value = 0;
  while (value == 0) value = pick(ranges[which][0], ranges[which][1]);
  kind.SetIndexValue(value);
}

// A schedule of any kind on whole seconds; its day frequency is once a day or a grid.
TIntfPtr<IOrbSchedule> RandomSchedule(TPick& pick) {
  // Start days stop at 28, which every month has. The milliseconds added now and then are 1 or
  // 999, the two ends of a second.
  TIntfPtr<IOrbSchedule> s = CreateSchedule();
  // Now and then a start with milliseconds: the events stay on whole seconds all the same.
  s->SetStartDate(Stamp(pick(2020, 2030), pick(1, 12), pick(1, 28),
                        pick(0, 86399) * 1000 + (pick(0, 3) == 0 ? pick(0, 1) * 998 + 1 : 0)));
  s->SetRecurringType(static_cast<TScheduleRecurringKind>(pick(0, 4)));
  const auto frequency = Query<IOrbScheduleDayFrequency>(s);
  const int steps[] = {1, 15, 60, 300, 900, 1200, 1800, 3600, 5400, 7200, 10800, 420};
  // Seconds of the day: a full hour, in about half the draws some minutes, and a quarter of a
  // minute. Hour 8, minutes 1 * 30 and quarter 2 give 28800 + 1800 + 30 = 30630, which is
  // 08:30:30.
  const int start = pick(0, 23) * 3600 + pick(0, 1) * pick(0, 59) * 60 + pick(0, 3) * 15;
  frequency->SetStartTime(static_cast<std::uint32_t>(start) * 1000);
  if (pick(0, 2) == 0) {
    frequency->SetInterval(0);
  } else {
    const int step = pick.From(steps);
    // Capped at 86399, the last second of the day, so the grid stays within it. The last term can
    // put the end between two grid times: 09:00 with a step of 900, 4 steps and 100 more ends at
    // 36100, 10:01:40, after the last grid time of 10:00.
    const int end = std::min(86399, start + step * pick(1, 12) + pick(0, 1) * pick(0, step - 1));
    frequency->SetEndTime(static_cast<std::uint32_t>(end) * 1000);
    frequency->SetInterval(static_cast<std::uint32_t>(step) * 1000);
    // Now and then random distances, whose bounds may be equal.
    if (pick(0, 5) == 0)
      frequency->SetInterval2(static_cast<std::uint32_t>(step * pick(1, 2)) * 1000);
  }
  switch (s->RecurringType()) {
    case TScheduleRecurringKind::srkDaily:
      if (pick(0, 1) == 0)
        Query<IOrbDailySchedule>(s)->SetInterval(static_cast<std::uint32_t>(pick(1, 5)));
      break;
    case TScheduleRecurringKind::srkWeekly:
      // Bits 1 to 127 are the non-empty sets of the seven days; 0 would be a week without a day.
      Query<IOrbWeeklySchedule>(s)->SetDaysOfWeek(
          TScheduleWeekDays::FromBits(static_cast<std::uint8_t>(pick(1, 127))));
      Query<IOrbWeeklySchedule>(s)->SetInterval(static_cast<std::uint32_t>(pick(1, 4)));
      break;
    case TScheduleRecurringKind::srkMonthly:
      RandomDayRule(pick, *Query<IOrbMonthlySchedule>(s));
      Query<IOrbMonthlySchedule>(s)->SetInterval(static_cast<std::uint32_t>(pick(1, 5)));
      break;
    case TScheduleRecurringKind::srkYearly:
      RandomDayRule(pick, *Query<IOrbYearlySchedule>(s));
      Query<IOrbYearlySchedule>(s)->SetMonth(static_cast<std::uint32_t>(pick(1, 12)));
      Query<IOrbYearlySchedule>(s)->SetInterval(static_cast<std::uint32_t>(pick(1, 3)));
      break;
    default:
      break;
  }
  // Count and date are both set whatever end kind is drawn.
  s->SetEndType(static_cast<TScheduleEndKind>(pick(0, 3)));
  s->SetEndCount(static_cast<std::uint32_t>(pick(1, 40)));
  TTimeStamp end = s->StartDate();
  end.Date += pick(0, 900);
  // With no days added, the end can fall earlier in the day than the start.
  end.Time = pick(0, 86'399'999);
  s->SetEndDate(end);
  return s;
}

TEST(RRuleAgainstLibical, ExportedRulesEnumerateTheSchedulesOwnEvents) {
  TPick pick(5545);
  int exported = 0;
  for (int round = 0; round < 4000; ++round) {
    const TIntfPtr<IOrbSchedule> schedule = RandomSchedule(pick);
    TRRule rule;
    try {
      rule = ScheduleToRRule(*schedule);
    } catch (const ScheduleError&) {
      // A schedule that no rule can express is refused, which is a correct outcome and not
      // counted.
      continue;
    }
    ++exported;
    const std::vector<TTimeStamp> own = ScheduleEvents(*schedule, kCompared);
    // libical gets only the exported text, so an error shared by export and import cannot hide
    // here as it could in the reading back below.
    const std::vector<TTimeStamp> peer = LibicalEvents(rule.DtStart, rule.Rule, kCompared);
    ASSERT_EQ(EventsText(peer), EventsText(own))
        << round << ": DTSTART:" << rule.DtStart << " RRULE:" << rule.Rule;
    // What is written reads back, to the same events.
    const std::string text = "DTSTART:" + rule.DtStart + "\nRRULE:" + rule.Rule;
    try {
      const TIntfPtr<IOrbSchedule> back = ScheduleFromRRule(text);
      ASSERT_EQ(EventsText(ScheduleEvents(*back, kCompared)), EventsText(own))
          << round << ": " << text;
    } catch (const ScheduleError& e) {
      // A refusal of the converter's own text is a failure, but the rounds go on; differing events
      // end the test at once.
      ADD_FAILURE() << round << ": " << text << " is refused: " << e.Message();
    }
  }
  EXPECT_GT(exported, 1500);
}

// Schedules at the edges of what a rule says: each one's rule reads back to its events, or
// the schedule is refused in writing.
TEST(RRuleAgainstLibical, CountsAndIntervalsAtTheEdgesReadBackOrAreNotWritten) {
  struct TCase {
    const char* Name;
    void (*Setup)(IOrbSchedule&);
    const char* Rule;  // the rule written, or the reason of the refusal
  };
  // 2147483647 is the largest signed 32-bit number. At that count COUNT is written; above it the
  // rule is expected without one, as for a schedule that does not end.
  const TCase cases[] = {
      {"an event count the counter never reaches",
       [](IOrbSchedule& s) {
         s.SetEndType(TScheduleEndKind::sekTriggerCount);
         s.SetEndCount(3'000'000'000u);
       },
       "FREQ=DAILY"},
      {"the largest event count",
       [](IOrbSchedule& s) {
         s.SetEndType(TScheduleEndKind::sekTriggerCount);
         s.SetEndCount(2'147'483'647u);
       },
       "FREQ=DAILY;COUNT=2147483647"},
      {"a day count the counter never reaches",
       [](IOrbSchedule& s) {
         // Just one above the largest signed 32-bit number, so the boundary itself is tested.
         s.SetEndType(TScheduleEndKind::sekDayCount);
         s.SetEndCount(2'147'483'648u);
       },
       "FREQ=DAILY"},
      {"an interval of a million days",
       [](IOrbSchedule& s) { Query<IOrbDailySchedule>(&s)->SetInterval(1'000'000); },
       "FREQ=DAILY;INTERVAL=1000000"},
      {"an interval of two million days",
       [](IOrbSchedule& s) { Query<IOrbDailySchedule>(&s)->SetInterval(2'000'000); },
       "an interval of 2000000 is beyond the INTERVAL of 1000000"},
  };
  for (const TCase& c : cases) {
    const TIntfPtr<IOrbSchedule> s = CreateSchedule();
    // The day's single time equals the start's time, 09:00, so the rule needs no BYHOUR or other
    // time part and the expected texts stay short.
    s->SetStartDate(Stamp(2024, 3, 5, 9 * 3'600'000));
    s->SetRecurringType(TScheduleRecurringKind::srkDaily);
    Query<IOrbDailySchedule>(s)->SetEveryWeekDay(false);
    Query<IOrbScheduleDayFrequency>(s)->SetStartTime(9 * 3'600'000);
    Query<IOrbScheduleDayFrequency>(s)->SetInterval(0);
    c.Setup(*s);
    try {
      const TRRule rule = ScheduleToRRule(*s);
      EXPECT_EQ(rule.Rule, c.Rule) << c.Name;
      const TIntfPtr<IOrbSchedule> back =
          ScheduleFromRRule("DTSTART:" + rule.DtStart + "\nRRULE:" + rule.Rule);
      const auto own = ScheduleEvents(*s, 5), read = ScheduleEvents(*back, 5);
      // Compares the stamps themselves, and both ends are given, so a list that stops early fails
      // too.
      EXPECT_TRUE(std::equal(own.begin(), own.end(), read.begin(), read.end(),
                             [](const TTimeStamp& a, const TTimeStamp& b) { return a == b; }))
          << c.Name;
    } catch (const ScheduleError& e) {
      // For a refused schedule c.Rule is a part of the reason. A case that expects a rule fails
      // here, since its text is not in any reason, and one that expects a refusal fails at the
      // comparison of the rule above.
      EXPECT_NE(e.Reason().find(c.Rule), std::string::npos) << c.Name << ": " << e.Reason();
    }
  }
}

// Weeks of a rule begin on WKST, a schedule's on its start day: a rule whose DTSTART is not on
// WKST reads to a schedule that starts on its week's WKST day, or is refused without a hint
// that would give other events.
TEST(RRuleAgainstLibical, WeeksBeginningOnWkstReadAsTheRuleSays) {
  struct TCase {
    const char* Text;
    const char* Refusal;  // "" when read
  };
  // 23 April 2030 is a Tuesday. With WKST=SU its week begins on Sunday the 21st, and the MO of the
  // last case would be the 22nd: after the week's start but before DTSTART, so a schedule started
  // on the 21st would give an event that the rule does not have. WE in the first case and SU in
  // the fourth are the week's first day itself, and those rules are read.
  const TCase cases[] = {
      {"DTSTART:20300423T143700\nRRULE:FREQ=WEEKLY;INTERVAL=2;WKST=WE;BYDAY=TU,WE;COUNT=7", ""},
      {"DTSTART:20300423T143700\nRRULE:FREQ=WEEKLY;INTERVAL=2;WKST=WE;BYDAY=TU;COUNT=7", ""},
      {"DTSTART:20300423T143700\nRRULE:FREQ=WEEKLY;INTERVAL=3;WKST=SU;BYDAY=TU,SA;COUNT=7", ""},
      {"DTSTART:20300423T090000\nRRULE:FREQ=WEEKLY;INTERVAL=2;WKST=SU;BYDAY=TU,SU;BYHOUR=9,10", ""},
      {"DTSTART:20300423T143700\nRRULE:FREQ=WEEKLY;INTERVAL=2;WKST=SU;BYDAY=MO,TU;COUNT=7",
       "has MO between the week's start and DTSTART's day (TU)"},
  };
  for (const TCase& c : cases) {
    const std::string text = c.Text;
    const std::size_t rule = text.find("RRULE:");
    // "DTSTART:" has 8 characters and the stamp after it 15; the 6 added to `rule` below skip
    // "RRULE:".
    const std::string dtStart = text.substr(8, 15);
    try {
      const TIntfPtr<IOrbSchedule> s = ScheduleFromRRule(text);
      // Reached only when the rule was read, so a case that names a refusal fails here.
      EXPECT_STREQ(c.Refusal, "") << text;
      EXPECT_EQ(EventsText(ScheduleEvents(*s, kCompared)),
                EventsText(LibicalEvents(dtStart, text.substr(rule + 6), kCompared)))
          << text;
    } catch (const ScheduleError& e) {
      EXPECT_NE(std::string(c.Refusal), "") << text << ": " << e.Reason();
      EXPECT_NE(e.Reason().find(c.Refusal), std::string::npos) << text << ": " << e.Reason();
      // A reason that tells the user to write another rule would contain this word.
      EXPECT_EQ(e.Reason().find("write"), std::string::npos) << e.Reason();
    }
  }
}

TEST(RRuleAgainstLibical, RepeatedTimesAreTheTimesOnce) {
  std::string hours, minutes;
  // i % 3 gives the hours 9, 10, 11 and i % 2 * 30 the minutes 0 and 30, each 1000 or 1500 times.
  // Taken as they stand, the lists would combine to 3000 * 3000 * 3 = 27 million times a day;
  // without repeats there are 6.
  for (int i = 0; i < 3000; ++i) {
    hours += (i ? "," : "") + std::to_string(9 + i % 3);
    minutes += (i ? "," : "") + std::to_string(i % 2 * 30);
  }
  const auto repeated =
      ScheduleFromRRule("DTSTART:20240305T090000\nRRULE:FREQ=DAILY;BYHOUR=" + hours +
                        ";BYMINUTE=" + minutes + ";BYSECOND=0,0,0");
  const auto once = ScheduleFromRRule(
      "DTSTART:20240305T090000\nRRULE:FREQ=DAILY;BYHOUR=9,10,11;BYMINUTE=0,30;BYSECOND=0");
  // At 6 events a day, 20 events run into the fourth day, so the change of day is compared as
  // well.
  EXPECT_EQ(EventsText(ScheduleEvents(*repeated, 20)), EventsText(ScheduleEvents(*once, 20)));
}

// Rules of the forms a calendar writes, mappable or not.
std::string RandomRule(TPick& pick, std::string& dtStart) {
  // The day is drawn up to 31 whatever the month, so a date such as 31 February can come up.
  dtStart = Format("%04d%02d%02dT%02d%02d%02d", pick(2020, 2030), pick(1, 12), pick(1, 31),
                   pick(0, 23), pick(0, 3) * 15, pick(0, 1) * 30);
  const char* freqs[] = {"DAILY", "WEEKLY", "MONTHLY", "YEARLY"};
  const char* days[] = {"MO", "TU,TH", "MO,TU,WE,TH,FR", "SA,SU", "FR", "SU,MO,WE"};
  const char* monthDays[] = {"1", "15", "28", "31", "-1", "-3", "28,29,30,31", "28,29,30"};
  const char* counted[] = {"1MO", "2TU", "-1FR", "-2SU", "4TH", "5WE", "-1SA"};
  const char* times[] = {"",
                         ";BYHOUR=9;BYMINUTE=0;BYSECOND=0",
                         ";BYHOUR=9,10,11;BYMINUTE=0,30",
                         ";BYHOUR=8,12,16;BYMINUTE=0;BYSECOND=0",
                         ";BYMINUTE=0,20,40",
                         ";BYHOUR=9,11,12"};
  const std::string freq = pick.From(freqs);
  const bool ofMonths = freq == "MONTHLY" || freq == "YEARLY";
  std::string rule = "FREQ=" + freq;
  if (pick(0, 1) == 0) rule += ";INTERVAL=" + std::to_string(pick(1, 4));
  // A counted BYDAY, BYMONTHDAY and BYSETPOS only with months and years: with days and weeks
  // they do not map, and libical searches for seconds through some of them.
  switch (pick(0, 4)) {
    case 0:
      rule += ";BYDAY=" + std::string(pick.From(days));
      break;
    case 1:
      if (ofMonths) rule += ";BYMONTHDAY=" + std::string(pick.From(monthDays));
      break;
    case 2:
      if (ofMonths) rule += ";BYDAY=" + std::string(pick.From(counted));
      break;
    case 3:
      // The | 1 makes the position odd and so never 0, which BYSETPOS does not allow: -2 becomes
      // -1, 0 becomes 1 and 2 becomes 3.
      if (ofMonths)
        rule += ";BYDAY=" + std::string(pick.From(days)) +
                ";BYSETPOS=" + std::to_string(pick(-3, 3) | 1);
      break;
    default:
      break;
  }
  if (rule.starts_with("FREQ=YEARLY") && pick(0, 3) != 0)
    rule += ";BYMONTH=" + std::to_string(pick(1, 12));
  // Only the two lists have a comma after 28. With position -1 they mean the last listed day that
  // the month has: 28,29,30 gives the 30th in April and the 28th or 29th in February.
  if (ofMonths && rule.find("BYMONTHDAY=28,") != std::string::npos) rule += ";BYSETPOS=-1";
  // The first two letters of a day list are one day: "TU,TH" gives WKST=TU.
  if (pick(0, 1) == 0) rule += ";WKST=" + std::string(pick.From(days)).substr(0, 2);
  rule += pick.From(times);
  switch (pick(0, 2)) {
    case 0:
      rule += ";COUNT=" + std::to_string(pick(1, 30));
      break;
    case 1:
      // The year is drawn apart from DTSTART's, so the end may come before the start.
      rule += ";UNTIL=" + Format("%04d0601T120000", pick(2021, 2032));
      break;
    default:
      break;
  }
  return rule;
}

TEST(RRuleAgainstLibical, ImportedRulesGiveLibicalsEvents) {
  TPick pick(2445);
  int imported = 0;
  for (int round = 0; round < 3000; ++round) {
    // Filled by RandomRule and, in four rounds of five, replaced by the rule's first event if
    // there is one. In the other rounds DTSTART may be a moment that the rule itself does not
    // name.
    std::string dtStart;
    const std::string rule = RandomRule(pick, dtStart);
    // Mostly with DTSTART on the rule's first event, as a calendar writes it.
    if (pick(0, 4) != 0)
      if (const auto first = LibicalEvents(dtStart, rule, 1); !first.empty())
        dtStart = RRuleStampText(first.front());
    TIntfPtr<IOrbSchedule> schedule;
    try {
      schedule = ScheduleFromRRule("DTSTART:" + dtStart + "\nRRULE:" + rule);
    } catch (const ScheduleError&) {
      continue;
    }
    ++imported;
    const std::vector<TTimeStamp> own = ScheduleEvents(*schedule, kCompared);
    // Enumerated from the same, possibly moved, dtStart that the schedule was read from; the drawn
    // one could count the events differently.
    const std::vector<TTimeStamp> peer = LibicalEvents(dtStart, rule, kCompared);
    ASSERT_EQ(EventsText(own), EventsText(peer))
        << round << ": DTSTART:" << dtStart << " RRULE:" << rule;
  }
  EXPECT_GT(imported, 900) << imported;
}

}  // namespace

}  // namespace orb
