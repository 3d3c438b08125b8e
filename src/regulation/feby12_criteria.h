#pragma once
// The FEBY12 criteria's figures from the last calculation run and the heat supply: the bought
// energy per carrier that the passive-house criteria and the zero-energy balance take
// automatically. The members of the criteria classes that need them are defined beside these.
#include "runtime/types.h"

namespace qn7 {

class PrimärEnergiUnits;

// The carriers the criteria buy; a production unit without a fuel buys none of them.
enum class Feby12Carrier { None, Electricity, OtherFuels, DistrictHeating };

// A unit's carrier by its fuel's regulation group (1 electricity, 2 district heating, 4..6 the
// other fuels, 0 no fuel). A fuel number outside the fuel table raises error 5.
Feby12Carrier Feby12CarrierOf(const PrimärEnergiUnits& unit);

// Bought energy of the carrier, kWh per m² of heated floor area and year: for electricity the
// run's cooling-machine, lighting, appliance, fan and extra electricity, and for every carrier
// the fuel that the heat supply's units of that carrier bought, converted to kWh by the unit's
// unit of measure. A unit that bought some of it while the floor area is 0 raises error 11.
Single Feby12BoughtEnergy(Feby12Carrier carrier);

}  // namespace qn7
