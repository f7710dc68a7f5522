// The text of `--now`: a local date and time in the forms of a typed stamp (TypedValues.h),
// 'YYYY/MM/DD HH:MM:SS[.mmm]' or YYYY-MM-DDTHH:MM[:SS[.mmm]], read strictly.
#pragma once

#include <string_view>

#include "toolkit/DateUtils.h"

namespace orb {

// Raises EConvertError naming what is wrong with the text.
TDateTime ParseNowStamp(std::string_view text);

}  // namespace orb
