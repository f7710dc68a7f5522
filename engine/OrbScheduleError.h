// A schedule, a setting or a text that is refused, with what was refused (a key, an option,
// "rrule") and why; the message is "<subject>: <reason>".
#pragma once

#include <string>
#include <utility>

#include <orbschedule/toolkit/Exceptions.h>

namespace orb {

class ScheduleError : public Exception {
 public:
  ScheduleError(std::string subject, std::string reason)
      : Exception(subject + ": " + reason),
        FSubject(std::move(subject)),
        FReason(std::move(reason)) {}
  const std::string& Subject() const noexcept { return FSubject; }
  const std::string& Reason() const noexcept { return FReason; }

 private:
  std::string FSubject;
  std::string FReason;
};

}  // namespace orb
