// The run time's numbered errors.
#include "toolkit/Exceptions.h"

#include "toolkit/SysUtils.h"

namespace orb {

void RunError(int code) {
  throw EInOutError(code, Format("Unknown Run-Time error : %3.3d", code));
}

}  // namespace orb
