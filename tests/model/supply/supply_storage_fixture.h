#pragma once
// A fresh program with a small heat-production catalogue, scripted message boxes and a scratch
// folder, for the storage tests of the heat supply and its units.
#include <initializer_list>
#include <string>
#include <utility>

#include "model/supply/heat_catalogue.h"
#include "model/supply/heat_supply.h"
#include "platform/message_box.h"
#include "supply_record_bytes.h"
#include "support/scratch_folder.h"
#include "support/state_fixture.h"

namespace qn7::test {

// Raw fields 1.. of a catalogue row (a fuel's field 8 is its CO2 factor, a heater's field 1 its
// name and field 5 its system-temperature set).
inline void SetCatalogueRow(PrimEnergyDataUnitBlock& block, Integer row,
                            std::initializer_list<std::pair<int, std::string>> fields, Integer count = 10) {
  CatalogueLine line;
  for (const auto& [field, text] : fields) line(field) = text;
  block.Unit(row).ReadDataRaw(line, count);
}

// Values a unit holds beside its record, as the supply windows set them: the uses it serves, a
// collector's pump, the solar cells' export, the exhaust-air source, the day control and a month
// share; the rest a new unit's.
inline void GiveValuesBesideTheRecord(PrimärEnergiUnits& u) {
  u.DoRad = 0, u.DoVent = 0, u.DoWater = 1, u.DoEl = 0;
  u.NoLimitSolarCell = 1, u.LimetedPowerOfAir = 1, u.DayTimeControlPatternNr = 2;
  u.SolarCirkPumpCap = 0.07f, u.SolarCirkPumpEff = 0.4f, u.LimetedSourceHeatPowerValue_V = 3.5f;
  u.DayTimeControlWorkday_Usage = 80.0f;
  u.MontUsage.at(7) = 0.5f;
}

// Those values in the order a file holds them: 8 Integers and 20 Singles, 96 bytes.
inline std::string ValuesBesideTheRecordBytes() {
  SupplyBytes b;
  b.I16(0).I16(0).I16(1).I16(0).I16(1).I16(1).I16(2).I16(0);
  b.F32(0.07f).F32(0.4f).F32(3.5f).F32(0.0f).F32(0.0f).F32(0.0f).F32(80.0f).F32(100.0f);
  for (int m = 1; m <= 12; ++m) b.F32(m == 7 ? 0.5f : 1.0f);
  return b.str();
}

class SupplyStorageTest : public StateTest {
 protected:
  // Heater 1 "Fjärrvärme" is the standard heater, without a system-temperature set, and reads 2
  // as its fuel's menu number; heater 2 has set 3. Fuel 2 has the CO2 factor 0.25.
  static constexpr Integer kStandardHeater = 1;

  void SetUp() override {
    StateTest::SetUp();
    PrimEnergyData& catalogue = HeatCatalogue();
    catalogue.Heaters.reset(-1, 15);
    catalogue.Heaters.StandardNr = kStandardHeater;
    SetCatalogueRow(catalogue.Heaters, 1, {{1, "Fjärrvärme"}, {3, "2"}, {5, "0"}});
    SetCatalogueRow(catalogue.Heaters, 2, {{1, "Bergvärmepump"}, {5, "3"}});
    catalogue.Fuels.reset(-1, 18);
    SetCatalogueRow(catalogue.Fuels, 2, {{1, "Fjärrvärme"}, {3, "4"}, {8, "0.25"}});
  }

  ScriptedMessageBoxes boxes;
  ScratchFolder folder;
};

}  // namespace qn7::test
