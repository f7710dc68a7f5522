// The dialog editing a saved file: the events of a scheduler saved as text, read back into a
// component, the first event's schedule edited in the dialog and the file written again. Here
// OK is pressed by a timer, so that the program also runs unattended.
//   edit_saved_file [FILE]      FILE is made first when it does not exist
#include <orbschedule/editor/RynScheduleEditorForm.h>
#include <orbschedule/events/RynScheduledEvents.h>
#include <orbschedule/scheduler.h>
#include <orbschedule/toolkit/Filer.h>
#include <orbschedule/toolkit/ObjectText.h>
#include <orbschedule/toolkit/qt/OrbApplication.h>

#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

using namespace orb;

// The root object that Scheduler::save writes: its events as the property `events`.
class TSchedulerEvents : public TComponent {
 public:
  TSchedulerEvents() : TComponent(nullptr) {}
  std::string_view ClassName() const override { return "TSchedulerEvents"; }
  const TPublishedProperties& Properties() const override {
    static const TPublishedProperties props(
        &TComponent::ClassProperties(),
        {TPublished<TSchedulerEvents>::Collection<&TSchedulerEvents::events>("events")});
    return props;
  }
  TRynEventCollection* events() const { return FEvents.get(); }

 private:
  std::unique_ptr<TRynEventCollection> FEvents = std::make_unique<TRynEventCollection>(this);
};

int main(int argc, char** argv) {
  TOrbApplication app(argc, argv);
  const std::filesystem::path file = argc > 1 ? argv[1] : "events.txt";
  if (!std::filesystem::exists(file)) {
    TIntfPtr<IOrbSchedule> s = CreateSchedule();
    s->SetStartDate(DateTimeToTimeStamp(EncodeDate(2024, 1, 1)));
    Scheduler scheduler;
    scheduler.add("backup", s, {});
    std::ofstream(file) << scheduler.save();
  }

  TSchedulerEvents events;
  std::ifstream in(file);
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  BinaryToComponent(ObjectTextToBinary(text), events);

  TFrmScheduleEditor editor;
  editor.SetSchedule(events.events()->Items(0)->Schedule());
  QTimer::singleShot(0, &editor, [&] { editor.findChild<QPushButton*>("btnOk")->click(); });
  if (editor.ShowModal() != TModalResult::mrOk) return 1;

  std::ofstream(file) << ObjectBinaryToText(ComponentToBinary(events));
  std::printf("%s: %d event(s) edited and saved\n", file.string().c_str(),
              events.events()->Count());
  return 0;
}
