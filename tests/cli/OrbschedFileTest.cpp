// orbsched --file: the schedule of an event item in a form file written by the stream writer.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cli/ScheduleFromFile.h"
#include "engine/OrbSchedule.h"
#include "events/RynEventCollection.h"
#include "events/RynScheduleThread.h"
#include "tests/cli/OrbschedProcess.h"
#include "toolkit/Component.h"
#include "toolkit/Filer.h"
#include "toolkit/ObjectText.h"
#include "toolkit/PublishedProperties.h"
#include "toolkit/SysUtils.h"

namespace orb {

namespace {

// A form that publishes a collection of events, as the test application's form does.
class TEventForm : public TComponent {
 public:
  explicit TEventForm(TComponent* owner)
      : TComponent(owner), FColl(std::make_unique<TRynEventCollection>(this)) {}
  std::string_view ClassName() const override { return "TEventForm"; }
  const TPublishedProperties& Properties() const override { return ClassProperties(); }
  static const TPublishedProperties& ClassProperties() {
    using T = TEventForm;
    // Built on the first call and then shared by the forms of this class. The first argument links
    // to the properties of TComponent, so this list adds to the inherited ones and does not
    // replace them.
    static const TPublishedProperties props(
        &TComponent::ClassProperties(),
        {
            TPublished<T>::String<&T::Caption, &T::SetCaption>("Caption"),
            TPublished<T>::Collection<&T::Coll>("coll"),
        });
    return props;
  }
  const std::string& Caption() const { return FCaption; }
  void SetCaption(std::string_view value) { FCaption = value; }
  TRynEventCollection* Coll() const { return FColl.get(); }

