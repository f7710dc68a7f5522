// orbsched's search of a form with 1,000,000 event items for the last one: the time, and
// the memory it holds at most while reading, per item (heap_bytes_per_item) beside the
// size of the form's text per item (file_bytes_per_item).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/alloc/CountingAllocator.h"
#include "cli/ScheduleFromFile.h"

namespace orb {

namespace {

constexpr int kItems = 1'000'000;

// Items of mixed kinds as the test application writes them, named e0, e1, ...
std::string FormText() {
  std::string text = "object Form1: TForm1\n  Left = 572\n  Caption = 'Form1'\n  coll = <  ";
  for (int i = 0; i < kItems; ++i) {
    text += "\n    item\n      Name = 'e" + std::to_string(i) +
            "'\n      StartDate = '2013/05/07 14:03:09.000'\n";
    if (i % 2 == 1)
      text +=
          "      RecurringType = srkWeekly\n      EndType = sekNone\n"
          "      Freq_StartTime = 30600000\n      Freq_EndTime = 86399999\n"
          "      Freq_Interval = 0\n      Freq_Interval2 = 0\n"
          "      Weekly_DaysOfWeek = [swdMonday, swdFriday]\n      Weekly_Interval = 2\n";
    text += i + 1 < kItems ? "    end  " : "    end>";
  }
  return text + "\nend\n";
}

void BM_FindLastItemOfAMillion(benchmark::State& state) {
  const std::string text = FormText();
  const std::string last = "e" + std::to_string(kItems - 1);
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

}  // namespace

}  // namespace orb
