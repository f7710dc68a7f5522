// Runs every group of the test-application tests under one application object.
#include "AppTestApplication.h"
#include "AppTests.h"

using namespace orb;

int main(int argc, char** argv) {
  TAppTestApplication app(argc, argv);
  int failures = 0;
  for (auto* run :
       {RunStartupTests, RunTestFileTests, RunTestFileRoundTripTests, RunShutdownTests}) {
    failures += run(argc, argv);
  }
  return failures == 0 ? 0 : 1;
}
