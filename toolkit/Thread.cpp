#include "toolkit/Thread.h"

#include <cstring>
#include <string>

namespace orb {

TThread::TThread(std::size_t stackSize) : FStackSize(stackSize) {}

TThread::~TThread() {
  if (FDeletingSelf || !FStarted.load()) return;  // deleting itself, or never ran
  TerminateAndWait();
}

void TThread::Resume() {
  std::lock_guard guard(FStartMutex);
  if (FStarted.load()) return;
  pthread_attr_t attr;
  pthread_attr_init(&attr);
  if (FStackSize >= static_cast<std::size_t>(PTHREAD_STACK_MIN))
    pthread_attr_setstacksize(&attr, FStackSize);
  const int rc = pthread_create(&FHandle, &attr, &TThread::Trampoline, this);
  pthread_attr_destroy(&attr);
  if (rc != 0) throw EThread("Thread creation error: " + std::string(std::strerror(rc)));
  FStarted.store(true);
}

bool TThread::Suspended() const {
  return !FStarted.load();
}

void TThread::WaitFor() {
  if (!FStarted.load() || IsCurrentThread()) return;
  std::lock_guard guard(FJoinMutex);
  if (FJoined) return;
  pthread_join(FHandle, nullptr);
  FJoined = true;
}

void TThread::TerminateAndWait() {
  Terminate();
  WaitFor();
}

bool TThread::IsCurrentThread() const {
  return FBodyStarted.load() && pthread_equal(FBodyThread.load(), pthread_self()) != 0;
}

void* TThread::Trampoline(void* self) {
  static_cast<TThread*>(self)->RunBody();
  return nullptr;
}

void TThread::RunBody() {
  FBodyThread.store(pthread_self());
  FBodyStarted.store(true);
  try {
    Execute();
  } catch (...) {
    FFatalException = std::current_exception();
  }
  FFinished.store(true, std::memory_order_release);
  if (!FFreeOnTerminate.load()) return;
  {
    std::lock_guard guard(FJoinMutex);
    pthread_detach(pthread_self());
    FJoined = true;
  }
  FDeletingSelf = true;
  delete this;
}

}  // namespace orb
