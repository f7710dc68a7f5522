// The samples committed in tests/toolkit/data: binary to text, text back to binary, and
// hand-written text.
#include <gtest/gtest.h>

#include "tests/toolkit/StreamTestData.h"
#include "toolkit/ObjectText.h"

namespace orb {

namespace {

TEST(StreamSamples, BinaryRendersAsTheSampleText) {
  for (const char* name : StreamSampleNames) {
    const std::string binary = ReadStreamData(std::string(name) + ".bin");
    ASSERT_FALSE(binary.empty()) << name;
    EXPECT_EQ(ObjectBinaryToText(binary), ReadStreamData(std::string(name) + ".txt")) << name;
  }
}

TEST(StreamSamples, TextComesBackIdenticalThroughBinary) {
  for (const char* name : StreamSampleNames) {
    const std::string text = ReadStreamData(std::string(name) + ".txt");
    EXPECT_EQ(ObjectBinaryToText(ObjectTextToBinary(text)), text) << name;
  }
}

// Sample texts that hold only what reads back to the same tags give the same bytes.
TEST(StreamSamples, TextGivesTheSampleBinary) {
  for (const char* name : {"01-form", "03-integers", "04-misc"}) {
    EXPECT_EQ(ObjectTextToBinary(ReadStreamData(std::string(name) + ".txt")),
              ReadStreamData(std::string(name) + ".bin"))
        << name;
  }
}

// The hand-written text gives the sample's bytes, except for #128512: the sample holds #0 for
// that character code above 65535, we keep the character (as its UTF-16 pair).
TEST(StreamSamples, HandWrittenTextGivesTheSampleBinary) {
  std::string expected = ReadStreamData("05-textin.bin");
  const std::string lost(
      "\x05"
      "Emoji\x06\x01\x00",
      9);
  const std::string kept(
      "\x05"
      "Emoji\x12\x02\x00\x00\x00\x3D\xD8\x00\xDE",
      15);
  const std::size_t at = expected.find(lost);
  ASSERT_NE(at, std::string::npos);
  expected.replace(at, lost.size(), kept);
  EXPECT_EQ(ObjectTextToBinary(ReadStreamData("05-textin.src.txt")), expected);
}

}  // namespace

}  // namespace orb
