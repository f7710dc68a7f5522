// Asks an installed schedule for its event and prints the test-run line of it.
#include <cstdio>
#include <string>

#include "engine/OrbSchedule.h"
#include "engine/OrbScheduleTestRun.h"

using namespace orb;

int main() {
  TIntfPtr<IOrbSchedule> schedule = CreateSchedule();
  TTimeStamp start = DateTimeToTimeStamp(EncodeDate(2024, 3, 5));
  start.Time = 9 * 3'600'000 + 30 * 60'000 + 15'250;
  schedule->SetStartDate(start);
  const TTimeStamp event = schedule->NextEvent(false);
  const std::string line(FormatTestLogLine(*schedule, event).View());
  std::printf("%s\n", line.c_str());
  return line == "00001 (0001): 05-03-2024@09:30:15.250" ? 0 : 1;
}
