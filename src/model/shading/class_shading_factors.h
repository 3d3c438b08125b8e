#pragma once
// Shading factors spread over the outdoor-temperature classes of the calculation: the coldest
// classes take the factors of the period about the highest noon sun (year period 1), the warmest
// those of the period about the lowest (year period 2), the classes in between a linear blend.
// Which classes are cold or warm follows from the climate's cumulative class shares of day parts
// 1 and 2 (Kv_FikPartOfYear of the run tables).
#include <cstdint>

#include "runtime/types.h"
#include "model/run/class_tables.h"
#include "model/run/run_tables.h"

namespace qn7 {

// SFT: Single factors per radiation type 0..2, direction 0..5 and outdoor-temperature class
// -100..100. Access is checked (error 9).
struct ClassShadingFactors {
  static constexpr int kRadiationTypes = 3;
  static constexpr int kDirections = 6;
  Single cells[kRadiationTypes][kDirections][kClassCount] = {};

  Single& operator()(int RadiationType, int Direktion, int TempIndex) {
    Check(RadiationType, Direktion, TempIndex);
    return cells[RadiationType][Direktion][TempIndex - kClassMin];
  }
  Single operator()(int RadiationType, int Direktion, int TempIndex) const {
    Check(RadiationType, Direktion, TempIndex);
    return cells[RadiationType][Direktion][TempIndex - kClassMin];
  }
  void Fill(Single value);
  bool operator==(const ClassShadingFactors&) const = default;

 private:
  static void Check(int RadiationType, int Direktion, int TempIndex) {
    if (static_cast<unsigned>(RadiationType) >= kRadiationTypes || static_cast<unsigned>(Direktion) >= kDirections ||
        TempIndex < kClassMin || TempIndex > kClassMax)
      RaiseSubscript();
  }
  [[noreturn]] static void RaiseSubscript();
};

// How a class takes the factors of year periods 1 and 2.
enum class ClassPeriodMix : std::uint8_t { Period1, Blend, Period2, WholeYear };

// Per class: the mix and, for a blend, the weight w of period 2 (1 - w of period 1).
struct ClassPeriodWeights {
  ClassPeriodMix mix[kClassCount] = {};
  Single weight[kClassCount] = {};
};

// Ranks the classes by the running sums of the cumulative shares of day parts 1 and 2.
// When both parts are 0 for every class (no climate prepared; the sum is not above 0) no class
// can be ranked, and every class takes the whole-year factors (year period 0).
void ComputeClassPeriodWeights(const EffectiveHoursTable& cumulativeShare, ClassPeriodWeights& out);

// TempDistrube_SFT: fills every entry of SFT from ShadingFactors(r, d, period) (r 0..2, d 0..5,
// period 0..2) by the class weights of the cumulative shares. Any table with a call operator of
// three indexes serves for either side. Allocates nothing.
template <class ShadingFactorsTable, class SFTTable>
void TempDistrube_SFT(const ShadingFactorsTable& ShadingFactors, const EffectiveHoursTable& cumulativeShare,
                      SFTTable& SFT) {
  ClassPeriodWeights weights;
  ComputeClassPeriodWeights(cumulativeShare, weights);
  for (int t = kClassMin; t <= kClassMax; ++t) {
    const int k = t - kClassMin;
    const ClassPeriodMix mix = weights.mix[k];
    const double w = weights.weight[k];
    for (int r = 0; r < ClassShadingFactors::kRadiationTypes; ++r) {
      for (int d = 0; d < ClassShadingFactors::kDirections; ++d) {
        switch (mix) {
          case ClassPeriodMix::Period1: SFT(r, d, t) = ShadingFactors(r, d, 1); break;
          case ClassPeriodMix::Period2: SFT(r, d, t) = ShadingFactors(r, d, 2); break;
          case ClassPeriodMix::WholeYear: SFT(r, d, t) = ShadingFactors(r, d, 0); break;
          case ClassPeriodMix::Blend:
            SFT(r, d, t) = static_cast<Single>((1 - w) * static_cast<double>(ShadingFactors(r, d, 1)) +
                                               w * static_cast<double>(ShadingFactors(r, d, 2)));
            break;
        }
      }
    }
  }
}

// The same with the run's cumulative shares (runTables().Kv_FikPartOfYear).
template <class ShadingFactorsTable, class SFTTable>
void TempDistrube_SFT(const ShadingFactorsTable& ShadingFactors, SFTTable& SFT) {
  TempDistrube_SFT(ShadingFactors, runTables().Kv_FikPartOfYear, SFT);
}

}  // namespace qn7
