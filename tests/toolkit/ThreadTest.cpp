/*
 * Checks the life cycle of TThread and the locking of TCriticalSection with real threads.
 * TLoopThread supplies a body that counts until it is told to terminate, or throws at once, and
 * the tests watch it through atomics. WaitUntil polls for events whose moment is unknown, while
 * fixed pauses of 20 ms give something that must not happen the time to happen. The lock tests
 * need a second thread as competitor because the holder itself may enter again; plain variables
 * set there are read after a join or under the lock.
 */
#include "toolkit/Thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <stdexcept>
#include <thread>

#include "toolkit/CriticalSection.h"

namespace orb {

namespace {

using namespace std::chrono_literals;

// Waits up to `limit` for `done`; true when it came.
template <class Pred>
bool WaitUntil(Pred done, std::chrono::milliseconds limit = 2000ms) {
  const auto until = std::chrono::steady_clock::now() + limit;
  // The condition is tried before the time, so one that already holds succeeds without any sleep.
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

// Counts its loops until terminated; optionally fails at once.
class TLoopThread : public TThread {
 public:
  // `deleted` is set by the destructor and must therefore outlive the thread object.
  explicit TLoopThread(bool suspended, bool fail = false, std::atomic<bool>* deleted = nullptr)
      : FFail(fail), FDeleted(deleted) {
    if (!suspended) Start();  // only once the object is whole
  }
  // Stops the body here, while the members it uses still exist. After this destructor the derived
  // part is gone, and a body still running would touch Loops after its end. The flag is set last,
  // so a true value means that the body is over.
  ~TLoopThread() override {
    TerminateAndWait();
    if (FDeleted) FDeleted->store(true);
  }
  std::atomic<int> Loops{0};
  std::atomic<bool> RanOnOtherThread{false};

 protected:
  // The exception leaves before the first loop, so a failing thread ends without being terminated
  // and keeps Loops at 0.
  void Execute() override {
    RanOnOtherThread = IsCurrentThread();
    if (FFail) throw std::runtime_error("body failed");
    while (!Terminated()) {
      ++Loops;
      std::this_thread::sleep_for(1ms);
    }
  }

 private:
  bool FFail;
  std::atomic<bool>* FDeleted;
};

TEST(Thread, CreatedSuspendedRunsNothingUntilResumed) {
  TLoopThread t(true);
  // Gives a body that was started too early the time to count, which the check of Loops would then
  // show.
  std::this_thread::sleep_for(20ms);
  EXPECT_TRUE(t.Suspended());
  EXPECT_EQ(t.Loops, 0);
  t.Resume();
  EXPECT_FALSE(t.Suspended());
  EXPECT_TRUE(WaitUntil([&] { return t.Loops > 0; }));
  EXPECT_TRUE(t.RanOnOtherThread);
  EXPECT_FALSE(t.IsCurrentThread());
  t.TerminateAndWait();
  EXPECT_TRUE(t.Finished());
  EXPECT_FALSE(t.FatalException());
}

TEST(Thread, ResumeTwiceStartsOneBody) {
  TLoopThread t(true);
  t.Resume();
  // The second call must neither start another body nor disturb the one that runs.
  t.Resume();
  t.TerminateAndWait();
  EXPECT_TRUE(t.Finished());
}

TEST(Thread, StartedFromTheDerivedConstructorRunsAtOnce) {
  TLoopThread t(false);
  EXPECT_FALSE(t.Suspended());
  EXPECT_TRUE(WaitUntil([&] { return t.Loops > 0; }));
}

TEST(Thread, NeverResumedThreadIsDestroyedWithoutWaiting) {
  auto* t = new TLoopThread(true);
  t->WaitFor();  // returns at once
  // The thread counts as finished only when a body has run to its end, and here none was started.
  EXPECT_FALSE(t->Finished());
  delete t;
}

TEST(Thread, DestructorWaitsForTheBody) {
  std::atomic<bool> deleted{false};
  auto* t = new TLoopThread(false, false, &deleted);
  // Makes sure the body is in its loop, so that the delete really has something to wait for.
  ASSERT_TRUE(WaitUntil([&] { return t->Loops > 0; }));
  delete t;
  EXPECT_TRUE(deleted);
}

TEST(Thread, FailingBodyKeepsItsException) {
  TLoopThread t(false, true);
  // No Terminate is needed because the exception ends the body. It is kept in the object and
  // rethrown below to check its type.
  t.WaitFor();
  EXPECT_TRUE(t.Finished());
  ASSERT_TRUE(t.FatalException());
  EXPECT_THROW(std::rethrow_exception(t.FatalException()), std::runtime_error);
}

TEST(Thread, FreeOnTerminateDeletesTheObjectWhenTheBodyEnds) {
  std::atomic<bool> deleted{false};
  // Created suspended so that the flag is set before the body can end. After Resume the pointer
  // stays valid until Terminate, because nothing else ends the loop.
  auto* t = new TLoopThread(true, false, &deleted);
  t->SetFreeOnTerminate(true);
  EXPECT_TRUE(t->FreeOnTerminate());
  t->Resume();
  ASSERT_TRUE(WaitUntil([&] { return t->Loops > 0; }));
  t->Terminate();  // the last touch: the object is gone once the body sees it
  EXPECT_TRUE(WaitUntil([&] { return deleted.load(); }));
}

TEST(CriticalSection, HolderMayEnterAgain) {
  TCriticalSection cs;
  cs.Enter();
  cs.Enter();
  cs.Leave();
  cs.Leave();
  SUCCEED();
}

TEST(CriticalSection, KeepsOtherThreadsOutWhileHeld) {
  TCriticalSection cs;
  std::atomic<bool> entered{false};
  cs.Enter();
  std::thread other([&] {
    std::lock_guard guard(cs);
    entered = true;
  });
  std::this_thread::sleep_for(20ms);
  EXPECT_FALSE(entered);
  // Must come before the join: the other thread waits for this lock, and joining it first would
  // never return.
  cs.Leave();
  other.join();
  EXPECT_TRUE(entered);
}

TEST(CriticalSection, TryEnterFailsFromAnotherThreadWhileHeld) {
  TCriticalSection cs;
  std::lock_guard guard(cs);
  bool got = true;
  // Tried on a thread of its own, as the holder would simply get in again. The join finishes the
  // write to `got` before it is read.
  std::thread([&] { got = cs.TryEnter(); }).join();
  EXPECT_FALSE(got);
  EXPECT_TRUE(cs.TryEnter());  // the holder itself may
  cs.Leave();
}

// A holder that entered twice leaves the lock entirely, for a wait or for work of its own, and
// holds it as often as before afterwards.
TEST(CriticalSection, TheHolderLeavesEntirelyAndEntersAsOftenAgain) {
  TCriticalSection cs;
  // The _any variant is needed because the lock is a TCriticalSection, while
  // std::condition_variable works only with a unique_lock on a std::mutex.
  std::condition_variable_any changed;
  bool done = false;
  cs.Enter();
  cs.Enter();
  std::thread other([&] {
    std::lock_guard guard(cs);  // enters while the holder waits
    done = true;
    changed.notify_all();
  });
  // Both levels must be given up during the wait. If one stayed, the other thread could never
  // enter to set `done`, and the wait would not end.
  cs.WaitLeft(changed, [&] { return done; });
  other.join();
  bool got = true;
  std::thread([&] { got = cs.TryEnter(); }).join();
  EXPECT_FALSE(got) << "the holder holds it again";

  // The returned depth has to be kept, as EnterAgain needs it to restore the same number of
  // entries.
  const int depth = cs.LeaveAll();
  EXPECT_EQ(depth, 2);
  std::thread([&] {
    got = cs.TryEnter();
    // The thread that got the lock must leave it itself before it ends, or EnterAgain would block.
    if (got) cs.Leave();
  }).join();
  EXPECT_TRUE(got) << "left entirely";
  cs.EnterAgain(depth);
  // Takes the depth from 2 to 1, so other threads must still be refused until the last Leave.
  cs.Leave();
  std::thread([&] { got = cs.TryEnter(); }).join();
  EXPECT_FALSE(got) << "entered twice, left once";
  cs.Leave();
}

}  // namespace

}  // namespace orb
