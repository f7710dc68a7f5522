/*
 * Checks the times of day that a day frequency yields, and the rules for writing its window and
 * intervals. The fixture sets a pattern through the interface and asks the implementing object
 * behind it for the next time, with -1 for a day that has no time left. Fixed grids have one exact
 * answer per case, while random distances are drawn many times and compared with a range. The
 * write tests start from a new schedule per case and compare the four fields after accepted and
 * refused writes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/OrbDayFrequency.h"
#include "tests/engine/ScheduleKindSupport.h"

namespace orb {

namespace {

struct TFrequencyFixture : ::testing::Test {
  TIntfPtr<IOrbSchedule> Schedule = CreateSchedule();
  TIntfPtr<IOrbScheduleDayFrequency> Intf = Query<IOrbScheduleDayFrequency>(Schedule);
  // Refers to the object that Intf holds, so it must be declared after Intf: members are
  // initialised in declaration order. The cast reaches NextValidTime on the implementing class.
  const TOrbDayFrequency& Freq = dynamic_cast<const TOrbDayFrequency&>(*Intf);

  // Writes the window in the order that moves it anywhere; interval 0 means once a day.
  void SetPattern(std::uint32_t start, std::uint32_t end, std::uint32_t interval,
                  std::uint32_t interval2 = 0) {
    // The start goes first because it pulls a lower end up with it. Writing the end first would be
    // refused whenever the new end lies before the old start.
    Intf->SetStartTime(start);
    Intf->SetEndTime(end);
    // An interval of 0 also sets the end to the start, so it has to follow the end; otherwise the
    // end write would open the window again.
    Intf->SetInterval(interval);
    Intf->SetInterval2(interval2);
  }
  std::int32_t Next(std::int32_t time) {
    const TTimeStamp from{time, 739'000};
    const TTimeStamp next = Freq.NextValidTime(from);
    if (IsNullTimeStamp(next)) return -1;
    // The result must stay on the day of the search. A day without a time left is reported by a
    // null stamp, not by a time on the following day.
    EXPECT_EQ(next.Date, from.Date) << "from " << time;
    return next.Time;
  }
};

// One below the 86,400,000 milliseconds of a day, and the largest value that the four fields
// accept.
constexpr std::uint32_t LastMSec = 86'399'999;
constexpr std::int32_t None = -1;

struct TGridCase {
  const char* Name;
  std::uint32_t Start, End, Interval;
  // From may be -1, just before midnight, so that a time at 0 can still be found as a later one.
  std::int32_t From, Expected;  // Expected None: no time left in the day
};

// Results are strictly later than From, and the grid is counted from Start. With start 250 and
// interval 1000 the points are 250, 1250 and so on: 5000 gives 5250, and 5250 itself gives 6250.
// In the default pattern the last point is 86,399,500, as the one after it would be midnight.
const TGridCase GridCases[] = {
    {"default, on the grid", 0, LastMSec, 500, 10 * Hour, 10 * Hour + 500},
    {"default, between points", 0, LastMSec, 500, 10 * Hour + 300, 10 * Hour + 500},
    {"default, day start", 0, LastMSec, 500, -1, 0},
    {"default, last point", 0, LastMSec, 500, 86'399'000, 86'399'500},
    {"default, past last point", 0, LastMSec, 500, 86'399'500, None},
    {"hourly, just before start", 8 * Hour, 18 * Hour, Hour, 8 * Hour - 1, 8 * Hour},
    {"hourly, at start", 8 * Hour, 18 * Hour, Hour, 8 * Hour, 9 * Hour},
    {"hourly, half past", 8 * Hour, 18 * Hour, Hour, 8 * Hour + 30 * Minute, 9 * Hour},
    {"hourly, end is inclusive", 8 * Hour, 18 * Hour, Hour, 17 * Hour, 18 * Hour},
    {"hourly, at end", 8 * Hour, 18 * Hour, Hour, 18 * Hour, None},
    {"hourly, search from -1", 8 * Hour, 18 * Hour, Hour, -1, 8 * Hour},
    {"hourly, after the window", 8 * Hour, 18 * Hour, Hour, 20 * Hour, None},
    {"offset grid", 250, LastMSec, 1000, 5000, 5250},
    {"offset grid, on a point", 250, LastMSec, 1000, 5250, 6250},
    {"once at 09:00, from -1", 9 * Hour, 0, 0, -1, 9 * Hour},
    {"once at 09:00, just before", 9 * Hour, 0, 0, 9 * Hour - 1, 9 * Hour},
    {"once at 09:00, at it", 9 * Hour, 0, 0, 9 * Hour, None},
    {"once at 09:00, later", 9 * Hour, 0, 0, 10 * Hour, None},
    {"search time beyond the day", 0, LastMSec, 500, 90'000'000, None},
};

TEST_F(TFrequencyFixture, GridAndOnceADay) {
  // All cases share the fixture's schedule, so each must write everything it depends on. The End
  // of a once-a-day case is not written, because interval 0 closes the window at the start.
  for (const auto& c : GridCases) {
    Intf->SetStartTime(c.Start);
    if (c.Interval == 0) {
      Intf->SetInterval(0);
    } else {
      Intf->SetEndTime(c.End);
      Intf->SetInterval(c.Interval);
    }
    EXPECT_EQ(Next(c.From), c.Expected) << c.Name;
  }
}

struct TRandomCase {
  const char* Name;
  std::uint32_t Start, End, Interval, Interval2;
  std::int32_t From;
  std::int32_t Low, High;  // every result lies in [Low, High]; None: never a time
};

// The larger bound is itself not reached: 1000 and 3000 give distances of 1000 to 2999, in either
// order. Equal bounds give exactly that distance. It is added to the search time and not to a grid
// point, so 10:07 plus one hour is 11:07. Before the window the answer is the start, with no
// distance added.
const TRandomCase RandomCases[] = {
    {"bounds 1000..3000", 0, LastMSec, 1000, 3000, 10 * Hour, 10 * Hour + 1000, 10 * Hour + 2999},
    {"bounds swapped", 0, LastMSec, 3000, 1000, 10 * Hour, 10 * Hour + 1000, 10 * Hour + 2999},
    {"equal bounds", 0, LastMSec, 2000, 2000, 10 * Hour, 10 * Hour + 2000, 10 * Hour + 2000},
    {"measured from the search time", 8 * Hour, 18 * Hour, Hour, Hour, 10 * Hour + 7 * Minute,
     11 * Hour + 7 * Minute, 11 * Hour + 7 * Minute},
    {"before the start: the start itself", 8 * Hour, 18 * Hour, 1000, 3000, 7 * Hour, 8 * Hour,
     8 * Hour},
    {"from -1: the start itself", 8 * Hour, 18 * Hour, 1000, 3000, -1, 8 * Hour, 8 * Hour},
    {"always beyond the end", 0, 1500, 1000, 3000, 1000, None, None},
};

TEST_F(TFrequencyFixture, RandomDistancesStayWithinTheirBounds) {
  for (const auto& c : RandomCases) {
    SetPattern(c.Start, c.End, c.Interval, c.Interval2);
    // Each begins at the opposite end of the range, so the first draw replaces both.
    std::int32_t seenLow = c.High, seenHigh = c.Low;
    for (int i = 0; i < 300; ++i) {
      const std::int32_t t = Next(c.From);
      ASSERT_TRUE(t >= c.Low && t <= c.High) << c.Name << ": draw " << i << " gave " << t;
      seenLow = std::min(seenLow, t);
      seenHigh = std::max(seenHigh, t);
    }
    // The draws spread over the whole range, not over a part of it.
    EXPECT_LE(seenLow, c.Low + (c.High - c.Low) / 10) << c.Name;
    // For 1000 to 2999 a tenth is 199, so the draws must reach 2800 or more and 1199 or less past
    // the search time. If draws are uniform, 300 of them miss a tenth with a chance of about 0.9
    // to the power 300, which is negligible. Ranges of a single value pass trivially.
    EXPECT_GE(seenHigh, c.High - (c.High - c.Low) / 10) << c.Name;
  }
}

TEST_F(TFrequencyFixture, RandomEventsNearTheEndEitherFitOrEndTheDay) {
  // From 8000 the draws land on 9000 to 10,999 and the window ends at 10,000, so about half fit.
  // The others must end the day and not be cut back to the end.
  SetPattern(0, 10'000, 1000, 3000);
  bool sawTime = false, sawEnd = false;
  for (int i = 0; i < 300; ++i) {
    const std::int32_t t = Next(8000);
    if (t == None) {
      sawEnd = true;
    } else {
      sawTime = true;
      EXPECT_TRUE(t >= 9000 && t <= 10'000) << t;
    }
  }
  EXPECT_TRUE(sawTime && sawEnd);
}

// One write and what it leaves behind.
struct TWrite {
  enum TField { Start, End, Interval, Interval2 } Field;
  std::uint32_t Value;
  const char* Error;  // nullptr: the write succeeds
};

struct TWriteCase {
  const char* Name;
  std::vector<TWrite> Writes;
  std::uint32_t Start, End, Interval, Interval2;  // the fields after all writes
};

const char* const Invalid = "Invalid time specification";
const char* const Before = "End time can not be before start time";

// Writes are applied in order to a new schedule, whose defaults are the first row. The last four
// columns are the stored fields, so once a day reads back as an end equal to the start and an
// interval of 1, not 0.
const TWriteCase WriteCases[] = {
    {"defaults", {}, 0, LastMSec, 500, 0},
    {"start drags the end up",
     {{TWrite::End, 18 * Hour, nullptr}, {TWrite::Start, 20 * Hour, nullptr}},
     20 * Hour,
     20 * Hour,
     500,
     0},
    {"end before start refused",
     {{TWrite::End, 18 * Hour, nullptr},
      {TWrite::Start, 20 * Hour, nullptr},
      {TWrite::End, 19 * Hour, Before}},
     20 * Hour,
     20 * Hour,
     500,
     0},
    {"start below the end leaves the end",
     {{TWrite::Start, 8 * Hour, nullptr}, {TWrite::Start, 7 * Hour, nullptr}},
     7 * Hour,
     LastMSec,
     500,
     0},
    {"end 86,400,000 refused", {{TWrite::End, 86'400'000, Invalid}}, 0, LastMSec, 500, 0},
    {"end before start is tested first",
     {{TWrite::Start, 10 * Hour, nullptr}, {TWrite::End, 5, Before}},
     10 * Hour,
     LastMSec,
     500,
     0},
    {"negative end is a large number", {{TWrite::End, 0xFFFFFFFFu, Invalid}}, 0, LastMSec, 500, 0},
    {"start 86,400,000 refused", {{TWrite::Start, 86'400'000, Invalid}}, 0, LastMSec, 500, 0},
    {"start at the last millisecond",
     {{TWrite::Start, LastMSec, nullptr}},
     LastMSec,
     LastMSec,
     500,
     0},
    {"interval 86,400,000 refused", {{TWrite::Interval, 86'400'000, Invalid}}, 0, LastMSec, 500, 0},
    {"interval2 86,400,000 refused",
     {{TWrite::Interval2, 86'400'000, Invalid}},
     0,
     LastMSec,
     500,
     0},
    {"largest interval", {{TWrite::Interval, LastMSec, nullptr}}, 0, LastMSec, LastMSec, 0},
    {"interval 0 is once a day",
     {{TWrite::Start, 9 * Hour, nullptr}, {TWrite::Interval, 0, nullptr}},
     9 * Hour,
     9 * Hour,
     1,
     0},
    {"interval2 0 returns to the grid",
     {{TWrite::Interval2, 3000, nullptr}, {TWrite::Interval2, 0, nullptr}},
     0,
     LastMSec,
     500,
     0},
    {"current values change nothing",
     {{TWrite::Start, 0, nullptr},
      {TWrite::End, LastMSec, nullptr},
      {TWrite::Interval, 500, nullptr},
      {TWrite::Interval2, 0, nullptr}},
     0,
     LastMSec,
     500,
     0},
};

void Apply(IOrbScheduleDayFrequency& f, const TWrite& w) {
  switch (w.Field) {
    case TWrite::Start:
      return f.SetStartTime(w.Value);
    case TWrite::End:
      return f.SetEndTime(w.Value);
    case TWrite::Interval:
      return f.SetInterval(w.Value);
    case TWrite::Interval2:
      return f.SetInterval2(w.Value);
  }
}

TEST(DayFrequencyWrites, ValidateAndChangeNothingOnFailure) {
  for (const auto& c : WriteCases) {
    auto schedule = CreateSchedule();
    auto f = Query<IOrbScheduleDayFrequency>(schedule);
    for (size_t i = 0; i < c.Writes.size(); ++i) {
      const TWrite& w = c.Writes[i];
      // Taken before every write, so a refusal in the middle of a sequence is compared with the
      // state left by the earlier writes, not with the defaults.
      const std::uint32_t before[] = {f->StartTime(), f->EndTime(), f->Interval(), f->Interval2()};
      try {
        Apply(*f, w);
        EXPECT_EQ(w.Error, nullptr) << c.Name << ", write " << i << " succeeded";
      } catch (const EOrbScheduleError& e) {
        // The substitute text turns an unexpected exception into a readable mismatch, without
        // comparing against a null pointer.
        EXPECT_EQ(e.Message(), w.Error ? w.Error : "(no error)") << c.Name << ", write " << i;
        const std::uint32_t after[] = {f->StartTime(), f->EndTime(), f->Interval(), f->Interval2()};
        for (int k = 0; k < 4; ++k) EXPECT_EQ(after[k], before[k]) << c.Name << ", field " << k;
      }
    }
    EXPECT_EQ(f->StartTime(), c.Start) << c.Name;
    EXPECT_EQ(f->EndTime(), c.End) << c.Name;
    EXPECT_EQ(f->Interval(), c.Interval) << c.Name;
    EXPECT_EQ(f->Interval2(), c.Interval2) << c.Name;
  }
}

TEST(DayFrequencyWrites, NoActiveKindCheck) {
  // The recurring kind is left alone, so the write must be accepted although a one-shot schedule
  // has no use for a day frequency.
  auto schedule = CreateSchedule();  // one-shot
  auto f = Query<IOrbScheduleDayFrequency>(schedule);
  f->SetInterval(1000);
  EXPECT_EQ(f->Interval(), 1000u);
}

}  // namespace

}  // namespace orb
