// Writing and reading a form that holds a collection of items of mixed kinds, in both forms of
// the stream, reported per item; reading many child objects; and the raw conversions.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "toolkit/Collection.h"
#include "toolkit/Component.h"
#include "toolkit/Filer.h"
#include "toolkit/ObjectText.h"
#include "toolkit/PublishedProperties.h"
#include "toolkit/SysUtils.h"

namespace orb {

namespace {

// Times the writing and reading of a form with a collection of 10,000 mixed items, as binary and
// as text, and how the reading of child forms scales with their number. Fill derives the items'
// values from their index, so every run streams the same data. The items describe themselves in
// two ways, published properties and DefineProperties. Each benchmark prepares its input before
// the timed loop and calls PerItem after it to report a time per item.
constexpr std::string_view Kinds[] = {"srkOneShot", "srkDaily", "srkWeekly", "srkMonthly"};
constexpr std::string_view Days[] = {"swdMonday", "swdTuesday",  "swdWednesday", "swdThursday",
                                     "swdFriday", "swdSaturday", "swdSunday"};

// An item with published values and extra named values of every kind a schedule uses; how
// many of the extra values it writes depends on its kind, as for schedules.
class TBenchItem : public TCollectionItem {
 public:
  using TCollectionItem::TCollectionItem;
  std::string_view ClassName() const override { return "TBenchItem"; }
  static const TPublishedProperties& ClassProperties() {
    using P = TPublished<TBenchItem>;
    static const TPublishedProperties props(
        &TCollectionItem::ClassProperties(),
        {P::Boolean<&TBenchItem::Enabled, &TBenchItem::SetEnabled>("CountMissedEvents", false),
         P::String<&TBenchItem::Name, &TBenchItem::SetName>("Name"),
         P::Method<&TBenchItem::Handler, &TBenchItem::SetHandler>("OnExecute")});
    return props;
  }
  const TPublishedProperties& Properties() const override { return ClassProperties(); }
  // The last argument of each DefineProperty decides whether the value is written. Kind 0 writes
  // StartDate alone; kinds 1 to 3 write seven values each: StartDate, RecurringType, the four Freq
  // numbers and one of their own. With Fill's even spread, 10,000 items write 2,500 x 1 + 7,500 x
  // 7 = 55,000 of them.
  void DefineProperties(TFiler& filer) override {
    const bool recurring = Kind != 0;
    filer.DefineProperty(
        "StartDate", [this](TReader& r) { Stamp = r.ReadString(); },
        [this](TWriter& w) { w.WriteString(Stamp); }, true);
    filer.DefineProperty(
        "RecurringType", [this](TReader& r) { Kind = IdentIndex(r.ReadIdent(), Kinds); },
        [this](TWriter& w) { w.WriteIdent(Kinds[Kind]); }, recurring);
    // The callbacks capture i by value, so each pair keeps its own index. The loop covers
    // Numbers[0] to Numbers[3]; Numbers[4] is Monthly_Day below.
    for (int i = 0; i < 4; ++i) {
      static constexpr const char* names[] = {"Freq_StartTime", "Freq_EndTime", "Freq_Interval",
                                              "Freq_Interval2"};
      filer.DefineProperty(
          names[i], [this, i](TReader& r) { Numbers[i] = r.ReadInteger(); },
          [this, i](TWriter& w) { w.WriteInteger(Numbers[i]); }, recurring);
    }
    filer.DefineProperty(
        "Daily_EveryWeekDay", [this](TReader& r) { Flag = r.ReadBoolean(); },
        [this](TWriter& w) { w.WriteBoolean(Flag); }, Kind == 1);
    filer.DefineProperty(
        "Weekly_DaysOfWeek", [this](TReader& r) { DaySet = r.ReadSet(Days); },
        [this](TWriter& w) { w.WriteSet(DaySet, Days); }, Kind == 2);
    filer.DefineProperty(
        "Monthly_Day", [this](TReader& r) { Numbers[4] = r.ReadInteger(); },
        [this](TWriter& w) { w.WriteInteger(Numbers[4]); }, Kind == 3);
  }

  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool v) { FEnabled = v; }
  const std::string& Name() const { return FName; }
  void SetName(std::string_view v) { FName = v; }
  const std::string& Handler() const { return FHandler; }
  void SetHandler(std::string_view v) { FHandler = v; }

  std::size_t Kind = 0;
  std::string Stamp;
  std::int32_t Numbers[5] = {};
  bool Flag = false;
  std::uint32_t DaySet = 0;

 private:
  // A linear search. A name that is not in the list gives 0, the same as the first name, so for
  // Kinds an unknown name reads as srkOneShot.
  static std::size_t IdentIndex(std::string_view ident, TEnumNames names) {
    for (std::size_t i = 0; i < names.size(); ++i)
      if (SameText(names[i], ident)) return i;
    return 0;
  }
  bool FEnabled = false;
  std::string FName, FHandler;
};

class TBenchForm : public TComponent {
 public:
  TBenchForm() : TComponent(nullptr) {}
  explicit TBenchForm(TComponent* owner) : TComponent(owner) {}
  std::string_view ClassName() const override { return "TBenchForm"; }
  static const TPublishedProperties& ClassProperties() {
    static const TPublishedProperties props(
        &TComponent::ClassProperties(),
        {TPublished<TBenchForm>::Collection<&TBenchForm::Items>("coll")});
    return props;
  }
  const TPublishedProperties& Properties() const override { return ClassProperties(); }
  TCollection* Items() const { return &FItems; }

