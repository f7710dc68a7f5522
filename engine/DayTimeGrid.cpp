// Grids of a day's times and products of hours, minutes and seconds.
#include "engine/DayTimeGrid.h"

namespace orb {

namespace {

constexpr std::int64_t kMinute = 60'000;
constexpr std::int64_t kHour = 3'600'000;

std::vector<int> Steps(std::int64_t first, std::int64_t last, std::int64_t step) {
  std::vector<int> values;
  for (std::int64_t v = first; v <= last; v += step) values.push_back(static_cast<int>(v));
  return values;
}

// Every value, times its unit, lies on the same residue modulo `step`.
bool Congruent(const std::vector<int>& values, std::int64_t unit, std::int64_t step) {
  for (const int v : values)
    if ((v - values.front()) * unit % step != 0) return false;
  return true;
}

struct TClock {
  std::int64_t Hour, Minute, Millisecond;
};

TClock Split(std::int64_t time) {
  return {time / kHour, time / kMinute % 60, time % kMinute};
}

// A grid of steps below a minute (or of no whole minutes) as a product.
std::optional<TTimeProduct> FineGridAsProduct(const TClock& a, const TClock& b, std::int64_t step) {
  if (a.Hour == b.Hour && a.Minute == b.Minute)
    return TTimeProduct{{static_cast<int>(a.Hour)},
                        {static_cast<int>(a.Minute)},
                        Steps(a.Millisecond, b.Millisecond, step)};
  // Across minutes the seconds repeat in every minute: a whole cycle of the minute.
  if (kMinute % step != 0 || a.Millisecond >= step ||
      b.Millisecond != a.Millisecond + kMinute - step)
    return std::nullopt;
  std::vector<int> ms = Steps(a.Millisecond, b.Millisecond, step);
  if (a.Hour == b.Hour)
    return TTimeProduct{{static_cast<int>(a.Hour)}, Steps(a.Minute, b.Minute, 1), std::move(ms)};
  if (a.Minute != 0 || b.Minute != 59) return std::nullopt;
  return TTimeProduct{Steps(a.Hour, b.Hour, 1), Steps(0, 59, 1), std::move(ms)};
}

}  // namespace

std::optional<TDayGrid> ProductAsGrid(const TTimeProduct& p) {
  if (p.Hours.empty() || p.Minutes.empty() || p.Milliseconds.empty()) return std::nullopt;
  const auto time = [](std::int64_t h, std::int64_t m, std::int64_t ms) {
    return h * kHour + m * kMinute + ms;
  };
  const std::int64_t first = time(p.Hours.front(), p.Minutes.front(), p.Milliseconds.front());
  const std::int64_t last = time(p.Hours.back(), p.Minutes.back(), p.Milliseconds.back());
  const std::int64_t count =
      static_cast<std::int64_t>(p.Hours.size() * p.Minutes.size() * p.Milliseconds.size());
  if (count == 1) return TDayGrid{first, first, 0};
  // All the product's times are distinct and lie from first to last; when they number as
  // many as the grid's points and each lies on the grid, they are the grid.
  if ((last - first) % (count - 1) != 0) return std::nullopt;
  const std::int64_t step = (last - first) / (count - 1);
  if (!Congruent(p.Hours, kHour, step) || !Congruent(p.Minutes, kMinute, step) ||
      !Congruent(p.Milliseconds, 1, step))
    return std::nullopt;
  return TDayGrid{first, last, step};
}

std::optional<TTimeProduct> GridAsProduct(const TDayGrid& grid) {
  const TClock a = Split(grid.First), b = Split(grid.Last);
  const std::int64_t step = grid.Step;
  if (step == 0 || grid.First == grid.Last)
    return TTimeProduct{{static_cast<int>(a.Hour)},
                        {static_cast<int>(a.Minute)},
                        {static_cast<int>(a.Millisecond)}};
  if (step % kHour == 0)
    return TTimeProduct{Steps(a.Hour, b.Hour, step / kHour),
                        {static_cast<int>(a.Minute)},
                        {static_cast<int>(a.Millisecond)}};
  if (step % kMinute != 0) return FineGridAsProduct(a, b, step);
  const std::int64_t minutes = step / kMinute;
  if (a.Hour == b.Hour)
    return TTimeProduct{{static_cast<int>(a.Hour)},
                        Steps(a.Minute, b.Minute, minutes),
                        {static_cast<int>(a.Millisecond)}};
  if (60 % minutes != 0 || a.Minute >= minutes || b.Minute != a.Minute + 60 - minutes)
    return std::nullopt;
  return TTimeProduct{Steps(a.Hour, b.Hour, 1),
                      Steps(a.Minute, b.Minute, minutes),
                      {static_cast<int>(a.Millisecond)}};
}

}  // namespace orb
