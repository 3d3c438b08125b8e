#pragma once
// The two horizon shading classes. ShadingFactor is the one the program works with: the
// building's and the solar collectors' horizons, the dialogs' working copy, the project file.
// ShadingFactor_5 is a second class with the same state, the same record and the same members;
// it can be filled from a ShadingFactor. The two are distinct types: neither derives from the other, and an object of
// one is never taken where the other is expected.
#include <memory>
#include <string>

#include "model/shading/horizon_shading.h"

namespace qn7 {

class ShadingFactor final : public HorizonShading {
 public:
  ShadingFactor() = default;
  // A copy of every value and table, with parts of its own.
  std::unique_ptr<ShadingFactor> Clone() const;

  // Copies the flags, parts (as separate part objects), factors, counters, grid and
  // declinations of the source.
  void CopyOf(const ShadingFactor& source) { CopyFrom(source); }

 private:
  ShadingFactor(const ShadingFactor&) = default;
};

class ShadingFactor_5 final : public HorizonShading {
 public:
  ShadingFactor_5() = default;
  ShadingFactor_5(const ShadingFactor_5&) = delete;
  void CopyOf(const ShadingFactor& source) { CopyFrom(source); }
};

// The program-wide horizons, each made on its first use.
ShadingFactor& BuildingHorizon();
ShadingFactor& CollectorHorizon();
// The same for reading only: a project copy that shares them keeps sharing (a run reads them
// this way).
const ShadingFactor& BuildingHorizonToRead();
const ShadingFactor& CollectorHorizonToRead();
// The copy the horizon dialogs edit; released when a dialog finishes and made again, new, on
// its next use.
ShadingFactor& HorizonWorkCopy();
void ReleaseHorizonWorkCopy();
// Back to the start of the program: all three released.
void resetHorizons();

}  // namespace qn7
