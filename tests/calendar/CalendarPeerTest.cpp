// systemd calendar events and cron lines, read and written, against the tools that define
// them: systemd-analyze (its clock fixed with faketime) and python3-croniter.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "engine/CronLine.h"
#include "engine/OrbScheduleDescription.h"
#include "engine/OrbScheduleError.h"
#include "engine/SystemdCalendar.h"
#include "toolkit/CivilCalendar.h"

namespace orb {

namespace {

// Both sides stop at this many events, so whole lists can be compared; a schedule of a single
// moment gives a shorter list.
constexpr int kIterations = 8;
// The expressions read are run from kNow; the schedules written from their start, the
// midnight after kBeforeStart.
constexpr const char* kNow = "2024-03-04 12:00:07";
// Both tools give events strictly after their clock, so it stands one second before midnight: an
// event at 00:00:00 of the start day is then among theirs, as it is among ours.
constexpr const char* kBeforeStart = "2024-03-03 23:59:59";

// Must name the same moment as kNow: 12 * 3,600,000 + 7,000 = 43,207,000 ms is 12:00:07. Change
// both together, or the two sides start at different times.
TTimeStamp NowStamp() {
  return {12 * 3'600'000 + 7'000, static_cast<std::int32_t>(CivilToDayNumber(2024, 3, 4))};
}

// The midnight that begins the day of NowStamp, one second after kBeforeStart.
TTimeStamp StartStamp() {
  return {0, NowStamp().Date};
}

// Found out by opening the file for reading, so one that cannot be read counts as not installed.
bool Installed(const char* path) {
  return std::ifstream(path).good();
}

// Runs a shell command and collects its standard output. The exit status is dropped and a pipe
// that does not open gives an empty text, so callers notice a failure by the number of results
// they parse.
std::string Output(const std::string& command) {
  std::string text;
  if (std::FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
      text.append(buffer, n);
    // Waits for the command to end, so that the caller may then delete the files it read.
    pclose(pipe);
  }
  return text;
}

// Turns the "at or after" of OurEvents into the "after" of the tools, one millisecond being the
// smallest step of a stamp. Nothing carries into Date, which is fine for NowStamp at noon but not
// for the last millisecond of a day.
TTimeStamp Plus1(TTimeStamp stamp) {
  ++stamp.Time;
  return stamp;
}

// Single quotes keep the shell from expanding the '*' of an expression or splitting it at its
// spaces. The text must hold no single quote itself.
std::string Quoted(const std::string& text) {
  return "'" + text + "'";
}

// The events at or after `from`, as "2024-03-05 09:00:00" (milliseconds cut, as systemd
// prints them), those before counted.
std::vector<std::string> OurEvents(IOrbSchedule& schedule, const TTimeStamp& from) {
  std::vector<std::string> events;
  schedule.Reset();
  // The first event may fall on `from` itself; the loop then walks on from event to event with
  // NextEvent.
  TTimeStamp event = schedule.NextEventAfter(from, true);
  // A null stamp means that no event is left, which ends the list of "2024-03-05 09:00" after one
  // entry.
  while (!IsNullTimeStamp(event) && events.size() < kIterations) {
    // Integer division drops the milliseconds: 36,000,500 becomes 36,000,000. Events half a second
    // apart therefore appear twice with the same text, as they do in the systemd output.
    const TTimeStamp cut{event.Time / 1000 * 1000, event.Date};
    std::string text = DescriptionStampText(cut);
    // The description leaves out seconds that are zero: "2024-03-05 09:00" has 16 characters and
    // needs ":00" to match the tools' form.
    if (text.size() == 16) text += ":00";
    events.push_back(text);
    event = schedule.NextEvent(false);
  }
  return events;
}

// For each expression, the elapses systemd-analyze prints after now.
std::vector<std::vector<std::string>> SystemdElapses(const std::vector<std::string>& exprs,
                                                     const char* now) {
  // One process handles all the expressions under one fixed clock. UTC keeps the machine's own
  // zone and its summer time out of the printed elapses.
  std::string command = std::string("TZ=UTC faketime ") + Quoted(now) +
                        " systemd-analyze calendar --iterations=" + std::to_string(kIterations);
  for (const std::string& e : exprs) command += " " + Quoted(e);
  const std::string out = Output(command + " 2>&1");
  std::vector<std::vector<std::string>> blocks;
  // Only lines with these labels count. Other lines, such as the one telling how far off an elapse
  // is, are passed over.
  const std::regex kind(R"((Normalized form|Next elapse|Iter\. #\d+):)");
  // Takes the date and time out of the line and leaves the weekday before it and the zone after
  // it.
  const std::regex moment(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)");
  std::size_t from = 0;
  while (from < out.size()) {
    std::size_t to = out.find('\n', from);
    // A last line without a line end reaches to the end of the text.
    if (to == std::string::npos) to = out.size();
    const std::string text = out.substr(from, to - from);
    from = to + 1;
    std::smatch k, m;
    if (!std::regex_search(text, k, kind)) continue;
    // This line opens the block of the next expression, even when no elapse follows, so block i
    // stays with expression i. It must be tested before the moment: the normalized form of
    // "2024-03-05 09:00" holds a date and time itself and would otherwise count as an elapse.
    if (k[1] == "Normalized form")
      blocks.emplace_back();
    else if (!blocks.empty() && std::regex_search(text, m, moment))
      blocks.back().push_back(m[0]);
  }
  return blocks;
}

// For each line, the next events croniter gives after now, or {"refused"}.
std::vector<std::vector<std::string>> CroniterEvents(const std::vector<std::string>& lines,
                                                     const char* now) {
  // The cron lines come through standard input, one to a row, and so need no quoting. [:-1] drops
  // the empty piece after the last line end. Each line gives one row of output, its events parted
  // by '|' in the form that OurEvents builds.
  std::string script =
      "import sys\nfrom datetime import datetime\nfrom croniter import croniter\n"
      "for line in sys.stdin.read().split('\\n')[:-1]:\n"
      "  it = croniter(line, datetime.fromisoformat('" +
      std::string(now) +
      "'))\n"
      "  print('|'.join(str(it.get_next(datetime)) for _ in range(" +
      std::to_string(kIterations) + ")))\n";
  // Named for this process: the tests run side by side.
  const std::string dir = testing::TempDir() + "/cron_peer_" + std::to_string(getpid());
  std::filesystem::create_directories(dir);
  std::ofstream(dir + "/cron_peer.py") << script;
  std::ofstream input(dir + "/cron_peer.in");
  for (const std::string& l : lines) input << l << "\n";
  // Closing writes out what is still buffered; python would otherwise read a file that lacks its
  // last lines.
  input.close();
  const std::string out =
      Output("/usr/bin/python3 " + dir + "/cron_peer.py < " + dir + "/cron_peer.in");
  std::filesystem::remove_all(dir);
  std::vector<std::vector<std::string>> events;
  std::size_t from = 0;
  while (from < out.size()) {
    const std::size_t to = out.find('\n', from);
    std::vector<std::string> row;
    const std::string text = out.substr(from, to - from);
    for (std::size_t a = 0; a < text.size();) {
      // Behind the last '|' find gives npos, which min turns into the end of the row; a then lies
      // past the size and the loop ends.
      const std::size_t b = std::min(text.find('|', a), text.size());
      row.push_back(text.substr(a, b - a));
      a = b + 1;
    }
    events.push_back(row);
    from = to + 1;
  }
  return events;
}

// Each entry must be one that ScheduleFromCalendar reads, as a refusal fails the test; what it
// refuses belongs in the table of refusals below.
const std::vector<std::string> kCalendarExpressions = {
    "Mon..Fri 09:00",
    "Mon,Thu 07:30",
    "Sat,Sun *-*-* 10:15:30",
    "Sat *-*-* 08..17:00/15:00",
    "*-*-* 08..17:00/15:00",
    "*:0/15",
    "*-*-* 9,12,15,18:00",
    "*-*-* 08..16/2:30",
    "minutely",
    "hourly",
    "daily",
    "weekly",
    "monthly",
    "yearly",
    "*-*-15 12:00",
    "*-*~01 23:00",
    "*-*~03",
    "*-02~01 06:00",
    "*-02-28",
    "*-04-30 08:00",
    "Fri *-*~01..07 18:00",
    "Sun *-*~08..14 10:00",
    "Mon *-*-01..07 09:00",
    "Tue *-*-22..28 10:00",
    "*-03-01 09:30",
    "*-*-* 12:30:00..30/0.5",
    "*-*-* 13:*:00/0.5",
    "*-*-* 13:00:00/15",
    "*-*-* 23:59:59",
    "2024-03-05 09:00",
    "2024-03-05 09:00:00.250",
    "03-05 09:00",
};

// Reads each expression as of kNow and compares its next events with systemd's. For "minutely"
// both lists run from 12:01:00 to 12:08:00, since the minute of 12:00:07 has already begun.
TEST(CalendarAgainstSystemd, EveryExpressionReadGivesSystemdsElapses) {
  if (!Installed("/usr/bin/systemd-analyze") || !Installed("/usr/bin/faketime"))
    GTEST_SKIP() << "systemd-analyze or faketime is not installed (scripts/deps.sh)";
  const auto elapses = SystemdElapses(kCalendarExpressions, kNow);
  // Ends the test here when the tool printed too few blocks, as elapses[i] below would read past
  // the end.
  ASSERT_EQ(elapses.size(), kCalendarExpressions.size());
  for (std::size_t i = 0; i < kCalendarExpressions.size(); ++i) {
    const std::string& e = kCalendarExpressions[i];
    // Caught inside the loop, so that one refused expression is reported and the others are still
    // compared.
    try {
      const auto schedule = ScheduleFromCalendar(e, NowStamp());
      EXPECT_EQ(OurEvents(*schedule, Plus1(NowStamp())), elapses[i]) << e;
    } catch (const ScheduleError& error) {
      ADD_FAILURE() << e << ": " << error.Message();
    }
  }
}

// Shared by the calendar and the cron refusals. Part is searched for within the reason, so the
// wording around it may change.
struct TRefusal {
  const char* Text;
  const char* Part;  // what the reason must name
};

TEST(CalendarAgainstSystemd, WhatIsNoOneScheduleIsRefusedNamingThePart) {
  // Spacing is judged over the whole run of events: 9,10,12:00 has gaps of one and two hours, and
  // 10/0.25 steps by a quarter second up to 59.75 but then waits 10.25 seconds for the next
  // minute's 10.
  const TRefusal cases[] = {
      {"*-*-31", "day 31 is not in every month"},
      {"*-02-29", "day 29 is not in every month"},
      {"*-1,7-01", "the months 1,7"},
      {"*-*-01,15", "one day a month"},
      {"*-03-* 09:00", "every day of the months 3"},
      {"*-*-* 9,10,12:00", "not evenly spaced"},
      {"*:*:10/0.25", "not evenly spaced"},
      {"2024-*-* 09:00", "a year (2024)"},
      {"Tue 2024-03-04 09:00", "not on one of the days"},
      {"*-*-* 09:00 UTC", "a time zone (UTC)"},
      {"Mon *-*-02..08", "one day of the week"},
      {"Mon,Tue *-*-01..07", "one day of the week"},
      {"quarterly", "the months 1,4,7,10"},
      {"*-*-* 09:00:00.0001", "more than milliseconds"},
      {"*-*-* */2:00", "is no number"},
      {"Sun..Mon", "is not within"},
      {"Fry 09:00", "\"Fry\" is no day of the week"},
      {"*-*-* 24:00", "the hour: 24..24 is not within 0..23"},
      {"*-*-* 0/0:00", "a step of 0"},
      {"", "an empty calendar expression"},
      {"*-*-* 09:00 extra", "a time zone (extra)"},
  };
  for (const TRefusal& c : cases) {
    try {
      ScheduleFromCalendar(c.Text, NowStamp());
      // Reached only when nothing was thrown, which means that the text was accepted.
      ADD_FAILURE() << c.Text << " was read";
    } catch (const ScheduleError& e) {
      // The subject is the command line option the text came from; the cron test below expects its
      // own.
      EXPECT_EQ(e.Subject(), "--calendar") << c.Text;
      EXPECT_NE(e.Reason().find(c.Part), std::string::npos) << c.Text << ": " << e.Reason();
    }
  }
}

TEST(CalendarAgainstSystemd, AFieldThatRepeatsItselfIsRefusedInTimeBoundByItsLength) {
  // Each 00/0.001 names all 60,000 milliseconds of a minute, so five of them name 300,000 values,
  // more than the four times over that the reason speaks of.
  std::string seconds = "*-*-* *:*:";
  for (int i = 0; i < 5; ++i) seconds += "00/0.001,";
  seconds += "0";
  try {
    ScheduleFromCalendar(seconds, NowStamp());
    ADD_FAILURE() << "read";
  } catch (const ScheduleError& e) {
    EXPECT_NE(e.Reason().find("more than four times over"), std::string::npos) << e.Reason();
  }
}

// No line restricts both the day of the month and the day of the week, which ScheduleFromCron
// refuses. Sunday appears both as 0 and as 7.
const std::vector<std::string> kCronLines = {
    "30 7 * * 1,4", "*/15 8-17 * * 1-5", "0 9 * * mon-fri", "0 0 1 * *",      "@daily",
    "@hourly",      "@weekly",           "@monthly",        "@yearly",        "0 12 15 * *",
    "0 6 28 2 *",   "0 */2 * * *",       "0,30 9 * * 0",    "0 9 * * 7",      "0 9 1 jan *",
    "*/5 * * * *",  "59 23 * * sat,sun", "*/15 8-17 * * 6", "0 8-20/4 * * *", "10 9 30 4 *",
};

TEST(CronAgainstCroniter, EveryLineReadGivesCronitersEvents) {
  // Looks for the package in the folder where the system's /usr/bin/python3 finds it, the
  // interpreter that CroniterEvents runs.
  if (!Installed("/usr/lib/python3/dist-packages/croniter/__init__.py"))
    GTEST_SKIP() << "python3-croniter is not installed (scripts/deps.sh)";
  const auto expected = CroniterEvents(kCronLines, kNow);
  // As with systemd, a script that failed gives too few rows, and expected[i] must not be reached
  // then.
  ASSERT_EQ(expected.size(), kCronLines.size());
  for (std::size_t i = 0; i < kCronLines.size(); ++i) {
    try {
      const auto schedule = ScheduleFromCron(kCronLines[i], NowStamp());
      EXPECT_EQ(OurEvents(*schedule, Plus1(NowStamp())), expected[i]) << kCronLines[i];
    } catch (const ScheduleError& error) {
      ADD_FAILURE() << kCronLines[i] << ": " << error.Message();
    }
  }
}

TEST(CronAgainstCroniter, WhatIsNoOneScheduleIsRefusedNamingThePart) {
  const TRefusal cases[] = {
      {"0 9 1 * 1", "both restricted"},
      {"0 9 */2 * 1-5", "both restricted"},
      {"*/7 * * * *", "not evenly spaced"},
      {"0 9 31 * *", "day 31 is not in every month"},
      {"0 9 1 1,7 *", "the months 1,7"},
      {"0 9 * 3 *", "every day of the months 3"},
      {"@reboot", "@reboot is no time"},
      {"0 9 * *", "a line of 4 fields"},
      {"0 0 9 * * *", "a line of 6 fields"},
      {"60 * * * *", "the minute: 60..60 is not within 0..59"},
      {"0 9 * * 8", "the day of the week: 8..8 is not within 0..7"},
      {"0 9 * * fry", "\"fry\" is no number or name"},
      {"0 9-8 * * *", "is not within"},
  };
  for (const TRefusal& c : cases) {
    try {
      ScheduleFromCron(c.Text, NowStamp());
      ADD_FAILURE() << c.Text << " was read";
    } catch (const ScheduleError& e) {
      EXPECT_EQ(e.Subject(), "--cron") << c.Text;
      EXPECT_NE(e.Reason().find(c.Part), std::string::npos) << c.Text << ": " << e.Reason();
    }
  }
}

// Schedules of every kind, interval 1 and no end, with windows that are and are not products.
TIntfPtr<IOrbSchedule> GeneratedSchedule(std::mt19937& rng) {
  // Both bounds can come up. Each draw moves the shared generator on, so an added or removed pick
  // changes all the schedules that follow.
  const auto pick = [&rng](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(rng);
  };
  TIntfPtr<IOrbSchedule> s = CreateSchedule();
  s->SetStartDate(StartStamp());
  // One of four kinds; the switch below names three of them, and its default sets up the yearly
  // one.
  s->SetRecurringType(static_cast<TScheduleRecurringKind>(pick(1, 4)));
  const auto frequency = Query<IOrbScheduleDayFrequency>(s);
  struct TWindow {
    int From, To, Every;  // minutes; Every 0: once
  };
  // 480 to 1065 every 15 is 08:00 to 17:45, all four quarters of the hours 8 to 17, and so a
  // product of hours and minutes. Ending at 1080 adds 18:00 without 18:15, which is none.
  static const TWindow windows[] = {{540, 540, 0},   {450, 450, 0},   {480, 1065, 15},
                                    {480, 1080, 15}, {60, 1380, 120}, {0, 1439, 1},
                                    {600, 630, 5},   {0, 1425, 15},   {725, 725, 0}};
  const TWindow& w = windows[pick(0, std::size(windows) - 1)];
  // Minutes become milliseconds: 540 * 60,000 = 32,400,000, which is 09:00.
  frequency->SetStartTime(static_cast<std::uint32_t>(w.From * 60'000));
  frequency->SetEndTime(static_cast<std::uint32_t>(w.To * 60'000));
  frequency->SetInterval(static_cast<std::uint32_t>(w.Every * 60'000));
  switch (s->RecurringType()) {
    case TScheduleRecurringKind::srkDaily:
      Query<IOrbDailySchedule>(s)->SetEveryWeekDay(pick(0, 1) == 1);
      break;
    case TScheduleRecurringKind::srkWeekly:
      // One bit for each day of the week. Starting at 1 leaves out the empty set, and 127 is all
      // seven days.
      Query<IOrbWeeklySchedule>(s)->SetDaysOfWeek(
          TScheduleWeekDays::FromBits(static_cast<std::uint8_t>(pick(1, 127))));
      break;
    case TScheduleRecurringKind::srkMonthly: {
      const auto m = Query<IOrbMonthlySchedule>(s);
      // The first factor makes the product 0 in at least half of the draws, so that plain days of
      // the month are not crowded out by the other index kinds.
      m->SetIndexKind(static_cast<TScheduleIndexKind>(pick(0, 1) * pick(0, 10)));
      // Either a day from 1 to 31 or an index from 1 to 5 with either sign, a negative one
      // counting from the month's end. An index of 0 does not come up.
      if (m->IndexKind() == TScheduleIndexKind::sikNone)
        m->SetDay(static_cast<std::uint32_t>(pick(1, 31)));
      else
        m->SetIndexValue(pick(1, 5) * (pick(0, 1) ? 1 : -1));
      break;
    }
    default: {
      const auto y = Query<IOrbYearlySchedule>(s);
      y->SetMonth(static_cast<std::uint32_t>(pick(1, 12)));
      y->SetIndexKind(static_cast<TScheduleIndexKind>(pick(0, 1) * pick(0, 10)));
      if (y->IndexKind() == TScheduleIndexKind::sikNone)
        y->SetDay(static_cast<std::uint32_t>(pick(1, 31)));
      else
        y->SetIndexValue(pick(1, 5) * (pick(0, 1) ? 1 : -1));
      break;
    }
  }
  return s;
}

// A written text with the events of the schedule it came from, kept together so that a tool's
// answer can be compared later.
struct TWritten {
  std::string Text;
  std::vector<std::string> Events;
};

// What `write` gives for generated schedules it does not refuse, with their events; each
// one also reads back, with `read`, to a schedule of the same events.
template <class Write, class Read>
std::vector<TWritten> WrittenSchedules(Write write, Read read) {
  // The fixed seed brings the same schedules on each run with the same standard library, so a
  // failure can be repeated.
  std::mt19937 rng(20261221);
  std::vector<TWritten> written;
  for (int round = 0; round < 400; ++round) {
    const auto schedule = GeneratedSchedule(rng);
    std::string text;
    try {
      text = write(*schedule);
    } catch (const ScheduleError&) {
      // A refusal is a proper answer here, as not every schedule has a form. The callers ask for a
      // least number of texts, so that refusing nearly everything does not pass.
      continue;
    }
    const std::vector<std::string> events = OurEvents(*schedule, StartStamp());
    // The text is read as of the same midnight the schedule starts at, so both lists begin at the
    // same moment.
    EXPECT_EQ(OurEvents(*read(text, StartStamp()), StartStamp()), events) << text;
    written.push_back({text, events});
  }
  return written;
}

TEST(CalendarAgainstSystemd, EveryExpressionWrittenHasTheSchedulesEvents) {
  if (!Installed("/usr/bin/systemd-analyze") || !Installed("/usr/bin/faketime"))
    GTEST_SKIP() << "systemd-analyze or faketime is not installed (scripts/deps.sh)";
  const auto written = WrittenSchedules(ScheduleToCalendar, ScheduleFromCalendar);
  // Guards against a writer that refuses too much: the loop below would pass with nothing to
  // compare.
  ASSERT_GT(written.size(), 50u);
  std::vector<std::string> texts;
  for (const TWritten& w : written) texts.push_back(w.Text);
  // All texts go to the tool in one call, in the order of `written`, which is what lets index i
  // pair them again.
  const auto elapses = SystemdElapses(texts, kBeforeStart);
  ASSERT_EQ(elapses.size(), written.size());
  for (std::size_t i = 0; i < written.size(); ++i)
    EXPECT_EQ(elapses[i], written[i].Events) << written[i].Text;
}

TEST(CronAgainstCroniter, EveryLineWrittenHasTheSchedulesEvents) {
  if (!Installed("/usr/lib/python3/dist-packages/croniter/__init__.py"))
    GTEST_SKIP() << "python3-croniter is not installed (scripts/deps.sh)";
  const auto written = WrittenSchedules(ScheduleToCron, ScheduleFromCron);
  // A lower bar than for the calendar, since cron has no form for some schedules that systemd can
  // write, such as those with seconds or with the last Friday.
  ASSERT_GT(written.size(), 30u);
  std::vector<std::string> lines;
  for (const TWritten& w : written) lines.push_back(w.Text);
  const auto expected = CroniterEvents(lines, kBeforeStart);
  ASSERT_EQ(expected.size(), written.size());
  for (std::size_t i = 0; i < written.size(); ++i)
    EXPECT_EQ(expected[i], written[i].Events) << written[i].Text;
}

TEST(CalendarWriting, WhatHasNoFormIsRefusedNamingWhy) {
  struct TCase {
    const char* Name;
    // A plain function pointer, so the lambdas in the table can capture nothing and work only on
    // the schedule they are given.
    void (*Setup)(IOrbSchedule&);
    const char* Calendar;  // the reason's words, or the text written
    const char* Cron;
  };
  const TCase cases[] = {
      {"every 2 days",
       [](IOrbSchedule& s) {
         s.SetRecurringType(TScheduleRecurringKind::srkDaily);
         Query<IOrbDailySchedule>(&s)->SetInterval(2);
       },
       "every 2 days counts from the start", "every 2 days counts from the start"},
      {"an end",
       [](IOrbSchedule& s) {
         s.SetRecurringType(TScheduleRecurringKind::srkDaily);
         s.SetEndType(TScheduleEndKind::sekTriggerCount);
         s.SetEndCount(3);
       },
       "never end", "never end"},
      {"random distances",
       [](IOrbSchedule& s) {
         s.SetRecurringType(TScheduleRecurringKind::srkDaily);
         Query<IOrbScheduleDayFrequency>(&s)->SetInterval2(1000);
       },
       "random distances", "random distances"},
      {"08:00 to 18:00 every 15 minutes",
       [](IOrbSchedule& s) {
         s.SetRecurringType(TScheduleRecurringKind::srkDaily);
         const auto f = Query<IOrbScheduleDayFrequency>(&s);
         f->SetStartTime(8 * 3'600'000);
         f->SetEndTime(18 * 3'600'000);
         // Gives 41 events a day: four in each of the hours 8 to 17 and a single one at 18:00.
         f->SetInterval(900'000);
       },
       "every 15 minutes from 08:00 to 18:00 is no product",
       "every 15 minutes from 08:00 to 18:00 is no product"},
      {"the 30th, or the last day",
       [](IOrbSchedule& s) {
         s.SetRecurringType(TScheduleRecurringKind::srkMonthly);
         // February has no 30th, so the schedule takes another day there, which neither form can
         // express.
         Query<IOrbMonthlySchedule>(&s)->SetDay(30);
       },
       "falls back to another day", "falls back to another day"},
      {"the last Friday",
       [](IOrbSchedule& s) {
         s.SetRecurringType(TScheduleRecurringKind::srkMonthly);
         const auto m = Query<IOrbMonthlySchedule>(&s);
         m->SetIndexKind(TScheduleIndexKind::sikFriday);
         // The last Friday is the one within the last seven days, hence ~01..07. In April 2024
         // these are the 24th to the 30th, and the Friday is the 26th.
         m->SetIndexValue(-1);
         // An interval of 0 means once a day. Left as created, the interval is half a second, as
         // the "half seconds" case shows.
         Query<IOrbScheduleDayFrequency>(&s)->SetInterval(0);
       },
       "Fri *-*~01..07 00:00:00", "a day counted from the month's end"},
      {"the second Tuesday",
       [](IOrbSchedule& s) {
         s.SetRecurringType(TScheduleRecurringKind::srkMonthly);
         const auto m = Query<IOrbMonthlySchedule>(&s);
         m->SetIndexKind(TScheduleIndexKind::sikTuesday);
         // The first Tuesday falls on one of the days 1 to 7, so the second falls on 8 to 14. Cron
         // would run on every Tuesday and on all of those days as well.
         m->SetIndexValue(2);
         Query<IOrbScheduleDayFrequency>(&s)->SetInterval(0);
       },
       "Tue *-*-08..14 00:00:00", "cron takes a day when either matches"},
      {"half seconds",
       [](IOrbSchedule& s) { s.SetRecurringType(TScheduleRecurringKind::srkDaily); },
       "*-*-* *:*:00/0.500", "cron's times are whole minutes"},
      {"one moment",
       [](IOrbSchedule& s) {
         // No recurring type is set, so the start is the only event: 32,400,250 ms is
         // 09:00:00.250. It replaces the start given before Setup runs.
         s.SetStartDate({9 * 3'600'000 + 250, NowStamp().Date});
       },
       "2024-03-04 09:00:00.250", "a single moment has no cron form"},
  };
  for (const TCase& c : cases) {
    const auto schedule = CreateSchedule();
    schedule->SetStartDate(NowStamp());
    c.Setup(*schedule);
    // Gives the written text or, on a refusal, the reason, so that one column of the table serves
    // for both outcomes.
    const auto said = [&](auto write) {
      try {
        return write(*schedule);
      } catch (const ScheduleError& e) {
        return e.Reason();
      }
    };
    EXPECT_NE(said(ScheduleToCalendar).find(c.Calendar), std::string::npos)
        << c.Name << ": " << said(ScheduleToCalendar);
    EXPECT_NE(said(ScheduleToCron).find(c.Cron), std::string::npos)
        << c.Name << ": " << said(ScheduleToCron);
  }
}

}  // namespace

}  // namespace orb
