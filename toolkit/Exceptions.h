// The toolkit's exception classes. Every error carries its message text; EInOutError also
// carries the run-time error code it was raised for.
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace orb {

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : FMessage(std::move(message)) {}
  const char* what() const noexcept override { return FMessage.c_str(); }
  const std::string& Message() const noexcept { return FMessage; }

 private:
  std::string FMessage;
};

// A text that does not convert to the value asked for, or an impossible date.
class EConvertError : public Exception {
  using Exception::Exception;
};

// A run-time input/output error, such as error 23 of the active-kind check.
class EInOutError : public Exception {
 public:
  EInOutError(int errorCode, std::string message)
      : Exception(std::move(message)), FErrorCode(errorCode) {}
  int ErrorCode() const noexcept { return FErrorCode; }

 private:
  int FErrorCode;
};

// An abstract operation called on a class that does not implement it.
class EAbstractError : public Exception {
  using Exception::Exception;
};

// Raises the run time's error for number `code`: "Unknown Run-Time error : 023" for 23.
[[noreturn]] void RunError(int code);

}  // namespace orb
