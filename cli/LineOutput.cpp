/*
 * Gathers lines in one buffer and writes them to a descriptor in blocks, keeping the first error
 * of WriteAll. The public calls here take FMutex, and WriteAll and WriteWithin rely on their
 * caller holding it. FlushForExit polls before it writes, so a stalled reader cannot keep the
 * program from ending.
 */
#include "cli/LineOutput.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace orb {

TLineOutput::TLineOutput(int fd) : FFd(fd), FLineByLine(::isatty(fd) == 1) {
  FBuffer.reserve(BlockSize);
}

bool TLineOutput::Add(std::string_view line) {
  const std::lock_guard lock(FMutex);
  if (FClosed || FError != 0) return false;
  // With 4000 bytes waiting, a line of 95 fits exactly with its line end (4096); one of 96 sends
  // the 4000 out first.
  if (FBuffer.size() + line.size() + 1 > BlockSize && !WriteAll()) return false;
  FBuffer += line;
  FBuffer += '\n';
  return !FLineByLine || WriteAll();
}

bool TLineOutput::Flush() {
  const std::lock_guard lock(FMutex);
  return FError == 0 && WriteAll();
}

int TLineOutput::Error() {
  const std::lock_guard lock(FMutex);
  return FError;
}

void TLineOutput::FlushForExit() {
  // Held to the end of the program; a write that the reader holds up keeps it.
  if (!FMutex.try_lock_for(ExitWait)) return;
  if (!FClosed && FError == 0) WriteWithin(ExitWait);
  FClosed = true;
}

bool TLineOutput::WriteAll() {
  // An atomic, so that Writing() can be asked while this thread holds FMutex in a blocked write.
  FWriting.store(true, std::memory_order_relaxed);
  std::size_t done = 0;
  while (done < FBuffer.size()) {
    const ssize_t n = ::write(FFd, FBuffer.data() + done, FBuffer.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      FError = n < 0 ? errno : EIO;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  FWriting.store(false, std::memory_order_relaxed);
  // Emptied after a failure too; FError then makes Add refuse further lines.
  FBuffer.clear();
  return FError == 0;
}

// Writes what waits as long as the descriptor takes it within `wait` each time.
void TLineOutput::WriteWithin(std::chrono::milliseconds wait) {
  pollfd out{FFd, POLLOUT, 0};
  std::size_t done = 0;
  while (done < FBuffer.size() && ::poll(&out, 1, static_cast<int>(wait.count())) > 0 &&
         (out.revents & POLLOUT)) {
    const ssize_t n = ::write(FFd, FBuffer.data() + done, FBuffer.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  FBuffer.clear();
}

}  // namespace orb
