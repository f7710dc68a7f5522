// A scheduler firing into a Qt window: an event every 100 ms, three times; each firing is
// delivered to the window's thread and shown in its label, and the program ends after the last.
#include <orbschedule/qt_delivery.h>
#include <orbschedule/scheduler.h>
#include <orbschedule/toolkit/DateUtils.h>

#include <QApplication>
#include <QLabel>
#include <QTimer>

using namespace orb;

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel window("waiting");
  window.show();

  TIntfPtr<IOrbSchedule> every100ms = CreateSchedule();
  every100ms->SetStartDate(DateTimeToTimeStamp(Now()));
  every100ms->SetRecurringType(TScheduleRecurringKind::srkDaily);
  Query<IOrbDailySchedule>(every100ms)->SetInterval(1);
  Query<IOrbScheduleDayFrequency>(every100ms)->SetInterval(100);
  every100ms->SetEndType(TScheduleEndKind::sekTriggerCount);
  every100ms->SetEndCount(3);

  Scheduler scheduler;
  scheduler.add(
      "tick", every100ms, deliver_to(window, [&](const Firing& firing) {
        window.setText(QString("%1 #%2").arg(firing.name.c_str()).arg(firing.trigger_count));
        std::printf("%s\n", qPrintable(window.text()));
        if (firing.trigger_count == 3) app.quit();
      }));
  QTimer::singleShot(10'000, &app, [&] { app.exit(1); });  // never waits for ever
  return app.exec();
}
