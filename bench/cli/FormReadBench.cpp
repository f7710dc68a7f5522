// orbsched's search of a form with 1,000,000 event items for the last one: the time, and
// the memory it holds at most while reading, per item (heap_bytes_per_item) beside the
// size of the form's text per item (file_bytes_per_item). For comparison, the same form
// read whole into a form's collection of event items, as a program reads it back (100,000
// items: each is kept with its schedule).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/alloc/CountingAllocator.h"
#include "cli/ScheduleFromFile.h"
#include "tests/events/EventHolder.h"
#include "toolkit/SysUtils.h"

namespace orb {

namespace {

constexpr int kItems = 1'000'000;
constexpr int kWholeItems = 100'000;

// Items of mixed kinds as the test application writes them, named e0, e1, ...
std::string FormText(int items) {
  std::string text = "object Form1: TEventHolder\n  coll = <  ";
  for (int i = 0; i < items; ++i) {
    text +=
        Format("\n    item\n      Name = 'e%d'\n      StartDate = '2013/05/07 14:03:09.000'\n", i);
    if (i % 2 == 1)
      text +=
          "      RecurringType = srkWeekly\n      EndType = sekNone\n"
          "      Freq_StartTime = 30600000\n      Freq_EndTime = 86399999\n"
          "      Freq_Interval = 0\n      Freq_Interval2 = 0\n"
          "      Weekly_DaysOfWeek = [swdMonday, swdFriday]\n      Weekly_Interval = 2\n";
    text += i + 1 < items ? "    end  " : "    end>";
  }
  return text + "\nend\n";
}

void BM_FindLastItemOfAMillion(benchmark::State& state) {
  const std::string text = FormText(kItems);
  const std::string last = Format("e%d", kItems - 1);
  std::uint64_t peak = 0;
  for (auto _ : state) {
    const std::uint64_t before = LiveBytes();
    ResetPeakBytes();
    benchmark::DoNotOptimize(ScheduleFromFormText(text, "form", last));
    peak = PeakBytes() - before;
  }
  state.counters["items"] = kItems;
  state.counters["file_bytes_per_item"] = static_cast<double>(text.size()) / kItems;
  state.counters["heap_bytes_per_item"] = static_cast<double>(peak) / kItems;
}
BENCHMARK(BM_FindLastItemOfAMillion)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReadAllOfAHundredThousand(benchmark::State& state) {
  const std::string text = FormText(kWholeItems);
  std::uint64_t peak = 0;
  for (auto _ : state) {
    const std::uint64_t before = LiveBytes();
    ResetPeakBytes();
    {
      TEventHolder form;
      ReadHolderText(form, text);
      benchmark::DoNotOptimize(form.Events()->Count());
    }
    peak = PeakBytes() - before;
  }
  FinishScheduleThread();
  state.counters["items"] = kWholeItems;
  state.counters["file_bytes_per_item"] = static_cast<double>(text.size()) / kWholeItems;
  state.counters["heap_bytes_per_item"] = static_cast<double>(peak) / kWholeItems;
}
BENCHMARK(BM_ReadAllOfAHundredThousand)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

}  // namespace orb
