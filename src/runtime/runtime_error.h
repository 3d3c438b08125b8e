#pragma once
// One exception type for the classic run-time errors, carrying their number and text.
#include <stdexcept>
#include <string>

#include "runtime/hot_inline.h"

namespace qn7 {

enum class Err : int {
  ReturnWithoutGosub = 3,
  InvalidCall = 5,
  Overflow = 6,
  OutOfMemory = 7,
  SubscriptOutOfRange = 9,
  DivisionByZero = 11,
  TypeMismatch = 13,
  BadFileNameOrNumber = 52,
  FileNotFound = 53,
  BadFileMode = 54,
  FileAlreadyOpen = 55,
  DeviceIoError = 57,
  FileAlreadyExists = 58,
  BadRecordLength = 59,
  DiskFull = 61,
  InputPastEndOfFile = 62,
  BadRecordNumber = 63,
  BadFileName = 64,
  TooManyFiles = 67,
  PermissionDenied = 70,
  PathFileAccessError = 75,
  PathNotFound = 76,
  ObjectNotSet = 91,
  InvalidPropertyValue = 380,
  ObjectDoesntSupport = 438,
};

// The classic text of an error number ("Overflow", "Subscript out of range", ...).
std::string ErrorText(int number);

class RuntimeError : public std::runtime_error {
 public:
  explicit RuntimeError(int number, std::string source = {});
  RuntimeError(Err number, std::string source = {}) : RuntimeError(static_cast<int>(number), std::move(source)) {}
  RuntimeError(int number, std::string description, std::string source);

  int Number() const noexcept { return number_; }
  const std::string& Description() const noexcept { return description_; }
  const std::string& Source() const noexcept { return source_; }

 private:
  int number_;
  std::string description_;
  std::string source_;
};

[[noreturn]] QN7_COLD inline void Raise(Err e) { throw RuntimeError(e); }

// The checked subscript of every bounded table: error 9 outside low..high.
QN7_HOT inline void CheckSubscript(int value, int low, int high) {
  if (value < low || value > high) [[unlikely]]
    Raise(Err::SubscriptOutOfRange);
}

}  // namespace qn7
