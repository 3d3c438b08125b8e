// The FEBY12 criteria's figures that read the last run, the heat supply and the mean U-value: the
// automatic ventilation, U-value and bought-energy values, the heat-loss factor and the two
// requirements of the passive and mini-energy house, and the zero-energy balance's records.
#include "regulation/feby12_criteria.h"

#include <cmath>
#include <string>

#include "calc/mean_u_value.h"
#include "common/numeric_helpers.h"
#include "common/physical_constants.h"
#include "runtime/convert.h"
#include "model/input/bl_input.h"
#include "model/input/bv_input.h"
#include "model/hvac/leakage_heat_conductance.h"
#include "model/regulation/feby12_class.h"
#include "model/regulation/feby12_nollenergihus_class.h"
#include "model/regulation/feby12_pam_class.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "model/supply/heat_supply.h"
#include "model/supply/production_unit.h"

namespace qn7 {

namespace {

constexpr Integer kDesignDays = 12;
// The indoor reference temperature of the efficiency and the heat-loss factor, °C.
constexpr double kIndoorTemp = 21.0;
// Heat capacity of air per litre, J/(l K).
constexpr double kAirHeatPerLitre = 1.01 * 1.293;
// Floor area above which both requirements grant their addition, m².
constexpr Single kLargeBuildingArea = 400.0f;

// A bought quantity in the unit's unit of measure, in kWh.
double InKWh(Single quantity, const PrimärEnergiUnits& unit) {
  const std::string sort = LCase(unit.Sort);
  if (sort == "wh") return quantity / 1000.0;
  if (sort == "kwh") return quantity;
  if (sort == "mwh") return quantity * 1000.0;
  if (sort == "gwh") return quantity * 1000000.0;
  return static_cast<double>(quantity) * unit.Energy;
}

bool TwoUserDaysInWeek() { return Bl().Bl_TwoZone == 1 || Bl().HVACDAY == 1; }

// The weekly mean of a value per user day w and day part p: the day part counts 10 hours and the
// night 14, user day 1 five days of the week and user day 2 two. With one user day only user
// day 1 counts.
template <class PerPart>
double WeeklyMean(PerPart c) {
  if (TwoUserDaysInWeek())
    return (c(1, 2) * 14.0 * 5.0 + c(1, 1) * 10.0 * 5.0 + c(2, 1) * 10.0 * 2.0 + c(2, 2) * 14.0 * 2.0) / 24.0 / 7.0;
  return (c(1, 2) * 14.0 + c(1, 1) * 10.0) / 24.0;
}

// The coldest class of day part p that the run worked out: the climate's coldest class may have
// no hours of the year the run uses, and then holds no flow or temperature of it.
Integer LowestRunClass(Integer p) { return balanceTables().Kv_LowestUsedClass.at(p); }

// The run's supply-air flow of user day w and day part p at the day part's lowest class, l/(s m²).
double AirFlowAtLowest(Integer w, Integer p) { return balanceTables().Lv_SupplyAirFlow.at(w, p, LowestRunClass(p)); }

// The leakage the heat balance uses for user day w and day part p at the outdoor temperature
// given, l/s: its conductance over the air's heat per litre it is reckoned with.
double BalanceLeakageFlow(Integer w, Integer p, Single outdoor) {
  return LeakageHeatConductance(Bv(), w, p, kIndoorTemp, outdoor) / kAirHeatCapacity * 1000.0;
}

}  // namespace

// ---- Bought energy ----------------------------------------------------------------------------

Feby12Carrier Feby12CarrierOf(const PrimärEnergiUnits& unit) {
  switch (unit.Fuel.BBR_I()) {
    case 0: return Feby12Carrier::None;
    case 1: return Feby12Carrier::Electricity;
    case 2: return Feby12Carrier::DistrictHeating;
    default: return Feby12Carrier::OtherFuels;
  }
}

Single Feby12BoughtEnergy(Feby12Carrier carrier) {
  if (carrier == Feby12Carrier::None) return 0.0f;
  Single e = 0.0f;
  if (carrier == Feby12Carrier::Electricity) {
    ResultatClass& r = YearResult();
    // The records hold Wh per m².
    for (int i = 1; i <= 2; ++i) {
      e += r.CoolMachWaterEl().Ene(i) / 1000.0f;
      e += r.CoolMachEl().Ene(i) / 1000.0f;
      e += r.LightPart().Ene(i) / 1000.0f;
      e += r.AuxPart().Ene(i) / 1000.0f;
      e += r.FanPart().Ene(i) / 1000.0f;
      e += r.ExtraEl().Ene(i) / 1000.0f;
    }
  }
  const Primärenergi& supply = *MyPrimEnergy();
  const Single area = Bv().Bv_Totalyta;
  for (Integer n = 1; n <= supply.UnitNr; ++n) {
    if (!supply.HasUnit(n)) continue;
    const PrimärEnergiUnits& unit = supply.Unit(n);
    if (Feby12CarrierOf(unit) != carrier) continue;
    // A unit that bought nothing adds nothing, floor area or not.
    const double bought = InKWh(supply.Energy(0, 0, 3, n), unit);
    if (bought != 0.0) e += static_cast<Single>(Divide(bought, area));
  }
  return e;
}

// ---- Passive and mini-energy house: values of the last run ------------------------------------

Single FEBY12_PAM_Class::VentilationsFlöde() {
  if (VentilationsFlöde_Auto == 1)
    VentilationsFlöde_ = static_cast<Single>(WeeklyMean(AirFlowAtLowest) * Bv().Bv_Totalyta);
  return VentilationsFlöde_;
}

Single FEBY12_PAM_Class::VentilationsEfficiency() {
  if (VentilationsEfficiency_Auto == 1)
    VentilationsEfficiency_ = static_cast<Single>(WeeklyMean([&](Integer w, Integer p) { return EPart(w, p); }));
  return VentilationsEfficiency_;
}

Single FEBY12_PAM_Class::UM() { return UM_Auto == 1 ? CalcMeanUValue() : UM_; }

Single FEBY12_PAM_Class::E_el() {
  if (E_el_Auto != 0) E_el_ = Feby12BoughtEnergy(Feby12Carrier::Electricity);
  return E_el_;
}

Single FEBY12_PAM_Class::E_ö() {
  if (E_ö_Auto != 0) E_ö_ = Feby12BoughtEnergy(Feby12Carrier::OtherFuels);
  return E_ö_;
}

Single FEBY12_PAM_Class::E_fjv() {
  if (E_fjv_Auto != 0) E_fjv_ = Feby12BoughtEnergy(Feby12Carrier::DistrictHeating);
  return E_fjv_;
}

Variant FEBY12_PAM_Class::Efficiency(Integer WeekPeriod, Integer DayPeriod, Single Outdoor_Temp, Integer Ftempi) {
  if (std::fabs(kIndoorTemp - Outdoor_Temp) < 0.0001) return Variant(Integer{1});
  const double exhaust = runTables().ReturnTemp_2.at(WeekPeriod, DayPeriod, Ftempi);
  double e = 1.0 - (exhaust - Outdoor_Temp) / (kIndoorTemp - Outdoor_Temp);
  if (e > 1.0) e = 1.0;
  if (e < 0.0) e = 0.0;
  return Variant(static_cast<Single>(e));
}

Single FEBY12_PAM_Class::EPart(Integer WeekPeriod, Integer DayPeriod) {
  return CSng(Efficiency(WeekPeriod, DayPeriod, runTables().Kv_LowestUsedTemp.at(DayPeriod), LowestRunClass(DayPeriod)));
}

Single FEBY12_PAM_Class::PCDQ(Integer WeekPeriod, Integer DayPeriod) {
  const double recovered = EPart(WeekPeriod, DayPeriod);
  return static_cast<Single>((1.0 - recovered) * AirFlowAtLowest(WeekPeriod, DayPeriod) * kAirHeatPerLitre *
                             Bv().Bv_Totalyta);
}

Single FEBY12_PAM_Class::Qvent() {
  return static_cast<Single>(WeeklyMean([&](Integer w, Integer p) { return PCDQ(w, p); }));
}

// ---- Passive and mini-energy house: heat loss and requirements --------------------------------

Single FEBY12_PAM_Class::QLäck() {
  if (LäckageFlöde_Auto == 1) {
    // Without a design temperature the leakage without driving force.
    const Single dvut = DVUT_12();
    const Single outdoor = IsFeby12Marker(dvut) ? static_cast<Single>(kIndoorTemp) : dvut;
    return static_cast<Single>(WeeklyMean([&](Integer w, Integer p) { return BalanceLeakageFlow(w, p, outdoor); }));
  }
  // Typed, the box holds the building's leakage flow at 50 Pa in l/s, as the automatic value it
  // replaces: the shielding formula's figure per m² of envelope times the envelope is that flow,
  // so the envelope does not scale it again.
  const double e = Koefficient_E;
  const double f = Koefficient_F;
  const double d = OBalans_LäckageFlöde;
  const double q50 = LäckageFlöde();
  if (e == 0.0) return kFeby12NoValue;
  if (d == 0.0) return static_cast<Single>(q50 * e);
  if (q50 == 0.0) return kFeby12NoValue;
  const double l = (d / q50) * (f / e) + 1.0;
  if (l == 0.0) return kFeby12NoValue;
  return static_cast<Single>(q50 * e / (l * l));
}

Single FEBY12_PAM_Class::HT() {
  const double envelope = static_cast<double>(Aomslut()) * UM();
  const Single leakage = QLäck_Energy();
  const Single ventilation = Qvent();
  if (IsFeby12Marker(leakage)) return leakage;
  return static_cast<Single>(envelope + leakage + ventilation);
}

Single FEBY12_PAM_Class::VFTdvut() {
  const Single dvut = DVUT_12();
  const Single ht = HT();
  const Single area = Bv().Bv_Totalyta;
  if (area == 0.0f || IsFeby12Marker(dvut) || IsFeby12Marker(ht)) return kFeby12NoValue;
  return static_cast<Single>((kIndoorTemp - dvut) * ht / area);
}

Single FEBY12_PAM_Class::Krav_Värmeförlusttal() {
  double v = 0.0;
  if (CalcMethod_I != 0) {
    const Single dut = FEBY12_class::BuiltInDUT(Ort(), kDesignDays);
    v = IsFeby12Marker(dut) ? kFeby12NoValue : 12.3 - 0.227 * dut;
  } else {
    switch (Klimatzon()) {
      case 1: v = 17.0; break;
      case 2: v = 16.0; break;
      case 3: v = 15.0; break;
      default: v = kFeby12NoZoneBase; break;
    }
  }
  Single krav = static_cast<Single>(v);
  const bool marker = IsFeby12Marker(krav);
  if (!marker && Bv().Bv_Totalyta > kLargeBuildingArea) krav = static_cast<Single>(krav + 2.0);
  if (!marker && Verksamhetstid > 60.0f) krav = static_cast<Single>(krav + (Verksamhetstid - 60.0) * 0.04);
  if (Style == "MiniEnergihus") {
    if (!marker) krav = static_cast<Single>(krav + 5.0);
  } else if (Style != "Passivhus") {
    krav = kFeby12NoValue;
  }
  return krav;
}

Single FEBY12_PAM_Class::Krav_MaxElFörbrukning() {
  struct Column {
    Single base[3];
    Single miniEnergy;
    Single largeArea;
  };
  static constexpr Column kMixed{{73.0f, 68.0f, 63.0f}, 20.0f, 5.0f};
  static constexpr Column kElectric{{29.0f, 27.0f, 25.0f}, 8.0f, 2.0f};
  static constexpr Column kOther{{58.0f, 54.0f, 50.0f}, 20.0f, 5.0f};
  const Column& c = Blandade == 1 ? kMixed : El_värmd == 1 ? kElectric : kOther;
  const Integer zone = Klimatzon();
  Single krav = zone >= 1 && zone <= 3 ? c.base[zone - 1] : kFeby12NoValue;
  bool marker = IsFeby12Marker(krav);
  if (Style == "MiniEnergihus") {
    if (!marker) krav += c.miniEnergy;
  } else if (Style != "Passivhus") {
    krav = kFeby12NoValue;
    marker = true;
  }
  if (!marker && Bv().Bv_Totalyta > kLargeBuildingArea) krav += c.largeArea;
  return krav;
}

void FEBY12_PAM_Class::SetSumEnergy() {
  if (El_värmd == 1) {
    E_sum_ = E_el();
  } else if (Blandade == 1) {
    E_sum_ = static_cast<Single>(0.8 * E_fjv() + 2.5 * E_el() + E_ö() + 0.4 * E_kyla());
  } else {
    // Heated by neither electricity nor a mix: every fuel the building buys for its heat.
    E_sum_ = E_fjv() + E_ö();
  }
}

// ---- Zero-energy balance ------------------------------------------------------------------------

FEBY12_Nollenergihus_E_Class& FEBY12_Nollenergihus_Class::E_el() {
  if (el_.Till_Auto != 0) el_.Till = Feby12BoughtEnergy(Feby12Carrier::Electricity);
  return el_;
}

FEBY12_Nollenergihus_E_Class& FEBY12_Nollenergihus_Class::E_ö() {
  if (ö_.Till_Auto != 0) ö_.Till = Feby12BoughtEnergy(Feby12Carrier::OtherFuels);
  return ö_;
}

FEBY12_Nollenergihus_E_Class& FEBY12_Nollenergihus_Class::E_fjv() {
  if (fjv_.Till_Auto != 0) fjv_.Till = Feby12BoughtEnergy(Feby12Carrier::DistrictHeating);
  return fjv_;
}

void FEBY12_Nollenergihus_Class::CopyOf(FEBY12_Nollenergihus_Class& source) {
  DataChecked = source.DataChecked;
  el_.CopyOf(source.E_el());
  ö_.CopyOf(source.E_ö());
  fjv_.CopyOf(source.E_fjv());
  kyla_.CopyOf(source.E_kyla());
}

}  // namespace qn7
