// Following a file name's links by the kernel's rule for protected links.
#include "app/FileTarget.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "app/FileErrors.h"

namespace orb {

namespace {

constexpr int MaxLinks = 40;  // as many as the kernel follows before it says ELOOP

// The kernel's rule: outside a sticky folder that all may write, every link is followed;
// inside, a link of the user's own or of the folder's owner.
bool MayFollow(const struct stat& link, const std::string& folder) {
  struct stat holder {};
  if (::stat(folder.c_str(), &holder) != 0) return false;
  const bool shared = (holder.st_mode & S_ISVTX) && (holder.st_mode & S_IWOTH);
  return !shared || link.st_uid == ::geteuid() || link.st_uid == holder.st_uid;
}

std::string ReadLink(const std::string& fileName, const std::string& link) {
  std::string text(PATH_MAX, '\0');
  const ssize_t size = ::readlink(link.c_str(), text.data(), text.size());
  if (size < 0 || static_cast<std::size_t>(size) >= text.size()) {
    RaiseCreateError(fileName, "the link \"" + link + "\" cannot be read");
  }
  text.resize(static_cast<std::size_t>(size));
  return text;
}

}  // namespace

std::string FolderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

TFileTarget FindFileTarget(const std::string& fileName) {
  TFileTarget target{fileName};
  for (int links = 0; links <= MaxLinks; ++links) {
    if (::lstat(target.Path.c_str(), &target.Status) != 0) return target;
    target.Exists = true;
    if (!S_ISLNK(target.Status.st_mode)) return target;
    const std::string folder = FolderOf(target.Path);
    if (!MayFollow(target.Status, folder)) {
      RaiseCreateError(fileName, "the link \"" + target.Path +
                                     "\" belongs to another user in a folder that all may write");
    }
    std::string next = ReadLink(fileName, target.Path);
    target.Path = next.starts_with('/') ? next : folder + "/" + next;
    target.Exists = false;
  }
  RaiseCreateError(fileName, std::strerror(ELOOP));
}

}  // namespace orb
