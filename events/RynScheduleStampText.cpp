#include "events/RynScheduleStampText.h"

#include <cstdint>

#include "toolkit/DateUtils.h"
#include "toolkit/Exceptions.h"
#include "toolkit/SysUtils.h"

namespace orb {

namespace {

constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}

// The field of `length` characters at 1-based `position`, cut at the end of the text.
std::string_view Field(std::string_view text, std::size_t position, std::size_t length) {
  if (position > text.size()) return {};
  return text.substr(position - 1, length);
}

std::int32_t FieldValue(std::string_view text, std::size_t position, std::size_t length) {
  return StrToInt(Field(text, position, length));
}

std::int32_t DayNumber(std::int32_t year, std::int32_t month, std::int32_t day) {
  if (year == 0 && month == 0 && day == 0) return 0;  // what an unset date is written as
  if (month < 1 || month > 12 || day < 1 || day > 31)
    throw EConvertError(Format("%d-%d-%d is not a valid date specification", year, month, day));
  const TDateTime date =
      EncodeDate(year, static_cast<std::uint16_t>(month), static_cast<std::uint16_t>(day));
  return DateTimeToTimeStamp(date).Date;
}

// `value` (not negative) in decimal with at least `width` digits, as "%.*d" writes it.
void AppendPadded(std::string& out, std::uint32_t value, int width) {
  char digits[10];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value != 0);
  out.append(static_cast<std::size_t>(width > n ? width - n : 0), '0');
  while (n > 0) out += digits[--n];
}

}  // namespace

std::string ScheduleStampToText(const TTimeStamp& stamp) {
  const std::int64_t instant = std::int64_t{stamp.Date} * MSecsPerDay + stamp.Time;
  const auto date = static_cast<std::int32_t>(FloorDiv(instant, MSecsPerDay));
  const auto time = static_cast<std::int32_t>(instant - std::int64_t{date} * MSecsPerDay);
  const TDecodedDate d = DecodeDate(TimeStampToDateTime(TTimeStamp{0, date}));
  // "%.4d/%.2d/%.2d %.2d:%.2d:%.2d.%.3d", written without the formatter: it is the bulk of
  // writing a schedule.
  const struct {
    std::uint32_t Value;
    int Width;
    char Separator;
  } fields[] = {{d.Year, 4, '/'},
                {d.Month, 2, '/'},
                {d.Day, 2, ' '},
                {static_cast<std::uint32_t>(time / 3'600'000), 2, ':'},
                {static_cast<std::uint32_t>(time / 60'000 % 60), 2, ':'},
                {static_cast<std::uint32_t>(time / 1'000 % 60), 2, '.'},
                {static_cast<std::uint32_t>(time % 1'000), 3, '\0'}};
  std::string text;
  text.reserve(23);
  for (const auto& field : fields) {
    AppendPadded(text, field.Value, field.Width);
    if (field.Separator != '\0') text += field.Separator;
  }
  return text;
}

TTimeStamp ScheduleStampFromText(std::string_view text) {
  const std::int32_t year = FieldValue(text, 1, 4);
  const std::int32_t month = FieldValue(text, 6, 2);
  const std::int32_t day = FieldValue(text, 9, 2);
  const std::int32_t hour = FieldValue(text, 12, 2);
  const std::int32_t minute = FieldValue(text, 15, 2);
  const std::int32_t second = FieldValue(text, 18, 2);
  const std::int32_t msec = FieldValue(text, 21, 3);
  TTimeStamp stamp;
  stamp.Date = DayNumber(year, month, day);
  stamp.Time = hour * 3'600'000 + minute * 60'000 + second * 1'000 + msec;
  return stamp;
}

}  // namespace orb
