// Replacing a file through a synced temporary file in the same folder.
#include "app/ReplaceFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <csignal>
#include <ctime>
#include <random>

#include "app/FileTarget.h"

namespace orb {

namespace {

// Takes the owner and group of `old` where the user may (a user may give a file to a group of
// theirs, only root to another user), then its permissions, which a change of owner clears
// of the set-user bits.
void TakeOwnerAndPermissions(int file, const struct stat& old) {
  if (::fchown(file, old.st_uid, old.st_gid) != 0)
    (void)::fchown(file, static_cast<uid_t>(-1), old.st_gid);
  ::fchmod(file, old.st_mode & 07777);
}

class TSystemFileSystem final : public TFileSystem {
 public:
  int CreateNew(const std::string& path, const std::string& like) override {
    const int file =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    struct stat old {};
    if (file >= 0 && ::stat(like.c_str(), &old) == 0) TakeOwnerAndPermissions(file, old);
    return file;
  }
  int OpenExisting(const std::string& path) override {
    const int file =
        ::open(path.c_str(), O_WRONLY | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    struct stat status {};
    if (file >= 0 && (::fstat(file, &status) != 0 || !S_ISCHR(status.st_mode))) {
      ::close(file);
      errno = ENXIO;
      return -1;
    }
    // A terminal written to without waiting would drop what does not fit at once.
    if (file >= 0) ::fcntl(file, F_SETFL, ::fcntl(file, F_GETFL) & ~O_NONBLOCK);
    return file;
  }
  ssize_t Write(int file, const char* data, std::size_t size) override {
    return ::write(file, data, size);
  }
  bool Sync(int file) override { return ::fsync(file) == 0; }
  bool Close(int file) override { return ::close(file) == 0; }
  bool Rename(const std::string& from, const std::string& to) override {
    return ::rename(from.c_str(), to.c_str()) == 0;
  }
  void Remove(const std::string& path) override { ::unlink(path.c_str()); }
};

// Holds SIGXFSZ back from the calling thread while it writes: a write beyond the file size
// limit then fails with EFBIG instead of ending the process, and the signal it raised is
// taken away before the former mask returns.
class TFileSizeSignalHeld {
 public:
  TFileSizeSignalHeld() {
    sigemptyset(&FSignal);
    sigaddset(&FSignal, SIGXFSZ);
    pthread_sigmask(SIG_BLOCK, &FSignal, &FFormer);
  }
  ~TFileSizeSignalHeld() {
    if (!sigismember(&FFormer, SIGXFSZ)) {
      const timespec now{};
      while (sigtimedwait(&FSignal, nullptr, &now) == SIGXFSZ) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &FFormer, nullptr);
  }
  TFileSizeSignalHeld(const TFileSizeSignalHeld&) = delete;
  TFileSizeSignalHeld& operator=(const TFileSizeSignalHeld&) = delete;

