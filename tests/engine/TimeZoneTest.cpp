// Wall times and instants in zones of the tz database and in the machine's local time.
#include "engine/OrbTimeZone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "ScheduleCoreSupport.h"
#include "engine/OrbForwardInstants.h"
#include "engine/OrbSchedule.h"
#include "toolkit/SysUtils.h"

namespace orb {

namespace {

namespace chr = std::chrono;
using namespace std::chrono_literals;
using core_test::kHour;
using core_test::kMinute;

TInstant Utc(int year, unsigned month, unsigned day, int hours, int minutes, int seconds = 0,
             int ms = 0) {
  return TInstant{chr::sys_days{chr::year{year} / chr::month{month} / chr::day{day}}} +
         chr::hours{hours} + chr::minutes{minutes} + chr::seconds{seconds} + chr::milliseconds{ms};
}

std::string UtcText(TInstant instant) {
  const auto days = chr::floor<chr::days>(instant);
  const chr::year_month_day date{days};
  const chr::hh_mm_ss<chr::milliseconds> clock{instant - days};
  return Format("%.4d-%.2u-%.2uT%.2d:%.2d:%.2d.%.3dZ", int(date.year()), unsigned(date.month()),
                unsigned(date.day()), int(clock.hours().count()), int(clock.minutes().count()),
                int(clock.seconds().count()), int(clock.subseconds().count()));
}

struct TransitionCase {
  const char* zone;
  TTimeStamp wall;
  TInstant instant;
  chr::seconds offset;
};

// Both changes of each year in zones that shift by an hour, by half an hour, and by a whole
// day; the instants as Python's zoneinfo gives them with fold 0.
const TransitionCase kTransitions[] = {
    // Europe/Berlin: 02:00 CET becomes 03:00 CEST; 03:00 CEST becomes 02:00 CET.
    {"Europe/Berlin", Day(2024, 3, 31, 2 * kHour - 1), Utc(2024, 3, 31, 0, 59, 59, 999), 1h},
    {"Europe/Berlin", Day(2024, 3, 31, 2 * kHour), Utc(2024, 3, 31, 1, 0), 2h},
    {"Europe/Berlin", Day(2024, 3, 31, 2 * kHour + 30 * kMinute), Utc(2024, 3, 31, 1, 30), 2h},
    {"Europe/Berlin", Day(2024, 3, 31, 3 * kHour), Utc(2024, 3, 31, 1, 0), 2h},
    {"Europe/Berlin", Day(2024, 10, 27, 2 * kHour - 1), Utc(2024, 10, 26, 23, 59, 59, 999), 2h},
    {"Europe/Berlin", Day(2024, 10, 27, 2 * kHour + 30 * kMinute), Utc(2024, 10, 27, 0, 30), 2h},
    {"Europe/Berlin", Day(2024, 10, 27, 3 * kHour - 1), Utc(2024, 10, 27, 0, 59, 59, 999), 2h},
    {"Europe/Berlin", Day(2024, 10, 27, 3 * kHour), Utc(2024, 10, 27, 2, 0), 1h},
    // America/New_York: 02:00 EST becomes 03:00 EDT; 02:00 EDT becomes 01:00 EST.
    {"America/New_York", Day(2024, 3, 10, 2 * kHour + 30 * kMinute), Utc(2024, 3, 10, 7, 30), -4h},
    {"America/New_York", Day(2024, 3, 10, 3 * kHour), Utc(2024, 3, 10, 7, 0), -4h},
    {"America/New_York", Day(2024, 11, 3, kHour + 30 * kMinute), Utc(2024, 11, 3, 5, 30), -4h},
    {"America/New_York", Day(2024, 11, 3, 2 * kHour), Utc(2024, 11, 3, 7, 0), -5h},
    // Australia/Lord_Howe: half an hour, 02:00 becomes 02:30 and 02:00 becomes 01:30.
    {"Australia/Lord_Howe", Day(2024, 10, 6, 2 * kHour + 15 * kMinute), Utc(2024, 10, 5, 15, 45),
     11h},
    {"Australia/Lord_Howe", Day(2024, 10, 6, 2 * kHour + 30 * kMinute), Utc(2024, 10, 5, 15, 30),
     11h},
    {"Australia/Lord_Howe", Day(2024, 4, 7, kHour + 45 * kMinute), Utc(2024, 4, 6, 14, 45), 11h},
    {"Australia/Lord_Howe", Day(2024, 4, 7, 2 * kHour), Utc(2024, 4, 6, 15, 30), 10h + 30min},
    // Pacific/Apia skipped 30 December 2011: 23:59:59 of the 29th (-10:00) was followed by
    // 00:00 of the 31st (+14:00).
    {"Pacific/Apia", Day(2011, 12, 29, 23 * kHour + 59 * kMinute), Utc(2011, 12, 30, 9, 59), -10h},
    {"Pacific/Apia", Day(2011, 12, 30, 9 * kHour), Utc(2011, 12, 30, 19, 0), 14h},
    {"Pacific/Apia", Day(2011, 12, 31, 0), Utc(2011, 12, 30, 10, 0), 14h},
    {"Pacific/Apia", Day(2011, 12, 31, 9 * kHour), Utc(2011, 12, 30, 19, 0), 14h},
    // Far from today: the rules beyond the last listed change, and local mean time.
    {"Europe/Berlin", Day(2050, 7, 1, 12 * kHour), Utc(2050, 7, 1, 10, 0), 2h},
    {"America/New_York", Day(1800, 6, 1, 0), Utc(1800, 6, 1, 4, 56, 2), -(4h + 56min + 2s)},
};

TEST(TimeZone, WallTimesBecomeInstantsByTheRulesOfRfc5545) {
  for (const TransitionCase& c : kTransitions) {
    const std::string row = std::string(c.zone) + " " + core_test::Text(c.wall);
    const TTimeZone zone = TTimeZone::Named(c.zone);
    const TZonedInstant zoned = zone.InstantOf(c.wall);
    EXPECT_EQ(UtcText(zoned.Instant), UtcText(c.instant)) << row;
    EXPECT_EQ(zoned.Offset, c.offset) << row;
    EXPECT_EQ(zone.OffsetAt(zoned.Instant), c.offset) << row;
  }
}

TEST(TimeZone, AnInstantShowsItsOwnWallTime) {
  const struct {
    const char* zone;
    TInstant instant;
    TTimeStamp wall;
  } cases[] = {
      {"Europe/Berlin", Utc(2024, 3, 31, 1, 30), Day(2024, 3, 31, 3 * kHour + 30 * kMinute)},
      // Both passes of the repeated hour show the same wall time.
      {"Europe/Berlin", Utc(2024, 10, 27, 0, 30), Day(2024, 10, 27, 2 * kHour + 30 * kMinute)},
      {"Europe/Berlin", Utc(2024, 10, 27, 1, 30), Day(2024, 10, 27, 2 * kHour + 30 * kMinute)},
      {"Pacific/Apia", Utc(2011, 12, 30, 9, 59), Day(2011, 12, 29, 23 * kHour + 59 * kMinute)},
      {"Pacific/Apia", Utc(2011, 12, 30, 10, 0), Day(2011, 12, 31, 0)},
      {"UTC", Utc(1970, 1, 1, 0, 0), Day(1970, 1, 1, 0)},
      {"UTC", Utc(1969, 12, 31, 23, 59, 59, 999), Day(1969, 12, 31, 24 * kHour - 1)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(core_test::Text(TTimeZone::Named(c.zone).WallTimeAt(c.instant)),
              core_test::Text(c.wall))
        << c.zone << " " << UtcText(c.instant);
}

TEST(TimeZone, TheSecondPassOfARepeatedHourSearchesFromItsEnd) {
  // The wall times 02:00 to 02:59 were the instants of their first pass; searching from the
  // second pass must not find them again.
  const TTimeZone berlin = TTimeZone::Named("Europe/Berlin");
  const struct {
    TInstant instant;
    TTimeStamp wall;
  } cases[] = {
      {Utc(2024, 10, 27, 0, 30), Day(2024, 10, 27, 2 * kHour + 30 * kMinute)},
      {Utc(2024, 10, 27, 1, 0), Day(2024, 10, 27, 3 * kHour - 1)},
      {Utc(2024, 10, 27, 1, 59, 59, 999), Day(2024, 10, 27, 3 * kHour - 1)},
      {Utc(2024, 10, 27, 2, 0), Day(2024, 10, 27, 3 * kHour)},
      {Utc(2024, 3, 31, 1, 0), Day(2024, 3, 31, 3 * kHour)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(core_test::Text(berlin.SearchWallTimeAt(c.instant)), core_test::Text(c.wall))
        << UtcText(c.instant);
}

TEST(TimeZone, NamesAreTheTzDatabasesExactly) {
  EXPECT_EQ(TTimeZone::Named("Europe/Berlin").Name(), "Europe/Berlin");
  EXPECT_EQ(TTimeZone::Named("US/Eastern").Name(), "US/Eastern");
  EXPECT_TRUE(TTimeZone::Named("").IsLocal());
  EXPECT_EQ(TTimeZone{}.Name(), "");
  EXPECT_EQ(TTimeZone::Named("Europe/Berlin"), TTimeZone::Named("Europe/Berlin"));
  EXPECT_NE(TTimeZone::Named("Europe/Berlin"), TTimeZone{});
  // Files beside the zones, paths and near misses are no zones.
  for (const char* name :
       {"europe/berlin", "Europe/Berlin ", "Mars/Base", "../../etc/passwd", "/etc/localtime",
        "Europe", "zone.tab", "tzdata.zi", "leapseconds", "Europe//Berlin", "Europe/Berlin\n"}) {
    EXPECT_FALSE(TTimeZone::Find(name)) << name;
    try {
      TTimeZone::Named(name);
      ADD_FAILURE() << name;
    } catch (const EOrbScheduleError& e) {
      EXPECT_EQ(e.Message(), "Unknown time zone \"" + std::string(name) + "\"");
    }
  }
  EXPECT_FALSE(TTimeZone::Find(std::string_view("Europe/Berlin\0x", 15)));
}

TEST(TimeZone, TheListNamesEveryZoneOnceAndEachIsFound) {
  const std::vector<std::string> names = TimeZoneNames();
  ASSERT_FALSE(names.empty());
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
  for (const char* expected : {"Europe/Berlin", "America/New_York", "Pacific/Apia", "UTC"})
    EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
  for (const std::string& name : names) EXPECT_TRUE(TTimeZone::Find(name)) << name;
}

TEST(TimeZone, ForwardInstantsPassOverWhatAlreadyFired) {
  TForwardInstants forward;
  EXPECT_TRUE(forward.Accept(Utc(2024, 3, 31, 1, 0)));
  EXPECT_TRUE(forward.Accept(Utc(2024, 3, 31, 1, 30)));
  EXPECT_FALSE(forward.Accept(Utc(2024, 3, 31, 1, 0)));
  EXPECT_FALSE(forward.Accept(Utc(2024, 3, 31, 1, 30)));
  EXPECT_TRUE(forward.Accept(Utc(2024, 3, 31, 1, 30, 0, 1)));
}

// Every quarter hour of every day with a change, 1990 to 2060, in zones that shift by an hour
// both ways, by half an hour and by a day, against Python's zoneinfo (fold 0 is RFC 5545's
// choice). Past 2037 the zone files give only a rule, which zoneinfo reads.
TEST(TimeZone, InstantsAgreeWithPythonsZoneinfoAcrossEveryChange) {
  if (std::system("/usr/bin/python3 -c 'import zoneinfo' 2>/dev/null") != 0)
    GTEST_SKIP() << "no /usr/bin/python3 with zoneinfo";
  const std::string path = ::testing::TempDir() + "orb-zone-instants.txt";
  std::size_t rows = 0;
  {
    std::ofstream out(path);
    for (const char* name : {"Europe/Berlin", "America/New_York", "Australia/Lord_Howe",
                             "Pacific/Apia", "America/Santiago"}) {
      const TTimeZone zone = TTimeZone::Named(name);
      for (TTimeStamp day = Day(1990, 1, 1); day.Date < Day(2061, 1, 1).Date; ++day.Date) {
        if (zone.InstantOf(day).Offset == zone.InstantOf({0, day.Date + 1}).Offset) continue;
        for (std::int32_t time = 0; time < 24 * kHour; time += 15 * kMinute) {
          const TTimeStamp wall{time, day.Date};
          const TZonedInstant zoned = zone.InstantOf(wall);
          const TStampMoment moment = StampMoment(wall);
          out << name << ' ' << moment.Date.Year << ' ' << moment.Date.Month << ' '
              << moment.Date.Day << ' ' << time / kMinute << ' '
              << zoned.Instant.time_since_epoch().count() << ' ' << zoned.Offset.count() << '\n';
          ++rows;
        }
      }
    }
  }
  ASSERT_GT(rows, 0u);
  const std::string script =
      "import sys, zoneinfo, datetime as d\n"
      "for line in open(sys.argv[1]):\n"
      "  z, y, m, day, minutes, ms, off = line.split()\n"
      "  w = d.datetime(int(y), int(m), int(day), tzinfo=zoneinfo.ZoneInfo(z)) + "
      "d.timedelta(minutes=int(minutes))\n"
      "  w = w.replace(fold=0)\n"
      "  u = int((w - d.datetime(1970, 1, 1, tzinfo=d.timezone.utc)).total_seconds() * 1000)\n"
      "  o = int(w.astimezone(d.timezone.utc).astimezone(zoneinfo.ZoneInfo(z)).utcoffset()"
      ".total_seconds())\n"
      "  if u != int(ms) or o != int(off): print(line.strip(), 'zoneinfo:', u, o)\n";
  const std::string command = "/usr/bin/python3 -c \"" + script + "\" " + path;
  std::FILE* python = popen(command.c_str(), "r");
  ASSERT_NE(python, nullptr);
  std::string differences;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, python)) differences += buffer;
  EXPECT_EQ(pclose(python), 0);
  EXPECT_EQ(differences, "");
  std::remove(path.c_str());
}

// The machine's local time follows TZ, through the C library: the same wall times give the
// same instants as the zones of the tz database do.
class LocalTimeZone : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* tz = std::getenv("TZ")) FSaved = tz;
  }
  void TearDown() override {
    if (FSaved)
      setenv("TZ", FSaved->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  static void Use(const char* tz) {
    setenv("TZ", tz, 1);
    tzset();
  }

 private:
  std::optional<std::string> FSaved;
};

TEST_F(LocalTimeZone, FollowsTzAsTheNamedZonesDo) {
  for (const TransitionCase& c : kTransitions) {
    if (c.wall.Date < Day(1971, 1, 1).Date) continue;  // local mean time lies past 64-bit libc's
    Use(c.zone);
    const std::string row = std::string(c.zone) + " " + core_test::Text(c.wall);
    const TZonedInstant local = TTimeZone{}.InstantOf(c.wall);
    EXPECT_EQ(UtcText(local.Instant), UtcText(c.instant)) << row;
    EXPECT_EQ(local.Offset, c.offset) << row;
    EXPECT_EQ(core_test::Text(TTimeZone{}.WallTimeAt(c.instant)),
              core_test::Text(TTimeZone::Named(c.zone).WallTimeAt(c.instant)))
        << row;
  }
}

TEST_F(LocalTimeZone, APosixRuleInTzIsFollowedToo) {
  Use("CET-1CEST,M3.5.0,M10.5.0/3");
  const TTimeZone berlin = TTimeZone::Named("Europe/Berlin");
  for (const TTimeStamp wall : {Day(2024, 3, 31, 2 * kHour + 30 * kMinute),
                                Day(2024, 10, 27, 2 * kHour + 30 * kMinute), Day(2024, 7, 1)})
    EXPECT_EQ(TTimeZone{}.InstantOf(wall), berlin.InstantOf(wall)) << core_test::Text(wall);
}

// A zoned schedule's "now" is the zone's wall time at the machine's instant; in the second pass
// of a repeated hour the events of that hour fired in the first and are not found again.
TEST_F(LocalTimeZone, NowIsTheZonesWallTime) {
  Use("UTC");
  const struct {
    TInstant now;
    TTimeStamp next;
  } cases[] = {
      {Utc(2024, 3, 31, 0, 50), Day(2024, 3, 31, kHour + 55 * kMinute)},
      {Utc(2024, 10, 27, 0, 20), Day(2024, 10, 27, 2 * kHour + 25 * kMinute)},  // first pass
      {Utc(2024, 10, 27, 1, 20), Day(2024, 10, 27, 3 * kHour)},                 // second pass
      {Utc(2024, 10, 27, 2, 20), Day(2024, 10, 27, 3 * kHour + 25 * kMinute)},
  };
  for (const auto& c : cases) {
    const TIntfPtr<IOrbSchedule> s = CreateSchedule();
    s->SetStartDate(Day(2024, 1, 1));
    s->SetRecurringType(TScheduleRecurringKind::srkDaily);
    Query<IOrbDailySchedule>(s)->SetEveryWeekDay(false);
    Query<IOrbScheduleDayFrequency>(s)->SetInterval(5 * kMinute);
    s->SetTimeZone(TTimeZone::Named("Europe/Berlin"));
    const TTimeStamp utcNow = UtcWallTime(c.now);
    TFixedClock clock(TimeStampToDateTime(utcNow));
    EXPECT_EQ(core_test::Text(s->NextEventAfterNow(false)), core_test::Text(c.next))
        << UtcText(c.now);
  }
}

// Catching up over many years of changes counts the wall times, one a day, and the instant of
// the next follows that day's offset, in a zone that shifts by half an hour too.
TEST(TimeZone, CatchUpOverYearsOfChangesCountsEveryDay) {
  const struct {
    const char* zone;
    TInstant now;
    TTimeStamp next;
    const char* instant;
  } cases[] = {
      {"Europe/Berlin", Utc(2024, 3, 31, 0, 0), Day(2024, 3, 31, 2 * kHour + 30 * kMinute),
       "2024-03-31T01:30:00.000Z"},
      {"Europe/Berlin", Utc(2024, 10, 27, 1, 0), Day(2024, 10, 28, 2 * kHour + 30 * kMinute),
       "2024-10-28T01:30:00.000Z"},
      {"Australia/Lord_Howe", Utc(2024, 10, 5, 15, 0), Day(2024, 10, 6, 2 * kHour + 30 * kMinute),
       "2024-10-05T15:30:00.000Z"},
  };
  for (const auto& c : cases) {
    const TTimeZone zone = TTimeZone::Named(c.zone);
    const TIntfPtr<IOrbSchedule> s = CreateSchedule();
    s->SetStartDate(Day(2000, 1, 1));
    s->SetRecurringType(TScheduleRecurringKind::srkDaily);
    Query<IOrbDailySchedule>(s)->SetEveryWeekDay(false);
    Query<IOrbScheduleDayFrequency>(s)->SetStartTime(2 * kHour + 30 * kMinute);
    Query<IOrbScheduleDayFrequency>(s)->SetInterval(0);
    s->SetTimeZone(zone);
    const TTimeStamp next = s->NextEventAfter(zone.SearchWallTimeAt(c.now), true);
    EXPECT_EQ(core_test::Text(next), core_test::Text(c.next)) << c.zone;
    EXPECT_EQ(s->TriggerCount(), c.next.Date - Day(2000, 1, 1).Date + 1) << c.zone;
    EXPECT_EQ(UtcText(zone.InstantOf(next).Instant), c.instant) << c.zone;
  }
}

}  // namespace

}  // namespace orb
