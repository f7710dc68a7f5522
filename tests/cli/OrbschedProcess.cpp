// Starting orbsched with posix_spawn and collecting its output.
#include "tests/cli/OrbschedProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <type_traits>

// Starts the program at ORBSCHED_PATH with its standard streams redirected, waits for it and
// returns its exit code with the bytes it wrote. Some runners go through RunWithStdout, which
// looks after the stderr file while its caller looks after stdout; the stalled-pipe, memory-limit
// and terminal runners start the child themselves. Output sent to a temporary file is read back
// only once the child has been reaped, so it is complete.
extern char** environ;

namespace orb {

namespace {

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + ": " + std::strerror(errno));
}

std::string TempPattern() {
  const char* dir = std::getenv("TMPDIR");
  return std::string(dir && *dir ? dir : "/tmp") + "/orbsched-test-XXXXXX";
}

// A new empty temporary file, open for writing, not inherited by children.
int MakeTempFile(std::string& path) {
  path = TempPattern();
  const int fd = ::mkostemp(path.data(), O_CLOEXEC);
  if (fd < 0) Fail("mkostemp");
  return fd;
}

// Opens the file afresh by its name, so reading begins at byte 0 wherever the child's writes left
// the shared offset.
std::string ReadFileAt(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> ArgumentsOf(const std::vector<std::string>& args) {
  std::vector<std::string> argv{ORBSCHED_PATH};
  argv.insert(argv.end(), args.begin(), args.end());
  return argv;
}

// The pointers lead into the strings of `argv`, which must stay alive and unchanged until the
// child has started.
std::vector<char*> PointersTo(std::vector<std::string>& argv) {
  std::vector<char*> pointers;
  for (std::string& arg : argv) pointers.push_back(arg.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Starts orbsched with stdin on the file `inPath` and stdout, stderr on the given descriptors.
pid_t Spawn(const std::vector<std::string>& args, int outFd, int errFd, const char* inPath) {
  std::vector<std::string> argv = ArgumentsOf(args);
  std::vector<char*> pointers = PointersTo(argv);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, inPath, O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, outFd, 1);
  posix_spawn_file_actions_adddup2(&actions, errFd, 2);
  pid_t pid = 0;
  const int rc = ::posix_spawn(&pid, pointers[0], &actions, nullptr, pointers.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawn returns its error number and need not set errno, so the number is put there for
  // Fail.
  if (rc != 0) {
    errno = rc;
    Fail("posix_spawn " + argv[0]);
  }
  return pid;
}

// The same with `signal` sent to the child before it starts orbsched, held back by its
// signal mask (which orbsched inherits), so that it waits from the first instruction on.
pid_t SpawnWithSignalWaiting(const std::vector<std::string>& args, int outFd, int errFd,
                             int signal) {
  // Both vectors are filled before the fork: allocating in the child could hang on a lock that
  // another thread held at that moment.
  std::vector<std::string> argv = ArgumentsOf(args);
  std::vector<char*> pointers = PointersTo(argv);
  const pid_t pid = ::fork();
  if (pid < 0) Fail("fork");
  if (pid == 0) {  // only what is safe after fork in a threaded program
    sigset_t held;
    sigemptyset(&held);
    // Blocking has to come before the kill, or the signal's default action could end the child
    // before execve. The mask and the pending signal both survive execve.
    sigaddset(&held, signal);
    ::sigprocmask(SIG_BLOCK, &held, nullptr);
    ::kill(::getpid(), signal);
    const int in = ::open("/dev/null", O_RDONLY);
    // _exit skips the exit handlers and stream buffers copied from the test process. A failed
    // redirection or execve shows up as exit code 127.
    if (in < 0 || ::dup2(in, 0) < 0 || ::dup2(outFd, 1) < 0 || ::dup2(errFd, 2) < 0) ::_exit(127);
    ::execve(pointers[0], pointers.data(), environ);
    ::_exit(127);
  }
  return pid;
}

// A child that catches SIGINT and exits with 130 gives 130, while one killed by SIGINT itself
// gives -1, so the two can be told apart.
int ExitCodeOf(int status) {
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Wait(pid_t pid) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) Fail("waitpid");
  return ExitCodeOf(status);
}

// Waits at most `seconds` for the child, then kills it.
int WaitOrKill(pid_t pid, int seconds) {
  for (int tick = 0; tick < seconds * 100; ++tick) {
    int status = 0;
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) return ExitCodeOf(status);
    if (done < 0 && errno != EINTR) Fail("waitpid");
    ::usleep(10'000);
  }
  ::kill(pid, SIGKILL);
  // The killed child is still reaped, so no zombie stays behind. Its status is dropped: -1 is
  // returned even if it ended by itself just before the kill.
  Wait(pid);
  return -1;
}

// Runs orbsched with stdout on `outFd` and stderr on a temporary file; the caller reads
// stdout.
template <class WhileRunning>
TProcessResult RunWithStdout(const std::vector<std::string>& args, int outFd,
                             WhileRunning whileRunning, const char* inPath = "/dev/null") {
  std::string errPath;
  const int errFd = MakeTempFile(errPath);
  TProcessResult result;
  const pid_t pid = Spawn(args, outFd, errFd, inPath);
  // A callback that takes the pid must reap the child itself and return the exit code. One without
  // it only works alongside the child, and the blocking Wait follows.
  if constexpr (std::is_invocable_v<WhileRunning, TProcessResult&, pid_t>) {
    result.ExitCode = whileRunning(result, pid);
  } else {
    whileRunning(result);
    result.ExitCode = Wait(pid);
  }
  ::close(errFd);
  result.Err = ReadFileAt(errPath);
  ::unlink(errPath.c_str());
  return result;
}

}  // namespace

TProcessResult RunOrbsched(const std::vector<std::string>& args, const std::string& inputPath) {
  std::string outPath;
  const int outFd = MakeTempFile(outPath);
  TProcessResult result = RunWithStdout(
      args, outFd, [](TProcessResult&) {}, inputPath.c_str());
  ::close(outFd);
  result.Out = ReadFileAt(outPath);
  ::unlink(outPath.c_str());
  return result;
}

TProcessResult RunOrbschedIntoClosedPipe(const std::vector<std::string>& args,
                                         std::size_t keepBytes) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) Fail("pipe2");
  // The parent's write end goes first, since read could not report end of file while it stayed
  // open. Closing the only read end afterwards makes the child's later writes fail with EPIPE or
  // raise SIGPIPE.
  return RunWithStdout(args, ends[1], [&](TProcessResult& result) {
    ::close(ends[1]);
    char buffer[256];
    while (result.Out.size() < keepBytes) {
      const ssize_t got =
          ::read(ends[0], buffer, std::min(sizeof buffer, keepBytes - result.Out.size()));
      if (got <= 0) break;
      result.Out.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(ends[0]);
  });
}

