// Replacing a file so that it never holds less than a whole contents: the new contents go to
// a temporary file in the same folder, are flushed and synced to the disk, and the temporary
// file is renamed over the old one. On any failure the temporary file is removed and the old
// file stays as it was, byte for byte.
//
//   ReplaceFile("test.txt", text);      // EFCreateError or EFWriteError on failure
//
// The folder may be one that others can write:
// - links are followed as FindFileTarget says, so a planted link is refused;
// - the temporary file has a name nobody can guess (test.txt.tmp<pid>-<random>), created
//   exclusively; one that a killed save of the same user left behind is removed by the next;
// - a device such as /dev/null is written in place, and a pipe or socket is refused at once
//   (opening a pipe would wait for a reader);
// - the new file gets the old one's permissions, and its owner and group where the user may.
// A write beyond the process's file size limit fails as an error, not by the signal.
#pragma once

#include <sys/types.h>
#include <cstddef>
#include <string>
#include <string_view>

#include "app/FileErrors.h"

namespace orb {

// The operations of the file system that a replacement uses; tests make one of them fail.
class TFileSystem {
 public:
  virtual ~TFileSystem() = default;
  // Creates `path`, which must not exist yet, for writing, with the permissions and, where
  // the user may, the owner of `like` where that exists; a descriptor, or -1.
  virtual int CreateNew(const std::string& path, const std::string& like) = 0;
  // Opens an existing device for writing without waiting; a descriptor, or -1 (ENXIO for a
  // pipe or socket).
  virtual int OpenExisting(const std::string& path) = 0;
  // The bytes written, or -1.
  virtual ssize_t Write(int file, const char* data, std::size_t size) = 0;
  virtual bool Sync(int file) = 0;
  virtual bool Close(int file) = 0;
  virtual bool Rename(const std::string& from, const std::string& to) = 0;
  virtual void Remove(const std::string& path) = 0;
};

// The operating system's file system.
TFileSystem& SystemFileSystem();

// Makes `fileName` hold `contents`, creating it or replacing an existing file as described
// above. Raises EFCreateError when neither the temporary file nor the target can be created
// (a missing folder, a folder in the way, a refused link or pipe) and EFWriteError when
// writing, syncing or renaming fails.
void ReplaceFile(const std::string& fileName, std::string_view contents,
                 TFileSystem& files = SystemFileSystem());

}  // namespace orb
