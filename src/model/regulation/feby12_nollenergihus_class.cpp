// The zero-energy-house balance: start values, sums and its record in the project file.
#include "model/regulation/feby12_nollenergihus_class.h"

#include "runtime/file_io.h"
#include "runtime/runtime_error.h"

namespace qn7 {

namespace {

// Weighting factors of a cleared balance.
constexpr Single kElectricityWeight = 2.5f;
constexpr Single kOtherFuelWeight = 1.0f;
constexpr Single kDistrictHeatWeight = 0.8f;
constexpr Single kDistrictCoolWeight = 0.4f;

}  // namespace

// Both automatic flags go back to 1, so a later read may fill the energies again. The weight is a
// parameter because it is the only start value that differs between carriers.
void FEBY12_Nollenergihus_E_Class::Clear(Single Qvote_in) {
  Till = 0.0f;
  Till_Auto = 1;
  Från = 0.0f;
  Från_Auto = 1;
  Qvote = Qvote_in;
}

// Two-byte flags between four-byte values: 4 + 2 + 4 + 2 + 4 = 16 bytes. load must read in the
// same order.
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
  el_.Clear(kElectricityWeight);
  ö_.Clear(kOtherFuelWeight);
  fjv_.Clear(kDistrictHeatWeight);
  kyla_.Clear(kDistrictCoolWeight);
}

void FEBY12_Nollenergihus_Class::Save(int FN) const {
  Put(FN, DataChecked);
  el_.Save(FN);
  ö_.Save(FN);
  fjv_.Save(FN);
  kyla_.Save(FN);
}

// Works on a copy so that a failed read cannot leave a half-filled balance.
void FEBY12_Nollenergihus_Class::load(int FN) {
  FEBY12_Nollenergihus_Class r = *this;
  Get(FN, r.DataChecked);
  r.el_.load(FN);
  r.ö_.load(FN);
  r.fjv_.load(FN);
  r.kyla_.load(FN);
  // Tested after the last read and before the assignment, so a short record never reaches this
  // object.
  if (Eof(FN)) Raise(Err::InputPastEndOfFile);
  *this = r;
}

}  // namespace qn7
