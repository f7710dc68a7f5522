// A schedule's stored values in the component stream: the 22 keys of
// events/RynScheduleValues.h declared to a filer, each with its writer, reader and
// written-when flag.
#pragma once

#include <orbschedule/engine/OrbSchedule.h>
#include <orbschedule/events/RynScheduleValues.h>

namespace orb {

class TFiler;
class TReader;
class TWriter;

// Declares the keys in their order. Writing writes those the schedule's state calls for;
// reading applies each key met (ApplyScheduleValue), the flags being ignored.
void DeclareScheduleValues(TFiler& filer, IOrbSchedule& schedule);

// One value with the stream's tag for its kind (integers in the smallest tag that holds
// them).
void WriteScheduleValue(TWriter& writer, const TScheduleValue& value);

// One value of the kind a key calls for. A stream value of another kind raises EReadError
// (from the reader, naming the property and offset). Integers are read at any width, so a
// 64-bit one is range-checked by ApplyScheduleValue; the week days are read as a set or an
// integer; an enumeration key also takes an integer ordinal.
TScheduleValue ReadScheduleValue(TReader& reader, TScheduleValueKind kind);

}  // namespace orb
