// The cost per item of emptying a collection from the front, from the back, and from random
// places, at 10,000 and 1,000,000 items; and of reading every item by index meanwhile.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "toolkit/Collection.h"

namespace orb {
namespace {

class TBenchItem : public TCollectionItem {
 public:
  using TCollectionItem::TCollectionItem;
};

enum class Where { Front, Back, Random };

void Empty(benchmark::State& state, Where where) {
  const auto count = static_cast<int>(state.range(0));
  std::mt19937 random(1);
  for (auto _ : state) {
    state.PauseTiming();
    auto items = std::make_unique<TCollection>(TCollection::ItemClassOf<TBenchItem>());
    for (int i = 0; i < count; ++i) items->Add();
    state.ResumeTiming();
    while (items->Count() > 0) {
      const int n = items->Count();
      const int index = where == Where::Front ? 0
                        : where == Where::Back
                            ? n - 1
                            : std::uniform_int_distribution<int>(0, n - 1)(random);
      items->Delete(index);
    }
    benchmark::DoNotOptimize(items.get());
  }
  state.SetItemsProcessed(state.iterations() * count);
}

void BM_EmptyFromTheFront(benchmark::State& state) {
  Empty(state, Where::Front);
}
void BM_EmptyFromTheBack(benchmark::State& state) {
  Empty(state, Where::Back);
}
void BM_EmptyFromRandomPlaces(benchmark::State& state) {
  Empty(state, Where::Random);
}

// Every other item deleted from the front half, then every item read by its index.
void BM_ReadByIndexAfterDeletions(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  TCollection items(TCollection::ItemClassOf<TBenchItem>());
  for (int i = 0; i < count; ++i) items.Add();
  for (int i = 0; i < count / 4; ++i) items.Delete(i);
  for (auto _ : state)
    for (int i = 0; i < items.Count(); ++i) benchmark::DoNotOptimize(items.Items(i));
  state.SetItemsProcessed(state.iterations() * items.Count());
}

BENCHMARK(BM_EmptyFromTheFront)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyFromTheBack)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyFromRandomPlaces)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadByIndexAfterDeletions)->Arg(10'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orb
