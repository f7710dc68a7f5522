// Enumerating a rule with libical's public recurrence iterator.
#include "tests/rrule/LibicalPeer.h"

#include <libical/ical.h>

#include "toolkit/DateUtils.h"

namespace orb {

// Walks libical's iterator from the parsed start until `count` events are in or a null time ends
// the rule. Each time becomes milliseconds of the day plus a day number: 09:30:15 gives ((9 * 60 +
// 30) * 60 + 15) * 1000 = 34215000.
std::vector<TTimeStamp> LibicalEvents(const std::string& dtStart, const std::string& rule,
                                      std::size_t count) {
  const icalrecurrencetype recurrence = icalrecurrencetype_from_string(rule.c_str());
  if (recurrence.freq == ICAL_NO_RECURRENCE) return {};
  const icaltimetype start = icaltime_from_string(dtStart.c_str());
  icalrecur_iterator* it = icalrecur_iterator_new(recurrence, start);
  if (!it) return {};
  std::vector<TTimeStamp> events;
  while (events.size() < count) {
    const icaltimetype t = icalrecur_iterator_next(it);
    if (icaltime_is_null_time(t)) break;
    events.push_back({((t.hour * 60 + t.minute) * 60 + t.second) * 1000,
                      static_cast<std::int32_t>(CivilToDayNumber(t.year, t.month, t.day))});
  }
  // Both ways out of the loop lead here, so the iterator is freed once.
  icalrecur_iterator_free(it);
  return events;
}

}  // namespace orb
