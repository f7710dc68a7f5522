// The console report of the benchmark library, followed by one table that sets the engine's
// time per event beside libical's for every scenario, with the ratio and the targets, and one
// table of the catch-ups, counted beside walked, and one of the schedule value beside the
// engine.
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
  // The catch-up cases that were run: counted beside walked; false when a target was missed.
  bool PrintCatchUpTable(std::ostream& out) const;
  // The scenarios read through the schedule value beside the engine; false when the value
  // layer costs more than its target.
  bool PrintValueTable(std::ostream& out) const;

 private:
  struct TFigures {
    double NsPerEvent = -1;      // -1: not measured
    double AllocsPerEvent = -1;  // -1: not counted
    double NsPerCall = -1;
    double Steps = -1;
    double Events = -1;  // events counted by a catch-up
  };
  // By benchmark name ("Engine/S1_daily_0900"); a median of repetitions replaces single runs.
  std::map<std::string, TFigures> FFigures;
};

}  // namespace orb
