/*
 * Encodes component data by appending to FBuffer, with a tag before each value and multi-byte
 * numbers stored lowest byte first. An object is BeginObject, then a WritePropName and a value for
 * each property, then WriteEndOfList. The order and nesting of these calls are left to the caller,
 * as no state is kept about open lists or sets. Lengths that do not fit their field raise
 * EWriteError.
 */
#include "toolkit/BinaryObjectWriter.h"

#include <cstring>
#include <limits>

#include "toolkit/SysUtils.h"

namespace orb {

void TBinaryObjectWriter::WriteRaw(const void* data, std::size_t size) {
  FBuffer.append(static_cast<const char*>(data), size);
}

// Shifting instead of copying memory fixes the byte order: 256 becomes 00 01 00 00 on any machine.
void TBinaryObjectWriter::WriteUInt32(std::uint32_t value) {
  char bytes[4];
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(value >> (8 * i));
  WriteRaw(bytes, 4);
}

void TBinaryObjectWriter::WriteSignature() {
  WriteRaw("TPF0", 4);
}

// Writes only the header; properties and the end of the list are up to the caller. The order of
// prefix, child position, class name and object name is the one ReadObjectHeader expects.
void TBinaryObjectWriter::BeginObject(std::string_view className, std::string_view name,
                                      std::uint8_t flags, std::int64_t childPos) {
  // A class name of 240 bytes or more has a length byte of $Fx, which readers take for a
  // prefix byte: such a name gets a prefix without flags in front.
  if (flags != 0 || className.size() >= 0xF0) {
    // The mask keeps the flags out of the high half, which must stay F for the byte to be known as
    // a prefix. Flags of 2 give F2.
    WriteByte(static_cast<std::uint8_t>(0xF0 | (flags & 0x0F)));
    // Written as a tagged integer, and only with ffChildPos, since the reader looks for it only
    // when that flag is set.
    if (flags & ffChildPos) WriteInteger(childPos);
  }
  WriteStr(className);
  WriteStr(name);
}

// The same 00 closes a list, a collection item, a whole collection and the properties of an
// object, so each of them needs its own call.
void TBinaryObjectWriter::WriteEndOfList() {
  WriteByte(0);
}

// The value must follow directly. An empty name would be a single 00, which a reader takes for the
// end of the list.
void TBinaryObjectWriter::WritePropName(std::string_view name) {
  WriteStr(name);
}

void TBinaryObjectWriter::WriteValueType(TValueType type) {
  WriteByte(static_cast<std::uint8_t>(type));
}

void TBinaryObjectWriter::WriteInteger(std::int64_t value) {
  // Little-endian two's complement of the smallest width that holds the value.
  std::size_t size;
  if (value >= -128 && value <= 127) {
    WriteValueType(TValueType::vaInt8);
    size = 1;
  } else if (value >= -32768 && value <= 32767) {
    WriteValueType(TValueType::vaInt16);
    size = 2;
  } else if (value >= std::numeric_limits<std::int32_t>::min() &&
             value <= std::numeric_limits<std::int32_t>::max()) {
    WriteValueType(TValueType::vaInt32);
    size = 4;
  } else {
    WriteValueType(TValueType::vaInt64);
    size = 8;
  }
  // Taken as unsigned so that the shifts work on the plain bit pattern. -129 in two bytes is $FF7F
  // and is stored as 7F FF, which the reader extends back to -129.
  const auto bits = static_cast<std::uint64_t>(value);
  char bytes[8];
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(bits >> (8 * i));
  WriteRaw(bytes, size);
}

// Values up to 2147483647 share the signed integer tags. From 2147483648 on the value gets
// vaQWord, even where vaInt64 could hold it, and must be read with ReadQWordPayload.
void TBinaryObjectWriter::WriteUInt64(std::uint64_t value) {
  if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
    WriteInteger(static_cast<std::int64_t>(value));
    return;
  }
  WriteValueType(TValueType::vaQWord);
  char bytes[8];
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>(value >> (8 * i));
  WriteRaw(bytes, 8);
}

// The tag alone is the value; no payload follows.
void TBinaryObjectWriter::WriteBoolean(bool value) {
  WriteValueType(value ? TValueType::vaTrue : TValueType::vaFalse);
}

// Up to 255 bytes the length fits in one byte, from 256 on it takes four. The size is checked
// before the tag is written, so a refused string leaves the buffer as it was.
void TBinaryObjectWriter::WriteString(std::string_view bytes) {
  if (bytes.size() <= 255) {
    WriteValueType(TValueType::vaString);
    WriteStr(bytes);
    return;
  }
  if (bytes.size() > std::numeric_limits<std::uint32_t>::max())
    throw EWriteError("String of " + IntToStr(static_cast<std::int64_t>(bytes.size())) +
                      " bytes is too long for the stream");
  WriteValueType(TValueType::vaLString);
  WriteUInt32(static_cast<std::uint32_t>(bytes.size()));
  WriteRaw(bytes.data(), bytes.size());
}

