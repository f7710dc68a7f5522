// Runs the groups of the test-application tests under one application object, all or one by
// name.
#include "AppTestApplication.h"
#include "AppTests.h"
#include "tests/QtTestGroups.h"

using namespace orb;

int main(int argc, char** argv) {
  // Stands before any group runs: widgets need an application object, and
  // TAppTestApplication::Instance casts the running one to this type.
  TAppTestApplication app(argc, argv);
  static constexpr TQtTestGroup Groups[] = {{"Startup", RunStartupTests},
                                            {"TestFile", RunTestFileTests},
                                            {"TestFileRoundTrip", RunTestFileRoundTripTests},
                                            {"Shutdown", RunShutdownTests},
                                            {"Layout", RunLayoutTests},
                                            {"FormDescription", RunFormDescriptionTests},
                                            {"Accessibility", RunAccessibilityTests},
                                            {"Translation", RunTranslationTests},
                                            {"SystemLanguage", RunSystemLanguageTests}};
  // The failure count is folded to 0 or 1, since many platforms keep only the low eight bits of an
  // exit status: 256 failures would read as success.
  return RunQtTestGroups(Groups, argc, argv) == 0 ? 0 : 1;
}
