/*
 * Connects a schedule's keys to the component stream. DeclareScheduleValues registers a reader and
 * a writer for each key; the filer calls them, and they pass through ReadScheduleValue and
 * WriteScheduleValue, which choose the stream form by the value's kind.
 */
#include "events/RynScheduleFiler.h"

#include "toolkit/Filer.h"

namespace orb {

namespace {

bool IsIntegerTag(TValueType type) {
  switch (type) {
    case TValueType::vaInt8:
    case TValueType::vaInt16:
    case TValueType::vaInt32:
    case TValueType::vaInt64:
    case TValueType::vaQWord:
      return true;
    default:
      return false;
  }
}

// Any integer tag; for anything else the reader's own integer read reports the error.
std::int64_t ReadAnyInteger(TReader& reader) {
  if (IsIntegerTag(reader.NextValue())) return reader.ReadInt64();
  return reader.ReadInteger();
}

}  // namespace

void DeclareScheduleValues(TFiler& filer, IOrbSchedule& schedule) {
  // The filer's type tells the direction; only when writing is the schedule asked which keys its
  // state calls for.
  const bool reading = dynamic_cast<TReader*>(&filer) != nullptr;
  std::array<bool, ScheduleKeyCount> written;
  if (reading)
    written.fill(true);
  else
    written = ScheduleKeysWritten(schedule);
  for (std::size_t key = 0; key < ScheduleKeyCount; ++key) {
    // The key is captured by value because the loop variable moves on, the schedule by reference
    // because reading must change the caller's own.
    auto read = [&schedule, key](TReader& r) {
      ApplyScheduleValue(schedule, key,
                         ReadScheduleValue(r, StreamValueKind(ScheduleKeys[key].Kind)));
    };
    auto write = [&schedule, key](TWriter& w) {
      WriteScheduleValue(w, ScheduleValue(schedule, key));
    };
    filer.DefineProperty(ScheduleKeys[key].Name, read, write, written[key]);
  }
}

void WriteScheduleValue(TWriter& writer, const TScheduleValue& value) {
  if (const auto* s = std::get_if<std::string>(&value)) return writer.WriteString(*s);
  if (const auto* id = std::get_if<TScheduleIdent>(&value)) return writer.WriteIdent(id->Name);
  if (const auto* n = std::get_if<std::int64_t>(&value)) return writer.WriteInteger(*n);
  if (const auto* b = std::get_if<bool>(&value)) return writer.WriteBoolean(*b);
  // The week days are the alternative left after the tests above; std::get would throw for another
  // one.
  writer.WriteSet(std::get<TScheduleWeekDays>(value).Bits(), WeekDayNames());
}

TScheduleValue ReadScheduleValue(TReader& reader, TScheduleValueKind kind) {
  switch (kind) {
    case TScheduleValueKind::String:
      return reader.ReadString();
    case TScheduleValueKind::Ident:
      // An ordinal is returned as an integer, not turned into a name, so ApplyScheduleValue must
      // accept both forms for this kind.
      if (IsIntegerTag(reader.NextValue())) return reader.ReadInt64();
      return TScheduleIdent{reader.ReadIdent()};
    case TScheduleValueKind::Integer:
      return ReadAnyInteger(reader);
    case TScheduleValueKind::Boolean:
      return reader.ReadBoolean();
    case TScheduleValueKind::Set:
      if (IsIntegerTag(reader.NextValue())) return reader.ReadInt64();
      return TScheduleWeekDays::FromBits(static_cast<std::uint8_t>(reader.ReadSet(WeekDayNames())));
  }
  // Reached only for a kind outside the cases above, since each of them returns.
  return reader.ReadInteger();
}

}  // namespace orb
