// A collection keeps its items' order and indexes whichever items leave, and moves items the
// way a list does; checked against a plain vector of the same items after every step.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "toolkit/Collection.h"

namespace orb {
namespace {

class TCountedItem : public TCollectionItem {
 public:
  using TCollectionItem::TCollectionItem;
};

class CollectionOrder : public ::testing::Test {
 protected:
  // Every item is where the model says, and knows its index.
  void ExpectSameOrder(const std::string& step) {
    ASSERT_EQ(FItems.Count(), static_cast<int>(FModel.size())) << step;
    for (int i = 0; i < FItems.Count(); ++i) {
      ASSERT_EQ(FItems.Items(i), FModel[static_cast<std::size_t>(i)]) << step << ", index " << i;
      ASSERT_EQ(FItems.Items(i)->Index(), i) << step;
    }
    // Finding by ID walks the items: a few of them show it skips the empty places.
    for (std::size_t i = 0; i < FModel.size(); i += 1 + FModel.size() / 4)
      EXPECT_EQ(FItems.FindItemID(FModel[i]->ID()), FModel[i]) << step;
  }
  void Add() { FModel.push_back(FItems.Add()); }
  void DeleteAt(int index) {
    FItems.Delete(index);
    FModel.erase(FModel.begin() + index);
  }

  TCollection FItems{TCollection::ItemClassOf<TCountedItem>()};
  std::vector<TCollectionItem*> FModel;
};

TEST_F(CollectionOrder, EmptyingFromTheFrontKeepsTheRestInOrder) {
  for (int i = 0; i < 300; ++i) Add();
  while (FItems.Count() > 0) {
    DeleteAt(0);
    if (FItems.Count() % 37 == 0) ExpectSameOrder("front, " + std::to_string(FItems.Count()));
  }
}

TEST_F(CollectionOrder, RandomAddsDeletesMovesInsertsAndDestructionsMatchAVector) {
  std::mt19937 random(20261221);
  for (int step = 0; step < 3000; ++step) {
    const int count = FItems.Count();
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const int action = pick(10);
    const std::string name = "step " + std::to_string(step) + " action " + std::to_string(action);
    if (count == 0 || action < 4) {
      Add();
    } else if (action < 6) {
      DeleteAt(pick(count));
    } else if (action == 6) {
      // An item destroyed by its owner leaves the collection by itself.
      const auto index = static_cast<std::size_t>(pick(count));
      delete FModel[index];
      FModel.erase(FModel.begin() + static_cast<std::ptrdiff_t>(index));
    } else if (action == 7) {
      const int from = pick(count), to = pick(count);
      TCollectionItem* item = FModel[static_cast<std::size_t>(from)];
      item->SetIndex(to);
      FModel.erase(FModel.begin() + from);
      FModel.insert(FModel.begin() + to, item);
    } else if (action == 8) {
      const int at = pick(count + 1);
      FModel.insert(FModel.begin() + at, FItems.Insert(at));
    } else {
      // Taken out of the collection without being destroyed, then put back at the end.
      const auto index = static_cast<std::size_t>(pick(count));
      TCollectionItem* item = FModel[index];
      item->SetCollection(nullptr);
      EXPECT_EQ(item->Index(), -1);
      FModel.erase(FModel.begin() + static_cast<std::ptrdiff_t>(index));
      item->SetCollection(&FItems);
      FModel.push_back(item);
    }
    ExpectSameOrder(name);
  }
}

TEST_F(CollectionOrder, IndexesOutsideTheListAreRefusedAfterDeletions) {
  for (int i = 0; i < 10; ++i) Add();
  DeleteAt(2);
  DeleteAt(5);
  for (int index : {-1, 8, 9}) {
    EXPECT_THROW(FItems.Items(index), EListError) << index;
    EXPECT_THROW(FItems.Delete(index), EListError) << index;
    EXPECT_THROW(FModel.front()->SetIndex(index), EListError) << index;
  }
  ExpectSameOrder("after refused indexes");
}

}  // namespace
}  // namespace orb
