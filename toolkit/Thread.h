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
// the body would call into it. An exception that leaves Execute is caught and kept
// (FatalException). With FreeOnTerminate set when the body ends, the object deletes itself on
// its own thread; nobody may touch it afterwards.
//
// The terminated flag is a stop request: a body that waits (std::condition_variable_any) can
// wait on StopToken() and is woken by Terminate.
#pragma once

#include <atomic>
#include <exception>
#include <mutex>
#include <stop_token>
#include <thread>

#include <orbschedule/toolkit/Exceptions.h>

namespace orb {

// The system refused to create a thread.
class EThread : public Exception {
  using Exception::Exception;
};

class TThread {
 public:
  TThread() = default;
  TThread(const TThread&) = delete;
  TThread& operator=(const TThread&) = delete;
  virtual ~TThread();

  // Starts the body of a suspended thread; does nothing once it was started. Fails with
  // EThread when the system refuses a new thread (the object then stays suspended).
  void Resume();
  void Start() { Resume(); }
  bool Suspended() const;

  void Terminate() { FStop.request_stop(); }
  bool Terminated() const { return FStop.stop_requested(); }
  std::stop_token StopToken() const { return FStop.get_token(); }

  void SetFreeOnTerminate(bool value) { FFreeOnTerminate.store(value); }
  bool FreeOnTerminate() const { return FFreeOnTerminate.load(); }

  // True once the body has returned (or failed).
  bool Finished() const { return FFinished.load(std::memory_order_acquire); }
  // Waits until the body has ended; returns at once for a thread that was never started or
  // when called from the thread's own body.
  void WaitFor();
  // Terminate, then WaitFor.
  void TerminateAndWait();
  bool IsCurrentThread() const { return FBodyId.load() == std::this_thread::get_id(); }
  // The exception that left the body, if any; read it after WaitFor.
  std::exception_ptr FatalException() const { return FFatalException; }

 protected:
  virtual void Execute() = 0;

 private:
  void RunBody();

  std::stop_source FStop;
  mutable std::mutex FBodyMutex;  // guards starting, joining and detaching FBody
  std::jthread FBody;
  bool FStarted = false;
  std::atomic<std::thread::id> FBodyId{};
  std::atomic<bool> FFreeOnTerminate{false};
  std::atomic<bool> FFinished{false};
  std::exception_ptr FFatalException;
};

}  // namespace orb
