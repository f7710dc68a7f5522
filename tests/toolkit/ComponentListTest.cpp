#include "toolkit/ComponentList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "toolkit/Collection.h"

namespace orb {

namespace {

// Tells when it is destroyed.
class TTracked : public TComponent {
 public:
  explicit TTracked(bool* destroyed = nullptr) : TComponent(nullptr), FDestroyed(destroyed) {}
  ~TTracked() override {
    if (FDestroyed) *FDestroyed = true;
  }

 private:
  bool* FDestroyed;
};

TEST(ComponentList, DropsAComponentWhenItIsDestroyed) {
  TComponentList list;
  auto a = std::make_unique<TTracked>();
  auto b = std::make_unique<TTracked>();
  auto c = std::make_unique<TTracked>();
  list.Add(a.get());
  list.Add(b.get());
  list.Add(c.get());
  list.Add(b.get());  // listed twice: both entries go
  b.reset();
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Items(0), a.get());
  EXPECT_EQ(list.Items(1), c.get());
  a.reset();
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.IndexOf(c.get()), 0);
}

TEST(ComponentList, TellsOfAComponentDroppedOnDestructionOnly) {
  TComponentList list;
  std::vector<std::uintptr_t> dropped;  // addresses only: the components are gone
  list.SetOnDropped([&](TComponent* component) {
    dropped.push_back(reinterpret_cast<std::uintptr_t>(component));
  });
  auto a = std::make_unique<TTracked>();
  auto b = std::make_unique<TTracked>();
  list.Add(a.get());
  list.Add(b.get());
  list.Remove(a.get());
  a.reset();  // no longer listed: nothing to tell
  const auto gone = reinterpret_cast<std::uintptr_t>(b.get());
  b.reset();
  EXPECT_EQ(dropped, std::vector<std::uintptr_t>{gone});
}

TEST(ComponentList, DoesNotOwnItsEntriesByDefault) {
  bool destroyed = false;
  auto a = std::make_unique<TTracked>(&destroyed);
  {
    TComponentList list;
    EXPECT_FALSE(list.OwnsObjects());
    list.Add(a.get());
    list.Delete(0);
    list.Add(a.get());
  }
  EXPECT_FALSE(destroyed);
  a.reset();  // no notification reaches the list that is gone
  EXPECT_TRUE(destroyed);
}

TEST(ComponentList, AnOwningListDestroysItsEntries) {
  bool first = false;
  bool second = false;
  {
    TComponentList list(true);
    list.Add(new TTracked(&first));
    list.Add(new TTracked(&second));
    list.Delete(0);
    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
  }
  EXPECT_TRUE(second);
}

TEST(ComponentList, RemoveTakesOutWithoutDestroying) {
  TComponentList list(true);
  TTracked a;
  TTracked b;
  list.Add(&a);
  list.Insert(0, &b);
  EXPECT_EQ(list.Remove(&a), 1);
  EXPECT_EQ(list.Remove(&a), -1);
  EXPECT_EQ(list.Remove(&b), 0);
  EXPECT_EQ(list.Count(), 0);
}

TEST(ComponentList, RefusesIndexesOutsideTheList) {
  TComponentList list;
  TTracked a;
  list.Add(&a);
  const int bad[] = {-1, 1, 7};
  for (int index : bad) {
    EXPECT_THROW(list.Items(index), EListError) << index;
    EXPECT_THROW(list.Delete(index), EListError) << index;
  }
  EXPECT_THROW(list.Insert(2, &a), EListError);
  EXPECT_EQ(list.Count(), 1);
}

TEST(ComponentList, RemovalOnDestructionTakesTheGivenLock) {
  TCriticalSection guard;
  TComponentList list(false, &guard);
  auto a = std::make_unique<TTracked>();
  list.Add(a.get());
  guard.Enter();
  std::thread destroyer([&] { a.reset(); });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(list.Count(), 1);  // the destroying thread waits for the lock
  guard.Leave();
  destroyer.join();
  EXPECT_EQ(list.Count(), 0);
}

// Components listed under the lock and destroyed without it, on two threads at once: each
// destruction takes itself out of the list's bookkeeping under the lock, so neither thread
// meets the other's half-made change (AddressSanitizer and ThreadSanitizer see it otherwise).
TEST(ComponentList, ComponentsDestroyedOnSeveralThreadsAtOnce) {
  TCriticalSection guard;
  TComponentList list(false, &guard);
  const auto churn = [&] {
    for (int round = 0; round < 20'000; ++round) {
      auto component = std::make_unique<TTracked>();
      {
        const std::lock_guard lock(guard);
        list.Add(component.get());
      }
      component.reset();
    }
  };
  std::thread other(churn);
  churn();
  other.join();
  EXPECT_EQ(list.Count(), 0);
  // The list still tells of a component listed afterwards.
  auto last = std::make_unique<TTracked>();
  list.Add(last.get());
  last.reset();
  EXPECT_EQ(list.Count(), 0);
}

}  // namespace

}  // namespace orb
