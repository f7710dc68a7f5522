// Conversions between the binary component stream and its text form.
#pragma once

#include <string>
#include <string_view>

#include <orbschedule/toolkit/StreamValues.h>

namespace orb {

// The text form of a binary stream ("TPF0" and one object; bytes after it are ignored).
// Malformed input raises EReadError naming the offset.
std::string ObjectBinaryToText(std::string_view binary);

// The binary stream of a text form ("object Name: TClass" ... "end"). Malformed input raises
// EParserError naming line, column and offset.
std::string ObjectTextToBinary(std::string_view text);

// One value on its own, as it stands after "Name = " in the text form ('it''s', [a, b], $FF,
// True ...), and its binary form (the tag and what follows it). Malformed text, or text
// after the value, raises EParserError; a malformed binary value, EReadError.
std::string ObjectValueTextToBinary(std::string_view text);
std::string ObjectValueBinaryToText(std::string_view binary);

}  // namespace orb
