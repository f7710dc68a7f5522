// Binary component stream to its text form.
#include <string>

#include "toolkit/BinaryObjectReader.h"
#include "toolkit/ObjectText.h"
#include "toolkit/SysUtils.h"

namespace orb {

namespace {

// Appends characters as quoted runs of printable ASCII and #n for everything else.
class TQuotedText {
 public:
  explicit TQuotedText(std::string& out) : FOut(out) {}
  // FQuoted tells whether a quote is open, so neighbouring printable characters share one pair of
  // quotes. The characters It's, a line feed and A come out as 'It''s'#10'A'.
  void Add(std::uint32_t code) {
    FEmpty = false;
    if (code >= 32 && code <= 126) {
      if (!FQuoted) FOut += '\'';
      FQuoted = true;
      if (code == '\'') FOut += '\'';
      FOut += static_cast<char>(code);
      return;
    }
    // A # inside the quotes would be read as text, so the run is closed first.
    Close();
    FOut += '#';
    FOut += IntToStr(code);
  }
  void Finish() {
    // An empty string still needs a token after the equals sign.
    if (FEmpty) FOut += "''";
    Close();
  }

 private:
  void Close() {
    if (FQuoted) FOut += '\'';
    FQuoted = false;
  }
  std::string& FOut;
  bool FQuoted = false;
  bool FEmpty = true;
};

// The code points of UTF-8 bytes; a byte that starts no valid sequence stands for itself.
void AddUtf8(TQuotedText& q, std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<std::uint8_t>(s[i]);
    const TUtf8Char c = b < 0x80 ? TUtf8Char{b, 1} : DecodeUtf8(s.substr(i));
    // A length of 0 marks bytes that do not decode; moving on by one byte keeps the loop going
    // forward.
    if (c.Length == 0) {
      q.Add(b);
      ++i;
      continue;
    }
    if (c.CodePoint > 0xFFFF) {
      // As UTF-16, which the parser reads back as the same character.
      q.Add(0xD800 + ((c.CodePoint - 0x10000) >> 10));
      // U+1F600 comes out as #55357#56832.
      q.Add(0xDC00 + ((c.CodePoint - 0x10000) & 0x3FF));
    } else {
      q.Add(c.CodePoint);
    }
    i += c.Length;
  }
}

// Renders in a single pass: each Read method takes its part from FIn and appends its text to FOut
// at once, so the order of the calls must follow the order of the stream. The indentation is
// handed down as a parameter, while the nesting depth is kept in FDepth.
class TTextRenderer {
 public:
  TTextRenderer(std::string_view binary, std::string& out) : FIn(binary), FOut(out) {}

  void Run() {
    FIn.ReadSignature();
    ReadObject(0);
  }

  void RunValue() { ReadValue(0); }

 private:
  void Indent(int n) { FOut.append(static_cast<std::size_t>(n), ' '); }

  // A Leave must match each Enter on the normal way out, or objects side by side would add up as
  // if nested. After an error the count no longer matters, since the renderer is discarded.
  void Enter() {
    if (++FDepth > MaxStreamNesting)
      FIn.Fail(Format("Objects and values nested more than %d levels deep", MaxStreamNesting));
  }
  void Leave() { --FDepth; }

  void ReadObject(int indent) {
    Enter();
    const TObjectHeader h = FIn.ReadObjectHeader();
    Indent(indent);
    // If both flags are set, inherited wins.
    FOut += (h.Flags & ffInherited) ? "inherited " : (h.Flags & ffInline) ? "inline " : "object ";
    // Without a name the colon is left out too, which the parser reads as a class alone.
    if (!h.Name.empty()) {
      FOut += h.Name;
      FOut += ": ";
    }
    FOut += h.ClassName;
    if (h.Flags & ffChildPos) {
      FOut += '[';
      FOut += IntToStr(h.ChildPos);
      FOut += ']';
    }
    FOut += '\n';
    // Consumes the end marker of the properties; the loop below then reads child objects up to the
    // second marker.
    ReadProperties(indent + 2);
    while (!FIn.EndOfList()) ReadObject(indent + 2);
    FIn.ReadEndOfList();
    Indent(indent);
    FOut += "end\n";
    Leave();
  }

  void ReadProperties(int indent) {
    while (!FIn.EndOfList()) {
      const std::string_view name = FIn.ReadStr();
      Indent(indent);
      FOut += name;
      FOut += " = ";
      ReadValue(indent);
      FOut += '\n';
    }
    FIn.ReadEndOfList();
  }

