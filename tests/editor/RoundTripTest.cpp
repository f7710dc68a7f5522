// SetSchedule, then OK without touching anything, leaves every value the schedule keeps as it
// was: over generated schedules of every kind, pattern, frequency row, interval unit and end.
#include <QPushButton>
#include <random>
#include <string>
#include <vector>

#include "EditorFixture.h"
#include "EditorTests.h"
#include "engine/OrbSchedule.h"
#include "events/RynScheduleValues.h"

namespace orb {

namespace {

using enum TScheduleRecurringKind;

// Milliseconds in one millisecond, one second, one minute and one hour. MakeFrequency draws one of
// them for each bound.
constexpr std::uint32_t Units[] = {1, 1'000, 60'000, 3'600'000};
constexpr std::uint32_t DayMSecs = 86'400'000;

// The values a schedule keeps, by key, as the stream writes them; empty for keys not written.
std::vector<std::string> KeptValues(IOrbSchedule& schedule) {
  const auto written = ScheduleKeysWritten(schedule);
  std::vector<std::string> values;
  for (std::size_t key = 0; key < ScheduleKeyCount; ++key) {
    // A key that is not written still takes a slot, so a value's index stays its key and two lists
    // compare key by key.
    values.push_back(written[key] ? ScheduleValueText(ScheduleValue(schedule, key)) : "");
  }
  return values;
}

std::string Describe(const std::vector<std::string>& values) {
  std::string text;
  for (std::size_t key = 0; key < values.size(); ++key) {
    // Names are looked up by position, so this needs a list with one entry per key, as KeptValues
    // returns it.
    if (!values[key].empty()) text += std::string(ScheduleKeys[key].Name) + "=" + values[key] + " ";
  }
  return text;
}

// Settings drawn from a fixed seed, each through the engine's setters.
class TScheduleMaker {
 public:
  // The generator gives the same numbers on each run, but the standard leaves the algorithm of
  // uniform_int_distribution to the library, so the schedules can differ between standard
  // libraries.
  explicit TScheduleMaker(unsigned seed) : FRandom(seed) {}

  // The kind has to be set before MakeKind, which reads it back to choose the part to fill. For a
  // one-shot, pattern and row have no effect, and a repeated case only draws new random values.
  TIntfPtr<IOrbSchedule> Make(int kind, int pattern, int row, int end) {
    TIntfPtr<IOrbSchedule> s = CreateSchedule();
    s->SetStartDate(Stamp());
    s->SetRecurringType(static_cast<TScheduleRecurringKind>(kind));
    MakeKind(*s, pattern);
    if (kind != static_cast<int>(srkOneShot)) MakeFrequency(*s, row);
    MakeEnd(*s, end);
    return s;
  }

 private:
  std::uint32_t Below(std::uint32_t limit) {
    // The distribution includes both its ends, hence limit - 1: Below(7) gives 0 to 6. The limit
    // must be at least 1, since 0 would wrap to 4294967295 and let any value through.
    return std::uniform_int_distribution<std::uint32_t>(0, limit - 1)(FRandom);
  }
  template <class T, std::size_t N>
  T Pick(const T (&values)[N]) {
    return values[Below(N)];
  }

