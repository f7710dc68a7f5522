// Scheduled events: named events that own a schedule and a run state, their collection,
// the schedule's values in the component stream, and the schedule thread with its lock.
#pragma once

#include <orbschedule/events/RynEventCollection.h>
#include <orbschedule/events/RynEventCollectionItem.h>
#include <orbschedule/events/RynEventDelivery.h>
#include <orbschedule/events/RynEventRunState.h>
#include <orbschedule/events/RynEventScheduleRecord.h>
#include <orbschedule/events/RynScheduleFiler.h>
#include <orbschedule/events/RynScheduleStampText.h>
#include <orbschedule/events/RynScheduleThread.h>
#include <orbschedule/events/RynScheduleValues.h>
