#pragma once
// The envelope's heat flows of one outdoor-temperature class and day part, component by
// component, in W per m² of floor. A flow that can change sign is kept as two non-negative
// parts: index 1 the heat leaving the room, 2 the heat entering it.
#include "runtime/types.h"
#include "model/supply/fixed_table.h"

namespace qn7 {

// (loss 1 / gain 2, day part 1..2, component 0..24). Components: 0 the whole envelope (1 + 21 +
// 24); 1 the base; 2..5 the opaque walls of wall directions 1..4 (facades S, E, W, N), 6 their
// sum; 7..10 their windows, 11 the sum; 12..15 their doors, 16 the sum; 17..20 each wall
// direction as a whole (wall + window + door), 21 their sum; 22 the opaque roof, 23 the roof
// windows, 24 the roof as a whole.
using EnvelopeComponentFlows = FixedTable<Single, Bounds<1, 2>, Bounds<1, 2>, Bounds<0, 24>>;
// (loss 1 / gain 2, day part 1..2): the uncontrolled air leakage.
using LeakageFlowTable = FixedTable<Single, Bounds<1, 2>, Bounds<1, 2>>;

// Fills both parts of every component and of the leakage for day part DayPart of class
// ClassIndex of the current user day. The base splits by the room temperature less the
// temperature beyond the base (Kv_BaseZoneTemp mix 0); opaque walls and roof by DiffOpaque (room
// less the class temperature c / 2, without the day's swing); windows, doors, roof windows and
// leakage by DiffAir (room less the day part's outdoor air). LeakUA is the leakage conductance
// of the day part, W/K. Error 9 for a day part outside 1..2, a class outside -100..100 or a user
// day outside 1..2; a floor area of 0 is error 11 (6 for a zero flow over it). Writes nothing
// else of the tables.
void EnvelopeFlowsPerComponent(EnvelopeComponentFlows& ComponentFlows, LeakageFlowTable& LeakageFlows,
                               Integer DayPart, Integer ClassIndex, Single DiffAir, Single DiffOpaque,
                               Single LeakUA);

}  // namespace qn7
