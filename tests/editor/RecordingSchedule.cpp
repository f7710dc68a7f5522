/*
 * Provides a schedule that behaves like a real one but writes its setter calls, RestoreState and
 * Reset into a log owned by the caller. The outer object wraps an inner schedule made by
 * CreateSchedule, and five part objects do the same for the day frequency and the daily, weekly,
 * monthly and yearly settings. A query for one of these parts gets the wrapper, which notes the
 * call and passes it on to the matching part of the inner schedule. All of them share one
 * recorder, so the log keeps the order of calls across parts. Values live only in the inner
 * schedule; getters and the next-event calls go through unrecorded.
 */
#include "RecordingSchedule.h"

#include <memory>

namespace orb {

namespace {

// Note picks one of these overloads by the static type of the value, so a setter with a new
// parameter type needs an overload here before it compiles.
std::string Text(std::uint32_t v) {
  return std::to_string(v);
}
std::string Text(std::int32_t v) {
  return std::to_string(v);
}
// Without this overload a bool would be promoted to an integer and be logged as 1 or 0.
std::string Text(bool v) {
  return v ? "true" : "false";
}
// Both fields are written as raw numbers, so a Date of 10 with a Time of 500 becomes "10/500".
std::string Text(TTimeStamp v) {
  return std::to_string(v.Date) + "/" + std::to_string(v.Time);
}
std::string Text(TScheduleWeekDays v) {
  return "bits " + std::to_string(v.Bits());
}
// Enumerations are logged by number, not by name, so reordering the enumerators changes the logged
// text. The constraint keeps this template away from the other types.
template <class E>
requires std::is_enum_v<E> std::string Text(E v) {
  return std::to_string(static_cast<int>(v));
}

// Holds references only. The log belongs to the caller and the inner schedule to
// TRecordingSchedule, and both must outlive the recorder.
struct TRecorder {
  TCallLog& Log;
  IOrbSchedule& Inner;
  template <class V>
  void Note(const char* call, V value) const {
    // The entry is the name, one space and the value: setting a weekly interval of 3 gives
    // "Weekly.SetInterval 3". Tests compare these strings exactly.
    Log.push_back(std::string(call) + " " + Text(value));
  }
  template <class I>
  TIntfPtr<I> Part() const {
    // The part is queried anew for every call, so the wrappers keep no pointer into the inner
    // schedule.
    return Query<I>(&Inner);
  }
};

// The pattern of all five wrappers: a getter only forwards, a setter notes and then forwards.
class TRecordingFrequency final : public TAggregatedObject<IOrbScheduleDayFrequency> {
 public:
  TRecordingFrequency(IUnknown& owner, const TRecorder& r) : TAggregatedObject(owner), R(r) {}
  std::uint32_t StartTime() const override { return P()->StartTime(); }
  std::uint32_t EndTime() const override { return P()->EndTime(); }
  std::uint32_t Interval() const override { return P()->Interval(); }
  std::uint32_t Interval2() const override { return P()->Interval2(); }
  void SetStartTime(std::uint32_t v) override {
    // The comma runs left to right, so the note is made before the inner setter is called. If that
    // setter throws, the attempted call is still in the log.
    R.Note("Freq.SetStartTime", v), P()->SetStartTime(v);
  }
  void SetEndTime(std::uint32_t v) override { R.Note("Freq.SetEndTime", v), P()->SetEndTime(v); }
  void SetInterval(std::uint32_t v) override { R.Note("Freq.SetInterval", v), P()->SetInterval(v); }
  void SetInterval2(std::uint32_t v) override {
    R.Note("Freq.SetInterval2", v), P()->SetInterval2(v);
  }

 private:
  // The returned pointer is a temporary that lives until the end of the full expression, long
  // enough for the one call made through it.
  TIntfPtr<IOrbScheduleDayFrequency> P() const { return R.Part<IOrbScheduleDayFrequency>(); }
  const TRecorder& R;
};

// SetInterval and SetInterval2 exist in every part, and only the prefix, here "Daily.", tells
// their entries apart.
class TRecordingDaily final : public TAggregatedObject<IOrbDailySchedule> {
 public:
  TRecordingDaily(IUnknown& owner, const TRecorder& r) : TAggregatedObject(owner), R(r) {}
  bool EveryWeekDay() const override { return P()->EveryWeekDay(); }
  std::uint32_t Interval() const override { return P()->Interval(); }
  std::uint32_t Interval2() const override { return P()->Interval2(); }
  void SetEveryWeekDay(bool v) override {
    R.Note("Daily.SetEveryWeekDay", v), P()->SetEveryWeekDay(v);
  }
  void SetInterval(std::uint32_t v) override {
    R.Note("Daily.SetInterval", v), P()->SetInterval(v);
  }
  void SetInterval2(std::uint32_t v) override {
    R.Note("Daily.SetInterval2", v), P()->SetInterval2(v);
  }

