// Grids of a day's times and products of hours, minutes and seconds, against the product
// spelled out time by time.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "engine/DayTimeGrid.h"

namespace orb {

namespace {

// Multiplies out the three lists into milliseconds since midnight; Milliseconds covers a whole
// minute, seconds included. Hour 1, minute 30 and 15'000 give 3'600'000 + 1'800'000 + 15'000 =
// 5'415'000. Sorting makes the result comparable with a grid's ascending times whatever the order
// of the lists.
std::vector<std::int64_t> Spelled(const TTimeProduct& p) {
  std::vector<std::int64_t> times;
  for (const int h : p.Hours)
    for (const int m : p.Minutes)
      for (const int ms : p.Milliseconds) times.push_back(h * 3'600'000LL + m * 60'000LL + ms);
  std::sort(times.begin(), times.end());
  return times;
}

// First is always among the times. A Step of 0 marks a grid of one time, and testing it in the
// loop condition keeps the loop from running forever.
std::vector<std::int64_t> Spelled(const TDayGrid& g) {
  std::vector<std::int64_t> times{g.First};
  for (std::int64_t t = g.First + g.Step; g.Step > 0 && t <= g.Last; t += g.Step)
    times.push_back(t);
  return times;
}

// Evenly spaced times as a grid; nullopt otherwise.
std::optional<TDayGrid> GridOf(const std::vector<std::int64_t>& times) {
  // A single time has no spacing, so it takes step 0. Returning here also keeps times[1] in range;
  // the list must not be empty.
  if (times.size() == 1) return TDayGrid{times[0], times[0], 0};
  const std::int64_t step = times[1] - times[0];
  for (std::size_t i = 2; i < times.size(); ++i)
    if (times[i] - times[i - 1] != step) return std::nullopt;
  return TDayGrid{times.front(), times.back(), step};
}

// Draws a non-empty, ascending list of distinct multiples of `unit` from 0 to `high`. The shapes
// mix evenly spaced lists with irregular ones, so that both outcomes of ProductAsGrid come up.
std::vector<int> Sample(std::mt19937& rng, int high, int unit) {
  std::set<int> values;
  const int kind = std::uniform_int_distribution<int>(0, 3)(rng);
  const int first = std::uniform_int_distribution<int>(0, high / unit)(rng) * unit;
  const int step = std::uniform_int_distribution<int>(1, 20)(rng) * unit;
  if (kind == 0) return {first};
  if (kind == 1) {  // a progression, to the field's end or not
    const int last = std::uniform_int_distribution<int>(0, 1)(rng) ? high : first + 4 * step;
    for (int v = first; v <= std::min(last, high); v += step) values.insert(v);
  } else if (kind == 2) {  // a whole cycle of the field
    // Starting at the remainder reaches back to the progression's smallest value: first 37 and
    // step 15 give 7, 22, 37, 52, which runs on evenly into the next hour.
    for (int v = first % step; v <= high; v += step) values.insert(v);
  } else {
    // Equal draws merge in the set, so one to three values remain.
    for (int i = 0; i < 3; ++i)
      values.insert(std::uniform_int_distribution<int>(0, high / unit)(rng) * unit);
  }
  return {values.begin(), values.end()};
}

TEST(DayTimeGrid, AProductIsAGridExactlyWhenItsTimesAreEvenlySpaced) {
  std::mt19937 rng(42);
  const int units[] = {250, 1000, 15000};
  for (int round = 0; round < 4000; ++round) {
    const int unit = units[round % 3];
    const TTimeProduct p{Sample(rng, 23, 1), Sample(rng, 59, 1), Sample(rng, 59'999, unit)};
    const std::vector<std::int64_t> times = Spelled(p);
    const std::optional<TDayGrid> expected = GridOf(times);
    const std::optional<TDayGrid> grid = ProductAsGrid(p);
    ASSERT_EQ(grid.has_value(), expected.has_value()) << round;
    if (!grid) continue;
    // Compares the times spelled out, not the grid's fields, so the grid is judged by what it
    // means.
    EXPECT_EQ(Spelled(*grid), times) << round;
  }
}

TEST(DayTimeGrid, AGridIsAProductExactlyWhenOneSpellsItsTimes) {
  std::mt19937 rng(7);
  const std::int64_t steps[] = {250,       1'000,      15'000,      30'000,      45'000,
                                60'000,    7 * 60'000, 15 * 60'000, 90 * 60'000, 3'600'000,
                                7'200'000, 20'000,     500};
  for (int round = 0; round < 5000; ++round) {
    const std::int64_t step = steps[round % std::size(steps)];
    // Evaluated from left to right: a random multiple of the step, cut to a third and rounded down
    // to 250 ms. With step 60'000 and a draw of 10 that is 200'000, so a grid need not start on a
    // multiple of its step.
    const std::int64_t first =
        std::uniform_int_distribution<std::int64_t>(0, 86'399'999 / step)(rng) * step / 3 / 250 *
        250;
    const std::int64_t room = (86'399'999 - first) / step;
    const std::int64_t count =
        std::uniform_int_distribution<std::int64_t>(0, std::min<std::int64_t>(room, 300))(rng);
    const TDayGrid grid{first, first + count * step, count == 0 ? 0 : step};
    const std::optional<TTimeProduct> product = GridAsProduct(grid);
    if (!product) {
      // No product spells it: at least none of the ones made from the grid's own fields.
      std::set<int> h, m, ms;
      for (const std::int64_t t : Spelled(grid)) {
        h.insert(static_cast<int>(t / 3'600'000));
        m.insert(static_cast<int>(t / 60'000 % 60));
        ms.insert(static_cast<int>(t % 60'000));
      }
      // A product that spells the grid must hold exactly the hours, minutes and milliseconds that
      // occur in its times, so this one candidate settles whether any exists.
      const TTimeProduct fields{{h.begin(), h.end()}, {m.begin(), m.end()}, {ms.begin(), ms.end()}};
      EXPECT_NE(Spelled(fields), Spelled(grid)) << round;
      continue;
    }
    EXPECT_EQ(Spelled(*product), Spelled(grid)) << round;
  }
}

TEST(DayTimeGrid, CommonWindows) {
  struct TCase {
    const char* Name;
    TDayGrid Grid;
    bool HasProduct;
  };
  // Until 17:45 the first window fills 10 hours with 4 times each. Adding 18:00 brings in an
  // eleventh hour, whose product has 44 times against the grid's 41. Likewise 63 minutes adds hour
  // 1 and minute 3, and 2 hours by 10 minutes is 20 times, not 10.
  const TCase cases[] = {
      {"every 15 minutes from 08:00 to 17:45",
       {8 * 3'600'000, 17 * 3'600'000 + 45 * 60'000, 900'000},
       true},
      {"every 15 minutes from 08:00 to 18:00", {8 * 3'600'000, 18 * 3'600'000, 900'000}, false},
      {"every 7 minutes across an hour", {0, 63 * 60'000, 7 * 60'000}, false},
      {"every 7 minutes within an hour", {0, 56 * 60'000, 7 * 60'000}, true},
      {"every 2 hours", {3'600'000, 23 * 3'600'000, 7'200'000}, true},
      {"every half second all day", {0, 86'399'500, 500}, true},
  };
  for (const TCase& c : cases) EXPECT_EQ(GridAsProduct(c.Grid).has_value(), c.HasProduct) << c.Name;
}

}  // namespace

}  // namespace orb
