// The test form's output file.
#include "app/TestFileName.h"

#include <filesystem>
#include <system_error>

namespace orb {

std::string DefaultTestFileName() {
#ifdef _WIN32
  std::error_code error;
  if (std::filesystem::is_directory("c:\\", error)) return "c:\\test.txt";
#endif
  return "test.txt";
}

}  // namespace orb
