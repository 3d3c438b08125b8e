#pragma once
// The zero-energy-house balance of the passive-house criteria: bought and delivered energy per
// carrier (electricity, other fuels, district heating, district cooling) in kWh per m² of heated
// floor area, with a weighting factor each. Filling the bought energy from the last run belongs
// to the criteria check above the model.
#include "common/runtime/types.h"

namespace qn7 {

class FEBY12_Nollenergihus_E_Class {
 public:
  Single Till = 0.0f;
  // Non-zero: the owner fills Till from the last run.
  Integer Till_Auto = 1;
  Single Från = 0.0f;
  Integer Från_Auto = 1;
  Single Qvote = 0.0f;

  Single Balans() const { return Till - Från; }
  Single Balans_Qvote() const { return (Till - Från) * Qvote; }
  void Clear(Single Qvote_in);
  void CopyOf(const FEBY12_Nollenergihus_E_Class& source) { *this = source; }
  // 16 bytes.
  void Save(int FN) const;
  void load(int FN);
};

class FEBY12_Nollenergihus_Class {
 public:
  FEBY12_Nollenergihus_Class() { Clear(); }

  // -1 once the user has confirmed the dialog.
  Integer DataChecked = 0;
  FEBY12_Nollenergihus_E_Class E_el;
  FEBY12_Nollenergihus_E_Class E_ö;
  FEBY12_Nollenergihus_E_Class E_fjv;
  FEBY12_Nollenergihus_E_Class E_kyla;

  void Clear();
  Single E_Sum_Till() const;
  Single E_Sum_Från() const;
  Single E_Balans() const { return E_Sum_Till() - E_Sum_Från(); }
  void CopyOf(const FEBY12_Nollenergihus_Class& source) { *this = source; }
  // 66 bytes: the flag, then electricity, other fuels, district heating, district cooling.
  void Save(int FN) const;
  // A record cut short raises error 62 and leaves this object as it was.
  void load(int FN);
};

}  // namespace qn7