 private:
  TIntfPtr<IOrbDailySchedule> P() const { return R.Part<IOrbDailySchedule>(); }
  const TRecorder& R;
};

// When the OK tests query the edited schedule for IOrbWeeklySchedule they get this object, and the
// Interval they read comes from the inner schedule without adding an entry.
class TRecordingWeekly final : public TAggregatedObject<IOrbWeeklySchedule> {
 public:
  TRecordingWeekly(IUnknown& owner, const TRecorder& r) : TAggregatedObject(owner), R(r) {}
  TScheduleWeekDays DaysOfWeek() const override { return P()->DaysOfWeek(); }
  std::uint32_t Interval() const override { return P()->Interval(); }
  std::uint32_t Interval2() const override { return P()->Interval2(); }
  void SetDaysOfWeek(TScheduleWeekDays v) override {
    // The set of days is logged as its bit value, for example "Weekly.SetDaysOfWeek bits 5" when
    // Bits() returns 5.
    R.Note("Weekly.SetDaysOfWeek", v), P()->SetDaysOfWeek(v);
  }
  void SetInterval(std::uint32_t v) override {
    R.Note("Weekly.SetInterval", v), P()->SetInterval(v);
  }
  void SetInterval2(std::uint32_t v) override {
    R.Note("Weekly.SetInterval2", v), P()->SetInterval2(v);
  }

 private:
  TIntfPtr<IOrbWeeklySchedule> P() const { return R.Part<IOrbWeeklySchedule>(); }
  const TRecorder& R;
};

// The index value is signed while day and intervals are not, so the signed overload of Text writes
// -1 as "-1" and not as 4294967295.
class TRecordingMonthly final : public TAggregatedObject<IOrbMonthlySchedule> {
 public:
  TRecordingMonthly(IUnknown& owner, const TRecorder& r) : TAggregatedObject(owner), R(r) {}
  TScheduleIndexKind IndexKind() const override { return P()->IndexKind(); }
  std::int32_t IndexValue() const override { return P()->IndexValue(); }
  std::uint32_t Day() const override { return P()->Day(); }
  std::uint32_t Interval() const override { return P()->Interval(); }
  std::uint32_t Interval2() const override { return P()->Interval2(); }
  void SetIndexKind(TScheduleIndexKind v) override {
    R.Note("Monthly.SetIndexKind", v), P()->SetIndexKind(v);
  }
  void SetIndexValue(std::int32_t v) override {
    R.Note("Monthly.SetIndexValue", v), P()->SetIndexValue(v);
  }
  void SetDay(std::uint32_t v) override { R.Note("Monthly.SetDay", v), P()->SetDay(v); }
  void SetInterval(std::uint32_t v) override {
    R.Note("Monthly.SetInterval", v), P()->SetInterval(v);
  }
  void SetInterval2(std::uint32_t v) override {
    R.Note("Monthly.SetInterval2", v), P()->SetInterval2(v);
  }

 private:
  TIntfPtr<IOrbMonthlySchedule> P() const { return R.Part<IOrbMonthlySchedule>(); }
  const TRecorder& R;
};

// Day and month are separate calls and leave separate entries, in the order they were made.
class TRecordingYearly final : public TAggregatedObject<IOrbYearlySchedule> {
 public:
  TRecordingYearly(IUnknown& owner, const TRecorder& r) : TAggregatedObject(owner), R(r) {}
  TScheduleIndexKind IndexKind() const override { return P()->IndexKind(); }
  std::int32_t IndexValue() const override { return P()->IndexValue(); }
  std::uint32_t Day() const override { return P()->Day(); }
  std::uint32_t Month() const override { return P()->Month(); }
  std::uint32_t Interval() const override { return P()->Interval(); }
  std::uint32_t Interval2() const override { return P()->Interval2(); }
  void SetIndexKind(TScheduleIndexKind v) override {
    R.Note("Yearly.SetIndexKind", v), P()->SetIndexKind(v);
  }
  void SetIndexValue(std::int32_t v) override {
    R.Note("Yearly.SetIndexValue", v), P()->SetIndexValue(v);
  }
  void SetDay(std::uint32_t v) override { R.Note("Yearly.SetDay", v), P()->SetDay(v); }
  void SetMonth(std::uint32_t v) override { R.Note("Yearly.SetMonth", v), P()->SetMonth(v); }
  void SetInterval(std::uint32_t v) override {
    R.Note("Yearly.SetInterval", v), P()->SetInterval(v);
  }
  void SetInterval2(std::uint32_t v) override {
    R.Note("Yearly.SetInterval2", v), P()->SetInterval2(v);
  }

