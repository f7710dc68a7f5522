#include "events/RynEventCollection.h"

#include "events/RynScheduleThread.h"

TRynEventCollection::~TRynEventCollection() {
  if (Count() == 0) return;
  TScheduleLock lock;
  Clear();
}
