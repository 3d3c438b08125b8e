#pragma once
// The user's own primary-energy and weighting factors per energy carrier, and the choice between
// them and the regulation versions' standard tables. Carriers 1..22 are the regulation's energy
// carriers; 23..30 name none but are kept and stored like the others; 0 is never copied or stored.
#include <array>

#include "runtime/types.h"

namespace qn7 {

class PE_Faktorer_Class {
 public:
  PE_Faktorer_Class();

  Integer All_Fuel = 0;
  // 1: the regulation versions use their own standard tables; otherwise TAL.
  Integer UseStandard = 1;
  Integer UseStandard_P = 1;
  Integer UseStandard_V = 1;

  // n 0..30; any other n raises error 9.
  Single& TAL(int n) { return tal_.at(Carrier(n)); }
  Single TAL(int n) const { return tal_.at(Carrier(n)); }
  Single& Vikt(int n) { return vikt_.at(Carrier(n)); }
  Single Vikt(int n) const { return vikt_.at(Carrier(n)); }

  void CopyOf(const PE_Faktorer_Class& source);
  // Whether the two agree in everything CopyOf copies (carrier 0 is not looked at).
  bool SameAs(const PE_Faktorer_Class& other) const;
  // Reads the record of format version `version`: 252 bytes from 201705 on, 126 above 201614,
  // none before. A record cut short raises error 62 and leaves this object as it was.
  void load(int fileNumber, Single version);
  void Save(int fileNumber, Single version) const;

  static constexpr int kCarriers = 30;

 private:
  static int Carrier(int n);
  std::array<Single, kCarriers + 1> tal_{};
  std::array<Single, kCarriers + 1> vikt_{};
};

// The project's own factors.
PE_Faktorer_Class& PrimaryEnergyFactors();

}  // namespace qn7
