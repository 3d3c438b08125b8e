#include "calc/room_balance.h"

#include <algorithm>
#include <iterator>
#include <optional>

#include "calc/air_handling_unit.h"
#include "calc/balance_steps.h"
#include "calc/class_balance_table.h"
#include "calc/climate_system_losses.h"
#include "calc/free_gains.h"
#include "calc/monthly_class_booking.h"
#include "calc/season_blend.h"
#include "calc/water_room_cooling.h"
#include "common/numeric_helpers.h"
#include "common/physical_constants.h"
#include "runtime/runtime_error.h"
#include "model/input/bv_input.h"
#include "model/results/run_results.h"
#include "model/run/balance_tables.h"
#include "model/run/run_tables.h"

namespace qn7 {

namespace {

// Kinds of the climate-system losses.
constexpr Integer kRoomHeatingLoss = 1;
constexpr Integer kRoomRadiatorLoss = 1;
constexpr Integer kRoomVentLoss = 2;

// Kinds of the internal gains in User, Exch and Lv_PowerSet.
constexpr int kGainLight = 1;
constexpr int kGainPersons = 2;
constexpr int kGainAppliances = 3;
constexpr int kGainSolar = 4;

Single RoomClassTemp(Integer c) { return static_cast<Single>(c / 2.0); }

Single RoomAirPower(double tempDiff, Single flow) {
  return static_cast<Single>(tempDiff * flow * kAirHeatCapacity / 1000.0);
}

// Into the months of the class and into the run's year result, through the balance's month plan
// when it has one.
void BookRoomEnergy(BalanceWork& w, ResultPart part, Single power, Single hours, Integer c, Integer d) {
  BookClassEnergy(w.MonthPlan, ResultUnit::Of(part), power, hours, c, d);
}

}  // namespace

void RoomHeatBeforeGains(BalanceWork& w) {
  const Integer u = w.U, c = w.FtempI, d = w.Dag_;
  const RunTables& rt = runTables();
  BalanceTables& bt = balanceTables();
  const BvInput& bv = Bv();

  const Single diff = static_cast<Single>(static_cast<double>(bt.Lv_BalansTemp.at(u, d, c)) - RoomClassTemp(c));
  w.BuildingHeatTempDiff.at(d) = diff;
  if (diff > 0.0f)
    BookClassPeak(w.PeakPlan, ResultUnit::Of(ResultPart::BuildingHeat),
                  static_cast<Single>(static_cast<double>(diff) * bt.Lv_ClassLossFactor.at(d - 1, c)), c, d, 0);

  const Single ventLoss = AbsoluteLossForClass(kRoomHeatingLoss, kRoomVentLoss, c, u, d);
  const Single airLoss = ventLoss + RelativeLossForClass(kRoomHeatingLoss, kRoomVentLoss, ventLoss, u, d);
  // The room side of the balance carries the supply air's losses with the secondary heat.
  Single heat = airLoss;
  Single secondary = 0.0f;
  bool heaterRuns = false;
  const Single heaterTemp = rt.Lv_SecHeatTemp.at(u, d, c);
  const Single supplyTemp = rt.Lv_SupplyAirTemp.at(u, d, c);
  if (heaterTemp > supplyTemp) {
    const Single raise = RoomAirPower(static_cast<double>(heaterTemp) - supplyTemp, bt.Lv_SupplyAirFlow.at(u, d, c));
    Single heater = raise > 0.0f ? raise : 0.0f;
    heater += RelativeLossForClass(kRoomHeatingLoss, kRoomRadiatorLoss, heater, u, d);
    // Room air leaving more than 1 K above its set point needs no secondary heat.
    const Single warmEnough = static_cast<Single>(rt.Lv_InDoorTemp_Min.at(u, c, d) + 1.0);
    if (!(warmEnough < rt.Lv_ClassIndoorTemp.at(u, d, c))) {
      heaterRuns = true;
      secondary = heater;
      heat = heater + airLoss;
    }
  }
  // The supply air's losses are bought once: by the heating coil where the unit has one, else
  // with the supply air's heat in the room.
  const double area = bv.Bv_Totalyta;
  const Single hours = rt.Kv_UserDayHours.at(d, c);
  if (HeatsAfterRecovery(u)) {
    if (airLoss != 0.0f) {
      BookRoomEnergy(w, ResultPart::HeatBatt, airLoss, hours, c, d);
      w.ClassHeatDemand.at(d + 1) = static_cast<Single>(w.ClassHeatDemand.at(d + 1) + area * airLoss / 1000.0);
    }
  } else {
    secondary = heat;
  }
  if (heaterRuns || secondary != 0.0f) BookRoomEnergy(w, ResultPart::SecHeat, secondary, hours, c, d);
  w.ClassHeatDemand.at(d - 1) = static_cast<Single>(area * secondary / 1000.0);
  bt.Lv_HeatPowers.at(2, d, c) = heat;
}

void RoomHeatAfterGains(BalanceWork& w) {
  const Integer u = w.U, c = w.FtempI, d = w.Dag_;
  const RunTables& rt = runTables();
  BalanceTables& bt = balanceTables();
  const BvInput& bv = Bv();
  ResultatClass& year = YearResult();

  const Single t = RoomClassTemp(c);
  const Single setPoint = rt.Lv_InDoorTemp_Min.at(u, c, d);
  const Single lossFactor = bt.Lv_ClassLossFactor.at(d - 1, c);
  const Single hours = rt.Kv_UserDayHours.at(d, c);
  const double toBalance = static_cast<double>(bt.Lv_BalansTemp.at(u, d, c)) - t;
  const bool coolSide = static_cast<Single>(toBalance) < 0.0f;
  Single& roomHeat = bt.Lv_HeatPowers.at(3, d, c);

  bool noRoomHeat = false;
  if (t > setPoint) {
    const double outdoorSide = (static_cast<double>(t) - setPoint) * lossFactor;
    // The ground side per m2 of floor, like the outdoor side it is weighed against.
    if (bv.Bv_Totalyta == 0.0f) Raise(Err::DivisionByZero);
    const double groundSide = (static_cast<double>(rt.Kv_BaseZoneTemp(0, d, c)) - setPoint) * bv.Bv_Base.at(2) *
                              bv.Bv_Base.at(0) / bv.Bv_Totalyta;
    if (groundSide < outdoorSide) {
      noRoomHeat = true;
      // No room heat, but a radiator loss spread over every hour is lost in this hour as well.
      roomHeat = AbsoluteLossForClass(kRoomHeatingLoss, kRoomRadiatorLoss, c, u, d);
      if (roomHeat != 0.0f) BookRoomEnergy(w, ResultPart::BuildingHeat, roomHeat, hours, c, d);
      // The heat the chillers take out, into the class's months as into the year.
      if (coolSide) BookRoomEnergy(w, ResultPart::CoolCh, static_cast<Single>(toBalance * lossFactor), hours, c, d);
    }
  }
  if (!noRoomHeat) {
    roomHeat = AbsoluteLossForClass(kRoomHeatingLoss, kRoomRadiatorLoss, c, u, d);
    if (!coolSide)
      roomHeat = static_cast<Single>(roomHeat + toBalance * lossFactor);
    else
      BookRoomEnergy(w, ResultPart::CoolCh, static_cast<Single>(toBalance * lossFactor), hours, c, d);
    // The secondary heat took its share of the percentage itself.
    roomHeat += RelativeLossForClass(kRoomHeatingLoss, kRoomRadiatorLoss, roomHeat, u, d);
    BookRoomEnergy(w, ResultPart::BuildingHeat, roomHeat, hours, c, d);
  }
  // Not accumulated: set again from the two accumulated parts after every class.
  year.HeatRad().SetEne(d, static_cast<double>(year.BuildingHeat().Ene(d)) + year.SecHeat().Ene(d));
  w.ClassHeatDemand.at(d - 1) = static_cast<Single>(w.ClassHeatDemand.at(d - 1) +
                                                    static_cast<double>(bv.Bv_Totalyta) * roomHeat / 1000.0);
}

void ClassFanPowerAndGains(BalanceWork& w) {
  using namespace season_blend;
  const Integer u = w.U, c = w.FtempI, d = w.Dag_;
  RunTables& rt = runTables();
  BalanceTables& bt = balanceTables();
  ResultatClass& year = YearResult();

  const Single fan = static_cast<Single>(static_cast<double>(rt.Kv_AirUnitState.FanPower.at(d)) * Bv().Bv_Fantal.at(u));
  w.FanPowerDP.at(d) = fan;
  rt.Lv_FanPowerTable.at(u, d, c) = fan;
  bt.ClassPowerDeduction.at(u, d, c) = fan;

  const Single position = rt.Kv_FikPartOfYear.at(d, c);
  const auto blend = [position](Single winter, Single summer) {
    return static_cast<Single>(InterpolateLinear(position, kWinterPosition, kSummerPosition, winter, summer));
  };
  w.LightGainDP.at(d) = blend(year.User(kGainLight, kWinter)->Ene(d), year.User(kGainLight, kSummer)->Ene(d));
  if (rt.Pl_ViewStoredHeat != 1) {
    const Single persons = blend(year.User(kGainPersons, kWinter)->Eff(d), year.User(kGainPersons, kSummer)->Eff(d));
    const Single exchanged = blend(year.Exch(kGainPersons, kWinter)->Eff(d), year.Exch(kGainPersons, kSummer)->Eff(d));
    const Single share = exchanged > 0.0f ? static_cast<Single>(bt.Lv_PowerSet.at(u, kGainPersons, d, c) / exchanged) : 1.0f;
    w.PersonGainDP.at(d) = static_cast<Single>(static_cast<double>(share) * persons);
    // The storage carries part of the difference from the day into the night; the night's value
    // is set with the day's.
    if (d == 1) {
      const Single day = bt.Lv_PowerSet.at(u, kGainSolar, 1, c);
      const Single night = bt.Lv_PowerSet.at(u, kGainSolar, 2, c);
      const Single moved = static_cast<Single>(static_cast<double>(rt.Lv_StorageFactorRest) * (day - night));
      w.SolarGainDP.at(2) = night - moved;
      w.SolarGainDP.at(1) = moved + day;
    }
  } else {
    w.PersonGainDP.at(d) = bt.Lv_PowerSet.at(u, kGainPersons, d, c);
    // As the class's gains (kind 0) hold it: at the day part's real temperature in the class.
    w.SolarGainDP.at(d) = std::max(InterpolateAtClassTemp(d, c), 0.0f);
  }
  w.AuxGainDP.at(d) = blend(year.User(kGainAppliances, kWinter)->Ene(d), year.User(kGainAppliances, kSummer)->Ene(d));
}

void BookFanPowerAndGains(BalanceWork& w) {
  const Integer c = w.FtempI, d = w.Dag_;
  const Single hours = runTables().Kv_UserDayHours.at(d, c);
  constexpr ResultPart parts[] = {ResultPart::FanPart, ResultPart::LightPart, ResultPart::PersonPart,
                                  ResultPart::AuxPart, ResultPart::SolarPart};
  const Single powers[] = {w.FanPowerDP.at(d), w.LightGainDP.at(d), w.PersonGainDP.at(d), w.AuxGainDP.at(d),
                           w.SolarGainDP.at(d)};
  constexpr int kGains = static_cast<int>(std::size(parts));
  ResultatClass& year = YearResult();
  for (int i = 0; i < kGains; ++i) {
    FysikalClass& f = year.Part(parts[i]);
    f.SetEne(d, f.Ene(d) + static_cast<double>(hours) * powers[i]);
  }
  if (hours > 1e-6f) {
    // The solar heat last: into the months of the sun where the climate knows them.
    const int booked = BookSolarMonths(powers[kGains - 1], hours, c, d) ? kGains - 1 : kGains;
    if (w.MonthPlan != nullptr) {
      w.MonthPlan->BookPartMonths(parts, powers, booked);
    } else {
      ClassMonthPlan plan(hours, c, d);
      plan.BookPartMonths(parts, powers, booked);
    }
  }
}

void RoomBalance(BalanceWork& w) {
  // One plan of the months for every booking of the class and day part: each would find the
  // same months again. The balance's day part brings its own; a room balance alone makes one,
  // unless it is of a pass that another follows, which books nothing.
  const RunTables& rt = runTables();
  std::optional<ClassMonthPlan> own;
  ClassMonthPlan* plan = w.MonthPlan;
  if (plan == nullptr && !rt.Pl_ProvisionalPass)
    plan = &own.emplace(rt.Kv_UserDayHours.at(w.Dag_, w.FtempI), w.FtempI, w.Dag_);
  struct PlanInUse {
    BalanceWork& w;
    ClassMonthPlan* before;
    ~PlanInUse() { w.MonthPlan = before; }
  } inUse{w, w.MonthPlan};
  w.MonthPlan = plan;
  RoomHeatBeforeGains(w);
  const WaterRoomCooling cooling = WaterBorneRoomCooling(w.U, w.FtempI, w.Dag_, plan);
  w.WaterCoolMachine.at(w.Dag_) = cooling.machine;
  w.WaterCoolFree.at(w.Dag_) = cooling.free;
  ClassFanPowerAndGains(w);
  RoomHeatAfterGains(w);
  // A pass that another follows needs no balance row of the class: the next pass's start clears
  // the balance table, the row's envelope and air flows feed only the bookings and peaks that such
  // a pass leaves out, and nothing reads its residual. An export's rows are written all the same.
  if (!rt.Pl_ProvisionalPass || rt.Ps_SheetExportActive != 0) ClassDayTotal(w, ClassBalanceRow(w));
  // A pass that another follows books them for nothing: they go only into the five parts of the
  // year and month sets that the next pass's start clears (power and energy alike), and nothing
  // before it reads them.
  if (!rt.Pl_ProvisionalPass) BookFanPowerAndGains(w);
  // The heating coil's peak, once the day part's gains are booked.
  BookClassPeak(w.PeakPlan, ResultUnit::Of(ResultPart::HeatBatt), balanceTables().Lv_HeatPowers.at(1, w.Dag_, w.FtempI),
                w.FtempI, w.Dag_, 0);
}

}  // namespace qn7
