#pragma once
// The uncontrolled air leakage through one kind of building frame, as two air change rates.
// The records live in the air-leakage list of the current architecture document; a
// construction uses record LeakageRef + 1.
#include <string>
#include <string_view>

#include "runtime/types.h"

namespace qn7 {

class LeakageData {
 public:
  LeakageData();

  Single Data1 = 0.1f;  // air changes per hour at no temperature difference
  Single Data2 = 0.2f;  // air changes per hour at 20 K below the indoor temperature
  std::string Name;     // "Normal svensk konstruktion (0.2 oms/hr)"
  Integer MyNr = 0;

  // Appends a record to the current architecture document. Error 9 (count unchanged) when the
  // list is full.
  void Add();
  // Removes record Nr from the current document; the last record is never removed. The
  // constructions' LeakageRef follow the move; a reference to the removed record becomes -1.
  void Del(Integer Nr);

  // Writes the tagged record when direction in lower case is "save", otherwise reads it. A tag
  // the record does not know raises (error 380, "LeakageFileLoad unknown indata type" and the tag):
  // the file is damaged.
  Integer FileWork(int fileNumber, std::string_view direction);
};

}  // namespace qn7
