// Text form to binary: malformed text must give EParserError, and text that parses must
// come back identical through binary and text again.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "toolkit/ObjectText.h"

using namespace orb;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string binary;
  try {
    binary = ObjectTextToBinary(text);
  } catch (const EParserError&) {
    return 0;
  }
  // Everything the parser writes, the renderer reads; its text parses to the same text.
  const std::string rendered = ObjectBinaryToText(binary);
  const std::string again = ObjectBinaryToText(ObjectTextToBinary(rendered));
  if (again != rendered) std::abort();
  return 0;
}