TProcessResult RunOrbschedInto(const std::vector<std::string>& args, const std::string& path) {
  const int outFd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (outFd < 0) Fail("open " + path);
  TProcessResult result = RunWithStdout(args, outFd, [](TProcessResult&) {});
  ::close(outFd);
  return result;
}

TProcessResult RunOrbschedUntilSignal(const std::vector<std::string>& args, int signal,
                                      int afterMilliseconds) {
  std::string outPath;
  const int outFd = MakeTempFile(outPath);
  // The delay counts from the return of posix_spawn. A child that has ended by then is not yet
  // reaped, so its pid cannot have passed to another process when kill uses it.
  TProcessResult result = RunWithStdout(args, outFd, [&](TProcessResult&, pid_t pid) {
    ::usleep(static_cast<useconds_t>(afterMilliseconds) * 1000);
    ::kill(pid, signal);
    return WaitOrKill(pid, 20);
  });
  ::close(outFd);
  result.Out = ReadFileAt(outPath);
  ::unlink(outPath.c_str());
  return result;
}

TProcessResult RunOrbschedIntoStalledPipe(const std::vector<std::string>& args, int signal,
                                          int afterMilliseconds, bool signalFirst) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) Fail("pipe2");
  std::string errPath;
  const int errFd = MakeTempFile(errPath);
  TProcessResult result;
  const pid_t pid = signalFirst ? SpawnWithSignalWaiting(args, ends[1], errFd, signal)
                                : Spawn(args, ends[1], errFd, "/dev/null");
  ::close(ends[1]);
  if (!signalFirst) {
    ::usleep(static_cast<useconds_t>(afterMilliseconds) * 1000);
    ::kill(pid, signal);
  }
  // The wait comes before any read, so a child that writes more than the pipe holds cannot get the
  // rest out.
  result.ExitCode = WaitOrKill(pid, 20);
  ::fcntl(ends[0], F_SETFL, O_NONBLOCK);
  char buffer[4096];
  // With the child gone, read returns the buffered bytes and then 0. The non-blocking mode keeps
  // the loop from hanging should another process still hold the write end.
  for (ssize_t got; (got = ::read(ends[0], buffer, sizeof buffer)) > 0;)
    result.Out.append(buffer, static_cast<std::size_t>(got));
  ::close(ends[0]);
  ::close(errFd);
  result.Err = ReadFileAt(errPath);
  ::unlink(errPath.c_str());
  return result;
}