 private:
  TIntfPtr<IOrbYearlySchedule> P() const { return R.Part<IOrbYearlySchedule>(); }
  const TRecorder& R;
};

}  // namespace

class TRecordingSchedule final : public TInterfacedObject<IOrbSchedule> {
 public:
  // The recorder binds to *FInner, so FInner has to be constructed first. The order of the member
  // declarations decides that, not the order written here.
  explicit TRecordingSchedule(TCallLog& log) : FInner(CreateSchedule()), R{log, *FInner} {}

  TTimeStamp StartDate() const override { return FInner->StartDate(); }
  TScheduleRecurringKind RecurringType() const override { return FInner->RecurringType(); }
  TScheduleEndKind EndType() const override { return FInner->EndType(); }
  TTimeStamp EndDate() const override { return FInner->EndDate(); }
  std::uint32_t EndCount() const override { return FInner->EndCount(); }
  void SetStartDate(TTimeStamp v) override { R.Note("SetStartDate", v), FInner->SetStartDate(v); }
  void SetRecurringType(TScheduleRecurringKind v) override {
    R.Note("SetRecurringType", v), FInner->SetRecurringType(v);
  }
  void SetEndType(TScheduleEndKind v) override { R.Note("SetEndType", v), FInner->SetEndType(v); }
  void SetEndDate(TTimeStamp v) override { R.Note("SetEndDate", v), FInner->SetEndDate(v); }
  void SetEndCount(std::uint32_t v) override { R.Note("SetEndCount", v), FInner->SetEndCount(v); }
  std::int32_t TriggerCount() const override { return FInner->TriggerCount(); }
  std::int32_t DayCount() const override { return FInner->DayCount(); }
  TTimeStamp LastTriggered() const override { return FInner->LastTriggered(); }
  // Only the time stamp is noted. Both counts are passed on, but a test cannot see them in the
  // log.
  void RestoreState(TTimeStamp last, std::int32_t triggers, std::int32_t days) override {
    R.Note("RestoreState", last), FInner->RestoreState(last, triggers, days);
  }
  // There is no value to write, so the entry is the bare word "Reset", without a trailing space.
  void Reset() override { R.Log.push_back("Reset"), FInner->Reset(); }
  // This call and the two next-event variants below are not const, yet they leave no entry, so an
  // empty log does not prove that they were not called.
  TTimeStamp NextEvent(bool missed) override { return FInner->NextEvent(missed); }
  TTimeStamp NextEventAfter(TTimeStamp s, bool missed) override {
    return FInner->NextEventAfter(s, missed);
  }
  TTimeStamp NextEventAfterNow(bool missed) override { return FInner->NextEventAfterNow(missed); }
  TTimeZone TimeZone() const override { return FInner->TimeZone(); }
  void SetTimeZone(TTimeZone v) override {
    // A time zone has no Text overload and is logged by its name, so the entry is built here
    // without Note.
    R.Log.push_back("SetTimeZone " + v.Name()), FInner->SetTimeZone(v);
  }

 protected:
  // The five part interfaces are answered with the wrappers, and any other id is left to the base
  // class. The result travels as void*, so each cast must yield the exact interface the id stands
  // for; a pointer to the wrapper class could have a different address.
  void* GetInterface(const TGUID& iid) noexcept override {
    if (iid == IOrbScheduleDayFrequency::IID)
      return static_cast<IOrbScheduleDayFrequency*>(&FFrequency);
    if (iid == IOrbDailySchedule::IID) return static_cast<IOrbDailySchedule*>(&FDaily);
    if (iid == IOrbWeeklySchedule::IID) return static_cast<IOrbWeeklySchedule*>(&FWeekly);
    if (iid == IOrbMonthlySchedule::IID) return static_cast<IOrbMonthlySchedule*>(&FMonthly);
    if (iid == IOrbYearlySchedule::IID) return static_cast<IOrbYearlySchedule*>(&FYearly);
    return TInterfacedObject::GetInterface(iid);
  }

 private:
  // The declaration order matters: R refers to *FInner and the parts refer to R. Destruction runs
  // the other way round, so nothing a part refers to goes before it.
  TIntfPtr<IOrbSchedule> FInner;
  TRecorder R;
  TRecordingFrequency FFrequency{*this, R};
  TRecordingDaily FDaily{*this, R};
  TRecordingWeekly FWeekly{*this, R};
  TRecordingMonthly FMonthly{*this, R};
  TRecordingYearly FYearly{*this, R};
};

// The caller's log must stay alive as long as any reference to the returned schedule or one of its
// parts is in use.
TIntfPtr<IOrbSchedule> CreateRecordingSchedule(TCallLog& log) {
  return TIntfPtr<IOrbSchedule>(new TRecordingSchedule(log));
}

}  // namespace orb
