// The output forms of an event line.
#include "cli/OutputFormat.h"

#include "engine/OrbScheduleTestRun.h"
#include "toolkit/SysUtils.h"

namespace orb {

std::optional<TOutputFormat> OutputFormatFromName(std::string_view name) {
  for (std::size_t i = 0; i < std::size(OutputFormatNames); ++i)
    if (name == OutputFormatNames[i]) return static_cast<TOutputFormat>(i);
  return std::nullopt;
}

std::string IsoStampText(const TTimeStamp& stamp) {
  // The date and clock time of the stamp's own instant, as the log line shows them.
  const TStampMoment moment = StampMoment(stamp);
  // A year past 9999 takes ISO 8601's expanded form, which starts with its sign.
  return Format("%s%.4lld-%.2d-%.2dT%.2u:%.2u:%.2u.%.3u", moment.Date.Year > 9999 ? "+" : "",
                static_cast<long long>(moment.Date.Year), moment.Date.Month, moment.Date.Day,
                unsigned(moment.Clock.Hours), unsigned(moment.Clock.Minutes),
                unsigned(moment.Clock.Seconds), unsigned(moment.Clock.Milliseconds));
}

std::string IsoInstantText(const TTimeZone& zone, const TTimeStamp& event) {
  const TZonedInstant zoned = zone.InstantOf(event);
  const long long offset = zoned.Offset.count();
  const unsigned magnitude = static_cast<unsigned>(offset < 0 ? -offset : offset);
  std::string text =
      IsoStampText(zone.WallTimeAt(zoned.Instant)) +
      Format("%c%.2u:%.2u", offset < 0 ? '-' : '+', magnitude / 3600, magnitude / 60 % 60);
  if (magnitude % 60 != 0) text += Format(":%.2u", magnitude % 60);
  return text;
}

std::string FormatEventLine(TOutputFormat format, const IOrbSchedule& schedule,
                            const TTimeStamp& event) {
  switch (format) {
    case TOutputFormat::Iso:
      return IsoInstantText(schedule.TimeZone(), event);
    case TOutputFormat::Json:
      // The counters as unsigned 32-bit numbers, as the log line shows them.
      return Format(R"({"TriggerCount":%u,"DayCount":%u,"Moment":"%s"})",
                    static_cast<std::uint32_t>(schedule.TriggerCount()),
                    static_cast<std::uint32_t>(schedule.DayCount()),
                    IsoInstantText(schedule.TimeZone(), event).c_str());
    case TOutputFormat::Text:
      break;
  }
  return std::string(FormatTestLogLine(schedule, event).View());
}

}  // namespace orb
