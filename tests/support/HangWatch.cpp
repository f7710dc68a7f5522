/*
 * Ends the whole process when a GoogleTest test overruns its time limit. Listener callbacks on the
 * test's thread set a deadline at each start and clear it at each end, while a background thread
 * sleeps on the condition variable until the deadline changes or passes. TCaseNote puts its text
 * into the same state, so a report can quote it.
 */
#include "tests/support/HangWatch.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

namespace orb {

namespace {

// What the watch knows: the running test, its deadline and its note. Shared by the test's
// thread and the watch's thread, and only ever read or written under the mutex.
struct TWatchState {
  std::mutex Lock;
  std::condition_variable_any Changed;
  std::string Test;
  std::string Note;
  std::optional<std::chrono::steady_clock::time_point> Deadline;
};

// Never destroyed: the watch's thread may still wait on it while the program's statics go.
TWatchState& State() {
  static TWatchState* const state = new TWatchState;
  return *state;
}

// Called with the lock held, so the name and note can't change while they are printed.
[[noreturn]] void ReportHang(const TWatchState& state, std::chrono::seconds limit) {
  std::fprintf(stderr, "\n%s did not finish within %lld s and is stopped as hung.\n",
               state.Test.c_str(), static_cast<long long>(limit.count()));
  if (!state.Note.empty()) std::fprintf(stderr, "It was working on: %s\n", state.Note.c_str());
  std::fflush(stderr);
  // Skips static destructors and atexit handlers, which could block on whatever the stuck test
  // holds.
  std::_Exit(1);
}

class THangWatch : public ::testing::EmptyTestEventListener {
 public:
  explicit THangWatch(std::chrono::seconds limit)
      : FLimit(limit), FThread([this](std::stop_token stop) { Watch(stop); }) {}

  void OnTestStart(const ::testing::TestInfo& info) override {
    TWatchState& state = State();
    std::lock_guard lock(state.Lock);
    state.Test = std::string(info.test_suite_name()) + "." + info.name();
    state.Note.clear();
    state.Deadline = std::chrono::steady_clock::now() + FLimit;
    state.Changed.notify_all();
  }

  void OnTestEnd(const ::testing::TestInfo&) override {
    TWatchState& state = State();
    std::lock_guard lock(state.Lock);
    state.Deadline.reset();
    state.Changed.notify_all();
  }

 private:
  void Watch(std::stop_token stop) {
    TWatchState& state = State();
    std::unique_lock lock(state.Lock);
    while (!stop.stop_requested()) {
      if (!state.Deadline) {
        state.Changed.wait(lock, stop, [&] { return state.Deadline.has_value(); });
        continue;
      }
      const auto deadline = *state.Deadline;
      if (std::chrono::steady_clock::now() >= deadline) ReportHang(state, FLimit);
      // Comparing with the copied deadline catches a quick change of tests: with a 60 s limit, if
      // one test ends and the next starts 5 s later, 65 differs from 60 and the loop waits anew.
      state.Changed.wait_until(lock, stop, deadline, [&] { return state.Deadline != deadline; });
    }
  }

  std::chrono::seconds FLimit;
  // Declared last: FLimit is set before the thread starts, and destruction stops and joins the
  // thread first.
  std::jthread FThread;
};

}  // namespace

TCaseNote::TCaseNote(std::string text) {
  TWatchState& state = State();
  std::lock_guard lock(state.Lock);
  // Needs no notify, as the note is read only for a report.
  state.Note = std::move(text);
}

TCaseNote::~TCaseNote() {
  TWatchState& state = State();
  std::lock_guard lock(state.Lock);
  state.Note.clear();
}

void InstallHangWatch(std::chrono::seconds limit) {
  if (const char* seconds = std::getenv("ORB_HANG_SECONDS")) {
    char* end = nullptr;
    const long value = std::strtol(seconds, &end, 10);
    // "90" gives 90 s; "90s" or "0" leaves the caller's limit.
    if (end != seconds && *end == '\0' && value > 0) limit = std::chrono::seconds(value);
  }
  ::testing::UnitTest::GetInstance()->listeners().Append(new THangWatch(limit));
}

}  // namespace orb
