// The scenarios measured on the schedule engine and, for comparison, on libical's recurrence
// iterator: the same events from the same start, Monday 2024-01-01.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/OrbSchedule.h"

namespace orb {

struct TBenchScenario {
  const char* Name;
  // The engine's settings; the schedule starts at 2024-01-01 00:00.
  void (*Setup)(IOrbSchedule& schedule);
  // The same recurrence as an iCalendar rule, with its first event's time of day.
  const char* Rule;
  int StartHour;
  // Events computed per pass from the start (a pass keeps to a few decades).
  int Events;
  // Engine events per event of the rule (2 for the 500 ms grid beside libical's seconds).
  int EventsPerRuleEvent;
};

extern const TBenchScenario BenchScenarios[6];
// The one-week catch-up counts the missed events of this scenario (the 500 ms grid).
inline constexpr int CatchUpScenario = 1;
inline constexpr const char* CatchUpName = "CatchUp_one_week_500ms";

// The first day of every scenario.
TTimeStamp BenchStart();
// A new schedule set up for the scenario, reset to its start.
TIntfPtr<IOrbSchedule> MakeBenchSchedule(const TBenchScenario& scenario);

// The counters every benchmark reports: time per event (seconds, shown as e.g. "4.2n"), and,
// where allocations are counted, the allocations per event.
void ReportPerEvent(benchmark::State& state, std::uint64_t events);
void ReportAllocations(benchmark::State& state, std::uint64_t events, std::uint64_t allocations);

// Each side registers one benchmark per scenario, named "<side>/<scenario name>".
void RegisterEngineBenchmarks();
void RegisterLibicalBenchmarks();

// The first event after now counting the missed events of a grid that began long ago,
// "CatchUp/Counted/<case>", and for some spans also one event at a time,
// "CatchUp/Walked/<case>".
inline constexpr const char* CatchUpCountedPrefix = "CatchUp/Counted/";
inline constexpr const char* CatchUpWalkedPrefix = "CatchUp/Walked/";
void RegisterCatchUpBenchmarks();

// The scenarios' events read from the range of the schedule value, "Value/<scenario name>".
inline constexpr const char* ValuePrefix = "Value/";
void RegisterValueBenchmarks();

}  // namespace orb
