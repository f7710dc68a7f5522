// Writing and reading a form with 10,000 scheduled events of mixed kinds, in the binary form
// of the component stream and in its text form. The time per item is the counter per_item, in
// seconds.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>

#include "events/RynEventCollection.h"
#include "toolkit/Component.h"
#include "toolkit/Filer.h"
#include "toolkit/ObjectText.h"
#include "toolkit/PublishedProperties.h"

namespace orb {

namespace {

using enum TScheduleRecurringKind;
using enum TScheduleEndKind;
using enum TScheduleIndexKind;
using enum TScheduleWeekDay;

// Both the number of events in the form and the divisor of the per_item counter, so the two cannot
// drift apart.
constexpr int kItems = 10'000;

// The root of the stream: a form that publishes its events as `coll`.
class TBenchForm : public TComponent {
 public:
  TBenchForm() : TComponent(nullptr) { SetName("Form1"); }
  std::string_view ClassName() const override { return "TBenchForm"; }
  const TPublishedProperties& Properties() const override {
    // Built once, on the first call, and shared by all forms. It extends the property list of
    // TComponent, so the inherited properties stay published beside the collection.
    static const TPublishedProperties props(
        &TComponent::ClassProperties(),
        {TPublished<TBenchForm>::Collection<&TBenchForm::coll>("coll")});
    return props;
  }
  TRynEventCollection* coll() const { return FEvents.get(); }

 private:
  std::unique_ptr<TRynEventCollection> FEvents = std::make_unique<TRynEventCollection>(this);
};

// The five kinds in turn, each with settings of its own, so that every key kind occurs.
void Configure(IOrbSchedule& s, int i) {
  switch (i % 5) {
    case 0:
      // Every fifth item keeps the settings of a new schedule.
      return;
    case 1:
      s.SetRecurringType(srkDaily);
      s.SetEndType(sekDate);
      // Noon, 43,200,000 ms after midnight, 30 days after the schedule's start.
      s.SetEndDate(TTimeStamp{43'200'000, s.StartDate().Date + 30});
      // Intervals run from 1 to 7 days; item 11 gets 1 + 11 % 7 = 5.
      Query<IOrbDailySchedule>(&s)->SetInterval(1 + i % 7);
      return;
    case 2:
      s.SetRecurringType(srkWeekly);
      s.SetEndType(sekTriggerCount);
      // The smallest index to arrive here is 2, so the count is never 0.
      s.SetEndCount(static_cast<std::uint32_t>(i));
      Query<IOrbWeeklySchedule>(&s)->SetDaysOfWeek({swdMonday, swdWednesday, swdFriday});
      return;
    case 3: {
      s.SetRecurringType(srkMonthly);
      const auto monthly = Query<IOrbMonthlySchedule>(&s);
      monthly->SetIndexKind(sikWeekDay);
      monthly->SetIndexValue(-1);
      Query<IOrbScheduleDayFrequency>(&s)->SetInterval(60'000);
      return;
    }
    default: {
      s.SetRecurringType(srkYearly);
      s.SetEndType(sekDayCount);
      // Larger than a signed 32-bit integer can hold (2,147,483,647) but within the unsigned
      // range, so the streams also carry a count of that size.
      s.SetEndCount(3'000'000'000u);
      const auto yearly = Query<IOrbYearlySchedule>(&s);
      // Days stay within 1 to 28, which exist in every month, so any pairing with the month is a
      // real date. Item 29 gets day 2 of month 6.
      yearly->SetDay(1 + i % 28);
      yearly->SetMonth(1 + i % 12);
      return;
    }
  }
}

// Gives the same form on every call, as names and settings depend only on the index.
std::unique_ptr<TBenchForm> FilledForm() {
  auto form = std::make_unique<TBenchForm>();
  for (int i = 0; i < kItems; ++i) {
    TRynEventCollectionItem* item = form->coll()->Add();
    item->SetName("Event" + std::to_string(i));
    Configure(*item->Schedule(), i);
  }
  return form;
}

// Must be called after the timed loop, when the iteration count is final. For 100 iterations in 2
// s, 1,000,000 items give 2e-6 s per item.
void PerItem(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * kItems);
  state.counters["per_item"] =
      benchmark::Counter(static_cast<double>(state.iterations()) * kItems,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_WriteBinary(benchmark::State& state) {
  // Filled before the loop, so building the 10,000 items is not timed.
  const auto form = FilledForm();
  for (auto _ : state) benchmark::DoNotOptimize(ComponentToBinary(*form));
  PerItem(state);
}

void BM_ReadBinary(benchmark::State& state) {
  const std::string binary = ComponentToBinary(*FilledForm());
  TBenchForm form;
  // One form serves all passes, so from the second pass on the stream is read into a form that has
  // been filled before.
  for (auto _ : state) BinaryToComponent(binary, form);
  PerItem(state);
}

void BM_WriteText(benchmark::State& state) {
  const auto form = FilledForm();
  // Times the binary writing together with the conversion to text; the difference from
  // BM_WriteBinary is the cost of the conversion.
  for (auto _ : state) benchmark::DoNotOptimize(ObjectBinaryToText(ComponentToBinary(*form)));
  PerItem(state);
}

void BM_ReadText(benchmark::State& state) {
  const std::string text = ObjectBinaryToText(ComponentToBinary(*FilledForm()));
  TBenchForm form;
  // The text is turned back into binary in each pass, so this includes the work that BM_ReadBinary
  // measures.
  for (auto _ : state) BinaryToComponent(ObjectTextToBinary(text), form);
  PerItem(state);
}

// One iteration handles the whole form, hence milliseconds here, while per_item gives the time of
// a single event.
BENCHMARK(BM_WriteBinary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadBinary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadText)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace orb
