// Writing a component's stream as text into a file.
#include "app/FormTextFile.h"

#include <fstream>

#include "toolkit/Filer.h"
#include "toolkit/ObjectText.h"

namespace orb {

std::string ComponentToText(TComponent& root) {
  // The conversion formats numbers in the C locale by itself, so the separators need no
  // switching around it.
  return ObjectBinaryToText(ComponentToBinary(root));
}

void WriteComponentTextFile(TComponent& root, const std::string& fileName) {
  const std::string text = ComponentToText(root);
  std::ofstream file(fileName, std::ios::binary | std::ios::trunc);
  if (!file) throw EFCreateError("Unable to create file \"" + fileName + "\"");
  file.write(text.data(), static_cast<std::streamsize>(text.size()));
  file.close();
  if (!file) throw EFWriteError("Unable to write file \"" + fileName + "\"");
}

}  // namespace orb
