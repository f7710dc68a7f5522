/*
 * Collects the figures of each benchmark while the console report is printed, then sets them side
 * by side and judges them against fixed targets. ReportRuns fills the map FFigures, keyed by
 * benchmark name, and PrintTable and its two helpers only read it, so they must come after the
 * run. A negative figure stands for "not measured" throughout: it prints as a dash. Benchmark
 * names and counter names are the link to the registering code, so a rename there has to be
 * repeated here.
 */
#include "bench/engine/SideBySideReporter.h"

#include <cstdio>
#include <string_view>

#include "bench/engine/BenchScenarios.h"

namespace orb {

namespace {

// Targets on the reference hardware: at most this many ns per event, at least 100 times
// faster than libical per event, the one-week catch-up within 10 us, a catch-up of 100 years
// within 1 us, no allocation.
constexpr double GridTargetNs = 10;
// The table headings spell out the targets as text, so a changed constant needs its heading
// changed as well.
constexpr double EventTargetNs = 60;
constexpr double MinimumRatio = 100;
constexpr double CatchUpTargetNs = 10'000;
constexpr double CenturyTargetNs = 1'000;
constexpr double ValueOverheadLimit = 1.05;

double CounterOr(const benchmark::UserCounters& counters, const char* name, double none) {
  const auto it = counters.find(name);
  return it == counters.end() ? none : it->second.value;
}

// Any negative value becomes a dash, which lets callers pass a figure that was not measured
// without checking it first.
std::string Figure(double value, const char* format) {
  if (value < 0) return "-";
  char text[32];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

}  // namespace

// Keeps one set of figures per benchmark. Without repetitions that is the single run; with them
// the first run is a placeholder until the median, reported after the single runs, overwrites it.
void TSideBySideReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    if (run.error_occurred) continue;
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    // Mean, deviation and other aggregates share the median's function name and would overwrite
    // its figures.
    if (run.run_type == Run::RT_Aggregate && !median) continue;
    TFigures& f = FFigures[run.run_name.function_name];
    if (run.run_type == Run::RT_Iteration && f.NsPerEvent >= 0 && run.repetitions > 1) continue;
    // The counter is in seconds, the figure in nanoseconds. A missing counter gives -1e-9 * 1e9,
    // about -1, and so still counts as not measured.
    f.NsPerEvent = CounterOr(run.counters, "per_event", -1e-9) * 1e9;
    f.AllocsPerEvent = CounterOr(run.counters, "allocs_per_event", -1);
    f.Steps = CounterOr(run.counters, "steps", -1);
    f.Events = CounterOr(run.counters, "events", -1);
    // The adjusted time is per iteration in the benchmark's own unit, and the multiplier is units
    // per second: 3.5 ms becomes 3.5 * 1e9 / 1e3 = 3,500,000 ns.
    f.NsPerCall = run.GetAdjustedCPUTime() * 1e9 / benchmark::GetTimeUnitMultiplier(run.time_unit);
  }
}

bool TSideBySideReporter::PrintTable(std::ostream& out) const {
  // A benchmark that was not run yields default figures, all -1, and adds no entry to the map.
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
    // The ratio stays -1 unless both sides were measured, and the verdict then leaves it out. With
    // 4 ns against 900 ns it is 225.
    const double ratio = engine.NsPerEvent > 0 && libical.NsPerEvent > 0
                             ? libical.NsPerEvent / engine.NsPerEvent
                             : -1;
    const double limit = std::string_view(s.Name).starts_with("S2") ? GridTargetNs : EventTargetNs;
    // All conditions must hold: an S2 run at 4 ns passes the limit of 10, yet misses if libical
    // takes 300 ns, a ratio of 75. Allocations that were not counted (-1) also miss, since only
    // exactly 0 passes.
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
  if (catchUp.NsPerEvent >= 0) {
    // This target is for the whole call, however many events it counts, so NsPerCall is compared
    // here and not NsPerEvent.
    const bool ok = catchUp.NsPerCall >= 0 && catchUp.NsPerCall < CatchUpTargetNs &&
                    catchUp.AllocsPerEvent == 0;
    met = met && ok;
    std::snprintf(line, sizeof line,
                  "\nCatch-up, one week of a 500 ms grid counted by NextEventAfterNow: %s us per "
                  "call, %s events, %s allocations: %s (target < 10 us)\n",
                  Figure(catchUp.NsPerCall / 1000, "%.3f").c_str(),
                  Figure(catchUp.Steps, "%.0f").c_str(),
                  Figure(catchUp.AllocsPerEvent, "%.0f").c_str(), ok ? "met" : "MISSED");
    out << line;
  }
  // Called before the return statement, because && would skip the printing of a table once an
  // earlier target was missed. PrintValueTable stands first there for the same reason.
  const bool catchUpMet = PrintCatchUpTable(out);
  return PrintValueTable(out) && catchUpMet && met;
}

