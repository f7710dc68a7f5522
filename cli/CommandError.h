// The one kind of error orbsched reports before a run: what was wrong (a key, a file, an
// option or an argument) and why, shown as "orbsched: <subject>: <message>".
#pragma once

#include <string>
#include <utility>

#include "toolkit/Exceptions.h"

namespace orb {

class ECommandError : public Exception {
 public:
  ECommandError(std::string subject, std::string reason)
      : Exception(subject + ": " + reason), FReason(std::move(reason)) {}
  const std::string& Reason() const noexcept { return FReason; }

 private:
  std::string FReason;
};

}  // namespace orb
