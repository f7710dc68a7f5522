// Event items with their schedules in the component stream, binary and text: what is
// written, what reads back, and how bad streams are refused.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "EventHolder.h"
#include "ScheduleKindRows.h"
#include "toolkit/StreamValues.h"

namespace orb {

namespace {

using namespace kindrows;

// Builds event items in a `TEventHolder`, writes the holder as text and as binary, and checks both
// the written form and what a second holder reads back. `AddItem` puts one item into the fixture's
// holder and lets a setup function shape its schedule. `ItemLines` and `Joined` then cut the
// holder's text down to the key lines of its items, so they can be compared with expected lists.
// In the other direction, `HolderWithItem` wraps hand-written keys in a complete holder text for
// the reading tests. The fixed clock is set up before the holder, since a new item takes its start
// date from the current moment.
class ScheduleStream : public ::testing::Test {
 protected:
  TFixedClock FClock{May7()};
  TEventHolder FHolder;

  TRynEventCollectionItem& AddItem(const TSetup& setup) {
    TRynEventCollectionItem* item = FHolder.Events()->Add();
    setup(*item->Schedule());
    return *item;
  }
};

// The lines inside each item block of a holder's text, as "Key=value".
std::vector<std::vector<std::string>> ItemLines(const std::string& text) {
  // Only lines between "item" and "end" are collected, so the "object" and "coll" lines fall
  // through. The tests for these words are case-sensitive: "EndType = sekNone" begins with a
  // capital and is kept as a key, while "end>" closes the block.
  std::vector<std::vector<std::string>> items;
  std::istringstream in(text);
  std::string line;
  bool inItem = false;
  while (std::getline(in, line)) {
    const std::size_t first = line.find_first_not_of(' ');
    // A line of spaces alone, or an empty one, gives npos and becomes an empty string instead of
    // being passed to `substr`.
    const std::string t = first == std::string::npos ? "" : line.substr(first);
    if (t.starts_with("item")) {
      items.emplace_back();
      inItem = true;
    } else if (t.starts_with("end")) {
      inItem = false;
    } else if (inItem) {
      // Splits at the first " = ", so a later one inside a value stays in the value: "Name = 'a =
      // b'" becomes "Name='a = b'". Lines inside an item are expected to hold the separator.
      const std::size_t eq = t.find(" = ");
      items.back().push_back(t.substr(0, eq) + "=" + t.substr(eq + 3));
    }
  }
  return items;
}

// One string per item lets a failed comparison show the differing lines of the whole block instead
// of a single vector element.
std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

// A holder text with one item whose block holds `body` (lines "Key = value").
std::string HolderWithItem(const std::string& body) {
  // `body` has to end with a line break, because the closing "end>" follows it directly. An empty
  // body gives an item without keys.
  return "object Form1: TEventHolder\n  coll = <\n    item\n" + body + "    end>\nend\n";
}

TEST_F(ScheduleStream, EachKindWritesItsKeysInOrder) {
  const std::vector<TKindRow> rows = KindRows();
  // All kinds go into one holder, so item i of the text belongs to row i. The size check below
  // must be fatal, as the loop indexes both lists.
  for (const auto& row : rows) AddItem(row.Setup);
  const auto items = ItemLines(HolderText(FHolder));
  ASSERT_EQ(items.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(Joined(items[i]), Joined(rows[i].Expected)) << rows[i].What;
  }
}

TEST_F(ScheduleStream, ItemPropertiesComeBeforeTheScheduleKeys) {
  // The empty setup leaves the schedule as the item creates it. The expected text still holds a
  // StartDate, but no RecurringType and no further schedule keys.
  TRynEventCollectionItem& item = AddItem([](IOrbSchedule&) {});
  item.SetName("hello");
  item.SetCountMissedEvents(true);
  // The stream carries a handler by its name, so the name is passed beside the function, and it is
  // written as a bare identifier without quotes.
  item.SetOnExecute([](TRynEventCollectionItem*, bool) {}, "HelloExecute");
  EXPECT_EQ(HolderText(FHolder),
            "object Form1: TEventHolder\n"
            "  coll = <  \n"
            "    item\n"
            "      CountMissedEvents = True\n"
            "      Name = 'hello'\n"
            "      OnExecute = HelloExecute\n"
            "      StartDate = '2013/05/07 14:03:09.000'\n"
            "    end>\n"
            "end\n");
}

TEST_F(ScheduleStream, AnEmptyCollectionIsAnEmptyValue) {
  EXPECT_EQ(HolderText(FHolder), "object Form1: TEventHolder\n  coll = <>\nend\n");
  TEventHolder copy;
  // The target starts with one item, so a count of 0 shows that reading "<>" clears the
  // collection. With an empty target the test would pass even if the reader ignored the value.
  copy.Events()->Add();
  ReadHolderText(copy, HolderText(FHolder));
  EXPECT_EQ(copy.Events()->Count(), 0);
}

// Through the binary form and through the text form, into a holder made on another day:
// every persisted value comes back, the counters start afresh.
TEST_F(ScheduleStream, WriteThenReadReproducesEveryPersistedValue) {
  for (const auto& row : KindRows()) AddItem(row.Setup);
  const std::string binary = ComponentToBinary(FHolder);
  const std::string text = HolderText(FHolder);
  // Each form is given both the binary and the text and uses the one it needs, which lets a single
  // loop run the same checks on both.
  const struct {
    const char* Form;
    void (*Read)(TEventHolder&, const std::string&, const std::string&);
  } forms[] = {
      {"binary",
       [](TEventHolder& h, const std::string& b, const std::string&) { BinaryToComponent(b, h); }},
      {"text",
       [](TEventHolder& h, const std::string&, const std::string& t) { ReadHolderText(h, t); }},
  };
  for (const auto& form : forms) {
    // The copy is created 3 days and 6 hours after the original. A start date that was not read
    // back would show this later moment and break the text comparison.
    TFixedClock later(May7() + 3.25);
    TEventHolder copy;
    form.Read(copy, binary, text);
    ASSERT_EQ(copy.Events()->Count(), FHolder.Events()->Count()) << form.Form;
    // Writing the copy again and comparing the texts covers all written keys at once, so a new key
    // is checked here without a change to this test.
    EXPECT_EQ(HolderText(copy), text) << form.Form;
    for (int i = 0; i < copy.Events()->Count(); ++i) {
      const auto& s = copy.Events()->Items(i)->Schedule();
      // Run state is not part of the stream: the counters and the last-triggered stamp are zero,
      // and the item is unscheduled until something plans it.
      EXPECT_EQ(s->TriggerCount(), 0) << form.Form << " item " << i;
      EXPECT_EQ(s->DayCount(), 0) << form.Form << " item " << i;
      EXPECT_EQ(s->LastTriggered(), (TTimeStamp{0, 0})) << form.Form << " item " << i;
      EXPECT_EQ(copy.Events()->Items(i)->State(), TEventRunState::ersUnscheduled);
    }
  }
}

// The text the items write converts back into the very bytes they wrote, also for an
// unsigned value above the signed 32-bit range and a quote in a name.
TEST_F(ScheduleStream, TheTextFormGivesBackTheBytesTheItemsWrote) {
  for (const auto& row : KindRows()) AddItem(row.Setup);
  AddItem([](IOrbSchedule& s) {
    Daily(s);
    // 4'000'000'000 lies between 2'147'483'647, the signed 32-bit maximum, and 4'294'967'295, the
    // unsigned one. The name adds a quote, which the text form has to escape and the conversion
    // has to undo.
    s.SetEndType(sekTriggerCount);
    s.SetEndCount(4'000'000'000u);
  }).SetName("it's large");
  const std::string binary = ComponentToBinary(FHolder);
  const std::string text = HolderText(FHolder);
  // Both directions are compared, because a loss in one conversion could be hidden by a matching
  // loss in the other.
  EXPECT_EQ(ObjectTextToBinary(text), binary) << text;
  EXPECT_EQ(ObjectBinaryToText(binary), text);
}

// Texts written by hand or by other programs, read into a new item.
TEST_F(ScheduleStream, ReadsWhatTheWriterWouldNotWrite) {
  const TTimeStamp may7 = DateTimeToTimeStamp(EncodeDate(2013, 5, 7));
  const std::string midnight = "      StartDate = '2013/05/07 00:00:00.000'\n";
  const std::string weekly = midnight + "      RecurringType = srkWeekly\n";
  // Three spellings share this expected result. The integer 17 is 1 + 16, bits 0 and 4, which read
  // as Monday and Friday. 145 is 17 + 128, and the extra bit 7 names no day and is dropped. The
  // names come back in the order of the days, even when the text lists Friday first.
  const std::vector<std::string> mondayAndFriday =
      Lines({{"StartDate='2013/05/07 00:00:00.000'", "RecurringType=srkWeekly", "EndType=sekNone"},
             kFreqDefaults,
             {"Weekly_DaysOfWeek=[swdMonday, swdFriday]", "Weekly_Interval=1"}});
  const struct {
    const char* What;
    std::string Body;
    std::vector<std::string> Expected;  // what the item writes afterwards
    // `Time` counts milliseconds of the day: 14:03:09 is 50'589 seconds, and ".5" adds 5 ms, not
    // 500, as the field is read as a whole number. Hour 25 is accepted as 90'000'000 ms on May 7,
    // which the writer then shows as 01:00 on May 8.
    TTimeStamp StartDate;
  } rows[] = {
      {"short millisecond field",
       "      StartDate = '2013/05/07 14:03:09.5'\n",
       {"StartDate='2013/05/07 14:03:09.005'"},
       TTimeStamp{50'589'005, may7.Date}},
      {"other separators",
       "      StartDate = '2013-05-07T14:03:09,250'\n",
       {"StartDate='2013/05/07 14:03:09.250'"},
       TTimeStamp{50'589'250, may7.Date}},
      {"hour 25",
       "      StartDate = '2013/05/07 25:00:00.000'\n",
       {"StartDate='2013/05/08 01:00:00.000'"},
       TTimeStamp{90'000'000, may7.Date}},
      {"names in any case",
       midnight +
           "      RecurringType = SRKWEEKLY\n      Weekly_DaysOfWeek = [SWDfriday, swdmonday]\n",
       mondayAndFriday, may7},
      {"week days as the integer 17", weekly + "      Weekly_DaysOfWeek = 17\n", mondayAndFriday,
       may7},
      {"week days with the bit that names no day", weekly + "      Weekly_DaysOfWeek = 145\n",
       mondayAndFriday, may7},
      {"an end date at day 0",
       midnight + "      RecurringType = srkDaily\n      EndType = sekDate\n"
                  "      EndDate = '0000/00/00 00:00:00.000'\n",
       Lines({{"StartDate='2013/05/07 00:00:00.000'", "RecurringType=srkDaily", "EndType=sekDate",
               "EndDate='0000/00/00 00:00:00.000'"},
              kFreqDefaults,
              {"Daily_EveryWeekDay=True"}}),
       may7},
  };
  for (const auto& row : rows) {
    TEventHolder holder;
    ReadHolderText(holder, HolderWithItem(row.Body));
    // Must be fatal, since the next line takes item 0.
    ASSERT_EQ(holder.Events()->Count(), 1) << row.What;
    EXPECT_EQ(holder.Events()->Items(0)->Schedule()->StartDate(), row.StartDate) << row.What;
    const auto items = ItemLines(HolderText(holder));
    EXPECT_EQ(Joined(items.at(0)), Joined(row.Expected)) << row.What;
  }
}

// Values of 2^31 and more in unsigned keys are 64-bit integers in the stream; they read back.
TEST_F(ScheduleStream, LargeUnsignedValuesSurviveBothForms) {
  TRynEventCollectionItem& item = AddItem([](IOrbSchedule& s) {
    Daily(s);
    s.SetEndType(sekDayCount);
    s.SetEndCount(2'147'483'648u);
    // 4'294'967'295 is the largest unsigned 32-bit value, and 2'147'483'648 above is the first one
    // that no longer fits a signed 32-bit integer.
    Query<IOrbDailySchedule>(&s)->SetInterval(4'294'967'295u);
  });
  const std::string binary = ComponentToBinary(FHolder);
  // Looks for the 64-bit type byte anywhere in the stream, without tying the test to a position.
  EXPECT_NE(binary.find(std::string(1, static_cast<char>(TValueType::vaInt64))), std::string::npos);
  // One text comes straight from the holder and the other by way of the binary form. The line
  // break in the searched strings makes sure the number ends there.
  for (const std::string& text : {HolderText(FHolder), ObjectBinaryToText(binary)}) {
    EXPECT_NE(text.find("EndCount = 2147483648\n"), std::string::npos);
    EXPECT_NE(text.find("Daily_Interval = 4294967295\n"), std::string::npos);
    TEventHolder copy;
    ReadHolderText(copy, text);
    const auto& s = copy.Events()->Items(0)->Schedule();
    EXPECT_EQ(s->EndCount(), 2'147'483'648u);
    EXPECT_EQ(Query<IOrbDailySchedule>(s)->Interval(), 4'294'967'295u);
  }
  EXPECT_EQ(item.Schedule()->EndCount(), 2'147'483'648u);
}

// How the reading of one item fails: the class of the error and its message.
struct TReadFailRow {
  std::string Body;
  const char* Error;    // "read", "convert", "schedule" or "kind"
  const char* Message;  // the start of the message
};

const char* ErrorClass(const std::exception& e) {
  // The first cast that fits decides, so an error type derived from another one in this list must
  // be tested before its base.
  if (dynamic_cast<const EReadError*>(&e)) return "read";
  if (dynamic_cast<const EOrbScheduleError*>(&e)) return "schedule";
  if (dynamic_cast<const EConvertError*>(&e)) return "convert";
  if (const auto* io = dynamic_cast<const EInOutError*>(&e))
    return io->ErrorCode() == 23 ? "kind" : "io";
  return "other";
}

TEST_F(ScheduleStream, RefusedValuesStopTheReadingWithTheirError) {
  const std::string daily = "      RecurringType = srkDaily\n";
  const std::string weekly = "      RecurringType = srkWeekly\n";
  const std::string monthly = "      RecurringType = srkMonthly\n";
  const std::string yearly = "      RecurringType = srkYearly\n";
  // Many rows sit just past a limit: 4294967296 is 2^32, one above the largest count, and 86400000
  // ms is a full day, one above the last millisecond. The two "kind" rows use a key that does not
  // belong to the current recurring kind. One of them sets Daily_Interval before RecurringType, so
  // the kind has to come first in the stream. Their empty message matches any text.
  const TReadFailRow rows[] = {
      {"      StartDate = '2013/05/07 14:03:09'\n", "convert", "\"\" is an invalid integer"},
      {"      StartDate = ''\n", "convert", "\"\" is an invalid integer"},
      {"      StartDate = '2023/02/29 00:00:00.000'\n", "convert",
       "2023-2-29 is not a valid date specification"},
      {"      StartDate = '2013/0x/07 00:00:00.000'\n", "convert", "\"0x\" is an invalid integer"},
      {"      StartDate = 20130507\n", "read", "Property StartDate: String expected"},
      {"      RecurringType = 'srkDaily'\n", "read", "Property RecurringType: Identifier expected"},
      {"      RecurringType = srkHourly\n", "read", "Unknown value srkHourly for RecurringType"},
      {daily + "      EndCount = 'ten'\n", "read",
       "Property EndCount: Integer expected but string found"},
      {daily + "      EndCount = 4294967296\n", "read",
       "Value 4294967296 out of range for EndCount"},
      {daily + "      EndCount = -1\n", "read", "Value -1 out of range for EndCount"},
      {daily + "      Daily_EveryWeekDay = 1\n", "read",
       "Property Daily_EveryWeekDay: Boolean expected"},
      {daily + "      Freq_EndTime = 86400000\n", "schedule", "Invalid time specification"},
      {daily + "      Daily_Interval = 0\n", "schedule", "Interval should be larger than 0"},
      {weekly + "      Weekly_DaysOfWeek = [swdMonday, swdFunday]\n", "read",
       "Property Weekly_DaysOfWeek: "},
      {weekly + "      Weekly_DaysOfWeek = []\n", "schedule",
       "At least one day of the week should be specified"},
      {weekly + "      Weekly_DaysOfWeek = 128\n", "schedule",
       "At least one day of the week should be specified"},
      {weekly + "      Weekly_DaysOfWeek = swdMonday\n", "read",
       "Property Weekly_DaysOfWeek: Set expected"},
      {monthly + "      Monthly_Day = 0\n", "schedule",
       "Day values should fall in the range 1 .. 31"},
      {monthly + "      Monthly_IndexKind = sikWeekDay\n      Monthly_IndexValue = 2147483648\n",
       "read", "Value 2147483648 out of range for Monthly_IndexValue"},
      {yearly + "      Yearly_Month = 13\n", "schedule",
       "Month values should fall in the range 1 .. 12"},
      {"      Daily_Interval = 2\n" + daily, "kind", ""},
      {weekly + "      Monthly_Day = 3\n", "kind", ""},
  };
  for (const auto& row : rows) {
    TEventHolder holder;
    // A valid start date comes first. In the rows that bring their own StartDate, the key
    // therefore appears twice, and the second one causes the refusal.
    const std::string body = "      StartDate = '2013/05/07 00:00:00.000'\n" + row.Body;
    try {
      ReadHolderText(holder, HolderWithItem(body));
      ADD_FAILURE() << row.Body << "read without error";
    } catch (const std::exception& e) {
      EXPECT_STREQ(ErrorClass(e), row.Error) << row.Body << e.what();
      EXPECT_TRUE(std::string(e.what()).starts_with(row.Message)) << row.Body << e.what();
    }
  }
}

// Every cut of a valid binary stream, and every byte of it changed, is refused with a read
// error or read whole; nothing else may happen.
TEST_F(ScheduleStream, DamagedBinaryStreamsAreRefusedCleanly) {
  // Rows are picked by position below, so a change to the order of `KindRows` changes which value
  // types this test damages.
  const std::vector<TKindRow> rows = KindRows();
  // Dates, a Boolean, a count, a set and a negative index.
  for (const std::size_t k : {2u, 3u, 5u}) AddItem(rows[k].Setup);
  const std::string binary = ComponentToBinary(FHolder);
  // Runs from the empty stream to one byte short of the whole, and each of these must end in a
  // read error.
  for (std::size_t size = 0; size < binary.size(); ++size) {
    TEventHolder copy;
    EXPECT_THROW(BinaryToComponent(binary.substr(0, size), copy), EReadError) << size;
  }
  // The first four bytes stay as they are, and each later byte is replaced in turn by 0 and by
  // 255. A change may still leave a readable stream, so a read without an error passes too.
  for (std::size_t at = 4; at < binary.size(); ++at) {
    for (const char change : {'\x00', '\xFF'}) {
      std::string damaged = binary;
      damaged[at] = change;
      TEventHolder copy;
      try {
        // Only errors derived from `Exception` are accepted here. Any other exception leaves the
        // test body and fails the test.
        BinaryToComponent(damaged, copy);
      } catch (const Exception&) {
        // any clear refusal: a read error, or a value its setter refuses
      }
    }
  }
}

}  // namespace

}  // namespace orb
