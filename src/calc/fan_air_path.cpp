#include "calc/fan_air_path.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "calc/balance_steps.h"
#include "calc/fan_characteristic.h"
#include "common/numeric_helpers.h"
#include "common/physical_constants.h"
#include "runtime/convert.h"
#include "model/hvac/leakage_heat_conductance.h"
#include "model/input/bv_input.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"
#include "platform/message_box.h"
#include "settings/language_texts.h"
#include "settings/program_settings.h"
#include "settings/settings_state.h"

namespace qn7 {

namespace {
// Named apart: the unity build joins this folder's files.
namespace fan_path {

constexpr Integer kCavSystem = 1;
constexpr Integer kWaterCooledAirSystem = 3;
constexpr Integer kExhaustAirSystem = 4;
constexpr Single kNoIntakeLimit = -99.0f;
// Below these the fans are taken as standing still.
constexpr Single kLeastFanFlow = 0.01f;
constexpr Single kLeastPathFlow = 1e-6f;
constexpr Single kLeastExhaustFlow = 1e-20f;
// Below any intake temperature: the cooling step then takes its cooling path and sets the coil
// outlet itself.
constexpr Single kCoilOutletToCooling = -1000.0f;
constexpr Single kNoSupplySpan = -50.0f;
constexpr Integer kFlowShareTitle = 1321;
// The first supply duct item faces the outdoor air, so its fixed-temperature cell is free: it
// switches the ducts' exchange as a whole.
constexpr int kDuctExchangeSwitchItem = 5;
constexpr int kSupplyFanRow = 3;
constexpr int kExhaustFanRow = 4;

// CAV, VAV and water-borne cooling move their supply air through an air-handling unit.
bool HasAirHandlingUnit(Integer system) { return system >= kCavSystem && system <= kWaterCooledAirSystem; }

// K per W/m2 of heat at a flow of 1 l/(s m2).
double AirRise(double power, double flow) { return power / flow / kAirHeatCapacity * 1000.0; }

// A flow share below zero means the flow step went wrong; the balance goes on with it.
void CheckFlowShare(Integer d, Integer c) {
  const Single share = runTables().Lv_ClassFlowFraction.at(d, c);
  if (share < 0.0f || std::isnan(share)) {
    MsgBox(CStr(share), vbOKOnly + vbInformation, popt().Language().Strings(kFlowShareTitle));
  }
}

// The fans' power at the class's flow as a fan-power equivalent flow, l/(s m2).
void FanPartLoadPower(BalanceWork& w, Single flow) {
  const Integer u = w.U, d = w.Dag_;
  Single& fanPower = runTables().Kv_AirUnitState.FanPower.at(d);
  const Single design = w.PartDesignFlow.at(d);
  if (flow < kLeastFanFlow || w.NoFlowAtAll || design < kLeastFanFlow) {
    fanPower = 0.0f;
    return;
  }
  fanPower = FanPowerEquivalentFlow(u, flow, design, w.ZeroFlowFanFlow);
}

void ClearFanRises(BalanceWork& w, RunTables& rt) {
  const Integer d = w.Dag_, c = w.FtempI;
  w.FanTempRise.at(d) = 0.0f;
  rt.Lv_FanTempRiseClass.at(d, c) = 0.0f;
  rt.Lv_FanMotorHeat.at(d, c) = 0.0f;
  w.SupFanRise1.at(d) = w.SupFanRise2.at(d) = w.SupFanRise3.at(d) = 0.0f;
  w.RetFanRise1.at(d) = w.RetFanRise2.at(d) = w.RetFanRise3.at(d) = 0.0f;
}

// The heating or the cooling the air handling gives the supply air on its way from the cooling
// coil's inlet to the room, with the hour-weighted sum over the classes.
void BookAirHandlingPower(const BalanceWork& w, RunTables& rt, Single roomIn, Single flow) {
  const Integer u = w.U, d = w.Dag_, c = w.FtempI;
  const Single delta = CSng(static_cast<double>(roomIn) - rt.Lv_CoolCoilInTemp.at(u, d, c));
  const double hours = rt.Kv_UserDayHours.at(d, c);
  auto& table = delta > 0.0f ? rt.Lv_AirHeatingPower : rt.Lv_AirCoolingPower;
  Single& power = table.at(d, c);
  power = CSng(std::fabs(static_cast<double>(delta)) * flow * kAirHeatCapacity / 1000.0);
  Single& sum = table.at(d, kClassMax + 1);
  sum = CSng(sum + static_cast<double>(power) * hours);
}

// The motor term of the fan of fan-data row `row` at the fans' rise F (K), formed from both of
// its percentages (column 4 = 0) or from the second alone; a form of exactly 1 also splits the
// motor's own heat off into motorHeat.
// The unit's details of one user day (rows 1..6, columns 0..6), found once for all the rows and
// columns a path reads.
class UnitDetails {
 public:
  UnitDetails(const BvInput& bv, Integer u)
      : first_(&bv.Bv_Details(u, 1, 1)),
        rowStep_(&bv.Bv_Details(u, 2, 1) - first_),
        columnStep_(&bv.Bv_Details(u, 1, 2) - first_) {}
  Single operator()(int row, int column) const { return first_[(row - 1) * rowStep_ + (column - 1) * columnStep_]; }

