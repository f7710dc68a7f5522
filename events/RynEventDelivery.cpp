#include "events/RynEventDelivery.h"

#include <memory>

#include "events/RynScheduleThread.h"

namespace orb {

void ReportFirings(TReportFiring report) {
  TScheduleThread& thread = ScheduleThread();
  if (!report) return thread.SetFiredHandler({});
  thread.SetFiredHandler(
      [report = std::move(report)](TRynEventCollectionItem& item, const TTimeStamp& due) {
        report(item.Name(), TimeStampToDateTime(due));
      });
}

namespace {

// Runs on the receiving thread: the item's handler, if the item is still there, without the
// schedule thread's lock; the item is not destroyed on another thread while it runs.
void RunIfAlive(const std::shared_ptr<const TEventItemLife>& life,
                const TScheduledEventExecute& handler, bool isSnooze) {
  TScheduleThread* thread = CurrentScheduleThread();
  if (!thread) return;
  TScheduleLock lock(*thread);
  if (life->Item) thread->WaitForRunsElsewhere(*life->Item);  // the run that posted this
  TRynEventCollectionItem* item = life->Item;
  if (!item) return;
  const TScheduleThread::TUnlockedRun run =
      thread->RunOutsideLock(*item, [&] { handler(item, isSnooze); });
  if (run.Error) std::rethrow_exception(run.Error);
}

}  // namespace

TScheduledEventExecute RunThrough(TPostWork post, TScheduledEventExecute handler) {
  return [post = std::move(post), handler = std::move(handler)](TRynEventCollectionItem* sender,
                                                                bool isSnooze) {
    if (!handler) return;
    TScheduleThread* thread = CurrentScheduleThread();
    if (!thread) return handler(sender, isSnooze);
    post([life = thread->LifeOf(*sender), handler, isSnooze] {
      RunIfAlive(life, handler, isSnooze);
    });
  };
}

}  // namespace orb
