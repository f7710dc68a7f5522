// The lines of a run on a file descriptor: held in a buffer as whole lines and written with
// write(2), so that whatever ends the program finds only complete lines written or waiting.
#pragma once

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
  void FlushForExit();

 private:
  bool WriteAll();

  static constexpr std::size_t BlockSize = 4096;  // a pipe takes this much in one piece

  int FFd;
  bool FLineByLine;
  std::mutex FMutex;
  std::string FBuffer;
  int FError = 0;
  bool FClosed = false;
};

}  // namespace orb
