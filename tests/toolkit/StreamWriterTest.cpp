// The values TWriter puts into the binary stream, and how TReader takes them back.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "toolkit/Filer.h"
#include "toolkit/ObjectText.h"
#include "toolkit/SysUtils.h"

namespace orb {

namespace {

// Each byte is followed by a blank and the last blank is dropped, so an empty string gives "". The
// loop variable is unsigned char because a signed char of FF would reach Format as -1 and print as
// FFFFFFFF.
std::string Hex(const std::string& bytes) {
  std::string out;
  for (unsigned char c : bytes) out += Format("%02X ", c);
  if (!out.empty()) out.pop_back();
  return out;
}

// Runs `write` against a fresh writer and gives the stream bytes as hex text. The bytes are taken
// while `w` still exists, so the expected values also show that the writer has put everything into
// `out` by the time the call returns.
template <class F>
std::string Written(F write) {
  std::string out;
  TWriter w(out);
  write(w);
  return Hex(out);
}

// Bytes holds the whole encoding in the format of Hex: the tag first, then the payload with its
// lowest byte in front.
struct TIntegerRow {
  std::int64_t Value;
  const char* Bytes;
};

TEST(StreamWriter, IntegersTakeTheSmallestTagThatHoldsThem) {
  // The rows sit on both sides of each change of width. 127 fits in one payload byte, but 128
  // needs two, as 80 alone reads back as -128. 86399999 is $05265BFF, so its four bytes appear as
  // FF 5B 26 05.
  static constexpr TIntegerRow rows[] = {
      {0, "02 00"},
      {-1, "02 FF"},
      {127, "02 7F"},
      {-128, "02 80"},
      {128, "03 80 00"},
      {255, "03 FF 00"},
      {-129, "03 7F FF"},
      {32767, "03 FF 7F"},
      {-32768, "03 00 80"},
      {32768, "04 00 80 00 00"},
      {65535, "04 FF FF 00 00"},
      {-32769, "04 FF 7F FF FF"},
      {86399999, "04 FF 5B 26 05"},
      {2147483647, "04 FF FF FF 7F"},
      {-2147483648LL, "04 00 00 00 80"},
      {2147483648LL, "13 00 00 00 80 00 00 00 00"},
      {4294967295LL, "13 FF FF FF FF 00 00 00 00"},
      {-2147483649LL, "13 FF FF FF 7F FF FF FF FF"},
      {INT64_MAX, "13 FF FF FF FF FF FF FF 7F"},
      {INT64_MIN, "13 00 00 00 00 00 00 00 80"},
  };
  for (const TIntegerRow& row : rows) {
    EXPECT_EQ(Written([&](TWriter& w) { w.WriteInteger(row.Value); }), row.Bytes)
        << "value " << row.Value;
    // The same value must also survive the way back. ReadInt64 has to accept each of the four
    // integer tags and extend the sign of the short ones, such as FF for -1.
    std::string out;
    TWriter(out).WriteInteger(row.Value);
    TReader r(out);
    EXPECT_EQ(r.ReadInt64(), row.Value) << "value " << row.Value;
  }
}

TEST(StreamWriter, ScalarValues) {
  EXPECT_EQ(Written([](TWriter& w) { w.WriteBoolean(true); }), "09");
  EXPECT_EQ(Written([](TWriter& w) { w.WriteBoolean(false); }), "08");
  EXPECT_EQ(Written([](TWriter& w) { w.WriteString(""); }), "06 00");
  EXPECT_EQ(Written([](TWriter& w) { w.WriteString("ab"); }), "06 02 61 62");
  EXPECT_EQ(Written([](TWriter& w) { w.WriteChar('x'); }), "06 01 78");
  // An identifier has one length byte, here 09, before its characters.
  EXPECT_EQ(Written([](TWriter& w) { w.WriteIdent("srkWeekly"); }),
            "07 09 73 72 6B 57 65 65 6B 6C 79");
  // The special words are matched without regard to letter case and become a bare tag with no text
  // behind it.
  EXPECT_EQ(Written([](TWriter& w) { w.WriteIdent("NIL"); }), "0D");
  EXPECT_EQ(Written([](TWriter& w) { w.WriteIdent("True"); }), "09");
  EXPECT_EQ(Written([](TWriter& w) { w.WriteIdent("false"); }), "08");
  // "Null" stays an identifier: a vaNull would end the property list.
  EXPECT_EQ(Written([](TWriter& w) { w.WriteIdent("Null"); }), "07 04 4E 75 6C 6C");
  // The ten bytes are an 80-bit float, lowest byte first. 1.5 is binary 1.1, so the mantissa ends
  // in C0 with its leading one stored, and the exponent field is the bias itself, 3FFF.
  EXPECT_EQ(Written([](TWriter& w) { w.WriteFloat(1.5); }), "05 00 00 00 00 00 00 00 C0 FF 3F");
  // The count in front of a wide string is in UTF-16 units, not bytes: one unit here, followed by
  // two bytes.
  EXPECT_EQ(Written([](TWriter& w) { w.WriteWideString(u"\u00e9"); }), "12 01 00 00 00 E9 00");
  EXPECT_EQ(Written([](TWriter& w) { w.WriteUnicodeString(u""); }), "15 00 00 00 00");
  // The length 2 is given explicitly because the data starts with a zero byte, where a plain C
  // string would end.
  EXPECT_EQ(Written([](TWriter& w) { w.WriteBinary(std::string("\x00\xFF", 2)); }),
            "0A 02 00 00 00 00 FF");
  // 01 opens the list, 02 01 is the integer and 00 closes it.
  EXPECT_EQ(Written([](TWriter& w) {
              w.WriteListBegin();
              w.WriteInteger(1);
              w.WriteListEnd();
            }),
            "01 02 01 00");
  // A null collection is written as an empty one: its tag and, at once, the closing 00.
  EXPECT_EQ(Written([](TWriter& w) { w.WriteCollection(nullptr); }), "0E 00");
}

TEST(StreamWriter, LongStringsUseTheLongTag) {
  // 255 is the largest length a single byte can hold, so one more character forces the tag with a
  // four-byte length. The overhead grows from 2 bytes to 5.
  const std::string s255(255, 'a'), s256(256, 'b');
  std::string out;
  TWriter w(out);
  w.WriteString(s255);
  w.WriteString(s256);
  ASSERT_EQ(out.size(), 2 + 255 + 5 + 256u);
  EXPECT_EQ(out[0], 0x06);
  EXPECT_EQ(static_cast<unsigned char>(out[1]), 255);
  // The first string takes 2 + 255 bytes, so the second starts at offset 257. Its length 256 is
  // stored as 00 01 00 00.
  EXPECT_EQ(Hex(out.substr(257, 5)), "0C 00 01 00 00");
  TReader r(out);
  EXPECT_EQ(r.ReadString(), s255);
  EXPECT_EQ(r.ReadString(), s256);
}

// The position of a name is its bit number in the set value: 0x11 has bits 0 and 4, which are
// swdMonday and swdFriday.
constexpr std::string_view Days[] = {"swdMonday", "swdTuesday",  "swdWednesday", "swdThursday",
                                     "swdFriday", "swdSaturday", "swdSunday"};

TEST(StreamWriter, SetsListTheMembersInOrderAndEndWithAnEmptyName) {
  EXPECT_EQ(Written([](TWriter& w) { w.WriteSet(0, Days); }), "0B 00");
  std::string out;
  TWriter(out).WriteSet(0x11, Days);
  // The size 22 is 1 for the tag, 1 + 9 for each of the two names and 1 for the closing 00. It
  // must be passed because the text ends in a zero byte that would otherwise be lost.
  EXPECT_EQ(out, std::string("\x0B\x09swdMonday\x09swdFriday\x00", 22));
  TReader r(out);
  EXPECT_EQ(r.ReadSet(Days), 0x11u);
  // Bit 7 has no name in a list of seven, so the value cannot be written.
  EXPECT_THROW(TWriter(out).WriteSet(0x80, Days), EWriteError);
}

// The first value takes a tag and four bytes, so the tag of the second is at offset 5. The error
// must name that offset, where the value starts, and not the place reached after reading it.
TEST(StreamReader, IntegerReadersRefuseWhatDoesNotFit) {
  std::string out;
  TWriter w(out);
  w.WriteInteger(2147483647);
  w.WriteInteger(2147483648LL);
  w.WriteInteger(-2147483649LL);
  TReader r(out);
  EXPECT_EQ(r.ReadInteger(), 2147483647);
  EXPECT_EQ(r.NextValue(), TValueType::vaInt64);
  // The exception is caught by hand because its text is checked too, which EXPECT_THROW does not
  // do.
  try {
    r.ReadInteger();
    FAIL() << "a 64-bit value was read as 32-bit";
  } catch (const EReadError& e) {
    EXPECT_NE(std::string(e.what()).find("2147483648 does not fit in 32 bits"), std::string::npos)
        << e.what();
    EXPECT_NE(std::string(e.what()).find("stream offset 00000005"), std::string::npos) << e.what();
  }
}

TEST(StreamReader, ValuesOfTheWrongKindAreRefusedWithTheirKind) {
  // Write and Read are plain function pointers, so the lambdas in the rows must not capture
  // anything; Days can be used in them because it is a constant at namespace scope. Message is
  // searched for inside the error text, which leaves room for the offset that follows it.
  struct TRow {
    const char* Name;
    void (*Write)(TWriter&);
    void (*Read)(TReader&);
    const char* Message;
  };
  static constexpr TRow rows[] = {
      {"string as integer", [](TWriter& w) { w.WriteString("1"); },
       [](TReader& r) { r.ReadInteger(); }, "Integer expected but string found"},
      {"integer as string", [](TWriter& w) { w.WriteInteger(1); },
       [](TReader& r) { r.ReadString(); }, "String expected but 8-bit integer found"},
      {"ident as boolean", [](TWriter& w) { w.WriteIdent("yes"); },
       [](TReader& r) { r.ReadBoolean(); }, "Boolean expected but identifier found"},
      {"string as ident", [](TWriter& w) { w.WriteString("x"); }, [](TReader& r) { r.ReadIdent(); },
       "Identifier expected but string found"},
      {"integer as set", [](TWriter& w) { w.WriteInteger(17); },
       [](TReader& r) { r.ReadSet(Days); }, "Set expected but 8-bit integer found"},
      {"unknown member",
       [](TWriter& w) {
         // Goes through the driver because WriteSet takes its names from the list it is given and
         // could not produce one that is missing from Days.
         w.Driver().BeginSet(), w.Driver().WriteSetMember("swdFunday"), w.Driver().EndSet();
       },
       [](TReader& r) { r.ReadSet(Days); }, "Unknown set member swdFunday"},
      {"long string as char", [](TWriter& w) { w.WriteString("xy"); },
       [](TReader& r) { r.ReadChar(); }, "Character expected"},
      {"list end as integer", [](TWriter& w) { w.WriteListEnd(); },
       [](TReader& r) { r.ReadInteger(); }, "Integer expected but end of list found"},
  };
  for (const TRow& row : rows) {
    std::string out;
    TWriter w(out);
    row.Write(w);
    TReader r(out);
    try {
      row.Read(r);
      // Records the failure without leaving the test, so the remaining rows are still tried.
      ADD_FAILURE() << row.Name << ": no error";
    } catch (const EReadError& e) {
      EXPECT_NE(std::string(e.what()).find(row.Message), std::string::npos)
          << row.Name << ": " << e.what();
    }
  }
}

TEST(StreamReader, StringKindsAllReadAsUtf8) {
  std::string out;
  TWriter w(out);
  // The last character lies beyond U+FFFF and takes two UTF-16 units. ReadString must join them
  // into one four-byte sequence, F0 9F 98 80, instead of converting each unit alone.
  w.WriteWideString(u"Gr\u00fc\u00dfe \u20ac \U0001F600");
  w.Driver().WriteUTF8String("caf\xC3\xA9");
  w.WriteString(std::string(300, 'z'));
  TReader r(out);
  // The literal is split before the "e" because a hex escape takes in every hex digit that
  // follows, and "\x9Fe" would be one escape.
  EXPECT_EQ(r.ReadString(),
            "Gr\xC3\xBC\xC3\x9F"
            "e \xE2\x82\xAC \xF0\x9F\x98\x80");
  EXPECT_EQ(r.ReadString(), "caf\xC3\xA9");
  EXPECT_EQ(r.ReadString(), std::string(300, 'z'));
}

// A string's bytes above 127 go into the text form as their codes, which the parser turns
// into a wide string; read back, the UTF-8 string is the one that was written. Wide strings
// of other characters keep their meaning.
TEST(StreamReader, StringsComeBackThroughTheTextFormWithTheirBytes) {
  const struct {
    const char* Text;      // the value in the text form
    std::string Expected;  // what ReadString gives
  } rows[] = {
      {"'caf'#195#169", "caf\xC3\xA9"},  // UTF-8 bytes, as rendered
      {"'Gr'#195#188#195#159'e'",
       "Gr\xC3\xBC\xC3\x9F"
       "e"},                             // the same, two characters
      {"'caf'#233", "caf\xC3\xA9"},      // one code above 127: a character
      {"#195", "\xC3\x83"},              // no UTF-8 as bytes: a character
      {"#252#223", "\xC3\xBC\xC3\x9F"},  // Latin-1 letters
      {"#8364'x'",
       "\xE2\x82\xAC"
       "x"},  // beyond a byte
  };
  for (const auto& row : rows) {
    // The value is wrapped in a small object because the parser takes whole objects, not single
    // values.
    const std::string binary =
        ObjectTextToBinary(std::string("object A: TA\n  p = ") + row.Text + "\nend\n");
    // ReadString works only when the reader stands on the value's tag. The signature, the object
    // header and the property name "p" come first in the stream and are consumed through the
    // driver in that order.
    TReader r(binary);
    r.Driver().ReadSignature();
    r.Driver().ReadObjectHeader();
    r.Driver().ReadStr();
    EXPECT_EQ(r.ReadString(), row.Expected) << row.Text;
  }
}

// nil, true and false are stored as tags, so their spelling is not kept: "TRUE" comes back as
// "True". "Null" is stored as text and keeps its letters.
TEST(StreamReader, IdentifiersIncludeTheSpecialWords) {
  std::string out;
  TWriter w(out);
  for (const char* s : {"Form1.Button1", "nil", "TRUE", "false", "Null"}) w.WriteIdent(s);
  TReader r(out);
  EXPECT_EQ(r.ReadIdent(), "Form1.Button1");
  EXPECT_EQ(r.ReadIdent(), "nil");
  EXPECT_EQ(r.ReadIdent(), "True");
  EXPECT_EQ(r.ReadIdent(), "False");
  EXPECT_EQ(r.ReadIdent(), "Null");
}

TEST(StreamReader, FloatsComeBackExactly) {
  // The comparison is exact, not approximate, because the 80-bit format has more mantissa and
  // exponent bits than a double and holds each double without rounding. The last value is the
  // smallest subnormal double, with its sign.
  for (double v : {0.0, 1.5, -0.1, 1.0 / 3, 1e300, -4.9e-324}) {
    std::string out;
    TWriter(out).WriteFloat(v);
    TReader r(out);
    EXPECT_EQ(r.ReadFloat(), v) << v;
  }
}

}  // namespace

}  // namespace orb
