// The main of test programs whose tests could hang on a fault: each test gets a time limit.
#include <gtest/gtest.h>

#include "tests/support/HangWatch.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Just under the test runner's limit, which is a few times the slowest test's normal time.
  orb::InstallHangWatch(std::chrono::seconds(ORB_HANG_SECONDS_DEFAULT));
  return RUN_ALL_TESTS();
}
