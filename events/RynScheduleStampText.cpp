#include "events/RynScheduleStampText.h"

#include <cstdint>
#include <limits>
#include <string>

#include "toolkit/DateUtils.h"
#include "toolkit/Exceptions.h"
#include "toolkit/PaddedDecimal.h"
#include "toolkit/SysUtils.h"

namespace orb {

namespace {

// The field of `length` characters at 1-based `position`, cut at the end of the text.
std::string_view Field(std::string_view text, std::size_t position, std::size_t length) {
  if (position > text.size()) return {};
  return text.substr(position - 1, length);
}

std::int32_t FieldValue(std::string_view text, std::size_t position, std::size_t length) {
  return StrToInt(Field(text, position, length));
}

[[noreturn]] void RaiseOutOfRange(std::string_view text) {
  throw EConvertError("\"" + std::string(text) + "\" lies outside the dates a schedule holds");
}

// The date conversion takes the month and the day as 16-bit unsigned numbers, and its error
// message shows them so. A date before 1 January of year 1 or past the last day a stamp
// holds is refused: it would be written as another date.
std::int32_t DayNumber(std::string_view text, std::int32_t year, std::int32_t month,
                       std::int32_t day) {
  if (year == 0 && month == 0 && day == 0) return 0;  // what an unset date is written as
  const TDateTime date =
      EncodeDate(year, static_cast<std::uint16_t>(month), static_cast<std::uint16_t>(day));
  const double dayNumber = date + DateDelta;
  if (dayNumber < 1 || dayNumber > std::numeric_limits<std::int32_t>::max()) {
    RaiseOutOfRange(text);
  }
  return DateTimeToTimeStamp(date).Date;
}

// The text of a stamp names the day that its Time falls on (a time past midnight carried into
// the next day): that day must be one the text can name, so that what is read writes back as
// the same moment. The unset date names no day; its time must lie within its day.
void CheckWritesBack(std::string_view text, const TTimeStamp& stamp) {
  const TDayMoment moment = CarryWholeDays(stamp.Date, stamp.Time);
  const bool unset = stamp.Date == 0;
  const std::int64_t first = unset ? 0 : 1;
  const std::int64_t last = unset ? 0 : std::numeric_limits<std::int32_t>::max();
  if (moment.DayNumber < first || moment.DayNumber > last) RaiseOutOfRange(text);
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The year takes four places, or more for a year after 9999 (its digits run on where the
// '/' would be); every later field moves to the right by as many places.
std::size_t YearWidth(std::string_view text) {
  std::size_t width = 0;
  while (width < text.size() && width < 10 && IsDigit(text[width])) ++width;
  return width > 4 ? width : 4;
}

}  // namespace

std::string ScheduleStampToText(const TTimeStamp& stamp) {
  const TStampMoment moment = StampMoment(stamp);
  const auto fixed = [](auto value) { return static_cast<std::uint32_t>(value); };
  // "%.4d/%.2d/%.2d %.2d:%.2d:%.2d.%.3d", written without the formatter: it is the bulk of
  // writing a schedule.
  char text[32];  // the longest text, with a seven-digit year, has 29 characters
  char* out = PutChar(PutPadded(text, static_cast<std::uint64_t>(moment.Date.Year), 4), '/');
  out = PutChar(PutFixed(out, fixed(moment.Date.Month), 2), '/');
  out = PutChar(PutFixed(out, fixed(moment.Date.Day), 2), ' ');
  out = PutChar(PutFixed(out, fixed(moment.Clock.Hours), 2), ':');
  out = PutChar(PutFixed(out, fixed(moment.Clock.Minutes), 2), ':');
  out = PutChar(PutFixed(out, fixed(moment.Clock.Seconds), 2), '.');
  out = PutFixed(out, fixed(moment.Clock.Milliseconds), 3);
  return std::string(text, out);
}

TTimeStamp ScheduleStampFromText(std::string_view text) {
  const std::size_t width = YearWidth(text);
  const std::size_t shift = width - 4;
  const std::int32_t year = FieldValue(text, 1, width);
  const std::int32_t month = FieldValue(text, 6 + shift, 2);
  const std::int32_t day = FieldValue(text, 9 + shift, 2);
  const std::int32_t hour = FieldValue(text, 12 + shift, 2);
  const std::int32_t minute = FieldValue(text, 15 + shift, 2);
  const std::int32_t second = FieldValue(text, 18 + shift, 2);
  const std::int32_t msec = FieldValue(text, 21 + shift, 3);
  TTimeStamp stamp;
  stamp.Date = DayNumber(text, year, month, day);
  stamp.Time = hour * 3'600'000 + minute * 60'000 + second * 1'000 + msec;
  CheckWritesBack(text, stamp);
  return stamp;
}

}  // namespace orb
