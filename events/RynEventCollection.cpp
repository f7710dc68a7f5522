#include "events/RynEventCollection.h"

#include "events/RynScheduleThread.h"

namespace orb {

TRynEventCollection::~TRynEventCollection() {
  if (Count() == 0) return;
  TScheduleLock lock;
  Clear();
}

}  // namespace orb
