#pragma once
// The few kinds of error that the engine and everything above it throw.

#include <stdexcept>
#include <string>

namespace engine {

// A reference whose object is gone, or a null one, was used.
class NullReferenceError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// A required argument was missing; the message names the parameter.
class ArgumentNullError : public std::invalid_argument {
 public:
  explicit ArgumentNullError(const std::string& parameter)
      : std::invalid_argument("Value cannot be null. (Parameter '" + parameter + "')"), parameter_(parameter) {}
  const std::string& Parameter() const { return parameter_; }

 private:
  std::string parameter_;
};

// An argument lay outside the values it may take.
class ArgumentError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

class ArgumentOutOfRangeError : public std::out_of_range {
 public:
  explicit ArgumentOutOfRangeError(const std::string& parameter, const std::string& detail = {})
      : std::out_of_range(detail.empty() ? "Specified argument was out of the range of valid values. (Parameter '" +
                                               parameter + "')"
                                         : detail),
        parameter_(parameter) {}
  const std::string& Parameter() const { return parameter_; }

 private:
  std::string parameter_;
};

class IndexOutOfRangeError : public std::out_of_range {
 public:
  IndexOutOfRangeError() : std::out_of_range("Index was outside the bounds of the array.") {}
  using std::out_of_range::out_of_range;
};

class KeyNotFoundError : public std::out_of_range {
 public:
  using std::out_of_range::out_of_range;
};

// An operation that the object's state does not allow now.
class InvalidOperationError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// An object was not of the kind that an operation needs.
class InvalidCastError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class NotSupportedError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Bad data from a file or another process: the message names where.
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
