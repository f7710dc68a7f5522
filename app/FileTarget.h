// The file that saving under a name replaces. A name that is a link leads to the file it
// points to, link after link, as the kernel would follow it with fs.protected_symlinks on:
// a link in a sticky folder that everyone may write is followed only when it belongs to the
// user running the program or to the folder's owner, so that nobody can plant a link there
// that makes the program overwrite a file of its user's. A link that points nowhere leads to
// the name it points to, which saving then creates.
//
//   const TFileTarget target = FindFileTarget("test.txt");  // EFCreateError: loop, refused link
#pragma once

#include <sys/stat.h>

#include <string>

namespace orb {

struct TFileTarget {
  std::string Path;       // the name to replace, every link followed
  bool Exists = false;    // Path names something (of any type)
  struct stat Status {};  // lstat of Path when Exists
};

// Raises EFCreateError naming `fileName` for a loop of links, a link that may not be followed
// and a link that cannot be read.
TFileTarget FindFileTarget(const std::string& fileName);

// The folder that holds `path` ("." for a bare name).
std::string FolderOf(const std::string& path);

}  // namespace orb
