// orbsched --version: the package version, on its own.
#include <gtest/gtest.h>

#include "OrbschedProcess.h"
#include "toolkit/OrbVersion.h"

namespace orb {

namespace {

// Runs orbsched with --version and compares the exit code and both streams whole, so extra output
// on either one fails.
TEST(OrbschedVersion, PrintsThePackageVersion) {
  const TProcessResult result = RunOrbsched({"--version"});
  EXPECT_EQ(result.ExitCode, 0);
  EXPECT_EQ(result.Err, "");
  EXPECT_EQ(result.Out, "orbsched " ORB_VERSION_STRING "\n");
  // The string macro has to agree with the three numeric ones: for 1, 2 and 3 it must read
  // "1.2.3".
  EXPECT_EQ(std::string(ORB_VERSION_STRING), std::to_string(ORB_VERSION_MAJOR) + "." +
                                                 std::to_string(ORB_VERSION_MINOR) + "." +
                                                 std::to_string(ORB_VERSION_PATCH));
}

TEST(OrbschedVersion, TakesNoArguments) {
  const TProcessResult result = RunOrbsched({"--version", "run"});
  EXPECT_EQ(result.ExitCode, 2);
  EXPECT_EQ(result.Out, "");
  EXPECT_EQ(result.Err, "orbsched: run: --version takes no arguments\n");
}

}  // namespace

}  // namespace orb
