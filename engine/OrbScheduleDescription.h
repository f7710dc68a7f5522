// A schedule in words, from the same settings that compute its events:
//
//   TScheduleDescription d = DescribeSchedule(*schedule);
//   // d.Sentence: "Every 2 weeks on Tuesday and Thursday, every 30 minutes from 09:00 to
//   //              17:00, starting 2024-03-05 00:00."
//   // d.NeverFires: "" or, say, "It never fires: its event count is 0."
//
// The wordings come from the table of OrbDescriptionStrings.h.
#pragma once

#include <string>

#include <orbschedule/engine/OrbSchedule.h>

namespace orb {

struct TScheduleDescription {
  std::string Sentence;    // one English sentence: what the schedule does
  std::string NeverFires;  // empty when the schedule can produce an event; else the reason
};

// To learn whether an event exists, the schedule's first event is computed with the schedule
// itself; its run state and its settings are as before when this returns. In the random
// pattern that computation may draw from the process-wide generator.
TScheduleDescription DescribeSchedule(IOrbSchedule& schedule);

// The first event the schedule produces from its start, or the null stamp when there is none;
// its run state is as before when this returns (also when the computation fails).
TTimeStamp FirstEventFromStart(IOrbSchedule& schedule);

// "2024-03-05 09:30", with ":15" and ".250" only where the stamp has seconds or milliseconds;
// the date in the table's DateOrder.
std::string DescriptionStampText(const TTimeStamp& stamp);
// "2024-03-05": the stamp's day alone.
std::string DescriptionDateText(const TTimeStamp& stamp);
// "09:30", "09:30:15" or "09:30:15.250" for milliseconds since midnight.
std::string DescriptionTimeText(std::int64_t msecs);
// "2 hours", "1 minute 30 seconds", "500 milliseconds".
std::string DescriptionDurationText(std::int64_t msecs);

}  // namespace orb
