// The groups of the test-application tests; each runs one Qt Test object and returns its
// number of failures.
#pragma once

namespace orb {

int RunStartupTests(int argc, char** argv);
int RunTestFileTests(int argc, char** argv);
int RunTestFileRoundTripTests(int argc, char** argv);
int RunShutdownTests(int argc, char** argv);
int RunLayoutTests(int argc, char** argv);
int RunFormDescriptionTests(int argc, char** argv);
int RunAccessibilityTests(int argc, char** argv);
int RunTranslationTests(int argc, char** argv);
int RunSystemLanguageTests(int argc, char** argv);

}  // namespace orb
