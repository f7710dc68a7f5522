// The times of a day two ways: as a schedule holds them, a grid from a first time every so many
// milliseconds up to a last one, and as calendar expressions and cron lines write them, every
// combination of a set of hours, a set of minutes and a set of seconds. The two convert into
// each other exactly where they are the same set of times, and not at all otherwise.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace orb {

// The times First, First + Step, .. Last (Last - First a multiple of Step; Step 0 when
// First == Last, a single time).
struct TDayGrid {
  std::int64_t First = 0;
  std::int64_t Last = 0;
  std::int64_t Step = 0;
};

// Every hour x minute x millisecond-of-the-minute; each list sorted, without repeats, not
// empty (hours 0 to 23, minutes 0 to 59, milliseconds 0 to 59,999).
struct TTimeProduct {
  std::vector<int> Hours;
  std::vector<int> Minutes;
  std::vector<int> Milliseconds;
};

// The grid that is the product, or nullopt when the product's times are not evenly spaced.
// Costs the lists' lengths, not the product's.
std::optional<TDayGrid> ProductAsGrid(const TTimeProduct& product);

// The product that is the grid, or nullopt when no product of hours, minutes and seconds
// gives exactly the grid's times (every 7 minutes across an hour, a last time 18:00 after
// 17:45 ...). Costs the lists' lengths.
std::optional<TTimeProduct> GridAsProduct(const TDayGrid& grid);

}  // namespace orb
