// A scheduler firing into a console program: an event every 100 ms, three times, each firing
// printed as it comes on the schedule thread; the program ends after the last.
#include <orbschedule/scheduler.h>
#include <orbschedule/toolkit/DateUtils.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>

using namespace orb;

int main() {
  TIntfPtr<IOrbSchedule> every100ms = CreateSchedule();
  every100ms->SetStartDate(DateTimeToTimeStamp(Now()));
  every100ms->SetRecurringType(TScheduleRecurringKind::srkDaily);
  Query<IOrbDailySchedule>(every100ms)->SetInterval(1);  // every day, not Monday to Friday only
  Query<IOrbScheduleDayFrequency>(every100ms)->SetInterval(100);
  every100ms->SetEndType(TScheduleEndKind::sekTriggerCount);
  every100ms->SetEndCount(3);

  std::mutex mutex;
  std::condition_variable done;
  unsigned fired = 0;
  Scheduler scheduler;
  scheduler.add("tick", every100ms, [&](const Firing& firing) {
    std::printf("%s #%u\n", firing.name.c_str(), firing.trigger_count);
    std::lock_guard lock(mutex);
    if (++fired == 3) done.notify_one();
  });

  std::unique_lock lock(mutex);
  return done.wait_for(lock, std::chrono::seconds(10), [&] { return fired == 3; }) ? 0 : 1;
}
