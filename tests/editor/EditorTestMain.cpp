// Runs every group of the editor tests under one application object.
#include "EditorTestApplication.h"
#include "EditorTests.h"

using namespace orb;

int main(int argc, char** argv) {
  TEditorTestApplication app(argc, argv);
  int failures = 0;
  for (auto* run :
       {RunQtLayerTests, RunCreationStateTests, RunControlStateTests, RunBoundCheckTests,
        RunLoadTests, RunStoreTests, RunTestRunTests, RunOkButtonTests}) {
    failures += run(argc, argv);
  }
  return failures == 0 ? 0 : 1;
}
