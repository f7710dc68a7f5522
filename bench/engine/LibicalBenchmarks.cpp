// The scenarios on libical's recurrence iterator: a new iterator per pass, then the events of
// the same span as the engine's pass. Before measuring, each rule is checked to give the
// engine's events. libical allocates with malloc, which is not counted.
#include <libical/ical.h>

#include <cstdio>
#include <string>

#include "bench/engine/BenchScenarios.h"

namespace orb {

namespace {

icaltimetype RuleStart(const TBenchScenario& scenario) {
  icaltimetype start = icaltime_from_string("20240101T000000");
  start.hour = scenario.StartHour;
  return start;
}

TTimeStamp ToStamp(const icaltimetype& t) {
  TTimeStamp stamp = DateTimeToTimeStamp(
      EncodeDate(t.year, static_cast<std::uint16_t>(t.month), static_cast<std::uint16_t>(t.day)));
  stamp.Time = ((t.hour * 60 + t.minute) * 60 + t.second) * 1000;
  return stamp;
}

// Whether the rule's first events are the engine's.
bool SameEvents(const TBenchScenario& scenario, const icalrecurrencetype& rule) {
  auto schedule = MakeBenchSchedule(scenario);
  icalrecur_iterator* it = icalrecur_iterator_new(rule, RuleStart(scenario));
  bool same = it != nullptr;
  TTimeStamp engine = schedule->NextEvent(false);
  for (int i = 0; same && i < 200; ++i) {
    same = ToStamp(icalrecur_iterator_next(it)) == engine;
    for (int k = 0; k < scenario.EventsPerRuleEvent; ++k) engine = schedule->NextEvent(false);
  }
  if (it) icalrecur_iterator_free(it);
  return same;
}

void Events(benchmark::State& state, const TBenchScenario* scenario) {
  const icalrecurrencetype rule = icalrecurrencetype_from_string(scenario->Rule);
  if (!SameEvents(*scenario, rule)) {
    state.SkipWithError("libical's events differ from the engine's");
    return;
  }
  const int count = scenario->Events / scenario->EventsPerRuleEvent;
  const icaltimetype start = RuleStart(*scenario);
  std::uint64_t events = 0;
  for (auto _ : state) {
    icalrecur_iterator* it = icalrecur_iterator_new(rule, start);
    for (int i = 0; i < count; ++i) benchmark::DoNotOptimize(icalrecur_iterator_next(it));
    icalrecur_iterator_free(it);
    events += static_cast<std::uint64_t>(count);
  }
  ReportPerEvent(state, events);
}

// The test run's log lines of a scenario from libical's events, printed with the C library:
// the events and days counted, each event written with the log line's template.
void LogLines(benchmark::State& state, const TBenchScenario* scenario) {
  const icalrecurrencetype rule = icalrecurrencetype_from_string(scenario->Rule);
  const int count = scenario->Events / scenario->EventsPerRuleEvent;
  const icaltimetype start = RuleStart(*scenario);
  std::uint64_t events = 0;
  char line[64];
  for (auto _ : state) {
    icalrecur_iterator* it = icalrecur_iterator_new(rule, start);
    int days = 0;
    icaltimetype last{};
    for (int i = 0; i < count; ++i) {
      const icaltimetype t = icalrecur_iterator_next(it);
      if (i == 0 || icaltime_compare_date_only(t, last) != 0) ++days;
      last = t;
      std::snprintf(line, sizeof line, "%.5d (%.4d): %.2d-%.2d-%.4d@%.2d:%.2d:%.2d.%.3d", i + 1,
                    days, t.day, t.month, t.year, t.hour, t.minute, t.second, 0);
      benchmark::DoNotOptimize(line);
    }
    icalrecur_iterator_free(it);
    events += static_cast<std::uint64_t>(count);
  }
  ReportPerEvent(state, events);
}

}  // namespace

void RegisterLibicalBenchmarks() {
  for (const TBenchScenario& s : BenchScenarios) {
    benchmark::RegisterBenchmark((std::string("Libical/") + s.Name).c_str(), Events, &s);
    benchmark::RegisterBenchmark((std::string("LogLines/Libical/") + s.Name).c_str(), LogLines, &s);
  }
}

}  // namespace orb