// Has no short form: even an empty string gets a four-byte length. The bytes are stored as given,
// without a check that they are UTF-8.
void TBinaryObjectWriter::WriteUTF8String(std::string_view bytes) {
  if (bytes.size() > std::numeric_limits<std::uint32_t>::max())
    throw EWriteError("String too long for the stream");
  WriteValueType(TValueType::vaUTF8String);
  WriteUInt32(static_cast<std::uint32_t>(bytes.size()));
  WriteRaw(bytes.data(), bytes.size());
}

// `type` selects the tag, and the layout behind it is the same for both wide kinds. The stored
// count is in units, but the limit is half the 32-bit range so that the size in bytes fits in 32
// bits as well.
void TBinaryObjectWriter::WriteWideString(std::u16string_view units, TValueType type) {
  if (units.size() > std::numeric_limits<std::uint32_t>::max() / 2)
    throw EWriteError("String too long for the stream");
  WriteValueType(type);
  WriteUInt32(static_cast<std::uint32_t>(units.size()));
  for (char16_t unit : units) {
    WriteByte(static_cast<std::uint8_t>(unit & 0xFF));
    WriteByte(static_cast<std::uint8_t>(unit >> 8));
  }
}

// Three words become bare tags whatever their letter case, so their spelling is lost; other
// identifiers keep theirs and are limited to 255 bytes by WriteStr.
void TBinaryObjectWriter::WriteIdent(std::string_view ident) {
  if (SameText(ident, "nil")) {
    WriteValueType(TValueType::vaNil);
  } else if (SameText(ident, "false")) {
    WriteValueType(TValueType::vaFalse);
  } else if (SameText(ident, "true")) {
    WriteValueType(TValueType::vaTrue);
  } else {
    WriteValueType(TValueType::vaIdent);
    WriteStr(ident);
  }
}

void TBinaryObjectWriter::WriteExtended(const TExtended80& value) {
  WriteValueType(TValueType::vaExtended);
  WriteRaw(value.Bytes.data(), value.Bytes.size());
}

// Copies the float as it lies in memory, just as TakeValue reads it back, so both sides rely on a
// little-endian machine.
void TBinaryObjectWriter::WriteSingle(float value) {
  WriteValueType(TValueType::vaSingle);
  WriteRaw(&value, sizeof value);
}

// Takes the amount already multiplied by 10000, so 1.5 is passed as 15000; nothing is scaled here.
void TBinaryObjectWriter::WriteCurrency(std::int64_t scaledBy10000) {
  WriteValueType(TValueType::vaCurrency);
  WriteRaw(&scaledBy10000, sizeof scaledBy10000);
}

void TBinaryObjectWriter::WriteDate(double value) {
  WriteValueType(TValueType::vaDate);
  WriteRaw(&value, sizeof value);
}

// The length in front is the only end mark, so the data may contain zero bytes.
void TBinaryObjectWriter::WriteBinary(std::string_view bytes) {
  if (bytes.size() > std::numeric_limits<std::uint32_t>::max())
    throw EWriteError("Binary value too long for the stream");
  WriteValueType(TValueType::vaBinary);
  WriteUInt32(static_cast<std::uint32_t>(bytes.size()));
  WriteRaw(bytes.data(), bytes.size());
}

// To be followed by one WriteSetMember for each member and then EndSet; without members the set is
// 0B 00.
void TBinaryObjectWriter::BeginSet() {
  WriteValueType(TValueType::vaSet);
}

void TBinaryObjectWriter::WriteSetMember(std::string_view name) {
  // An empty name would be written as 00, the mark that ends the set, and the members after it
  // would be read as something else.
  if (name.empty()) throw EWriteError("A set member needs a name");
  WriteStr(name);
}

void TBinaryObjectWriter::EndSet() {
  WriteByte(0);
}

void TBinaryObjectWriter::BeginList() {
  WriteValueType(TValueType::vaList);
}

// Each item is opened by BeginCollectionItem and closed by WriteEndOfList; a final WriteEndOfList
// closes the collection.
void TBinaryObjectWriter::BeginCollection() {
  WriteValueType(TValueType::vaCollection);
}

// An item starts with the same tag as a list but holds pairs of property name and value instead of
// bare values.
void TBinaryObjectWriter::BeginCollectionItem() {
  WriteValueType(TValueType::vaList);
}

// The length must fit in one byte. It is checked before anything is appended, and the message
// quotes only the first 40 bytes of the name.
void TBinaryObjectWriter::WriteStr(std::string_view text) {
  if (text.size() > 255)
    throw EWriteError("Name \"" + std::string(text.substr(0, 40)) +
                      "...\" is longer than 255 bytes");
  WriteByte(static_cast<std::uint8_t>(text.size()));
  WriteRaw(text.data(), text.size());
}

}  // namespace orb