 private:
  std::string FCaption;
  std::unique_ptr<TRynEventCollection> FColl;
};

// Takes the day from the calendar date, then overwrites the time of day with milliseconds after
// midnight: 50'589'250 is 14 h (50'400'000) + 3 min (180'000) + 9.250 s, so 14:03:09.250.
TTimeStamp Stamp(std::int32_t year, std::uint16_t month, std::uint16_t day, std::int32_t ms) {
  TTimeStamp s = DateTimeToTimeStamp(EncodeDate(year, month, day));
  s.Time = ms;
  return s;
}

// The kind is set before the weekly part is touched, because weekly values are refused while
// another kind is active. 30'600'000 ms is 08:30, and interval 0 gives one trigger a day. From
// Monday 1 January 2024 with a week interval of 2, Monday and Friday fall on the 1st and 5th, the
// week of the 8th is skipped, then come the 15th and 19th; the count of 4 ends it there.
void MakeWeekly(IOrbSchedule& s) {
  s.SetStartDate(Stamp(2024, 1, 1, 0));
  s.SetRecurringType(TScheduleRecurringKind::srkWeekly);
  s.SetEndType(TScheduleEndKind::sekTriggerCount);
  s.SetEndCount(4);
  auto freq = Query<IOrbScheduleDayFrequency>(&s);
  freq->SetStartTime(30'600'000);
  freq->SetInterval(0);
  auto weekly = Query<IOrbWeeklySchedule>(&s);
  weekly->SetDaysOfWeek({TScheduleWeekDay::swdMonday, TScheduleWeekDay::swdFriday});
  weekly->SetInterval(2);
}

// The index kind must be set before the index value, since a value is refused while the kind does
// not support one. -1 counts from the end of the month, so with sikWeekDay it picks the last
// weekday: 31 March 2024 is a Sunday, which gives Friday the 29th. 61'200'000 ms is 17:00. No end
// is set here, so a run needs a limit, as the monthly row has with --max 3.
void MakeLastWeekdayOfMonth(IOrbSchedule& s) {
  s.SetStartDate(Stamp(2024, 3, 15, 36'000'000));
  s.SetRecurringType(TScheduleRecurringKind::srkMonthly);
  auto freq = Query<IOrbScheduleDayFrequency>(&s);
  freq->SetStartTime(61'200'000);
  freq->SetInterval(0);
  auto monthly = Query<IOrbMonthlySchedule>(&s);
  monthly->SetIndexKind(TScheduleIndexKind::sikWeekDay);
  monthly->SetIndexValue(-1);
}

TRynEventCollectionItem& AddItem(TEventForm& form, std::string_view name) {
  TRynEventCollectionItem& item = *form.Coll()->Add();
  item.SetName(name);
  return item;
}

// The text form of a form whose own collection is empty and whose child form holds three
// events: "hello" (one-shot, made at 2013-05-07 14:03:09.250), "weekly" and "monthly".
std::string WriteEventForm() {
  std::string binary;
  {
    // The clock must be fixed before an item is added: "hello" gets no start date below, so it
    // takes the moment it is made. The rows expect it to run at 14:03:09.000, without the 250 ms.
    const TFixedClock clock(TimeStampToDateTime(Stamp(2013, 5, 7, 50'589'250)));
    TEventForm form(nullptr);
    form.SetName("Form1");
    form.SetCaption("Schedule test");
    auto* child = new TEventForm(&form);
    child->SetName("Events");
    AddItem(*child, "hello");
    TRynEventCollectionItem& weekly = AddItem(*child, "weekly");
    weekly.SetCountMissedEvents(true);
    weekly.SetOnExecuteName("Form1Execute");
    MakeWeekly(*weekly.Schedule());
    MakeLastWeekdayOfMonth(*AddItem(*child, "monthly").Schedule());
    binary = ComponentToBinary(form);
  }
  // Comes after the block, when the forms built there are gone. A schedule thread left behind in
  // this process would make ReadingAFormMakesNoScheduleThread fail, which expects none to exist.
  FinishScheduleThread();
  return ObjectBinaryToText(binary);
}

struct TFileRow {
  std::vector<std::string> Args;  // after "run --file FILE"
  std::vector<std::string> Expected;
};

// Takes a form through the whole round trip: built in this process, written as text, then read by
// the program. The first row names no item and still finds "hello", because the outer collection
// is empty and the search goes on into the child form. At --now 14:00:00 the start of "hello" is
// still 3 min 9 s ahead, so that row needs no --from-start.
TEST(OrbschedFile, RunsTheScheduleOfAnItemWrittenByTheStream) {
  const TTempFile file(WriteEventForm());
  const TFileRow rows[] = {
      {{"--from-start"}, {"00001 (0001): 07-05-2013@14:03:09.000"}},
      {{"--item", "hello", "--now", "2013/05/07 14:00:00.000"},
       {"00001 (0001): 07-05-2013@14:03:09.000"}},
      {{"--item", "weekly", "--from-start"},
       {"00001 (0001): 01-01-2024@08:30:00.000", "00002 (0002): 05-01-2024@08:30:00.000",
        "00003 (0003): 15-01-2024@08:30:00.000", "00004 (0004): 19-01-2024@08:30:00.000"}},
      {{"--item=monthly", "--now=2024/03/15 10:00:00.000", "--max", "3"},
       {"00001 (0001): 29-03-2024@17:00:00.000", "00002 (0002): 30-04-2024@17:00:00.000",
        "00003 (0003): 31-05-2024@17:00:00.000"}},
  };
  for (const TFileRow& row : rows) {
    std::vector<std::string> args{"run", "--file", file.Path()};
    args.insert(args.end(), row.Args.begin(), row.Args.end());
    const TProcessResult result = RunOrbsched(args);
    const std::string name = row.Args.size() > 1 ? row.Args[1] : row.Args[0];
    EXPECT_EQ(result.ExitCode, 0) << name << ": " << result.Err;
    EXPECT_EQ(result.Err, "") << name;
    EXPECT_EQ(Lines(result.Out), row.Expected) << name << "\nstdout:\n" << result.Out;
  }
}

struct TBadFileRow {
  const char* Name;
  std::string Content;
  std::vector<std::string> Args;  // after "run --file FILE"
  std::string Reason;             // after "orbsched: FILE: "
};

// Names are matched by case, so 'Hello' does not find 'hello'. A value the schedule refuses is
// reported with its key behind the path of the file.
TEST(OrbschedFile, RefusesFilesThatDoNotHoldTheItem) {
  const TBadFileRow rows[] = {
      {"a value the schedule refuses",
       "object Form1: TForm1\n  coll = <\n    item\n      RecurringType = srkWeekly\n"
       "      Weekly_Interval = 0\n    end>\nend\n",
       {},
       "Weekly_Interval: Interval should be larger than 0"},
      {"a key before its kind",
       "object Form1: TForm1\n  coll = <\n    item\n      Monthly_Day = 3\n    end>\nend\n",
       {},
       "Monthly_Day: Unknown Run-Time error : 023"},
      {"no collection at all", "object Form1: TForm1\n  Left = 3\nend\n", {}, "no event item"},
      {"an empty collection", "object Form1: TForm1\n  coll = <>\nend\n", {}, "no event item"},
      {"no item of that name",
       "object Form1: TForm1\n  coll = <\n    item\n      Name = 'hello'\n    end>\nend\n",
       {"--item", "Hello"},
       "no event item named 'Hello'"},
  };
  for (const TBadFileRow& row : rows) {
    const TTempFile file(row.Content);
    std::vector<std::string> args{"run", "--file", file.Path()};
    args.insert(args.end(), row.Args.begin(), row.Args.end());
    const TProcessResult result = RunOrbsched(args);
    EXPECT_EQ(result.ExitCode, 2) << row.Name;
    EXPECT_EQ(result.Out, "") << row.Name;
    EXPECT_EQ(result.Err, "orbsched: " + file.Path() + ": " + row.Reason + "\n") << row.Name;
  }
}

// An item in the text form: its name and a one-shot start on 7 May 2013 at `hour`.
std::string Item(const std::string& name, int hour) {
  // %.2d pads the hour, so 5 becomes 05. The text has no line end of its own, because Coll puts
  // either the next item's line or the closing > behind it.
  return Format(
      "    item\n      Name = '%s'\n      StartDate = '2013/05/07 %.2d:00:00.000'\n    end",
      name.c_str(), hour);
}
// An empty list is written as <> on one line; otherwise an item starts on a new line after <, and
// > directly follows the last "end". The result closes with a line end, so callers can join
// several and append the "end" of the object.
std::string Coll(const std::string& prop, const std::vector<std::string>& items) {
  if (items.empty()) return Format("  %s = <>\n", prop.c_str());
  std::string text = Format("  %s = <", prop.c_str());
  for (const std::string& item : items) text.append("\n").append(item);
  return text.append(">\n");
}
// A one-shot item yields a single line with both counters at 1, so the hour alone tells which item
// was run.
std::string Line(int hour) {
  return Format("00001 (0001): 07-05-2013@%.2d:00:00.000", hour);
}

struct TShapeRow {
  const char* Shape;
  std::string Content;
  // The line run for each item asked for ("" = the first item).
  std::vector<std::pair<std::string, int>> Expected;
};

// Every collection of the form is searched, in stream order: side by side, in child objects,
// behind empty ones and behind values of every kind.
TEST(OrbschedFile, FindsTheItemInAnyCollectionOfTheForm) {
  const std::string head = "object Form1: TForm1\n  Left = 3\n  Caption = 'x'\n";
  const TShapeRow rows[] = {
      {"two collections side by side",
       head + Coll("coll", {Item("a", 1)}) + Coll("more", {Item("b", 2), Item("c", 3)}) + "end\n",
       {{"", 1}, {"a", 1}, {"b", 2}, {"c", 3}}},
      {"two child objects each holding a coll",
       head + "  object Child1: TPanel\n" + Coll("coll", {Item("a", 4)}) + "  end\n" +
           "  object Child2: TPanel\n  Tag = 1\n" + Coll("coll", {Item("b", 5)}) + "  end\nend\n",
       {{"", 4}, {"b", 5}}},
      {"an empty collection before the events",
       head + Coll("Lines", {}) + Coll("coll", {Item("a", 6), Item("b", 7)}) + "end\n",
       {{"", 6}, {"b", 7}}},
      {"empty items and empty collections between",
       "object Form1: TForm1\n  coll = <\n    item\n    end>\n" + Coll("x", {}) +
           Coll("y", {Item("z", 8)}) + "end\n",
       {{"z", 8}}},
      {"values of every kind around",
       "object Form1: TForm1\n  Font.Name = 'Sans'\n  Ratio = 1.5\n  Days = [a, b]\n"
       "  L = (\n    1\n    'x')\n  B = {\n    0102}\n  Ref = Form1.Button1\n" +
           Coll("coll", {Item("a", 9)}) + "  object Child1: TPanel\n    object Grand: TEdit\n" +
           Coll("coll", {Item("b", 10)}) + "    end\n  end\nend\n",
       {{"", 9}, {"b", 10}}},
      {"the first of two of the same name",
       head + Coll("coll", {Item("twice", 11)}) + Coll("other", {Item("twice", 12)}) + "end\n",
       {{"twice", 11}}},
  };
  for (const TShapeRow& row : rows) {
    const TTempFile file(row.Content);
    for (const auto& [name, hour] : row.Expected) {
      std::vector<std::string> args{"run", "--file", file.Path(), "--from-start"};
      if (!name.empty()) args.insert(args.end(), {"--item", name});
      const TProcessResult result = RunOrbsched(args);
      EXPECT_EQ(result.ExitCode, 0) << row.Shape << ", item " << name << ": " << result.Err;
      EXPECT_EQ(result.Out, Line(hour) + "\n") << row.Shape << ", item " << name;
    }
  }
}

// Reading a form makes no schedule thread, and keeps none of the items it passes.
TEST(OrbschedFile, ReadingAFormMakesNoScheduleThread) {
  // Calls ScheduleFromFormText directly and not the program, since the thread check at the end
  // sees this process alone. The hour is the index modulo 24, so i30 starts at 30 - 24 = 6, which
  // is 6 * 3'600'000 ms after midnight.
  std::vector<std::string> items;
  for (int i = 0; i < 50; ++i) items.push_back(Item(Format("i%d", i), i % 24));
  const std::string text = Format("object Form1: TForm1\n%send\n", Coll("coll", items).c_str());
  const TIntfPtr<IOrbSchedule> schedule = ScheduleFromFormText(text, "form", "i30");
  ASSERT_TRUE(schedule);
  EXPECT_EQ(schedule->StartDate().Time, 6 * 3'600'000);
  EXPECT_EQ(CurrentScheduleThread(), nullptr);
}

// A form of little but structure, with the item at its end: `count` empty collections, or
// `count` child objects with nothing in them.
std::string StructureForm(const char* shape, int count) {
  std::string text = "object Form1: TForm1\n";
  for (int i = 0; i < count; ++i) {
    // The string_view makes this compare characters; two plain pointers would compare addresses. A
    // shape other than "collections" gives child objects.
    text += std::string_view(shape) == "collections" ? Format("  c%d = <>\n", i)
                                                     : Format("  object o%d: TPanel\n  end\n", i);
  }
  return text + "  object Last: TPanel\n" + Coll("coll", {Item("last", 5)}) + "  end\nend\n";
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool MemoryCanBeLimited = false;  // the sanitizer reserves terabytes of addresses
#elif defined(__has_feature)
// Clang reports the sanitizer through __has_feature, GCC through the macro tested first. The call
// can stand only where __has_feature is defined, hence a branch of its own.
constexpr bool MemoryCanBeLimited = !__has_feature(address_sanitizer);
#else
constexpr bool MemoryCanBeLimited = true;
#endif

// Collections and objects that hold no item are not kept while the form is read: a form of
// them reads within a few times its size (it took some 30 times that).
TEST(OrbschedFile, StructureTakesLittleMoreMemoryThanItsText) {
  if (!MemoryCanBeLimited) GTEST_SKIP() << "no memory limit under AddressSanitizer";
  for (const char* shape : {"collections", "objects"}) {
    // A million entries make nearly 15 MB of collections (about 15 bytes each) or 31 MB of objects
    // (about 31 bytes each). The limit of 120 << 20 is 120 MiB, some four times the larger text,
    // so needing 30 times the text would break it for both shapes.
    const TTempFile file(StructureForm(shape, 1'000'000));
    const TProcessResult result = RunOrbschedWithMemoryLimit(
        {"run", "--file", file.Path(), "--from-start", "--item", "last"}, 120u << 20);
    EXPECT_EQ(result.ExitCode, 0) << shape << ": " << result.Err;
    EXPECT_EQ(result.Out, Line(5) + "\n") << shape;
  }
}

// Running out of memory is a refusal that says so, with the status of a refused file.
TEST(OrbschedFile, AFormTooLargeForTheMemoryIsRefused) {
  if (!MemoryCanBeLimited) GTEST_SKIP() << "no memory limit under AddressSanitizer";
  // The 60 MiB caption keeps the file under the 64 MiB at which it would be refused for its size,
  // so the limit of 150 MiB, two and a half times the text, is what the run meets.
  const TTempFile file("object Form1: TForm1\n  Caption = '" + std::string(60u << 20, 'x') + "'\n" +
                       Coll("coll", {Item("last", 5)}) + "end\n");
  const TProcessResult result =
      RunOrbschedWithMemoryLimit({"run", "--file", file.Path()}, 150u << 20);
  EXPECT_EQ(result.ExitCode, 2) << result.Err;
  EXPECT_EQ(result.Out, "");
  EXPECT_EQ(result.Err, "orbsched: " + file.Path() + ": too large for the memory at hand\n");
}

struct TUnreadableRow {
  std::string Path;
  std::string Reason;  // after "orbsched: PATH: "; empty: any one-line reason
};

TEST(OrbschedFile, RefusesAMissingOrMalformedFile) {
  const TTempFile malformed("object Form1: TForm1\n  coll = <\n    item\n");
  // /dev/zero never ends, so the reader has to stop at its own limit; a read to the end would not
  // return. The wording for the malformed file is left open: its report is checked by prefix and
  // by being one line.
  const TUnreadableRow rows[] = {
      {malformed.Path(), ""},
      {malformed.Path() + ".missing", "No such file or directory"},
      {"/", "Is a directory"},
      {"/dev/zero", "larger than 64 MiB, which no form file is"},
  };
  for (const TUnreadableRow& row : rows) {
    const TProcessResult result = RunOrbsched({"run", "--file", row.Path});
    EXPECT_EQ(result.ExitCode, 2) << row.Path;
    EXPECT_EQ(result.Out, "") << row.Path;
    const std::string prefix = "orbsched: " + row.Path + ": ";
    EXPECT_EQ(result.Err.substr(0, prefix.size()), prefix) << row.Path << ": " << result.Err;
    EXPECT_EQ(Lines(result.Err).size(), 1u) << row.Path << ": " << result.Err;
    if (!row.Reason.empty()) {
      EXPECT_EQ(result.Err, prefix + row.Reason + "\n");
    }
  }
}

}  // namespace

}  // namespace orb
