#pragma once
// The zero-energy-house balance of the passive-house criteria: bought and delivered energy per
// carrier (electricity, other fuels, district heating, district cooling) in kWh per m² of heated
// floor area, with a weighting factor each. Filling the bought energy from the last run belongs
// to the criteria check above the model (regulation/feby12_criteria.cpp), as do the record reads
// that fill it and the copy that takes them.
#include "runtime/types.h"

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

  // The carrier records. The reads of electricity, other fuels and district heating first fill
  // Till from the last run while Till_Auto is non-zero; district cooling is read as stored. A
  // set replaces the record held.
  FEBY12_Nollenergihus_E_Class& E_el();
  FEBY12_Nollenergihus_E_Class& E_ö();
  FEBY12_Nollenergihus_E_Class& E_fjv();
  FEBY12_Nollenergihus_E_Class& E_kyla() { return kyla_; }
  void E_el(const FEBY12_Nollenergihus_E_Class& record) { el_ = record; }
  void E_ö(const FEBY12_Nollenergihus_E_Class& record) { ö_ = record; }
  void E_fjv(const FEBY12_Nollenergihus_E_Class& record) { fjv_ = record; }
  void E_kyla(const FEBY12_Nollenergihus_E_Class& record) { kyla_ = record; }

  void Clear();
  // DataChecked and the source's records as its reads give them.
  void CopyOf(FEBY12_Nollenergihus_Class& source);
  // 66 bytes: the flag, then electricity, other fuels, district heating, district cooling.
  void Save(int FN) const;
  // A record cut short raises error 62 and leaves this object as it was.
  void load(int FN);

 private:
  FEBY12_Nollenergihus_E_Class el_;
  FEBY12_Nollenergihus_E_Class ö_;
  FEBY12_Nollenergihus_E_Class fjv_;
  FEBY12_Nollenergihus_E_Class kyla_;
};

}  // namespace qn7
