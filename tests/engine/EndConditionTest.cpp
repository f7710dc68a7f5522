// The end conditions of a recurring schedule: equality ends, a count past the end never does,
// and an end leaves no state behind.
#include <gtest/gtest.h>

#include "engine/OrbSchedule.h"
#include "tests/engine/ScheduleCoreSupport.h"

namespace orb {

namespace {

using namespace core_test;

// Every day, every hour from midnight, starting 1 March 2024.
struct EndConditionTest : ::testing::Test {
  EndConditionTest() {
    Schedule->SetStartDate(Start);
    Schedule->SetRecurringType(TScheduleRecurringKind::srkDaily);
    Query<IOrbDailySchedule>(Schedule)->SetEveryWeekDay(false);
    Query<IOrbScheduleDayFrequency>(Schedule)->SetInterval(kHour);
  }
  const TTimeStamp Start = Day(2024, 3, 1);
  TIntfPtr<IOrbSchedule> Schedule = CreateSchedule();
};

TEST_F(EndConditionTest, EventExactlyAtTheEndDateIsTheLast) {
  Schedule->SetEndType(TScheduleEndKind::sekDate);
  Schedule->SetEndDate(Plus(Start, 0, 2 * kHour));
  EXPECT_EQ(Schedule->NextEvent(false), Start);
  EXPECT_EQ(Schedule->NextEvent(false), Plus(Start, 0, kHour));
  EXPECT_EQ(Schedule->NextEvent(false), Plus(Start, 0, 2 * kHour));
  EXPECT_TRUE(IsNullTimeStamp(Schedule->NextEvent(false)));
  // Nothing is stored about the end: a later end date lets the schedule go on.
  EXPECT_EQ(Schedule->TriggerCount(), 3);
  Schedule->SetEndDate(Plus(Start, 0, 3 * kHour - 1));
  EXPECT_TRUE(IsNullTimeStamp(Schedule->NextEvent(false)));
  Schedule->SetEndDate(Plus(Start, 0, 3 * kHour));
  EXPECT_EQ(Schedule->NextEvent(false), Plus(Start, 0, 3 * kHour));
}

TEST_F(EndConditionTest, CountsEndOnEqualityOnly) {
  Schedule->SetEndType(TScheduleEndKind::sekTriggerCount);
  Schedule->SetEndCount(3);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(IsNullTimeStamp(Schedule->NextEvent(false))) << i;
  EXPECT_TRUE(IsNullTimeStamp(Schedule->NextEvent(false)));
  EXPECT_EQ(Schedule->LastTriggered(), Plus(Start, 0, 2 * kHour));
  // Lowered below the count of events, the end count is never reached again.
  Schedule->SetEndCount(2);
  EXPECT_EQ(Schedule->NextEvent(false), Plus(Start, 0, 3 * kHour));
  EXPECT_EQ(Schedule->TriggerCount(), 4);
  // A count of -1 is not the end count 4,294,967,295.
  Schedule->SetEndCount(0xFFFFFFFFu);
  Schedule->RestoreState(Start, -1, 1);
  EXPECT_EQ(Schedule->NextEvent(false), Plus(Start, 0, kHour));
  EXPECT_EQ(Schedule->TriggerCount(), 0);
}

TEST_F(EndConditionTest, DayCountReachedStillAllowsTheSearchDay) {
  Schedule->SetEndType(TScheduleEndKind::sekDayCount);
  Schedule->SetEndCount(2);
  // From late on the first day: the next event opens the second day.
  Schedule->RestoreState(Plus(Start, 0, 23 * kHour), 24, 1);
  EXPECT_EQ(Schedule->NextEvent(false), Plus(Start, 1));
  EXPECT_EQ(Schedule->DayCount(), 2);
  // The count is reached, but events on the search's own day remain.
  EXPECT_EQ(Schedule->NextEvent(false), Plus(Start, 1, kHour));
  EXPECT_EQ(Schedule->DayCount(), 2);
  Schedule->RestoreState(Plus(Start, 1, 23 * kHour), 48, 2);
  EXPECT_TRUE(IsNullTimeStamp(Schedule->NextEvent(false)));
  EXPECT_EQ(Schedule->LastTriggered(), Plus(Start, 1, 23 * kHour));
}

}  // namespace

}  // namespace orb
