// Text form of the component stream to its binary form.
#include <array>
#include <cstdint>
#include <limits>
#include <string>

#include "toolkit/BinaryObjectWriter.h"
#include "toolkit/ObjectText.h"
#include "toolkit/SysUtils.h"

namespace orb {

namespace {

enum class TTokenKind { Eof, Symbol, String, Integer, Float, Char };

// Next overwrites the one current token in place, so code that still needs an earlier position
// copies the token first. Text is a view into the parsed text.
struct TToken {
  TTokenKind Kind = TTokenKind::Eof;
  std::size_t Start = 0;  // offset of the first character
  std::size_t End = 0;    // offset after the last character
  std::size_t Line = 1;
  std::size_t Column = 1;
  std::string_view Text;  // as written (for strings: the whole token)
};

const char* KindName(TTokenKind kind) {
  switch (kind) {
    case TTokenKind::Eof:
      return "end of text";
    case TTokenKind::Symbol:
      return "symbol";
    case TTokenKind::String:
      return "string";
    case TTokenKind::Integer:
      return "integer";
    case TTokenKind::Float:
      return "number";
    case TTokenKind::Char:
      return "character";
  }
  return "token";
}

constexpr bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
constexpr bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
// Letters, digits and '_': what may follow the first character of a name.
constexpr auto NameChars = [] {
  std::array<bool, 256> table{};
  for (int c = 0; c < 256; ++c)
    table[static_cast<std::size_t>(c)] =
        IsLetter(static_cast<char>(c)) || IsDigit(static_cast<char>(c));
  return table;
}();
// The cast keeps bytes from 128 up from becoming negative indexes where char is signed.
bool IsNameChar(char c) {
  return NameChars[static_cast<unsigned char>(c)];
}
// Gives -1 for anything but a hex digit. That includes the zero character Peek returns at the end
// of the text, so digit loops stop there.
int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// A recursive-descent parser with one token of lookahead that writes the binary form as it reads.
// Each Parse method starts with FTok on the first token of its construct and leaves it on the
// first token after it. The contents of strings and the end of numbers are kept in FBytes, FUnits
// and FNumberEnd rather than in the token, so a value must be written out before Next moves on.
class TTextParser {
 public:
  TTextParser(std::string_view text, std::string& out) : FText(text), FOut(out) {}

  void Run() {
    // A UTF-8 byte order mark is stepped over. FLineStart moves with FPos so that the first
    // character after it is still column 1, while its offset is 3.
    if (FText.substr(0, 3) == "\xEF\xBB\xBF") FPos = FLineStart = 3;
    Next();
    FOut.WriteSignature();
    ParseObject(1);
    // Whatever follows the root object is ignored.
  }

  // One value and nothing after it.
  void RunValue() {
    Next();
    ParseValue(1);
    if (FTok.Kind != TTokenKind::Eof) Expected("End of text");
  }

 private:
  // ---- errors
  [[noreturn]] void FailAt(const std::string& message, std::size_t line, std::size_t column,
                           std::size_t offset) const {
    throw EParserError(message + Format(" (at %llu,%llu, stream offset %.8llX)",
                                        static_cast<unsigned long long>(line),
                                        static_cast<unsigned long long>(column),
                                        static_cast<unsigned long long>(offset)));
  }
  [[noreturn]] void Fail(const std::string& message) const {
    FailAt(message, FTok.Line, FTok.Column, FTok.Start);
  }
  // Reports the scanner's own position instead of the token's start, for errors met in the middle
  // of scanning, such as a bad pair of digits in ParseBinary.
  [[noreturn]] void FailHere(const std::string& message) const {
    FailAt(message, FLine, FPos - FLineStart + 1, FPos);
  }
  std::string Found() const {
    if (FTok.Kind == TTokenKind::Eof) return "end of text";
    return std::string(KindName(FTok.Kind)) + " \"" + ReadableText(FTok.Text, 40) + "\"";
  }
  [[noreturn]] void Expected(const std::string& what) const {
    Fail(what + " expected but " + Found() + " found");
  }

  // ---- scanning
  char Peek(std::size_t ahead = 0) const {
    return FPos + ahead < FText.size() ? FText[FPos + ahead] : '\0';
  }
  bool AtEnd() const { return FPos >= FText.size(); }

