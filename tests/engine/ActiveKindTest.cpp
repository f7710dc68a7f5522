/*
 * Checks that the properties of a recurring kind work only while that kind is the schedule's
 * current one, and otherwise raise EInOutError with code 23. A table pairs single property calls
 * with the kind they belong to, and the first test runs it against a list of kinds. The other
 * tests hold on to interface references while the kind changes, so they show that the check
 * happens at the property call and not when the interface is obtained. SetRecurringType is what
 * moves a schedule between the accepting and the refusing state.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/ScheduleKindSupport.h"

namespace orb {

namespace {

using R = TScheduleRecurringKind;
using TOperation = std::function<void(IOrbSchedule&)>;

template <class I>
TOperation On(void (*op)(I&)) {
  return [op](IOrbSchedule& s) { op(*Query<I>(&s)); };
}

struct TKindOperation {
  const char* Name;
  R Kind;  // the kind whose properties these are
  TOperation Run;
};

using D = IOrbDailySchedule;
using W = IOrbWeeklySchedule;
using M = IOrbMonthlySchedule;
using Y = IOrbYearlySchedule;

// Every property of the four recurring kinds, with values they accept.
const TKindOperation KindOperations[] = {
    {"daily EveryWeekDay get", R::srkDaily, On<D>([](D& i) { (void)i.EveryWeekDay(); })},
    {"daily Interval get", R::srkDaily, On<D>([](D& i) { (void)i.Interval(); })},
    {"daily Interval2 get", R::srkDaily, On<D>([](D& i) { (void)i.Interval2(); })},
    {"daily EveryWeekDay set", R::srkDaily, On<D>([](D& i) { i.SetEveryWeekDay(true); })},
    {"daily Interval set", R::srkDaily, On<D>([](D& i) { i.SetInterval(2); })},
    {"daily Interval2 set", R::srkDaily, On<D>([](D& i) { i.SetInterval2(2); })},
    {"weekly DaysOfWeek get", R::srkWeekly, On<W>([](W& i) { (void)i.DaysOfWeek(); })},
    {"weekly Interval get", R::srkWeekly, On<W>([](W& i) { (void)i.Interval(); })},
    {"weekly Interval2 get", R::srkWeekly, On<W>([](W& i) { (void)i.Interval2(); })},
    {"weekly DaysOfWeek set", R::srkWeekly,
     On<W>([](W& i) { i.SetDaysOfWeek({TScheduleWeekDay::swdSunday}); })},
    {"weekly Interval set", R::srkWeekly, On<W>([](W& i) { i.SetInterval(2); })},
    {"weekly Interval2 set", R::srkWeekly, On<W>([](W& i) { i.SetInterval2(2); })},
    {"monthly IndexKind get", R::srkMonthly, On<M>([](M& i) { (void)i.IndexKind(); })},
    {"monthly IndexValue get", R::srkMonthly, On<M>([](M& i) {
       // Selects a day index first, so the read doesn't depend on the index kind a new schedule
       // starts with.
       i.SetIndexKind(TScheduleIndexKind::sikDay);
       (void)i.IndexValue();
     })},
    {"monthly Day get", R::srkMonthly, On<M>([](M& i) { (void)i.Day(); })},
    {"monthly Interval get", R::srkMonthly, On<M>([](M& i) { (void)i.Interval(); })},
    {"monthly Interval2 get", R::srkMonthly, On<M>([](M& i) { (void)i.Interval2(); })},
    {"monthly IndexKind set", R::srkMonthly,
     On<M>([](M& i) { i.SetIndexKind(TScheduleIndexKind::sikNone); })},
    {"monthly IndexValue set", R::srkMonthly, On<M>([](M& i) {
       i.SetIndexKind(TScheduleIndexKind::sikDay);
       i.SetIndexValue(3);
     })},
    {"monthly Day set", R::srkMonthly, On<M>([](M& i) { i.SetDay(3); })},
    {"monthly Interval set", R::srkMonthly, On<M>([](M& i) { i.SetInterval(2); })},
    {"monthly Interval2 set", R::srkMonthly, On<M>([](M& i) { i.SetInterval2(2); })},
    {"yearly IndexKind get", R::srkYearly, On<Y>([](Y& i) { (void)i.IndexKind(); })},
    {"yearly IndexValue get", R::srkYearly, On<Y>([](Y& i) {
       i.SetIndexKind(TScheduleIndexKind::sikDay);
       (void)i.IndexValue();
     })},
    {"yearly Day get", R::srkYearly, On<Y>([](Y& i) { (void)i.Day(); })},
    {"yearly Month get", R::srkYearly, On<Y>([](Y& i) { (void)i.Month(); })},
    {"yearly Interval get", R::srkYearly, On<Y>([](Y& i) { (void)i.Interval(); })},
    {"yearly Interval2 get", R::srkYearly, On<Y>([](Y& i) { (void)i.Interval2(); })},
    {"yearly IndexKind set", R::srkYearly,
     On<Y>([](Y& i) { i.SetIndexKind(TScheduleIndexKind::sikNone); })},
    {"yearly IndexValue set", R::srkYearly, On<Y>([](Y& i) {
       i.SetIndexKind(TScheduleIndexKind::sikDay);
       i.SetIndexValue(3);
     })},
    {"yearly Day set", R::srkYearly, On<Y>([](Y& i) { i.SetDay(3); })},
    {"yearly Month set", R::srkYearly, On<Y>([](Y& i) { i.SetMonth(3); })},
    {"yearly Interval set", R::srkYearly, On<Y>([](Y& i) { i.SetInterval(2); })},
    {"yearly Interval2 set", R::srkYearly, On<Y>([](Y& i) { i.SetInterval2(2); })},
};

// One-shot and the cast value 9 match no entry's Kind, so every operation in the table must fail
// under them.
const R AllKinds[] = {R::srkOneShot, R::srkDaily,  R::srkWeekly,
                      R::srkMonthly, R::srkYearly, static_cast<R>(9)};

// Runs 34 operations under 6 kinds, 204 pairs: 34 where the kinds match and must pass, 170 that
// must raise the error.
TEST(ActiveKindCheck, PropertiesOfAnotherKindFailWithRunTimeError23) {
  for (const auto& op : KindOperations) {
    for (R kind : AllKinds) {
      // A new schedule for each pair keeps a value set by one operation from affecting the next.
      auto schedule = CreateSchedule();
      schedule->SetRecurringType(kind);
      if (kind == op.Kind) {
        EXPECT_NO_THROW(op.Run(*schedule)) << op.Name;
        continue;
      }
      try {
        op.Run(*schedule);
        // Reached only when Run returns normally. The failure is recorded without leaving the
        // loop, so the remaining pairs are still tested.
        ADD_FAILURE() << op.Name << " passed under kind " << static_cast<int>(kind);
      } catch (const EInOutError& e) {
        EXPECT_EQ(e.ErrorCode(), 23) << op.Name;
        // The message shows the code padded to three digits, 23 as 023.
        EXPECT_STREQ(e.what(), "Unknown Run-Time error : 023") << op.Name;
      }
    }
  }
}

// A kind's interface reached from the sub-interface of another kind (or from the day
// frequency's) is the same schedule's: it fails with error 23 until its kind is current.
TEST(ActiveKindCheck, ReachedThroughAnotherKindsInterface) {
  const struct {
    const char* Name;
    R Kind;
    TIntfPtr<IUnknown> (*From)(const TIntfPtr<IOrbSchedule>&);
  } origins[] = {
      {"daily", R::srkDaily,
       [](const TIntfPtr<IOrbSchedule>& s) { return Query<IUnknown>(Query<D>(s)); }},
      {"weekly", R::srkWeekly,
       [](const TIntfPtr<IOrbSchedule>& s) { return Query<IUnknown>(Query<W>(s)); }},
      {"monthly", R::srkMonthly,
       [](const TIntfPtr<IOrbSchedule>& s) { return Query<IUnknown>(Query<M>(s)); }},
      {"yearly", R::srkYearly,
       [](const TIntfPtr<IOrbSchedule>& s) { return Query<IUnknown>(Query<Y>(s)); }},
      {"day frequency", R::srkOneShot,
       [](const TIntfPtr<IOrbSchedule>& s) {
         return Query<IUnknown>(Query<IOrbScheduleDayFrequency>(s));
       }},
  };
  // One read of each kind's interface, asked for from the origin.
  const struct {
    R Kind;
    void (*Read)(IUnknown&);
  } reads[] = {
      {R::srkDaily, [](IUnknown& u) { (void)Query<D>(&u)->Interval(); }},
      {R::srkWeekly, [](IUnknown& u) { (void)Query<W>(&u)->DaysOfWeek(); }},
      {R::srkMonthly, [](IUnknown& u) { (void)Query<M>(&u)->Day(); }},
      {R::srkYearly, [](IUnknown& u) { (void)Query<Y>(&u)->Month(); }},
  };
  for (const auto& origin : origins) {
    auto schedule = CreateSchedule();
    schedule->SetRecurringType(origin.Kind);
    // Taken once and kept while the kind changes below, so each read starts from the same
    // reference.
    const TIntfPtr<IUnknown> from = origin.From(schedule);
    for (const auto& read : reads) {
      if (read.Kind == origin.Kind) {
        EXPECT_NO_THROW(read.Read(*from)) << origin.Name;
        continue;
      }
      try {
        read.Read(*from);
        ADD_FAILURE() << "kind " << static_cast<int>(read.Kind) << " read through the "
                      << origin.Name << " interface";
      } catch (const EInOutError& e) {
        EXPECT_EQ(e.ErrorCode(), 23) << origin.Name;
      }
      // The same read must now succeed, which shows that the current kind caused the error and not
      // the route to the interface.
      schedule->SetRecurringType(read.Kind);
      EXPECT_NO_THROW(read.Read(*from)) << origin.Name << " once the kind is current";
      // The next read expects the origin's kind again. With the yearly origin, leaving monthly
      // current after the third read would make the yearly read fail where it must pass.
      schedule->SetRecurringType(origin.Kind);
    }
  }
}

TEST(ActiveKindCheck, TheSameReferenceWorksOnceTheKindIsCurrent) {
  auto schedule = CreateSchedule();
  schedule->SetRecurringType(R::srkDaily);
  auto weekly = Query<IOrbWeeklySchedule>(schedule);
  // Stops the test here if the query gave nothing, before the reference is used.
  ASSERT_TRUE(weekly);
  EXPECT_THROW((void)weekly->Interval(), EInOutError);
  schedule->SetRecurringType(R::srkWeekly);
  EXPECT_EQ(weekly->Interval(), 1u);
}

// Two kinds' interfaces of one schedule are held together to show that a refused write leaves no
// trace and that their intervals are separate.
TEST(ActiveKindCheck, RefusedWriteUnderAnotherKindChangesNothing) {
  auto schedule = CreateSchedule();
  schedule->SetRecurringType(R::srkMonthly);
  auto yearly = Query<IOrbYearlySchedule>(schedule);
  auto monthly = Query<IOrbMonthlySchedule>(schedule);
  EXPECT_THROW(yearly->SetInterval(7), EInOutError);
  monthly->SetInterval(5);  // the monthly object of the same schedule works
  schedule->SetRecurringType(R::srkYearly);
  // Still the initial 1: a 7 would mean the refused write was stored before the error, a 5 that
  // the monthly interval is shared with the yearly one.
  EXPECT_EQ(yearly->Interval(), 1u);
}

}  // namespace

}  // namespace orb
