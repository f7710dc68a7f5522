/*
 * Runs an object's Execute on a thread of its own and settles who ends that thread. Resume
 * launches RunBody, which records its thread id, keeps an escaping exception and publishes the
 * end. After that the thread is either joined through WaitFor or, with free-on-terminate set,
 * detached and the object deleted by the body itself.
 */
#include "toolkit/Thread.h"

#include <string>
#include <system_error>

namespace orb {

TThread::~TThread() {
  TerminateAndWait();  // nothing to wait for when never started or deleting itself
}

void TThread::Resume() {
  std::lock_guard guard(FBodyMutex);
  if (FStarted) return;
  try {
    // The mutex is held until FBody is assigned, so a body that ends at once cannot detach it too
    // early.
    FBody = std::jthread([this] { RunBody(); });
  } catch (const std::system_error& e) {
    throw EThread("Thread creation error: " + std::string(e.what()));
  }
  FStarted = true;
}

bool TThread::Suspended() const {
  std::lock_guard guard(FBodyMutex);
  return !FStarted;
}

void TThread::WaitFor() {
  if (IsCurrentThread()) return;
  std::lock_guard guard(FBodyMutex);
  if (FBody.joinable()) FBody.join();
}

void TThread::TerminateAndWait() {
  Terminate();
  WaitFor();
}

void TThread::RunBody() {
  FBodyId.store(std::this_thread::get_id());
  try {
    Execute();
  } catch (...) {
    FFatalException = std::current_exception();
  }
  // Stored after FFatalException, so whoever sees Finished() also sees the exception.
  FFinished.store(true, std::memory_order_release);
  if (!FFreeOnTerminate.load()) return;
  {
    // The inner scope releases the mutex before the object that contains it is deleted.
    std::lock_guard guard(FBodyMutex);
    FBody.detach();
  }
  delete this;
}

}  // namespace orb
