#include "cli/LineOutput.h"

#include <unistd.h>

#include <cerrno>

namespace orb {

TLineOutput::TLineOutput(int fd) : FFd(fd), FLineByLine(::isatty(fd) == 1) {
  FBuffer.reserve(BlockSize);
}

bool TLineOutput::Add(std::string_view line) {
  const std::lock_guard lock(FMutex);
  if (FClosed || FError != 0) return false;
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
  FMutex.lock();  // held to the end of the program
  if (!FClosed && FError == 0) WriteAll();
  FClosed = true;
}

bool TLineOutput::WriteAll() {
  std::size_t done = 0;
  while (done < FBuffer.size()) {
    const ssize_t n = ::write(FFd, FBuffer.data() + done, FBuffer.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      FError = n < 0 ? errno : EIO;
      FBuffer.clear();
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  FBuffer.clear();
  return true;
}

}  // namespace orb
