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
  const TCalendarDate date = DaysToCivil(std::int64_t{stamp.Date} - DateDelta);
  const TStampTimeParts time = SplitStampTime(stamp);
  return Format("%.4lld-%.2u-%.2uT%.2u:%.2u:%.2u.%.3u", static_cast<long long>(date.Year),
                date.Month, date.Day, unsigned{time.Hours}, unsigned{time.Minutes},
                unsigned{time.Seconds}, unsigned{time.Milliseconds});
}

std::string FormatEventLine(TOutputFormat format, const IOrbSchedule& schedule,
                            const TTimeStamp& event) {
  switch (format) {
    case TOutputFormat::Iso:
      return IsoStampText(event);
    case TOutputFormat::Json:
      return Format(R"({"TriggerCount":%d,"DayCount":%d,"Moment":"%s"})", schedule.TriggerCount(),
                    schedule.DayCount(), IsoStampText(event).c_str());
    case TOutputFormat::Text:
      break;
  }
  return FormatTestLogLine(schedule, event);
}

}  // namespace orb
