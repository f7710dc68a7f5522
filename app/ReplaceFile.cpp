// Replacing a file through a synced temporary file in the same folder.
#include "app/ReplaceFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace orb {

namespace {

class TSystemFileSystem final : public TFileSystem {
 public:
  int CreateNew(const std::string& path, const std::string& like) override {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    struct stat old {};
    if (file >= 0 && ::stat(like.c_str(), &old) == 0) ::fchmod(file, old.st_mode & 07777);
    return file;
  }
  int OpenExisting(const std::string& path) override {
    return ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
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

[[noreturn]] void RaiseCreateError(const std::string& fileName) {
  throw EFCreateError("Unable to create file \"" + fileName + "\"");
}

[[noreturn]] void RaiseWriteError(const std::string& fileName) {
  throw EFWriteError("Unable to write file \"" + fileName + "\"");
}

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

// A device or a pipe takes the bytes as they come; it has no old contents to keep.
void WriteInPlace(const std::string& fileName, std::string_view contents, TFileSystem& files) {
  const int file = files.OpenExisting(fileName);
  if (file < 0) RaiseCreateError(fileName);
  const bool written = WriteAll(files, file, contents);
  if (!files.Close(file) || !written) RaiseWriteError(fileName);
}

// A name beside `target` that nothing else uses: the process and a count make it unique.
int CreateTemporary(const std::string& target, TFileSystem& files, std::string& name) {
  static unsigned count = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = target + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(++count);
    errno = 0;
    const int file = files.CreateNew(name, target);
    if (file >= 0 || errno != EEXIST) return file;
  }
  return -1;
}

}  // namespace

TFileSystem& SystemFileSystem() {
  static TSystemFileSystem files;
  return files;
}

void ReplaceFile(const std::string& fileName, std::string_view contents, TFileSystem& files) {
  std::error_code error;
  std::filesystem::path target(fileName);
  // A link stays a link: the file it points to is the one replaced.
  if (std::filesystem::is_symlink(target, error)) {
    target = std::filesystem::weakly_canonical(target, error);
  }
  const auto status = std::filesystem::status(target, error);
  if (std::filesystem::is_directory(status)) RaiseCreateError(fileName);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
    WriteInPlace(fileName, contents, files);
    return;
  }
  std::string temporary;
  const int file = CreateTemporary(target.string(), files, temporary);
  if (file < 0) RaiseCreateError(fileName);
  const bool written = WriteAll(files, file, contents) && files.Sync(file);
  const bool closed = files.Close(file);
  if (!written || !closed || !files.Rename(temporary, target.string())) {
    files.Remove(temporary);
    RaiseWriteError(fileName);
  }
}

}  // namespace orb
