#pragma once
// The records other subsystems keep in the project file, standing in as four recognisable bytes
// each, so a file's own fields can be checked around them.
#include <gtest/gtest.h>

#include <cstdint>

#include "runtime/file_io.h"
#include "runtime/runtime_error.h"
#include "storage/project_file_fields.h"

namespace qn7::test {

// A record written only for versions above `since` (the primary-energy factors from 201615 on);
// when `expected` is above 0 every call must hand that version.
inline void ConnectStandInRecords(Single expected = 0.0f) {
  auto stub = [expected](const char* tag, Single since) {
    return [tag, since, expected](int fn, bool writing, Single version) {
      if (expected > 0.0f) {
        ASSERT_EQ(version, expected);
      }
      if (!(version > since)) return;
      for (int i = 0; i < 4; ++i) {
        if (writing) {
          Put(fn, static_cast<std::uint8_t>(tag[i]));
        } else {
          std::uint8_t b = 0;
          Get(fn, b);
          if (b != static_cast<std::uint8_t>(tag[i])) Raise(Err::InvalidCall);
        }
      }
    };
  };
  auto& r = project_file::projectFileRecords();
  r.MeasuresAnalysis = stub("MEAS", 0.0f);
  r.PassiveHouse = stub("FEBY", 0.0f);
  r.Regulation = stub("BBR!", -1.0f);
  r.PrimaryEnergyFactors = stub("PEF!", 201614.0f);
}

}  // namespace qn7::test
