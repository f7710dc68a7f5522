/*
 * Event items are put through their states under a clock that stands at 09:00 on 7 May 2013, which
 * makes the expected stamps fixed values. A restore gives an item its planned and snooze stamps
 * and leaves it scheduled or finished; MarkDueAt turns a scheduled item due, and Fire then runs
 * the handler and moves the item on to its next event. The fixture's helpers wrap that order, as
 * Fire has no effect on an item not yet marked due. The last two tests do without the fixture and
 * look at the schedule thread and its lock.
 */
#include "events/RynEventCollectionItem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <utility>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "events/RynEventCollection.h"
#include "events/RynScheduleThread.h"
#include "toolkit/DateUtils.h"

namespace orb {

namespace {

using enum TEventRunState;
using enum TScheduleRecurringKind;

// Time counts milliseconds from midnight, so At(10, 0, 0, 200) holds 36,000,200. The parts are not
// checked against their ranges.
TTimeStamp At(int h, int m, int s, int ms = 0) {
  TTimeStamp t = DateTimeToTimeStamp(EncodeDate(2013, 5, 7));
  t.Time = ((h * 60 + m) * 60 + s) * 1000 + ms;
  return t;
}

TDateTime DateTimeOf(const TTimeStamp& t) {
  return TimeStampToDateTime(t);
}

// Counts the change notifications it receives.
class TCountingCollection : public TRynEventCollection {
 public:
  using TRynEventCollection::TRynEventCollection;
  // Grows through the whole test, so a test compares the values before and after one call.
  int Updates = 0;

 protected:
  void Update(TCollectionItem* item) override {
    TRynEventCollection::Update(item);
    ++Updates;
  }
};

// A collection owned by a plain component, at 7 May 2013 09:00.
class EventItem : public ::testing::Test {
 protected:
  // The order of these members matters: the clock is set before anything that might read it, and
  // the collection, which holds the owner's address, is destroyed before the owner.
  TFixedClock FClock{DateTimeOf(At(9, 0, 0))};
  TComponent FOwner{nullptr};
  TCountingCollection FEvents{&FOwner};

