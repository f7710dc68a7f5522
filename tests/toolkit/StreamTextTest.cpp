// Rendering and parsing of single values in the text form.
#include <gtest/gtest.h>

#include <string>

#include "toolkit/ObjectText.h"
#include "toolkit/SysUtils.h"

namespace orb {

namespace {

// Besides leading in the test values, this serves Rendered() as an offset, so it must be spelled
// exactly as the converter renders it, indentation included.
const std::string Head = "object A: TA\n  p = ";
// The signature, then the class, object and property names, each behind a length byte. The literal
// is split after \x01 because \x01A would be read as one longer hex escape.
const std::string BinaryHead(
    "TPF0\x02TA\x01"
    "A\x01p",
    11);

// Going through unsigned char keeps bytes above 127 from turning negative before formatting. The
// trailing space is dropped, and empty input gives an empty string.
std::string Hex(std::string_view bytes) {
  std::string out;
  for (unsigned char c : bytes) out += Format("%02X ", c);
  if (!out.empty()) out.pop_back();
  return out;
}

// The bytes of property p's value in the stream of "object A: TA / p = <value> / end".
std::string ValueBytes(const std::string& value) {
  // The value is what remains between the fixed beginning and two closing zeros, one ending the
  // properties and one ending the child objects. For 300 the stream has 16 bytes: 11 in front, 03
  // 2C 01, and 2 behind. If the value text goes on with another property, as "5C x = 1" does, that
  // property's bytes are in the result too.
  const std::string binary = ObjectTextToBinary(Head + value + "\nend\n");
  EXPECT_EQ(binary.substr(0, BinaryHead.size()), BinaryHead) << value;
  EXPECT_EQ(binary.substr(binary.size() - 2), std::string("\0\0", 2)) << value;
  return Hex(
      std::string_view(binary).substr(BinaryHead.size(), binary.size() - BinaryHead.size() - 2));
}

// The rendering of the property line, without indentation and "p = ".
std::string Rendered(const std::string& value) {
  // For $FF the whole rendered text has 27 characters; cutting the 19 of Head and the 5 of the
  // closing "end" with its line breaks leaves 255.
  const std::string text = ObjectBinaryToText(ObjectTextToBinary(Head + value + "\nend\n"));
  const std::size_t start = Head.size();
  return text.substr(start, text.size() - start - std::string("\nend\n").size());
}

struct TValueRow {
  const char* Text;
  const char* Bytes;
  const char* Rendered;  // nullptr: same as Text
};

// The codes decide the string tag. Quoted bytes above 127 keep tag 06, but a # code above 127
// makes the string UTF-16 with tag 12, whose four-byte length counts 16-bit units: #128512 becomes
// the pair D83D DE00 with length 2 and renders as #55357#56832.
TEST(StreamText, ValuesParseToTheirTagsAndRenderBack) {
  // Integers are stored low byte first, so 300, or 0x012C, gives 2C 01. A float is eight bytes of
  // mantissa with an explicit leading one, then two of sign and exponent: 1.25 is binary 1.01,
  // hence A0 on top, and 5 is 1.25 times 4, so it has the same mantissa and an exponent two
  // higher. The space before a positive float takes the place of the minus sign.
  static constexpr TValueRow rows[] = {
      // integers: the smallest tag, hex, and the 64-bit pattern above the signed range
      {"300", "03 2C 01", nullptr},
      {"-129", "03 7F FF", nullptr},
      {"$FF", "03 FF 00", "255"},
      {"$7fffffff", "04 FF FF FF 7F", "2147483647"},
      {"-0", "02 00", "0"},
      {"18446744073709551615", "02 FF", "-1"},
      {"9223372036854775808", "13 00 00 00 00 00 00 00 80", "-9223372036854775808"},
      {"-9223372036854775808", "13 00 00 00 00 00 00 00 80", nullptr},
      // floats, suffixes included, are extended
      {"1.25", "05 00 00 00 00 00 00 00 A0 FF 3F", " 1.25000000000000000000E+0000"},
      {"15E-1", "05 00 00 00 00 00 00 00 C0 FF 3F", " 1.50000000000000000000E+0000"},
      {"2.5s", "05 00 00 00 00 00 00 00 A0 00 40", " 2.50000000000000000000E+0000"},
      {"5c", "05 00 00 00 00 00 00 00 A0 01 40", " 5.00000000000000000000E+0000"},
      {"5C x = 1", "05 00 00 00 00 00 00 00 A0 01 40 01 78 02 01",
       " 5.00000000000000000000E+0000\n  x = 1"},
      {"1.", "05 00 00 00 00 00 00 00 80 FF 3F", " 1.00000000000000000000E+0000"},
      {"1.e2", "05 00 00 00 00 00 00 00 C8 05 40", " 1.00000000000000000000E+0002"},
      {"1.s", "05 00 00 00 00 00 00 00 80 FF 3F", " 1.00000000000000000000E+0000"},
      {"-0.0", "05 00 00 00 00 00 00 00 00 00 80", "-0.00000000000000000000E+0000"},
      {"1e-5000", "05 00 00 00 00 00 00 00 00 00 00", " 0.00000000000000000000E+0000"},
      {"3.64519953188247460253E-4951", "05 01 00 00 00 00 00 00 00 00 00",
       " 3.64519953188247460253E-4951"},
      // strings: quotes, #n, '+', and the tag chosen by the codes
      {"''", "06 00", nullptr},
      {"''''", "06 01 27", nullptr},
      {"'it''s'", "06 04 69 74 27 73", nullptr},
      {"'a'#9'b'", "06 03 61 09 62", nullptr},
      {"#1'x'", "06 02 01 78", nullptr},
      {"#0", "06 01 00", nullptr},
      {"'a'#127'b'", "06 03 61 7F 62", nullptr},
      {"'Hello' + ' ' +\n    'World'", "06 0B 48 65 6C 6C 6F 20 57 6F 72 6C 64", "'Hello World'"},
      {"'#1 and ''#2'''", "06 0B 23 31 20 61 6E 64 20 27 23 32 27", nullptr},
      {"'caf\xC3\xA9'", "06 05 63 61 66 C3 A9", "'caf'#195#169"},
      {"'caf'#233", "12 04 00 00 00 63 00 61 00 66 00 E9 00", nullptr},
      {"'x' + #8364", "12 02 00 00 00 78 00 AC 20", "'x'#8364"},
      {"#65535", "12 01 00 00 00 FF FF", nullptr},
      {"#128512", "12 02 00 00 00 3D D8 00 DE", "#55357#56832"},
      // identifiers and the special words
      {"srkWeekly", "07 09 73 72 6B 57 65 65 6B 6C 79", nullptr},
      {"Form1.Button1", "07 0D 46 6F 72 6D 31 2E 42 75 74 74 6F 6E 31", nullptr},
      {"x.True", "07 06 78 2E 54 72 75 65", nullptr},
      {"Null.x", "07 06 4E 75 6C 6C 2E 78", nullptr},
      {"TRUE", "09", "True"},
      {"false", "08", "False"},
      {"NIL", "0D", "nil"},
      {"Null", "07 04 4E 75 6C 6C", nullptr},
      // sets, lists, binary, collections
      {"[]", "0B 00", nullptr},
      {"[ akLeft,akTop ]", "0B 06 61 6B 4C 65 66 74 05 61 6B 54 6F 70 00", "[akLeft, akTop]"},
      {"()", "01 00", "(  )"},
      {"(1 'two' (True))", "01 02 01 06 03 74 77 6F 01 09 00 00",
       "(\n    1\n    'two'\n    (\n      True\n    )\n  )"},
      {"{}", "0A 00 00 00 00", "{\n  }"},
      {"{00 01 0203\n FF}", "0A 05 00 00 00 00 01 02 03 FF", "{\n    00010203FF\n  }"},
      {"<>", "0E 00", nullptr},
      {"<item end>", "0E 01 00 00", "<  \n    item\n    end>"},
      {"<Item a = 1 END item end>", "0E 01 01 61 02 01 00 01 00 00",
       "<  \n    item\n      a = 1\n    end  \n    item\n    end>"},
  };
  for (const TValueRow& row : rows) {
    SCOPED_TRACE(row.Text);
    EXPECT_EQ(ValueBytes(row.Text), row.Bytes);
    EXPECT_EQ(Rendered(row.Text), row.Rendered ? row.Rendered : row.Text);
  }
}

TEST(StreamText, LongStringsStayOnOneLine) {
  const std::string quoted = "'" + std::string(300, 'q') + "'";
  EXPECT_EQ(Rendered(quoted), quoted);
  // 300 characters exceed a one-byte length, so the tag is 0C with the four-byte length 2C 01 00
  // 00. Five bytes in hex with four spaces between them are the 14 characters compared.
  EXPECT_EQ(ValueBytes(quoted).substr(0, 14), "0C 2C 01 00 00");
}

TEST(StreamText, HeadersNamesAndLayout) {
  // The input departs from the rendering in its byte order mark, capitals, line ends and spacing.
  // Spaces around the dot are accepted in a property name, as here, whereas the value a . b is
  // refused.
  const std::string text =
      "\xEF\xBB\xBFInherited Form2: TForm2\r\n"
      "  Font . Name = 'Sans'\r\n"
      "  object Child1: TChild [2]\n"
      "  end\n"
      "  inline TFrame1 end\n"
      "END trailing words are ignored";
  EXPECT_EQ(ObjectBinaryToText(ObjectTextToBinary(text)),
            "inherited Form2: TForm2\n"
            "  Font.Name = 'Sans'\n"
            "  object Child1: TChild[2]\n"
            "  end\n"
            "  inline TFrame1\n"
            "  end\n"
            "end\n");
}

struct TErrorRow {
  const char* Text;
  const char* Message;  // expected in the error text, position included
};

// Lines and columns count from 1: the .5 after "p = " begins at 2,7. Expected messages that give a
// position stop after the column, so what follows it is not compared.
TEST(StreamText, MalformedTextNamesTheProblemAndWhere) {
  static constexpr TErrorRow rows[] = {
      {"object A: TA\n  p = 'abc\nend\n", "Unterminated string (at 2,11"},
      {"object A: TA\n  p = .5\nend\n", "Invalid property value (at 2,7"},
      {"object A: TA\n  p = @\nend\n", "Invalid property value (at 2,7"},
      {"object A: TA\n  p = -$FF\nend\n", "Invalid property value (at 2,7"},
      {"object A: TA\n  p = $\nend\n", "Invalid integer number: $ (at 2,8"},
      {"object A: TA\n  p = 18446744073709551616\nend\n", "Invalid integer number"},
      {"object A: TA\n  p = -9223372036854775809\nend\n", "Invalid integer number"},
      {"object A: TA\n  p = 1.5e\nend\n", "Invalid floating point number: 1.5e"},
      {"object A: TA\n  p = 1.end\nend\n", "Invalid floating point number: 1.e (at 2,10"},
      {"object A: TA\n  p = 1.x\nend\n", "'=' expected but symbol \"end\" found (at 3,1"},
      {"object A: TA\n  p = 2.0D1\nend\n", "Symbol expected but integer \"1\" found (at 2,11"},
      // as infinity the value's text would not read back
      {"object A: TA\n  p = 1e5000\nend\n", "Floating point number out of range: 1e5000 (at 2,7"},
      {"object A: TA\n  p = -1.2e4933\nend\n", "out of range: -1.2e4933"},
      {"object A: TA\n  p = #\nend\n", "Character code expected after '#' (at 2,8"},
      {"object A: TA\n  p = #1114112\nend\n", "Character code above 1114111"},
      {"object A: TA\n  p = 'a' +\nend\n", "String expected after '+' (at 3,1"},
      {"object A: TA\n  p = #200 'x'\nend\n", "Symbol expected but string \"'x'\" found (at 2,12"},
      {"object A: TA\n  p = [1]\nend\n", "Symbol expected but integer \"1\" found (at 2,8"},
      {"object A: TA\n  p = [a b]\nend\n", "',' expected but symbol \"b\" found (at 2,10"},
      {"object A: TA\n  p = (1, 2)\nend\n", "Invalid property value (at 2,9"},
      {"object A: TA\n  p = {0 1}\nend\n", "Unterminated byte value (at 2,8"},
      {"object A: TA\n  p = {0G}\nend\n", "Unterminated byte value (at 2,8"},
      {"object A: TA\n  p = <x end>\nend\n", "\"item\" expected but symbol \"x\" found (at 2,8"},
      {"object A: TA\n  p = <item[5] end>\nend\n", "Symbol expected but character \"[\" found"},
      {"object A: TA\n  p = a . b\nend\n", "Symbol expected but character \".\" found (at 2,9"},
      {"object A: TA\n  p = True.x\nend\n", "Symbol expected but character \".\" found (at 2,11"},
      {"object A: TA\n  p = nil.x\nend\n", "Symbol expected but character \".\" found (at 2,10"},
      {"object A: TA\n  p = 1\n", "Symbol expected but end of text found (at 3,1"},
      {"object A: TA\n  p 1\nend\n", "'=' expected but integer \"1\" found (at 2,5"},
      {"object A: TA\n  // note\nend\n", "Symbol expected but character \"/\" found (at 2,3"},
      {"object A: TA\n  { note }\nend\n", "Symbol expected but character \"{\" found"},
      {"object A: TA\n  object B: TB\n  end\n  p = 1\nend\n", "\"end\" expected but symbol \"p\""},
      {"thing A: TA\nend\n", "or \"inline\" expected but symbol \"thing\" found (at 1,1"},
      {"object A:\nend\n", "Symbol expected but end of text found"},
      {"object A: TA[x]\nend\n", "Integer expected but symbol \"x\" found (at 1,14"},
      {"", "\"object\", \"inherited\" or \"inline\" expected but end of text found (at 1,1"},
      // characters outside printable ASCII are named by their code
      {"object A: TA\n  caf\xC3\xA9 = 1\nend\n",
       "'=' expected but character \"#195\" found (at 2,6"},
      {"object A: TA\n  p = 1\x01\nend\n", "Symbol expected but character \"#1\" found (at 2,8"},
  };
  for (const TErrorRow& row : rows) {
    try {
      ObjectTextToBinary(row.Text);
      // Reached when no exception came. The failure is recorded without leaving the loop, so the
      // remaining rows still run.
      ADD_FAILURE() << "no error for: " << row.Text;
    } catch (const EParserError& e) {
      EXPECT_NE(std::string(e.what()).find(row.Message), std::string::npos)
          << "text: " << row.Text << "\nmessage: " << e.what();
    }
  }
}

// A length byte of $F0 or more would read as a prefix byte: a long class name gets a prefix.
TEST(StreamText, ClassNamesOf240BytesOrMoreGetAPrefixAndReadBack) {
  // 239 is the last length below $F0, 240 the first that needs the prefix, and 255 the most one
  // length byte can hold.
  for (std::size_t size : {239u, 240u, 255u}) {
    std::string className(size, 'c');
    className.front() = 'T';
    const std::string text = "object X: " + className + "\nend\n";
    const std::string binary = ObjectTextToBinary(text);
    // Index 4 is the first byte after the four-byte signature: the prefix, or else the length of
    // the class name, which is $EF for 239.
    EXPECT_EQ(binary[4] == '\xF0', size >= 240) << size;
    EXPECT_EQ(ObjectBinaryToText(binary), text) << size;
  }
}

TEST(StreamText, LimitsOnNestingAndNames) {
  // The brackets balance and the text is otherwise well formed, so the depth of 70 is what gets it
  // refused. With the 60 levels accepted below, this places the limit between the two without
  // fixing it.
  const std::string deepList = Head + std::string(70, '(') + std::string(70, ')') + "\nend\n";
  EXPECT_THROW(ObjectTextToBinary(deepList), EParserError);
  std::string deepObjects;
  for (int i = 0; i < 70; ++i) deepObjects += "object TA\n";
  for (int i = 0; i < 70; ++i) deepObjects += "end\n";
  EXPECT_THROW(ObjectTextToBinary(deepObjects), EParserError);
  // 256 is one more than the length byte in front of a name can express; the object name below
  // runs into the same bound.
  const std::string longName = "object A: TA\n  " + std::string(256, 'n') + " = 1\nend\n";
  EXPECT_THROW(ObjectTextToBinary(longName), EParserError);
  const std::string longObjectName = "object " + std::string(256, 'n') + ": TA\nend\n";
  EXPECT_THROW(ObjectTextToBinary(longObjectName), EParserError);
  // 60 levels are fine.
  const std::string fine = Head + std::string(60, '(') + std::string(60, ')') + "\nend\n";
  EXPECT_NO_THROW(ObjectTextToBinary(fine));
}

// A value on its own parses and renders as after "p = " in a whole text (lists at the
// indentation of a root's property); anything around it is refused.
TEST(StreamText, OneValueOnItsOwn) {
  for (const char* value :
       {"'it''s'", "[swdMonday, swdFriday]", "$FF", "-12", "True", "srkDaily", "'caf'#233", "<>"}) {
    // The expected results come from the whole-text helpers, so the two ways are held against each
    // other: for $FF both must give 03 FF 00 and then 255.
    const std::string binary = ObjectValueTextToBinary(value);
    EXPECT_EQ(Hex(binary), ValueBytes(value)) << value;
    EXPECT_EQ(ObjectValueBinaryToText(binary), Rendered(value)) << value;
  }
  // The empty text has no value, "1 2" and "True x" have something left after a complete one, and
  // the others are broken within the value.
  for (const char* text : {"", "'open", "[swdMonday", "1 2", "True x", "[1]"})
    EXPECT_THROW(ObjectValueTextToBinary(text), EParserError) << text;
}

}  // namespace

}  // namespace orb
