#pragma once
// Regulation versions 19 to 21: three climate zones, one-family and multi-dwelling houses alike,
// premises apart, electric heating told apart; the building's size changes nothing.
#include <memory>

#include "regulation/versions/old_version.h"

namespace qn7 {

class BBR19 : public OldBBRVersion {
 public:
  BBR19();
  std::unique_ptr<BBRVersionData> Clone() const override;

  // Floor area above 130 m²; flow above 0.35 l/s,m², at most 0.65.
  Single Get_ÖverArea(Single area) const;
  Single Get_ÖverLuftflöde(Single flow) const;

  Single MaxSpecifikaEnergianvändning(Integer code, Integer zone) const override;
  Single U_medel(Integer code, Integer zone) override;
  Single MaxInstalleradEffekt(Integer code, Integer zone) const override;
  Single TilläggFörStorArea(Integer code, Integer zone) const override;
  Single TilläggFörHögtLuftflöde_DVUT(Integer code, Integer zone) const override;
  Single TilläggFörHögtLuftflöde(Integer code, Integer zone) const override;
  // This version has no air-leakage limit: -9999 for every case.
  Single Luftläckage(Integer code, Integer zone) const override;

  void FillForm(FormAccess& window) override;
  void MoveInForm_Actual(FormAccess& window, Integer Index) override;
  void MoveInForm_Demand(FormAccess& window, Integer Index) override;
  // The other value pop-up; offered, not called.
  void MoveInForm(FormAccess& window, Integer Index);
};

std::unique_ptr<BBRVersionData> MakeBBR19();

}  // namespace qn7