  // Restores a one-shot run state with the given planned and snooze stamps.
  void Schedule(TRynEventCollectionItem& item, TTimeStamp planned,
                TTimeStamp snooze = NullTimeStamp()) {
    // The empty settings record leaves the schedule one-shot. A test that needs a recurring kind
    // has to use Reschedule instead.
    item.RestoreRunState(planned, 0, 0, snooze, {}, TEventScheduleRecord{});
  }
  // Restores the item's own settings (its kind, day frequency and the kind's values) with
  // the given stamps, as a caller that stored them earlier would.
  void Reschedule(TRynEventCollectionItem& item, TTimeStamp planned,
                  TTimeStamp snooze = NullTimeStamp()) {
    TEventScheduleRecord settings;
    TEventSnoozeSpan span;
    TTimeStamp p, s;
    std::int32_t triggers, days;
    // The store fills all six variables, but p and s are dropped: the caller's stamps take their
    // place, while the counters, the span and the settings go back unchanged.
    item.StoreRunState(p, triggers, days, s, span, settings);
    item.RestoreRunState(planned, triggers, days, snooze, span, settings);
  }
  // Moves the clock, marks the item due and fires it.
  void FireAt(TRynEventCollectionItem& item, TTimeStamp now) {
    // The clock and the stamp passed to MarkDueAt name the same moment, so the result does not
    // depend on which of the two the item reads.
    TFixedClock clock(DateTimeOf(now));
    // A failed ASSERT leaves only this helper, not the test that called it. The caller's own
    // checks must therefore notice that no run took place.
    ASSERT_TRUE(item.MarkDueAt(now)) << "not due";
    item.Fire();
  }
};

TEST_F(EventItem, NewItemAtRunTime) {
  auto* a = FEvents.Add();
  auto* b = FEvents.Add();
  EXPECT_EQ(a->Name(), "");
  EXPECT_EQ(a->DisplayName(), "");
  EXPECT_EQ(a->State(), ersUnscheduled);
  EXPECT_FALSE(a->CountMissedEvents());
  EXPECT_FALSE(a->OnExecute());
  ASSERT_TRUE(a->Schedule());
  // Each item gets a schedule of its own; two share one only after Assign or SetSchedule.
  EXPECT_NE(a->Schedule(), b->Schedule());
  EXPECT_EQ(a->Schedule()->RecurringType(), srkOneShot);
  // A new schedule starts at the moment the clock shows when the item is created.
  EXPECT_EQ(a->Schedule()->StartDate(), At(9, 0, 0));
  EXPECT_TRUE(IsNullTimeStamp(a->NextDue()));
  EXPECT_EQ(FEvents.Count(), 2);
  EXPECT_EQ(a->Collection(), &FEvents);
  EXPECT_EQ(FEvents.Owner(), &FOwner);
}

TEST_F(EventItem, DesignModeNamesTakeTheFirstFreeNumber) {
  // Automatic names depend on the owner's design mode; without it a new item has an empty name.
  FOwner.SetDesigning(true);
  EXPECT_EQ(FEvents.Add()->Name(), "Event1");
  FEvents.Clear();
  // The new item is called Event1 before it is renamed, and the lower-case name still occupies
  // number 1, because the search for a free number ignores case.
  FEvents.Add()->SetName("event1");
  // This item was created as Event2, and renaming it gives that number back. The next two items
  // find 1 and 3 taken, so they get 2 and then 4.
  FEvents.Add()->SetName("Event3");
  EXPECT_EQ(FEvents.Add()->Name(), "Event2");
  EXPECT_EQ(FEvents.Add()->Name(), "Event4");
}

TEST_F(EventItem, SetNameNotifiesOnlyForADifferentText) {
  auto* item = FEvents.Add();
  // The rows run in order on one item, so each is compared with the name the row before left. The
  // first starts from the empty name, and "Hello" after "hello" counts as a change because here
  // case matters.
  const struct {
    const char* Name;
    int Notified;
  } rows[] = {{"hello", 1}, {"hello", 0}, {"Hello", 1}, {"", 1}};
  for (const auto& row : rows) {
    const int before = FEvents.Updates;
    item->SetName(row.Name);
    EXPECT_EQ(FEvents.Updates - before, row.Notified) << row.Name;
    EXPECT_EQ(item->Name(), row.Name);
  }
}

TEST_F(EventItem, AssignSharesTheScheduleButNotTheRunState) {
  auto* a = FEvents.Add();
  auto* b = FEvents.Add();
  int calls = 0;
  a->SetName("a");
  a->SetCountMissedEvents(true);
  a->SetOnExecute([&](TRynEventCollectionItem*, bool) { ++calls; }, "DoIt");
  Schedule(*a, At(10, 0, 0));
  b->Assign(a);
  EXPECT_EQ(b->Name(), "a");
  EXPECT_TRUE(b->CountMissedEvents());
  EXPECT_EQ(b->OnExecuteName(), "DoIt");
  // The copied handler is called directly, since b is unscheduled and Fire would not run it.
  b->OnExecute()(b, false);
  EXPECT_EQ(calls, 1);
  // The source is scheduled for 10:00 at this point, yet none of that reaches the copy.
  EXPECT_EQ(b->State(), ersUnscheduled);
  EXPECT_TRUE(IsNullTimeStamp(b->PlannedStamp()));
  // A change made through one item shows in the other because both hold the same schedule object,
  // not equal copies.
  a->Schedule()->SetRecurringType(srkWeekly);
  EXPECT_EQ(b->Schedule()->RecurringType(), srkWeekly);
}

TEST_F(EventItem, AssignFromAnotherClassFails) {
  auto* item = FEvents.Add();
  EXPECT_THROW(item->Assign(&FOwner), EConvertError);
  EXPECT_THROW(item->Assign(nullptr), EConvertError);
}

TEST_F(EventItem, FireDoesNothingUnlessDue) {
  int calls = 0;
  auto* unscheduled = FEvents.Add();
  auto* scheduled = FEvents.Add();
  auto* finished = FEvents.Add();
  // This stamp equals the clock's time, but reaching the time is not enough: without MarkDueAt the
  // item stays scheduled and Fire passes it by.
  Schedule(*scheduled, At(9, 0, 0));
  finished->Schedule()->SetStartDate(At(8, 0, 0));  // in the past: no event after now
  Schedule(*finished, NullTimeStamp());
  ASSERT_EQ(finished->State(), ersFinished);
  for (auto* item : {unscheduled, scheduled, finished}) {
    item->SetOnExecute([&](TRynEventCollectionItem*, bool) { ++calls; });
    const TEventRunState before = item->State();
    item->Fire();
    EXPECT_EQ(item->State(), before);
  }
  EXPECT_EQ(calls, 0);
  // Even a moment late in the day cannot make these two due, as neither has a planned event.
  EXPECT_FALSE(unscheduled->MarkDueAt(At(23, 0, 0)));
  EXPECT_FALSE(finished->MarkDueAt(At(23, 0, 0)));
}

TEST_F(EventItem, DueOnlyFromItsMillisecond) {
  auto* item = FEvents.Add();
  Schedule(*item, At(10, 0, 0, 0));
  // One millisecond early is refused and leaves the state alone, so the same item can be tried
  // again at 10:00 exactly.
  EXPECT_FALSE(item->MarkDueAt(At(9, 59, 59, 999)));
  EXPECT_EQ(item->State(), ersScheduled);
  EXPECT_TRUE(item->MarkDueAt(At(10, 0, 0, 0)));
  EXPECT_EQ(item->State(), ersDue);
}

// A zoned item is due at its event's instant, whatever the machine's zone: 09:00 in New York
// (summer time) is 13:00 on a machine in UTC, 15:00 on one in Berlin.
TEST_F(EventItem, AZonedItemIsDueAtItsInstant) {
  const char* saved = std::getenv("TZ");
  // The text is copied because setenv may invalidate the pointer that getenv returned. Afterwards
  // the pointer serves only to tell whether the variable was set.
  const std::string previous = saved ? saved : "";
  for (const auto& [machine, due] : {std::pair{"UTC", 13}, std::pair{"Europe/Berlin", 15}}) {
    setenv("TZ", machine, 1);
    // Makes the C library take up the changed TZ before any local time is worked out.
    tzset();
    auto* item = FEvents.Add();
    const TIntfPtr<IOrbSchedule> s = item->Schedule();
    s->SetStartDate(At(0, 0, 0));
    s->SetRecurringType(TScheduleRecurringKind::srkDaily);
    Query<IOrbDailySchedule>(s)->SetEveryWeekDay(false);
    Query<IOrbScheduleDayFrequency>(s)->SetStartTime(9 * 3'600'000);
    Query<IOrbScheduleDayFrequency>(s)->SetInterval(0);
    s->SetTimeZone(TTimeZone::Named("America/New_York"));
    // With no planned stamp the restore works out the next event itself. The clock shows 09:00
    // machine time, which is 05:00 or 03:00 in New York, so the event of the same day is still
    // ahead.
    Reschedule(*item, NullTimeStamp());
    EXPECT_EQ(item->NextDue(), At(due, 0, 0)) << machine;
    EXPECT_FALSE(item->MarkDueAt(At(due - 1, 59, 59, 999))) << machine;
    EXPECT_TRUE(item->MarkDueAt(At(due, 0, 0))) << machine;
  }
  // A variable that was unset is removed again rather than left empty, so later tests see the
  // environment as it was.
  if (saved)
    setenv("TZ", previous.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

// Hourly events from 08:00; the snooze and the planned stamp decide what a run is.
struct TFireRow {
  const char* What;
  TTimeStamp Planned;
  // Null stands for no snooze.
  TTimeStamp Snooze;
  TTimeStamp Now;
  // The flag the handler should receive: true for a snooze run, false for a planned event.
  bool ExpectSnooze;
  TTimeStamp ExpectPlanned;
  TTimeStamp ExpectNextDue;
};

TEST_F(EventItem, FireRunsTheHandlerAndMovesTheStamps) {
  // The earlier of the two stamps decides the kind of run. In the second row the snooze at 10:00
  // comes first, so the event at 12:00 stays planned. In the third, 09:59 comes first; the next
  // event is then sought after the current time, 10:00, which gives 11:00 and not 10:00.
  const TFireRow rows[] = {
      {"planned event, no snooze", At(10, 0, 0), NullTimeStamp(), At(10, 0, 0, 200), false,
       At(11, 0, 0), At(11, 0, 0)},
      {"snooze before the planned event", At(12, 0, 0), At(10, 0, 0), At(10, 0, 0, 200), true,
       At(12, 0, 0), At(12, 0, 0)},
      {"planned event before the snooze", At(9, 59, 0), At(10, 0, 0), At(10, 0, 0), false,
       At(11, 0, 0), At(11, 0, 0)},
      {"snooze later than the planned event is dropped", At(10, 0, 0), At(10, 30, 0), At(10, 0, 0),
       false, At(11, 0, 0), At(11, 0, 0)},
  };
  for (const auto& row : rows) {
    auto* item = FEvents.Add();
    item->Schedule()->SetRecurringType(srkDaily);
    auto frequency = Query<IOrbScheduleDayFrequency>(item->Schedule());
    frequency->SetStartTime(8 * 3'600'000);
    frequency->SetInterval(3'600'000);
    item->Schedule()->SetStartDate(At(0, 0, 0));
    {
      // The stamps in the rows lie after 09:30, so the restore keeps them. One already past would
      // be replaced by the next event.
      TFixedClock before(DateTimeOf(At(9, 30, 0)));
      Reschedule(*item, row.Planned, row.Snooze);
    }
    // Holds one flag for each run, so the checks see both how often the handler ran and why.
    std::vector<bool> runs;
    item->SetOnExecute([&](TRynEventCollectionItem* sender, bool isSnooze) {
      EXPECT_EQ(sender, item) << row.What;
      EXPECT_EQ(sender->State(), ersRunning) << row.What;
      runs.push_back(isSnooze);
    });
    FireAt(*item, row.Now);
    ASSERT_EQ(runs.size(), 1u) << row.What;
    EXPECT_EQ(runs[0], row.ExpectSnooze) << row.What;
    EXPECT_EQ(item->PlannedStamp(), row.ExpectPlanned) << row.What;
    // The snooze is cleared by either kind of run, also when it was later than the event that
    // fired.
    EXPECT_TRUE(IsNullTimeStamp(item->SnoozeStamp())) << row.What;
    EXPECT_EQ(item->NextDue(), row.ExpectNextDue) << row.What;
    // The run stamp is the actual moment, such as 10:00:00.200, not the planned 10:00.
    EXPECT_EQ(item->RunStamp(), row.Now) << row.What;
    EXPECT_EQ(item->State(), ersScheduled) << row.What;
  }
}

TEST_F(EventItem, LastEventEndsFinished) {
  auto* item = FEvents.Add();
  item->Schedule()->SetStartDate(At(10, 0, 0));
  Schedule(*item, At(10, 0, 0));
  // Firing a second late still counts as the 10:00 event. A one-shot schedule has nothing after
  // it, so the planned stamp becomes null.
  FireAt(*item, At(10, 0, 1));
  EXPECT_TRUE(IsNullTimeStamp(item->PlannedStamp()));
  EXPECT_EQ(item->State(), ersFinished);
}

TEST_F(EventItem, AFailingHandlerStillSettlesTheItem) {
  auto* item = FEvents.Add();
  item->Schedule()->SetRecurringType(srkDaily);
  item->Schedule()->SetStartDate(At(0, 0, 0));
  Query<IOrbScheduleDayFrequency>(item->Schedule())->SetInterval(3'600'000);
  Reschedule(*item, At(10, 0, 0));  // an empty record would make it one-shot again
  item->SetOnExecute(
      [](TRynEventCollectionItem*, bool) { throw std::runtime_error("handler failed"); });
  // The steps of FireAt are written out so that the expected exception can come from Fire alone.
  TFixedClock clock(DateTimeOf(At(10, 0, 0)));
  ASSERT_TRUE(item->MarkDueAt(At(10, 0, 0)));
  // The exception reaches the caller, but the item must not stay in the running state, or it could
  // never become due again.
  EXPECT_THROW(item->Fire(), std::runtime_error);
  EXPECT_EQ(item->State(), ersScheduled);
  EXPECT_EQ(item->PlannedStamp(), At(11, 0, 0));  // the schedule has advanced
}

TEST_F(EventItem, ANullPlannedStampHidesASnooze) {
  auto* item = FEvents.Add();
  item->Schedule()->SetStartDate(At(8, 0, 0));  // no event after now
  // The snooze at 10:00 is still ahead of the clock, yet it does not count: the schedule offers no
  // planned event, and that alone makes the item finished.
  Schedule(*item, NullTimeStamp(), At(10, 0, 0));
  EXPECT_TRUE(IsNullTimeStamp(item->NextDue()));
  EXPECT_EQ(item->State(), ersFinished);
}

TEST_F(EventItem, RestoreReplacesAPlannedStampAlreadyPast) {
  const struct {
    const char* What;
    TTimeStamp Planned;
    bool CountMissed;
    TTimeStamp ExpectPlanned;
    // The restore is given a count of 0, so this is the number of events it adds itself.
    std::int32_t ExpectTriggers;
  } rows[] = {
      {"now to the millisecond is kept", At(9, 0, 0), false, At(9, 0, 0), 0},
      {"future is kept", At(12, 0, 0), false, At(12, 0, 0), 0},
      {"past: next after now", At(8, 59, 59, 999), false, At(10, 0, 0), 1},
      // 06:00, 07:00 and 08:00 are counted on the way; 09:00 is at now, so it is the one.
      {"past, counting the missed events", At(5, 0, 0), true, At(9, 0, 0), 4},
  };
  // Without counting, the search goes straight to the first event after now, so 09:00 is skipped
  // for 10:00 and one trigger is added. With counting, it steps from the old stamp and accepts an
  // event at now.
  for (const auto& row : rows) {
    auto* item = FEvents.Add();
    item->SetCountMissedEvents(row.CountMissed);
    TEventScheduleRecord settings;
    settings.RecurringType = srkDaily;
    settings.FreqStartTime = 0;
    settings.FreqEndTime = 86'399'999;
    settings.FreqInterval = 3'600'000;
    settings.DailyInterval = 1;
    item->Schedule()->SetStartDate(At(0, 0, 0));
    item->RestoreRunState(row.Planned, 0, 0, NullTimeStamp(), {}, settings);
    EXPECT_EQ(item->PlannedStamp(), row.ExpectPlanned) << row.What;
    EXPECT_EQ(item->Schedule()->TriggerCount(), row.ExpectTriggers) << row.What;
    EXPECT_EQ(item->State(), ersScheduled) << row.What;
  }
}

TEST_F(EventItem, StoreThenRestoreBringsBackRunStateAndSettings) {
  auto* source = FEvents.Add();
  auto s = source->Schedule();
  s->SetRecurringType(srkYearly);
  auto frequency = Query<IOrbScheduleDayFrequency>(s);
  frequency->SetStartTime(3'600'000);
  frequency->SetEndTime(7'200'000);
  frequency->SetInterval(60'000);
  auto yearly = Query<IOrbYearlySchedule>(s);
  yearly->SetIndexKind(TScheduleIndexKind::sikFriday);
  // A negative index counts from the end: with the settings below, the last Friday of November in
  // every second year.
  yearly->SetIndexValue(-1);
  yearly->SetMonth(11);
  yearly->SetInterval(2);
  TEventSnoozeSpan span{};
  span[0] = 7;
  span[15] = 9;
  // The source's own settings are stored and handed back at once, so only the stamps, counters and
  // span change. The lambda finishes before the restore starts.
  source->RestoreRunState(At(12, 0, 0), 4, 3, At(11, 0, 0), span, [&] {
    TEventScheduleRecord r;
    TTimeStamp p, sn;
    std::int32_t t, d;
    TEventSnoozeSpan sp;
    source->StoreRunState(p, t, d, sn, sp, r);
    return r;
  }());

  TTimeStamp planned, snooze;
  std::int32_t triggers = 0, days = 0;
  TEventSnoozeSpan gotSpan{};
  TEventScheduleRecord settings;
  // A store writes only the fields of the schedule's own kind, so a caller that reuses a record
  // keeps old values in the others.
  settings.DailyInterval = 77;  // not the schedule's kind: left as it was
  source->StoreRunState(planned, triggers, days, snooze, gotSpan, settings);
  EXPECT_EQ(settings.DailyInterval, 77u);
  EXPECT_EQ(settings.RecurringType, srkYearly);
  EXPECT_EQ(settings.YearlyIndexKind, TScheduleIndexKind::sikFriday);

  auto* target = FEvents.Add();
  target->RestoreRunState(planned, triggers, days, snooze, gotSpan, settings);
  auto t = target->Schedule();
  EXPECT_EQ(t->RecurringType(), srkYearly);
  EXPECT_EQ(Query<IOrbScheduleDayFrequency>(t)->StartTime(), 3'600'000u);
  EXPECT_EQ(Query<IOrbScheduleDayFrequency>(t)->EndTime(), 7'200'000u);
  EXPECT_EQ(Query<IOrbScheduleDayFrequency>(t)->Interval(), 60'000u);
  EXPECT_EQ(Query<IOrbYearlySchedule>(t)->IndexValue(), -1);
  EXPECT_EQ(Query<IOrbYearlySchedule>(t)->Month(), 11u);
  EXPECT_EQ(Query<IOrbYearlySchedule>(t)->Interval(), 2u);
  EXPECT_EQ(t->TriggerCount(), 4);
  EXPECT_EQ(t->DayCount(), 3);
  EXPECT_EQ(target->PlannedStamp(), At(12, 0, 0));
  EXPECT_EQ(target->SnoozeStamp(), At(11, 0, 0));
  // The snooze is earlier than the planned 12:00, so it is what comes due next.
  EXPECT_EQ(target->NextDue(), At(11, 0, 0));
  TTimeStamp p2, s2;
  std::int32_t t2, d2;
  TEventSnoozeSpan span2{};
  TEventScheduleRecord r2;
  // The span is read back through a second store, this time from the target.
  target->StoreRunState(p2, t2, d2, s2, span2, r2);
  EXPECT_EQ(span2, span);
}

TEST_F(EventItem, RestoreStopsAtARejectedSetting) {
  auto* item = FEvents.Add();
  TEventScheduleRecord settings;
  settings.RecurringType = srkWeekly;
  settings.FreqStartTime = 0;
  settings.FreqEndTime = 1000;
  settings.FreqInterval = 100;
  settings.WeeklyInterval = 1;  // no day of the week
  // A try block is used instead of EXPECT_THROW because the message is checked too.
  try {
    item->RestoreRunState(At(12, 0, 0), 1, 1, NullTimeStamp(), {}, settings);
    ADD_FAILURE() << "accepted a week without days";
  } catch (const EOrbScheduleError& e) {
    EXPECT_EQ(e.Message(), "At least one day of the week should be specified");
  }
  EXPECT_EQ(item->Schedule()->RecurringType(), srkWeekly);  // applied before the failure
  EXPECT_EQ(Query<IOrbScheduleDayFrequency>(item->Schedule())->EndTime(), 1000u);
  // The settings are applied before the run state, and a failure does not undo them: the schedule
  // is changed while the item stays unscheduled.
  EXPECT_EQ(item->State(), ersUnscheduled);
  EXPECT_TRUE(IsNullTimeStamp(item->PlannedStamp()));
}

TEST_F(EventItem, ReplacingTheScheduleKeepsTheRunState) {
  auto* item = FEvents.Add();
  Schedule(*item, At(10, 0, 0));
  auto other = CreateSchedule();
  item->SetSchedule(other);
  EXPECT_EQ(item->Schedule(), other);
  EXPECT_EQ(item->State(), ersScheduled);
  EXPECT_EQ(item->PlannedStamp(), At(10, 0, 0));
  // Null is refused before the item lets go of its schedule, as the next check shows.
  EXPECT_THROW(item->SetSchedule(nullptr), Exception);
  EXPECT_EQ(item->Schedule(), other);
}

TEST(EventItemLock, TheFirstItemCreatesTheThreadAndLaterOnesShareIt) {
  // An earlier test may have left a thread running, and the null check below needs a start without
  // one.
  FinishScheduleThread();
  TComponent owner(nullptr);
  {
    TRynEventCollection events(&owner);
    EXPECT_EQ(CurrentScheduleThread(), nullptr);  // a collection alone makes none
    events.Add();
    TScheduleThread* first = CurrentScheduleThread();
    ASSERT_NE(first, nullptr);
    // Creating an item makes the thread but does not set it going.
    EXPECT_TRUE(first->Suspended());
    events.Add();
    EXPECT_EQ(CurrentScheduleThread(), first);
  }
  // The block above has ended, so the collection and its items are gone before the thread is
  // finished.
  FinishScheduleThread();
  EXPECT_EQ(CurrentScheduleThread(), nullptr);
}

TEST(EventItemLock, TheHolderMayCreateItemsWhileOthersWait) {
  TComponent owner(nullptr);
  TRynEventCollection events(&owner);
  {
    // The inner scope gives the lock back before the second thread asks for it. Held any longer,
    // it would keep that thread from setting its flag, and the loop below would spin for ever.
    TScheduleLock held;
    events.Add();  // re-entered by the same thread
  }
  std::atomic<bool> released{false};
  std::atomic<bool> holding{false};
  std::thread holder([&] {
    TScheduleLock lock;
    holding = true;
    // Gives the main thread time to arrive at Add while the lock is still held.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    // Set before the lock is released at the end of the lambda, so whoever gets the lock next must
    // see true.
    released = true;
  });
  while (!holding) std::this_thread::yield();
  events.Add();  // waits for the holder
  EXPECT_TRUE(released);
  // The thread uses the two flags by reference, so it has to end before they go out of scope.
  holder.join();
  EXPECT_EQ(events.Count(), 2);
}

}  // namespace

}  // namespace orb
