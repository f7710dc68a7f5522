// Reading the stream samples kept beside the tests.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace orb {

// The build names the folder, so that the tests find it wherever they run and however the
// compiler spells this file's path.
inline std::filesystem::path StreamDataDir() {
  return ORB_STREAM_DATA_DIR;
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
