#include "bench/engine/SideBySideReporter.h"

#include <cstdio>
#include <string_view>

#include "bench/engine/BenchScenarios.h"

namespace orb {

namespace {

// Targets on the reference hardware: at most this many ns per event, at least 100 times
// faster than libical per event, the one-week catch-up within 15 ms, no allocation.
constexpr double GridTargetNs = 10;
constexpr double EventTargetNs = 60;
constexpr double MinimumRatio = 100;
constexpr double CatchUpTargetMs = 15;

double CounterOr(const benchmark::UserCounters& counters, const char* name, double none) {
  const auto it = counters.find(name);
  return it == counters.end() ? none : it->second.value;
}

std::string Figure(double value, const char* format) {
  if (value < 0) return "-";
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

void TSideBySideReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    if (run.error_occurred) continue;
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    if (run.run_type == Run::RT_Aggregate && !median) continue;
    TFigures& f = FFigures[run.run_name.function_name];
    if (run.run_type == Run::RT_Iteration && f.NsPerEvent >= 0 && run.repetitions > 1) continue;
    f.NsPerEvent = CounterOr(run.counters, "per_event", -1e-9) * 1e9;
    f.AllocsPerEvent = CounterOr(run.counters, "allocs_per_event", -1);
    f.Steps = CounterOr(run.counters, "steps", -1);
    // The catch-up's time per call, in its own unit (milliseconds).
    f.MsPerCall = run.time_unit == benchmark::kMillisecond ? run.GetAdjustedCPUTime() : -1;
  }
}

bool TSideBySideReporter::PrintTable(std::ostream& out) const {
  const auto figures = [this](const std::string& name) {
    const auto it = FFigures.find(name);
    return it == FFigures.end() ? TFigures{} : it->second;
  };
  bool met = true;
  char line[200];
  out << "\nEngine beside libical (CPU time per event; target: engine <= 60 ns, S2 <= 10 ns,\n"
         ">= 100x faster than libical, no allocation)\n\n";
  std::snprintf(line, sizeof line, "%-26s %12s %12s %10s %8s  %s\n", "scenario", "engine ns/ev",
                "libical ns/ev", "ratio", "allocs", "targets");
  out << line;
  for (const TBenchScenario& s : BenchScenarios) {
    const TFigures engine = figures(std::string("Engine/") + s.Name);
    const TFigures libical = figures(std::string("Libical/") + s.Name);
    if (engine.NsPerEvent < 0 && libical.NsPerEvent < 0) continue;  // not run
    const double ratio = engine.NsPerEvent > 0 && libical.NsPerEvent > 0
                             ? libical.NsPerEvent / engine.NsPerEvent
                             : -1;
    const double limit = std::string_view(s.Name).starts_with("S2") ? GridTargetNs : EventTargetNs;
    const bool ok = engine.NsPerEvent >= 0 && engine.NsPerEvent <= limit &&
                    (ratio < 0 || ratio >= MinimumRatio) && engine.AllocsPerEvent == 0;
    met = met && ok;
    std::snprintf(line, sizeof line, "%-26s %12s %12s %10s %8s  %s\n", s.Name,
                  Figure(engine.NsPerEvent, "%.2f").c_str(),
                  Figure(libical.NsPerEvent, "%.1f").c_str(), Figure(ratio, "%.0fx").c_str(),
                  Figure(engine.AllocsPerEvent, "%.0f").c_str(), ok ? "met" : "MISSED");
    out << line;
  }
  const TFigures catchUp = figures(std::string("Engine/") + CatchUpName);
  if (catchUp.NsPerEvent < 0) return met;  // not run
  const bool ok =
      catchUp.MsPerCall >= 0 && catchUp.MsPerCall < CatchUpTargetMs && catchUp.AllocsPerEvent == 0;
  met = met && ok;
  std::snprintf(
      line, sizeof line,
      "\nCatch-up, one week of a 500 ms grid counted by NextEventAfterNow: %s ms per call, "
      "%s steps, %s ns per step, %s allocations: %s (target < 15 ms)\n",
      Figure(catchUp.MsPerCall, "%.2f").c_str(), Figure(catchUp.Steps, "%.0f").c_str(),
      Figure(catchUp.NsPerEvent, "%.2f").c_str(), Figure(catchUp.AllocsPerEvent, "%.0f").c_str(),
      ok ? "met" : "MISSED");
  out << line;
  return met;
}

}  // namespace orb
