// Formatting, integer conversion of text and the run time's numbered errors.
#include "toolkit/SysUtils.h"

#include <gtest/gtest.h>

#include <string>

#include "toolkit/Exceptions.h"

namespace orb {

namespace {

// A precision on %d is a minimum number of digits, filled with zeros: %.5d turns 3 into 00003. The
// bracketed text makes a result of 1002 characters, which must come back uncut.
TEST(FormatTest, PadsPrecisionAndHandlesLongResults) {
  EXPECT_EQ(Format("%.5d (%.4d)", 3, 2), "00003 (0002)");
  EXPECT_EQ(Format("%3.3d", 23), "023");
  EXPECT_EQ(Format("%.4d/%.2d/%.2d", 2024, 3, 5), "2024/03/05");
  const std::string longText(1000, 'x');
  EXPECT_EQ(Format("[%s]", longText.c_str()), "[" + longText + "]");
  EXPECT_EQ(Format("%s", ""), "");
}

// INT64_MIN is the edge case, because its magnitude is one more than the largest positive value
// and cannot be had by negating it.
TEST(IntToStrTest, WritesDecimal) {
  EXPECT_EQ(IntToStr(0), "0");
  EXPECT_EQ(IntToStr(-42), "-42");
  EXPECT_EQ(IntToStr(INT64_MIN), "-9223372036854775808");
}

// The value is 64 bits wide so that the same rows serve both StrToInt and StrToInt64.
struct IntCase {
  const char* text;
  std::int64_t value;
};

// Decimal text must lie in the signed 32-bit range, while hex text may fill all 32 bits and is
// then taken as a bit pattern: $FFFFFFFF gives -1 and $80000000 gives INT32_MIN. A sign goes in
// front of the dollar sign.
TEST(StrToIntTest, AcceptsSignedDecimalAndHex) {
  const IntCase cases[] = {
      {"0", 0},
      {"123", 123},
      {"-123", -123},
      {"+7", 7},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"$FF", 255},
      {"$ff", 255},
      {"-$10", -16},
      {"+$1a", 26},
      {"$7FFFFFFF", INT32_MAX},
      {"$FFFFFFFF", -1},
      {"$80000000", INT32_MIN},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StrToInt(c.text), c.value) << "text \"" << c.text << "\"";
  }
}

// Blanks are not trimmed, and a sign or a dollar sign alone is no number. 2147483648 is one above
// the decimal range, and $100000000 needs 33 bits. The message must quote the text exactly as it
// was passed.
TEST(StrToIntTest, RejectsBlanksGarbageAndOverflow) {
  const char* cases[] = {"",           " ",
                         " 1",         "1 ",
                         "12a",        "a12",
                         "1.5",        "1e3",
                         "2147483648", "-2147483649",
                         "$",          "-",
                         "+",          "--1",
                         "+-1",        "$G",
                         "$100000000", "0x10",
                         "$-1",        "1_0",
                         "\t1",        "99999999999999999999999"};
  for (const char* text : cases) {
    try {
      StrToInt(text);
      // Does not end the test, so one accepted text does not hide the others.
      ADD_FAILURE() << "text \"" << text << "\" was accepted";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), "\"" + std::string(text) + "\" is an invalid integer")
          << "text \"" << text << "\"";
    }
  }
}

// The rules are those of StrToInt with 64 bits: $100000000 is now in range, sixteen F digits give
// -1, and the refused hex text needs 65 bits.
TEST(StrToInt64Test, CoversTheWholeRange) {
  const IntCase cases[] = {
      {"9223372036854775807", INT64_MAX}, {"-9223372036854775808", INT64_MIN},
      {"4294967296", 4294967296},         {"$FFFFFFFFFFFFFFFF", -1},
      {"$100000000", 4294967296},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StrToInt64(c.text), c.value) << "text \"" << c.text << "\"";
  }
  for (const char* text : {"9223372036854775808", "-9223372036854775809", "$10000000000000000"}) {
    EXPECT_THROW(StrToInt64(text), EConvertError) << "text \"" << text << "\"";
  }
}

