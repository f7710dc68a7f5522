// Wall times and instants in a zone of the tz database or in the machine's local time.
#include "engine/OrbTimeZone.h"

#include <date/tz.h>

#include <algorithm>
#include <ctime>
#include <exception>

#include "engine/OrbResources.h"
#include "toolkit/CivilCalendar.h"

namespace orb {

namespace {

namespace chr = std::chrono;
using namespace std::chrono_literals;

// The day of 1 January 1970, where the system clock counts from.
constexpr std::int64_t kEpochDay = CivilToDayNumber(1970, 1, 1);

// A wall time as milliseconds from 1 January 1970 at 00:00 on the wall clock.
std::int64_t WallMilliseconds(const TTimeStamp& wall) {
  return (std::int64_t{wall.Date} - kEpochDay) * MillisecondsPerDay + wall.Time;
}
TTimeStamp WallStamp(std::int64_t wallMilliseconds) {
  const TDayMoment moment = CarryWholeDays(kEpochDay, wallMilliseconds);
  return {static_cast<std::int32_t>(moment.Milliseconds),
          static_cast<std::int32_t>(moment.DayNumber)};
}
TInstant InstantAt(std::int64_t milliseconds) {
  return TInstant{chr::milliseconds{milliseconds}};
}

// The machine's local time, as localtime_r gives it (TZ, else /etc/localtime).
chr::seconds LocalOffsetAt(TInstant instant) {
  const auto seconds = static_cast<std::time_t>(FloorDiv(instant.time_since_epoch().count(), 1000));
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return 0s;
  return chr::seconds{local.tm_gmtoff};
}

// The C library tells only the offset at an instant, so the offsets a day before and a day
// after the wall time stand for the two sides of a change near it; a wall time that either
// offset leads back to is valid, the earlier instant first, and a wall time that neither leads
// back to lies in a gap, where the offset before it holds.
TZonedInstant LocalInstantOf(std::int64_t wallMilliseconds) {
  const TInstant asUtc = InstantAt(wallMilliseconds);
  const chr::seconds before = LocalOffsetAt(asUtc - 24h);
  const chr::seconds after = LocalOffsetAt(asUtc + 24h);
  const TInstant withBefore = asUtc - before;
  const TInstant withAfter = asUtc - after;
  const bool beforeHolds = LocalOffsetAt(withBefore) == before;
  const bool afterHolds = LocalOffsetAt(withAfter) == after;
  if (beforeHolds && (!afterHolds || withBefore <= withAfter)) return {withBefore, before};
  if (afterHolds) return {withAfter, after};
  return {withBefore, LocalOffsetAt(withBefore)};
}

// The zone files list each change up to 2037 and give the rule after that as a POSIX TZ string,
// which the library does not read: it would hold the offset of the last listed change for
// ever. Where the listing stops at 2037 for that reason, a later day is looked up a whole
// number of weeks earlier in the latest listed year that runs alike: the twelve months from
// 1 March on have the same lengths every year, so the same weekday on 1 March puts every rule
// ("the last Sunday of October") on the same day. A zone whose last change lies before 2037
// keeps its offset for ever, as it should.
constexpr std::int64_t kLastListedYear = 2037;

std::int64_t FirstOfMarch(std::int64_t year) {
  return CivilToDayNumber(year, 3, 1);
}

chr::milliseconds ListedYearShift(const date::time_zone& zone, std::int64_t milliseconds) {
  const std::int64_t day = kEpochDay + FloorDiv(milliseconds, MillisecondsPerDay);
  const TCivilDate date = DayNumberToCivil(day);
  const std::int64_t marchYear = date.Month >= 3 ? date.Year : date.Year - 1;
  if (marchYear < kLastListedYear) return chr::milliseconds{0};
  const auto listedEnd =
      date::sys_days{chr::days{CivilToDayNumber(kLastListedYear, 1, 1) - kEpochDay}};
  if (zone.get_info(listedEnd + chr::days{400}).begin < listedEnd) return chr::milliseconds{0};
  for (std::int64_t listed = kLastListedYear - 1; listed > kLastListedYear - 8; --listed) {
    if (IsoWeekDay(FirstOfMarch(listed)) == IsoWeekDay(FirstOfMarch(marchYear)))
      return chr::milliseconds{(FirstOfMarch(marchYear) - FirstOfMarch(listed)) *
                               MillisecondsPerDay};
  }
  return chr::milliseconds{0};
}

// The tz database's rules for the three cases: the first offset of the local information is
// the unique one, the earlier of a repeated wall time, and the one before a gap.
TZonedInstant NamedInstantOf(const date::time_zone& zone, std::int64_t wallMilliseconds) {
  const chr::milliseconds shift = ListedYearShift(zone, wallMilliseconds);
  const date::local_time<chr::milliseconds> local{chr::milliseconds{wallMilliseconds} - shift};
  const date::local_info info = zone.get_info(chr::floor<chr::seconds>(local));
  const TInstant instant{local.time_since_epoch() - info.first.offset + shift};
  return {instant,
          info.result == date::local_info::nonexistent ? info.second.offset : info.first.offset};
}

// The span of constant offset that holds an instant, and the one before it, of a listed year.
struct TNamedSpans {
  date::sys_info Now;
  date::sys_info Before;
  chr::milliseconds Shift;
};
TNamedSpans NamedSpansAt(const date::time_zone& zone, TInstant instant) {
  const chr::milliseconds shift = ListedYearShift(zone, instant.time_since_epoch().count());
  const date::sys_info now = zone.get_info(chr::floor<chr::seconds>(instant - shift));
  return {now, zone.get_info(now.begin - 1s), shift};
}

}  // namespace

std::optional<TTimeZone> TTimeZone::Find(std::string_view name) {
  if (name.empty()) return TTimeZone{};
  try {
    const date::time_zone* zone = date::locate_zone(name);
    // The zone's data is read at its first use: a name that is no zone file fails here.
    zone->get_info(date::sys_seconds{});
    return TTimeZone{zone};
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

TTimeZone TTimeZone::Named(std::string_view name) {
  if (std::optional<TTimeZone> zone = Find(name)) return *zone;
  throw EOrbScheduleError(orbresources::rsscheduleunknowntimezone + " \"" + std::string(name) +
                          "\"");
}

std::string TTimeZone::Name() const {
  return FZone ? std::string(FZone->name()) : std::string();
}

TZonedInstant TTimeZone::InstantOf(const TTimeStamp& wall) const {
  const std::int64_t wallMilliseconds = WallMilliseconds(wall);
  return FZone ? NamedInstantOf(*FZone, wallMilliseconds) : LocalInstantOf(wallMilliseconds);
}

chr::seconds TTimeZone::OffsetAt(TInstant instant) const {
  return FZone ? NamedSpansAt(*FZone, instant).Now.offset : LocalOffsetAt(instant);
}

TTimeStamp TTimeZone::WallTimeAt(TInstant instant) const {
  return WallStamp((instant + OffsetAt(instant)).time_since_epoch().count());
}

TTimeStamp TTimeZone::SearchWallTimeAt(TInstant instant) const {
  if (!FZone) return WallTimeAt(instant);
  const TNamedSpans spans = NamedSpansAt(*FZone, instant);
  const chr::seconds repeated = spans.Before.offset - spans.Now.offset;
  if (repeated > 0s && instant - spans.Shift < spans.Now.begin + repeated) {
    // The wall clock shows the repeated span a second time; its end is the first wall time
    // after it.
    const chr::milliseconds end{(spans.Now.begin + spans.Before.offset).time_since_epoch()};
    return WallStamp((end + spans.Shift).count() - 1);
  }
  return WallTimeAt(instant);
}

std::vector<std::string> TimeZoneNames() {
  std::vector<std::string> names;
  try {
    for (const date::time_zone& zone : date::get_tzdb().zones) names.emplace_back(zone.name());
  } catch (const std::exception&) {
    return {};
  }
  std::sort(names.begin(), names.end());
  return names;
}

TTimeStamp MachineWallTime(const TTimeZone& zone, const TTimeStamp& wall) {
  if (zone.IsLocal() || IsNullTimeStamp(wall)) return wall;
  return TTimeZone{}.WallTimeAt(zone.InstantOf(wall).Instant);
}

TTimeStamp UtcWallTime(TInstant instant) {
  return WallStamp(instant.time_since_epoch().count());
}

TInstant UtcInstantOf(const TTimeStamp& wall) {
  return InstantAt(WallMilliseconds(wall));
}

TInstant NowInstant() {
  // Now() is the machine's clock unless a clock source pins it: a wall time within a second
  // of the system clock's is that clock (whose instant is exact even in a repeated hour),
  // any other is taken as a local wall time.
  const TInstant system = chr::floor<chr::milliseconds>(chr::system_clock::now());
  const TTimeZone local;
  const std::int64_t nowWall = WallMilliseconds(DateTimeToTimeStamp(Now()));
  const std::int64_t systemWall = WallMilliseconds(local.WallTimeAt(system));
  const std::int64_t drift = nowWall - systemWall;
  if (drift > -1000 && drift < 1000) return system + chr::milliseconds{drift};
  return local.InstantOf(WallStamp(nowWall)).Instant;
}

TTimeStamp WallTimeNow(const TTimeZone& zone) {
  if (zone.IsLocal()) return DateTimeToTimeStamp(Now());
  return zone.SearchWallTimeAt(NowInstant());
}

}  // namespace orb
