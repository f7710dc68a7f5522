// Writing a component with everything it owns to a file in the text form of the component
// stream: the binary form ("TPF0") is built first, then converted to text and saved.
#pragma once

#include <string>

#include "app/ReplaceFile.h"

namespace orb {

class TComponent;

// The text form of `root`'s component stream. Numbers with a fraction use the point,
// whatever the process locale says.
std::string ComponentToText(TComponent& root);

// Creates or replaces `fileName` with ComponentToText(root), never leaving less than the old
// or the whole new contents (ReplaceFile). Raises EFCreateError when the file cannot be
// created and EFWriteError when it cannot be written to the end.
void WriteComponentTextFile(TComponent& root, const std::string& fileName,
                            TFileSystem& files = SystemFileSystem());

}  // namespace orb
