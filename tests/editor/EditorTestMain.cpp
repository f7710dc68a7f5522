// Runs the groups of the editor tests under one application object, all or one by name.
#include "EditorTestApplication.h"
#include "EditorTests.h"
#include "tests/QtTestGroups.h"

using namespace orb;

// The application object comes first, since the groups create widgets and the fixture fetches
// error reports through it. A new group needs its function declared in EditorTests.h and a row in
// this table.
int main(int argc, char** argv) {
  TEditorTestApplication app(argc, argv);
  static constexpr TQtTestGroup Groups[] = {{"QtLayer", RunQtLayerTests},
                                            {"CreationState", RunCreationStateTests},
                                            {"ControlState", RunControlStateTests},
                                            {"BoundCheck", RunBoundCheckTests},
                                            {"Load", RunLoadTests},
                                            {"Store", RunStoreTests},
                                            {"TestRun", RunTestRunTests},
                                            {"OkButton", RunOkButtonTests},
                                            {"Summary", RunSummaryTests},
                                            {"RoundTrip", RunRoundTripTests}};
  // The result is reduced to 0 or 1, because many systems keep just 8 bits of an exit code and 256
  // would read as success.
  return RunQtTestGroups(Groups, argc, argv) == 0 ? 0 : 1;
}