  // A line ends at a line feed or at a carriage return standing alone. In a CR LF pair the CR is
  // passed as a plain blank and the LF counts the line, so the pair counts once.
  void SkipBlanks() {
    while (!AtEnd()) {
      const char c = FText[FPos];
      if (c == ' ') {
        ++FPos;
      } else if (c == '\n' || (c == '\r' && Peek(1) != '\n')) {
        ++FPos;
        ++FLine;
        FLineStart = FPos;
      } else if (c == ' ' || c == '\t' || c == '\r') {
        ++FPos;
      } else {
        return;
      }
    }
  }

  // Start, line and column are stored before scanning because the Scan methods and the error
  // reports use them. A minus sign opens a number only when a digit follows directly; otherwise it
  // becomes a Char token.
  void Next() {
    SkipBlanks();
    FTok.Start = FPos;
    FTok.Line = FLine;
    FTok.Column = FPos - FLineStart + 1;
    if (AtEnd()) {
      FTok.Kind = TTokenKind::Eof;
    } else {
      const char c = FText[FPos];
      if (IsLetter(c)) {
        while (FPos < FText.size() && IsNameChar(FText[FPos])) ++FPos;
        FTok.Kind = TTokenKind::Symbol;
      } else if (IsDigit(c) || (c == '-' && IsDigit(Peek(1)))) {
        ScanNumber();
      } else if (c == '$') {
        ScanHex();
      } else if (c == '\'' || c == '#') {
        ScanString();
      } else {
        ++FPos;
        FTok.Kind = TTokenKind::Char;
      }
    }
    FTok.End = FPos;
    FTok.Text = FText.substr(FTok.Start, FTok.End - FTok.Start);
  }

  void ScanNumber() {
    if (Peek() == '-') ++FPos;
    while (IsDigit(Peek())) ++FPos;
    bool isFloat = false;
    if (Peek() == '.') {
      // The point belongs to the number, digits after it or not ("1.", "1.e2", "1.s").
      isFloat = true;
      ++FPos;
      while (IsDigit(Peek())) ++FPos;
    }
    if (Peek() == 'e' || Peek() == 'E') {
      isFloat = true;
      ++FPos;
      if (Peek() == '+' || Peek() == '-') ++FPos;
      if (!IsDigit(Peek()))
        FailHere("Invalid floating point number: " +
                 ReadableText(FText.substr(FTok.Start, FPos - FTok.Start), 40));
      while (IsDigit(Peek())) ++FPos;
    }
    // Set before the suffix is passed, so 1.5s leaves 1.5 for ParseExtended while the token's text
    // keeps the s.
    FNumberEnd = FPos;
    // A type suffix (single, double, currency) still gives an extended value; as for the
    // reference, it ends the number whatever follows ("5cx = 1" is 5 and then x = 1).
    const char s = Peek();
    if (s == 's' || s == 'S' || s == 'd' || s == 'D' || s == 'c' || s == 'C') {
      isFloat = true;
      ++FPos;
    }
    FTok.Kind = isFloat ? TTokenKind::Float : TTokenKind::Integer;
  }

  void ScanHex() {
    ++FPos;
    while (HexValue(Peek()) >= 0) ++FPos;
    if (FPos == FTok.Start + 1) FailHere("Invalid integer number: $");
    FNumberEnd = FPos;
    FTok.Kind = TTokenKind::Integer;
  }

  // Quoted parts and #n parts glued together, pieces joined by '+'. The characters go to
  // FBytes, a byte each, until some #n lies above 127; from then on (FWide) they go to FUnits
  // as UTF-16 code units, the bytes before widened one to a unit.
  void ScanString() {
    FBytes.clear();
    FUnits.clear();
    FWide = false;
    for (;;) {
      ScanStringPiece();
      // Blanks are passed only to look for a '+'. If none is there, all three positions go back,
      // so the token ends at its last piece and Next does not count the same lines twice. In a
      // list, 'a' 'b' is therefore two values and 'a' + 'b' one.
      const std::size_t save = FPos, saveLine = FLine, saveLineStart = FLineStart;
      SkipBlanks();
      if (Peek() != '+') {
        FPos = save;
        FLine = saveLine;
        FLineStart = saveLineStart;
        break;
      }
      ++FPos;
      SkipBlanks();
      if (Peek() != '\'' && Peek() != '#') FailHere("String expected after '+'");
    }
    FTok.Kind = TTokenKind::String;
  }

