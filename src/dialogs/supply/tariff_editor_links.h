#pragma once
// The district-heating tariff editors (Fjarrvarmetaxa for the tariff, Fjarrvarmetaxa_man for the
// manual one), reached from the heat supply dialog's button "Egenskaper". Their windows install
// the links; while a link is empty the button stays disabled.
#include <functional>
#include <string>

namespace qn7 {

class PriceAdvanced;

struct TariffEditorLinks {
  // Shows the editor modally on `mother`, the price it edits. `master` names the caller: an
  // editor copies the accepted tariff into its mother only for a caller other than "Res".
  using Editor = std::function<void(PriceAdvanced& mother, const std::string& master)>;
  Editor Fjarrvarmetaxa;
  Editor Fjarrvarmetaxa_man;
};

TariffEditorLinks& tariffEditorLinks();

}  // namespace qn7
