// Reads the tags and payloads of the binary component stream from a byte buffer. Every
// length and tag is checked against what is left; a failure raises EReadError naming what
// was expected and the offset.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include <orbschedule/toolkit/Extended80.h>
#include <orbschedule/toolkit/StreamValues.h>

namespace orb {

struct TObjectHeader {
  std::uint8_t Flags = 0;  // ffInherited, ffChildPos, ffInline
  std::int64_t ChildPos = 0;
  std::string_view ClassName;
  std::string_view Name;
};

class TBinaryObjectReader {
 public:
  // Reads from `data`, which must outlive the reader.
  explicit TBinaryObjectReader(std::string_view data) : FData(data) {}

  void ReadSignature();
  TObjectHeader ReadObjectHeader();
  // True when the next byte is the 00 that closes a list (not consumed).
  bool EndOfList() const;
  // Consumes that 00; anything else raises EReadError.
  void ReadEndOfList();
  std::string_view ReadStr();

  TValueType NextValue() const;  // the next tag, not consumed
  TValueType ReadValue();        // the next tag, consumed; unknown codes raise EReadError
  // Payloads, after their tag has been read:
  std::int64_t ReadIntegerPayload(TValueType type);  // vaInt8 .. vaInt64
  std::uint64_t ReadQWordPayload();
  // vaString, vaLString, vaUTF8String, vaIdent: the raw bytes.
  std::string_view ReadStringPayload(TValueType type);
  // vaWString, vaUString: the UTF-16 code units.
  std::u16string ReadWideStringPayload();
  TExtended80 ReadExtendedPayload();
  float ReadSinglePayload();
  std::int64_t ReadCurrencyPayload();
  double ReadDatePayload();
  std::string_view ReadBinaryPayload();
  // One set member; an empty view is the end of the set.
  std::string_view ReadSetMember();

  // Skips one whole value (tag included), at most MaxStreamNesting levels deep.
  void SkipValue();

  std::size_t Position() const { return FPos; }
  // Back to an offset met before (at most the size of the data).
  void SetPosition(std::size_t pos);
  std::string_view Data() const { return FData; }
  std::size_t Remaining() const { return FData.size() - FPos; }
  [[noreturn]] void Fail(std::string_view what) const;
  [[noreturn]] void Fail(std::string_view what, std::size_t offset) const;

 private:
  // The next `size` bytes, consumed; fewer left raise EReadError naming `what`.
  const char* Take(std::size_t size, std::string_view what) {
    if (size > Remaining()) FailShort(size, what);
    const char* p = FData.data() + FPos;
    FPos += size;
    return p;
  }
  [[noreturn]] void FailShort(std::size_t size, std::string_view what) const;
  // A value stored as its bytes (little-endian, as this machine keeps it).
  template <class T>
  T TakeValue(std::string_view what) {
    T v;
    std::memcpy(&v, Take(sizeof v, what), sizeof v);
    return v;
  }
  std::uint8_t ReadByte(std::string_view what) { return static_cast<std::uint8_t>(*Take(1, what)); }
  std::uint32_t ReadUInt32(std::string_view what);
  void SkipValueAt(int depth);

  std::string_view FData;
  std::size_t FPos = 0;
};

}  // namespace orb
