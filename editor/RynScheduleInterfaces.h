// The sub-interfaces of a schedule as the dialog reaches them.
#pragma once

#include "editor/RynDsgnConsts.h"
#include "engine/OrbSchedule.h"

namespace orb {

// Raises EOrbScheduleError "Invalid schedule settings found.".
[[noreturn]] inline void RaiseInvalidSettings() {
  RaiseScheduleError(ryndsgnconsts::Translated(ryndsgnconsts::rseinvalidschedulesettingsfound));
}

// Interface I of the schedule; a schedule that does not offer it has settings the dialog
// cannot show or store, which raises EOrbScheduleError "Invalid schedule settings found.".
template <class I>
TIntfPtr<I> SubSchedule(IOrbSchedule& schedule) {
  TIntfPtr<I> found = Query<I>(&schedule);
  if (!found) RaiseInvalidSettings();
  return found;
}

}  // namespace orb
