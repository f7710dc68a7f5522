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
  const TCivilDate date = DayNumberToCivil(stamp.Date);
  const TStampTimeParts time = SplitStampTime(stamp);
  return Format("%.4lld-%.2d-%.2dT%.2u:%.2u:%.2u.%.3u", static_cast<long long>(date.Year),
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
  return std::string(FormatTestLogLine(schedule, event).View());
}

}  // namespace orb
