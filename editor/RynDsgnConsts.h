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
extern std::string rscountingmissed;                 // "Counting missed events: %u"
extern std::string rsearlierlinesdropped;            // "(%zu earlier lines dropped)"
}  // namespace ryndsgnconsts

}  // namespace orb
