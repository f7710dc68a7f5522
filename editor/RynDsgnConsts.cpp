// The editor dialog's resource strings.
#include "editor/RynDsgnConsts.h"

namespace orb {

namespace ryndsgnconsts {
std::string rsrun = "Run";
std::string rsstop = "Stop";
std::string rseinvalidschedulesettingsfound = "Invalid schedule settings found.";
std::string rsevalueoutofrange = "%s is out of range";
std::string rsenodatetime = "A date or time holds no value (NULL)";
std::string rscountingmissed = "Counting missed events: %u";
std::string rsearlierlinesdropped = "(%zu earlier lines dropped)";
}  // namespace ryndsgnconsts

}  // namespace orb
