// The text of `--now`: a local date and time 'YYYY/MM/DD HH:MM:SS.mmm' (the milliseconds may be
// left out, surrounding single quotes are optional), read strictly.
#pragma once

#include <string_view>

#include "toolkit/DateUtils.h"

namespace orb {

// Raises EConvertError naming what is wrong with the text.
TDateTime ParseNowStamp(std::string_view text);

}  // namespace orb
