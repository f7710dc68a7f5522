// Writes the tags and payloads of the binary component stream into a byte buffer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <orbschedule/toolkit/Extended80.h>
#include <orbschedule/toolkit/StreamValues.h>

namespace orb {

class TBinaryObjectWriter {
 public:
  // Appends to `buffer`, which must outlive the writer.
  explicit TBinaryObjectWriter(std::string& buffer) : FBuffer(buffer) {}

  void WriteSignature();  // "TPF0"
  // Prefix byte (only when `flags` is not 0 or the class name is 240 bytes or longer), child
  // position (with ffChildPos), class, name.
  void BeginObject(std::string_view className, std::string_view name, std::uint8_t flags = 0,
                   std::int64_t childPos = 0);
  // The 00 that closes a property list, a children list, a list, a collection or an item.
  void WriteEndOfList();
  void WritePropName(std::string_view name);

  void WriteValueType(TValueType type);
  // The smallest of vaInt8, vaInt16, vaInt32 and vaInt64 that holds the value.
  void WriteInteger(std::int64_t value);
  // vaQWord above the 32-bit signed range, else as WriteInteger.
  void WriteUInt64(std::uint64_t value);
  void WriteBoolean(bool value);
  // vaString up to 255 bytes, vaLString above; bytes verbatim.
  void WriteString(std::string_view bytes);
  void WriteUTF8String(std::string_view bytes);
  // vaWString or vaUString with the given UTF-16 code units.
  void WriteWideString(std::u16string_view units, TValueType type = TValueType::vaWString);
  // nil, true and false (any case) become vaNil, vaTrue and vaFalse. "Null" stays an
  // identifier: a vaNull there would end the property list for every reader.
  void WriteIdent(std::string_view ident);
  void WriteExtended(const TExtended80& value);
  void WriteSingle(float value);
  void WriteCurrency(std::int64_t scaledBy10000);
  void WriteDate(double value);
  void WriteBinary(std::string_view bytes);
  void BeginSet();
  void WriteSetMember(std::string_view name);
  void EndSet();
  void BeginList();
  void BeginCollection();
  void BeginCollectionItem();

  // A short string (length byte + bytes); longer than 255 bytes raises EWriteError.
  void WriteStr(std::string_view text);
  std::size_t Size() const { return FBuffer.size(); }
  std::string& Buffer() { return FBuffer; }

 private:
  void WriteRaw(const void* data, std::size_t size);
  void WriteByte(std::uint8_t value) { FBuffer.push_back(static_cast<char>(value)); }
  void WriteUInt32(std::uint32_t value);

  std::string& FBuffer;
};

}  // namespace orb
