#pragma once
// One air-flow input of the constant-air-volume dialog: the text it shows for the flow, and the
// labels of the twelve units the ventilation dialogs and printouts offer.
#include <string>

#include "runtime/types.h"

namespace qn7 {

class AirFlowClass {
 public:
  // The flow as the user sees it.
  const std::string& Disp() const { return disp_; }
  // The label of unit `index` (0..11): "l/s m²", "m³/min m²", "m³/h m²", "l/s", "l/min",
  // "m³/s", "m³/min", "m³/h", "1/h", "% " + language text 3850, "cfm", "cfm/ft²"; any other
  // index names itself as unknown.
  static std::string Sort(Integer index);

 private:
  std::string disp_ = "1";
};

}  // namespace qn7
