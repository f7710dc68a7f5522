// Counting the missed events of schedules that began long ago: every event is counted, the
// counters wrap like 32-bit registers, and an end passed on the way ends the schedule where
// the search one event at a time would end it.
#include <gtest/gtest.h>

#include <cstdint>

#include "tests/engine/ScheduleKindSupport.h"

namespace orb {

namespace {

using E = TScheduleEndKind;

// Every day, every millisecond of the day, from 1 January 1924.
struct MissedEventsTest : ::testing::Test {
  MissedEventsTest() {
    Schedule->SetRecurringType(TScheduleRecurringKind::srkDaily);
    Query<IOrbDailySchedule>(Schedule)->SetEveryWeekDay(false);
    Query<IOrbScheduleDayFrequency>(Schedule)->SetInterval(1);
    Schedule->SetStartDate(Start);
  }
  static std::int32_t Wrapped(std::int64_t count) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(count));
  }
  const TTimeStamp Start = Day(1924, 1, 1);
  TIntfPtr<IOrbSchedule> Schedule = CreateSchedule();
};

TEST_F(MissedEventsTest, HundredYearsOfMillisecondsAreAllCounted) {
  const TTimeStamp now = Day(2024, 3, 5, 9 * Hour + 30 * Minute + 15'250);
  const std::int64_t days = now.Date - Start.Date;
  EXPECT_EQ(Schedule->NextEventAfter(now, true), now);
  EXPECT_EQ(Schedule->TriggerCount(), Wrapped(days * MSecsPerDay + now.Time + 1));
  EXPECT_EQ(Schedule->DayCount(), days + 1);
  EXPECT_EQ(Schedule->LastTriggered(), now);
  // The next event follows on, one at a time.
  EXPECT_EQ(Schedule->NextEvent(true), Day(2024, 3, 5, now.Time + 1));
  EXPECT_EQ(Schedule->TriggerCount(), Wrapped(days * MSecsPerDay + now.Time + 2));
}

struct TEndCase {
  const char* Name;
  E EndKind;
  std::uint32_t EndCount;
  std::int32_t TriggersBefore;  // the count restored before the search
  std::int64_t LastEvent;       // milliseconds after the start
  std::int64_t Triggers, Days;  // the counts after the search
};

// The ends come long before the target, which lies 100 years on.
const TEndCase EndCases[] = {
    {"trigger count", E::sekTriggerCount, 1000, 0, 999, 1000, 1},
    // From 10, the count reaches 5 only after it has wrapped through 2^32.
    {"trigger count after the wrap", E::sekTriggerCount, 5, 10, (std::int64_t{1} << 32) - 6, 5,
     ((std::int64_t{1} << 32) - 6) / MSecsPerDay + 1},
    {"day count", E::sekDayCount, 3, 0, 3LL * MSecsPerDay - 1, 3LL * MSecsPerDay, 3},
};

TEST_F(MissedEventsTest, AnEndPassedOnTheWayEndsTheSchedule) {
  for (const TEndCase& c : EndCases) {
    SCOPED_TRACE(c.Name);
    Schedule->RestoreState(NullTimeStamp(), c.TriggersBefore, 0);
    Schedule->SetEndType(c.EndKind);
    Schedule->SetEndCount(c.EndCount);
    EXPECT_TRUE(IsNullTimeStamp(Schedule->NextEventAfter(Day(2024, 1, 1), true)));
    EXPECT_EQ(Schedule->TriggerCount(), Wrapped(c.Triggers));
    EXPECT_EQ(Schedule->DayCount(), Wrapped(c.Days));
    const TTimeStamp last{static_cast<std::int32_t>(c.LastEvent % MSecsPerDay),
                          static_cast<std::int32_t>(Start.Date + c.LastEvent / MSecsPerDay)};
    EXPECT_EQ(Schedule->LastTriggered(), last);
  }
}

TEST_F(MissedEventsTest, AnEndDateIsTheLastEvent) {
  Schedule->SetEndType(E::sekDate);
  Schedule->SetEndDate(Day(1950, 6, 1, 12 * Hour));
  EXPECT_TRUE(IsNullTimeStamp(Schedule->NextEventAfter(Day(2024, 1, 1), true)));
  EXPECT_EQ(Schedule->LastTriggered(), Day(1950, 6, 1, 12 * Hour));
  EXPECT_EQ(Schedule->DayCount(), Day(1950, 6, 1).Date - Start.Date + 1);
}

// Once a day at 09:00 from three days ago at midnight, asked at noon: the events of the three
// past days and of this morning are counted.
TEST(MissedEventsOnceADayTest, ThreeDaysAgo) {
  auto schedule = CreateSchedule();
  schedule->SetRecurringType(TScheduleRecurringKind::srkDaily);
  Query<IOrbDailySchedule>(schedule)->SetEveryWeekDay(false);
  auto freq = Query<IOrbScheduleDayFrequency>(schedule);
  freq->SetStartTime(9 * Hour);
  freq->SetInterval(0);
  schedule->SetStartDate(Day(2024, 3, 2));
  EXPECT_EQ(schedule->NextEventAfter(Day(2024, 3, 5, 12 * Hour), true), Day(2024, 3, 6, 9 * Hour));
  EXPECT_EQ(schedule->TriggerCount(), 5);
  EXPECT_EQ(schedule->DayCount(), 5);
}

}  // namespace

}  // namespace orb
