// A DTSTART and RRULE text to a schedule: a rule that does not map must give ScheduleError;
// one that maps must come back through RRULE out with the same events (or be refused there
// with ScheduleError too).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/OrbScheduleError.h"
#include "engine/RRuleExport.h"
#include "engine/RRuleImport.h"

using namespace orb;

namespace {

bool SameEvents(IOrbSchedule& a, IOrbSchedule& b) {
  a.Reset();
  b.Reset();
  for (int i = 0; i < 20; ++i) {
    const TTimeStamp x = a.NextEvent(false), y = b.NextEvent(false);
    if (x != y) return false;
    if (IsNullTimeStamp(x)) return true;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  TIntfPtr<IOrbSchedule> schedule;
  try {
    schedule = ScheduleFromRRule(text);
  } catch (const ScheduleError&) {
    return 0;
  }
  std::string exported;
  try {
    exported = ScheduleToRRuleText(*schedule);
  } catch (const ScheduleError&) {
    return 0;
  }
  if (!SameEvents(*schedule, *ScheduleFromRRule(exported))) std::abort();
  return 0;
}
