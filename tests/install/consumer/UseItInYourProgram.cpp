// The program of the README's "Use it in your program": a weekly schedule at 08:30 and its next
// five events; an event in a collection, written to text and read back; the dialog editing it.
#include <orbschedule/editor/RynScheduleEditorForm.h>
#include <orbschedule/engine/OrbScheduleTestRun.h>
#include <orbschedule/events/RynScheduledEvents.h>
#include <orbschedule/toolkit/Filer.h>
#include <orbschedule/toolkit/ObjectText.h>
#include <orbschedule/toolkit/qt/OrbApplication.h>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <memory>

using namespace orb;

// A component that publishes its events as the property `events`, as a form does.
class TEvents : public TComponent {
 public:
  TEvents() : TComponent(nullptr) { SetName("Events"); }
  std::string_view ClassName() const override { return "TEvents"; }
  const TPublishedProperties& Properties() const override {
    static const TPublishedProperties props(
        &TComponent::ClassProperties(),
        {TPublished<TEvents>::Collection<&TEvents::events>("events")});
    return props;
  }
  TRynEventCollection* events() const { return FEvents.get(); }

 private:
  std::unique_ptr<TRynEventCollection> FEvents = std::make_unique<TRynEventCollection>(this);
};

int main(int argc, char** argv) {
  TOrbApplication app(argc, argv);
  TIntfPtr<IOrbSchedule> s = CreateSchedule();
  s->SetStartDate(DateTimeToTimeStamp(EncodeDate(2024, 1, 1)));  // Monday 00:00
  s->SetRecurringType(TScheduleRecurringKind::srkWeekly);
  Query<IOrbWeeklySchedule>(s)->SetDaysOfWeek(
      {TScheduleWeekDay::swdMonday, TScheduleWeekDay::swdThursday});
  TIntfPtr<IOrbScheduleDayFrequency> day = Query<IOrbScheduleDayFrequency>(s);
  day->SetStartTime(HoursToMSecs(8) + 30 * 60'000);  // 08:30
  day->SetInterval(0);  // once a day; until then, a new schedule fires every 500 ms all day
  for (int i = 0; i < 5; ++i) {
    const TTestLogLine line = FormatTestLogLine(*s, s->NextEvent(false));
    std::printf("%.*s\n", static_cast<int>(line.Length), line.Text);
  }

  TEvents events, readBack;
  TRynEventCollectionItem* item = events.events()->Add();
  item->SetName("standup");
  item->SetSchedule(s);
  const std::string text = ObjectBinaryToText(ComponentToBinary(events));
  BinaryToComponent(ObjectTextToBinary(text), readBack);
  std::fputs(text.c_str(), stdout);
  if (ObjectBinaryToText(ComponentToBinary(readBack)) != text) return 1;  // read back whole

  TFrmScheduleEditor editor;
  editor.SetSchedule(readBack.events()->Items(0)->Schedule());
  QTimer::singleShot(0, &editor, [&] { editor.findChild<QPushButton*>("btnOk")->click(); });
  return editor.ShowModal() == TModalResult::mrOk ? 0 : 1;
}