  // Any day the date pickers show, at any millisecond.
  TTimeStamp Stamp() {
    const std::int32_t first = DateTimeToTimeStamp(EncodeDate(100, 1, 1)).Date;
    const std::int32_t last = DateTimeToTimeStamp(EncodeDate(9999, 12, 31)).Date;
    // Adding 1 to the distance lets the last day be drawn too. Braced initialisers are evaluated
    // left to right, so the time is drawn before the date.
    return {static_cast<std::int32_t>(Below(DayMSecs)),
            first + static_cast<std::int32_t>(Below(static_cast<std::uint32_t>(last - first + 1)))};
  }
  std::uint32_t Interval() {
    // The last value is the largest unsigned 32-bit number; a field that showed it as signed would
    // read -1.
    constexpr std::uint32_t intervals[] = {1, 2, 7, 12, 31, 1000, 4'294'967'295u};
    return Pick(intervals);
  }
  // An interval of the day frequency, a whole number of a unit.
  std::uint32_t DayInterval(std::uint32_t unit) {
    // The result runs from one unit to one unit short of a day. For hours, 86400000 / 3600000 - 1
    // is 23, so the number is 1 to 23; a full 24 hours would be refused.
    const std::uint32_t number = 1 + Below(DayMSecs / unit - 1);
    return number * unit;
  }

  void MakeKind(IOrbSchedule& s, int pattern) {
    switch (s.RecurringType()) {
      case srkOneShot:
        break;
      case srkDaily: {
        const auto daily = Query<IOrbDailySchedule>(&s);
        daily->SetEveryWeekDay(pattern == 0);
        if (pattern != 0) daily->SetInterval(Interval());
        break;
      }
      case srkWeekly: {
        const auto weekly = Query<IOrbWeeklySchedule>(&s);
        TScheduleWeekDays days;
        // Runs from 1 to 127, so at least one of the seven bits is set. With 66, which is 2 + 64,
        // the loop includes days 1 and 6.
        const std::uint32_t bits = 1 + Below(127);
        for (int day = 0; day < 7; ++day) {
          if (bits & (1u << day)) days.Include(static_cast<TScheduleWeekDay>(day));
        }
        weekly->SetDaysOfWeek(days);
        weekly->SetInterval(Interval());
        break;
      }
      case srkMonthly: {
        const auto monthly = Query<IOrbMonthlySchedule>(&s);
        MakeDayOrIndex(*monthly, pattern);
        monthly->SetInterval(Interval());
        break;
      }
      case srkYearly: {
        const auto yearly = Query<IOrbYearlySchedule>(&s);
        MakeDayOrIndex(*yearly, pattern);
        yearly->SetMonth(1 + Below(12));
        yearly->SetInterval(Interval());
        break;
      }
    }
  }
  template <class K>
  void MakeDayOrIndex(K& part, int pattern) {
    // Zero is left out because the schedule refuses it as an index value. The last entry is the
    // smallest 32-bit integer, written as a difference because 2147483648 does not fit an int.
    constexpr std::int32_t indexes[] = {1, 2, 3, 4, -1, 5, -2, 2'147'483'647, -2'147'483'647 - 1};
    if (pattern == 0) {
      part.SetIndexKind(TScheduleIndexKind::sikNone);
      part.SetDay(1 + Below(31));
    } else {
      part.SetIndexKind(static_cast<TScheduleIndexKind>(1 + Below(10)));
      part.SetIndexValue(Pick(indexes));
    }
  }

  // Row 0 once at a time, 1 every interval, 2 and 3 random bounds (3 with the upper bound at
  // or below the lower one); the units of the bounds are drawn one by one.
  void MakeFrequency(IOrbSchedule& s, int row) {
    const auto frequency = Query<IOrbScheduleDayFrequency>(&s);
    // Stops short of the last millisecond so that a later end exists. With the largest start,
    // 86399998, the end is drawn with Below(1) and becomes 86399999; a start one higher would call
    // Below(0).
    const std::uint32_t start = Below(DayMSecs - 1);
    frequency->SetStartTime(start);
    frequency->SetEndTime(row == 0 ? start : start + 1 + Below(DayMSecs - start - 1));
    const std::uint32_t lower = DayInterval(Pick(Units));
    frequency->SetInterval(lower);
    std::uint32_t upper = row == 1 ? 0 : DayInterval(Pick(Units));
    // A single time gets an upper bound of 0 or a random one, about half and half, so it is also
    // tried with both bounds set.
    if (row == 0) upper = Below(2) == 0 ? 0 : upper;
    // Row 2 is not capped, so its upper bound may also fall below the lower one by chance; row 3
    // makes sure it is never above.
    if (row == 3) upper = std::min(upper, lower);
    frequency->SetInterval2(upper);
  }

  void MakeEnd(IOrbSchedule& s, int end) {
    s.SetEndType(static_cast<TScheduleEndKind>(end));
    if (end == static_cast<int>(TScheduleEndKind::sekDate)) s.SetEndDate(Stamp());
    constexpr std::uint32_t counts[] = {0, 1, 10, 2000, 4'294'967'295u};
    // The comparison covers both kinds that use a count, events and days. A count of 0 belongs
    // here too, although such a schedule never fires.
    if (end >= static_cast<int>(TScheduleEndKind::sekTriggerCount)) s.SetEndCount(Pick(counts));
  }

  // The draws share this one sequence, so adding, dropping or reordering one changes the schedules
  // made after it.
  std::mt19937 FRandom;
};

}  // namespace

// QtTest calls init and cleanup around each test function and each data row. The loops of
// loadThenOkKeepsEveryValue run inside one function, so its schedules pass through the same dialog
// one after another.
class TRoundTripTest : public QObject {
  Q_OBJECT
  TEditorFixture F;

 private slots:
  void init() { F.Create(); }
  void cleanup() { F.Destroy(); }

