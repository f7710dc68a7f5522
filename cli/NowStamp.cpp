// Reading the local date and time given with --now.
#include "cli/NowStamp.h"

#include "cli/TypedValues.h"
#include "engine/OrbTimeStamp.h"

namespace orb {

TDateTime ParseNowStamp(std::string_view quoted) {
  return TimeStampToDateTime(ParseTypedStamp(quoted));
}

}  // namespace orb