// Only the case of letters is ignored; a trailing blank still makes two texts different.
TEST(SameTextTest, IgnoresLetterCaseOnly) {
  EXPECT_TRUE(SameText("srkDaily", "SRKDAILY"));
  EXPECT_TRUE(SameText("", ""));
  EXPECT_FALSE(SameText("srkDaily", "srkDaily "));
  EXPECT_FALSE(SameText("a", "b"));
}

// Escaping works byte by byte, so the two UTF-8 bytes of one character appear as #195#169. The
// length 7 is passed because the text contains a zero byte.
TEST(ReadableTextTest, EscapesWhatCannotBeShownAndCutsLongTexts) {
  EXPECT_EQ(ReadableText("swdMonday"), "swdMonday");
  EXPECT_EQ(ReadableText(std::string("a\0b\n\x7F\xC3\xA9", 7)), "a#0b#10#127#195#169");
  // The limit counts the characters that are kept, and the dots come on top: 70 characters cut at
  // 64 give 67. A text exactly as long as the limit is left alone.
  EXPECT_EQ(ReadableText(std::string(70, 'x'), 64), std::string(64, 'x') + "...");
  EXPECT_EQ(ReadableText("abc", 3), "abc");
}

// Only the first character is decoded, so the "x" after C3 A9 does not count towards the length.
// Among the refused rows, C0 80 would spell U+0000 in two bytes, ED A0 80 is U+D800, and F4 90 80
// 80 would be $110000, one past the last code point.
TEST(DecodeUtf8Test, GivesTheCodePointOrRefusesMalformedBytes) {
  const struct {
    std::string Bytes;
    std::uint32_t CodePoint;
    std::size_t Length;  // 0: malformed
  } rows[] = {
      {"A", 'A', 1},
      {"\xC3\xA9x", 0xE9, 2},
      {"\xC2\x9B", 0x9B, 2},  // a C1 control
      {"\xE2\x82\xAC", 0x20AC, 3},
      {"\xF0\x9F\x98\x80", 0x1F600, 4},
      {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4},
      {"\x9B", 0, 0},              // a lone continuation byte
      {"\xC3", 0, 0},              // cut short
      {"\xC3x", 0, 0},             // no continuation
      {"\xC0\x80", 0, 0},          // overlong
      {"\xE0\x80\x80", 0, 0},      // overlong
      {"\xED\xA0\x80", 0, 0},      // a surrogate
      {"\xF4\x90\x80\x80", 0, 0},  // above U+10FFFF
      {"\xFF", 0, 0},
      {"", 0, 0},
  };
  for (const auto& row : rows) {
    const TUtf8Char c = DecodeUtf8(row.Bytes);
    EXPECT_EQ(c.Length, row.Length) << ReadableText(row.Bytes);
    // For malformed bytes only the length 0 is promised, so the code point is not compared.
    if (row.Length) {
      EXPECT_EQ(c.CodePoint, row.CodePoint) << ReadableText(row.Bytes);
    }
  }
  EXPECT_TRUE(IsValidUtf8("caf\xC3\xA9 \xE2\x82\xAC"));
  // E9 announces a sequence of three bytes, but the text ends right after it.
  EXPECT_FALSE(IsValidUtf8("caf\xE9"));
}

// The code is padded to at least three digits, so 2 shows as 002 while 1000 keeps all four. The
// text must be the same through Message and through what().
TEST(RunErrorTest, RaisesInOutErrorWithCodeAndThreeDigits) {
  const struct {
    int code;
    const char* message;
  } cases[] = {{23, "Unknown Run-Time error : 023"},
               {2, "Unknown Run-Time error : 002"},
               {217, "Unknown Run-Time error : 217"},
               {1000, "Unknown Run-Time error : 1000"}};
  for (const auto& c : cases) {
    try {
      RunError(c.code);
      ADD_FAILURE() << "code " << c.code << " raised nothing";
    } catch (const EInOutError& e) {
      EXPECT_EQ(e.ErrorCode(), c.code);
      EXPECT_EQ(e.Message(), c.message) << "code " << c.code;
      EXPECT_STREQ(e.what(), c.message) << "code " << c.code;
    }
  }
}

}  // namespace

}  // namespace orb
