// The texts of the file errors.
#include "app/FileErrors.h"

namespace orb {

void RaiseCreateError(const std::string& fileName, const std::string& reason) {
  std::string message = "Unable to create file \"" + fileName + "\"";
  if (!reason.empty()) message += ": " + reason;
  throw EFCreateError(message);
}

void RaiseWriteError(const std::string& fileName) {
  throw EFWriteError("Unable to write file \"" + fileName + "\"");
}

}  // namespace orb
