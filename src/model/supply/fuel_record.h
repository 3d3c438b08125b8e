#pragma once
// The energy carrier a production unit uses (its fuel record), the catalogue's heater record that
// can set up a unit, and the energy-carrier sort.
#include <string>
#include <string_view>

#include "runtime/types.h"
#include "model/supply/energy_price.h"

namespace qn7 {

class PrimärEnergiUnits;

class PrimEnergyDataFuel {
 public:
  // Fuel number; selects the regulation category (BBR_I).
  Integer nr = 0;
  std::string Name = "UNSET FUEL NAME";
  std::string NameShort;
  Integer MenyNr = 0;
  // Row of the catalogue's energy-carrier sorts.
  Integer SortNr = 0;
  Integer UseEnergy = 0;
  Single Energi = 0.0f;  // energy content
  Single Co2 = 0.0f;
  Integer CO2index = 0;
  std::string CO2name;
  Single TypeName = 0.0f;
  // The fuel's own price; a copy of the record has its own.
  PriceAdvanced PriceA;

  Single Price() const { return PriceA.Value(0); }
  void SetPrice(Single value) { PriceA.SetValue(0, value); }

  // Mode "Read" (exact) reads the full record, any other text writes it.
  void FileIt(int fileNumber, std::string_view mode);
  // Regulation energy-carrier category: 0 no fuel, 1 electricity, 2 district heating, 4 biofuel,
  // 5 oil, 6 gas. Error 5 with "Bränsle <nr> är ej giltligt!" for a number outside the table.
  Integer BBR_I() const;
  void CopyOf(const PrimEnergyDataFuel& source);
};

// Raises FuelOutsideCatalogue when the program's catalogue holds fuels but not `nr`: a reader
// refuses such a number rather than leave every later check of the fuel to fail on it.
void RequireCatalogueFuel(Integer nr);

class PrimEnergyDataHeater {
 public:
  Integer TypeNr = 0;
  Integer ID = 0;
  std::string Name = "UNSET HEATER NAME";
  Integer FuelNr = 1;
  Integer HeaterChoise = 1;
  Integer COP = 0;      // number of the COP parameter set
  Integer SysTemp = 0;  // number of the system-temperature parameter set
  Single Efficiency = 1.0f;
  Integer Limited = 0;
  Single LimitedPower = 1.0f;
  Integer DoRad = 1;
  Integer DoVent = 1;
  Integer DoWater = 1;
  Integer DoEl = 0;

  // The heater's settings into a production unit.
  void SendValueTo(PrimärEnergiUnits& unit) const;
};

class PrimEnergyDataSort {
 public:
  std::string Name = "UNSET SORT NAME";
};

}  // namespace qn7
