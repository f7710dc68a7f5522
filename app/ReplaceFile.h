// Replacing a file so that it never holds less than a whole contents: the new contents go to
// a temporary file in the same folder, are flushed and synced to the disk, and the temporary
// file is renamed over the old one. On any failure the temporary file is removed and the old
// file stays as it was, byte for byte.
//
//   ReplaceFile("test.txt", text);      // EFCreateError or EFWriteError on failure
//
// A target that is no regular file (a device such as /dev/null) is written in place.
#pragma once

#include <sys/types.h>
#include <cstddef>
#include <string>
#include <string_view>

#include "toolkit/Exceptions.h"

namespace orb {

// A file that cannot be created: "Unable to create file "<name>"".
class EFCreateError : public Exception {
  using Exception::Exception;
};

// A file that was created but could not be written completely: "Unable to write file "<name>"".
class EFWriteError : public Exception {
  using Exception::Exception;
};

// The operations of the file system that a replacement uses; tests make one of them fail.
class TFileSystem {
 public:
  virtual ~TFileSystem() = default;
  // Creates `path`, which must not exist yet, for writing, with the permissions of `like`
  // where that exists; a descriptor, or -1.
  virtual int CreateNew(const std::string& path, const std::string& like) = 0;
  // Opens an existing file that is no regular file for writing; a descriptor, or -1.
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
// (a missing folder, a folder in the way) and EFWriteError when writing, syncing or renaming
// fails.
void ReplaceFile(const std::string& fileName, std::string_view contents,
                 TFileSystem& files = SystemFileSystem());

}  // namespace orb