  void ReadValue(int indent) {
    // Kept because reading the tag moves the position, and the error below is to name the tag
    // itself.
    const std::size_t at = FIn.Position();
    const TValueType type = FIn.ReadValue();
    switch (type) {
      case TValueType::vaList:
        return ReadList(indent);
      case TValueType::vaInt8:
      case TValueType::vaInt16:
      case TValueType::vaInt32:
      case TValueType::vaInt64:
        FOut += IntToStr(FIn.ReadIntegerPayload(type));
        return;
      case TValueType::vaExtended:
        FOut += FormatExtended(FIn.ReadExtendedPayload());
        return;
      case TValueType::vaString:
      case TValueType::vaLString: {
        TQuotedText q(FOut);
        // The cast keeps byte E9 as 233; where char is signed it would otherwise turn into a huge
        // code.
        for (char c : FIn.ReadStringPayload(type)) q.Add(static_cast<std::uint8_t>(c));
        q.Finish();
        return;
      }
      case TValueType::vaUTF8String: {
        TQuotedText q(FOut);
        AddUtf8(q, FIn.ReadStringPayload(type));
        q.Finish();
        return;
      }
      case TValueType::vaWString:
      case TValueType::vaUString: {
        TQuotedText q(FOut);
        // Units are printed one by one, so a surrogate pair becomes two # codes, which the parser
        // stores as the same two units.
        for (char16_t u : FIn.ReadWideStringPayload()) q.Add(u);
        q.Finish();
        return;
      }
      case TValueType::vaIdent:
        FOut += FIn.ReadStringPayload(type);
        return;
      case TValueType::vaFalse:
        FOut += "False";
        return;
      case TValueType::vaTrue:
        FOut += "True";
        return;
      case TValueType::vaNil:
        FOut += "nil";
        return;
      case TValueType::vaBinary:
        return ReadBinary(indent);
      case TValueType::vaSet:
        return ReadSet();
      case TValueType::vaCollection:
        return ReadCollection(indent);
      default:
        FIn.Fail(Format("Invalid property type from streamed property: %d", static_cast<int>(type)),
                 at);
    }
  }

  void ReadList(int indent) {
    Enter();
    FOut += '(';
    if (!FIn.EndOfList()) FOut += '\n';
    while (!FIn.EndOfList()) {
      Indent(indent + 2);
      ReadValue(indent + 2);
      FOut += '\n';
    }
    FIn.ReadEndOfList();
    Indent(indent);
    FOut += ')';
    Leave();
  }

  void ReadBinary(int indent) {
    static constexpr char hex[] = "0123456789ABCDEF";
    const std::string_view bytes = FIn.ReadBinaryPayload();
    FOut += "{\n";
    // Up to 32 bytes, or 64 digits, go on a line: 40 bytes fill one line and put 8 bytes on the
    // next.
    for (std::size_t i = 0; i < bytes.size(); i += 32) {
      Indent(indent + 2);
      for (std::size_t k = i; k < bytes.size() && k < i + 32; ++k) {
        const auto b = static_cast<std::uint8_t>(bytes[k]);
        FOut += hex[b >> 4];
        FOut += hex[b & 15];
      }
      FOut += '\n';
    }
    Indent(indent);
    FOut += '}';
  }

  void ReadSet() {
    FOut += '[';
    bool first = true;
    // An empty member name ends the set, so there is no separate end marker to read.
    for (std::string_view m = FIn.ReadSetMember(); !m.empty(); m = FIn.ReadSetMember()) {
      if (!first) FOut += ", ";
      FOut += m;
      first = false;
    }
    FOut += ']';
  }

  void ReadCollection(int indent) {
    Enter();
    FOut += '<';
    while (!FIn.EndOfList()) {
      Indent(indent);
      FOut += '\n';
      const std::size_t at = FIn.Position();
      // An item opens with a vaList tag; ReadProperties then consumes its end marker, and the one
      // after the loop belongs to the collection.
      if (FIn.ReadValue() != TValueType::vaList) FIn.Fail("Collection item expected", at);
      Indent(indent + 2);
      FOut += "item\n";
      ReadProperties(indent + 4);
      Indent(indent + 2);
      FOut += "end";
    }
    FIn.ReadEndOfList();
    FOut += '>';
    Leave();
  }

  TBinaryObjectReader FIn;
  std::string& FOut;
  int FDepth = 0;
};

}  // namespace

std::string ObjectBinaryToText(std::string_view binary) {
  std::string out;
  out.reserve(binary.size() * 2);
  TTextRenderer(binary, out).Run();
  return out;
}

std::string ObjectValueBinaryToText(std::string_view binary) {
  std::string out;
  TTextRenderer(binary, out).RunValue();
  return out;
}

}  // namespace orb
