// Helpers of the recurring-kind tests: the text of stamps as days in failure messages, and a
// schedule of one kind with direct access to its sub-object's day operations.
#pragma once

#include <ostream>
#include <string>

#include "engine/OrbSchedule.h"
#include "tests/engine/ScheduleCoreSupport.h"
#include "toolkit/SysUtils.h"

namespace orb {

inline std::string DayText(const TTimeStamp& stamp) {
  if (stamp.Date <= 0) return Format("day %d @%d", stamp.Date, stamp.Time);
  const TDecodedDate d = DecodeDate(TimeStampToDateTime(stamp));
  return Format("%.4d-%.2d-%.2d @%d", d.Year, d.Month, d.Day, stamp.Time);
}

// Failure messages show stamps as days.
inline void PrintTo(const TTimeStamp& stamp, std::ostream* os) {
  *os << DayText(stamp);
}

// A schedule of `kind` starting at `start`, its settings interface, and the sub-object
// behind it.
template <class Kind, class Settings>
struct TKindUnderTest {
  TKindUnderTest(TScheduleRecurringKind kind, const TTimeStamp& start) {
    Schedule->SetRecurringType(kind);
    Schedule->SetStartDate(start);
  }
  TIntfPtr<IOrbSchedule> Schedule = CreateSchedule();
  TIntfPtr<Settings> Intf = Query<Settings>(Schedule);
  const Kind& Days = dynamic_cast<const Kind&>(*Intf);
};

inline constexpr std::int32_t Hour = 3'600'000;
inline constexpr std::int32_t Minute = 60'000;

}  // namespace orb