 private:
  sigset_t FSignal{};
  sigset_t FFormer{};
};

// Writes all of `contents`, going on after a partial write or an interrupted one.
bool WriteAll(TFileSystem& files, int file, std::string_view contents) {
  while (!contents.empty()) {
    errno = 0;
    const ssize_t written = files.Write(file, contents.data(), contents.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    contents.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// A device takes the bytes as they come; it has no old contents to keep.
void WriteInPlace(const std::string& fileName, const std::string& device, std::string_view contents,
                  TFileSystem& files) {
  errno = 0;
  const int file = files.OpenExisting(device);
  if (file < 0 && errno == ENXIO) RaiseCreateError(fileName, "it is a pipe or a socket");
  if (file < 0) RaiseCreateError(fileName);
  const bool written = WriteAll(files, file, contents);
  if (!files.Close(file) || !written) RaiseWriteError(fileName);
}

std::string BaseName(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The process that made a temporary name whose end after ".tmp" is `rest` ("<pid>-<hex>"),
// or 0 when the name is no temporary name.
pid_t TemporaryMaker(std::string_view rest) {
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
  if (error != std::errc() || pid <= 0 || end == rest.data() + rest.size() || *end != '-') return 0;
  const std::string_view random(end + 1,
                                static_cast<std::size_t>(rest.data() + rest.size() - end - 1));
  if (random.empty() || random.find_first_not_of("0123456789abcdef") != std::string_view::npos) {
    return 0;
  }
  return pid;
}

// A temporary file that a save of this user's left behind when it was killed: a regular file
// of the user's whose process is gone. Another process's save in progress is left alone.
bool IsStale(int folder, const char* name, pid_t maker) {
  struct stat status {};
  if (maker == ::getpid()) return false;
  if (::fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0) return false;
  if (!S_ISREG(status.st_mode) || status.st_uid != ::geteuid()) return false;
  return ::kill(maker, 0) != 0 && errno == ESRCH;
}

void RemoveStaleTemporaries(const std::string& target, TFileSystem& files) {
  const std::string folder = FolderOf(target);
  const std::string prefix = BaseName(target) + ".tmp";
  DIR* entries = ::opendir(folder.c_str());
  if (!entries) return;
  while (const dirent* entry = ::readdir(entries)) {
    const std::string_view name = entry->d_name;
    if (!name.starts_with(prefix)) continue;
    const pid_t maker = TemporaryMaker(name.substr(prefix.size()));
    if (maker > 0 && IsStale(::dirfd(entries), entry->d_name, maker)) {
      files.Remove(folder + "/" + entry->d_name);
    }
  }
  ::closedir(entries);
}

std::string RandomHex() {
  std::random_device device;
  const std::uint64_t value = (std::uint64_t{device()} << 32) | device();
  char text[17] = {};
  const auto end = std::to_chars(text, text + 16, value, 16).ptr;
  return std::string(static_cast<std::size_t>(16 - (end - text)), '0') + std::string(text, end);
}

// A name beside `target` that nobody can guess, created exclusively.
int CreateTemporary(const std::string& target, TFileSystem& files, std::string& name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = target + ".tmp" + std::to_string(::getpid()) + "-" + RandomHex();
    errno = 0;
    const int file = files.CreateNew(name, target);
    if (file >= 0 || errno != EEXIST) return file;
  }
  return -1;
}

// Why no temporary file could be made beside a file that could be written in place: the
// plain message would let the user look for the fault in the file.
std::string WhyNoTemporary(const TFileTarget& target, int error) {
  if (error != EACCES && error != EPERM) return {};
  if (!target.Exists || ::faccessat(AT_FDCWD, target.Path.c_str(), W_OK, AT_EACCESS) != 0) {
    return {};
  }
  return "its folder takes no new file, and a save replaces the file through a new file "
         "beside it (the file itself is writable)";
}

}  // namespace

TFileSystem& SystemFileSystem() {
  static TSystemFileSystem files;
  return files;
}

void ReplaceFile(const std::string& fileName, std::string_view contents, TFileSystem& files) {
  const TFileTarget target = FindFileTarget(fileName);
  if (target.Exists && S_ISDIR(target.Status.st_mode)) RaiseCreateError(fileName);
  if (target.Exists && !S_ISREG(target.Status.st_mode)) {
    WriteInPlace(fileName, target.Path, contents, files);
    return;
  }
  RemoveStaleTemporaries(target.Path, files);
  const TFileSizeSignalHeld held;
  std::string temporary;
  const int file = CreateTemporary(target.Path, files, temporary);
  if (file < 0) RaiseCreateError(fileName, WhyNoTemporary(target, errno));
  const bool written = WriteAll(files, file, contents) && files.Sync(file);
  const bool closed = files.Close(file);
  if (!written || !closed || !files.Rename(temporary, target.Path)) {
    files.Remove(temporary);
    RaiseWriteError(fileName);
  }
}

}  // namespace orb