  void ScanStringPiece() {
    while (Peek() == '\'' || Peek() == '#') {
      if (Peek() == '\'') {
        ScanQuoted();
      } else {
        ++FPos;
        if (!IsDigit(Peek())) FailHere("Character code expected after '#'");
        std::uint32_t code = 0;
        while (IsDigit(Peek())) {
          code = code * 10 + static_cast<std::uint32_t>(FText[FPos++] - '0');
          // Tested after each digit, so code never exceeds 1114111 before the next multiplication
          // and the 32-bit arithmetic cannot wrap.
          if (code > 0x10FFFF) FailHere("Character code above 1114111");
        }
        AddCode(code);
      }
    }
  }

  // One quoted part, '' standing for a quote; it may not run past the end of its line.
  void ScanQuoted() {
    ++FPos;
    for (;;) {
      // Each pass takes the text up to the next quote. A second quote right behind it stands for
      // one quote and the loop goes on; anything else ends the part. So 'a''b' adds a, then a
      // quote, then b.
      const std::size_t start = FPos;
      while (FPos < FText.size() && FText[FPos] != '\'' && FText[FPos] != '\n' &&
             FText[FPos] != '\r')
        ++FPos;
      AddBytes(FText.substr(start, FPos - start));
      if (AtEnd() || FText[FPos] != '\'') FailHere("Unterminated string");
      ++FPos;
      if (Peek() != '\'') return;
      AddBytes("'");
      ++FPos;
    }
  }

  void AddBytes(std::string_view bytes) {
    if (!FWide) return void(FBytes.append(bytes));
    for (char c : bytes) FUnits.push_back(static_cast<unsigned char>(c));
  }

