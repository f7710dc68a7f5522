// A thread object: created suspended and started later, with a terminated flag that its body
// polls, a free-on-terminate flag, and a destructor that waits for the body.
//
//   class TWorker : public TThread {
//    public:
//     TWorker() { Start(); }  // optional: run at once, now that the object is whole
//     ~TWorker() override { TerminateAndWait(); }  // before the members the body uses go
//    protected:
//     void Execute() override { while (!Terminated()) { ... } }
//   };
//
// A derived class whose body uses its own members stops the body in its own destructor
// (TerminateAndWait), since those members are gone by the time ~TThread runs. For the same
// reason the base constructor never starts the body: the derived part is not built yet, and
// the body would call into it. An exception
// that leaves Execute is caught and kept (FatalException). With FreeOnTerminate set when the
// body ends, the object deletes itself on its own thread; nobody may touch it afterwards.
#pragma once

#include <pthread.h>

#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>

#include "toolkit/Exceptions.h"

namespace orb {

// The system refused to create a thread.
class EThread : public Exception {
  using Exception::Exception;
};

class TThread {
 public:
  static constexpr std::size_t DefaultStackSize = 4u << 20;

  explicit TThread(std::size_t stackSize = DefaultStackSize);
  TThread(const TThread&) = delete;
  TThread& operator=(const TThread&) = delete;
  virtual ~TThread();

  // Starts the body of a suspended thread; does nothing once it was started. Fails with
  // EThread when the system refuses a new thread (the object then stays suspended).
  void Resume();
  void Start() { Resume(); }
  bool Suspended() const;

  void Terminate() { FTerminated.store(true, std::memory_order_release); }
  bool Terminated() const { return FTerminated.load(std::memory_order_acquire); }

  void SetFreeOnTerminate(bool value) { FFreeOnTerminate.store(value); }
  bool FreeOnTerminate() const { return FFreeOnTerminate.load(); }

  // True once the body has returned (or failed).
  bool Finished() const { return FFinished.load(std::memory_order_acquire); }
  // Waits until the body has ended; returns at once for a thread that was never started.
  // Must not be called from the thread's own body.
  void WaitFor();
  // Terminate, then WaitFor.
  void TerminateAndWait();
  bool IsCurrentThread() const;
  // The exception that left the body, if any; read it after WaitFor.
  std::exception_ptr FatalException() const { return FFatalException; }

 protected:
  virtual void Execute() = 0;

 private:
  static void* Trampoline(void* self);
  void RunBody();

  std::size_t FStackSize;
  pthread_t FHandle{};
  std::mutex FStartMutex;  // guards starting
  std::mutex FJoinMutex;   // guards FJoined and the join itself
  std::atomic<bool> FStarted{false};
  bool FJoined = false;
  std::atomic<pthread_t> FBodyThread{};
  std::atomic<bool> FBodyStarted{false};
  bool FDeletingSelf = false;  // set by the body just before it deletes the object
  std::atomic<bool> FTerminated{false};
  std::atomic<bool> FFreeOnTerminate{false};
  std::atomic<bool> FFinished{false};
  std::exception_ptr FFatalException;
};

}  // namespace orb
