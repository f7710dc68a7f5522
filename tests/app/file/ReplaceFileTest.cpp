// Replacing a file never loses the old one: a write, sync, close or rename that fails, a full
// disk and a file size limit leave the old file byte for byte and no temporary file behind.
// A folder that others can write cannot make a save overwrite another file, wait for ever or
// fail for good.
#include "app/ReplaceFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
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
  const char* Reason = "";  // after the name, where the old file could have been written
};

// The create step fails as in a folder the user may not write (EACCES): the old file itself
// is writable, so the message says where the fault is.
constexpr const char* FolderTakesNoFile =
    ": its folder takes no new file, and a save replaces the file through a new file beside it "
    "(the file itself is writable)";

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
    EXPECT_EQ(e.Message(), std::string(row.Message) + " \"" + Target.string() + "\"" + row.Reason);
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
    ::testing::Values(TFailureRow{"Create", TStep::Create, "Unable to create file",
                                  FolderTakesNoFile},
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

// The names of a folder other than those given: what a save left behind.
std::vector<std::string> NamesBut(const fs::path& folder, std::vector<std::string> known) {
  std::vector<std::string> left;
  for (const std::string& name : Names(folder)) {
    if (std::find(known.begin(), known.end(), name) == known.end()) left.push_back(name);
  }
  return left;
}

// The exit status of a child that saved: 0 when `Error` was raised with `message` (any when
// empty) and the folder holds `names`, 1 without an error, 2 otherwise.
template <class Error>
[[noreturn]] void ExitAfterSave(const fs::path& target, const std::string& contents,
                                const std::string& message, const fs::path& folder,
                                const std::vector<std::string>& names) {
  try {
    ReplaceFile(target.string(), contents);
  } catch (const Error& e) {
    const bool said = message.empty() || e.Message() == message;
    std::_Exit(said && Names(folder) == names ? 0 : 2);
  }
  std::_Exit(1);
}

// A save beyond the file size limit (ulimit -f) fails as a write error, the program goes on,
// and the temporary file goes. Run in a child, which the signal would kill.
TEST_F(ReplaceFileTest, FileSizeLimitIsAWriteErrorAndNoSignal) {
  WriteFile(Target, Old);
  for (const rlim_t limit : {rlim_t{0}, rlim_t{1000}}) {
    SCOPED_TRACE(limit);
    const rlimit small{limit, limit};
    EXPECT_EXIT((::setrlimit(RLIMIT_FSIZE, &small),
                 ExitAfterSave<EFWriteError>(Target, New, "", Folder, {"test.txt"})),
                ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(ReadFile(Target), Old);
  }
}

// A pipe named like the file never makes the save wait for a reader, with or without one.
TEST_F(ReplaceFileTest, RefusesAPipeAtOnce) {
  ASSERT_EQ(::mkfifo(Target.c_str(), 0666), 0);
  const std::string message =
      "Unable to create file \"" + Target.string() + "\": it is a pipe or a socket";
  for (const int reader : {0, 1}) {
    SCOPED_TRACE(reader);
    // What waits is ended by SIGALRM.
    EXPECT_EXIT((::alarm(10), reader && ::open(Target.c_str(), O_RDONLY | O_NONBLOCK),
                 ExitAfterSave<EFCreateError>(Target, New, message, Folder, {"test.txt"})),
                ::testing::ExitedWithCode(0), "");
  }
  EXPECT_TRUE(fs::is_fifo(Target));
}

// A dangling link of the user's own makes the file it names; the link stays.
TEST_F(ReplaceFileTest, WritesThroughADanglingLink) {
  fs::create_symlink("later.txt", Target);
  ReplaceFile(Target.string(), New);
  EXPECT_TRUE(fs::is_symlink(Target));
  EXPECT_EQ(ReadFile(Folder / "later.txt"), New);
}

// Links that lead round in a circle are an error, and no file appears anywhere.
TEST_F(ReplaceFileTest, RefusesALoopOfLinks) {
  fs::create_symlink("b.txt", Target);
  fs::create_symlink("test.txt", Folder / "b.txt");
  try {
    ReplaceFile(Target.string(), New);
    FAIL() << "no error";
  } catch (const EFCreateError& e) {
    EXPECT_EQ(e.Message(),
              "Unable to create file \"" + Target.string() + "\": " + std::strerror(ELOOP));
  }
  EXPECT_EQ(Names(Folder), (std::vector<std::string>{"b.txt", "test.txt"}));
}

// A killed save leaves its temporary file; the next save of the same user removes it. The
// names of a live process, another user's files and other names stay.
TEST_F(ReplaceFileTest, RemovesTheTemporaryOfAKilledSave) {
  const pid_t gone = ::fork();
  if (gone == 0) std::_Exit(0);
  ASSERT_GT(gone, 0);
  ::waitpid(gone, nullptr, 0);
  const std::string stale = "test.txt.tmp" + std::to_string(gone) + "-1f3a";
  const std::string old = "test.txt.tmp" + std::to_string(gone) + "-7";
  const std::string live = "test.txt.tmp" + std::to_string(::getppid()) + "-1f3a";
  const std::string other = "test.txt.tmp" + std::to_string(gone) + "-x";
  for (const auto& name : {stale, old, live, other}) WriteFile(Folder / name, Old);
  WriteFile(Target, Old);
  ReplaceFile(Target.string(), New);
  EXPECT_EQ(ReadFile(Target), New);
  EXPECT_EQ(NamesBut(Folder, {"test.txt"}), (std::vector<std::string>{live, other}));
}

// The names that a count would have given next are all taken: the save still succeeds.
TEST_F(ReplaceFileTest, PlantedTemporaryNamesDoNotStopTheSave) {
  std::vector<std::string> planted{"test.txt"};
  for (int count = 1; count <= 100; ++count) {
    planted.push_back("test.txt.tmp" + std::to_string(::getpid()) + "-" + std::to_string(count));
    WriteFile(Folder / planted.back(), Old);
  }
  WriteFile(Target, Old);
  ReplaceFile(Target.string(), New);
  EXPECT_EQ(ReadFile(Target), New);
  EXPECT_TRUE(NamesBut(Folder, planted).empty());
}

// Links in a sticky folder that all may write, as the kernel's fs.protected_symlinks rule
// has them: followed when they belong to the user or to the folder's owner, refused when
// another user planted them. Giving a link to someone else takes root.
class ReplaceFileSharedFolderTest : public ReplaceFileTest {
 protected:
  void SetUp() override {
    ReplaceFileTest::SetUp();
    if (::geteuid() != 0) GTEST_SKIP() << "giving a link to another user takes root";
    Shared = Folder / "shared";
    fs::create_directory(Shared);
    fs::permissions(Shared, fs::perms::all | fs::perms::sticky_bit);
    Secret = Folder / "secret.txt";
    WriteFile(Secret, Old);
    fs::permissions(Secret, fs::perms::owner_read | fs::perms::owner_write);
    Link = Shared / "test.txt";
    fs::create_symlink(Secret, Link);
  }
  static constexpr uid_t Nobody = 65534;
  fs::path Shared;
  fs::path Secret;
  fs::path Link;
};

TEST_F(ReplaceFileSharedFolderTest, RefusesALinkPlantedByAnotherUser) {
  ASSERT_EQ(::lchown(Link.c_str(), Nobody, Nobody), 0);
  try {
    ReplaceFile(Link.string(), New);
    FAIL() << "no error";
  } catch (const EFCreateError& e) {
    EXPECT_EQ(e.Message(), "Unable to create file \"" + Link.string() + "\": the link \"" +
                               Link.string() +
                               "\" belongs to another user in a folder that all may write");
  }
  EXPECT_EQ(ReadFile(Secret), Old);
  EXPECT_EQ(fs::status(Secret).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_TRUE(fs::is_symlink(Link));
}

TEST_F(ReplaceFileSharedFolderTest, FollowsALinkOfTheFoldersOwner) {
  ASSERT_EQ(::lchown(Link.c_str(), Nobody, Nobody), 0);
  ASSERT_EQ(::chown(Shared.c_str(), Nobody, Nobody), 0);
  ReplaceFile(Link.string(), New);
  EXPECT_EQ(ReadFile(Secret), New);
}

TEST_F(ReplaceFileSharedFolderTest, FollowsALinkOfTheUsersOwn) {
  ReplaceFile(Link.string(), New);
  EXPECT_EQ(ReadFile(Secret), New);
  EXPECT_EQ(fs::status(Secret).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// The new file belongs to whom the old one did, where the user may give it away.
TEST_F(ReplaceFileSharedFolderTest, KeepsTheOwnerOfTheOldFile) {
  ASSERT_EQ(::chown(Secret.c_str(), Nobody, Nobody), 0);
  ReplaceFile(Link.string(), New);
  struct stat status {};
  ASSERT_EQ(::stat(Secret.c_str(), &status), 0);
  EXPECT_EQ(status.st_uid, Nobody);
  EXPECT_EQ(status.st_gid, Nobody);
  EXPECT_EQ(ReadFile(Secret), New);
}

}  // namespace
}  // namespace orb
