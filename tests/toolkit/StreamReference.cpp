/*
 * Hands text or binary to an external converter program and returns what it wrote as strings. A
 * call makes a fresh TRunFolder, writes its input there, starts the program through the shell with
 * that folder's file names as arguments, and reads the results before the folder is deleted at the
 * end of the scope. An exit status of zero counts as success. StreamReferenceAvailable must be
 * true beforehand, because without a configured path there is no program to run.
 */
#include "tests/toolkit/StreamReference.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace orb {

namespace {

#ifdef ORB_STREAM_REFERENCE
constexpr const char* ReferenceExe = ORB_STREAM_REFERENCE;
#else
constexpr const char* ReferenceExe = "";
#endif

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A folder of its own beside the reference program for one run, removed afterwards.
class TRunFolder {
 public:
  TRunFolder() {
    // The process id keeps test processes running at the same time apart, the counter keeps runs
    // within one process apart.
    static std::atomic<int> counter{0};
    FPath = std::filesystem::path(ReferenceExe).parent_path() /
            ("run-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(FPath);
  }
  ~TRunFolder() {
    std::error_code ignored;
    // Given an error code, remove_all reports a failed deletion without throwing, which matters in
    // a destructor.
    std::filesystem::remove_all(FPath, ignored);
  }
  std::filesystem::path operator/(const char* name) const { return FPath / name; }

  // Runs the reference with `args` (file names in this folder); its messages go to "err".
  bool Run(std::initializer_list<const char*> args) const {
    std::string command = "'" + std::string(ReferenceExe) + "'";
    for (const char* a : args) command += " '" + (FPath / a).string() + "'";
    command += " 2> '" + (FPath / "err").string() + "'";
    return std::system(command.c_str()) == 0;
  }

 private:
  std::filesystem::path FPath;
};

}  // namespace

bool StreamReferenceAvailable() {
  return ReferenceExe[0] != '\0' && std::filesystem::exists(ReferenceExe);
}

TReferenceRoundTrip ReferenceTextRoundTrip(std::string_view text) {
  TRunFolder run;
  WriteFile(run / "in.txt", text);
  TReferenceRoundTrip result;
  result.Ok = run.Run({"in.txt", "out.bin", "out.txt"});
  if (!result.Ok) {
    // "err" has to be read now, since the folder goes away on return.
    result.Error = ReadFile(run / "err");
    return result;
  }
  result.Binary = ReadFile(run / "out.bin");
  result.Text = ReadFile(run / "out.txt");
  return result;
}

std::optional<std::string> ReferenceBinaryToText(std::string_view binary) {
  TRunFolder run;
  WriteFile(run / "in.bin", binary);
  if (!run.Run({"in.bin", "out.txt"})) return std::nullopt;
  return ReadFile(run / "out.txt");
}

}  // namespace orb
