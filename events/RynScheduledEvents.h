// Scheduled events: named events that own a schedule and a run state, their collection,
// the schedule's values in the component stream, and the schedule thread with its lock.
#pragma once

#include "events/RynEventCollection.h"
#include "events/RynEventCollectionItem.h"
#include "events/RynEventDelivery.h"
#include "events/RynEventRunState.h"
#include "events/RynEventScheduleRecord.h"
#include "events/RynScheduleFiler.h"
#include "events/RynScheduleStampText.h"
#include "events/RynScheduleThread.h"
#include "events/RynScheduleValues.h"
