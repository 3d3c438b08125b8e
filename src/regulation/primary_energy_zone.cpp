/*
 * Sets up and copies the per-zone values, both over the same index block, so a change to its
 * bounds alters the starting values and the copy together.
 */
#include "regulation/primary_energy_zone.h"

namespace qn7 {

namespace {

// The block that creation sets and CopyOf copies.
constexpr Integer kFirstI = 0, kLastI = 3;
constexpr Integer kFirstZone = 1, kLastZone = 5;
constexpr Integer kFirstL = 1, kLastL = 5;

}  // namespace

// Fills all five zones although one is in use at first, so raising the count finds names and
// values ready.
PrimärenergiForZone::PrimärenergiForZone() {
  for (Integer zone = kFirstZone; zone <= kLastZone; ++zone) {
    name_.at(zone) = "Uppvärmningszon " + std::to_string(zone);
    for (Integer i = kFirstI; i <= kLastI; ++i)
      for (Integer l = kFirstL; l <= kLastL; ++l) value_.at(i, zone, l) = 1.0f;
  }
}

void PrimärenergiForZone::CopyOf(const PrimärenergiForZone& Source) {
  SetNrOf(Source.NrOf());
  for (Integer zone = kFirstZone; zone <= kLastZone; ++zone) {
    SetName(zone, Source.Name(zone));
    for (Integer i = kFirstI; i <= kLastI; ++i)
      for (Integer l = kFirstL; l <= kLastL; ++l) SetValue(i, zone, l, Source.Value(i, zone, l));
  }
}

}  // namespace qn7
