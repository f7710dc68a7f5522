// Runs the built orbsched binary as a child process and collects what it printed.
#pragma once

#include <string>
#include <vector>

namespace orb {

struct TProcessResult {
  std::string Out;
  std::string Err;
  int ExitCode = -1;  // the exit status, or -1 when the child did not exit normally
};

// Runs orbsched with `args` (after the program name) and standard input on the file
// `inputPath`; stdout and stderr are kept apart.
TProcessResult RunOrbsched(const std::vector<std::string>& args,
                           const std::string& inputPath = "/dev/null");

// Runs orbsched with stdout on a pipe of which only `keepBytes` bytes are read before the
// read end is closed.
TProcessResult RunOrbschedIntoClosedPipe(const std::vector<std::string>& args,
                                         std::size_t keepBytes);

// Runs orbsched with stdout on the file `path` (such as /dev/full).
TProcessResult RunOrbschedInto(const std::vector<std::string>& args, const std::string& path);

// Runs orbsched with stdout on a file and sends it `signal` after `afterMilliseconds`. A
// child that has not ended 20 seconds later is killed (ExitCode -1).
TProcessResult RunOrbschedUntilSignal(const std::vector<std::string>& args, int signal,
                                      int afterMilliseconds);

// Runs orbsched with stdout on a pipe that nobody reads, sends it `signal` after
// `afterMilliseconds` and then reads what the pipe holds. With `signalFirst` the signal is
// sent before orbsched starts, held back by the signal mask it inherits (as a parent may leave
// it), so that it waits before the run begins. A child that has not ended 20 seconds later is
// killed.
TProcessResult RunOrbschedIntoStalledPipe(const std::vector<std::string>& args, int signal,
                                          int afterMilliseconds, bool signalFirst = false);

// Runs orbsched with its address space limited to `bytes` (RLIMIT_AS); killed after 60 s.
TProcessResult RunOrbschedWithMemoryLimit(const std::vector<std::string>& args, std::size_t bytes);

// The same with stderr on a terminal (a pseudo-terminal whose output lands in Err).
TProcessResult RunOrbschedUntilSignalWithTerminal(const std::vector<std::string>& args, int signal,
                                                  int afterMilliseconds);

// The lines of a text, without their line ends.
std::vector<std::string> Lines(const std::string& text);

// A file in the temporary folder that is removed again with the object.
class TTempFile {
 public:
  explicit TTempFile(const std::string& content);
  ~TTempFile();
  TTempFile(const TTempFile&) = delete;
  TTempFile& operator=(const TTempFile&) = delete;
  const std::string& Path() const { return FPath; }

 private:
  std::string FPath;
};

}  // namespace orb