// Walks the map, so the cases appear in alphabetical order and not in the order of registration.
// Each counted case looks for a walked one with the same ending.
bool TSideBySideReporter::PrintCatchUpTable(std::ostream& out) const {
  bool met = true;
  bool header = false;
  char line[200];
  for (const auto& [name, counted] : FFigures) {
    if (!name.starts_with(CatchUpCountedPrefix)) continue;
    const std::string which = name.substr(std::string_view(CatchUpCountedPrefix).size());
    if (!header) {
      out << "\nCatch-up: the first event after now counting the missed events, counted beside "
             "walked\n(CPU time per call; target: a century within 1 us)\n\n";
      std::snprintf(line, sizeof line, "%-24s %16s %12s %12s %12s  %s\n", "case", "TriggerCount",
                    "counted ns", "walked ms", "ratio", "targets");
      out << line;
      header = true;
    }
    const auto it = FFigures.find(CatchUpWalkedPrefix + which);
    const double walked = it == FFigures.end() ? -1 : it->second.NsPerCall;
    // Only names with this ending are held to the target; other cases leave the last column blank
    // and cannot fail.
    const bool century = which.ends_with("100_years");
    const bool ok = !century || counted.NsPerCall < CenturyTargetNs;
    met = met && ok;
    std::snprintf(line, sizeof line, "%-24s %16s %12s %12s %12s  %s\n", which.c_str(),
                  Figure(counted.Events, "%.0f").c_str(), Figure(counted.NsPerCall, "%.0f").c_str(),
                  Figure(walked / 1e6, "%.2f").c_str(),
                  Figure(walked > 0 ? walked / counted.NsPerCall : -1, "%.0fx").c_str(),
                  century ? (ok ? "met" : "MISSED") : "");
    out << line;
  }
  return met;
}

// Compares only scenarios measured on both sides; the others are left out and do not affect the
// result.
bool TSideBySideReporter::PrintValueTable(std::ostream& out) const {
  bool met = true;
  bool header = false;
  char line[200];
  for (const TBenchScenario& s : BenchScenarios) {
    const auto value = FFigures.find(std::string(ValuePrefix) + s.Name);
    const auto engine = FFigures.find(std::string("Engine/") + s.Name);
    if (value == FFigures.end() || engine == FFigures.end()) continue;
    if (!header) {
      out << "\nThe schedule value's range beside the engine (CPU time per event, the range "
             "started\nonce per pass; target: at most 5 % over the engine)\n\n";
      std::snprintf(line, sizeof line, "%-26s %12s %12s %10s  %s\n", "scenario", "engine ns/ev",
                    "value ns/ev", "overhead", "targets");
      out << line;
      header = true;
    }
    // With 4.00 ns for the engine and 4.10 ns for the value the ratio is 1.025, printed as +2.5 %
    // and met; 4.30 ns gives +7.5 % and misses.
    const double ratio = value->second.NsPerEvent / engine->second.NsPerEvent;
    const bool ok = ratio <= ValueOverheadLimit;
    met = met && ok;
    char overhead[32];
    std::snprintf(overhead, sizeof overhead, "%+.1f %%", (ratio - 1) * 100);
    std::snprintf(line, sizeof line, "%-26s %12s %12s %10s  %s\n", s.Name,
                  Figure(engine->second.NsPerEvent, "%.2f").c_str(),
                  Figure(value->second.NsPerEvent, "%.2f").c_str(), overhead,
                  ok ? "met" : "MISSED");
    out << line;
  }
  return met;
}

}  // namespace orb
