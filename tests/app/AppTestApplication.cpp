/*
 * Gives typed access to the running application object; taking its recorded errors empties the
 * list.
 */
#include "AppTestApplication.h"

#include <utility>

namespace orb {

TAppTestApplication& TAppTestApplication::Instance() {
  return *static_cast<TAppTestApplication*>(TOrbApplication::Instance());
}

QStringList TAppTestApplication::TakeErrors() {
  return std::exchange(FErrors, {});
}

}  // namespace orb
