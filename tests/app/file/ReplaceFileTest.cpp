// Replacing a file never loses the old one: a write, sync, close or rename that fails, and a
// full disk, leave the old file byte for byte and no temporary file behind.
#include "app/ReplaceFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace orb {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const std::string& contents) {
  std::ofstream(path, std::ios::binary) << contents;
}

// The names in a folder, so that a temporary file left behind shows.
std::vector<std::string> Names(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

enum class TStep { None, Create, WriteFirst, WriteHalfway, Sync, Close, Rename };

// The system's file system with one step that fails.
class TFailingFileSystem final : public TFileSystem {
 public:
  explicit TFailingFileSystem(TStep failing) : FFailing(failing) {}

  int CreateNew(const std::string& path, const std::string& like) override {
    if (FFailing == TStep::Create) return Fail(EACCES);
    return SystemFileSystem().CreateNew(path, like);
  }
  int OpenExisting(const std::string& path) override {
    return SystemFileSystem().OpenExisting(path);
  }
  ssize_t Write(int file, const char* data, std::size_t size) override {
    if (FFailing == TStep::WriteFirst) return Fail(ENOSPC);
    if (FFailing == TStep::WriteHalfway) {
      if (FWrites++ > 0) return Fail(ENOSPC);
      return SystemFileSystem().Write(file, data, size / 2);
    }
    return SystemFileSystem().Write(file, data, size);
  }
  bool Sync(int file) override { return FFailing != TStep::Sync && SystemFileSystem().Sync(file); }
  bool Close(int file) override {
    const bool closed = SystemFileSystem().Close(file);
    return FFailing != TStep::Close && closed;
  }
  bool Rename(const std::string& from, const std::string& to) override {
    return FFailing != TStep::Rename && SystemFileSystem().Rename(from, to);
  }
  void Remove(const std::string& path) override { SystemFileSystem().Remove(path); }

 private:
  static int Fail(int error) {
    errno = error;
    return -1;
  }
  TStep FFailing;
  int FWrites = 0;
};

class ReplaceFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Folder = fs::temp_directory_path() /
             ("orb-replace-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(Folder);
    fs::create_directories(Folder);
    Target = Folder / "test.txt";
  }
  void TearDown() override { fs::remove_all(Folder); }

  fs::path Folder;
  fs::path Target;
  const std::string Old = std::string(400, 'o') + "\nend\n";
  const std::string New = "object Form1: TForm1\n" + std::string(100'000, 'n') + "\nend\n";
};

TEST_F(ReplaceFileTest, ReplacesTheContentsAndKeepsThePermissions) {
  WriteFile(Target, Old);
  fs::permissions(Target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ReplaceFile(Target.string(), New);
  EXPECT_EQ(ReadFile(Target), New);
  EXPECT_EQ(fs::status(Target).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Names(Folder), std::vector<std::string>{"test.txt"});
}

TEST_F(ReplaceFileTest, CreatesAMissingFile) {
  ReplaceFile(Target.string(), New);
  EXPECT_EQ(ReadFile(Target), New);
  EXPECT_EQ(Names(Folder), std::vector<std::string>{"test.txt"});
}

// A link stays a link; the file it points to gets the new contents.
TEST_F(ReplaceFileTest, ReplacesTheFileALinkPointsTo) {
  const fs::path real = Folder / "real.txt";
  WriteFile(real, Old);
  fs::create_symlink(real, Target);
  ReplaceFile(Target.string(), New);
  EXPECT_TRUE(fs::is_symlink(Target));
  EXPECT_EQ(ReadFile(real), New);
}

struct TFailureRow {
  const char* Name;
  TStep Failing;
  const char* Message;
};

class ReplaceFileFailureTest : public ReplaceFileTest,
                               public ::testing::WithParamInterface<TFailureRow> {};

TEST_P(ReplaceFileFailureTest, KeepsTheOldFileByteForByte) {
  const TFailureRow& row = GetParam();
  WriteFile(Target, Old);
  TFailingFileSystem files(row.Failing);
  try {
    ReplaceFile(Target.string(), New, files);
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), std::string(row.Message) + " \"" + Target.string() + "\"");
  }
  EXPECT_EQ(ReadFile(Target), Old);
  EXPECT_EQ(Names(Folder), std::vector<std::string>{"test.txt"});
}

// Without an old file, a failure leaves no file at all rather than a fragment.
TEST_P(ReplaceFileFailureTest, LeavesNoFragmentOfANewFile) {
  TFailingFileSystem files(GetParam().Failing);
  EXPECT_ANY_THROW(ReplaceFile(Target.string(), New, files));
  EXPECT_TRUE(Names(Folder).empty());
}

INSTANTIATE_TEST_SUITE_P(
    EachStep, ReplaceFileFailureTest,
    ::testing::Values(TFailureRow{"Create", TStep::Create, "Unable to create file"},
                      TFailureRow{"WriteFirst", TStep::WriteFirst, "Unable to write file"},
                      TFailureRow{"WriteHalfway", TStep::WriteHalfway, "Unable to write file"},
                      TFailureRow{"Sync", TStep::Sync, "Unable to write file"},
                      TFailureRow{"Close", TStep::Close, "Unable to write file"},
                      TFailureRow{"Rename", TStep::Rename, "Unable to write file"}),
    [](const ::testing::TestParamInfo<TFailureRow>& info) { return info.param.Name; });

// A real full disk: ORB_SMALL_TMPFS names the folder of a small file system (for instance a
// tmpfs of 64 KiB) that the test may fill.
TEST(ReplaceFileFullDiskTest, KeepsTheOldFileOnAFullDisk) {
  const char* small = std::getenv("ORB_SMALL_TMPFS");
  if (!small) GTEST_SKIP() << "ORB_SMALL_TMPFS names no small file system";
  const fs::path target = fs::path(small) / "test.txt";
  const std::string old(1000, 'o');
  WriteFile(target, old);
  const std::string big(fs::space(small).capacity + 1, 'n');
  EXPECT_THROW(ReplaceFile(target.string(), big), EFWriteError);
  EXPECT_EQ(ReadFile(target), old);
  EXPECT_EQ(Names(small), std::vector<std::string>{"test.txt"});
  fs::remove(target);
}

}  // namespace
}  // namespace orb
