#pragma once
// An economy case: one priced alternative of the building, with its yearly energies, prices,
// real price changes, costs, maintenance, investment, interest rate, period and present values.
// The project keeps two, the present case (the building as last calculated) and the reference
// case. A comparison member gives the other case's field minus this case's: it is called on the
// present case with the reference as the other, so a positive difference is a saving.
#include "runtime/types.h"

namespace qn7 {

// The payback time of an extra investment that saves nothing a year: years that never come.
inline constexpr Single kNeverPaysBack = 9999.0f;

class EconomiClass {
 public:
  // Energies in MWh/year, prices in kr/kWh, changes in % per year, costs in kr/year, present
  // values and the investment in kr, the interest rate in %, the period in years.
  Single HeatEnergy = 0.0f;
  Single HeatPrice = 0.0f;
  Single HeatAlteration = 0.0f;
  Single HeatCost = 0.0f;
  Single HeatNuValue = 0.0f;
  Single ElectricalEnergy = 0.0f;
  Single ElectricalPrice = 0.0f;
  Single ElectricalAlteration = 0.0f;
  Single ElectricalCost = 0.0f;
  Single ElectricalNuValue = 0.0f;
  Single CoolingEnergy = 0.0f;
  Single CoolingPrice = 0.0f;
  Single CoolingAlteration = 0.0f;
  Single CoolingCost = 0.0f;
  Single CoolingNuValue = 0.0f;
  Single Mantinence = 0.0f;
  // Used by no computation; 0 in the present case.
  Single MantinencePrice = 0.0f;
  Single MantinenceAlteration = 0.0f;
  Single MantinenceCost = 0.0f;
  Single MantinenceNuValue = 0.0f;
  Single InterestRate = 0.0f;
  Single LifeTime = 0.0f;
  Single Investment = 0.0f;
  Single TotalCost = 0.0f;  // OpCost + Investment
  Single OpCost = 0.0f;     // the four yearly costs
  // The last real discount factor computed.
  Single Rent = 0.0f;
  Single OpNuvalue = 0.0f;     // the four present values
  Single TotalNuvalue = 0.0f;  // OpNuvalue + Investment

  Single DiffHeatEnergy(const EconomiClass& other) const { return other.HeatEnergy - HeatEnergy; }
  Single DiffHeatPrice(const EconomiClass& other) const { return other.HeatPrice - HeatPrice; }
  Single DiffHeatAlteration(const EconomiClass& other) const { return other.HeatAlteration - HeatAlteration; }
  Single DiffHeatCost(const EconomiClass& other) const { return other.HeatCost - HeatCost; }
  Single DiffHeatNuValue(const EconomiClass& other) const { return other.HeatNuValue - HeatNuValue; }
  Single DiffElectricalEnergy(const EconomiClass& other) const { return other.ElectricalEnergy - ElectricalEnergy; }
  Single DiffElectricalPrice(const EconomiClass& other) const { return other.ElectricalPrice - ElectricalPrice; }
  Single DiffElectricalAlteration(const EconomiClass& other) const {
    return other.ElectricalAlteration - ElectricalAlteration;
  }
  Single DiffElectricalCost(const EconomiClass& other) const { return other.ElectricalCost - ElectricalCost; }
  Single DiffElectricalNuValue(const EconomiClass& other) const {
    return other.ElectricalNuValue - ElectricalNuValue;
  }
  Single DiffCoolingEnergy(const EconomiClass& other) const { return other.CoolingEnergy - CoolingEnergy; }
  Single DiffCoolingPrice(const EconomiClass& other) const { return other.CoolingPrice - CoolingPrice; }
  Single DiffCoolingAlteration(const EconomiClass& other) const {
    return other.CoolingAlteration - CoolingAlteration;
  }
  Single DiffCoolingCost(const EconomiClass& other) const { return other.CoolingCost - CoolingCost; }
  Single DiffCoolingNuValue(const EconomiClass& other) const { return other.CoolingNuValue - CoolingNuValue; }
  Single DiffMantinence(const EconomiClass& other) const { return other.Mantinence - Mantinence; }
  Single DiffMantinencePrice(const EconomiClass& other) const { return other.MantinencePrice - MantinencePrice; }
  Single DiffMantinenceAlteration(const EconomiClass& other) const {
    return other.MantinenceAlteration - MantinenceAlteration;
  }
  Single DiffMantinenceCost(const EconomiClass& other) const { return other.MantinenceCost - MantinenceCost; }
  Single DiffMantinenceNuValue(const EconomiClass& other) const {
    return other.MantinenceNuValue - MantinenceNuValue;
  }
  Single DiffInterestRate(const EconomiClass& other) const { return other.InterestRate - InterestRate; }
  Single DiffLifeTime(const EconomiClass& other) const { return other.LifeTime - LifeTime; }
  Single DiffInvestment(const EconomiClass& other) const { return other.Investment - Investment; }
  Single DiffOpCost(const EconomiClass& other) const { return other.OpCost - OpCost; }
  Single DiffTotalCost(const EconomiClass& other) const { return other.TotalCost - TotalCost; }
  Single DiffOpNuvalue(const EconomiClass& other) const { return other.OpNuvalue - OpNuvalue; }
  Single DiffTotalNuvalue(const EconomiClass& other) const { return other.TotalNuvalue - TotalNuvalue; }

  // The payback time in years: this case's extra investment over the other's, divided by the
  // yearly running-cost saving against the other; 0 where nothing extra is invested (0.01 kr or
  // less), kNeverPaysBack where an extra investment saves nothing (0.01 kr or less a year).
  Single PayBackTime(const EconomiClass& other) const;

  // The four present values, OpNuvalue and TotalNuvalue from the costs, changes, interest rate,
  // period and investment already in the case. A line whose q cannot be formed (a real change of
  // -100 %) or whose value overflows gets the present value 0.
  void Calc();
  // This case from the last calculation's results, the floor area and the economy inputs.
  void SetPrecent();
  // This case as the reference for `present`: the stored reference's energies, maintenance and
  // investment, its own prices, changes, interest rate and period where it is locked to them and
  // the present case's where not.
  void SetRef(const EconomiClass& present);
};

// The two cases of the current project (model/project.h).
EconomiClass& PresentCase();
EconomiClass& ReferenceCase();

}  // namespace qn7
