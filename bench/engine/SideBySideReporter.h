// The console report of the benchmark library, followed by one table that sets the engine's
// time per event beside libical's for every scenario, with the ratio and the targets.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <ostream>
#include <string>

namespace orb {

class TSideBySideReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;
  // Prints the table of the scenarios that were run; returns false when a target was missed.
  bool PrintTable(std::ostream& out) const;

 private:
  struct TFigures {
    double NsPerEvent = -1;      // -1: not measured
    double AllocsPerEvent = -1;  // -1: not counted
    double MsPerCall = -1;
    double Steps = -1;
  };
  // By benchmark name ("Engine/S1_daily_0900"); a median of repetitions replaces single runs.
  std::map<std::string, TFigures> FFigures;
};

}  // namespace orb
