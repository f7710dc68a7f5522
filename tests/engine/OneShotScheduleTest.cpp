// A new schedule, the one-shot kind, the end conditions and the run state.
#include <gtest/gtest.h>

#include "engine/OrbSchedule.h"
#include "tests/engine/ScheduleCoreSupport.h"

namespace orb {

namespace {

using namespace core_test;

// The pinned clock sits in the base class, which is constructed before the members here, so
// CreateSchedule already sees the pinned time. Start is 9 * 3,600,000 + 30 * 60,000 + 15 * 1,000 =
// 34,215,000 ms after midnight, while the clock stands at 34,215,250.
struct OneShotScheduleTest : TPinnedClockFixture {
  TIntfPtr<IOrbSchedule> Schedule = CreateSchedule();
  // The pinned now cut to whole seconds.
  const TTimeStamp Start = Plus(Today, 0, 9 * kHour + 30 * kMinute + 15 * kSecond);

  // Compares the whole run state in one call. The checks are non-fatal, so one wrong counter does
  // not hide the others, and `where` tells which step or table row failed.
  void ExpectState(const TTimeStamp& last, std::int32_t triggers, std::int32_t days,
                   const char* where) const {
    EXPECT_EQ(Schedule->LastTriggered(), last)
        << where << ": LastTriggered " << Text(Schedule->LastTriggered()) << ", expected "
        << Text(last);
    EXPECT_EQ(Schedule->TriggerCount(), triggers) << where << ": TriggerCount";
    EXPECT_EQ(Schedule->DayCount(), days) << where << ": DayCount";
  }
};

// The default start is taken from the clock with its 250 ms dropped, which is why it equals Start
// and not the pinned now. The null stamp and zero counters are the state in which no event has
// happened yet.
TEST_F(OneShotScheduleTest, NewScheduleDefaults) {
  EXPECT_EQ(Schedule->StartDate(), Start) << Text(Schedule->StartDate());
  EXPECT_EQ(Schedule->RecurringType(), TScheduleRecurringKind::srkOneShot);
  EXPECT_EQ(Schedule->EndType(), TScheduleEndKind::sekNone);
  EXPECT_EQ(Schedule->EndDate(), (TTimeStamp{0, 0}));
  EXPECT_EQ(Schedule->EndCount(), 0u);
  ExpectState({0, 0}, 0, 0, "new");
}

// A search that finds nothing must leave the last stamp and both counters alone. The state is
// therefore compared again after the two failed calls.
TEST_F(OneShotScheduleTest, OneEventThenNothing) {
  EXPECT_EQ(Schedule->NextEvent(false), Start);
  ExpectState(Start, 1, 1, "after the event");
  EXPECT_TRUE(IsNullTimeStamp(Schedule->NextEvent(false)));
  EXPECT_TRUE(IsNullTimeStamp(Schedule->NextEvent(true)));
  ExpectState(Start, 1, 1, "after the end");
}

// Two schedules are needed because the first successful call uses up the only event; a second call
// on the same object would return null whatever its flag.
TEST_F(OneShotScheduleTest, BothFlagsOfNextEventTakeTheSameStep) {
  const TIntfPtr<IOrbSchedule> other = CreateSchedule();
  const TTimeStamp a = Schedule->NextEvent(false);
  const TTimeStamp b = other->NextEvent(true);
  EXPECT_EQ(a, b);
  EXPECT_EQ(Schedule->TriggerCount(), other->TriggerCount());
  EXPECT_EQ(Schedule->DayCount(), other->DayCount());
}

// An end date is inclusive: equal to Start it still lets the event through, one millisecond
// earlier it does not. An event count is compared before the event, so 0 forbids it and 1 allows
// it.
TEST_F(OneShotScheduleTest, EveryEndCondition) {
  const struct {
    const char* name;
    TScheduleEndKind end;
    TTimeStamp endDate;
    std::uint32_t endCount;
    bool hasEvent;
  } cases[] = {
      {"never", TScheduleEndKind::sekNone, {}, 0, true},
      {"at the end date", TScheduleEndKind::sekDate, Start, 0, true},
      {"end date a millisecond before", TScheduleEndKind::sekDate, Plus(Start, 0, -1), 0, false},
      {"end date a day later", TScheduleEndKind::sekDate, Plus(Start, 1), 0, true},
      {"end date at the null stamp", TScheduleEndKind::sekDate, NullTimeStamp(), 0, false},
      {"no events allowed", TScheduleEndKind::sekTriggerCount, {}, 0, false},
      {"one event allowed", TScheduleEndKind::sekTriggerCount, {}, 1, true},
      {"three events allowed", TScheduleEndKind::sekTriggerCount, {}, 3, true},
      // The start lies on the search's own day, which a day count never forbids.
      {"no days allowed", TScheduleEndKind::sekDayCount, {}, 0, true},
      {"one day allowed", TScheduleEndKind::sekDayCount, {}, 1, true},
      {"end kind outside its enumeration", static_cast<TScheduleEndKind>(9), {}, 0, true},
  };
  for (const auto& c : cases) {
    // Reopens the event that the row before may have used. The three end settings are then all
    // written again, so no row depends on its predecessor.
    Schedule->Reset();
    Schedule->SetEndType(c.end);
    Schedule->SetEndDate(c.endDate);
    Schedule->SetEndCount(c.endCount);
    const TTimeStamp event = Schedule->NextEvent(false);
    if (c.hasEvent) {
      EXPECT_EQ(event, Start) << c.name << ": got " << Text(event);
      ExpectState(Start, 1, 1, c.name);
    } else {
      EXPECT_TRUE(IsNullTimeStamp(event)) << c.name << ": got " << Text(event);
      // A forbidden event is not recorded either: the stamp stays null and the counters stay 0.
      ExpectState(NullTimeStamp(), 0, 0, c.name);
    }
    // Even the row that allows three events gets only one, since the kind itself has a single
    // event and the end condition can only take it away.
    EXPECT_TRUE(IsNullTimeStamp(Schedule->NextEvent(false))) << c.name << ": a second event";
  }
}

// The search includes its own stamp: asked at Start it returns Start, one millisecond later it
// returns null. Dates are compared before times. The row "a day later" asks at 00:30:15 of the
// next day, an earlier time of day than Start, and still finds nothing.
TEST_F(OneShotScheduleTest, NextEventAfterAStamp) {
  const struct {
    const char* name;
    TTimeStamp after;
    bool countMissed;
    bool returnsStart;
    std::int32_t triggers;
  } cases[] = {
      {"at the start", Start, false, true, 1},
      {"at the start, counting", Start, true, true, 1},
      {"a millisecond later", Plus(Start, 0, 1), false, false, 0},
      // Counting walks from the last event, so the start passed on the way is counted.
      {"a millisecond later, counting", Plus(Start, 0, 1), true, false, 1},
      {"earlier the same day", Plus(Start, 0, -5 * kHour), false, true, 1},
      {"at midnight of the start day", Today, false, true, 1},
      {"a day earlier", Plus(Start, -1, 3 * kHour), false, true, 1},
      {"a day earlier, counting", Plus(Start, -1), true, true, 1},
      {"a day later", Plus(Start, 1, -9 * kHour), false, false, 0},
      {"the day number 0", {5 * kHour, 0}, false, true, 1},
      {"the null stamp", NullTimeStamp(), false, true, 1},
  };
  for (const auto& c : cases) {
    Schedule->Reset();
    const TTimeStamp event = Schedule->NextEventAfter(c.after, c.countMissed);
    if (c.returnsStart) {
      EXPECT_EQ(event, Start) << c.name << ": got " << Text(event);
    } else {
      EXPECT_TRUE(IsNullTimeStamp(event)) << c.name << ": got " << Text(event);
    }
    // The counter is checked apart from the result because the two can differ: with counting on, a
    // search one millisecond past Start returns null and yet counts 1.
    EXPECT_EQ(Schedule->TriggerCount(), c.triggers) << c.name;
  }
}

// The millisecond before a midnight start belongs to the previous day, an edge for a search that
// begins just before its start. Both ways of searching must still find the event at time 0.
TEST_F(OneShotScheduleTest, StartAtMidnightIsFound) {
  Schedule->SetStartDate(Today);
  EXPECT_EQ(Schedule->NextEvent(false), Today);
  Schedule->Reset();
  EXPECT_EQ(Schedule->NextEventAfter(Today, false), Today);
}

TEST_F(OneShotScheduleTest, ResetAndRestoreStateReopenTheEvent) {
  ASSERT_EQ(Schedule->NextEvent(false), Start);
  Schedule->Reset();
  ExpectState(NullTimeStamp(), 0, 0, "after Reset");
  EXPECT_EQ(Schedule->NextEvent(false), Start);
  ExpectState(Start, 1, 1, "after the second event");

  // The arguments are the last stamp, the event count and the day count. With 0 events restored
  // the single event is still open, whatever the day count says.
  Schedule->RestoreState(Plus(Start, -2), 0, 7);
  ExpectState(Plus(Start, -2), 0, 7, "restored");
  // The search starts just before the start, on the start's own day: no new day is counted.
  EXPECT_EQ(Schedule->NextEvent(false), Start);
  ExpectState(Start, 1, 7, "event after restore");

  // A restored count of events keeps the single event from happening again.
  Schedule->RestoreState(Plus(Start, -2), 5, 2);
  EXPECT_TRUE(IsNullTimeStamp(Schedule->NextEvent(true)));
  ExpectState(Plus(Start, -2), 5, 2, "nothing found");
}

TEST_F(OneShotScheduleTest, WritesStoreWithoutCheckAndKeepTheRunState) {
  ASSERT_EQ(Schedule->NextEvent(false), Start);
  // Both fields are negative, so a setter that checked or normalised its input would show up when
  // the value is read back.
  const TTimeStamp odd{-77, -5};
  Schedule->SetStartDate(odd);
  Schedule->SetEndDate(odd);
  Schedule->SetEndCount(0xFFFFFFFFu);
  Schedule->SetEndType(static_cast<TScheduleEndKind>(200));
  Schedule->SetRecurringType(static_cast<TScheduleRecurringKind>(200));
  EXPECT_EQ(Schedule->StartDate(), odd);
  EXPECT_EQ(Schedule->EndDate(), odd);
  EXPECT_EQ(Schedule->EndCount(), 0xFFFFFFFFu);
  EXPECT_EQ(static_cast<int>(Schedule->EndType()), 200);
  EXPECT_EQ(static_cast<int>(Schedule->RecurringType()), 200);
  // An event was taken before the writes, so the run state is not at its defaults and a setter
  // that cleared it would be caught here.
  ExpectState(Start, 1, 1, "after the writes");
}

// 5 is the first value after the known kinds 0 to 4. The null result must hold for all three
// search methods, including the counting search that starts three days before Start.
TEST_F(OneShotScheduleTest, RecurringKindOutsideItsEnumerationHasNoEvents) {
  for (int kind : {5, 6, 100, 255}) {
    Schedule->Reset();
    Schedule->SetRecurringType(static_cast<TScheduleRecurringKind>(kind));
    EXPECT_TRUE(IsNullTimeStamp(Schedule->NextEvent(false))) << "kind " << kind;
    EXPECT_TRUE(IsNullTimeStamp(Schedule->NextEventAfter(Plus(Start, -3), true)))
        << "kind " << kind;
    EXPECT_TRUE(IsNullTimeStamp(Schedule->NextEventAfterNow(false))) << "kind " << kind;
    // Counters add up over calls, so one comparison after the three searches shows that none of
    // them recorded anything.
    ExpectState(NullTimeStamp(), 0, 0, "kind outside the enumeration");
  }
}

TEST_F(OneShotScheduleTest, NextEventAfterNowUsesTheClockToTheMillisecond) {
  // Now is 250 ms after the start, so the start already lies behind.
  EXPECT_TRUE(IsNullTimeStamp(Schedule->NextEventAfterNow(false)));
  EXPECT_EQ(Schedule->TriggerCount(), 0);
  // A start equal to now, at 250 ms, still counts as ahead. The failed search before it recorded
  // nothing, so no Reset is needed here, whereas the next step needs one because this event gets
  // used.
  Schedule->SetStartDate(Plus(Start, 0, 250));
  EXPECT_EQ(Schedule->NextEventAfterNow(false), Plus(Start, 0, 250));
  Schedule->Reset();
  Schedule->SetStartDate(Plus(Start, 0, 251));
  EXPECT_EQ(Schedule->NextEventAfterNow(true), Plus(Start, 0, 251));
}

}  // namespace

}  // namespace orb