  // Each kind with each of its patterns, frequency rows and ends, several times over.
  void loadThenOkKeepsEveryValue() {
    TScheduleMaker maker(20261221);
    int cases = 0;
    // Three rounds of 5 kinds, 2 patterns, 4 rows and 4 ends make 480 schedules.
    for (int round = 0; round < 3; ++round) {
      for (int kind = 0; kind <= 4; ++kind) {
        for (int pattern = 0; pattern < 2; ++pattern) {
          for (int row = 0; row < 4; ++row) {
            for (int end = 0; end < 4; ++end) {
              const TIntfPtr<IOrbSchedule> s = maker.Make(kind, pattern, row, end);
              // Taken before the dialog sees the schedule, because OK writes into this same
              // object.
              const std::vector<std::string> before = KeptValues(*s);
              F.Dialog().show();
              F.Dialog().SetSchedule(s);
              F.Dialog().AppEventsIdle();
              F.Get<QPushButton>("btnOk")->click();
              const QStringList errors = TEditorFixture::TakeErrors();
              const std::vector<std::string> after = KeptValues(*s);
              if (!errors.isEmpty() || before != after) {
                // QFAIL returns from the function, so the first schedule that differs ends the
                // test and is printed as loaded and as stored.
                QFAIL(qPrintable(QStringLiteral("loaded %1\nstored %2\nerrors %3")
                                     .arg(QString::fromStdString(Describe(before)),
                                          QString::fromStdString(Describe(after)),
                                          errors.join(QLatin1Char('|')))));
              }
              ++cases;
            }
          }
        }
      }
    }
    QVERIFY(cases > 0);
  }

  // The schedules of the report: random bounds the lower bound's unit cannot show, and equal
  // bounds, come back as they were.
  void reportedRandomBoundsAreKept_data() {
    QTest::addColumn<uint>("lower");
    QTest::addColumn<uint>("upper");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("shownLower");
    QTest::addColumn<QString>("shownUpper");
    // 150 s is 2.5 minutes, so minutes cannot show both bounds, although 60 s alone would be 1
    // minute.
    QTest::newRow("60 s .. 150 s") << 60'000u << 150'000u << "Seconds"
                                   << "60"
                                   << "150";
    // 2500 ms is no whole number of seconds, which takes both bounds down to milliseconds.
    QTest::newRow("2 s .. 2.5 s") << 2'000u << 2'500u << "Milliseconds"
                                  << "2000"
                                  << "2500";
    QTest::newRow("1 h .. 1 h") << 3'600'000u << 3'600'000u << "Hours"
                                << "1"
                                << "1";
    // An upper bound below the lower one is shown as it stands, neither swapped nor raised.
    QTest::newRow("2 h .. 1 h") << 7'200'000u << 3'600'000u << "Hours"
                                << "2"
                                << "1";
  }
  void reportedRandomBoundsAreKept() {
    QFETCH(uint, lower);
    QFETCH(uint, upper);
    QFETCH(QString, unit);
    QFETCH(QString, shownLower);
    QFETCH(QString, shownUpper);
    const TIntfPtr<IOrbSchedule> s = CreateSchedule();
    s->SetRecurringType(srkDaily);
    const auto frequency = Query<IOrbScheduleDayFrequency>(s);
    frequency->SetStartTime(8 * 3'600'000);
    frequency->SetEndTime(17 * 3'600'000);
    frequency->SetInterval(lower);
    frequency->SetInterval2(upper);
    F.Dialog().SetSchedule(s);
    TEditorFixture::WaitIdle();
    QCOMPARE(F.Combo("cbFreqIntervalUnit1")->currentText(), unit);
    QCOMPARE(F.Edit("edFreqInterval1")->text(), shownLower);
    QCOMPARE(F.Edit("edFreqInterval2")->text(), shownUpper);
    // Tabbing through the fields is no edit.
    F.Edit("edFreqInterval2")->setFocus();
    QTest::keyClick(F.Edit("edFreqInterval2"), Qt::Key_Tab);
    F.Get<QPushButton>("btnOk")->click();
    QVERIFY(TEditorFixture::TakeErrors().isEmpty());
    QCOMPARE(frequency->Interval(), lower);
    QCOMPARE(frequency->Interval2(), upper);
  }

  // An edit of either bound after the load brings the check back.
  void anEditAfterTheLoadIsChecked() {
    const TIntfPtr<IOrbSchedule> s = CreateSchedule();
    s->SetRecurringType(srkDaily);
    const auto frequency = Query<IOrbScheduleDayFrequency>(s);
    frequency->SetStartTime(8 * 3'600'000);
    frequency->SetEndTime(17 * 3'600'000);
    frequency->SetInterval(3'600'000);
    frequency->SetInterval2(3'600'000);
    F.Dialog().SetSchedule(s);
    TEditorFixture::WaitIdle();
    // The fields now read 2 and 1 hours, the same pair that reportedRandomBoundsAreKept lets
    // through when it was loaded and not typed.
    F.Edit("edFreqInterval1")->setText(QStringLiteral("2"));
    F.Get<QPushButton>("btnOk")->click();
    QVERIFY(TEditorFixture::TakeErrors().isEmpty());
    QCOMPARE(frequency->Interval(), 7'200'000u);
    // The upper bound is raised instead of refused: from 1 hour to 3, one hour above the new lower
    // bound.
    QCOMPARE(frequency->Interval2(), 10'800'000u);
  }
};

// The result is qExec's: 0 when no test failed.
int RunRoundTripTests(int argc, char** argv) {
  TRoundTripTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "RoundTripTest.moc"

}  // namespace orb
