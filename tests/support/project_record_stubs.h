#pragma once
// The records that other subsystems keep in the project file, each standing in as the Integer 7
// (a read checks it), so that a test can write and read a whole project file.
#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "storage/project_file_fields.h"

namespace qn7::test {

inline void StubProjectFileRecords() {
  const auto stub = [](int fn, bool writing, Single) {
    Integer v = 7;
    if (writing) {
      Put(fn, v);
    } else {
      Get(fn, v);
      if (v != 7) Raise(Err::InvalidCall);
    }
  };
  auto& r = project_file::projectFileRecords();
  r.MeasuresAnalysis = r.PassiveHouse = r.Regulation = r.PrimaryEnergyFactors = stub;
}

}  // namespace qn7::test
