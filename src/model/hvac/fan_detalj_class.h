#pragma once
// The fan detail record of one user day, stored in the project file.
#include <string>

#include "runtime/types.h"

namespace qn7 {

class fanDetalj_Class {
 public:
  Integer IsSet = 0;
  Integer nr = 0;
  std::string text;
  Single DayValue = 0.0f;   // not stored
  Single Nightvalue = 0.0f;  // not stored

  // IsSet and nr (2 bytes each), then the characters of text (one byte each in the code page, no
  // length), at the current position of a file open for Binary; the version is not used.
  // GetFromFile reads as many characters as text holds now, so the record reads back into a
  // record whose text has the written length. File errors reach the caller; a record cut short
  // by the end of the file is error 62 and leaves the record as it was.
  void PutToFile(Integer FileNumber, Single version) const;
  void GetFromFile(Integer FileNumber, Single version);
};

}  // namespace qn7
