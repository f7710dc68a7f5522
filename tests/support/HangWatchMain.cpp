// The main of test programs whose tests could hang on a fault: each test gets a time limit.
#include <gtest/gtest.h>

#include "tests/support/HangWatch.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Far above any test's normal time, even under the sanitizers on two cores.
  orb::InstallHangWatch(std::chrono::seconds(20));
  return RUN_ALL_TESTS();
}
