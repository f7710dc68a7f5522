// Writing a component's stream as text into a file.
#include "app/FormTextFile.h"

#include "toolkit/Filer.h"
#include "toolkit/ObjectText.h"

namespace orb {

std::string ComponentToText(TComponent& root) {
  // The conversion formats numbers in the C locale by itself, so the separators need no
  // switching around it.
  return ObjectBinaryToText(ComponentToBinary(root));
}

void WriteComponentTextFile(TComponent& root, const std::string& fileName, TFileSystem& files) {
  ReplaceFile(fileName, ComponentToText(root), files);
}

}  // namespace orb
