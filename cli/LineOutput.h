// The lines of a run on a file descriptor: held in a buffer as whole lines and written with
// write(2), so that whatever ends the program finds only complete lines written or waiting.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>

namespace orb {

class TLineOutput {
 public:
  // Lines go out one by one on a terminal, in blocks of whole lines elsewhere.
  explicit TLineOutput(int fd);
  TLineOutput(const TLineOutput&) = delete;
  TLineOutput& operator=(const TLineOutput&) = delete;

  // Adds `line` and its line end; false once a write has failed (nothing more is taken).
  bool Add(std::string_view line);
  // Writes what waits; false when a write failed.
  bool Flush();
  // errno of the first failed write; 0 while all went out.
  int Error();

  // For the end of the program from another thread: writes what waits and then takes no
  // more lines, also from the thread that is adding one now (it waits for that line first).
  // A reader that takes nothing is not waited for longer than ExitWait, neither for the line
  // being written nor for what waits: the program ends with what went out, in whole lines
  // (a block of at most BlockSize bytes goes into a pipe in one piece or not at all).
  void FlushForExit();

  // A write is under way now; true for as long as a reader that takes nothing holds it.
  bool Writing() const noexcept { return FWriting.load(std::memory_order_relaxed); }

 private:
  bool WriteAll();
  void WriteWithin(std::chrono::milliseconds wait);

  static constexpr std::size_t BlockSize = 4096;  // a pipe takes this much in one piece
  static constexpr std::chrono::milliseconds ExitWait{200};

  int FFd;
  bool FLineByLine;
  std::timed_mutex FMutex;
  std::atomic<bool> FWriting{false};
  std::string FBuffer;
  int FError = 0;
  bool FClosed = false;
};

}  // namespace orb
