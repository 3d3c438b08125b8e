#pragma once
// Specific fan power (kW per m³/s) at a part-load flow, for the curve types the SFP dialog of the
// constant-air-volume system offers. Flows are in the internal unit (l/s m²).
#include "runtime/types.h"

namespace qn7 {

// Curve types 0..6 as the dialog lists them.
enum SfpCurveType : Integer {
  kSfpStandard = 0,           // S, or falling with the flow for a VAV system
  kSfpLinear = 1,             // straight line from (qb, Smin) to (Q, S)
  kSfpSpeedWithMin = 2,       // speed-controlled fan above a minimum
  kSfpVanesWithMin = 3,       // guide-vane-controlled fan above a minimum
  kSfpSpeedTypical = 4,       // speed-controlled fan with a typical fan efficiency
  kSfpVanesTypical = 5,       // guide-vane-controlled fan with a typical fan efficiency
  kSfpConstant = 6,
};

// The SFP at flow q of a fan whose SFP is S at the design flow Q. `system` is the climate-control
// system chosen for the user day (2 = VAV), `speedControl` 1 when the fan is speed-controlled,
// qb the break flow at which the minimum SFP Smin applies. A flow or design flow of 0 or less
// gives S; an unknown curve type shows a message and gives S.
Single GetSFP_foraflow(Integer curveType, Integer system, Single S, Integer speedControl, Single Q, Single q,
                       Single qb, Single Smin);

}  // namespace qn7
