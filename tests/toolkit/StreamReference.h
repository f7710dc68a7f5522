// The reference converters (a small Free Pascal program around ObjectTextToBinary and
// ObjectBinaryToText), run as a black box on files in the build folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orb {

// False where Free Pascal was not found when the tests were configured.
bool StreamReferenceAvailable();

struct TReferenceRoundTrip {
  bool Ok = false;
  std::string Binary;  // the reference's binary form of the text
  std::string Text;    // the reference's text form of that binary
  std::string Error;   // the reference's message when Ok is false
};

// Text form to binary and back to text through the reference.
TReferenceRoundTrip ReferenceTextRoundTrip(std::string_view text);
// The reference's text form of a binary stream; nullopt when the reference refuses it.
std::optional<std::string> ReferenceBinaryToText(std::string_view binary);

}  // namespace orb
