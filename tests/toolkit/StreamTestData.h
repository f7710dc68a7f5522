// Reading the stream samples kept beside the tests.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace orb {

inline std::filesystem::path StreamDataDir() {
  return std::filesystem::path(__FILE__).parent_path() / "data";
}

inline std::string ReadStreamData(const std::string& name) {
  std::ifstream in(StreamDataDir() / name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline constexpr const char* StreamSampleNames[] = {"01-form", "02-strings", "03-integers",
                                                    "04-misc", "05-textin"};

}  // namespace orb