TProcessResult RunOrbschedWithMemoryLimit(const std::vector<std::string>& args, std::size_t bytes) {
  std::string outPath, errPath;
  const int outFd = MakeTempFile(outPath);
  const int errFd = MakeTempFile(errPath);
  std::vector<std::string> argv = ArgumentsOf(args);
  std::vector<char*> pointers = PointersTo(argv);
  const pid_t pid = ::fork();
  if (pid < 0) Fail("fork");
  if (pid == 0) {  // only what is safe after fork in a threaded program
    // Soft and hard limit are equal, so an unprivileged orbsched cannot raise its own. execve
    // keeps the limit, and the parent has none of it.
    const rlimit limit{bytes, bytes};
    const int in = ::open("/dev/null", O_RDONLY);
    if (in < 0 || ::dup2(in, 0) < 0 || ::dup2(outFd, 1) < 0 || ::dup2(errFd, 2) < 0) ::_exit(127);
    ::setrlimit(RLIMIT_AS, &limit);
    ::execve(pointers[0], pointers.data(), environ);
    ::_exit(127);
  }
  TProcessResult result;
  result.ExitCode = WaitOrKill(pid, 60);
  ::close(outFd);
  ::close(errFd);
  result.Out = ReadFileAt(outPath);
  result.Err = ReadFileAt(errPath);
  ::unlink(outPath.c_str());
  ::unlink(errPath.c_str());
  return result;
}

TProcessResult RunOrbschedUntilSignalWithTerminal(const std::vector<std::string>& args, int signal,
                                                  int afterMilliseconds) {
  // grantpt and unlockpt must both succeed before the other end can be opened. O_NOCTTY keeps it
  // from becoming the test's controlling terminal.
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0) Fail("posix_openpt");
  const int terminal = ::open(::ptsname(master), O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (terminal < 0) Fail("open the terminal");
  std::string outPath;
  const int outFd = MakeTempFile(outPath);
  TProcessResult result;
  const pid_t pid = Spawn(args, outFd, terminal, "/dev/null");
  ::close(terminal);
  ::usleep(static_cast<useconds_t>(afterMilliseconds) * 1000);
  ::kill(pid, signal);
  result.ExitCode = WaitOrKill(pid, 20);
  // The child is gone: what it wrote waits on the master side.
  ::fcntl(master, F_SETFL, O_NONBLOCK);
  char buffer[4096];
  // On Linux, once the last descriptor of the terminal end is closed, read hands out what is
  // buffered and then fails with EIO, which ends the loop as end of file would.
  for (ssize_t got; (got = ::read(master, buffer, sizeof buffer)) > 0;)
    result.Err.append(buffer, static_cast<std::size_t>(got));
  ::close(master);
  ::close(outFd);
  result.Out = ReadFileAt(outPath);
  ::unlink(outPath.c_str());
  return result;
}

// The last line counts with or without its line end, and an empty text gives no lines, so a
// missing final line end does not show here.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TTempFile::TTempFile(const std::string& content) {
  const int fd = MakeTempFile(FPath);
  const bool written =
      ::write(fd, content.data(), content.size()) == static_cast<ssize_t>(content.size());
  ::close(fd);
  if (!written) Fail("write " + FPath);
}

TTempFile::~TTempFile() {
  ::unlink(FPath.c_str());
}

}  // namespace orb