 private:
  const Single* first_;
  std::ptrdiff_t rowStep_;
  std::ptrdiff_t columnStep_;
};

Single MotorTerm(const UnitDetails& details, int row, double F, Single& motorHeat) {
  const Single form = details(row, 4);
  const double first = details(row, 1), second = details(row, 2);
  if (form == 0.0f) return CSng((1.0 - second * first / 10000.0) * F / 2.0);
  if (form == 1.0f) motorHeat = CSng(motorHeat + (1.0 - first / 100.0) * F / 2.0);
  return CSng((1.0 - second / 100.0) * F / 2.0);
}

// Supply and exhaust air of a system with an air-handling unit.
void UnitAirPath(BalanceWork& w, const BvInput& bv, RunTables& rt, Single flow) {
  const Integer u = w.U, d = w.Dag_, c = w.FtempI;
  Single& roomIn = rt.Lv_SupplyAirTemp.at(u, d, c);
  const Single roomOut = rt.Lv_ClassIndoorTemp.at(u, d, c);
  // The supply air cannot reach the room warmer than the air leaving it.
  if (roomIn > roomOut) roomIn = roomOut;

  const Single intake = rt.Kv_IntakeTemp(u, d, c);
  if (flow <= kLeastPathFlow) {
    // Nothing moves, so nothing is preheated either: the intake stands as it is.
    ClearFanRises(w, rt);
    rt.InAirTemp_1.at(u, d, c) = rt.InAirTemp_2.at(u, d, c) = rt.InAirTemp_3.at(u, d, c) = intake;
    rt.ReturnTemp_1.at(u, d, c) = rt.ReturnTemp_2.at(u, d, c) = rt.ReturnTemp_3.at(u, d, c) = roomOut;
    return;
  }

  BookAirHandlingPower(w, rt, roomIn, flow);
  CheckFlowShare(d, c);

  const UnitDetails details(bv, u);
  auto X = [&](int row, int column) { return static_cast<double>(details(row, column)); };
  const Single weight = CSng((X(4, 2) * X(4, 1) + X(3, 2) * X(3, 1)) / 20000.0);
  const Single rise =
      CSng(AirRise(rt.Kv_AirUnitState.FanPower.at(d), flow) * weight * bv.Bv_Fantal.at(u));
  w.FanTempRise.at(d) = rise;
  rt.Lv_FanTempRiseClass.at(d, c) = rise;
  Single& motorHeat = rt.Lv_FanMotorHeat.at(d, c);
  motorHeat = 0.0f;
  const double F = rise;

  Single& sup1 = w.SupFanRise1.at(d);
  Single& sup2 = w.SupFanRise2.at(d);
  Single& sup3 = w.SupFanRise3.at(d);
  sup1 = CSng(X(1, 1) * F / 100.0);
  sup2 = CSng(X(1, 2) * F / 100.0);
  sup3 = CSng(X(1, 3) * F / 100.0);
  const Single supplyMotor = MotorTerm(details, kSupplyFanRow, F, motorHeat);
  if (X(3, 3) != 0.0)
    sup3 = CSng(sup3 + static_cast<double>(supplyMotor));
  else
    sup1 = CSng(sup1 + static_cast<double>(supplyMotor));
  const double supplyFanHeat = static_cast<double>(sup1) + sup2 + sup3;

  // The ducts' exchange with their surroundings cools a stream warmer than they are: the coil
  // outlet must be that much warmer to reach the room's supply temperature, and the exhaust air
  // reaches the exchanger that much cooler.
  const bool ductExchange = bv.Bv_VerkningsgradVariabel(u, 1, kDuctExchangeSwitchItem) == 1.0f;
  const Single outdoor = w.OutdoorTempDP.at(d);
  if (ductExchange) sup3 = CSng(sup3 - static_cast<double>(AirPathTempRise(flow, outdoor, roomIn)));

  Single& ret1 = w.RetFanRise1.at(d);
  Single& ret2 = w.RetFanRise2.at(d);
  Single& ret3 = w.RetFanRise3.at(d);
  ret1 = CSng(X(2, 1) * F / 100.0);
  ret2 = CSng(X(2, 2) * F / 100.0);
  ret3 = CSng(X(2, 3) * F / 100.0);
  const Single exhaustMotor = MotorTerm(details, kExhaustFanRow, F, motorHeat);
  // Mind the order: the exhaust motor goes first when its column 3 is set, the supply motor last.
  if (X(4, 3) != 0.0)
    ret1 = CSng(ret1 + static_cast<double>(exhaustMotor));
  else
    ret3 = CSng(ret3 + static_cast<double>(exhaustMotor));
  // The fan row books the fans' whole power as a gain. What the shares and motor terms put into
  // neither air stream, and the rooms do not receive as the fans' heat share, leaves with the
  // discharged air, so that the heat is booked once.
  const double fanHeat = AirRise(rt.Kv_AirUnitState.FanPower.at(d), flow) * bv.Bv_Fantal.at(u);
  const double placed = supplyFanHeat + ret1 + ret2 + ret3;
  ret3 = CSng(ret3 + (fanHeat * (1.0 - rt.Bv_FanHeatShare) - placed));
  if (ductExchange) ret1 = CSng(ret1 - static_cast<double>(AirPathTempRiseAlt(flow, outdoor, roomOut)));

  Single& in1 = rt.InAirTemp_1.at(u, d, c);
  in1 = CSng(std::max(static_cast<double>(intake), static_cast<double>(MinIntakeTempInUse(u))) + sup1);
  rt.InAirTemp_2.at(u, d, c) = CSng(static_cast<double>(in1) + sup2);
  Single& in3 = rt.InAirTemp_3.at(u, d, c);
  const Single low = bv.Bv_SupplyAirTemp_low.at(u);
  if (bv.Bv_SupplyAirTemp_high.at(u) < kNoSupplySpan && !rt.Lv_NoHeatFlag.at(d, c)) {
    if (CSng(static_cast<double>(in1) + sup1) > low)
      in3 = kCoilOutletToCooling;
    else
      in3 = CSng(static_cast<double>(low) - sup3);
  } else {
    in3 = CSng(static_cast<double>(roomIn) - sup3);
  }

  Single& out1 = rt.ReturnTemp_1.at(u, d, c);
  Single& out2 = rt.ReturnTemp_2.at(u, d, c);
  out1 = CSng(static_cast<double>(roomOut) + ret1);
  out2 = CSng(static_cast<double>(out1) + ret2);
  rt.ReturnTemp_3.at(u, d, c) = CSng(static_cast<double>(out2) + ret3);
}

// An exhaust-air system: outdoor air enters the rooms directly; only the exhaust fan warms air,
// and its rise is added by the later steps where they set the discharged air.
void ExhaustAirPath(BalanceWork& w, const BvInput& bv, RunTables& rt, Single flow) {
  const Integer u = w.U, d = w.Dag_, c = w.FtempI;
  CheckFlowShare(d, c);
  ClearFanRises(w, rt);
  rt.InAirTemp_1.at(u, d, c) = rt.Kv_IntakeTemp(u, d, c);
  const Single outdoor = rt.Kv_DayPartTemp.at(d, c);
  rt.InAirTemp_2.at(u, d, c) = rt.InAirTemp_3.at(u, d, c) = rt.Lv_SupplyAirTemp.at(u, d, c) = outdoor;
  const Single roomOut = rt.Lv_ClassIndoorTemp.at(u, d, c);
  rt.ReturnTemp_1.at(u, d, c) = rt.ReturnTemp_2.at(u, d, c) = rt.ReturnTemp_3.at(u, d, c) = roomOut;
  // The fan's power, its specific power times its power-equivalent flow, all goes into the
  // exhaust air: the discharged air carries the heat the fan row books as a gain.
  if (flow > kLeastExhaustFlow)
    w.RetFanRise3.at(d) =
        CSng(AirRise(static_cast<double>(rt.Kv_AirUnitState.FanPower.at(d)) * bv.Bv_Fantal.at(u), flow));
}

}  // namespace fan_path
}  // namespace

Single MinIntakeTempInUse(Integer u) {
  const BvInput& bv = Bv();
  return fan_path::HasAirHandlingUnit(bv.Bv_Systemval.at(u)) ? bv.Bv_InAirProtected.at(u) : fan_path::kNoIntakeLimit;
}

void FanPowerAndAirPaths(BalanceWork& w) {
  const BvInput& bv = Bv();
  RunTables& rt = runTables();
  const Single flow = balanceTables().Lv_SupplyAirFlow.at(w.U, w.Dag_, w.FtempI);
  fan_path::FanPartLoadPower(w, flow);
  const Integer system = bv.Bv_Systemval.at(w.U);
  if (fan_path::HasAirHandlingUnit(system))
    fan_path::UnitAirPath(w, bv, rt, flow);
  else if (system == fan_path::kExhaustAirSystem)
    fan_path::ExhaustAirPath(w, bv, rt, flow);
  else
    fan_path::CheckFlowShare(w.Dag_, w.FtempI);  // the cooling step builds the path of a system without a unit
}

}  // namespace qn7
