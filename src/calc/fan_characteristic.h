#pragma once
// The fan's part-load characteristic as the energy balance uses it: the supply-air flow scaled by
// the ratio of the specific fan power (SFP) at that flow to the design SFP.
#include "runtime/types.h"

namespace qn7 {

// Fan-power equivalent flow, l/(s m²), of flow x where the design (maximum) flow is xm, for the
// current user day's SFP mode `Mode` (Bv_SFP_SVType(u, 0)); times the design SFP F it is the fan
// power. p is the flow equivalent of the fan power at zero flow. Modes 1..3 rise from the break
// point (flow Bv_SFP_SV(u, 1), SFP Bv_SFP_SV(u, 2)) to the design point linearly, with the power
// 1.5 and linearly again, and give x from 0.1 below xm on (mode 2 also above xm). Modes 4 and 5
// follow a typical fan's efficiency (power 2.5 or 2 of x / xm, with a loss that grows below a
// quarter of xm), never above the break point's relative SFP. Any other mode gives x, and for the
// variable-air-volume system the standard curve p + (xm - p)(x / xm)^n.
// The caller keeps x and xm at 0.01 or more; a zero divisor raises 6 or 11, a logarithm of a
// value not above 0 raises 5.
Single CharacteristicByMode(Integer Mode, Single x, Single xm, Single F, Single p);

// The fans' power of user day u at flow x and design flow xm as a fan-power equivalent flow: the
// characteristic, held to the design flow, or on an efficiency curve (modes 4 and 5) that runs
// beyond ten times it, the break point's; 0 for natural draught, which has no fans. The caller
// keeps x and xm at 0.01 or more.
Single FanPowerEquivalentFlow(Integer u, Single x, Single xm, Single p);

}  // namespace qn7
