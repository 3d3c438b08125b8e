#include "model/economy/district_heating_tariff.h"

#include "common/runtime/file_io.h"

namespace qn7 {

void Taxesystem_Class::SetStandard() {
  constexpr Single kFast[5] = {9060.0f, 9060.0f, 24984.0f, 44628.0f, 64704.0f};
  constexpr Single kEffekt[5] = {1100.0f, 960.0f, 810.0f, 708.0f, 648.0f};
  constexpr Single kEnergi[3] = {0.734f, 0.394f, 0.141f};  // winter, spring and autumn, summer
  constexpr Single kGräns[6] = {0.0f, 31.0f, 111.0f, 251.0f, 421.0f, 3001.0f};
  for (int k = 0; k <= 4; ++k) {
    FastPris(k) = kFast[k];
    EffektPris(k) = kEffekt[k];
    for (int s = 1; s <= 3; ++s) EnergiPris(s, k) = kEnergi[s - 1];
  }
  for (int n = 0; n <= 5; ++n) EffektGräns(n) = kGräns[n];
  Namn = "Standard taxa";
  FileName.clear();
}

Single Taxesystem_Class::Data(Integer kind, Integer season, Integer index) const {
  switch (kind) {
    case 1: return EnergiPris.at(season, index);
    case 2: return EffektPris.at(index);
    case 3: return FastPris.at(index);
    case 4: return EffektGräns.at(index);
    default: return 0.0f;
  }
}

void Taxesystem_Class::CopyOf(const Taxesystem_Class& other) {
  for (Integer k = 0; k <= 4; ++k) {
    for (Integer s = 1; s <= 3; ++s) EnergiPris(s, k) = other.Data(1, s, k);
    EffektPris(k) = other.Data(2, 0, k);
    FastPris(k) = other.Data(3, 0, k);
  }
  for (Integer n = 0; n <= 5; ++n) EffektGräns(n) = other.Data(4, 0, n);
  EffektberäkningsTyp = other.EffektberäkningsTyp;
}

void Taxesystem_Class::StoreBin(int fileNumber) const {
  for (int k = 0; k <= 4; ++k) {
    for (int s = 1; s <= 3; ++s) Put(fileNumber, EnergiPris(s, k));
    Put(fileNumber, EffektPris(k));
    Put(fileNumber, FastPris(k));
  }
  for (int n = 0; n <= 5; ++n) Put(fileNumber, EffektGräns(n));
  Put(fileNumber, EffektberäkningsTyp);
}

void Taxesystem_Class::LoadBin(int fileNumber) {
  for (int k = 0; k <= 4; ++k) {
    for (int s = 1; s <= 3; ++s) Get(fileNumber, EnergiPris(s, k));
    Get(fileNumber, EffektPris(k));
    Get(fileNumber, FastPris(k));
  }
  for (int n = 0; n <= 5; ++n) Get(fileNumber, EffektGräns(n));
  Get(fileNumber, EffektberäkningsTyp);
}

}  // namespace qn7
