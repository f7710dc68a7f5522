// The editor test groups; each runs its Qt Test object and returns the number of failures.
#pragma once

namespace orb {

int RunCreationStateTests(int argc, char** argv);
int RunControlStateTests(int argc, char** argv);
int RunBoundCheckTests(int argc, char** argv);
int RunLoadTests(int argc, char** argv);
int RunStoreTests(int argc, char** argv);
int RunTestRunTests(int argc, char** argv);
int RunOkButtonTests(int argc, char** argv);
int RunQtLayerTests(int argc, char** argv);
int RunSummaryTests(int argc, char** argv);
int RunRoundTripTests(int argc, char** argv);

}  // namespace orb
