// The two errors of saving a file, with the texts the application's error report shows.
#pragma once

#include <string>

#include "toolkit/Exceptions.h"

namespace orb {

// A file that cannot be created: "Unable to create file "<name>"", followed by the reason
// where the plain text would mislead (a refused link, a pipe, a folder that takes no file).
class EFCreateError : public Exception {
  using Exception::Exception;
};

// A file that was created but could not be written completely: "Unable to write file "<name>"".
class EFWriteError : public Exception {
  using Exception::Exception;
};

// `reason` empty: the plain text.
[[noreturn]] void RaiseCreateError(const std::string& fileName, const std::string& reason = {});
[[noreturn]] void RaiseWriteError(const std::string& fileName);

}  // namespace orb
