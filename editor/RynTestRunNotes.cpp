/*
 * Words the status texts of a test run from the state the run left in the schedule. CountingNote
 * reports progress, and EmptyRunNote gives the first cause that applies, testing the particular
 * ones before the general one. Moments are cut out of a formatted log line, so they read as they
 * do in the log.
 */
#include "editor/RynTestRunNotes.h"

#include <string_view>

#include "editor/RynDsgnConsts.h"
#include "engine/OrbScheduleTestRun.h"
#include "toolkit/SysUtils.h"

namespace orb {

namespace {

std::string Note(const std::string& text) {
  return ryndsgnconsts::Translated(text);
}

bool Before(const TTimeStamp& moment, const TTimeStamp& now) {
  return CompareTimeStamps(moment, now) < 0;
}

// The missed events of a run that counts them have used up an end of the schedule.
std::string UsedUpNote(const IOrbSchedule& schedule) {
  const auto count = static_cast<unsigned>(schedule.EndCount());
  switch (schedule.EndType()) {
    case TScheduleEndKind::sekTriggerCount:
      // The end is used up once the counter reaches it: 10 triggers with an EndCount of 10 give
      // the note, 9 fall through to the empty text.
      if (static_cast<std::uint32_t>(schedule.TriggerCount()) >= schedule.EndCount())
        return Format(Note(ryndsgnconsts::rseventcountusedup).c_str(), count);
      break;
    case TScheduleEndKind::sekDayCount:
      if (static_cast<std::uint32_t>(schedule.DayCount()) >= schedule.EndCount())
        return Format(Note(ryndsgnconsts::rsedaycountusedup).c_str(), count);
      break;
    default:
      break;
  }
  return {};
}

}  // namespace

// The moment part of a log line, after the counts and "): ".
std::string LogMoment(const IOrbSchedule& schedule, const TTimeStamp& moment) {
  const std::string_view line = FormatTestLogLine(schedule, moment);
  return std::string(line.substr(line.find("): ") + 3));
}

std::string CountingNote(const IOrbSchedule& schedule) {
  return Format(Note(ryndsgnconsts::rscountingmissed).c_str(),
                LogMoment(schedule, schedule.StartDate()).c_str(),
                static_cast<unsigned>(schedule.TriggerCount()));
}

std::string EmptyRunNote(const IOrbSchedule& schedule, const TEmptyRun& run) {
  // Missed events are counted only in a run that starts today with the option on, so their number
  // is mentioned only then.
  const bool counted = run.StartToday && run.CountMissed;
  if (run.Stopped) {
    if (!counted) return {};
    return Format(Note(ryndsgnconsts::rsstoppedcounting).c_str(),
                  static_cast<unsigned>(schedule.TriggerCount()));
  }
  // A run that does not start today skips the causes below, since each of them compares the
  // schedule with the present or with counted missed events.
  if (run.StartToday) {
    if (schedule.RecurringType() == TScheduleRecurringKind::srkOneShot &&
        Before(schedule.StartDate(), run.Now)) {
      return Format(Note(ryndsgnconsts::rsoneshotpast).c_str(),
                    LogMoment(schedule, schedule.StartDate()).c_str());
    }
    if (counted) {
      if (std::string usedUp = UsedUpNote(schedule); !usedUp.empty()) return usedUp;
    }
    if (schedule.EndType() == TScheduleEndKind::sekDate && Before(schedule.EndDate(), run.Now)) {
      return Format(Note(ryndsgnconsts::rsendpassed).c_str(),
                    LogMoment(schedule, schedule.EndDate()).c_str());
    }
  }
  return Note(ryndsgnconsts::rsnoeventfound);
}

}  // namespace orb
