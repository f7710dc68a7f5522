// Asks an installed schedule for its event and prints the test-run line of it; the package's
// version and the scheduled events come along without Qt.
#include <orbschedule/engine/OrbSchedule.h>
#include <orbschedule/engine/OrbScheduleTestRun.h>
#include <orbschedule/events/RynScheduledEvents.h>
#include <orbschedule/toolkit/OrbVersion.h>
#include <cstdio>
#include <string>

using namespace orb;

static_assert(ORB_VERSION_MAJOR == 0 && ORB_VERSION_MINOR >= 2);

int main() {
  TIntfPtr<IOrbSchedule> schedule = CreateSchedule();
  TTimeStamp start = DateTimeToTimeStamp(EncodeDate(2024, 3, 5));
  start.Time = 9 * 3'600'000 + 30 * 60'000 + 15'250;
  schedule->SetStartDate(start);
  const TTimeStamp event = schedule->NextEvent(false);
  const std::string line(FormatTestLogLine(*schedule, event).View());
  std::printf("OrbSchedule %s: %s\n", ORB_VERSION_STRING, line.c_str());

  // A schedule error from inside the library is caught here by its own type.
  try {
    ApplyScheduleValueText(*schedule, "RecurringType", "srkHourly");
    return 1;
  } catch (const Exception& e) {
    std::printf("refused: %s\n", e.Message().c_str());
  }
  return line == "00001 (0001): 05-03-2024@09:30:15.250" ? 0 : 1;
}
