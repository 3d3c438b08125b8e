#pragma once
// Regulation versions 15 to 18: three climate zones, dwellings and premises, electric heating
// told apart; the building's size changes nothing.
#include <memory>

#include "regulation/versions/old_version.h"

namespace qn7 {

class BBR16 : public ZoneTableVersion {
 public:
  BBR16();
  std::unique_ptr<BBRVersionData> Clone() const override;

  // The frame shows "Inget krav" for a requirement of 9999.
  void FillForm(FormAccess& window) override;
  void MoveInForm_Actual(FormAccess& window, Integer Index) override;
  void MoveInForm_Demand(FormAccess& window, Integer Index) override;

 protected:
  const Row* Find(Integer code, Integer zone) const override;
};

std::unique_ptr<BBRVersionData> MakeBBR16();

}  // namespace qn7
