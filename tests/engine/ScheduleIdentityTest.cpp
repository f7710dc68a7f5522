// A schedule and its five sub-interfaces share one identity and one lifetime.
#include <gtest/gtest.h>

#include "engine/OrbSchedule.h"
#include "engine/OrbScheduleObject.h"

namespace orb {

namespace {

// The schedule's own IUnknown, as every one of its interfaces answers it.
template <class I>
IUnknown* IdentityOf(const TIntfPtr<I>& intf) {
  return Query<IUnknown>(intf).get();
}

// The same reference seen as its IUnknown base, without asking the object.
template <class I>
TIntfPtr<IUnknown> AsUnknown(const TIntfPtr<I>& intf) {
  return TIntfPtr<IUnknown>(intf.get());
}

struct ScheduleIdentityTest : ::testing::Test {
  TOrbSchedule* Object = new TOrbSchedule();
  TIntfPtr<IOrbSchedule> Schedule{Object};
};

TEST_F(ScheduleIdentityTest, EverySubInterfaceAnswersForTheWholeSchedule) {
  IUnknown* const identity = IdentityOf(Schedule);
  ASSERT_NE(identity, nullptr);
  const TIntfPtr<IUnknown> all[] = {
      AsUnknown(Query<IUnknown>(Schedule)),
      AsUnknown(Query<IOrbSchedule>(Schedule)),
      AsUnknown(Query<IOrbScheduleDayFrequency>(Schedule)),
      AsUnknown(Query<IOrbDailySchedule>(Schedule)),
      AsUnknown(Query<IOrbWeeklySchedule>(Schedule)),
      AsUnknown(Query<IOrbMonthlySchedule>(Schedule)),
      AsUnknown(Query<IOrbYearlySchedule>(Schedule)),
  };
  for (std::size_t i = 0; i < std::size(all); ++i) {
    ASSERT_TRUE(all[i]) << "interface " << i << " not offered while one-shot";
    EXPECT_EQ(IdentityOf(all[i]), identity) << "interface " << i;
    // Asked from any interface, each interface is the same one.
    EXPECT_EQ(Query<IOrbSchedule>(all[i]).get(), Schedule.get()) << "interface " << i;
    EXPECT_EQ(Query<IOrbWeeklySchedule>(all[i]).get(), Query<IOrbWeeklySchedule>(Schedule).get())
        << "interface " << i;
    EXPECT_EQ(Query<IOrbYearlySchedule>(all[i]).get(), Query<IOrbYearlySchedule>(Schedule).get())
        << "interface " << i;
  }
  // The monthly and the yearly interface are two different sub-objects.
  EXPECT_NE(static_cast<void*>(Query<IOrbMonthlySchedule>(Schedule).get()),
            static_cast<void*>(Query<IOrbYearlySchedule>(Schedule).get()));
}

TEST_F(ScheduleIdentityTest, QueriesCountAgainstTheSchedule) {
  EXPECT_EQ(Object->RefCount(), 1);
  {
    const auto daily = Query<IOrbDailySchedule>(Schedule);
    const auto frequency = Query<IOrbScheduleDayFrequency>(daily);
    EXPECT_EQ(Object->RefCount(), 3);
    {
      const TIntfPtr<IOrbDailySchedule> copy = daily;
      EXPECT_EQ(Object->RefCount(), 4);
    }
    EXPECT_EQ(Object->RefCount(), 3);
  }
  EXPECT_EQ(Object->RefCount(), 1);
  constexpr TGUID kUnknown = MakeGUID("{01234567-89AB-CDEF-0123-456789ABCDEF}");
  void* found = &found;
  EXPECT_FALSE(Schedule->QueryInterface(kUnknown, &found));
  EXPECT_EQ(found, nullptr);
  EXPECT_FALSE(Query<IOrbDailySchedule>(Schedule)->QueryInterface(kUnknown, &found));
  EXPECT_EQ(Object->RefCount(), 1);
}

TEST_F(ScheduleIdentityTest, SubInterfaceKeepsTheScheduleAlive) {
  const TTimeStamp start{12'345, 700'000};
  Schedule->SetStartDate(start);
  TIntfPtr<IOrbMonthlySchedule> monthly = Query<IOrbMonthlySchedule>(Schedule);
  Schedule.reset();  // the last IOrbSchedule reference goes
  EXPECT_EQ(Object->RefCount(), 1);
  const TIntfPtr<IOrbSchedule> again = Query<IOrbSchedule>(monthly);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->StartDate(), start);
  again->SetRecurringType(TScheduleRecurringKind::srkMonthly);
  EXPECT_EQ(monthly->Interval(), 1u);
  // Releasing both frees the schedule; the sanitizer build would report a leak or a double free.
}

TEST(CreateScheduleTest, HandsOverTheOnlyReference) {
  TIntfPtr<IOrbSchedule> schedule = CreateSchedule();
  ASSERT_TRUE(schedule);
  auto* object = dynamic_cast<TOrbSchedule*>(schedule.get());
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->RefCount(), 1);
}

}  // namespace

}  // namespace orb
