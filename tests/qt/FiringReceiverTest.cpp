// Scheduled events fired into a running Qt event loop: the `fired` signal and handlers run on
// the GUI thread, in order, and nothing reaches an item or a receiver that is gone.
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "EventHolder.h"
#include "FiringLog.h"
#include "events/OrbScheduler.h"
#include "events/RynEventDelivery.h"
#include "toolkit/qt/OrbDeliverTo.h"
#include "toolkit/qt/OrbFiringReceiver.h"
#include "toolkit/qt/OrbQtDateTime.h"

namespace orb {

namespace {

// Items or scheduler events are planned a few milliseconds after kStart, a clock moved by hand
// makes them due, and the tests then wait for work that the schedule thread hands over to the GUI
// thread. Results land in locals captured by reference. In the item tests the handlers or the
// reporter are in place first, then the owner is registered, the thread started and the clock
// moved. Those tests also finish the thread in their own body, because cleanup() runs only after
// their locals are destroyed.
constexpr TTimeStamp kStart{36'000'000, 738'000};  // a day at 10:00

// Goes through TDateTime, the type in which a reporter is given its moment.
QDateTime QtMoment(const TTimeStamp& stamp) {
  const TDateTime moment = TimeStampToDateTime(stamp);
  return QDateTime(DateTimeToQDate(moment), DateTimeToQTime(moment));
}

}  // namespace

class FiringReceiverTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs init before and cleanup after each test slot, so a schedule thread is not carried
  // from one test to the next.
  void init() { FinishScheduleThread(); }
  void cleanup() { FinishScheduleThread(); }

  void firingsArriveAsSignalsOnTheGuiThreadInOrder() {
    TManualClock clock(kStart);
    TEventHolder holder;
    // "b" is added first but due later, so the expected order a, b can only come from the due
    // moments, not from the order in the collection. Neither has a handler: only the reporter
    // tells of them.
    Plan(holder, "b", After(kStart, 20), {});
    Plan(holder, "a", After(kStart, 10), {});
    TOrbFiringReceiver receiver;
    QStringList names;
    QList<QDateTime> moments;
    bool onGuiThread = true;
    connect(&receiver, &TOrbFiringReceiver::fired, this,
            [&](const QString& name, const QDateTime& moment) {
              names << name;
              moments << moment;
              onGuiThread = onGuiThread && QThread::currentThread() == qApp->thread();
            });
    ReportFirings(receiver.Reporter());
    RegisterEventOwner(holder);
    StartScheduleThread();
    clock.Set(After(kStart, 10));
    // QTRY_COMPARE keeps the event loop turning while it waits; a plain blocking wait would leave
    // the queued signal undelivered.
    QTRY_COMPARE(names.size(), 1);
    clock.Set(After(kStart, 20));
    QTRY_COMPARE(names.size(), 2);
    QCOMPARE(names, (QStringList{"a", "b"}));
    QCOMPARE(moments, (QList<QDateTime>{QtMoment(After(kStart, 10)), QtMoment(After(kStart, 20))}));
    QVERIFY(onGuiThread);
    FinishScheduleThread();
  }

  void aHandlerRunsOnTheGuiThreadInsteadOfTheScheduleThread() {
    TManualClock clock(kStart);
    TEventHolder holder;
    TOrbFiringReceiver receiver;
    std::vector<std::thread::id> threads;
    std::vector<TEventRunState> states;
    TRynEventCollectionItem& item =
        Plan(holder, "gui", After(kStart, 10),
             RunThrough(receiver.Poster(), [&](TRynEventCollectionItem* sender, bool isSnooze) {
               threads.push_back(std::this_thread::get_id());
               states.push_back(sender->State());
               QVERIFY(!isSnooze);
             }));
    RegisterEventOwner(holder);
    StartScheduleThread();
    clock.Set(After(kStart, 10));
    QTRY_COMPARE(threads.size(), std::size_t{1});
    // The test body itself runs on the GUI thread, so its own id is the one to expect.
    QCOMPARE(threads[0], std::this_thread::get_id());
    // The run on the schedule thread is over by then: the one-shot event has finished.
    QCOMPARE(states[0], TEventRunState::ersFinished);
    QCOMPARE(item.State(), TEventRunState::ersFinished);
    FinishScheduleThread();
  }

  // While a handler on the GUI thread takes its time, the schedule thread fires other items:
  // the handler does not hold the schedule thread's lock.
  void aSlowHandlerOnTheGuiThreadHoldsUpNoOtherItem() {
    TManualClock clock(kStart);
    TEventHolder holder;
    TOrbFiringReceiver receiver;
    TFiringLog log;
    bool otherFiredMeanwhile = false;
    Plan(holder, "slow", After(kStart, 10),
         RunThrough(receiver.Poster(), [&](TRynEventCollectionItem* sender, bool) {
           QCOMPARE(sender->State(), TEventRunState::ersFinished);
           clock.Set(After(kStart, 20));  // the other item is due now
           // This blocks the GUI thread inside the handler. "other" has a plain handler that
           // records on the schedule thread, so the wait succeeds only if that thread can go on
           // firing meanwhile.
           otherFiredMeanwhile = log.WaitFor(1).size() == 1;
           log.Record(*sender);
         }));
    Plan(holder, "other", After(kStart, 20), log.Handler());
    RegisterEventOwner(holder);
    StartScheduleThread();
    clock.Set(After(kStart, 10));
    // Asks for no firings, so the log is only polled here and QTRY_COMPARE is free to run the
    // posted handler.
    QTRY_COMPARE(log.WaitFor(0).size(), std::size_t{2});
    QVERIFY(otherFiredMeanwhile);
    // "slow" is due first but records itself only after its wait for "other", hence this order.
    QCOMPARE(Names(log.WaitFor(0)), (std::vector<std::string>{"other", "slow"}));
    FinishScheduleThread();
  }

