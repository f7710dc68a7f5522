#include "cli/RunWatch.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

namespace orb {

namespace {

constexpr int WatchedSignals[3] = {SIGINT, SIGTERM, SIGPIPE};

// What the handlers share with the watch: the first signal caught, and where to wake it.
std::atomic<int> gSignal{0};
std::atomic<int> gWakeFd{-1};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void NoteSignal(int signal) {
  const int savedErrno = errno;
  int none = 0;
  gSignal.compare_exchange_strong(none, signal);
  const char byte = 1;
  const int fd = gWakeFd.load();
  if (fd >= 0) [[maybe_unused]]
    const ssize_t n = ::write(fd, &byte, 1);
  errno = savedErrno;
}

std::int64_t SteadyNow() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void WriteText(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

constexpr std::int64_t NanosPerSecond = 1'000'000'000;
constexpr int TickMilliseconds = 200;

// What the run does while a write waits for the reader.
constexpr const char* WaitingForReader = "waiting for the reader to take the output";

void Catch(int signal, struct sigaction* former) {
  struct sigaction action = {};
  action.sa_handler = NoteSignal;
  action.sa_flags = SA_RESTART;
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, former);
}

}  // namespace

void CatchEndSignals() {
  sigset_t ends;
  sigemptyset(&ends);
  for (const int s : {SIGINT, SIGTERM}) {
    sigaddset(&ends, s);
    Catch(s, nullptr);
  }
  pthread_sigmask(SIG_UNBLOCK, &ends, nullptr);
}

int EndSignal() noexcept {
  return gSignal.load();
}

int ExitStatusOf(int signal) noexcept {
  if (signal == SIGPIPE) return 0;  // the reader has seen enough
  return 128 + signal;
}

TRunWatch::TRunWatch(TLineOutput& out, int errFd)
    : FOut(out), FErrFd(errFd), FErrIsTerminal(::isatty(errFd) == 1) {
  // A signal that came before the run: the run does not begin.
  if (const int signal = gSignal.load()) EndBySignal(signal);
  if (::pipe2(FWake, O_CLOEXEC | O_NONBLOCK) != 0) FWake[0] = FWake[1] = -1;
  gWakeFd.store(FWake[1]);
  sigset_t watched, former;
  sigemptyset(&watched);
  for (const int s : WatchedSignals) sigaddset(&watched, s);
  // The thread starts with the signals blocked, so they reach the run's own thread, whose
  // writes they may interrupt (and which then goes on with the line it was writing).
  pthread_sigmask(SIG_BLOCK, &watched, &former);
  FThread = std::thread([this] { Watch(); });
  pthread_sigmask(SIG_SETMASK, &former, nullptr);
  for (int i = 0; i < 3; ++i) Catch(WatchedSignals[i], &FFormer[i]);
}

TRunWatch::~TRunWatch() {
  for (int i = 0; i < 3; ++i) sigaction(WatchedSignals[i], &FFormer[i], nullptr);
  gWakeFd.store(-1);
  FStop.store(true);
  const char byte = 0;
  if (FWake[1] >= 0) [[maybe_unused]]
    const ssize_t n = ::write(FWake[1], &byte, 1);
  FThread.join();
  ClearProgress();
  for (const int fd : FWake)
    if (fd >= 0) ::close(fd);
}

void TRunWatch::Computing(const char* doing) {
  FSince.store(SteadyNow(), std::memory_order_relaxed);
  FDoing.store(doing, std::memory_order_release);
  if (FShown.load(std::memory_order_acquire)) ClearProgress();
}

void TRunWatch::Watch() {
  pollfd wake{FWake[0], POLLIN, 0};
  // The watch notes the time of a step when it sees one: the run does not read the clock.
  std::uint64_t seenSteps = 0;
  std::int64_t stepSince = 0;
  for (;;) {
    if (const int signal = gSignal.load()) EndBySignal(signal);
    if (FStop.load()) return;
    if (FWake[0] >= 0 && ::poll(&wake, 1, TickMilliseconds) > 0) {
      char bytes[16];
      while (::read(FWake[0], bytes, sizeof bytes) > 0) {
      }
    } else if (FWake[0] < 0) {
      std::this_thread::sleep_for(std::chrono::milliseconds(TickMilliseconds));
    }
    const char* doing = Doing();
    const std::int64_t now = SteadyNow();
    if (const std::uint64_t steps = FSteps.load(std::memory_order_relaxed); steps != seenSteps) {
      seenSteps = steps;
      stepSince = now;
    }
    const std::int64_t busy = now - std::max(FSince.load(std::memory_order_relaxed), stepSince);
    if (doing && busy > NanosPerSecond) ShowProgress(doing, busy / NanosPerSecond);
  }
}

void TRunWatch::EndBySignal(int signal) {
  FOut.FlushForExit();
  {
    const std::lock_guard lock(FProgress);
    if (FShownDoing && FErrIsTerminal) WriteText(FErrFd, "\n");
  }
  ::_exit(ExitStatusOf(signal));
}

// A write held up by the reader, or what the run said it computes.
const char* TRunWatch::Doing() const noexcept {
  return FOut.Writing() ? WaitingForReader : FDoing.load(std::memory_order_acquire);
}

void TRunWatch::ShowProgress(const char* doing, std::int64_t seconds) {
  const std::lock_guard lock(FProgress);
  // The run may have moved on since the watch looked.
  if (Doing() != doing) return;
  if (!FErrIsTerminal && FShownDoing) return;  // elsewhere the line is written once
  if (FShownDoing == doing && FShownSeconds == seconds) return;
  const std::string text =
      "orbsched: " + std::string(doing) + " (" + std::to_string(seconds) + " s so far)";
  WriteText(FErrFd, FErrIsTerminal ? "\r" + text + "\033[K" : text + "\n");
  FShownDoing = doing;
  FShownSeconds = seconds;
  FShown.store(true, std::memory_order_release);
}

void TRunWatch::ClearProgress() {
  const std::lock_guard lock(FProgress);
  if (FShownDoing && FErrIsTerminal) WriteText(FErrFd, "\r\033[K");
  FShownDoing = nullptr;
  FShownSeconds = -1;
  FShown.store(false, std::memory_order_release);
}

}  // namespace orb
