// Writing a component with everything it owns to a file in the text form of the component
// stream: the binary form ("TPF0") is built first, then converted to text and saved.
#pragma once

#include <string>

#include "toolkit/Exceptions.h"

namespace orb {

class TComponent;

// A file that cannot be created: "Unable to create file "<name>"".
class EFCreateError : public Exception {
  using Exception::Exception;
};

// A file that was created but could not be written completely.
class EFWriteError : public Exception {
  using Exception::Exception;
};

// The text form of `root`'s component stream. Numbers with a fraction use the point,
// whatever the process locale says.
std::string ComponentToText(TComponent& root);

// Creates or replaces `fileName` with ComponentToText(root). Raises EFCreateError when the
// file cannot be created and EFWriteError when it cannot be written to the end.
void WriteComponentTextFile(TComponent& root, const std::string& fileName);

}  // namespace orb
