#pragma once
// The climate in force, its tables and its load record, as a climate load starts from them: a
// load made again after Restore() is a load from the same start.
#include <memory>

#include "model/climate/climate_class.h"
#include "model/climate/climate_to_load.h"
#include "model/project.h"
#include "model/run/climate_tables.h"

namespace qn7::test {

class ClimateStart {
 public:
  ClimateStart()
      : climate_(CurrentProject().climate),
        tables_(std::make_unique<const ClimateTables>(climateTables())),
        record_(ClimateToBeLoad()) {}
  void Restore() const {
    OwnedPart<ClimateClass> again = climate_;
    CurrentProject().climate.swap(again);
    climateTables() = *tables_;
    ClimateToBeLoad() = record_;
  }

 private:
  const OwnedPart<ClimateClass> climate_;
  const std::unique_ptr<const ClimateTables> tables_;
  const ClimateToBeLoadRecord record_;
};

}  // namespace qn7::test
