/*
 * Decodes a binary component stream from memory by moving one offset, FPos, forward. A caller
 * reads a tag with ReadValue, or looks at it with NextValue, and then calls the payload method
 * that fits; those methods rely on the tag having just been consumed. Bytes are consumed through
 * Take, which checks the remaining length first, so truncated data ends in an EReadError with an
 * offset. Names, strings and binary values are returned as views into the caller's buffer, while
 * numbers and wide strings are copies. SkipValue uses the same methods to pass over a value of
 * unknown kind.
 */
#include "toolkit/BinaryObjectReader.h"

#include <cstring>

#include "toolkit/SysUtils.h"

namespace orb {

// Reports the current position. Where a tag or byte has already been consumed, the callers pass
// FPos - 1 instead, so that the message points at that byte.
void TBinaryObjectReader::Fail(std::string_view what) const {
  Fail(what, FPos);
}

void TBinaryObjectReader::Fail(std::string_view what, std::size_t offset) const {
  throw EReadError(std::string(what) +
                   Format(" (at stream offset %.8llX)", static_cast<unsigned long long>(offset)));
}

// Take calls this before it moves FPos, so Remaining() is still the number of bytes that were
// there.
void TBinaryObjectReader::FailShort(std::size_t size, std::string_view what) const {
  Fail(std::string(what) + Format(" needs %llu bytes but the stream ends after %llu",
                                  static_cast<unsigned long long>(size),
                                  static_cast<unsigned long long>(Remaining())));
}

std::uint32_t TBinaryObjectReader::ReadUInt32(std::string_view what) {
  const auto* p = reinterpret_cast<const std::uint8_t*>(Take(4, what));
  // The top byte is widened before the shift because a byte of 80 or more shifted by 24 does not
  // fit in an int. The bytes 00 01 00 00 give 256.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

void TBinaryObjectReader::SetPosition(std::size_t pos) {
  // A position equal to the size is accepted: it is the end of the data, where nothing remains.
  if (pos > FData.size()) Fail("Position beyond the end of the stream");
  FPos = pos;
}

void TBinaryObjectReader::ReadSignature() {
  if (Remaining() < 4 || FData.substr(FPos, 4) != "TPF0")
    Fail("Invalid stream format: signature \"TPF0\" expected");
  FPos += 4;
}

// Reads an optional prefix byte, the child position if the prefix announces one, then the class
// name and the object name. The object name may be empty, the class name may not.
TObjectHeader TBinaryObjectReader::ReadObjectHeader() {
  TObjectHeader h;
  const std::size_t start = FPos;
  const std::uint8_t first = ReadByte("An object header");
  // A high half of F marks a prefix whose low half holds the flags, so F2 means flags 2. Any other
  // byte is already the length of the class name, and the position is set back so that ReadStr
  // reads it again.
  if ((first & 0xF0) == 0xF0) {
    h.Flags = first & 0x0F;
    if (h.Flags & ffChildPos) {
      const TValueType type = ReadValue();
      h.ChildPos = ReadIntegerPayload(type);
    }
  } else {
    FPos = start;
  }
  // Kept because ReadStr moves on, and the error should point at the length byte of the class
  // name.
  const std::size_t classAt = FPos;
  h.ClassName = ReadStr();
  if (h.ClassName.empty()) Fail("Class name expected", classAt);
  h.Name = ReadStr();
  return h;
}

// Gives false at the end of the data instead of failing. Loops that run until the end of a list
// then enter their next read, which raises the error, so truncated data cannot keep them going.
bool TBinaryObjectReader::EndOfList() const {
  return Remaining() > 0 && FData[FPos] == 0;
}

void TBinaryObjectReader::ReadEndOfList() {
  if (ReadByte("The end of a list") != 0) Fail("End of list expected", FPos - 1);
}

// One length byte and that many characters; a length of 0 gives an empty view, which is how a set
// ends.
std::string_view TBinaryObjectReader::ReadStr() {
  const std::uint8_t size = ReadByte("A name");
  return {Take(size, "A name"), size};
}

// Does not compare the code with MaxValueType, so the result may be no known type; ReadValue makes
// that check.
TValueType TBinaryObjectReader::NextValue() const {
  if (Remaining() == 0) Fail("A value expected but the stream ends");
  return static_cast<TValueType>(FData[FPos]);
}

TValueType TBinaryObjectReader::ReadValue() {
  const std::uint8_t code = ReadByte("A value");
  if (code > MaxValueType) Fail(Format("Invalid value type %u", code), FPos - 1);
  return static_cast<TValueType>(code);
}

// The tag chooses the width. Any other tag is reported at FPos - 1, its own offset, which is right
// only if it was the last byte consumed.
std::int64_t TBinaryObjectReader::ReadIntegerPayload(TValueType type) {
  std::size_t size;
  switch (type) {
    case TValueType::vaInt8:
      size = 1;
      break;
    case TValueType::vaInt16:
      size = 2;
      break;
    case TValueType::vaInt32:
      size = 4;
      break;
    case TValueType::vaInt64:
      size = 8;
      break;
    default:
      Fail("Integer value expected", FPos - 1);
  }
  const auto* p = reinterpret_cast<const std::uint8_t*>(Take(size, "An integer"));
  std::uint64_t bits = 0;
  for (std::size_t i = 0; i < size; ++i) bits |= static_cast<std::uint64_t>(p[i]) << (8 * i);
  // Sign-extend from the payload's width.
  const unsigned shift = static_cast<unsigned>(64 - 8 * size);
  // Moves the payload's sign bit to the top and lets the signed shift copy it back down. For the
  // single byte FF the shift is 56: the byte goes to the top and comes back as -1, while 7F stays
  // 127.
  return static_cast<std::int64_t>(bits << shift) >> shift;
}

// All 64 bits are value bits here, so there is no sign to extend.
std::uint64_t TBinaryObjectReader::ReadQWordPayload() {
  const auto* p = reinterpret_cast<const std::uint8_t*>(Take(8, "An unsigned integer"));
  std::uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits |= static_cast<std::uint64_t>(p[i]) << (8 * i);
  return bits;
}

// Short strings and identifiers have a one-byte length, the long kinds a four-byte one. The bytes
// are returned as stored, without any conversion.
std::string_view TBinaryObjectReader::ReadStringPayload(TValueType type) {
  std::size_t size;
  switch (type) {
    case TValueType::vaString:
    case TValueType::vaIdent:
      size = ReadByte("A string");
      break;
    case TValueType::vaLString:
    case TValueType::vaUTF8String:
      size = ReadUInt32("A string");
      break;
    default:
      Fail("String value expected", FPos - 1);
  }
  return {Take(size, "A string"), size};
}

std::u16string TBinaryObjectReader::ReadWideStringPayload() {
  // Held in 64 bits so that doubling it cannot wrap: a count of $80000000 gives $100000000 bytes,
  // not 0. Take runs before the string is allocated, so a count larger than the data fails without
  // claiming memory for it.
  const std::uint64_t count = ReadUInt32("A wide string");
  const auto* p = reinterpret_cast<const std::uint8_t*>(
      Take(static_cast<std::size_t>(count * 2), "A wide string"));
  std::u16string units(static_cast<std::size_t>(count), u'\0');
  for (std::size_t i = 0; i < units.size(); ++i)
    units[i] = static_cast<char16_t>(p[2 * i] | (p[2 * i + 1] << 8));
  return units;
}

TExtended80 TBinaryObjectReader::ReadExtendedPayload() {
  TExtended80 v;
  std::memcpy(v.Bytes.data(), Take(v.Bytes.size(), "An extended value"), v.Bytes.size());
  return v;
}

float TBinaryObjectReader::ReadSinglePayload() {
  return TakeValue<float>("A single value");
}

// Gives the stored integer, which is the amount times 10000: 1.5 comes back as 15000.
std::int64_t TBinaryObjectReader::ReadCurrencyPayload() {
  return TakeValue<std::int64_t>("A currency value");
}

double TBinaryObjectReader::ReadDatePayload() {
  return TakeValue<double>("A date value");
}

std::string_view TBinaryObjectReader::ReadBinaryPayload() {
  const std::uint32_t size = ReadUInt32("A binary value");
  return {Take(size, "A binary value"), size};
}

std::string_view TBinaryObjectReader::ReadSetMember() {
  return ReadStr();
}

void TBinaryObjectReader::SkipValue() {
  SkipValueAt(1);
}

// The depth starts at 1 and grows with each value inside a list or a collection item. The limit
// bounds the recursion, as deeply nested data could otherwise use up the call stack.
void TBinaryObjectReader::SkipValueAt(int depth) {
  if (depth > MaxStreamNesting)
    Fail(Format("Values nested more than %d levels deep", MaxStreamNesting));
  const TValueType type = ReadValue();
  switch (type) {
    case TValueType::vaNull:
    case TValueType::vaFalse:
    case TValueType::vaTrue:
    case TValueType::vaNil:
      return;
    case TValueType::vaList:
      while (!EndOfList()) SkipValueAt(depth + 1);
      ReadEndOfList();
      return;
    case TValueType::vaInt8:
    case TValueType::vaInt16:
    case TValueType::vaInt32:
    case TValueType::vaInt64:
      ReadIntegerPayload(type);
      return;
    case TValueType::vaQWord:
      ReadQWordPayload();
      return;
    case TValueType::vaExtended:
      ReadExtendedPayload();
      return;
    case TValueType::vaString:
    case TValueType::vaIdent:
    case TValueType::vaLString:
    case TValueType::vaUTF8String:
      ReadStringPayload(type);
      return;
    // Only steps over the units, two bytes each, without building the string.
    case TValueType::vaWString:
    case TValueType::vaUString: {
      const std::uint64_t count = ReadUInt32("A wide string");
      Take(static_cast<std::size_t>(count * 2), "A wide string");
      return;
    }
    case TValueType::vaBinary:
      ReadBinaryPayload();
      return;
    case TValueType::vaSet:
      // The empty name that stops the loop is the closing 00 itself and is consumed by that read,
      // so no ReadEndOfList follows.
      while (!ReadSetMember().empty()) {
      }
      return;
    case TValueType::vaCollection:
      // Each item is a vaList tag, pairs of property name and value, and a 00; one more 00 closes
      // the collection. A collection with one item without properties is thus 0E 01 00 00.
      while (!EndOfList()) {
        if (ReadValue() != TValueType::vaList) Fail("Collection item expected", FPos - 1);
        while (!EndOfList()) {
          ReadStr();
          SkipValueAt(depth + 1);
        }
        ReadEndOfList();
      }
      ReadEndOfList();
      return;
    case TValueType::vaSingle:
      Take(4, "A single value");
      return;
    case TValueType::vaCurrency:
    case TValueType::vaDate:
      Take(8, "A value");
      return;
  }
}

}  // namespace orb
