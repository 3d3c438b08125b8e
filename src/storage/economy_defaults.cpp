#include "storage/economy_defaults.h"

#include "model/input/bv_input.h"

namespace qn7 {

void SetEconomyDefaults(BvInput& bv, const std::string& comment) {
  KalkylInstRecord& k = bv.KalkylInst;
  for (int i = 0; i <= 2; ++i) k.EnergyCost.at(i) = 0.5f;
  for (int i = 0; i <= 3; ++i) k.Energiprisökning.at(i) = 0.0f;
  k.kostnadt = 0.0f, k.InvestCost = 0.0f, k.Kalkylränta = 5.0f, k.Kalkylperiod = 5.0f;
  k.prisfix = k.Ökningsfix = k.rentfix = k.periodfix = 0;
  k.Text = comment;
  RefKalkylRecord& r = bv.RefKalkyl;
  r.värmemängd = r.elmängd = r.kylmängd = 0.0f;
  r.Cool = 0;
  for (int i = 0; i <= 2; ++i) r.pris.at(i) = 0.5f;
  for (int i = 0; i <= 3; ++i) r.ökning.at(i) = 0.0f, r.Kost.at(i) = 0.0f;
  r.Period = 5.0f, r.Ränta = 5.0f;
  r.prisfix = r.Ökningsfix = r.rentfix = r.periodfix = 0;
  r.Text = comment;
}

}  // namespace qn7
