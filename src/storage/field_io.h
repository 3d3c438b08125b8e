#pragma once
// The primitive fields the binary walks of the project file and the template share: numbers
// little-endian, a Boolean as an Integer (-1 true, 0 false), text as a code string of 16-bit codes
// (LongCodeText: of 32-bit codes when read, the form of the oldest files). Each walk builds its
// writer or reader on these and adds its markers, records and version rules.
#include <cmath>
#include <string>

#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "runtime/types.h"
#include "settings/binary_primitives.h"

namespace qn7 {

struct FieldPuts {
  int fileNumber;
  void operator()(const Integer& v) const { Put(fileNumber, v); }
  void operator()(const Long& v) const { Put(fileNumber, v); }
  void operator()(const Single& v) const { Put(fileNumber, v); }
  void operator()(const double& v) const { Put(fileNumber, v); }
  void operator()(const bool& v) const { Put(fileNumber, static_cast<Integer>(v ? -1 : 0)); }
  void operator()(const std::string& v) const { WriteFileString(fileNumber, v); }
  void LongCodeText(const std::string& v) const { WriteFileString(fileNumber, v); }
};

// A Single or Double field holds a measure: a value that is not finite (NaN, an infinity) is no
// measure and fails the read (error 6) before the field takes it, as no writer stores one.
struct FieldGets {
  int fileNumber;
  void operator()(Integer& v) const { Get(fileNumber, v); }
  void operator()(Long& v) const { Get(fileNumber, v); }
  void operator()(Single& v) const { Measure(v); }
  void operator()(double& v) const { Measure(v); }
  void operator()(bool& v) const {
    Integer i = 0;
    Get(fileNumber, i);
    v = i != 0;
  }
  void operator()(std::string& v) const { v = ReadFileString(fileNumber); }
  void LongCodeText(std::string& v) const { v = ReadFileStringLong(fileNumber); }

 private:
  template <class T>
  void Measure(T& v) const {
    T read{};
    Get(fileNumber, read);
    if (!std::isfinite(read)) throw NotFiniteRead();
    v = read;
  }
};

}  // namespace qn7
