// Named events that fire once they are added: a collection of scheduled events of its own,
// watched by the schedule thread, with each event planned at its schedule's next event.
//
//   orb::Scheduler scheduler;
//   auto id = scheduler.add("standup", schedule, [](const orb::Firing& f) { ... });
//   ...
//   scheduler.replace(id, other);        // from the new schedule's next event on
//   std::string text = scheduler.save(); // the stream's text form
//   scheduler.load(text, handler);       // the events read back fire too
//
// Handlers run on the schedule thread (<orbschedule/qt_delivery.h> takes them to a QObject's
// thread). A handler may add, replace and remove events, also its own, and every
// call may come from any thread: each takes the schedule thread's lock, so it waits while the
// thread fires. An error that a handler raises goes to the schedule thread's error handler
// (SetErrorHandler), and the event goes on to its next moment.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <orbschedule/engine/OrbSchedule.h>

namespace orb {

using local_ms = std::chrono::local_time<std::chrono::milliseconds>;

// The events of a scheduler by their number, never reused by the same scheduler.
enum class EventId : std::uint64_t {};

// One firing of an event: its name, the moment it was due and its number among the schedule's
// events (1 for the first).
struct Firing {
  std::string name;
  local_ms due;
  std::uint32_t trigger_count = 0;
  friend bool operator==(const Firing&, const Firing&) = default;
};

class Scheduler {
 public:
  using Handler = std::function<void(const Firing&)>;

  // Registers the scheduler's events with the schedule thread and starts the thread.
  Scheduler();
  // Removes every event; no handler of this scheduler runs once it has returned.
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // The event fires at each of the schedule's events from now on, calling `handler`. The
  // scheduler holds the schedule and moves it on as the event fires: change it only through
  // replace.
  EventId add(std::string name, TIntfPtr<IOrbSchedule> schedule, Handler handler);
  // False when there is no such event (already removed, or of another scheduler).
  bool remove(EventId id);
  // The event goes on with `schedule` from now on, keeping its name and handler. An unknown id
  // raises std::out_of_range.
  void replace(EventId id, TIntfPtr<IOrbSchedule> schedule);

  // The events as the text form of the component stream (names and schedules).
  std::string save() const;
  // Adds the events of a text that save() wrote, each firing through `handler`. A text that
  // does not read raises the stream's error and adds nothing.
  std::vector<EventId> load(std::string_view text, Handler handler);

  // The number of events, and the names of the events in the order they were added.
  std::size_t size() const;
  std::vector<std::string> names() const;

 private:
  struct State;
  std::unique_ptr<State> FState;
};

}  // namespace orb