  void AddCode(std::uint32_t code) {
    if (code <= 127 && !FWide) return FBytes.push_back(static_cast<char>(code));
    if (!FWide) {
      FWide = true;
      // Done once, on the first code above 127, so that FUnits holds the entire string so far:
      // 'ab'#960 ends as the units 0061 0062 03C0.
      for (char c : FBytes) FUnits.push_back(static_cast<unsigned char>(c));
    }
    if (code <= 0xFFFF) return FUnits.push_back(static_cast<char16_t>(code));
    // Beyond the 16-bit range: the UTF-16 pair of that code point.
    FUnits.push_back(static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10)));
    // For 128512 (1F600 hex) the remainder is F600, which gives the units D83D and DE00.
    FUnits.push_back(static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF)));
  }

  // ---- tokens
  bool IsChar(char c) const { return FTok.Kind == TTokenKind::Char && FText[FTok.Start] == c; }
  bool IsKeyword(std::string_view word) const {
    return FTok.Kind == TTokenKind::Symbol && SameText(FTok.Text, word);
  }
  void ExpectChar(char c) {
    if (!IsChar(c)) Expected(std::string("'") + c + "'");
    Next();
  }
  std::string_view ExpectSymbol() {
    if (FTok.Kind != TTokenKind::Symbol) Expected("Symbol");
    const std::string_view s = FTok.Text;
    Next();
    return s;
  }
  void CheckName(std::string_view name, const TToken& at) {
    if (name.size() > 255) FailAt("Name longer than 255 characters", at.Line, at.Column, at.Start);
  }
  // Bounds the recursion, which uses call stack for each level. The depth is passed down as a
  // parameter, so nothing has to be undone on return: the root object is level 1, a list in one of
  // its properties level 2.
  void Enter(int depth) const {
    if (depth > MaxStreamNesting)
      Fail(Format("Objects and values nested more than %d levels deep", MaxStreamNesting));
  }

  std::int64_t IntegerValue() const {
    const std::string_view t = FText.substr(FTok.Start, FNumberEnd - FTok.Start);
    std::uint64_t v = 0;
    if (t[0] == '$') {
      // At most 16 hex digits, leading zeros included, so the loop below loses no bits;
      // $FFFFFFFFFFFFFFFF gives -1.
      if (t.size() > 17) Fail("Invalid integer number: " + ReadableText(t, 40));
      for (char c : t.substr(1)) v = v * 16 + static_cast<std::uint64_t>(HexValue(c));
      return static_cast<std::int64_t>(v);
    }
    const bool negative = t[0] == '-';
    for (char c : t.substr(negative ? 1 : 0)) {
      const auto d = static_cast<std::uint64_t>(c - '0');
      // Tests whether v * 10 + d would pass the 64-bit maximum without computing it. For
      // 18446744073709551615 the last step has v = 1844674407370955161 and d = 5 and just fits;
      // with a last digit of 6 the bound is one lower and the number is refused.
      if (v > (std::numeric_limits<std::uint64_t>::max() - d) / 10)
        Fail("Invalid integer number: " + ReadableText(t, 40));
      v = v * 10 + d;
    }
    if (negative) {
      // The magnitude may reach 9223372036854775808, one more than the largest positive value, so
      // the lowest 64-bit integer is accepted. Negating while unsigned avoids signed overflow.
      if (v > std::uint64_t{1} << 63) Fail("Invalid integer number: " + ReadableText(t, 40));
      return static_cast<std::int64_t>(0 - v);
    }
    // Above the signed range the unsigned value is taken as its 64-bit pattern.
    return static_cast<std::int64_t>(v);
  }

  // ---- grammar
  void ParseObject(int depth) {
    Enter(depth);
    std::uint8_t flags = 0;
    if (IsKeyword("inherited")) {
      flags = ffInherited;
    } else if (IsKeyword("inline")) {
      flags = ffInline;
    } else if (!IsKeyword("object")) {
      Expected("\"object\", \"inherited\" or \"inline\"");
    }
    Next();
    TToken at = FTok;
    // The first symbol is taken as the class until a colon shows that it was the name. An object
    // written without a name thus leaves name empty.
    std::string_view name, className = ExpectSymbol();
    if (IsChar(':')) {
      CheckName(className, at);
      Next();
      name = className;
      at = FTok;
      className = ExpectSymbol();
    }
    CheckName(className, at);
    std::int64_t childPos = 0;
    if (IsChar('[')) {
      Next();
      if (FTok.Kind != TTokenKind::Integer) Expected("Integer");
      childPos = IntegerValue();
      flags |= ffChildPos;
      Next();
      ExpectChar(']');
    }
    FOut.BeginObject(className, name, flags, childPos);
    while (!IsKeyword("end") && !IsObjectKeyword()) ParseProperty(depth);
    // An object holds two lists in a row, properties and then child objects, each closed by its
    // own end marker. A property after a child object is therefore refused by the check for "end"
    // below.
    FOut.WriteEndOfList();
    while (IsObjectKeyword()) ParseObject(depth + 1);
    if (!IsKeyword("end")) Expected("\"end\"");
    Next();
    FOut.WriteEndOfList();
  }

  bool IsObjectKeyword() const {
    return IsKeyword("object") || IsKeyword("inherited") || IsKeyword("inline");
  }

  void ParseProperty(int depth) {
    const TToken first = FTok;
    std::string_view name = ExpectSymbol();
    if (IsChar('.')) {
      // Joined in FName, because blanks may stand around the points and the parts then do not form
      // one stretch of the text.
      FName.assign(name);
      while (IsChar('.')) {
        Next();
        FName += '.';
        FName += ExpectSymbol();
      }
      name = FName;
    }
    CheckName(name, first);
    // Written before the value is parsed, since a collection in the value parses properties of its
    // own and may overwrite FName, which name may point into.
    FOut.WritePropName(name);
    ExpectChar('=');
    ParseValue(depth);
  }

  // Integers, floats and strings are single tokens, passed by the Next at the end; the other forms
  // return early because they have already moved past their own last token. Only lists and
  // collections add a nesting level.
  void ParseValue(int depth) {
    switch (FTok.Kind) {
      case TTokenKind::Integer:
        FOut.WriteInteger(IntegerValue());
        break;
      case TTokenKind::Float: {
        TExtended80 v;
        switch (ParseExtended(FText.substr(FTok.Start, FNumberEnd - FTok.Start), v)) {
          case TExtendedParse::Ok:
            break;
          case TExtendedParse::Malformed:
            Fail("Invalid floating point number: " + ReadableText(FTok.Text, 40));
          case TExtendedParse::OutOfRange:
            Fail("Floating point number out of range: " + ReadableText(FTok.Text, 40));
        }
        FOut.WriteExtended(v);
        break;
      }
      case TTokenKind::String:
        WriteStringValue();
        break;
      case TTokenKind::Symbol:
        return ParseIdent();
      case TTokenKind::Char:
        if (IsChar('[')) return ParseSet();
        if (IsChar('(')) return ParseList(depth + 1);
        if (IsChar('{')) return ParseBinary();
        if (IsChar('<')) return ParseCollection(depth + 1);
        [[fallthrough]];
      case TTokenKind::Eof:
        Fail("Invalid property value");
    }
    Next();
  }

  void WriteStringValue() {
    if (FWide) return FOut.WriteWideString(FUnits);
    FOut.WriteString(FBytes);
  }

  // A name, or dotted names without blanks (Form1.Button1).
  void ParseIdent() {
    const TToken first = FTok;
    std::size_t end = FTok.End;
    // True, False and nil are values of their own; no name follows them after a point.
    const bool word = IsKeyword("True") || IsKeyword("False") || IsKeyword("nil");
    // Looks for further parts directly in the text, as the tokenizer would split at the points. A
    // point counts only when a letter follows at once: Form1.Button1 is one value, while in
    // Form1.5 the value ends after Form1.
    while (!word && end < FText.size() && FText[end] == '.') {
      std::size_t k = end + 1;
      if (k >= FText.size() || !IsLetter(FText[k])) break;
      while (k < FText.size() && (IsLetter(FText[k]) || IsDigit(FText[k]))) ++k;
      end = k;
    }
    FPos = end;
    const std::string_view ident = FText.substr(first.Start, end - first.Start);
    CheckName(ident, first);
    FOut.WriteIdent(ident);
    Next();
  }

  void ParseSet() {
    Next();
    FOut.BeginSet();
    if (!IsChar(']')) {
      for (;;) {
        const TToken at = FTok;
        const std::string_view member = ExpectSymbol();
        CheckName(member, at);
        FOut.WriteSetMember(member);
        if (IsChar(']')) break;
        ExpectChar(',');
      }
    }
    Next();
    FOut.EndSet();
  }

  void ParseList(int depth) {
    Enter(depth);
    Next();
    FOut.BeginList();
    while (!IsChar(')')) ParseValue(depth);
    Next();
    FOut.WriteEndOfList();
  }

  // Pairs of hex digits, blanks allowed between the pairs.
  void ParseBinary() {
    FBytes.clear();
    // Scans the text directly, since the tokenizer would take the digits 1E5F as the number 1E5
    // and a name.
    FPos = FTok.End;
    for (;;) {
      SkipBlanks();
      if (Peek() == '}') break;
      const int hi = HexValue(Peek());
      const int lo = HexValue(Peek(1));
      // Also catches an odd number of digits and the end of the text, where Peek gives no hex
      // digit.
      if (hi < 0 || lo < 0) FailHere("Unterminated byte value");
      FBytes.push_back(static_cast<char>(hi * 16 + lo));
      FPos += 2;
    }
    ++FPos;
    FOut.WriteBinary(FBytes);
    Next();
  }

  void ParseCollection(int depth) {
    Enter(depth);
    Next();
    FOut.BeginCollection();
    while (!IsChar('>')) {
      if (!IsKeyword("item")) Expected("\"item\"");
      Next();
      FOut.BeginCollectionItem();
      while (!IsKeyword("end")) ParseProperty(depth);
      Next();
      FOut.WriteEndOfList();
    }
    Next();
    FOut.WriteEndOfList();
  }

  std::string_view FText;
  TBinaryObjectWriter FOut;
  std::size_t FPos = 0;
  std::size_t FLine = 1;
  std::size_t FLineStart = 0;
  std::size_t FNumberEnd = 0;  // end of a number token without its type suffix
  TToken FTok;
  // Contents of the last string token: FUnits when FWide is set, FBytes otherwise. ParseBinary
  // reuses FBytes for its data.
  std::u16string FUnits;
  bool FWide = false;
  std::string FBytes;
  std::string FName;
};

}  // namespace

// A parse error leaves by exception, so a caller gets a complete stream or none.
std::string ObjectTextToBinary(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  TTextParser(text, out).Run();
  return out;
}

std::string ObjectValueTextToBinary(std::string_view text) {
  std::string out;
  TTextParser(text, out).RunValue();
  return out;
}

}  // namespace orb
