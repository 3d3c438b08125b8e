// A production unit takes the standard values of one heater of the heat-production catalogue.
#include <optional>

#include "runtime/convert.h"
#include "runtime/runtime_error.h"
#include "model/supply/heat_catalogue.h"
#include "model/supply/production_unit.h"

namespace qn7 {

namespace {

// The catalogue's parameter names of the unit's fields, in the order they are read.
struct NamedField {
  const char* name;
  // A pointer to member, so one table serves any unit: the loops below apply it to the current
  // object as this->*p.field.
  Single PrimärEnergiUnits::*field;
};

// Read for COP rows 3, 4 and 6. NoLoEff comes from the same rows but is read separately, after
// this table.
constexpr NamedField kHeatPumpFields[] = {
    {"BrineLowLimit", &PrimärEnergiUnits::BrineLowLimit},
    {"BrineHighLimit", &PrimärEnergiUnits::BrineHighLimit},
    {"HeatCircLowLimit", &PrimärEnergiUnits::HeatCircLowLimit},
    {"HeatCircHighLimit", &PrimärEnergiUnits::HeatCircHighLimit},
    {"BrineLow", &PrimärEnergiUnits::BrineLow},
    {"BrineHigh", &PrimärEnergiUnits::BrineHigh},
    {"HeatCircLow", &PrimärEnergiUnits::HeatCircLow},
    {"HeatCircHigh", &PrimärEnergiUnits::HeatCircHigh},
    {"COPBrineHighHeatCircHigh", &PrimärEnergiUnits::COPBrineHighHeatCircHigh},
    {"COPBrineLowHeatCircHigh", &PrimärEnergiUnits::COPBrineLowHeatCircHigh},
    {"COPBrineHighHeatCircLow", &PrimärEnergiUnits::COPBrineHighHeatCircLow},
    {"COPBrineLowHeatCircLow", &PrimärEnergiUnits::COPBrineLowHeatCircLow},
    {"UMinDt", &PrimärEnergiUnits::UMinDt},
};

// Read for COP rows 5 and 7. Area, direction, inclination and mode are not in this table;
// SetStandardValues gives them fixed values.
constexpr NamedField kSolarFields[] = {
    {"SolarCirkPumpCap", &PrimärEnergiUnits::SolarCirkPumpCap},
    {"SolarCirkPumpEff", &PrimärEnergiUnits::SolarCirkPumpEff},
    {"SolarEfficiencyDiffuse", &PrimärEnergiUnits::SolarEfficiencyDiffuse},
    {"SolarEfficiencyDirect", &PrimärEnergiUnits::SolarEfficiencyDirect},
    {"SolarMediaTemp", &PrimärEnergiUnits::SolarMediaTemp},
    {"SolarUValue", &PrimärEnergiUnits::SolarUValue},
    {"SolarMediaMass", &PrimärEnergiUnits::SolarMediaMass},
    {"SolarOptimation", &PrimärEnergiUnits::SolarOptimation},
};

}  // namespace

// True only while all four heat circuit temperatures equal the catalogue row exactly. The
// comparison has no tolerance, so a change to any one of them, however small, gives false.
bool PrimärEnergiUnits::LoadModeHoldsCatalogueTemperatures(const PrimEnergyData& catalogue) const {
  if (EfficencyMode == 0 || EfficencyMode == 2) return false;
  if (COPMenyNr != 3 && COPMenyNr != 4 && COPMenyNr != 6) return false;
  // The unit keeps its row number independently of the catalogue passed in, so the range is tested
  // before the row is fetched: number 6 with an IndexStop of 5 gives false.
  if (COPMenyNr < catalogue.COPs.IndexStart || COPMenyNr > catalogue.COPs.IndexStop) return false;
  const PrimEnergyDataUnitBlockUnit& row = catalogue.COPs.Unit(COPMenyNr);
  static constexpr NamedField kCircuit[] = {{"HeatCircLowLimit", &PrimärEnergiUnits::HeatCircLowLimit},
                                            {"HeatCircHighLimit", &PrimärEnergiUnits::HeatCircHighLimit},
                                            {"HeatCircLow", &PrimärEnergiUnits::HeatCircLow},
                                            {"HeatCircHigh", &PrimärEnergiUnits::HeatCircHigh}};
  for (const NamedField& p : kCircuit) {
    // A parameter the row lacks counts as a difference, not as a match.
    const std::optional<Single> catalogued = row.ParamIfAny(p.name);
    if (!catalogued || *catalogued != this->*p.field) return false;
  }
  return true;
}

// The heater row leads to the COP, system temperature and fuel rows, and the fuel row to its sort.
// Returns 0 on success, otherwise the number of the RuntimeError; other exceptions pass through.
// Nothing is rolled back: if the sort lookup throws, the type, temperatures and fuel are already
// replaced.
Integer PrimärEnergiUnits::SetStandardValues(PrimEnergyData& catalogue, Integer heaterRow) {
  try {
    const PrimEnergyDataUnitBlockUnit& H = catalogue.Heaters.Unit(heaterRow);
    TypeNr = H.HeatersChoise();
    // Both numbers must agree: ValueOf and SetValueOf test TypeNr, while SetPreText chooses its
    // texts by Heater_TypeNr.
    Heater_TypeNr = TypeNr;

    COPMenyNr = CInt(static_cast<double>(H.HeatersCOP()));
    switch (COPMenyNr) {
      case 3:
      case 4:
      case 6: {
        // The number that picks the case is also the row index, so case 4 reads COP row 4.
        const PrimEnergyDataUnitBlockUnit& C = catalogue.COPs.Unit(COPMenyNr);
        for (const NamedField& p : kHeatPumpFields) C.ReadParam(p.name, this->*p.field);
        C.ReadParam("NoLoEff", NoLoEff);
        break;
      }
      case 5:
      case 7: {
        const PrimEnergyDataUnitBlockUnit& C = catalogue.COPs.Unit(COPMenyNr);
        for (const NamedField& p : kSolarFields) C.ReadParam(p.name, this->*p.field);
        SolarArea = 10.0f;
        SolarDirection = 10;
        SolarInClin = 45;
        SolarModes = 0;
        // Provisional: a system temperature row read below may replace it, while the fallback
        // branch there leaves it at -20.
        OutdoorTempMin = -20.0f;
        break;
      }
      default:
        break;
    }

    SysTempMenyNr = CInt(static_cast<double>(H.HeatersSysTemp()));
    // Higher rows supply more: row 1 gives only the outdoor maximum and minimum, row 2 adds
    // outdoor high and low and the circuit temperatures, rows 3 to 7 also the brine temperatures.
    // What a row does not supply keeps its earlier value.
    if (SysTempMenyNr >= 1 && SysTempMenyNr <= 7) {
      const PrimEnergyDataUnitBlockUnit& S = catalogue.SysTemps.Unit(SysTempMenyNr);
      S.ReadParam("OutdoorTempMax", OutdoorTempMax);
      if (SysTempMenyNr >= 2) {
        S.ReadParam("OutdoorTempHigh", OutdoorTempHigh);
        S.ReadParam("OutdoorTempLow", OutdoorTempLow);
      }
      S.ReadParam("OutdoorTempMin", OutdoorTempMin);
      if (SysTempMenyNr >= 2) {
        if (SysTempMenyNr >= 3) {
          S.ReadParam("SysTempBrineLow", SysTempBrineLow);
          S.ReadParam("SysTempBrineHigh", SysTempBrineHigh);
        }
        static constexpr const char* kLow[] = {"SysTempHeatCircLow_1", "SysTempHeatCircLow_2", "SysTempHeatCircLow_3"};
        static constexpr const char* kHigh[] = {"SysTempHeatCircHigh_1", "SysTempHeatCircHigh_2",
                                                "SysTempHeatCircHigh_3"};
        // The unit's arrays are used from 1 and the name tables from 0, hence k - 1: k = 3 reads
        // "SysTempHeatCircLow_3" into element 3.
        for (Integer k = 1; k <= 3; ++k) S.ReadParam(kLow[k - 1], SysTempHeatCircLow.at(k));
        for (Integer k = 1; k <= 3; ++k) S.ReadParam(kHigh[k - 1], SysTempHeatCircHigh.at(k));
      }
    } else {
      // Low is not the smaller figure here: elements 1 and 2 get 50 for Low and 20 for High,
      // element 3 gets 60 for both.
      static constexpr Single kLow[] = {50.0f, 50.0f, 60.0f};
      static constexpr Single kHigh[] = {20.0f, 20.0f, 60.0f};
      for (Integer k = 1; k <= 3; ++k) {
        SysTempHeatCircLow.at(k) = kLow[k - 1];
        SysTempHeatCircHigh.at(k) = kHigh[k - 1];
      }
      OutdoorTempLow = -20.0f;
      OutdoorTempHigh = 20.0f;
    }

    DoEl = H.DoEl;
    DoWater = H.DoWater;
    DoVent = H.DoVent;
    DoRad = H.DoRad;

    const PrimEnergyDataUnitBlockUnit& F = catalogue.Fuels.Unit(H.HeatersFuelNr());
    FuelsMenyNr = F.FuelsMenyNr();
    Name = H.Name;
    FuelNr = H.HeatersFuelNr();
    Fuel.nr = FuelNr;
    Fuel.Name = F.Name;
    Fuel.NameShort = F.FuelsShortName();
    Fuel.Co2 = F.FuelsCO2();
    // The results count the unit's CO2 by this factor: a unit set up from the catalogue must not
    // keep the factor of what it was before.
    FuelCO2 = F.FuelsCO2();
    // The sort is known only through the fuel. SetPreText builds unit texts from Sort, so it has
    // to run after this to show the new one.
    SortNr = F.FuelsSortNr();
    Sort = catalogue.Sorts.Unit(SortNr).Name;
    Energy = F.FuelsEnergy();
    // Element 0 is the price that ValueOf and SetValueOf reach as parameter 6.
    Price.SetValue(0, F.FuelsPrice());

    // CapitalCost and LifeTime, parameters 2 and 3, are not set here and keep what the unit had.
    Efficiency = H.HeatersEfficiency();
    Limited = CInt(static_cast<double>(H.HeatersLimited()));
    LimitedPower = H.HeatersPower();
    LimitedPowerType = 1;
    LimitedPowerTypeData = 3.0f;
    NoLimitSolarCell = 0;
    return 0;
  } catch (const RuntimeError& e) {
    return static_cast<Integer>(e.Number());
  }
}

}  // namespace qn7
