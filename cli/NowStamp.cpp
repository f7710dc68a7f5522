// Reading the local date and time given with --now.
#include "cli/NowStamp.h"

#include <cctype>
#include <cstdint>
#include <string>

#include "engine/OrbTimeStamp.h"
#include "toolkit/Exceptions.h"

namespace orb {

namespace {

constexpr std::string_view kShape = "YYYY/MM/DD HH:MM:SS.mmm";

[[noreturn]] void RaiseBadStamp(std::string_view text, std::string_view why) {
  throw EConvertError("\"" + std::string(text) + "\" " + std::string(why));
}

// The text must have the shape character by character: a letter stands for a digit, any
// other character for itself. The milliseconds (".mmm") may be left out.
bool HasShape(std::string_view text) {
  if (text.size() != kShape.size() && text.size() != kShape.size() - 4) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
    if (std::isalpha(static_cast<unsigned char>(kShape[i])) ? !digit : text[i] != kShape[i])
      return false;
  }
  return true;
}

std::int32_t Field(std::string_view text, std::size_t pos, std::size_t len) {
  std::int32_t value = 0;
  for (std::size_t i = pos; i < pos + len && i < text.size(); ++i)
    value = value * 10 + (text[i] - '0');
  return value;
}

std::string_view Unquoted(std::string_view text) {
  if (text.size() >= 2 && text.front() == '\'' && text.back() == '\'')
    return text.substr(1, text.size() - 2);
  return text;
}

}  // namespace

TDateTime ParseNowStamp(std::string_view quoted) {
  const std::string_view text = Unquoted(quoted);
  if (!HasShape(text)) RaiseBadStamp(quoted, "is not of the form '" + std::string(kShape) + "'");
  const std::int32_t year = Field(text, 0, 4), hour = Field(text, 11, 2);
  const std::int32_t minute = Field(text, 14, 2), second = Field(text, 17, 2);
  if (year < 1) RaiseBadStamp(quoted, "lies before the year 1");
  if (hour > 23 || minute > 59 || second > 59) RaiseBadStamp(quoted, "is no time of day");
  const TDateTime date = EncodeDate(year, static_cast<std::uint16_t>(Field(text, 5, 2)),
                                    static_cast<std::uint16_t>(Field(text, 8, 2)));
  TTimeStamp stamp = DateTimeToTimeStamp(date);
  stamp.Time = ((hour * 60 + minute) * 60 + second) * 1000 + Field(text, 20, 3);
  return TimeStampToDateTime(stamp);
}

}  // namespace orb
