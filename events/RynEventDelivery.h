// Firings of scheduled events taken to another thread, one that runs an event loop, such as
// the GUI thread of a Qt program (toolkit/qt's TOrbFiringReceiver provides both functions):
//
//   ReportFirings(receiver.Reporter());                           // every firing, by name
//   item->SetOnExecute(RunThrough(receiver.Poster(), handler));   // this handler over there
#pragma once

#include <functional>
#include <string>

#include <orbschedule/events/RynEventCollectionItem.h>
#include <orbschedule/toolkit/DateUtils.h>

namespace orb {

// Hands `work` to another thread, which runs it later.
using TPostWork = std::function<void(std::function<void()> work)>;
// Told of one firing: the item's name and the moment at which its run was due.
using TReportFiring = std::function<void(const std::string& name, TDateTime due)>;

// Every run of an item of a registered owner is reported through `report`, on the schedule
// thread right after the run, for the schedule thread there is now. An empty function stops
// the reports.
void ReportFirings(TReportFiring report);

// A handler for SetOnExecute that hands `handler` to `post` instead of running it on the
// schedule thread. The item's run ends at once; `handler` is called later on the thread that
// `post` hands work to, without the schedule thread's lock, with the item and the snooze flag
// of that run, unless the item or the schedule thread is gone by then. The item is not
// destroyed on another thread while `handler` runs.
TScheduledEventExecute RunThrough(TPostWork post, TScheduledEventExecute handler);

}  // namespace orb
