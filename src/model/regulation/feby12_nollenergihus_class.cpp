// The zero-energy-house balance: start values, sums and its record in the project file.
#include "model/regulation/feby12_nollenergihus_class.h"

#include "common/runtime/file_io.h"
#include "common/runtime/runtime_error.h"

namespace qn7 {

namespace {

// Weighting factors of a cleared balance.
constexpr Single kElectricityWeight = 2.5f;
constexpr Single kOtherFuelWeight = 1.0f;
constexpr Single kDistrictHeatWeight = 0.8f;
constexpr Single kDistrictCoolWeight = 0.4f;

}  // namespace

void FEBY12_Nollenergihus_E_Class::Clear(Single Qvote_in) {
  Till = 0.0f;
  Till_Auto = 1;
  Från = 0.0f;
  Från_Auto = 1;
  Qvote = Qvote_in;
}

void FEBY12_Nollenergihus_E_Class::Save(int FN) const {
  Put(FN, Till);
  Put(FN, Till_Auto);
  Put(FN, Från);
  Put(FN, Från_Auto);
  Put(FN, Qvote);
}

void FEBY12_Nollenergihus_E_Class::load(int FN) {
  Get(FN, Till);
  Get(FN, Till_Auto);
  Get(FN, Från);
  Get(FN, Från_Auto);
  Get(FN, Qvote);
}

void FEBY12_Nollenergihus_Class::Clear() {
  DataChecked = 0;
  E_el.Clear(kElectricityWeight);
  E_ö.Clear(kOtherFuelWeight);
  E_fjv.Clear(kDistrictHeatWeight);
  E_kyla.Clear(kDistrictCoolWeight);
}

Single FEBY12_Nollenergihus_Class::E_Sum_Till() const { return E_ö.Till + E_el.Till + E_fjv.Till + E_kyla.Till; }

Single FEBY12_Nollenergihus_Class::E_Sum_Från() const { return E_ö.Från + E_el.Från + E_fjv.Från + E_kyla.Från; }

void FEBY12_Nollenergihus_Class::Save(int FN) const {
  Put(FN, DataChecked);
  E_el.Save(FN);
  E_ö.Save(FN);
  E_fjv.Save(FN);
  E_kyla.Save(FN);
}

void FEBY12_Nollenergihus_Class::load(int FN) {
  FEBY12_Nollenergihus_Class r = *this;
  Get(FN, r.DataChecked);
  r.E_el.load(FN);
  r.E_ö.load(FN);
  r.E_fjv.load(FN);
  r.E_kyla.load(FN);
  if (Eof(FN)) Raise(Err::InputPastEndOfFile);
  *this = r;
}

}  // namespace qn7
