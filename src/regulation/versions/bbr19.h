#pragma once
// Regulation versions 19 to 21: three climate zones, one-family and multi-dwelling houses alike,
// premises apart, electric heating told apart; the building's size changes nothing.
#include <memory>

#include "regulation/versions/old_version.h"

namespace qn7 {

class BBR19 : public ZoneTableVersion {
 public:
  BBR19();
  std::unique_ptr<BBRVersionData> Clone() const override;

  Single Get_ÖverLuftflöde(Single flow) const;

  void FillForm(FormAccess& window) override;
  void MoveInForm_Actual(FormAccess& window, Integer Index) override;
  void MoveInForm_Demand(FormAccess& window, Integer Index) override;

 protected:
  const Row* Find(Integer code, Integer zone) const override;
};

std::unique_ptr<BBRVersionData> MakeBBR19();

}  // namespace qn7