  void workForAnItemThatIsGoneIsDropped() {
    TManualClock clock(kStart);
    TEventHolder holder;
    TOrbFiringReceiver receiver;
    int calls = 0;
    Plan(holder, "doomed", After(kStart, 10),
         RunThrough(receiver.Poster(), [&](TRynEventCollectionItem*, bool) { ++calls; }));
    std::mutex mutex;
    std::condition_variable ran;
    bool done = false;
    // Called when the item has fired; it tells the test that the firing is over without needing
    // the event loop.
    ReportFirings([&](const std::string&, TDateTime) {
      {
        std::lock_guard lock(mutex);
        done = true;
      }
      ran.notify_all();
    });
    RegisterEventOwner(holder);
    StartScheduleThread();
    clock.Set(After(kStart, 10));
    {
      // Waits on a condition variable on purpose: QTRY_COMPARE would turn the event loop and run
      // the handler before the item is deleted.
      std::unique_lock lock(mutex);
      QVERIFY(ran.wait_for(lock, std::chrono::seconds(10), [&] { return done; }));
    }
    delete holder.Events()->Items(0);  // before the event loop has run the handler
    QCoreApplication::processEvents();
    QCOMPARE(calls, 0);
    FinishScheduleThread();
  }

  void aReceiverThatIsGoneDropsWhatComesAfter() {
    auto receiver = std::make_unique<TOrbFiringReceiver>();
    // Both callables are kept beyond the receiver's life and are called again after the reset.
    const TOrbFiringReceiver::TReporter report = receiver->Reporter();
    const TOrbFiringReceiver::TPoster post = receiver->Poster();
    QSignalSpy spy(receiver.get(), &TOrbFiringReceiver::fired);
    report("early", TimeStampToDateTime(kStart));
    // The early report has to get through first, otherwise silence after the reset would prove
    // nothing.
    QTRY_COMPARE(spy.size(), 1);
    receiver.reset();
    bool ran = false;
    report("late", TimeStampToDateTime(kStart));
    post([&] { ran = true; });
    QCoreApplication::processEvents();
    QVERIFY(!ran);
  }

  void aDeliveredHandlerRunsOnTheReceiversThreadWithItsFiring() {
    TManualClock clock(kStart);
    QObject window;
    std::vector<Firing> firings;
    bool onGuiThread = true;
    TIntfPtr<IOrbSchedule> once = CreateSchedule();
    once->SetStartDate(After(kStart, 10));
    Scheduler scheduler;
    scheduler.add("tick", once, deliver_to(window, [&](const Firing& firing) {
                    firings.push_back(firing);
                    onGuiThread = onGuiThread && QThread::currentThread() == qApp->thread();
                  }));
    // No StartScheduleThread here: adding the event to the scheduler is enough for it to fire.
    clock.Set(After(kStart, 10));
    QTRY_COMPARE(firings.size(), std::size_t{1});
    QCOMPARE(firings[0].name, std::string("tick"));
    QCOMPARE(firings[0].trigger_count, 1u);
    QVERIFY(onGuiThread);
  }

  void deliveriesToAReceiverThatIsGoneAreDropped() {
    auto window = std::make_unique<QObject>();
    std::vector<int> calls;
    const auto deliver = deliver_to(*window, [&](int n) { calls.push_back(n); });
    deliver(1);
    QCoreApplication::processEvents();
    // Of the three calls only the first has its turn of the event loop before the reset. Qt
    // discards what is still queued for a destroyed object, which takes care of 2, and 3 finds no
    // receiver, so calls stays {1}.
    deliver(2);  // queued when the receiver goes
    window.reset();
    deliver(3);
    QCoreApplication::processEvents();
    QCOMPARE(calls, std::vector<int>{1});
  }

 private:
  // Gives the item its due moment directly, without a schedule. The item belongs to the holder's
  // collection, so the reference is good only until it is deleted there.
  TRynEventCollectionItem& Plan(TEventHolder& holder, const char* name, const TTimeStamp& due,
                                TScheduledEventExecute handler) {
    TRynEventCollectionItem* item = holder.Events()->Add();
    item->SetName(name);
    item->SetOnExecute(std::move(handler));
    item->Plan(due);
    return *item;
  }
};

}  // namespace orb

QTEST_MAIN(orb::FiringReceiverTest)
#include "FiringReceiverTest.moc"
