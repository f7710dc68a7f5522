// The value tags of the component stream and the errors of writing, reading and parsing it.
#pragma once

#include <cstdint>

#include <orbschedule/toolkit/Exceptions.h>

namespace orb {

// One byte before every value of the binary form.
enum class TValueType : std::uint8_t {
  vaNull,
  vaList,
  vaInt8,
  vaInt16,
  vaInt32,
  vaExtended,
  vaString,
  vaIdent,
  vaFalse,
  vaTrue,
  vaBinary,
  vaSet,
  vaLString,
  vaNil,
  vaCollection,
  vaSingle,
  vaCurrency,
  vaDate,
  vaWString,
  vaInt64,
  vaUTF8String,
  vaUString,
  vaQWord,
};

// The highest tag the format defines.
inline constexpr std::uint8_t MaxValueType = static_cast<std::uint8_t>(TValueType::vaQWord);

// Objects, lists and collections nest at most this deep; deeper input is refused.
inline constexpr int MaxStreamNesting = 64;

// Flags of an object header's prefix byte ($F0 | flags).
inline constexpr std::uint8_t ffInherited = 1;
inline constexpr std::uint8_t ffChildPos = 2;
inline constexpr std::uint8_t ffInline = 4;

// Base of the errors raised while a component stream is written or read.
class EFilerError : public Exception {
  using Exception::Exception;
};

// A binary stream that is truncated, malformed or holds a value of the wrong kind.
class EReadError : public EFilerError {
  using EFilerError::EFilerError;
};

// A value that cannot be represented in the stream.
class EWriteError : public EFilerError {
  using EFilerError::EFilerError;
};

// A text form that does not follow the grammar; the message names line, column and offset.
class EParserError : public Exception {
  using Exception::Exception;
};

}  // namespace orb
