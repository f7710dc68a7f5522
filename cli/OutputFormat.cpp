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

std::string FormatEventLine(TOutputFormat format, const IOrbSchedule& schedule,
                            const TTimeStamp& event) {
  switch (format) {
    case TOutputFormat::Iso:
      return IsoStampText(event);
    case TOutputFormat::Json:
      // The counters as unsigned 32-bit numbers, as the log line shows them.
      return Format(R"({"TriggerCount":%u,"DayCount":%u,"Moment":"%s"})",
                    static_cast<std::uint32_t>(schedule.TriggerCount()),
                    static_cast<std::uint32_t>(schedule.DayCount()), IsoStampText(event).c_str());
    case TOutputFormat::Text:
      break;
  }
  return std::string(FormatTestLogLine(schedule, event).View());
}

}  // namespace orb
