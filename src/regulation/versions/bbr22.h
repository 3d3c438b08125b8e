#pragma once
// Regulation versions 22 to 24: four climate zones, one-family houses, multi-dwelling houses and
// premises, each of normal or small size, electrically heated or not. Small one-family houses
// have no energy or power requirement (9999).
#include <memory>
#include <string>

#include "regulation/versions/old_version.h"

namespace qn7 {

class BBR22 : public OldBBRVersion {
 public:
  BBR22();
  std::unique_ptr<BBRVersionData> Clone() const override;

  // Floor area above 130 m²; flow above 0.35 l/s,m², at most 0.65.
  Single Get_ÖverArea(Single area) const;
  Single Get_ÖverLuftflöde(Single flow) const;
  // The energy limit of type index `type` (0-based) with size and electric flags.
  Single MaxSpecifikaEnergianvändning_X(Integer type, Integer size, Integer zone, Integer electric) const;

  Single MaxSpecifikaEnergianvändning(Integer code, Integer zone) const override;
  Single U_medel(Integer code, Integer zone) override;
  Single MaxInstalleradEffekt(Integer code, Integer zone) const override;
  Single TilläggFörStorArea(Integer code, Integer zone) const override;
  Single TilläggFörHögtLuftflöde_DVUT(Integer code, Integer zone) const override;
  Single TilläggFörHögtLuftflöde(Integer code, Integer zone) const override;
  Single Luftläckage(Integer code, Integer zone) const override;

  void FillForm(FormAccess& window) override;
  void MoveInForm_Actual(FormAccess& window, Integer Index) override;
  void MoveInForm_Demand(FormAccess& window, Integer Index) override;

 protected:
  // Electrically heated by the installed electric heating power the check judges, per m² Atemp.
  void DecideElectricHeating(BBR_Class& owner) const override;
  // With the automatic zone on, the zone of the chosen standard climate site.
  void DecideZone(BBR_Class& owner) const override;
};

std::unique_ptr<BBRVersionData> MakeBBR22();

}  // namespace qn7
