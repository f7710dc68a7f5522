/*
 * Checks how the settings of a schedule are turned into keyed values and text, and how they are
 * read back. Persisted() is the common measure: it lists a schedule as "Key=text" lines, and the
 * tests compare such lists after a write and read, after a refused value and after a pass through
 * a TEventScheduleRecord. Tables of rows drive most tests, with a new schedule for each row so
 * that no row sees the settings of another. Keys that belong to one recurring kind are refused
 * under another, so the kind has to be set before such a key is applied.
 */
#include "events/RynScheduleValues.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ScheduleKindRows.h"
#include "engine/OrbResources.h"
#include "events/RynEventScheduleRecord.h"
#include "toolkit/DateUtils.h"
#include "toolkit/StreamValues.h"

namespace orb {

namespace {

using namespace kindrows;

class ScheduleValues : public ::testing::Test {
 protected:
  // Holds the clock at one moment for the whole test, so schedules made at different points of a
  // test start from the same date.
  TFixedClock FClock{May7()};
};

// "Key=text" for every key the schedule writes, in order.
std::vector<std::string> Persisted(IOrbSchedule& s) {
  // The index k means the same key in the flags, in the ScheduleKeys table and in ScheduleValue(),
  // so the lines follow the order of the table. A daily schedule gives a line such as
  // "RecurringType=srkDaily", and no line for keys that its kind does not write.
  std::vector<std::string> lines;
  const auto written = ScheduleKeysWritten(s);
  for (std::size_t k = 0; k < ScheduleKeyCount; ++k) {
    if (written[k])
      lines.push_back(std::string(ScheduleKeys[k].Name) + "=" +
                      ScheduleValueText(ScheduleValue(s, k)));
  }
  return lines;
}

// One text instead of a vector, because gtest shows a line-by-line difference for unequal
// multi-line strings. An empty list gives an empty text; otherwise each line ends with a line
// break.
std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

TEST_F(ScheduleValues, EachKindWritesItsKeysInOrder) {
  for (const auto& row : KindRows()) {
    auto s = CreateSchedule();
    row.Setup(*s);
    EXPECT_EQ(Joined(Persisted(*s)), Joined(row.Expected)) << row.What;
  }
}

TEST_F(ScheduleValues, WriteThenReadReproducesEveryPersistedValue) {
  for (const auto& row : KindRows()) {
    if (std::string(row.What) == "start with a whole day in Time") continue;  // same instant
    auto original = CreateSchedule();
    row.Setup(*original);
    TIntfPtr<IOrbSchedule> copy;
    {
      // 3.25 days later is three days and six hours. The copy so begins with a start date unlike
      // the original's, and a start that was not carried over would show in the comparison.
      TFixedClock later(May7() + 3.25);  // the copy is made on another day
      copy = CreateSchedule();
    }
    const auto written = ScheduleKeysWritten(*original);
    // The order of the keys matters here: RecurringType comes at index 1, ahead of the keys of the
    // single kinds, which the copy would refuse while it still had another kind.
    for (std::size_t k = 0; k < ScheduleKeyCount; ++k) {
      if (!written[k]) continue;
      ASSERT_NO_THROW(ApplyScheduleValue(*copy, k, ScheduleValue(*original, k)))
          << row.What << ": " << ScheduleKeys[k].Name;
    }
    EXPECT_EQ(Joined(Persisted(*copy)), Joined(Persisted(*original))) << row.What;
    // Reading settings into a schedule must not look like a run: the two counters and the last
    // trigger moment stay as in a new schedule.
    EXPECT_EQ(copy->TriggerCount(), 0) << row.What;
    EXPECT_EQ(copy->DayCount(), 0) << row.What;
    EXPECT_EQ(copy->LastTriggered(), (TTimeStamp{0, 0})) << row.What;
  }
}

TEST_F(ScheduleValues, WeekDaysReadFromAnInteger) {
  // Bit 0 is Monday and bit 6 is Sunday. 17 is 16 + 1, bits 4 and 0, so Friday and Monday; 128 |
  // 64 keeps only bit 6; 256 + 2 has the low byte 2, which is bit 1, Tuesday.
  const struct {
    std::int64_t Value;
    const char* Expected;
  } rows[] = {
      {17, "[swdMonday, swdFriday]"},
      {127,
       "[swdMonday, swdTuesday, swdWednesday, swdThursday, swdFriday, swdSaturday, "
       "swdSunday]"},
      {128 | 64, "[swdSunday]"},  // the bit that names no day is dropped
      {256 + 2, "[swdTuesday]"},  // only the low byte counts
  };
  for (const auto& row : rows) {
    auto s = CreateSchedule();
    s->SetRecurringType(srkWeekly);
    ApplyScheduleValue(*s, "Weekly_DaysOfWeek", TScheduleValue{row.Value});
    EXPECT_EQ(ScheduleValueText(Query<IOrbWeeklySchedule>(s)->DaysOfWeek()), row.Expected)
        << row.Value;
  }
}

TEST_F(ScheduleValues, NamesAreFoundWithoutRegardToCase) {
  auto s = CreateSchedule();
  // Sets the kind as well as testing the name: the Monthly_ key in the next line is accepted only
  // because the schedule is monthly by then.
  ApplyScheduleValueText(*s, "recurringtype", "SRKMONTHLY");
  ApplyScheduleValueText(*s, "Monthly_IndexKind", "sikweekendday");
  EXPECT_EQ(s->RecurringType(), srkMonthly);
  EXPECT_EQ(Query<IOrbMonthlySchedule>(s)->IndexKind(), sikWeekendDay);
  s->SetRecurringType(srkWeekly);
  ApplyScheduleValueText(*s, "Weekly_DaysOfWeek", "[SWDsunday , swdMonday]");
  // The set compares by its members, so the order in the text does not count, nor does the blank
  // before the comma.
  EXPECT_EQ(Query<IOrbWeeklySchedule>(s)->DaysOfWeek(), (TScheduleWeekDays{swdMonday, swdSunday}));
}

TEST_F(ScheduleValues, AnOrdinalWithoutANameSurvivesWriteAndRead) {
  auto s = CreateSchedule();
  // 9 and 7 lie outside the named values of their enumerations. Such an ordinal is written as its
  // number and read back unchanged instead of being refused or replaced by a default.
  s->SetRecurringType(static_cast<TScheduleRecurringKind>(9));
  s->SetEndType(static_cast<TScheduleEndKind>(7));
  const TScheduleValue kind = ScheduleValue(*s, 1);
  EXPECT_EQ(ScheduleValueText(kind), "9");
  auto copy = CreateSchedule();
  ApplyScheduleValue(*copy, 1, kind);
  // Index 2 is EndType, as index 1 above is RecurringType. The value is handed over as it was read
  // from the schedule, without going through text.
  ApplyScheduleValue(*copy, 2, ScheduleValue(*s, 2));
  EXPECT_EQ(static_cast<int>(copy->RecurringType()), 9);
  EXPECT_EQ(static_cast<int>(copy->EndType()), 7);
}

// How a value read back fails: the error class, by a check, and its message.
struct TFailRow {
  const char* Key;
  const char* Text;  // value text, read as the key's kind
  // Given to the schedule before the value is applied, so that a row can meet its key under the
  // fitting kind or, for the "kind" rows, under a wrong one.
  TScheduleRecurringKind Kind;
  const char* Error;  // "read", "convert", "schedule" or "kind"
  // Null leaves the message unchecked; the error class is still compared.
  const char* Message;
};

// The checks run from top to bottom and the first class that fits decides. An error of none of
// these classes gives "other", which no row expects, so that row fails.
const char* ErrorClass(const std::exception& e) {
  if (dynamic_cast<const EReadError*>(&e)) return "read";
  if (dynamic_cast<const EOrbScheduleError*>(&e)) return "schedule";
  if (dynamic_cast<const EConvertError*>(&e)) return "convert";
  if (dynamic_cast<const EInOutError*>(&e)) return "kind";
  return "other";
}

TEST_F(ScheduleValues, RefusedValuesRaiseTheirErrorsAndChangeNothing) {
  // The numbers sit just past a limit: 4294967296 is 2^32, one more than 32 unsigned bits hold;
  // 2147483648 is one more than 32 signed bits hold; 86400000 is the first millisecond after the
  // day's last, 86399999. The week day value 128 sets only the bit that names no day, so it fails
  // like the empty set. The first StartDate lacks its milliseconds, which is why the message
  // quotes an empty integer. "1O" ends in a letter, not a zero.
  const TFailRow rows[] = {
      {"StartDate", "'2013/05/07 14:03:09'", srkOneShot, "convert", "\"\" is an invalid integer"},
      {"StartDate", "'2013/02/30 00:00:00.000'", srkOneShot, "convert",
       "2013-2-30 is not a valid date specification"},
      {"EndDate", "'x013/01/01 00:00:00.000'", srkDaily, "convert",
       "\"x013\" is an invalid integer"},
      {"EndCount", "4294967296", srkDaily, "read", "Value 4294967296 out of range for EndCount"},
      {"EndCount", "-1", srkDaily, "read", "Value -1 out of range for EndCount"},
      {"Monthly_IndexValue", "2147483648", srkMonthly, "read",
       "Value 2147483648 out of range for Monthly_IndexValue"},
      {"RecurringType", "srkHourly", srkOneShot, "read",
       "Unknown value srkHourly for RecurringType"},
      {"Weekly_DaysOfWeek", "[swdMonday, swdFunday]", srkWeekly, "read",
       "Unknown set member swdFunday for Weekly_DaysOfWeek"},
      {"Weekly_DaysOfWeek", "[]", srkWeekly, "schedule",
       "At least one day of the week should be specified"},
      {"Weekly_DaysOfWeek", "0", srkWeekly, "schedule",
       "At least one day of the week should be specified"},
      {"Weekly_DaysOfWeek", "128", srkWeekly, "schedule",
       "At least one day of the week should be specified"},
      {"Monthly_Day", "0", srkMonthly, "schedule", "Day values should fall in the range 1 .. 31"},
      {"Yearly_Month", "13", srkYearly, "schedule",
       "Month values should fall in the range 1 .. 12"},
      {"Weekly_Interval", "0", srkWeekly, "schedule", "Interval should be larger than 0"},
      {"Freq_EndTime", "86400000", srkDaily, "schedule", "Invalid time specification"},
      {"Daily_Interval", "2", srkWeekly, "kind", nullptr},
      {"Yearly_Day", "1", srkMonthly, "kind", nullptr},
      {"Daily_EveryWeekDay", "yes", srkDaily, "convert", "\"yes\" is not a valid boolean"},
      {"Freq_Interval", "1O", srkDaily, "convert", "\"1O\" is an invalid integer"},
      {"Weekly_DaysOfWeek", "[swdMonday", srkWeekly, "convert",
       "\"[swdMonday\" is not a valid set"},
      {"Weekly_DaysOfWeek", "[swdMonday,]", srkWeekly, "convert",
       "\"[swdMonday,]\" is not a valid set"},
      {"StartDate", "'unterminated", srkOneShot, "convert",
       "\"'unterminated\" is not a valid quoted string"},
      {"Yearly_Interval2", "1", srkYearly, "read", "Unknown schedule value Yearly_Interval2"},
      {"TimeZone", "'Europe/Atlantis'", srkDaily, "schedule",
       "Unknown time zone \"Europe/Atlantis\""},
      {"TimeZone", "'../../../etc/passwd'", srkOneShot, "schedule",
       "Unknown time zone \"../../../etc/passwd\""},
      {"TimeZone", "'europe/berlin'", srkOneShot, "schedule",
       "Unknown time zone \"europe/berlin\""},
  };
  for (const auto& row : rows) {
    auto s = CreateSchedule();
    s->SetRecurringType(row.Kind);
    // Taken after the kind is set, so the comparison at the end sees only what the refused value
    // itself might have changed.
    const auto before = Persisted(*s);
    try {
      ApplyScheduleValueText(*s, row.Key, row.Text);
      ADD_FAILURE() << row.Key << "=" << row.Text << ": accepted";
    } catch (const std::exception& e) {
      EXPECT_STREQ(ErrorClass(e), row.Error) << row.Key << "=" << row.Text << ": " << e.what();
      if (row.Message) {
        EXPECT_STREQ(e.what(), row.Message) << row.Key << "=" << row.Text;
      }
    }
    // A value has to be checked before anything is stored: a schedule that raised halfway through
    // a change would differ here in one of its lines.
    EXPECT_EQ(Joined(Persisted(*s)), Joined(before)) << row.Key << "=" << row.Text;
  }
}

TEST_F(ScheduleValues, ValuesOfTheWrongKindAreReadErrors) {
  // Values are not converted between kinds: the string "5" is no count, true is not 1, and the
  // name of an enumeration value must come as a TScheduleIdent, not as a string.
  const struct {
    const char* Key;
    TScheduleValue Value;
  } rows[] = {
      {"StartDate", std::int64_t{5}},
      {"EndCount", std::string("5")},
      {"EndCount", true},
      {"RecurringType", std::string("srkDaily")},
      {"Daily_EveryWeekDay", std::int64_t{1}},
      {"Weekly_DaysOfWeek", TScheduleIdent{"swdMonday"}},
      {"Monthly_IndexKind", TScheduleWeekDays{swdMonday}},
  };
  for (const auto& row : rows) {
    auto s = CreateSchedule();
    s->SetRecurringType(srkDaily);
    const std::string key = row.Key;
    // The kind is made to fit the key, so that the refusal comes from the value. Under a wrong
    // kind the key itself would raise an error of another class, which the catch below does not
    // take.
    if (key.starts_with("Weekly")) s->SetRecurringType(srkWeekly);
    if (key.starts_with("Monthly")) s->SetRecurringType(srkMonthly);
    try {
      ApplyScheduleValue(*s, row.Key, row.Value);
      ADD_FAILURE() << row.Key << ": accepted " << ScheduleValueText(row.Value);
    } catch (const EReadError& e) {
      EXPECT_EQ(e.Message(), "Invalid property value for " + key) << row.Key;
    }
  }
}

TEST_F(ScheduleValues, ValueTextForms) {
  // A doubled quote inside a quoted string stands for one quote and is doubled again on output; a
  // string without quotes is accepted and gains them. "$FF" is hexadecimal, 255. A set given as 17
  // stays a number here and becomes days only when it is applied to a schedule. "[]" is a valid
  // text too: it is the weekly schedule that refuses an empty set.
  const struct {
    TScheduleValueKind Kind;
    const char* Text;
    const char* Rendered;
  } rows[] = {
      {TScheduleValueKind::String, "'it''s'", "'it''s'"},
      {TScheduleValueKind::String, "2013/05/07 14:03:09.000", "'2013/05/07 14:03:09.000'"},
      {TScheduleValueKind::Ident, " srkDaily ", "srkDaily"},
      {TScheduleValueKind::Integer, "$FF", "255"},
      {TScheduleValueKind::Integer, "-12", "-12"},
      {TScheduleValueKind::Boolean, "true", "True"},
      {TScheduleValueKind::Set, "[]", "[]"},
      {TScheduleValueKind::Set, "17", "17"},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(ScheduleValueText(ParseScheduleValueText(row.Kind, row.Text)), row.Rendered)
        << row.Text;
  }
}

// The record takes what differs from the stream: the start and end always, the daily
// interval and the day also when the stream leaves them out, an index value only with an
// index kind; Interval2 never. Fields it does not take keep the caller's values.
// What the caller put into a record field before a store.
constexpr std::uint32_t Mark = 77;

TEST_F(ScheduleValues, TheRecordTakesTheKindsValues) {
  const struct {
    const char* What;
    void (*Setup)(IOrbSchedule&);
    void (*Check)(const TEventScheduleRecord&);
  } rows[] = {
      {"one-shot", [](IOrbSchedule& s) { s.SetEndType(sekDate); },
       [](const TEventScheduleRecord& r) {
         EXPECT_EQ(r.EndType, sekDate);
         // A one-shot schedule has no frequency within the day, so the field still holds what the
         // caller put there.
         EXPECT_EQ(r.FreqInterval, Mark);
       }},
      {"daily, every weekday",
       [](IOrbSchedule& s) {
         s.SetRecurringType(srkDaily);
         // A value that must not reach the record: the check below finds 500 in FreqInterval, the
         // schedule's own interval, and not this 900.
         Query<IOrbScheduleDayFrequency>(&s)->SetInterval2(900);
         Query<IOrbDailySchedule>(&s)->SetEveryWeekDay(true);
       },
       [](const TEventScheduleRecord& r) {
         EXPECT_TRUE(r.DailyEveryWeekDay);
         EXPECT_EQ(r.DailyInterval, 0u);  // what the kind reports in that mode
         EXPECT_EQ(r.FreqInterval, 500u);
       }},
      {"monthly by day",
       [](IOrbSchedule& s) {
         s.SetRecurringType(srkMonthly);
         Query<IOrbMonthlySchedule>(&s)->SetDay(9);
       },
       [](const TEventScheduleRecord& r) {
         EXPECT_EQ(r.MonthlyDay, 9u);
         // Without an index kind the day alone decides, so the index value is not taken and the
         // mark stays.
         EXPECT_EQ(r.MonthlyIndexValue, static_cast<std::int32_t>(Mark));
       }},
      {"monthly by index",
       [](IOrbSchedule& s) {
         s.SetRecurringType(srkMonthly);
         Query<IOrbMonthlySchedule>(&s)->SetIndexKind(sikWeekDay);
         Query<IOrbMonthlySchedule>(&s)->SetIndexValue(-1);
       },
       [](const TEventScheduleRecord& r) {
         EXPECT_EQ(r.MonthlyIndexValue, -1);
         // The day is taken even though an index kind is in use. Only the loss of the mark is
         // checked, not which day the schedule reports.
         EXPECT_NE(r.MonthlyDay, Mark);
         EXPECT_EQ(r.YearlyMonth, Mark);
       }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.What);
    auto s = CreateSchedule();
    row.Setup(*s);
    TEventScheduleRecord r;
    // None of the rows sets 77, so a field that still holds it afterwards was not written by the
    // store.
    r.FreqInterval = r.DailyInterval = r.MonthlyDay = r.YearlyMonth = Mark;
    r.MonthlyIndexValue = static_cast<std::int32_t>(Mark);
    StoreScheduleRecord(*s, r);
    row.Check(r);
    EXPECT_EQ(r.StartDate, s->StartDate());
    // Applied to a new schedule, the record gives the same values; start and end stay.
    auto copy = CreateSchedule();
    // A start that the source schedule does not have: if applying the record copied the start, the
    // check after it would find the source's date instead of {5, 5}.
    copy->SetStartDate(TTimeStamp{5, 5});
    ASSERT_NO_THROW(ApplyScheduleRecord(*copy, r));
    EXPECT_EQ(copy->StartDate(), (TTimeStamp{5, 5}));
    // Holds for the one-shot row as well, whose record carries sekDate: the end is stored in the
    // record but not applied from it.
    EXPECT_EQ(copy->EndType(), sekNone);
    auto written = Persisted(*copy);
    auto expected = Persisted(*s);
    // StartDate is the first key and is always written, so the list is not empty and its first
    // line is the one that differs on purpose.
    written.erase(written.begin());  // StartDate
    expected.erase(expected.begin());
    // Takes out what the record does not bring to the copy: the end, and Interval2, which it never
    // holds. In the daily row the source has 900 there and the copy its own value.
    std::erase_if(expected, [](const std::string& l) {
      return l.starts_with("EndType=") || l.starts_with("EndDate=") ||
             l.starts_with("Freq_Interval2=");
    });
    // EndDate is not removed on this side: the copy has no end, so it should not write that line,
    // and one that did appear would make the comparison fail.
    std::erase_if(written, [](const std::string& l) {
      return l.starts_with("EndType=") || l.starts_with("Freq_Interval2=");
    });
    EXPECT_EQ(Joined(written), Joined(expected));
  }
}

}  // namespace

}  // namespace orb
