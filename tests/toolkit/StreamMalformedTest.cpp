// Truncated, oversized, deeply nested and otherwise malformed binary streams give a read
// error with the offset, never a crash.
#include <gtest/gtest.h>

#include <string>

#include "tests/toolkit/StreamTestData.h"
#include "toolkit/Filer.h"
#include "toolkit/ObjectText.h"

namespace orb {

namespace {

// Damaged binary streams are given to ObjectBinaryToText, and in one test to the value skipper of
// TReader, to show that each ends in an EReadError with a fitting message. The damage is made by
// cutting sample files at each length, or by placing hand-written bytes in a minimal root object.
// Bytes builds strings that may contain zeros, and WithValue puts such a string where a property
// value belongs. Extra bytes after a complete root are the one irregularity that must be accepted.
std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

// A root "A: TA" with one property p holding `value`.
std::string WithValue(const std::string& value) {
  // The header is 4 signature bytes, 3 for the class TA, 2 for the name A and 2 for the property
  // p: 11 in all, so the value starts at offset 0000000B. The literal is split because \x01A would
  // be read as one hexadecimal escape. The two zeros at the end close the property list and the
  // child list.
  return std::string(
             "TPF0\x02TA\x01"
             "A\x01p",
             11) +
         value + std::string("\0\0", 2);
}

TEST(StreamMalformed, EveryTruncationOfEverySampleIsAReadError) {
  for (const char* name : StreamSampleNames) {
    const std::string binary = ReadStreamData(std::string(name) + ".bin");
    // Stops one byte short of the full sample, which is valid.
    for (std::size_t size = 0; size < binary.size(); ++size) {
      try {
        ObjectBinaryToText(std::string_view(binary).substr(0, size));
        ADD_FAILURE() << name << " cut at " << size << ": no error";
      } catch (const EReadError& e) {
        // Each message must also name an offset, wherever the cut falls.
        EXPECT_NE(std::string(e.what()).find("stream offset"), std::string::npos)
            << name << " cut at " << size << ": " << e.what();
      }
    }
  }
}

TEST(StreamMalformed, EveryTruncationIsAReadErrorForTheValueSkipper) {
  const std::string binary = ReadStreamData("04-misc.bin");
  // The collection value of the sample, cut at every byte.
  const std::size_t start = binary.find(
                                "\x04"
                                "coll") +
                            5;
  // The next property name begins where the collection value ends. Its length byte is part of the
  // search, so end falls just after the value.
  const std::size_t end = binary.find(
      "\x05"
      "empty");
  ASSERT_LT(start, end);
  for (std::size_t size = 0; start + size < end; ++size) {
    // The reader starts directly at a value, with no signature or object header before it, because
    // SkipValue expects only a value.
    TReader r(std::string_view(binary).substr(start, size));
    EXPECT_THROW(r.SkipValue(), EReadError) << "cut at " << size;
  }
}

struct TMalformedRow {
  const char* Name;
  // A std::string, as most rows contain zero bytes and need their length kept.
  std::string Binary;
  const char* Message;
};

TEST(StreamMalformed, BadTagsLengthsAndNesting) {
  // A hundred lists opened and properly closed, so nothing but the depth is wrong with the stream.
  const std::string deepList = WithValue(std::string(100, '\x01') + std::string(100, '\0'));
  std::string deepObjects("TPF0", 4);
  // Each round adds an object of class TA with an empty name and an ended property list. Its child
  // list stays open, so the next object becomes its child.
  for (int i = 0; i < 100; ++i) deepObjects += std::string("\x02TA\x00\x00", 5);
  deepObjects += std::string(101, '\0');
  // The wide string claims 0x80000000 characters of 2 bytes, which makes 4,294,967,296 bytes; a
  // 32-bit product would wrap to 0 and hide the error. The set without its end is 16 bytes long,
  // so the missing next name is reported at offset 00000010.
  const TMalformedRow rows[] = {
      {"no signature", "TPF1" + Bytes({2, 'T', 'A', 0, 0, 0}),
       "signature \"TPF0\" expected (at stream offset 00000000)"},
      {"empty", "", "signature"},
      {"empty class name", std::string("TPF0\x00\x00\x00\x00", 8),
       "Class name expected (at stream offset 00000004)"},
      {"null tag as value", WithValue(Bytes({0})),
       "Invalid property type from streamed property: 0 (at stream offset 0000000B)"},
      {"single", WithValue(Bytes({0x0F, 0, 0, 0, 0})), "streamed property: 15"},
      {"currency", WithValue(Bytes({0x10, 0, 0, 0, 0, 0, 0, 0, 0})), "streamed property: 16"},
      {"qword", WithValue(Bytes({0x16, 0, 0, 0, 0, 0, 0, 0, 0})), "streamed property: 22"},
      {"unknown tag", WithValue(Bytes({0x17})),
       "Invalid value type 23 (at stream offset 0000000B)"},
      {"tag 255", WithValue(Bytes({0xFF})), "Invalid value type 255"},
      {"long string beyond the end", WithValue(Bytes({0x0C, 0xFF, 0xFF, 0xFF, 0xFF, 'a'})),
       "needs 4294967295 bytes"},
      {"wide string beyond the end", WithValue(Bytes({0x12, 0x00, 0x00, 0x00, 0x80, 'a', 0})),
       "needs 4294967296 bytes"},
      {"binary beyond the end", WithValue(Bytes({0x0A, 0x10, 0, 0, 0, 1, 2})), "needs 16 bytes"},
      {"short string beyond the end", WithValue(Bytes({0x06, 200, 'a', 'b'})), "needs 200 bytes"},
      {"name beyond the end",
       std::string("TPF0\x02TA\x01"
                   "A\x40p",
                   11),
       "needs 64 bytes"},
      {"set without its end",
       std::string("TPF0\x02TA\x01"
                   "A\x01p\x0B\x03"
                   "abc",
                   16),
       "A name needs 1 bytes but the stream ends after 0 (at stream offset 00000010)"},
      {"collection item without list tag", WithValue(Bytes({0x0E, 0x02, 0x05, 0x01, 0x00, 0x00})),
       "Collection item expected"},
      {"child position not an integer", std::string("TPF0\xF2\x06\x01x\x02TA\x00\x00\x00", 14),
       "Integer value expected"},
      {"deep lists", deepList, "nested more than 64 levels deep"},
      {"deep objects", deepObjects, "nested more than 64 levels deep"},
  };
  for (const TMalformedRow& row : rows) {
    try {
      ObjectBinaryToText(row.Binary);
      ADD_FAILURE() << row.Name << ": no error";
    } catch (const EReadError& e) {
      // Comparing a part of the message lets short rows leave out the offset, while the longer
      // ones fix it exactly.
      EXPECT_NE(std::string(e.what()).find(row.Message), std::string::npos)
          << row.Name << ": " << e.what();
    }
  }
}

TEST(StreamMalformed, BytesAfterTheRootAreIgnored) {
  const std::string binary = ReadStreamData("03-integers.bin");
  // Reading stops at the root's last end mark, so the text must equal that of the untouched
  // sample.
  EXPECT_EQ(ObjectBinaryToText(binary + "garbage\xFF"), ReadStreamData("03-integers.txt"));
}

}  // namespace

}  // namespace orb
