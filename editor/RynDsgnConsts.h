// The editor dialog's texts, kept as named resource strings (ryndsgnconsts.<key>).
#pragma once

#include <string>

namespace orb {

namespace ryndsgnconsts {
extern std::string rsrun;                            // "Run"
extern std::string rsstop;                           // "Stop"
extern std::string rseinvalidschedulesettingsfound;  // "Invalid schedule settings found."
extern std::string rsevalueoutofrange;               // "%s is out of range"
extern std::string rsenodatetime;                    // "A date or time holds no value (NULL)"
extern std::string rscountingmissed;                 // "Counting missed events since %s: %u"
extern std::string rsstoppedcounting;                // "Stopped after counting %u missed events"
extern std::string rsoneshotpast;                    // "No event after now: the one-shot was at %s"
extern std::string rseventcountusedup;  // "No event after now: ... used up the event count of %u"
extern std::string rsedaycountusedup;   // "No event after now: ... used up the day count of %u"
extern std::string rsendpassed;         // "No event after now: the schedule ended at %s"
extern std::string rsnoeventfound;      // "The run found no event"
extern std::string rsearlierlinesdropped;  // "(%zu earlier lines dropped)"

// A resource string in the user's language where a translation is installed, else as it is.
std::string Translated(const std::string& text);
}  // namespace ryndsgnconsts

}  // namespace orb
