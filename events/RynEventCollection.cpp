/*
 * Empties a dying collection under the schedule lock, skipped when there are neither items nor a
 * thread.
 */
#include "events/RynEventCollection.h"

#include "events/RynScheduleThread.h"

namespace orb {

TRynEventCollection::~TRynEventCollection() {
  if (Count() == 0 && !CurrentScheduleThread()) return;
  TScheduleLock lock;
  Clear();
  lock.Thread().CollectionGone(*this);
}

}  // namespace orb