 private:
  // Mutable because the const getter Items hands out a pointer through which the collection is
  // changed. The item class given here makes the cast in Fill valid.
  mutable TOwnedCollection FItems{this, TCollection::ItemClassOf<TBenchItem>()};
};

// Item 29, for example, gets Kind 29 % 4 = 1, the handler Form1Execute as 29 is odd, the stamp
// 2013/05/02 14:03:09.029 since 29 % 28 + 1 = 2, Numbers[2] = 529 and Numbers[4] = 30. Numbers[3]
// stays 0 but is still written for the recurring kinds.
void Fill(TBenchForm& form, int count) {
  form.SetName("Form1");
  for (int i = 0; i < count; ++i) {
    auto& item = static_cast<TBenchItem&>(*form.Items()->Add());
    item.Kind = static_cast<std::size_t>(i % 4);
    item.SetName("event" + IntToStr(i));
    item.SetHandler(i % 2 ? "Form1Execute" : "");
    item.Stamp = Format("2013/05/%.2d 14:03:09.%.3d", i % 28 + 1, i % 1000);
    item.Numbers[0] = 3600000;
    item.Numbers[1] = 86399999;
    item.Numbers[2] = 500 + i;
    item.Numbers[4] = i % 31 + 1;
    item.Flag = i % 3 == 0;
    item.DaySet = 0x11;
  }
}

constexpr int ItemCount = 10000;

// kIsRate divides the count by the elapsed time and kInvert turns the quotient over, giving
// seconds per item: 10 iterations of 10,000 items in 0.5 s show as 5 us. Call it after the loop,
// as iterations() is 0 before the loop has run.
void PerItem(benchmark::State& state, std::int64_t items) {
  state.SetItemsProcessed(state.iterations() * items);
  state.counters["per_item"] =
      benchmark::Counter(static_cast<double>(state.iterations() * items),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_WriteCollectionBinary(benchmark::State& state) {
  TBenchForm form;
  Fill(form, ItemCount);
  for (auto _ : state) benchmark::DoNotOptimize(ComponentToBinary(form));
  PerItem(state, ItemCount);
}
BENCHMARK(BM_WriteCollectionBinary)->Unit(benchmark::kMillisecond);

void BM_WriteCollectionText(benchmark::State& state) {
  TBenchForm form;
  Fill(form, ItemCount);
  // The text is made from the binary form, so this time holds both steps; BM_BinaryToText times
  // the second alone.
  for (auto _ : state) benchmark::DoNotOptimize(ObjectBinaryToText(ComponentToBinary(form)));
  PerItem(state, ItemCount);
}
BENCHMARK(BM_WriteCollectionText)->Unit(benchmark::kMillisecond);

void BM_ReadCollectionBinary(benchmark::State& state) {
  TBenchForm form;
  Fill(form, ItemCount);
  const std::string binary = ComponentToBinary(form);
  for (auto _ : state) {
    // A new form for each pass keeps the items of an earlier pass out of the reading; making and
    // destroying it is part of the time.
    TBenchForm copy;
    BinaryToComponent(binary, copy);
    benchmark::DoNotOptimize(copy.Items()->Count());
  }
  PerItem(state, ItemCount);
}
BENCHMARK(BM_ReadCollectionBinary)->Unit(benchmark::kMillisecond);

void BM_ReadCollectionText(benchmark::State& state) {
  TBenchForm form;
  Fill(form, ItemCount);
  const std::string text = ObjectBinaryToText(ComponentToBinary(form));
  for (auto _ : state) {
    TBenchForm copy;
    BinaryToComponent(ObjectTextToBinary(text), copy);
    benchmark::DoNotOptimize(copy.Items()->Count());
  }
  PerItem(state, ItemCount);
}
BENCHMARK(BM_ReadCollectionText)->Unit(benchmark::kMillisecond);

// The raw conversions of the same stream, per item.
void BM_BinaryToText(benchmark::State& state) {
  TBenchForm form;
  Fill(form, ItemCount);
  const std::string binary = ComponentToBinary(form);
  for (auto _ : state) benchmark::DoNotOptimize(ObjectBinaryToText(binary));
  PerItem(state, ItemCount);
  // Counts the bytes of the input: the binary form here, the text in BM_TextToBinary. The two byte
  // rates therefore have different bases, while the times per item compare directly.
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(binary.size()));
}
BENCHMARK(BM_BinaryToText)->Unit(benchmark::kMillisecond);

void BM_TextToBinary(benchmark::State& state) {
  TBenchForm form;
  Fill(form, ItemCount);
  const std::string text = ObjectBinaryToText(ComponentToBinary(form));
  for (auto _ : state) benchmark::DoNotOptimize(ObjectTextToBinary(text));
  PerItem(state, ItemCount);
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_TextToBinary)->Unit(benchmark::kMillisecond);

// A form with many named child objects: the time per child must not grow with their number.
void BM_ReadManyChildren(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  TBenchForm form;
  form.SetName("Form1");
  // The form passed as owner takes over each child, so nothing is deleted here. The index makes
  // every name distinct.
  for (int i = 0; i < count; ++i) (new TBenchForm(&form))->SetName("Child" + IntToStr(i));
  const std::string binary = ComponentToBinary(form);
  TComponentClasses classes;
  classes.Register<TBenchForm>("TBenchForm");
  for (auto _ : state) {
    TBenchForm copy;
    BinaryToComponent(binary, copy, &classes);
    benchmark::DoNotOptimize(copy.ComponentCount());
  }
  PerItem(state, count);
  state.SetComplexityN(count);
}
// Runs 1,000, 10,000 and 100,000 children and fits the times to a straight line; growth faster
// than linear shows as a large error of the fit.
BENCHMARK(BM_ReadManyChildren)
    ->RangeMultiplier(10)
    ->Range(1000, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

}  // namespace orb
