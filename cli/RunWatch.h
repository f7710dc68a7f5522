// The watch over a run of orbsched: SIGINT, SIGTERM and SIGPIPE end the program with every
// line written whole (exit 130, 143 and 0), also in the middle of a long computation, and a
// computation that takes longer than a second says on stderr what it is doing (one line,
// rewritten in place on a terminal).
//
// The signal handlers only note the signal and wake a watching thread (which is what is safe
// in a handler); that thread writes the waiting lines and ends the program. The run tells the
// watch what it is computing before each call into the engine, so the watch needs nothing of
// the engine. A reader that stops taking the output holds up neither the end (the watch
// does not wait for that write) nor the truth on stderr (it says the output waits).
//
// SIGINT and SIGTERM are noted from the start of the program (CatchEndSignals): one that
// comes before the run ends it as soon as the watch starts, with the same status.
#pragma once

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <mutex>
#include <thread>

#include "cli/LineOutput.h"

namespace orb {

// Notes SIGINT and SIGTERM from now on, and lets them through where the starting process held
// them back (its signal mask is inherited). Called first in main.
void CatchEndSignals();
// The SIGINT or SIGTERM noted so far, or 0.
int EndSignal() noexcept;
// The exit status for a run ended by `signal`: 128 + the signal, 0 for SIGPIPE.
int ExitStatusOf(int signal) noexcept;

class TRunWatch {
 public:
  // Catches the three signals and starts the watching thread, which ends the program at once
  // for a signal noted before. One watch at a time.
  TRunWatch(TLineOutput& out, int errFd);
  // Stops the thread and puts the former handlers back.
  ~TRunWatch();
  TRunWatch(const TRunWatch&) = delete;
  TRunWatch& operator=(const TRunWatch&) = delete;

  // The run computes from now on what `doing` (a text that outlives the watch) says.
  void Computing(const char* doing);
  // The run has finished one more step of what it computes, and goes on with the next one:
  // cheap enough for every event.
  void Stepped() noexcept {
    FSteps.fetch_add(1, std::memory_order_relaxed);
    if (FShown.load(std::memory_order_acquire)) ClearProgress();
  }

 private:
  void Watch();
  [[noreturn]] void EndBySignal(int signal);
  const char* Doing() const noexcept;
  void ShowProgress(const char* doing, std::int64_t seconds);
  void ClearProgress();

  TLineOutput& FOut;
  int FErrFd;
  bool FErrIsTerminal;
  int FWake[2] = {-1, -1};  // the self-pipe: the handlers and the destructor write to [1]
  struct sigaction FFormer[3] = {};
  std::atomic<const char*> FDoing{nullptr};
  std::atomic<std::int64_t> FSince{0};   // steady-clock nanoseconds when FDoing was set
  std::atomic<std::uint64_t> FSteps{0};  // steps told by Stepped
  std::atomic<bool> FStop{false};
  std::atomic<bool> FShown{false};  // a progress line waits on the terminal
  std::mutex FProgress;             // writing and clearing that line
  std::int64_t FShownSeconds = -1;  // under FProgress
  const char* FShownDoing = nullptr;
  std::thread FThread;
};

}  // namespace orb
